// NthRoot leaves the power out of a Newton step from an estimate up: there
// the step (x / IntegerPower(g, n - 1) - g) / n has the bits of -g / n. The
// estimate is a power of two 2^e with e * n >= ilogb(x) + kFarAboveMargin
// (FarAboveTheRoot), or a nearer t whose power passes a check
// (PowerLeftOutFrom, tried by NearAboveTheRoot). Both hold for every degree,
// from lemmas that the solver proves, composed by the short arguments below;
// the models are checked against the compiled code, and broken models, the
// margins one below the least that holds among them, are refuted.
//
// The lemmas of this program read the source's constants, and those of
// newton_power_bound_proof.cpp are about doubles alone (they take minutes):
//   - Subtraction (solver; here with the source's kQuarterSpacingBits, in
//     the bound proof with 54): q <= 2^(ilogb(g) - 54) makes q - g round to
//     -g, for every g >= 1; so (q - g) / n is -g / n, the same operation on
//     the same operands. With 53 it fails at g = 2^E, where the spacing
//     below g is half the one above.
//   - ProductStep, EarlyExit, Quotient (bound proof, solver): for g >= 2^e,
//     IntegerPower(g, n - 1) >= 2^(e * (n - 1)) (by induction on its
//     products, by hand), and then x / power <= 2^(e - 54) once e * n >=
//     ilogb(x) + 55; refuted with 54.
//   - Composition for 2^e (by hand): for g >= 2^e, q = x / power <=
//     2^(e - 54) <= 2^(ilogb(g) - 54), so the step is -g / n. It needs
//     kFarAboveMargin >= 55: the whole step for n = 2 from FarAboveTheRoot's
//     estimate with the source's margin is proved here, and it is refuted
//     for every margin below 55 (the bound proof refutes 54, and a smaller
//     margin gives a smaller estimate, so the same counterexample).
//   - Monotonicity (here, solver in a small binary format; by hand for
//     doubles): a rounded product of factors of at least 1 does not go down
//     when a factor goes up, and a rounded quotient does not go up when its
//     divisor does. For doubles this is the standard fact that rounding to
//     nearest is a monotone function of the exact result, which is monotone
//     in each operand; the solver checks it over every value of a format
//     with 4 exponent and 6 significand bits (subnormals, ties and overflow
//     included), in about a second each. At double precision, and already
//     with 5 and 11 bits, the query does not finish within minutes.
//   - Composition for t (by hand): IntegerPower(g, n - 1) is the loop's
//     value (a product equal to the one before repeats for ever), so by
//     monotonicity and induction on the products it is at least
//     IntegerPower(t, n - 1) for g >= t; then x / power at g is at most
//     x / power at t, which the check bounds by 2^(ilogb(t) -
//     kQuarterSpacingBits) <= 2^(ilogb(g) - 54): the step is -g / n.

#include "newton.h"

#include <wordsift/arith.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "newton_proof_terms.h"
#include "proof_support.h"

