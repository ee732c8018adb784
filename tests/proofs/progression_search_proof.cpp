// The progression search of GetDenominator from 1 up: FirstInWindow, the
// least x with (k * x) mod m in [lo, hi], by a Euclid-like recursion, and
// FirstWholeStep, the first step of a binade's progression of sums that lands
// in the whole window. (That the whole window is the defined whole test is
// proved by the solver with Classify, in classify_proof.cpp.)
//
// The recursion rests on a reduction in whole numbers, argued beside
// FirstInWindow (ptrdrill/WholeSums.cpp): where no multiple of k lies in
// [lo, hi], the least x comes from the least number of wraps y, itself the
// least solution of the same problem with (m % k, k) in place of (k, m),
// and a limit on x bounds y by (k * limit - lo) / m. The solver proves one
// level of it: with the next level's answer a free value, assumed to be the
// least solution of the next level's problem, the next level's problem lies
// in the domain and the level's answer is the least solution of its own.
// The next level's modulus is k, below m, so by induction on m the routine
// answers every problem of the domain. The model is the level at w bits
// (w-bit arithmetic for the routine's 64, 2^(w-1) for the bound 2^63 on
// k * limit, all ones for kNoStep), checked against the compiled routine at
// 64 bits on inputs of w bits; broken levels, and a domain one wider (where
// ceil(lo / k) wraps), are refuted.
//
// The solver settles it at small widths only. Processor time of the four
// parts together (on a machine loaded to two or three processes a core,
// the wall time was up to three times as long):
//   - bit-vectors, the assumption read at the one y that the reduction's
//     argument needs (no quantifier; Next::kAtTheWraps): 6 bits in 1 s,
//     8 bits in 40 s, 10 bits in 34 minutes (the parts in 9, 614, 274 and
//     1166 s, by a program of the same lemma; too long for a test run, so
//     no case here). As one conjunction: 6 bits in 2.6 s, 8 bits in 74 s
//     (with the qfbv tactic, or bit-blasting to SAT, 300 and 450 s of wall
//     time), 10 bits not settled in 1500 s of wall time;
//   - bit-vectors, the assumption for every y (a quantifier;
//     Next::kForEvery), products in w bits: 6 bits in 4 s, 8 bits in 140 to
//     190 s (as one conjunction, 760 s of wall time); products in 2w bits,
//     as one conjunction: 6 bits in 32 s, 8 bits not settled in 900 s of
//     wall time;
//   - whole numbers (every width at once): with the quantifier, the solver
//     gives up within two minutes (its nonlinear arithmetic is incomplete);
//     at the one y, it gives no answer in 900 s.
// 6 bits runs with the other proofs, 8 bits under proof-long. The routine
// is checked against its defined loop for every modulus up to 2^8 in
// tests/ptrdrill/progression_search_exhaustive_test.cpp; here for every
// input with m up to 40 (limits around each wrap), on random inputs with
// moduli up to 4000, and on large moduli up to 2^52.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

// The routines come from the library's internal header.
#include "WholeSums.h"
#include "case_names.h"
#include "proof_support.h"

