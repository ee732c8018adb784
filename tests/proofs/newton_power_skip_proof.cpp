// NthRoot leaves the power out of a Newton step from an estimate up: there
// the step (x / IntegerPower(g, n - 1) - g) / n has the bits of -g / n. The
// estimate is a power of two 2^e with e * n >= ilogb(x) + kFarAboveMargin
// (FarAboveTheRoot), or a nearer t whose power passes a check
// (PowerLeftOutFrom, tried by NearAboveTheRoot). Both are proved here for
// every degree, from lemmas that the solver proves, composed by the short
// arguments beside them; the models are checked against the compiled code,
// and broken models, the margins one below the least that holds among them,
// are refuted.
//
// What the solver proves, and what is argued by hand:
//   - ProductStep (solver, doubles): one product of IntegerPower's loop
//     keeps the bound r >= 2^a when the factor is at least 2^e: the product
//     is at least 2^(a + e) (or infinite); and its early exit, a product
//     equal to the value before it, comes only at g == 1 or an infinite
//     value, where the value is at least every later bound. By induction on
//     the n - 2 products, from r = g >= 2^e, IntegerPower(g, n - 1) >=
//     2^(e * (n - 1)) (by hand: the induction itself).
//   - Quotient (solver, doubles and integers): x < 2^(ilogb(x) + 1), a power
//     of at least 2^k, and k + e >= ilogb(x) + kFarAboveMargin give
//     x / power <= 2^(e - kQuarterSpacingBits). With k = e * (n - 1) the
//     condition is e * n >= ilogb(x) + kFarAboveMargin, FarAboveTheRoot's.
//   - Subtraction (solver, doubles): q <= 2^(ilogb(g) - kQuarterSpacingBits)
//     makes q - g round to -g, for every g >= 1. Then (q - g) / n is -g / n
//     (by hand: the same operation on the same operands).
//   - Composition for 2^e (by hand): for g >= 2^e, the power is at least
//     2^(e(n - 1)), so q = x / power <= 2^(e - 54) <= 2^(ilogb(g) - 54), so
//     the step is -g / n.
//   - For n = 2 the solver also proves the whole step directly: from
//     FarAboveTheRoot's estimate with the margin 55 up the step is -g / 2,
//     and with 54 it is not for some x and g.
//   - Monotonicity (solver in a small binary format, by hand for doubles):
//     a rounded product of factors of at least 1 does not go down when a
//     factor goes up, and a rounded quotient does not go up when its divisor
//     does. For doubles this is the standard fact that rounding to nearest
//     is a monotone function of the exact result, which is monotone in each
//     operand; the solver checks it over every value of a format with 4
//     exponent and 6 significand bits (subnormals, ties and overflow
//     included), in about a second each. At double precision, and already
//     with 5 and 11 bits, the query does not finish within minutes.
//   - Composition for t (by hand): IntegerPower(g, n - 1) is the loop's
//     value (a product equal to the one before repeats for ever), so by
//     monotonicity and induction it is at least IntegerPower(t, n - 1) for
//     g >= t; then x / power at g is at most x / power at t, which the check
//     bounds by 2^(ilogb(t) - 54) <= 2^(ilogb(g) - 54): the step is -g / n.

// FarAboveTheRoot, PowerLeftOutFrom, NewtonStep and the margins have
// internal linkage: the proof reads them from the source.
#include "../../wordsift/arith.cpp"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "proof_support.h"

