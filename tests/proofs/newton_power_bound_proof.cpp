// The lemmas behind FarAboveTheRoot's estimate that hold for every degree:
// the power IntegerPower(g, n - 1) of an estimate g >= 2^e is at least
// 2^(e * (n - 1)), and then x / power is at most 2^(e - 54) when e * n >=
// ilogb(x) + 55; and a q of at most 2^(ilogb(g) - 54) makes q - g round to
// -g. Together they make the Newton step -g / n from 2^e up. The
// least margin that holds is 55: the quotient lemma and, for n = 2, the
// whole step are proved with it and refuted with 54.
//
// What the solver proves, and what is argued by hand:
//   - ProductStep (solver): one product of IntegerPower's loop keeps the
//     bound r >= 2^a when the factor is at least 2^e: the product is at
//     least 2^(a + e), or infinite past the range.
//   - EarlyExit (solver): from r >= 1 and g >= 1 the loop's early exit, a
//     product equal to the value before it, comes only at g == 1 (then e is
//     0 and every bound is 1) or at an infinite value, which is at least
//     every bound.
//   - By hand: induction on the n - 2 products from r = g >= 2^e, so that
//     IntegerPower(g, n - 1), early exit or not, is at least 2^(e(n - 1)).
//   - Quotient (solver): x < 2^(ilogb(x) + 1), a power of at least 2^k and
//     k + e >= ilogb(x) + 55 give x / power <= 2^(e - 54); with
//     k = e * (n - 1) the condition is FarAboveTheRoot's e * n >=
//     ilogb(x) + margin for every margin of 55 or more (a larger margin only
//     strengthens the premise).
//   - Subtraction (solver): q <= 2^(ilogb(g) - 54) makes q - g round to -g
//     for every g >= 1, and with 53 it does not (at g = 2^E).
//   - SquareRootStep (solver): for n = 2 the whole step from the estimate
//     with the margin 55, and the refutation with 54, directly.
//
// The lemmas are about doubles, not about the source: they read none of its
// constants, and the source's own margin is checked against the least one
// in newton_power_skip_proof.cpp. The ProductStep model is checked against
// the compiled IntegerPower there too. These queries take a few minutes in
// all, which is why they are a program of their own.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "newton_proof_terms.h"
#include "proof_support.h"

namespace {

using newton_terms::AtLeastOne;
using newton_terms::ExponentField;
using newton_terms::Finite;
using newton_terms::Int32;
using newton_terms::NextProduct;
using newton_terms::PowerOfTwo;
using proof::DoubleOf;

constexpr unsigned kTimeLimit = 600;

// The least margin that holds, and the exponent of a quarter of the spacing
// of the doubles at g: 2^(ilogb(g) - 54).
constexpr int kLeastMargin = 55;
constexpr int kQuarterSpacing = 54;

// r >= 2^a and g >= 2^e (a, e >= 0; 2^a may be infinite, a bound past the
// range) give a product of at least 2^(a + e + extra).
z3::expr ProductStepClaim(z3::context& c, int extra, std::vector<z3::expr>& inputs) {
  const auto in = proof::MakeInputs(c, {{"r", 64}, {"g", 64}, {"a", 32}, {"e", 32}}, inputs);
  const z3::expr& a = in[2];
  const z3::expr& e = in[3];
  const z3::expr r = DoubleOf(in[0]);
  const z3::expr g = DoubleOf(in[1]);
  const z3::expr range = a >= Int32(c, 0) && a <= Int32(c, 1024) && e >= Int32(c, 0) &&
                         e <= Int32(c, 1023);
  return z3::implies(
      range && AtLeastOne(g) && g >= PowerOfTwo(e) && AtLeastOne(r) && r >= PowerOfTwo(a),
      NextProduct(r, g).product >= PowerOfTwo(a + e + Int32(c, extra)));
}

// From r >= 1 and g >= 1 a stop means g == 1 or an infinite r (or, for the
// broken variant, g == 1 alone).
z3::expr EarlyExitClaim(z3::context& c, int infinite_allowed, std::vector<z3::expr>& inputs) {
  const auto in = proof::MakeInputs(c, {{"r", 64}, {"g", 64}}, inputs);
  const z3::expr r = DoubleOf(in[0]);
  const z3::expr g = DoubleOf(in[1]);
  const z3::expr outcome = infinite_allowed != 0 ? g == c.fpa_val(1.0) || r.mk_is_inf()
                                                 : g == c.fpa_val(1.0);
  return z3::implies(AtLeastOne(r) && AtLeastOne(g) && NextProduct(r, g).stops, outcome);
}

// x finite and not negative, with L = its exponent field - 1023 (ilogb(x)
// for a normal x; for a subnormal one more than ilogb, which x is below all
// the same: x < 2^(L + 1)); a power of at least 2^k (infinite when k is past
// the range); k + e >= L + margin. Then x / power <= 2^(e - 54).
z3::expr QuotientClaim(z3::context& c, int margin, std::vector<z3::expr>& inputs) {
  const auto in = proof::MakeInputs(c, {{"x", 64}, {"power", 64}, {"e", 32}, {"k", 32}}, inputs);
  const z3::expr& e = in[2];
  const z3::expr& k = in[3];
  const z3::expr x = DoubleOf(in[0]);
  const z3::expr power = DoubleOf(in[1]);
  const z3::expr l = ExponentField(in[0]) - Int32(c, 1023);
  const z3::expr range = e >= Int32(c, 0) && e <= Int32(c, 2000) && k >= Int32(c, 0) &&
                         k <= Int32(c, 1 << 20);
  const z3::expr premises = range && Finite(x) && x >= c.fpa_val(0.0) && AtLeastOne(power) &&
                            power >= PowerOfTwo(k) && k + e >= l + Int32(c, margin);
  return z3::implies(premises,
                     proof::Div(x, power) <= PowerOfTwo(e - Int32(c, kQuarterSpacing)));
}

class NewtonPowerBoundProof : public ::testing::TestWithParam<proof::BoundedLemma> {};

TEST_P(NewtonPowerBoundProof, HoldsAtItsBoundAndNotBeyond) {
  proof::CheckBoundedLemma(GetParam(), kTimeLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Lemmas, NewtonPowerBoundProof,
    ::testing::Values(
        // One more factor 2 is not always there: 2^a * 2^e itself.
        proof::BoundedLemma{"ProductStepKeepsThePowerOfTwoBound", ProductStepClaim, 0, 1},
        // Infinity times any g >= 1 repeats.
        proof::BoundedLemma{"EarlyExitOnlyAtOneOrInfinity", EarlyExitClaim, 1, 0},
        proof::BoundedLemma{"QuotientIsAtMostAQuarterOfTheSpacing", QuotientClaim, kLeastMargin,
                            kLeastMargin - 1},
        // Half the spacing: at g = 2^E the spacing below g is half the one
        // above, and a q of 2^(E - 53) takes g one double down.
        proof::BoundedLemma{"SubtractionRoundsToMinusTheEstimate", newton_terms::MakeSubtraction,
                            kQuarterSpacing, kQuarterSpacing - 1},
        proof::BoundedLemma{"SquareRootStepHoldsFromTheLeastMargin",
                            newton_terms::MakeSquareRootStep, kLeastMargin, kLeastMargin - 1}),
    case_names::ByName());

}  // namespace