namespace {

using ptrdrill::internal::FirstInWindow;
using ptrdrill::internal::FirstWholeStep;
using ptrdrill::internal::kDroppedHalf;
using ptrdrill::internal::kHiddenBit;
using ptrdrill::internal::kNoStep;

// (k * x) mod m without wrapping (a 128-bit product: the test targets have it).
std::uint64_t ProductModulo(std::uint64_t k, std::uint64_t x, std::uint64_t m) {
  __extension__ using Product = unsigned __int128;
  return static_cast<std::uint64_t>(static_cast<Product>(k) * x % m);
}

// The least x from 0 to limit with (k * x) mod m in [lo, hi], by trying
// every x in turn.
std::uint64_t FirstInWindowByTrying(std::uint64_t k, std::uint64_t m, std::uint64_t lo,
                                    std::uint64_t hi, std::uint64_t limit) {
  std::uint64_t t = 0;  // (k * x) mod m
  for (std::uint64_t x = 0; x <= limit; ++x) {
    if (t >= lo && t <= hi) {
      return x;
    }
    t = (t + k) % m;
  }
  return kNoStep;
}

// ---------------------------------------------------------------------------
// One level of the reduction, by the solver

// Where a level departs from the routine, for the broken models.
struct Fault {
  // The next level's window one short at its upper end.
  bool next_window_one_short = false;
  // The answer from the wraps rounded down instead of up.
  bool wrapped_rounds_down = false;
  // The first multiple of k at or past lo rounded down instead of up.
  bool first_rounds_down = false;
  // The domain one wider: lo + k up to 2^w + 1, where lo + k - 1 wraps.
  bool domain_one_wider = false;
};

// The problem of a level: its inputs, at the width of the model.
struct Problem {
  z3::expr k, m, lo, hi, limit;
};

// What the model of one level is made of, at width w (w-bit arithmetic
// standing for the routine's 64 bits, 2^(w-1) for 2^63, all w bits set for
// kNoStep).
struct LevelTerms {
  Problem outer;
  z3::expr y;       // the next level's answer, a free value
  Problem inner;    // the next level's problem
  z3::expr calls;   // the level calls the next level
  z3::expr answer;  // the level's answer
  z3::expr none;    // kNoStep
};

LevelTerms Level(z3::context& c, unsigned w, const Fault& fault) {
  const auto v = [&c, w](std::uint64_t value) { return c.bv_val(value, w); };
  const Problem p{c.bv_const("k", w), c.bv_const("m", w), c.bv_const("lo", w),
                  c.bv_const("hi", w), c.bv_const("limit", w)};
  const z3::expr y = c.bv_const("y", w);
  const z3::expr none = v((std::uint64_t{1} << w) - 1);
  // As FirstInWindow computes them.
  const z3::expr x =
      fault.first_rounds_down ? z3::udiv(p.lo, p.k) : z3::udiv(p.lo + p.k - v(1), p.k);
  const Problem inner{z3::urem(p.m, p.k), p.k, p.k - z3::urem(p.hi, p.k),
                      p.k - z3::urem(p.lo, p.k) - v(fault.next_window_one_short ? 1 : 0),
                      z3::udiv(p.k * p.limit - p.lo, p.m)};
  const z3::expr wrapped = fault.wrapped_rounds_down
                               ? z3::udiv(p.lo + p.m * y, p.k)
                               : z3::udiv(p.lo + p.m * y + p.k - v(1), p.k);
  const z3::expr calls = p.lo != 0 && p.k != 0 && z3::ule(x, p.limit) && z3::ugt(p.k * x, p.hi);
  const z3::expr answer = z3::ite(
      p.lo == 0, v(0),
      z3::ite(p.k == 0 || z3::ugt(x, p.limit), none,
              z3::ite(z3::ule(p.k * x, p.hi), x,
                      z3::ite(y != none && z3::ule(wrapped, p.limit), wrapped, none))));
  return {p, y, inner, calls, answer, none};
}

// The domain of FirstInWindow at width w: k < m, lo <= hi < m,
// k * limit below 2^(w-1), and lo + k at most 2^w (one more with the
// fault).
z3::expr InDomain(const Problem& p, unsigned w, const Fault& fault) {
  z3::context& c = p.k.ctx();
  const z3::expr product = z3::zext(p.k, w) * z3::zext(p.limit, w);
  const z3::expr reach = z3::zext(p.lo, 1) + z3::zext(p.k, 1);
  return z3::ult(p.k, p.m) && z3::ule(p.lo, p.hi) && z3::ult(p.hi, p.m) &&
         z3::ult(product, c.bv_val(std::uint64_t{1} << (w - 1), 2 * w)) &&
         z3::ule(reach, c.bv_val((std::uint64_t{1} << w) + (fault.domain_one_wider ? 1 : 0),
                                 w + 1));
}

// (k * z) mod m lies in [lo, hi]. The product is taken in w bits: it is
// exact for every z up to the limit of a problem in the domain, as
// k * limit is below 2^(w-1), and the claims below read it at no other z.
z3::expr InWindow(const Problem& p, const z3::expr& z) {
  const z3::expr t = z3::urem(p.k * z, p.m);
  return z3::ule(p.lo, t) && z3::ule(t, p.hi);
}

// `r` is the least x from 0 to the limit in the window, or `none` where no
// such x is, as far as `z` tells: if `r` is `none`, z is not in the window
// if it is at most the limit; otherwise `r` is at most the limit and in the
// window, and z is not in it if it is below `r`. For every z, that is the
// whole statement.
z3::expr IsTheLeastAt(const Problem& p, const z3::expr& r, const z3::expr& none,
                      const z3::expr& z) {
  return z3::ite(r == none, z3::implies(z3::ule(z, p.limit), !InWindow(p, z)),
                 z3::ule(r, p.limit) && InWindow(p, r) &&
                     z3::implies(z3::ult(z, r), !InWindow(p, z)));
}

// How the lemma reads its assumption, that the next level answers the
// least solution of its own problem.
enum class Next {
  // For every y of the next level's problem.
  kForEvery,
  // At one y only: the wraps floor(k * z / m) of the z the claim is about.
  // That is the y the reduction's argument needs (an x in the window wraps
  // floor(k * x / m) times, a y in the next level's window, so the least y
  // is at most it); an assumption about fewer y is weaker, so the lemma
  // that holds with it holds with the whole assumption too. No quantifier
  // is left.
  kAtTheWraps,
};

// The lemma of a level, in four parts: for a problem in the domain,
//   - the next level's problem, where it is called, is in the domain;
// and if the next level's answer is the least solution of its problem,
//   - an answer other than kNoStep is at most the limit and in the window,
//   - no x below it is in the window,
//   - and where the answer is kNoStep, no x up to the limit is.
// The next level's modulus is k, below m, so by induction on m the routine
// answers every problem of the domain. The parts are proved one at a time:
// together they take the solver less than half as long as their
// conjunction.
std::vector<z3::expr> LevelLemma(z3::context& c, unsigned w, Next next, const Fault& fault,
                                 std::vector<z3::expr>& shown) {
  const LevelTerms level = Level(c, w, fault);
  const Problem& p = level.outer;
  const z3::expr z = c.bv_const("z", w);
  z3::expr assumed = IsTheLeastAt(level.inner, level.y, level.none, z3::udiv(p.k * z, p.m));
  if (next == Next::kForEvery) {
    const z3::expr y = c.bv_const("every_y", w);
    assumed = z3::forall(y, IsTheLeastAt(level.inner, level.y, level.none, y));
  }
  shown = {p.k, p.m, p.lo, p.hi, p.limit, level.y, z};
  const z3::expr in_domain = InDomain(p, w, fault);
  const z3::expr given = in_domain && z3::implies(level.calls, assumed);
  const z3::expr& answer = level.answer;
  return {
      z3::implies(in_domain && level.calls, InDomain(level.inner, w, Fault{})),
      z3::implies(given && answer != level.none,
                  z3::ule(answer, p.limit) && InWindow(p, answer)),
      z3::implies(given && answer != level.none && z3::ult(z, answer), !InWindow(p, z)),
      z3::implies(given && answer == level.none && z3::ule(z, p.limit), !InWindow(p, z)),
  };
}

z3::expr AllOf(const std::vector<z3::expr>& parts) {
  z3::expr all = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    all = all && parts[i];
  }
  return all;
}

