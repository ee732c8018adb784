// What the proof programs share: a claim about every input is handed to the
// Z3 solver, which either shows that no input breaks it or gives one that
// does; and a solver term can be evaluated at concrete inputs, so that the
// model a proof is about is checked against the compiled routine it stands
// for. Test-only.
//
// A proof is only as good as its model, and a model is written by hand.
// So every proof program does three things:
//   - it proves the claim for every input (the solver finds no
//     counterexample within its time limit);
//   - it evaluates the same terms at many random and boundary inputs and
//     compares them with the compiled code, bit for bit;
//   - it breaks the model on purpose (one constant, one comparison) and
//     requires a counterexample, so the claim is not true by accident.
#ifndef TESTS_SUPPORT_PROOF_SUPPORT_H
#define TESTS_SUPPORT_PROOF_SUPPORT_H

#include <z3++.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace proof {

// ---------------------------------------------------------------------------
// Terms

// A 64-bit constant, or one of another width.
inline z3::expr Bits(z3::context& c, std::uint64_t value, unsigned width = 64) {
  return c.bv_val(static_cast<std::uint64_t>(value), width);
}

// The rounding modes the code meets: every operation rounds to nearest,
// ties to even; a conversion to an integer truncates toward zero.
inline z3::expr Nearest(z3::context& c) { return z3::to_expr(c, Z3_mk_fpa_rne(c)); }
inline z3::expr TowardZero(z3::context& c) { return z3::to_expr(c, Z3_mk_fpa_rtz(c)); }

// The double (or float) whose IEEE 754 bits are `bits`.
inline z3::expr DoubleOf(const z3::expr& bits) {
  return bits.mk_from_ieee_bv(bits.ctx().fpa_sort<64>());
}
inline z3::expr FloatOf(const z3::expr& bits) {
  return bits.mk_from_ieee_bv(bits.ctx().fpa_sort<32>());
}

// A double narrowed to float, rounding to nearest.
inline z3::expr Narrowed(const z3::expr& d) {
  z3::context& c = d.ctx();
  return z3::to_expr(
      c, Z3_mk_fpa_to_fp_float(c, Nearest(c), d, c.fpa_sort<32>()));
}

// A float widened to double (exact).
inline z3::expr Widened(const z3::expr& f) {
  z3::context& c = f.ctx();
  return z3::to_expr(
      c, Z3_mk_fpa_to_fp_float(c, Nearest(c), f, c.fpa_sort<64>()));
}

// A floating value truncated toward zero to a signed integer of `width`
// bits. The solver's value is arbitrary where the C++ conversion is
// undefined (out of range, NaN): claims guard it.
inline z3::expr Truncated(const z3::expr& x, unsigned width = 32) {
  z3::context& c = x.ctx();
  return z3::to_expr(c, Z3_mk_fpa_to_sbv(c, TowardZero(c), x, width));
}

// A signed integer term converted to float or double, rounding to nearest.
inline z3::expr SignedToFloat(const z3::expr& i) {
  z3::context& c = i.ctx();
  return z3::to_expr(
      c, Z3_mk_fpa_to_fp_signed(c, Nearest(c), i, c.fpa_sort<32>()));
}
inline z3::expr UnsignedToDouble(const z3::expr& i) {
  z3::context& c = i.ctx();
  return z3::to_expr(
      c, Z3_mk_fpa_to_fp_unsigned(c, Nearest(c), i, c.fpa_sort<64>()));
}

