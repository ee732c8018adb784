// NthRoot leaves the power out of a Newton step from an estimate whose power
// has overflowed, up: there the step (x / IntegerPower(g, n - 1) - g) / n has
// the bits of -g / n. Three facts make it so:
//   - The overflowed power (solver, at double precision, two lemmas): a
//     finite x > 0 over a power of +infinity is +0 (refuted for an
//     infinite x, as infinity / infinity is NaN, and for the largest finite
//     power in place of infinity), and +0 - g is -g for every g > 0
//     (refuted for g = +0). So (x / power - g) / d divides the operands of
//     -g / d, the step that NewtonStep takes without a power: the same
//     operation on the same operands.
//   - Monotonicity (newton_power_skip_proof, RoundedProductsAreMonotone, by
//     the solver in a small format; for doubles the standard fact that
//     rounding to nearest is monotone in the exact result): a rounded
//     product of factors of at least 1 does not go down when a factor goes
//     up. An estimate t whose power overflows is above 1 (powers of factors
//     up to 1 stay at most 1), so for g >= t, by induction on the products,
//     IntegerPower(g, n - 1) >= IntegerPower(t, n - 1) = +infinity. (The
//     repeated product stops early only where a product repeats the one
//     before it, which every later one then does too: it is the loop's
//     value.)
//   - The code (here, against the compiled NewtonStep, through a model of
//     it with the power as an input): a power that overflows lowers the
//     bound to its own estimate, never below it, and only for a finite x;
//     below the bound the step forms the power. It is checked at the least
//     estimate whose power overflows, found by bisection on the literal
//     product loop, at the double just below it, whose power is finite, and
//     above it, on 100,000 pairs (x, n): a bound moved one double down
//     fails there.
#include "newton.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "newton_proof_terms.h"
#include "proof_support.h"
#include "wordsift_loops.h"

