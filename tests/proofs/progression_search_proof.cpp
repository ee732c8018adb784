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
// and a limit on x bounds y by (k * limit - lo) / m. The solver, which
// proves the whole window in a fraction of a second, does not settle these
// nonlinear facts in whole numbers in reasonable time; they are checked here
// instead for every input with m up to 40 (and limits around each wrap), and
// on random inputs with moduli up to 2^52, against a search that tries every
// x in turn.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

// The routines come from the library's internal header.
#include "WholeSums.h"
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
