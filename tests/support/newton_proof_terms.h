// Solver terms shared by the proofs of NthRoot's power skip and of its
// overflowed powers (proofs/newton_power_bound_proof.cpp,
// proofs/newton_power_skip_proof.cpp, proofs/newton_overflow_proof.cpp):
// powers of two and exponent fields of doubles, IntegerPower's product
// step, the model of the compiled NewtonStep, the Newton step of degree 2
// from FarAboveTheRoot's estimate, and the subtraction that rounds to -g.
// Test-only.
#ifndef TESTS_SUPPORT_NEWTON_PROOF_TERMS_H
#define TESTS_SUPPORT_NEWTON_PROOF_TERMS_H

#include <z3++.h>

#include <cstdint>
#include <vector>
#include <limits>

#include "proof_support.h"

namespace newton_terms {

inline z3::expr Int32(z3::context& c, std::int64_t value) {
  return proof::Bits(c, static_cast<std::uint64_t>(value), 32);
}

// The biased exponent field of the double with bits `bits`, as a 32-bit
// integer.
inline z3::expr ExponentField(const z3::expr& bits) {
  return z3::zext(bits.extract(62, 52), 21);
}

// 2^exponent as a double, for an exponent from -1022 on; from 1024 on,
// infinity.
inline z3::expr PowerOfTwo(const z3::expr& exponent) {
  z3::context& c = exponent.ctx();
  const z3::expr field = (exponent + Int32(c, 1023)).extract(10, 0);
  const z3::expr finite = proof::DoubleOf(
      z3::concat(proof::Bits(c, 0, 1), z3::concat(field, proof::Bits(c, 0, 52))));
  return z3::ite(exponent >= Int32(c, 1024),
                 c.fpa_val(std::numeric_limits<double>::infinity()), finite);
}

inline z3::expr Finite(const z3::expr& d) { return !d.mk_is_nan() && !d.mk_is_inf(); }

inline z3::expr Negative(const z3::expr& d) {
  return z3::to_expr(d.ctx(), Z3_mk_fpa_is_negative(d.ctx(), d));
}

// A double from 1 up, infinity included: no NaN, no sign.
inline z3::expr AtLeastOne(const z3::expr& d) {
  return !d.mk_is_nan() && d >= d.ctx().fpa_val(1.0);
}

// One product of IntegerPower's loop: the value r times g, and whether the
// loop stops there (its early exit: a product equal to the value before it,
// sign included, or NaN).
struct PowerStep {
  z3::expr product;
  z3::expr stops;
};

inline PowerStep NextProduct(const z3::expr& r, const z3::expr& g) {
  const z3::expr product = proof::Mul(r, g);
  const z3::expr repeats =
      product.mk_is_nan() || (z3::fp_eq(product, r) && Negative(product) == Negative(r));
  return {product, repeats};
}

// FarAboveTheRoot's estimate 2^e for a finite x > 0 and a degree n >= 2, as
// the source computes it: e = 0 when ilogb(x) + margin <= 0, else the
// smallest e with e * n >= ilogb(x) + margin. For a subnormal x the field
// gives an exponent above ilogb(x), but one at which e is 0 all the same
// (-1023 + margin < 0).
inline z3::expr FarAboveModel(const z3::expr& x_bits, const z3::expr& n, int margin) {
  z3::context& c = x_bits.ctx();
  const z3::expr needed = ExponentField(x_bits) - Int32(c, 1023) + Int32(c, margin);
  const z3::expr e =
      z3::ite(needed <= Int32(c, 0), Int32(c, 0), z3::udiv(needed + n - Int32(c, 1), n));
  return PowerOfTwo(e);
}

// A Newton step as NthRoot forms it from a power: (x / power - g) / degree,
// each operation rounded to nearest. newton_power_skip_proof checks it
// against the compiled step.
inline z3::expr NewtonStepTerm(const z3::expr& x, const z3::expr& power, const z3::expr& g,
                               const z3::expr& degree) {
  return proof::Div(proof::Sub(proof::Div(x, power), g), degree);
}

// The inputs of NewtonStep as 64-bit variables: x, the power of g that the
// step would form, the degree as a double, the bound from which the power
// is left out, and g.
struct StepInputs {
  z3::expr x, power, degree, bound, g;
};

inline StepInputs MakeStepInputs(z3::context& c) {
  return {c.bv_const("x", 64), c.bv_const("power", 64), c.bv_const("degree", 64),
          c.bv_const("bound", 64), c.bv_const("g", 64)};
}

// NewtonStep as the source has it, with the power an input: -g / degree
// from the bound up, else (x / power - g) / degree; and the bound after the
// step (its bits), lowered to g where the power was formed, is +infinity and
// x is finite.
struct StepModel {
  z3::expr step;
  z3::expr bound;
};

inline StepModel ModelOfNewtonStep(const StepInputs& in) {
  z3::context& c = in.x.ctx();
  const z3::expr x = proof::DoubleOf(in.x);
  const z3::expr power = proof::DoubleOf(in.power);
  const z3::expr degree = proof::DoubleOf(in.degree);
  const z3::expr bound = proof::DoubleOf(in.bound);
  const z3::expr g = proof::DoubleOf(in.g);
  const z3::expr skipped = g >= bound;
  const z3::expr lowers =
      !skipped && power.mk_is_inf() && power > c.fpa_val(0.0) && Finite(x);
  return {z3::ite(skipped, proof::Div(-g, degree), NewtonStepTerm(x, power, g, degree)),
          z3::ite(lowers, in.g, in.bound)};
}

// The Newton step of degree 2, whose power is g itself.
inline z3::expr SquareRootStep(const z3::expr& x_bits, const z3::expr& g_bits) {
  const z3::expr g = proof::DoubleOf(g_bits);
  return NewtonStepTerm(proof::DoubleOf(x_bits), g, g, x_bits.ctx().fpa_val(2.0));
}

// The Newton step of degree 2 from FarAboveTheRoot's estimate up has the
// bits of -g / 2.
inline z3::expr SquareRootStepClaim(const z3::expr& x_bits, const z3::expr& g_bits, int margin) {
  z3::context& c = x_bits.ctx();
  const z3::expr x = proof::DoubleOf(x_bits);
  const z3::expr g = proof::DoubleOf(g_bits);
  const z3::expr premises = Finite(x) && x > c.fpa_val(0.0) && !g.mk_is_nan() &&
                            g >= FarAboveModel(x_bits, Int32(c, 2), margin);
  return z3::implies(premises, SquareRootStep(x_bits, g_bits).mk_to_ieee_bv() ==
                                   proof::Div(-g, c.fpa_val(2.0)).mk_to_ieee_bv());
}

// g >= 1 (infinity included) and 0 <= q <= 2^(ilogb(g) - quarter): q - g
// rounds to -g.
inline z3::expr SubtractionClaim(const z3::expr& g_bits, const z3::expr& q_bits, int quarter) {
  z3::context& c = g_bits.ctx();
  const z3::expr g = proof::DoubleOf(g_bits);
  const z3::expr q = proof::DoubleOf(q_bits);
  const z3::expr bound = PowerOfTwo(ExponentField(g_bits) - Int32(c, 1023 + quarter));
  const z3::expr premises = AtLeastOne(g) && !q.mk_is_nan() && q >= c.fpa_val(0.0) && q <= bound;
  return z3::implies(premises, proof::Sub(q, g) == -g);
}

// The two lemmas above as bounded lemmas (proof::BoundedLemma): each names
// its inputs and builds the claim at a margin or an exponent.
inline z3::expr MakeSquareRootStep(z3::context& c, int margin, std::vector<z3::expr>& inputs) {
  const auto in = proof::MakeInputs(c, {{"x", 64}, {"g", 64}}, inputs);
  return SquareRootStepClaim(in[0], in[1], margin);
}

inline z3::expr MakeSubtraction(z3::context& c, int quarter, std::vector<z3::expr>& inputs) {
  const auto in = proof::MakeInputs(c, {{"g", 64}, {"q", 64}}, inputs);
  return SubtractionClaim(in[0], in[1], quarter);
}

}  // namespace newton_terms

#endif  // TESTS_SUPPORT_NEWTON_PROOF_TERMS_H