namespace {

using newton_terms::Finite;
using proof::DoubleOf;
using wordsift::internal::NewtonStep;

constexpr unsigned kTimeLimit = 300;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// The quotient: a finite x > 0 (the walk's, as x == 0 never walks) divided
// by `power` is +0, for a power of +infinity; `any_x` drops the premise
// that x is finite.
z3::expr QuotientClaim(z3::context& c, const z3::expr& power, bool any_x,
                       std::vector<z3::expr>& inputs) {
  const auto in = proof::MakeInputs(c, {{"x", 64}}, inputs);
  const z3::expr x = DoubleOf(in[0]);
  const z3::expr premises = (any_x ? !x.mk_is_nan() : Finite(x)) && x > c.fpa_val(0.0);
  return z3::implies(premises, proof::Div(x, power).mk_to_ieee_bv() == proof::Bits(c, 0));
}

// The subtraction: +0 - g is -g for every g > 0, infinity included;
// `from_zero` widens the premise to g >= 0.
z3::expr SubtractionClaim(z3::context& c, bool from_zero, std::vector<z3::expr>& inputs) {
  const auto in = proof::MakeInputs(c, {{"g", 64}}, inputs);
  const z3::expr g = DoubleOf(in[0]);
  const z3::expr zero = c.fpa_val(0.0);
  const z3::expr premises = !g.mk_is_nan() && (from_zero ? g >= zero : g > zero);
  return z3::implies(premises, proof::Sub(zero, g).mk_to_ieee_bv() == (-g).mk_to_ieee_bv());
}

// With both, the step's last operation, the division by d, has the
// operands of -g / d: the same operation on the same operands.
TEST(NewtonOverflowProof, AFiniteXOverAnOverflowedPowerIsZero) {
  z3::context c;
  std::vector<z3::expr> inputs;
  EXPECT_TRUE(proof::Proved(QuotientClaim(c, c.fpa_val(kInfinity), false, inputs), inputs,
                            kTimeLimit));
  // infinity / infinity is NaN: an infinite x is left out for a reason.
  EXPECT_TRUE(proof::Refuted(QuotientClaim(c, c.fpa_val(kInfinity), true, inputs), inputs,
                             kTimeLimit));
  // A power that is only large, not infinite, still counts.
  EXPECT_TRUE(proof::Refuted(QuotientClaim(c, c.fpa_val(kLargest), false, inputs), inputs,
                             kTimeLimit));
}

TEST(NewtonOverflowProof, ZeroLessTheEstimateIsMinusTheEstimate) {
  z3::context c;
  std::vector<z3::expr> inputs;
  EXPECT_TRUE(proof::Proved(SubtractionClaim(c, false, inputs), inputs, kTimeLimit));
  // +0 - +0 is +0, not -0.
  EXPECT_TRUE(proof::Refuted(SubtractionClaim(c, true, inputs), inputs, kTimeLimit));
}

// ---------------------------------------------------------------------------
// The compiled NewtonStep

// The least double from 1 up whose literal power of degree n - 1 is
// +infinity, for n >= 3 (the power of DBL_MAX overflows, that of 1 is 1).
// The power does not go down as its base goes up, so the doubles whose
// power overflows are those from one on: bisection on their bits finds it.
double LeastOverflowing(int n) {
  std::uint64_t finite = proof::BitsOf(1.0);
  std::uint64_t overflowing = proof::BitsOf(kLargest);
  while (overflowing - finite > 1) {
    const std::uint64_t middle = finite + (overflowing - finite) / 2;
    if (defined_loops::PowerByMultiplication(proof::DoubleFromBits(middle), n - 1) == kInfinity) {
      overflowing = middle;
    } else {
      finite = middle;
    }
  }
  return proof::DoubleFromBits(overflowing);
}

// The literal step from g, the power formed by the literal loop.
double LiteralStep(double x, int n, double g) {
  return (x / defined_loops::PowerByMultiplication(g, n - 1) - g) / static_cast<double>(n);
}

TEST(NewtonOverflowModel, TheBoundIsTheEstimateWhosePowerOverflowed) {
  constexpr std::size_t kPairs = 100000;
  // Degrees 3 to 66: the least overflowing estimate of each, found once.
  constexpr int kLowest = 3;
  constexpr int kDegrees = 64;
  std::vector<double> least(kDegrees);
  for (int i = 0; i < kDegrees; ++i) {
    least[static_cast<std::size_t>(i)] = LeastOverflowing(kLowest + i);
  }
  const std::size_t compared = proof::InParallel(kPairs, [&least](std::size_t begin,
                                                                  std::size_t end) {
    z3::context c;
    const newton_terms::StepInputs in = newton_terms::MakeStepInputs(c);
    const newton_terms::StepModel model = newton_terms::ModelOfNewtonStep(in);
    // A NaN has no one set of bits in the solver's terms: it is compared as
    // NaN.
    const z3::expr step_bits = model.step.mk_to_ieee_bv();
    const z3::expr step_is_nan = model.step.mk_is_nan();
    proof::Evaluator at({in.x, in.power, in.degree, in.bound, in.g});
    std::mt19937_64 random(0x0f10 + begin);
    std::size_t count = 0;
    // Compares the compiled step from g with bound `bound` with the model
    // and, where the model has the power, with the literal step.
    const auto compare = [&](double x, int n, double bound, double g) {
      const double d = static_cast<double>(n);
      const double power = defined_loops::PowerByMultiplication(g, n - 1);
      double compiled_bound = bound;
      const double step = NewtonStep(x, n, d, &compiled_bound, g);
      at.Set({proof::BitsOf(x), proof::BitsOf(power), proof::BitsOf(d), proof::BitsOf(bound),
              proof::BitsOf(g)});
      if (std::isnan(step)) {
        ASSERT_TRUE(at.Holds(step_is_nan))
            << case_names::Double(x) << ", " << n << ", g = " << case_names::Double(g);
      } else {
        ASSERT_EQ(at.Value(step_bits), proof::BitsOf(step))
            << case_names::Double(x) << ", " << n << ", g = " << case_names::Double(g);
      }
      ASSERT_EQ(at.Value(model.bound), proof::BitsOf(compiled_bound))
          << case_names::Double(x) << ", " << n << ", g = " << case_names::Double(g);
      // Where the power is left out, it is the loop's step all the same.
      if (std::isfinite(x)) {
        ASSERT_EQ(proof::BitsOf(step), proof::BitsOf(LiteralStep(x, n, g)))
            << case_names::Double(x) << ", " << n << ", g = " << case_names::Double(g);
      }
      ++count;
    };
    for (std::size_t i = begin; i < end; ++i) {
      const int n = kLowest + static_cast<int>(random() % kDegrees);
      const double t = least[static_cast<std::size_t>(n - kLowest)];
      // Any positive finite x, and now and then an infinite one, for which
      // the bound must stay.
      const double x = i % 64 == 0 ? kInfinity
                                   : proof::DoubleFromBits(1 + random() % 0x7fefffffffffffff);
      // The least estimate whose power overflows: the bound comes down to
      // it (for a finite x) and no further.
      compare(x, n, kInfinity, t);
      // Just below it the power is finite and is formed; above it the power
      // is left out.
      compare(x, n, t, std::nextafter(t, 0.0));
      const double above = proof::DoubleFromBits(proof::BitsOf(t) + random() % 4096);
      compare(x, n, t, above);
      // An estimate below the bound whose power overflows lowers it to
      // itself, one whose power does not leaves it.
      const double below = proof::DoubleFromBits(proof::BitsOf(t) - random() % 4096);
      compare(x, n, kInfinity, below);
    }
    return count;
  });
  EXPECT_EQ(compared, 4 * kPairs);
}

}  // namespace