namespace {

using proof::Bits;
using proof::DoubleOf;

constexpr unsigned kTimeLimit = 300;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

z3::expr Int32(z3::context& c, std::int64_t value) {
  return Bits(c, static_cast<std::uint64_t>(value), 32);
}

// The biased exponent field of a double, as a 32-bit integer.
z3::expr ExponentField(const z3::expr& bits) {
  return z3::zext(bits.extract(62, 52), 21);
}

// 2^exponent as a double, for an exponent from -1022 on; from 1024 on,
// infinity.
z3::expr PowerOfTwo(const z3::expr& exponent) {
  z3::context& c = exponent.ctx();
  const z3::expr field = (exponent + Int32(c, 1023)).extract(10, 0);
  const z3::expr finite = DoubleOf(z3::concat(Bits(c, 0, 1), z3::concat(field, Bits(c, 0, 52))));
  return z3::ite(exponent >= Int32(c, 1024), c.fpa_val(kInfinity), finite);
}

// A double from 1 up, infinity included: no NaN, no sign.
z3::expr Finite(const z3::expr& d) { return !d.mk_is_nan() && !d.mk_is_inf(); }
z3::expr Negative(const z3::expr& d) {
  return z3::to_expr(d.ctx(), Z3_mk_fpa_is_negative(d.ctx(), d));
}

z3::expr AtLeastOne(const z3::expr& d) {
  z3::context& c = d.ctx();
  return !d.mk_is_nan() && d >= c.fpa_val(1.0);
}

// ---------------------------------------------------------------------------
// ProductStep

// One product of IntegerPower's loop: the value times g, and whether the
// loop stops there (its early exit: a product equal to the value before it,
// sign included, or NaN).
struct PowerState {
  z3::expr value;
  z3::expr stopped;
};

PowerState NextProduct(const z3::expr& r, const z3::expr& g) {
  const z3::expr product = proof::Mul(r, g);
  const z3::expr repeats =
      product.mk_is_nan() || (z3::fp_eq(product, r) && Negative(product) == Negative(r));
  return {product, repeats};
}

// r >= 2^a and g >= 2^e (a, e >= 0; 2^a may be infinite, a bound past the
// range) give a product of at least 2^(a + e), infinite past the range.
// `extra` asks for 2^(a + e + 1): a broken variant.
z3::expr ProductStepClaim(z3::context& c, bool extra) {
  const z3::expr r = DoubleOf(c.bv_const("r", 64));
  const z3::expr g = DoubleOf(c.bv_const("g", 64));
  const z3::expr a = c.bv_const("a", 32);
  const z3::expr e = c.bv_const("e", 32);
  const z3::expr range = a >= Int32(c, 0) && a <= Int32(c, 1024) && e >= Int32(c, 0) &&
                         e <= Int32(c, 1023);
  const z3::expr next_bound = PowerOfTwo(a + e + Int32(c, extra ? 1 : 0));
  return z3::implies(range && AtLeastOne(g) && g >= PowerOfTwo(e) && AtLeastOne(r) &&
                         r >= PowerOfTwo(a),
                     NextProduct(r, g).value >= next_bound);
}

// The early exit keeps the bound too: from r >= 1 and g >= 1 a product
// equal to r means g == 1 (then e == 0 and every bound is 1) or r infinite
// (at least every bound). So the loop's value, early exit or not, is at
// least 2^(e * (n - 1)).
z3::expr EarlyExitClaim(z3::context& c, bool without_infinity) {
  const z3::expr r = DoubleOf(c.bv_const("r", 64));
  const z3::expr g = DoubleOf(c.bv_const("g", 64));
  const z3::expr outcome = without_infinity ? g == c.fpa_val(1.0)
                                            : g == c.fpa_val(1.0) || r.mk_is_inf();
  return z3::implies(AtLeastOne(r) && AtLeastOne(g) && NextProduct(r, g).stopped, outcome);
}

TEST(NewtonPowerSkipProof, ProductStepKeepsThePowerOfTwoBound) {
  z3::context c;
  EXPECT_TRUE(proof::Proved(ProductStepClaim(c, false), {}, kTimeLimit));
  EXPECT_TRUE(proof::Proved(EarlyExitClaim(c, false), {}, kTimeLimit));
  EXPECT_TRUE(proof::Refuted(ProductStepClaim(c, true), {}, kTimeLimit));
  EXPECT_TRUE(proof::Refuted(EarlyExitClaim(c, true), {}, kTimeLimit));
}

// ---------------------------------------------------------------------------
// Quotient

// x finite and not negative, with L = its exponent field - 1023 (ilogb(x)
// for a normal x; for a subnormal one more than ilogb, which x is below all
// the same: x < 2^(L + 1)); a power of at least 2^k (infinite when k is past
// the range); k + e >= L + margin. Then x / power <= 2^(e - quarter).
z3::expr QuotientClaim(z3::context& c, int margin, int quarter) {
  const z3::expr x_bits = c.bv_const("x", 64);
  const z3::expr x = DoubleOf(x_bits);
  const z3::expr power = DoubleOf(c.bv_const("power", 64));
  const z3::expr e = c.bv_const("e", 32);
  const z3::expr k = c.bv_const("k", 32);
  const z3::expr l = ExponentField(x_bits) - Int32(c, 1023);
  const z3::expr range = e >= Int32(c, 0) && e <= Int32(c, 2000) && k >= Int32(c, 0) &&
                         k <= Int32(c, 1 << 20);
  const z3::expr premises = range && Finite(x) && x >= c.fpa_val(0.0) &&
                            AtLeastOne(power) && power >= PowerOfTwo(k) &&
                            k + e >= l + Int32(c, margin);
  return z3::implies(premises, proof::Div(x, power) <= PowerOfTwo(e - Int32(c, quarter)));
}

TEST(NewtonPowerSkipProof, QuotientIsAtMostAQuarterOfTheSpacing) {
  z3::context c;
  EXPECT_TRUE(proof::Proved(QuotientClaim(c, kFarAboveMargin, kQuarterSpacingBits), {}, kTimeLimit));
  // The least margin that holds, and one below it.
  EXPECT_TRUE(proof::Proved(QuotientClaim(c, 55, kQuarterSpacingBits), {}, kTimeLimit));
  EXPECT_TRUE(proof::Refuted(QuotientClaim(c, 54, kQuarterSpacingBits), {}, kTimeLimit));
}

// ---------------------------------------------------------------------------
// Subtraction

// g >= 1 (infinity included) and 0 <= q <= 2^(ilogb(g) - quarter): q - g
// rounds to -g.
z3::expr SubtractionClaim(z3::context& c, int quarter) {
  const z3::expr g_bits = c.bv_const("g", 64);
  const z3::expr g = DoubleOf(g_bits);
  const z3::expr q = DoubleOf(c.bv_const("q", 64));
  const z3::expr bound = PowerOfTwo(ExponentField(g_bits) - Int32(c, 1023 + quarter));
  const z3::expr premises = AtLeastOne(g) && !q.mk_is_nan() && q >= c.fpa_val(0.0) && q <= bound;
  return z3::implies(premises, proof::Sub(q, g) == -g);
}

TEST(NewtonPowerSkipProof, SubtractionRoundsToMinusTheEstimate) {
  z3::context c;
  EXPECT_TRUE(proof::Proved(SubtractionClaim(c, kQuarterSpacingBits), {}, kTimeLimit));
  // Half the spacing: at g = 2^E the spacing below g is half the one above,
  // and a q of 2^(E - 53) takes g one double down.
  EXPECT_TRUE(proof::Refuted(SubtractionClaim(c, 53), {}, kTimeLimit));
}

// ---------------------------------------------------------------------------
// The whole step for n = 2, directly

// FarAboveTheRoot's estimate for a finite x > 0, as the source computes it.
z3::expr FarAboveModel(const z3::expr& x_bits, const z3::expr& n, int margin) {
  z3::context& c = x_bits.ctx();
  // For a subnormal x the field gives an exponent above ilogb(x), but one
  // at which e is 0 all the same (-1023 + margin < 0).
  const z3::expr needed = ExponentField(x_bits) - Int32(c, 1023) + Int32(c, margin);
  const z3::expr e =
      z3::ite(needed <= Int32(c, 0), Int32(c, 0), z3::udiv(needed + n - Int32(c, 1), n));
  return PowerOfTwo(e);
}

z3::expr SquareRootStepClaim(z3::context& c, int margin) {
  const z3::expr x_bits = c.bv_const("x", 64);
  const z3::expr x = DoubleOf(x_bits);
  const z3::expr g = DoubleOf(c.bv_const("g", 64));
  const z3::expr two = c.fpa_val(2.0);
  const z3::expr premises = Finite(x) && x > c.fpa_val(0.0) && !g.mk_is_nan() &&
                            g >= FarAboveModel(x_bits, Int32(c, 2), margin);
  const z3::expr step = proof::Div(proof::Sub(proof::Div(x, g), g), two);
  return z3::implies(premises, step.mk_to_ieee_bv() == proof::Div(-g, two).mk_to_ieee_bv());
}

TEST(NewtonPowerSkipProof, SquareRootStepFromFarAboveIsMinusHalfTheEstimate) {
  z3::context c;
  EXPECT_TRUE(proof::Proved(SquareRootStepClaim(c, 55), {}, kTimeLimit));
  EXPECT_TRUE(proof::Refuted(SquareRootStepClaim(c, 54), {}, kTimeLimit));
}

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

TEST(NewtonPowerSkipProof, RoundedProductsAndQuotientsAreMonotone) {
  z3::context c;
  EXPECT_TRUE(proof::Proved(ProductMonotoneClaim(c, false), {}, kTimeLimit));
  EXPECT_TRUE(proof::Proved(QuotientMonotoneClaim(c, false), {}, kTimeLimit));
  // With a negative factor the order turns; a larger divisor does not give a
  // larger quotient.
  EXPECT_TRUE(proof::Refuted(ProductMonotoneClaim(c, true), {}, kTimeLimit));
  EXPECT_TRUE(proof::Refuted(QuotientMonotoneClaim(c, true), {}, kTimeLimit));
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

TEST(NewtonPowerSkipProof, FarAboveModelIsTheCompiledFarAboveTheRoot) {
  z3::context c;
  const z3::expr x_bits = c.bv_const("x", 64);
  const z3::expr n = c.bv_const("n", 32);
  const z3::expr model = FarAboveModel(x_bits, n, kFarAboveMargin).mk_to_ieee_bv();
  proof::Evaluator at({x_bits, n});
  std::mt19937_64 random(56);
  const std::vector<double> xs = PositiveDoubles(random, 40000);
  for (const double x : xs) {
    const int degree = RandomDegree(random);
    at.Set({proof::BitsOf(x), static_cast<std::uint32_t>(degree)});
    ASSERT_EQ(at.Value(model), proof::BitsOf(FarAboveTheRoot(x, degree)))
        << case_names::Double(x) << ", " << degree;
  }
  EXPECT_TRUE(std::isnan(FarAboveTheRoot(kInfinity, 2)));
}

// NewtonStep as the source has it, with the power an input: -g / n from the
// threshold up, else (x / power - g) / n.
z3::expr StepModel(const z3::expr& x, const z3::expr& power, const z3::expr& degree,
                   const z3::expr& threshold, const z3::expr& g) {
  return z3::ite(g >= threshold, proof::Div(-g, degree),
                 proof::Div(proof::Sub(proof::Div(x, power), g), degree));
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

TEST(NewtonPowerSkipProof, StepModelIsTheCompiledNewtonStep) {
  z3::context c;
  const z3::expr x_bits = c.bv_const("x", 64);
  const z3::expr power_bits = c.bv_const("power", 64);
  const z3::expr degree_bits = c.bv_const("degree", 64);
  const z3::expr threshold_bits = c.bv_const("threshold", 64);
  const z3::expr g_bits = c.bv_const("g", 64);
  const z3::expr model = StepModel(DoubleOf(x_bits), DoubleOf(power_bits), DoubleOf(degree_bits),
                                   DoubleOf(threshold_bits), DoubleOf(g_bits))
                             .mk_to_ieee_bv();
  // The check of a nearer threshold t, as the source has it.
  const z3::expr t_bits = c.bv_const("t", 64);
  const z3::expr check =
      proof::Div(DoubleOf(x_bits), DoubleOf(power_bits)) <=
      PowerOfTwo(ExponentField(t_bits) - Int32(c, 1023 + kQuarterSpacingBits));
  proof::Evaluator at({x_bits, power_bits, degree_bits, threshold_bits, g_bits});
  proof::Evaluator check_at({x_bits, power_bits, t_bits});
  std::mt19937_64 random(2);
  const std::vector<double> xs = PositiveDoubles(random, 60000);
  int nearer_tried = 0;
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
      check_at.Set({proof::BitsOf(x), proof::BitsOf(power), proof::BitsOf(t)});
      ASSERT_EQ(check_at.Holds(check), PowerLeftOutFrom(x, n, t)) << case_names::Double(x) << ", " << n;
      threshold = NearAboveTheRoot(x, n, far_above);
      ++nearer_tried;
    }
    const double g = EstimateNear(random, threshold);
    const double power = IntegerPower(g, n - 1);
    at.Set({proof::BitsOf(x), proof::BitsOf(power), proof::BitsOf(degree),
            proof::BitsOf(threshold), proof::BitsOf(g)});
    ASSERT_EQ(at.Value(model), proof::BitsOf(NewtonStep(x, n, degree, threshold, g)))
        << case_names::Double(x) << ", " << n << ", g = " << case_names::Double(g);
  }
  EXPECT_GE(nearer_tried, 10000);
}

// One product of the ProductStep model, from IntegerPower(g, k), is
// IntegerPower(g, k + 1).
TEST(NewtonPowerSkipProof, ProductModelIsTheCompiledIntegerPower) {
  z3::context c;
  const z3::expr r_bits = c.bv_const("r", 64);
  const z3::expr g_bits = c.bv_const("g", 64);
  const PowerState next = NextProduct(DoubleOf(r_bits), DoubleOf(g_bits));
  const z3::expr model = next.value.mk_to_ieee_bv();
  proof::Evaluator at({r_bits, g_bits});
  std::mt19937_64 random(3);
  for (int i = 0; i < 20000; ++i) {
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

}  // namespace