// Arithmetic of doubles as the code does it: each operation rounds to
// nearest (the operators of z3++ do too; these say so where it matters).
inline z3::expr Add(const z3::expr& a, const z3::expr& b) {
  z3::context& c = a.ctx();
  return z3::to_expr(c, Z3_mk_fpa_add(c, Nearest(c), a, b));
}
inline z3::expr Sub(const z3::expr& a, const z3::expr& b) {
  z3::context& c = a.ctx();
  return z3::to_expr(c, Z3_mk_fpa_sub(c, Nearest(c), a, b));
}
inline z3::expr Mul(const z3::expr& a, const z3::expr& b) {
  z3::context& c = a.ctx();
  return z3::to_expr(c, Z3_mk_fpa_mul(c, Nearest(c), a, b));
}
inline z3::expr Div(const z3::expr& a, const z3::expr& b) {
  z3::context& c = a.ctx();
  return z3::to_expr(c, Z3_mk_fpa_div(c, Nearest(c), a, b));
}
// std::floor and std::ceil: rounding to a whole value toward -inf or +inf.
inline z3::expr Floor(const z3::expr& a) {
  z3::context& c = a.ctx();
  return z3::to_expr(
      c, Z3_mk_fpa_round_to_integral(c, Z3_mk_fpa_rtn(c), a));
}
inline z3::expr Ceil(const z3::expr& a) {
  z3::context& c = a.ctx();
  return z3::to_expr(
      c, Z3_mk_fpa_round_to_integral(c, Z3_mk_fpa_rtp(c), a));
}
// A floating value converted to a 64-bit unsigned integer, truncating.
inline z3::expr TruncatedUnsigned(const z3::expr& x) {
  z3::context& c = x.ctx();
  return z3::to_expr(c, Z3_mk_fpa_to_ubv(c, TowardZero(c), x, 64));
}

// ---------------------------------------------------------------------------
// Solving

// What the solver said of a claim.
struct Verdict {
  z3::check_result result;  // unsat: proved; sat: a counterexample
  double seconds;
  std::string counterexample;  // the inputs that break the claim, if any
};

// Asks whether `claim` holds for every value of its free constants: the
// solver looks for inputs that make it false, within `timeout_seconds`.
// `shown` are the inputs a counterexample is reported by.
inline Verdict Check(const z3::expr& claim, const std::vector<z3::expr>& shown,
                     unsigned timeout_seconds) {
  z3::context& c = claim.ctx();
  z3::solver solver(c);
  z3::params params(c);
  params.set("timeout", timeout_seconds * 1000U);
  solver.set(params);
  solver.add(!claim);
  const auto start = std::chrono::steady_clock::now();
  const z3::check_result result = solver.check();
  const double seconds = std::chrono::duration<double>(
                             std::chrono::steady_clock::now() - start)
                             .count();
  std::string counterexample;
  if (result == z3::sat) {
    const z3::model model = solver.get_model();
    for (const z3::expr& input : shown) {
      counterexample += input.to_string() + " = " +
                        model.eval(input, true).to_string() + "; ";
    }
  }
  return {result, seconds, counterexample};
}

// Bit-vector inputs of a claim, by name and width, also listed in `inputs`
// (the ones a counterexample is reported by).
struct InputName {
  const char* name;
  unsigned width;
};

inline std::vector<z3::expr> MakeInputs(z3::context& c, std::initializer_list<InputName> names,
                                        std::vector<z3::expr>& inputs) {
  inputs.clear();
  for (const InputName& input : names) {
    inputs.push_back(c.bv_const(input.name, input.width));
  }
  return inputs;
}

// A lemma with a bound in it (a margin, an exponent): `make` builds the
// claim at a bound and names its inputs; the claim must hold at `holds` and
// fail at `fails`, the bound one step the wrong way, so that the bound
// proved is the least (or the most) that works. A `fails` of kNoFailure
// asks for the proof alone (a bound of the source's that has room to spare).
constexpr int kNoFailure = -1000000;

struct BoundedLemma {
  const char* name;
  z3::expr (*make)(z3::context& c, int bound, std::vector<z3::expr>& inputs);
  int holds;
  int fails;
};

inline void PrintTo(const BoundedLemma& lemma, std::ostream* out) { *out << lemma.name; }

// A broken model, to be refuted: its name and the fault that breaks it, of
// the proof's own kind (flags, or constants changed). A table of them is a
// suite of BrokenModelTest<Fault>, named by case_names::ByName.
template <typename Fault>
struct Broken {
  const char* name;
  Fault fault;
};

template <typename Fault>
void PrintTo(const Broken<Fault>& broken, std::ostream* out) {
  *out << broken.name;
}

template <typename Fault>
class BrokenModelTest : public ::testing::TestWithParam<Broken<Fault>> {};

// A GoogleTest assertion: the claim holds for every input. The solver's time
// is recorded with the test (and printed), so a run shows what each proof
// costs.
inline ::testing::AssertionResult Proved(const z3::expr& claim,
                                         const std::vector<z3::expr>& shown,
                                         unsigned timeout_seconds) {
  const Verdict verdict = Check(claim, shown, timeout_seconds);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", verdict.seconds);
  ::testing::Test::RecordProperty("solver_seconds", seconds);
  std::printf("    solver: %s s\n", seconds);
  if (verdict.result == z3::unsat) {
    return ::testing::AssertionSuccess();
  }
  if (verdict.result == z3::sat) {
    return ::testing::AssertionFailure()
           << "counterexample: " << verdict.counterexample;
  }
  return ::testing::AssertionFailure()
         << "the solver gave no answer within " << timeout_seconds << " s";
}