struct LemmaCase {
  const char* name;
  unsigned width;
  Next next;
  unsigned time_limit;  // seconds, for each part
};

class LevelProof : public ::testing::TestWithParam<LemmaCase> {};

TEST_P(LevelProof, AnswersTheLeastGivenTheNextLevelDoes) {
  z3::context c;
  std::vector<z3::expr> shown;
  const LemmaCase& lemma = GetParam();
  const std::vector<z3::expr> parts = LevelLemma(c, lemma.width, lemma.next, Fault{}, shown);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(proof::Proved(parts[i], shown, lemma.time_limit)) << "part " << i;
  }
}

// 6 bits in seconds (the label `proof`); 8 bits in minutes (`proof-long`):
// tests/CMakeLists.txt runs them apart.
INSTANTIATE_TEST_SUITE_P(
    Widths, LevelProof,
    ::testing::Values(LemmaCase{"Width6ForEvery", 6, Next::kForEvery, 600},
                      LemmaCase{"Width6AtTheWraps", 6, Next::kAtTheWraps, 600},
                      LemmaCase{"Width8AtTheWraps", 8, Next::kAtTheWraps, 1800},
                      LemmaCase{"Width8ForEvery", 8, Next::kForEvery, 1800}),
    case_names::ByName());

using BrokenCase = proof::Broken<Fault>;
using BrokenLevel = proof::BrokenModelTest<Fault>;

