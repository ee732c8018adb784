// QuotientBySubtraction and RemainderBySubtraction compute in closed form
// what their loop computes: while a > b, a = a - b and the 16-bit count goes
// up by one. For a > b >= 1 the closed forms are (a - 1) / b, cut to 16 bits,
// and (a - 1) % b + 1; otherwise (Subtracts is false) no subtraction is made.
//
// The proof has two parts, each a handful of solver queries:
//   - bit vectors, the code's own 32-bit arithmetic: the closed forms do not
//     wrap, and they are the integer quotient and rest of a0 - 1 by b, the
//     rest from 1 to b; and the 16-bit cut of q is the loop's 16-bit count
//     after q increments (an induction on the count);
//   - integers: the loop's invariant a0 - a = i * b with a >= 1 holds at
//     the start and after every step, and together with its exit a <= b it
//     leaves exactly one pair, i = (a0 - 1) / b and a = (a0 - 1) % b + 1.
// So the loop stops at the closed forms' pair. The loop does stop, as a goes
// down by b >= 1 a step and stays at 1 or more.
//
// The model, the code's closed forms as bit-vector terms, is checked against
// the compiled routines on random and boundary inputs; a model with the
// closed forms a / b and a % b is refuted.

#include "subtraction.h"

#include <wordsift/arith.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "proof_support.h"