namespace {

using wordsift::internal::CheckedThreshold;
using wordsift::internal::FarAboveTheRoot;
using wordsift::internal::kFarAboveMargin;
using wordsift::internal::kQuarterSpacingBits;
using wordsift::internal::NearAboveTheRoot;
using wordsift::internal::NewtonStep;
using wordsift::internal::PowerLeftOutFrom;
using newton_terms::AtLeastOne;
using newton_terms::ExponentField;
using newton_terms::FarAboveModel;
using newton_terms::Finite;
using newton_terms::Int32;
using newton_terms::NextProduct;
using newton_terms::PowerOfTwo;
using proof::DoubleOf;

// Solver time limit of each query; the slowest, the step of degree 2,
// takes some 15 s.
constexpr unsigned kTimeLimit = 300;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------
// Subtraction

// The lemmas with the source's bounds: the subtraction with the exponent of
// the source's check (the bound proof proves it with 54, which
// FarAboveTheRoot's argument uses, and refutes it with 53), and, for n = 2,
// the whole step from FarAboveTheRoot's estimate with the margin the source
// has, which must therefore be at least the least that holds.
class NewtonPowerSkipProof : public ::testing::TestWithParam<proof::BoundedLemma> {};

TEST_P(NewtonPowerSkipProof, HoldsWithTheSourcesBound) {
  proof::CheckBoundedLemma(GetParam(), kTimeLimit);
}

// Products and quotients in a format with 4 exponent and 6 significand
// bits; 1 breaks them (a negative factor turns the order; a larger divisor
// does not give a larger quotient).
z3::expr MakeProductMonotone(z3::context& c, int any_sign, std::vector<z3::expr>& inputs);
z3::expr MakeQuotientMonotone(z3::context& c, int reversed, std::vector<z3::expr>& inputs);

INSTANTIATE_TEST_SUITE_P(
    Lemmas, NewtonPowerSkipProof,
    ::testing::Values(
        proof::BoundedLemma{"SubtractionRoundsToMinusTheEstimate", newton_terms::MakeSubtraction,
                            kQuarterSpacingBits, kQuarterSpacingBits - 1},
        proof::BoundedLemma{"SquareRootStepFromFarAboveWithTheSourcesMargin",
                            newton_terms::MakeSquareRootStep, kFarAboveMargin, proof::kNoFailure},
        proof::BoundedLemma{"RoundedProductsAreMonotone", MakeProductMonotone, 0, 1},
        proof::BoundedLemma{"RoundedQuotientsAreMonotone", MakeQuotientMonotone, 0, 1}),
    case_names::ByName());

// ---------------------------------------------------------------------------
// Monotonicity, in a small format

// Factors of at least 1 (infinity included) in a format with 4 exponent and
// 6 significand bits: r1 <= r2 and g1 <= g2 give r1 * g1 <= r2 * g2.
z3::expr ProductMonotoneClaim(z3::context& c, bool any_sign) {
  const z3::sort small = c.fpa_sort(4, 6);
  const z3::expr r1 = c.constant("r1", small);
  const z3::expr r2 = c.constant("r2", small);
  const z3::expr g1 = c.constant("g1", small);
  const z3::expr g2 = c.constant("g2", small);
  const z3::expr one = z3::to_expr(c, Z3_mk_fpa_numeral_double(c, 1.0, small));
  const auto ok = [&](const z3::expr& v) { return !v.mk_is_nan() && (any_sign || v >= one); };
  const z3::expr premises = ok(r1) && ok(r2) && ok(g1) && ok(g2) && r1 <= r2 && g1 <= g2;
  return z3::implies(premises, proof::Mul(r1, g1) <= proof::Mul(r2, g2));
}

// A dividend from 0 up and divisors from 1 up: p1 <= p2 gives x / p1 >=
// x / p2.
z3::expr QuotientMonotoneClaim(z3::context& c, bool reversed) {
  const z3::sort small = c.fpa_sort(4, 6);
  const z3::expr x = c.constant("x", small);
  const z3::expr p1 = c.constant("p1", small);
  const z3::expr p2 = c.constant("p2", small);
  const z3::expr zero = z3::to_expr(c, Z3_mk_fpa_numeral_double(c, 0.0, small));
  const z3::expr one = z3::to_expr(c, Z3_mk_fpa_numeral_double(c, 1.0, small));
  const z3::expr premises = Finite(x) && x >= zero && !p1.mk_is_nan() &&
                            !p2.mk_is_nan() && p1 >= one && p1 <= p2;
  const z3::expr q1 = proof::Div(x, p1);
  const z3::expr q2 = proof::Div(x, p2);
  return z3::implies(premises, reversed ? q1 <= q2 : q1 >= q2);
}

z3::expr MakeProductMonotone(z3::context& c, int any_sign, std::vector<z3::expr>& inputs) {
  inputs.clear();
  return ProductMonotoneClaim(c, any_sign != 0);
}

z3::expr MakeQuotientMonotone(z3::context& c, int reversed, std::vector<z3::expr>& inputs) {
  inputs.clear();
  return QuotientMonotoneClaim(c, reversed != 0);
}

// ---------------------------------------------------------------------------
// The models against the compiled code

// Positive finite doubles of every kind: random bits, the ends of the range,
// powers of two and their neighbours.
std::vector<double> PositiveDoubles(std::mt19937_64& random, int count) {
  std::vector<double> values;
  for (const double special : {DBL_MIN, DBL_MAX, 0x1p-1074, 1.0, 2.0, 0x1p-54, 0x1p52}) {
    values.push_back(special);
  }
  for (int e = -1074; e <= 1023; e += 7) {
    const double p = std::ldexp(1.0, e);
    values.push_back(p);
    values.push_back(std::nextafter(p, kInfinity));
    if (e > -1074) {
      values.push_back(std::nextafter(p, 0.0));
    }
  }
  while (static_cast<int>(values.size()) < count) {
    values.push_back(proof::DoubleFromBits(1 + random() % 0x7fefffffffffffff));
  }
  return values;
}

int RandomDegree(std::mt19937_64& random) {
  switch (random() % 4) {
    case 0:
      return 2;
    case 1:
      return 2 + static_cast<int>(random() % 30);
    case 2:
      return 2 + static_cast<int>(random() % 5000);
    default:
      return 2 + static_cast<int>(random() % (INT_MAX - 1));
  }
}

TEST(NewtonPowerSkipModel, FarAboveModelIsTheCompiledFarAboveTheRoot) {
  z3::context c;
  const z3::expr x_bits = c.bv_const("x", 64);
  const z3::expr n = c.bv_const("n", 32);
  const z3::expr model = FarAboveModel(x_bits, n, kFarAboveMargin).mk_to_ieee_bv();
  proof::Evaluator at({x_bits, n});
  std::mt19937_64 random(56);
  const std::vector<double> xs = PositiveDoubles(random, 100000);
  for (const double x : xs) {
    const int degree = RandomDegree(random);
    at.Set({proof::BitsOf(x), static_cast<std::uint32_t>(degree)});
    ASSERT_EQ(at.Value(model), proof::BitsOf(FarAboveTheRoot(x, degree)))
        << case_names::Double(x) << ", " << degree;
  }
  EXPECT_TRUE(std::isnan(FarAboveTheRoot(kInfinity, 2)));
}

// Estimates around a threshold and anywhere.
double EstimateNear(std::mt19937_64& random, double threshold) {
  switch (random() % 3) {
    case 0:
      return proof::DoubleFromBits(proof::BitsOf(threshold) + random() % 9 - 4);
    case 1:
      return threshold * std::ldexp(1.0 + static_cast<double>(random() >> 11) * 0x1p-53,
                                    static_cast<int>(random() % 4) - 2);
    default:
      return proof::DoubleFromBits(1 + random() % 0x7fefffffffffffff);
  }
}

TEST(NewtonPowerSkipModel, StepModelIsTheCompiledNewtonStep) {
  z3::context c;
  const newton_terms::StepInputs in = newton_terms::MakeStepInputs(c);
  const z3::expr model = newton_terms::ModelOfNewtonStep(in).step.mk_to_ieee_bv();
  // The check of a nearer threshold t, as the source has it.
  const z3::expr t_bits = c.bv_const("t", 64);
  const z3::expr check =
      proof::Div(DoubleOf(in.x), DoubleOf(in.power)) <=
      PowerOfTwo(ExponentField(t_bits) - Int32(c, 1023 + kQuarterSpacingBits));
  // The choice between t and the power of two: t only where it passes.
  const z3::expr far_bits = c.bv_const("far_above", 64);
  const z3::expr chosen =
      z3::ite(DoubleOf(t_bits) < DoubleOf(far_bits) && check, t_bits, far_bits);
  proof::Evaluator at({in.x, in.power, in.degree, in.bound, in.g});
  proof::Evaluator check_at({in.x, in.power, t_bits, far_bits});
  std::mt19937_64 random(2);
  const std::vector<double> xs = PositiveDoubles(random, 100000);
  int nearer_tried = 0;
  int check_held = 0;
  int check_failed = 0;
  for (const double x : xs) {
    // Small degrees: the powers stay cheap to form.
    const int n = random() % 2 == 0 ? 2 : 2 + static_cast<int>(random() % 40);
    const double degree = static_cast<double>(n);
    const double far_above = FarAboveTheRoot(x, n);
    double threshold = far_above;
    if (far_above >= 2.0 && random() % 2 == 0) {
      // The nearer estimate and its check, at a t below the power of two.
      const double t = std::exp2(static_cast<double>(std::ilogb(x) + kFarAboveMargin) / degree);
      const double power = IntegerPower(t, n - 1);
      check_at.Set({proof::BitsOf(x), proof::BitsOf(power), proof::BitsOf(t),
                    proof::BitsOf(far_above)});
      ASSERT_EQ(check_at.Holds(check), PowerLeftOutFrom(x, n, t)) << case_names::Double(x) << ", " << n;
      // And at estimates around it, where the check may fail.
      const double other = EstimateNear(random, t);
      if (other >= 1.0 && other < kInfinity) {
        check_at.Set({proof::BitsOf(x), proof::BitsOf(IntegerPower(other, n - 1)),
                      proof::BitsOf(other), proof::BitsOf(far_above)});
        const bool holds = PowerLeftOutFrom(x, n, other);
        ASSERT_EQ(check_at.Holds(check), holds)
            << case_names::Double(x) << ", " << n << ", t = " << case_names::Double(other);
        ASSERT_EQ(check_at.Value(chosen), proof::BitsOf(CheckedThreshold(x, n, other, far_above)))
            << case_names::Double(x) << ", " << n << ", t = " << case_names::Double(other);
        ++(holds ? check_held : check_failed);
      }
      threshold = NearAboveTheRoot(x, n, far_above);
      ++nearer_tried;
    }
    const double g = EstimateNear(random, threshold);
    const double power = IntegerPower(g, n - 1);
    at.Set({proof::BitsOf(x), proof::BitsOf(power), proof::BitsOf(degree),
            proof::BitsOf(threshold), proof::BitsOf(g)});
    double power_left_out = threshold;
    ASSERT_EQ(at.Value(model), proof::BitsOf(NewtonStep(x, n, degree, &power_left_out, g)))
        << case_names::Double(x) << ", " << n << ", g = " << case_names::Double(g);
  }
  EXPECT_GE(nearer_tried, 10000);
  EXPECT_GE(check_held, 1000);
  EXPECT_GE(check_failed, 1000);
}

// One product of the bound proof's ProductStep model, from IntegerPower(g,
// k), is IntegerPower(g, k + 1).
TEST(NewtonPowerSkipModel, ProductModelIsTheCompiledIntegerPower) {
  z3::context c;
  const z3::expr r_bits = c.bv_const("r", 64);
  const z3::expr g_bits = c.bv_const("g", 64);
  const z3::expr model = NextProduct(DoubleOf(r_bits), DoubleOf(g_bits)).product.mk_to_ieee_bv();
  proof::Evaluator at({r_bits, g_bits});
  std::mt19937_64 random(3);
  for (int i = 0; i < 100000; ++i) {
    const double g = i % 2 == 0 ? 1.0 + static_cast<double>(random() >> 11) * 0x1p-53
                                : std::ldexp(1.0 + static_cast<double>(random() >> 11) * 0x1p-53,
                                             static_cast<int>(random() % 64));
    const int k = 1 + static_cast<int>(random() % 2000);
    const double r = IntegerPower(g, k);
    at.Set({proof::BitsOf(r), proof::BitsOf(g)});
    ASSERT_EQ(at.Value(model), proof::BitsOf(IntegerPower(g, k + 1)))
        << case_names::Double(g) << " to the power " << k + 1;
  }
}

// The step of SquareRootStepClaim, which the solver proves -g / 2 from
// FarAboveTheRoot's estimate up, is the compiled step of degree 2 wherever
// it is formed: estimates near the root, where every rounding of it counts,
// and anywhere.
TEST(NewtonPowerSkipModel, SquareRootStepIsTheCompiledStepOfDegreeTwo) {
  z3::context c;
  const z3::expr x_bits = c.bv_const("x", 64);
  const z3::expr g_bits = c.bv_const("g", 64);
  const z3::expr step = newton_terms::SquareRootStep(x_bits, g_bits);
  const z3::expr step_bits = step.mk_to_ieee_bv();
  const z3::expr step_is_nan = step.mk_is_nan();
  proof::Evaluator at({x_bits, g_bits});
  std::mt19937_64 random(22);
  const std::vector<double> xs = PositiveDoubles(random, 100000);
  for (const double x : xs) {
    const double root = std::sqrt(x);
    const double g = random() % 2 == 0 ? EstimateNear(random, root) : EstimateNear(random, x);
    // No power is left out: the step forms x / g.
    double power_left_out = kInfinity;
    const double compiled = NewtonStep(x, 2, 2.0, &power_left_out, g);
    at.Set({proof::BitsOf(x), proof::BitsOf(g)});
    if (std::isnan(compiled)) {
      ASSERT_TRUE(at.Holds(step_is_nan)) << case_names::Double(x) << ", g = " << case_names::Double(g);
    } else {
      ASSERT_EQ(at.Value(step_bits), proof::BitsOf(compiled))
          << case_names::Double(x) << ", g = " << case_names::Double(g);
    }
  }
}

}  // namespace