TEST_P(BrokenLevel, IsRefuted) {
  z3::context c;
  std::vector<z3::expr> shown;
  for (const Next next : {Next::kForEvery, Next::kAtTheWraps}) {
    EXPECT_TRUE(
        proof::Refuted(AllOf(LevelLemma(c, 6, next, GetParam().fault, shown)), shown, 600));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenLevel,
    ::testing::Values(BrokenCase{"NextWindowOneShort", Fault{.next_window_one_short = true}},
                      BrokenCase{"WrappedRoundsDown", Fault{.wrapped_rounds_down = true}},
                      BrokenCase{"FirstRoundsDown", Fault{.first_rounds_down = true}},
                      BrokenCase{"DomainOneWider", Fault{.domain_one_wider = true}}),
    case_names::ByName());

// The model of a level is the compiled routine: at inputs of w bits (in
// the domain), with the next level's problem read from the model and
// answered by the compiled routine, the model's answer is what the compiled
// routine answers to the whole problem, at 64 bits.
struct Input {
  std::uint64_t k, m, lo, hi, limit;
};

std::vector<Input> ModelInputs(unsigned w) {
  const std::uint64_t top = std::uint64_t{1} << w;
  const std::uint64_t half = top / 2;  // the width's 2^63
  std::mt19937_64 random(w);
  std::vector<Input> inputs;
  for (int i = 0; i < 30000; ++i) {
    const std::uint64_t m = 1 + random() % (top - 1);
    const std::uint64_t k = random() % m;
    std::uint64_t lo = random() % m;
    std::uint64_t hi = lo + (i % 3 == 0 ? 0 : random() % (m - lo));
    if (i % 5 == 0) {
      lo = std::min(top - k, m - 1);  // the edge of the domain, lo + k = 2^w
      hi = std::max(hi, lo);
    }
    const std::uint64_t largest = k == 0 ? top - 1 : (half - 1) / k;
    const std::uint64_t limit = i % 4 == 0 ? largest : random() % (largest + 1);
    if (lo + k <= top) {
      inputs.push_back({k, m, lo, hi, limit});
    }
  }
  return inputs;
}

std::uint64_t Embedded(std::uint64_t answer, unsigned w) {
  return answer == kNoStep ? (std::uint64_t{1} << w) - 1 : answer;
}

struct WidthCase {
  const char* name;
  unsigned width;
};

class LevelModel : public ::testing::TestWithParam<WidthCase> {};

TEST_P(LevelModel, IsTheCompiledRoutine) {
  const unsigned w = GetParam().width;
  const std::vector<Input> inputs = ModelInputs(w);
  const std::size_t compared =
      proof::InParallel(inputs.size(), [&inputs, w](std::size_t begin, std::size_t end) {
        z3::context c;
        const LevelTerms level = Level(c, w, Fault{});
        const Problem& p = level.outer;
        const Problem& q = level.inner;
        proof::Evaluator at({p.k, p.m, p.lo, p.hi, p.limit, level.y});
        std::size_t done = 0;
        for (std::size_t i = begin; i < end; ++i) {
          const Input& in = inputs[i];
          at.Set({in.k, in.m, in.lo, in.hi, in.limit, 0});
          std::uint64_t y = 0;
          if (at.Holds(level.calls)) {
            y = Embedded(FirstInWindow(at.Value(q.k), at.Value(q.m), at.Value(q.lo),
                                       at.Value(q.hi), at.Value(q.limit)),
                         w);
          }
          at.Set({in.k, in.m, in.lo, in.hi, in.limit, y});
          const std::uint64_t compiled =
              Embedded(FirstInWindow(in.k, in.m, in.lo, in.hi, in.limit), w);
          EXPECT_EQ(at.Value(level.answer), compiled)
              << "k " << in.k << ", m " << in.m << ", [" << in.lo << ", " << in.hi << "], limit "
              << in.limit;
          ++done;
        }
        return done;
      });
  EXPECT_GE(compared, std::size_t{20000});
}

INSTANTIATE_TEST_SUITE_P(Widths, LevelModel,
                         ::testing::Values(WidthCase{"Width6", 6}, WidthCase{"Width8", 8}),
                         case_names::ByName());

// ---------------------------------------------------------------------------
// The routine against trying every x

// Every input with m up to 40, with limits at and around each wrap.
TEST(ProgressionSearchProof, FirstInWindowIsTheLeastForEverySmallInput) {
  for (std::uint64_t m = 1; m <= 40; ++m) {
    for (std::uint64_t k = 0; k < m; ++k) {
      for (std::uint64_t lo = 0; lo < m; ++lo) {
        for (std::uint64_t hi = lo; hi < m; ++hi) {
          for (const std::uint64_t limit : {std::uint64_t{0}, std::uint64_t{1}, m - 1, m, m + 1,
                                            2 * m, 3 * m}) {
            ASSERT_EQ(FirstInWindow(k, m, lo, hi, limit),
                      FirstInWindowByTrying(k, m, lo, hi, limit))
                << "k " << k << ", m " << m << ", [" << lo << ", " << hi << "], limit " << limit;
          }
        }
      }
    }
  }
}

TEST(ProgressionSearchProof, FirstInWindowIsTheLeastByTrying) {
  std::mt19937_64 random(23);
  int compared = 0;
  for (int i = 0; i < 100000; ++i) {
    // Small moduli, every kind: powers of two, primes, k sharing factors
    // with m, windows of one value, at 0, at m - 1.
    const std::uint64_t m = i % 5 == 0 ? std::uint64_t{1} << (1 + random() % 12)
                                       : 1 + random() % 4000;
    const std::uint64_t k = i % 7 == 0 ? m / 2 : random() % m;
    std::uint64_t lo = random() % m;
    std::uint64_t hi = lo + (i % 3 == 0 ? 0 : random() % (m - lo));
    if (i % 11 == 0) {
      hi = m - 1;
    }
    const std::uint64_t limit = random() % (3 * m + 2);
    ASSERT_EQ(FirstInWindow(k, m, lo, hi, limit), FirstInWindowByTrying(k, m, lo, hi, limit))
        << "k " << k << ", m " << m << ", [" << lo << ", " << hi << "], limit " << limit;
    ++compared;
  }
  EXPECT_GE(compared, 100000);
}

// Large moduli, where trying every x is too slow: a found x must be in the
// window with none before it among a sample, and a miss is checked by trying
// where the limit is small.
TEST(ProgressionSearchProof, FirstInWindowHoldsForLargeModuli) {
  std::mt19937_64 random(37);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t m = std::uint64_t{1} << (38 + random() % 15);
    const std::uint64_t k = random() % m;
    const std::uint64_t lo = random() % m;
    const std::uint64_t hi = std::min(m - 1, lo + (std::uint64_t{1} << 28));
    // The search takes k * limit below 2^63; the binade walk keeps it below
    // 2^54.
    const std::uint64_t limit =
        i % 2 == 0 ? random() % std::min<std::uint64_t>(100000, (std::uint64_t{1} << 62) / (k + 1))
                   : (std::uint64_t{1} << 53) / (k + 1);
    const std::uint64_t x = FirstInWindow(k, m, lo, hi, limit);
    if (limit <= 100000) {
      ASSERT_EQ(x, FirstInWindowByTrying(k, m, lo, hi, limit));
      continue;
    }
    if (x != kNoStep) {
      ASSERT_LE(x, limit);
      const std::uint64_t t = ProductModulo(k, x, m);
      ASSERT_TRUE(t >= lo && t <= hi) << "k " << k << ", m " << m << ", x " << x;
      // No x just before it, nor among the first ones, is in the window.
      for (std::uint64_t before = x > 1000 ? x - 1000 : 0; before < x; ++before) {
        const std::uint64_t u = ProductModulo(k, before, m);
        ASSERT_FALSE(u >= lo && u <= hi) << "k " << k << ", m " << m << ", x " << before;
      }
      ASSERT_EQ(FirstInWindowByTrying(k, m, lo, hi, std::min<std::uint64_t>(x, 1000)),
                x <= 1000 ? x : kNoStep);
    }
  }
}