namespace {

using proof::Bits;

// Solver time limit of each query; each takes well under a second.
constexpr unsigned kTimeLimit = 120;

z3::expr Int32(z3::context& c, int value) {
  return Bits(c, static_cast<std::uint32_t>(value), 32);
}

// The code's closed forms, or a broken variant of them.
struct Variant {
  bool minus_one = true;  // (a - 1) / b and (a - 1) % b + 1; a / b and a % b when false
};

struct ClosedForm {
  z3::expr subtracts;  // Subtracts(a, b)
  z3::expr quotient;   // the 32-bit quotient before its 16-bit cut
  z3::expr rest;       // the remainder when the loop subtracts
};

ClosedForm Model(const z3::expr& a, const z3::expr& b, const Variant& v = {}) {
  z3::context& c = a.ctx();
  const z3::expr subtracts = b >= Int32(c, 1) && a > b;
  if (!v.minus_one) {
    return {subtracts, a / b, z3::srem(a, b)};
  }
  const z3::expr below = a - Int32(c, 1);
  return {subtracts, below / b, z3::srem(below, b) + Int32(c, 1)};
}

// The routines' results: the count cut to 16 bits and widened back to int.
z3::expr QuotientModel(const ClosedForm& f) {
  z3::context& c = f.quotient.ctx();
  return z3::ite(f.subtracts, z3::sext(f.quotient.extract(15, 0), 16), Int32(c, 0));
}
z3::expr RemainderModel(const ClosedForm& f, const z3::expr& a) {
  return z3::ite(f.subtracts, f.rest, a);
}

// For a > b >= 1 the closed forms compute, in 32 bits, the unsigned
// quotient and rest of a - 1 by b, which are by their definition those of
// the integers: a - 1 does not wrap and is not negative, and for a dividend
// that is not negative and a divisor of 1 or more the signed division and
// remainder of the code are the unsigned ones. (The rest is below b, so its
// + 1 does not wrap: the integer part shows it.)
TEST(SubtractionClosedFormProof, BitVectorsClosedFormsAreIntegerDivisionWithoutWrap) {
  z3::context c;
  const z3::expr a = c.bv_const("a", 32);
  const z3::expr b = c.bv_const("b", 32);
  const ClosedForm f = Model(a, b);
  const z3::expr below = a - Int32(c, 1);
  EXPECT_TRUE(proof::Proved(
      z3::implies(f.subtracts, a != Int32(c, INT_MIN) && below >= Int32(c, 0)), {a, b},
      kTimeLimit));
  const z3::expr dividend = c.bv_const("dividend", 32);
  const z3::expr unsigned_range = dividend >= Int32(c, 0) && b >= Int32(c, 1);
  EXPECT_TRUE(proof::Proved(z3::implies(unsigned_range, dividend / b == z3::udiv(dividend, b)),
                            {dividend, b}, kTimeLimit));
  EXPECT_TRUE(proof::Proved(
      z3::implies(unsigned_range, z3::srem(dividend, b) == z3::urem(dividend, b)),
      {dividend, b}, kTimeLimit));
}

// The loop's 16-bit count, count = (short)(count + 1) in int arithmetic,
// after i increments is the low 16 bits of i: so after q increments it is
// the 16-bit cut of q, widened back to int as the routine returns it.
TEST(SubtractionClosedFormProof, BitVectorsSixteenBitCountIsTheCut) {
  z3::context c;
  const z3::expr i = c.bv_const("i", 32);
  const z3::expr count = c.bv_const("count", 16);
  const z3::expr incremented = (z3::sext(count, 16) + Int32(c, 1)).extract(15, 0);
  // Base: no increment, count 0.
  EXPECT_TRUE(proof::Proved(Bits(c, 0, 16) == Int32(c, 0).extract(15, 0), {}, kTimeLimit));
  // Step: the count that is the cut of i, incremented, is the cut of i + 1.
  EXPECT_TRUE(proof::Proved(
      z3::implies(count == i.extract(15, 0), incremented == (i + Int32(c, 1)).extract(15, 0)),
      {i, count}, kTimeLimit));
  // A count of 17 bits would not be the cut: the 16-bit wrap is what counts.
  const z3::expr wide_count = c.bv_const("wide_count", 17);
  const z3::expr wide_incremented = wide_count + Bits(c, 1, 17);
  EXPECT_TRUE(proof::Refuted(
      z3::implies(wide_count.extract(15, 0) == i.extract(15, 0),
                  z3::sext(wide_incremented, 15) == z3::sext((i + Int32(c, 1)).extract(15, 0), 16)),
      {i, wide_count}, kTimeLimit));
}

// The loop over unbounded integers: a0 > b >= 1, the count i and the value a.
struct IntegerLoop {
  z3::expr a0;
  z3::expr b;
  z3::expr i;
  z3::expr a;
  z3::expr Start() const { return a0 > b && b >= 1; }
  z3::expr Invariant(const z3::expr& count, const z3::expr& value) const {
    return a0 - value == count * b && value >= 1;
  }
};

IntegerLoop MakeIntegerLoop(z3::context& c) {
  return {c.int_const("a0"), c.int_const("b"), c.int_const("i"), c.int_const("a")};
}

TEST(SubtractionClosedFormProof, IntegersInvariantHoldsAtTheStart) {
  z3::context c;
  const IntegerLoop l = MakeIntegerLoop(c);
  EXPECT_TRUE(proof::Proved(z3::implies(l.Start(), l.Invariant(c.int_val(0), l.a0)),
                            {l.a0, l.b}, kTimeLimit));
}

TEST(SubtractionClosedFormProof, IntegersInvariantHoldsAfterEveryStep) {
  z3::context c;
  const IntegerLoop l = MakeIntegerLoop(c);
  EXPECT_TRUE(proof::Proved(
      z3::implies(l.Start() && l.Invariant(l.i, l.a) && l.a > l.b,
                  l.Invariant(l.i + 1, l.a - l.b)),
      {l.a0, l.b, l.i, l.a}, kTimeLimit));
}

// At the exit the pair is the one of (a0 - 1) / b and (a0 - 1) % b + 1, for
// a0 - 1 >= 0 and b >= 1 the truncating division and remainder of C++ (the
// solver's div and mod round toward minus infinity, the same there): the
// pair that the bit-vector part shows the closed forms to compute.
// The integer closed forms, or the broken a / b and a % b.
z3::expr IntegerQuotient(const IntegerLoop& l, const Variant& v) {
  return v.minus_one ? (l.a0 - 1) / l.b : l.a0 / l.b;
}
z3::expr IntegerRest(const IntegerLoop& l, const Variant& v) {
  return v.minus_one ? z3::mod(l.a0 - 1, l.b) + 1 : z3::mod(l.a0, l.b);
}

TEST(SubtractionClosedFormProof, IntegersExitDeterminesCountAndRest) {
  z3::context c;
  const IntegerLoop l = MakeIntegerLoop(c);
  const z3::expr exit = l.Start() && l.Invariant(l.i, l.a) && l.a <= l.b;
  const Variant closed_form;
  EXPECT_TRUE(proof::Proved(z3::implies(exit, l.i == IntegerQuotient(l, closed_form) &&
                                                  l.a == IntegerRest(l, closed_form)),
                            {l.a0, l.b, l.i, l.a}, kTimeLimit));
  // The rest lies from 1 to b, so the code's rest + 1 does not wrap.
  EXPECT_TRUE(proof::Proved(
      z3::implies(l.Start(), IntegerRest(l, closed_form) >= 1 && IntegerRest(l, closed_form) <= l.b),
      {l.a0, l.b}, kTimeLimit));
  // a / b and a % b: an exact multiple would stop at 0, where the loop stops
  // at b one subtraction earlier.
  Variant broken;
  broken.minus_one = false;
  EXPECT_TRUE(proof::Refuted(
      z3::implies(exit, l.i == IntegerQuotient(l, broken) && l.a == IntegerRest(l, broken)),
      {l.a0, l.b, l.i, l.a}, kTimeLimit));
  // Without the 1 of the invariant's a >= 1, an exact multiple could stop at
  // a rest of 0: the count a0 / b.
  const z3::expr loose_exit = l.Start() && l.a0 - l.a == l.i * l.b && l.a >= 0 && l.a <= l.b;
  EXPECT_TRUE(proof::Refuted(z3::implies(loose_exit, l.i == (l.a0 - 1) / l.b),
                             {l.a0, l.b, l.i, l.a}, kTimeLimit));
}

// Inputs: both signs and every size, the divisor's neighbours, exact
// multiples and their neighbours, 16-bit wraps of the count, the int range's
// ends.
std::vector<std::pair<int, int>> Inputs() {
  std::vector<std::pair<int, int>> inputs;
  const int specials[] = {INT_MIN, INT_MIN + 1, -65537, -1, 0, 1, 2, 3, 5, 10,
                          32767, 32768, 32769, 65535, 65536, 65537, INT_MAX - 1, INT_MAX};
  for (const int a : specials) {
    for (const int b : specials) {
      inputs.emplace_back(a, b);
    }
  }
  std::mt19937_64 random(17);
  for (int i = 0; i < 70000; ++i) {
    const auto a = static_cast<int>(static_cast<std::uint32_t>(random()));
    const auto b = static_cast<int>(static_cast<std::uint32_t>(random()) >> (random() % 32));
    inputs.emplace_back(a, b);
  }
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t b = 1 + static_cast<std::int64_t>(random() % (std::uint64_t{1} << (random() % 31)));
    const std::int64_t multiple = b * static_cast<std::int64_t>(random() % 140000);
    for (const std::int64_t offset : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}}) {
      const std::int64_t a = multiple + offset;
      if (a >= INT_MIN && a <= INT_MAX) {
        inputs.emplace_back(static_cast<int>(a), static_cast<int>(b));
      }
    }
  }
  return inputs;
}