// The assertion for a broken model: some input must break the claim.
inline ::testing::AssertionResult Refuted(const z3::expr& claim,
                                          const std::vector<z3::expr>& shown,
                                          unsigned timeout_seconds) {
  const Verdict verdict = Check(claim, shown, timeout_seconds);
  if (verdict.result == z3::sat) {
    return ::testing::AssertionSuccess() << verdict.counterexample;
  }
  return ::testing::AssertionFailure()
         << (verdict.result == z3::unsat
                 ? "the broken claim holds for every input: the claim checks "
                   "nothing there"
                 : "the solver gave no answer");
}

// Proves a bounded lemma at its bound and refutes it one step the wrong way.
inline void CheckBoundedLemma(const BoundedLemma& lemma, unsigned timeout_seconds) {
  z3::context c;
  std::vector<z3::expr> inputs;
  const z3::expr claim = lemma.make(c, lemma.holds, inputs);
  EXPECT_TRUE(Proved(claim, inputs, timeout_seconds)) << lemma.name << " at " << lemma.holds;
  if (lemma.fails != kNoFailure) {
    std::vector<z3::expr> broken_inputs;
    const z3::expr broken = lemma.make(c, lemma.fails, broken_inputs);
    EXPECT_TRUE(Refuted(broken, broken_inputs, timeout_seconds))
        << lemma.name << " at " << lemma.fails;
  }
}

// ---------------------------------------------------------------------------
// Evaluating

// Evaluates terms at concrete values of their free constants, by
// substitution and simplification: the same terms the proof is about.
class Evaluator {
 public:
  explicit Evaluator(std::initializer_list<z3::expr> inputs)
      : inputs_(inputs.begin()->ctx()), values_(inputs.begin()->ctx()) {
    for (const z3::expr& input : inputs) {
      inputs_.push_back(input);
    }
  }

  // Sets the inputs, in the order given to the constructor, to these bit
  // patterns (each of its input's width).
  void Set(std::initializer_list<std::uint64_t> values) {
    values_.resize(0);
    unsigned i = 0;
    for (const std::uint64_t value : values) {
      const z3::expr& input = inputs_[static_cast<int>(i)];
      values_.push_back(input.ctx().bv_val(value, input.get_sort().bv_size()));
      ++i;
    }
  }

  // The value of a bit-vector term of at most 64 bits.
  std::uint64_t Value(const z3::expr& term) {
    z3::expr copy = term;
    const z3::expr value = copy.substitute(inputs_, values_).simplify();
    std::uint64_t result = 0;
    if (!value.is_numeral_u64(result)) {
      ADD_FAILURE() << "not a constant: " << value;
    }
    return result;
  }

  // The truth of a Boolean term.
  bool Holds(const z3::expr& term) {
    z3::expr copy = term;
    const z3::expr value = copy.substitute(inputs_, values_).simplify();
    if (!value.is_true() && !value.is_false()) {
      ADD_FAILURE() << "not a truth value: " << value;
    }
    return value.is_true();
  }

 private:
  z3::expr_vector inputs_;
  z3::expr_vector values_;
};

// Runs work(begin, end) over slices of [0, count) on up to 8 threads. Each
// slice must build its own terms in its own z3::context: a context serves
// one thread. Returns the sum of what the slices return (a count of inputs
// compared, say).
template <typename Work>
std::size_t InParallel(std::size_t count, Work work) {
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
  std::atomic<std::size_t> total{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    const std::size_t begin = count * t / threads;
    const std::size_t end = count * (t + 1) / threads;
    pool.emplace_back([&work, &total, begin, end] { total += work(begin, end); });
  }
  for (std::thread& thread : pool) {
    thread.join();
  }
  return total;
}

// The bits of a double, and back.
inline std::uint64_t BitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }
inline double DoubleFromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

}  // namespace proof

#endif  // TESTS_SUPPORT_PROOF_SUPPORT_H