// FirstWholeStep against trying every step of a binade's progression.
TEST(ProgressionSearchProof, FirstWholeStepIsTheFirstByTrying) {
  std::mt19937_64 random(41);
  for (int i = 0; i < 100000; ++i) {
    const int j = static_cast<int>(random() % 15);
    const std::uint64_t units_per_one = kHiddenBit >> j;
    std::uint64_t bits = proof::BitsOf(std::ldexp(1.0, j)) + random() % kHiddenBit;
    // Steps of a unit up to a few whole numbers, near a whole number or a
    // half of one.
    std::uint64_t per_step = 1 + random() % (units_per_one * 3);
    if (i % 4 == 0) {
      per_step = units_per_one / (1 + random() % 50) + random() % 5 - 2;
    }
    if (per_step == 0) {
      per_step = 1;
    }
    const std::uint64_t n = 1 + random() % 2000;
    // Half of them put the first step on a window's end or beside it.
    if (i % 2 == 0) {
      const std::uint64_t mask = units_per_one - 1;
      const std::uint64_t ends[] = {0, kDroppedHalf, kDroppedHalf + 1, mask, kDroppedHalf - 1};
      const std::uint64_t target = ends[random() % 5];
      bits = (bits & ~mask) | ((target - per_step) & mask);
    }
    std::uint64_t expected = 0;
    for (std::uint64_t step = 1; step <= n; ++step) {
      if (((bits + step * per_step) & (units_per_one - 1)) <= kDroppedHalf) {
        expected = step;
        break;
      }
    }
    ASSERT_EQ(FirstWholeStep(bits, per_step, units_per_one, n), expected)
        << "bits " << bits << ", per_step " << per_step << ", binade 2^" << j << ", n " << n;
  }
}

}  // namespace