TEST(SubtractionClosedFormProof, ModelIsTheCompiledRoutines) {
  z3::context c;
  const z3::expr a = c.bv_const("a", 32);
  const z3::expr b = c.bv_const("b", 32);
  const ClosedForm f = Model(a, b);
  const z3::expr quotient = QuotientModel(f);
  const z3::expr remainder = RemainderModel(f, a);
  proof::Evaluator at({a, b});
  // The integer closed forms of the integer part, at the same inputs.
  const IntegerLoop l = MakeIntegerLoop(c);
  const z3::expr integer_quotient = IntegerQuotient(l, {});
  const z3::expr integer_rest = IntegerRest(l, {});
  const std::vector<std::pair<int, int>> inputs = Inputs();
  ASSERT_GE(inputs.size(), 100000U);
  for (const auto& [dividend, divisor] : inputs) {
    at.Set({static_cast<std::uint32_t>(dividend), static_cast<std::uint32_t>(divisor)});
    SCOPED_TRACE(::testing::Message() << dividend << " by " << divisor);
    ASSERT_EQ(at.Holds(f.subtracts), wordsift::internal::Subtracts(dividend, divisor));
    ASSERT_EQ(static_cast<std::uint32_t>(at.Value(quotient)),
              static_cast<std::uint32_t>(QuotientBySubtraction(&dividend, &divisor)));
    ASSERT_EQ(static_cast<std::uint32_t>(at.Value(remainder)),
              static_cast<std::uint32_t>(RemainderBySubtraction(&dividend, &divisor)));
    if (wordsift::internal::Subtracts(dividend, divisor)) {
      z3::expr_vector names(c);
      z3::expr_vector values(c);
      names.push_back(l.a0);
      names.push_back(l.b);
      values.push_back(c.int_val(dividend));
      values.push_back(c.int_val(divisor));
      z3::expr q = integer_quotient;
      z3::expr r = integer_rest;
      const std::int64_t count = q.substitute(names, values).simplify().get_numeral_int64();
      // The count cut to 16 bits, as the loop's short counter holds it.
      ASSERT_EQ(static_cast<std::int16_t>(count), QuotientBySubtraction(&dividend, &divisor));
      ASSERT_EQ(r.substitute(names, values).simplify().get_numeral_int64(),
                RemainderBySubtraction(&dividend, &divisor));
    }
  }
}

}  // namespace
