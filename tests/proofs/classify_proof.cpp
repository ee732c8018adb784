// Classify, the bit test that decides most running sums of GetDenominator,
// is the whole test of the defined loop for every double: proved by the
// solver over all 2^64 bit patterns, its model checked against the compiled
// Classify, and broken models refuted.
//
// The defined test reads: the sum truncated toward zero, cut to 16 bits and
// converted to float equals the sum narrowed to float (a NaN compares
// unequal). The search stops at a whole sum, and gives up at a sum whose
// narrowing lies beyond the 16-bit range (NaN included): no later sum can
// be whole, since each adds a number of the same sign and rounding keeps the
// order. Classify's three answers are proved to say exactly that.

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

// Classify, and the constants its model is built from, come from the
// library's internal header, as the library compiles them.
#include "WholeSums.h"
#include "case_names.h"
#include "proof_support.h"

namespace {

using proof::Bits;
using ptrdrill::internal::Classify;
using ptrdrill::internal::ClassifyFirstSum;
using ptrdrill::internal::kDroppedHalf;
using ptrdrill::internal::kHiddenBit;
using ptrdrill::internal::kLastInRange;
using ptrdrill::internal::kLowKeptBits;
using ptrdrill::internal::kMantissaBits;
using ptrdrill::internal::kMantissaField;
using ptrdrill::internal::kOne;
using ptrdrill::internal::kSignBit;
using ptrdrill::internal::kSmallestFloat;
using ptrdrill::internal::kTop;
using ptrdrill::internal::RunningSum;

// Solver time limit of each query; the proofs take well under a second.
constexpr unsigned kTimeLimit = 120;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The answers as solver terms.
z3::expr Answer(z3::context& c, RunningSum answer) {
  return Bits(c, static_cast<std::uint64_t>(answer), 2);
}

// The defined whole test and its range, at the double with bits `bits`.
struct DefinedTest {
  z3::expr whole;   // the loop's condition holds
  z3::expr beyond;  // the narrowing lies outside [-32768, 32767], or is NaN
};

DefinedTest Defined(const z3::expr& bits) {
  z3::context& c = bits.ctx();
  const z3::expr t = proof::DoubleOf(bits);
  const z3::expr narrowed = proof::Narrowed(t);
  // The truncation is defined (in range) for -2^31 - 1 < t < 2^31.
  const z3::expr truncates =
      t > c.fpa_val(-2147483649.0) && t < c.fpa_val(2147483648.0);
  const z3::expr cut = proof::Truncated(t).extract(15, 0);
  const z3::expr whole =
      truncates && z3::fp_eq(proof::SignedToFloat(cut), narrowed);
  const z3::expr beyond =
      !(narrowed >= c.fpa_val(-32768.0F) && narrowed <= c.fpa_val(32767.0F));
  return {whole, beyond};
}

// The three answers the search needs, from the defined test.
z3::expr DefinedAnswer(const z3::expr& bits) {
  z3::context& c = bits.ctx();
  const DefinedTest defined = Defined(bits);
  return z3::ite(defined.beyond, Answer(c, RunningSum::kBeyondRange),
                 z3::ite(defined.whole, Answer(c, RunningSum::kWhole),
                         Answer(c, RunningSum::kNotWhole)));
}

// The constants and the one comparison of Classify's bit test, as the source
// has them; a broken model changes one.
struct Variant {
  std::uint64_t dropped_half = kDroppedHalf;
  std::uint64_t top = kTop;
  std::uint64_t low_kept_bits = kLowKeptBits;
  bool half_rounds_down = true;  // `<=` at exactly half; `<` when false
};

// Classify, step by step as the source computes it.
z3::expr Model(const z3::expr& bits, const Variant& v = {}) {
  z3::context& c = bits.ctx();
  const auto k = [&](std::uint64_t value) { return Bits(c, value); };
  const z3::expr magnitude = bits & k(~kSignBit);
  const z3::expr below_one = z3::ult(magnitude - k(kSmallestFloat + 1U),
                                     k(kOne - (kSmallestFloat + 1U)));
  const z3::expr from_one = z3::ult(magnitude - k(kOne), k(v.top - kOne));
  const z3::expr not_whole_at_once =
      below_one || (from_one && (magnitude & k(v.low_kept_bits)) != k(0));
  const z3::expr places =
      (z3::lshr(magnitude, k(static_cast<std::uint64_t>(kMantissaBits))) + k(1)) & k(63);
  const z3::expr low_bits = magnitude & z3::lshr(k(kMantissaField), places);
  const z3::expr rounds_back = v.half_rounds_down
                                   ? z3::ule(low_bits, k(v.dropped_half))
                                   : z3::ult(low_bits, k(v.dropped_half));
  const z3::expr from_one_answer =
      z3::ite(rounds_back, Answer(c, RunningSum::kWhole),
              Answer(c, RunningSum::kNotWhole));
  // Elsewhere Classify runs the defined test itself, with the range first.
  const DefinedTest defined = Defined(bits);
  const z3::expr t = proof::DoubleOf(bits);
  const z3::expr cut = proof::Truncated(t).extract(15, 0);
  const z3::expr literal = z3::ite(
      defined.beyond, Answer(c, RunningSum::kBeyondRange),
      z3::ite(z3::fp_eq(proof::SignedToFloat(cut), proof::Narrowed(t)),
              Answer(c, RunningSum::kWhole), Answer(c, RunningSum::kNotWhole)));
  return z3::ite(not_whole_at_once, Answer(c, RunningSum::kNotWhole),
                 z3::ite(from_one, from_one_answer, literal));
}

TEST(ClassifyProof, AnswersAsTheDefinedTestForEveryDouble) {
  z3::context c;
  const z3::expr bits = c.bv_const("sum_bits", 64);
  EXPECT_TRUE(proof::Proved(Model(bits) == DefinedAnswer(bits), {bits}, kTimeLimit));
}

// A sum beyond the range stays beyond when a number of its own sign is
// added: the search may give up there.
TEST(ClassifyProof, BeyondTheRangeEveryLaterSumIsToo) {
  z3::context c;
  const z3::expr bits = c.bv_const("sum_bits", 64);
  const z3::expr number_bits = c.bv_const("number_bits", 64);
  const z3::expr t = proof::DoubleOf(bits);
  const z3::expr number = proof::DoubleOf(number_bits);
  const z3::expr zero = c.fpa_val(0.0);
  const z3::expr same_sign =
      (t >= zero && number >= zero) || (t <= zero && number <= zero) || t.mk_is_nan();
  const z3::expr later_bits = proof::Add(t, number).mk_to_ieee_bv();
  EXPECT_TRUE(proof::Proved(
      z3::implies(Defined(bits).beyond && same_sign, Defined(later_bits).beyond),
      {bits, number_bits}, kTimeLimit));
}

// The inputs the model is evaluated at: every kind of double, and the
// places where the bit test turns: whole numbers of the range and the ties
// and neighbours around them, low bits around half, the range's ends.
std::vector<double> Inputs() {
  std::vector<double> inputs;
  const auto around = [&](double x) {
    for (const double v : {x, std::nextafter(x, -kInfinity), std::nextafter(x, kInfinity)}) {
      inputs.push_back(v);
      inputs.push_back(-v);
    }
  };
  for (const double special : {0.0, kInfinity, kNotANumber, 0x1p-1074, 0x1p-1022, 0x1p-150,
                               0x1p-149, 0x1p31, 2147483648.0, 2147483649.0, 32767.0,
                               kLastInRange, 32767.5,
                               32768.0, 32767.0 + 0x1p-9, 32768.0 + 0x1p-9, 1.0 - 0x1p-25,
                               1.0 - 0x1p-24}) {
    around(special);
  }
  for (int e = -160; e <= 40; ++e) {
    around(std::ldexp(1.0, e));
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 4000; ++i) {
    const double whole = static_cast<double>(
        std::uniform_int_distribution<int>(-32770, 32770)(random));
    int e = 0;
    std::frexp(whole, &e);
    const double float_half_unit = std::ldexp(1.0, e - 25);
    for (const double offset : {0.0, float_half_unit, -float_half_unit, 2 * float_half_unit}) {
      around(whole + offset);
    }
  }
  // Bits 29 to 36 clear and bits 0 to 28 around half: the narrowing's tie.
  for (int i = 0; i < 4000; ++i) {
    const double whole = static_cast<double>(
        std::uniform_int_distribution<int>(1, 32767)(random));
    const std::uint64_t base = proof::BitsOf(whole) & ~kLowKeptBits & ~(kDroppedHalf * 2 - 1);
    for (const std::uint64_t low : {kDroppedHalf - 1, kDroppedHalf, kDroppedHalf + 1,
                                    kDroppedHalf / 2, kDroppedHalf * 2 - 1, std::uint64_t{1}}) {
      inputs.push_back(proof::DoubleFromBits(base | low));
      inputs.push_back(-proof::DoubleFromBits(base | low));
    }
  }
  for (int i = 0; i < 50000; ++i) {
    inputs.push_back(proof::DoubleFromBits(random()));
  }
  std::uniform_real_distribution<double> range(-40000.0, 40000.0);
  for (int i = 0; i < 30000; ++i) {
    inputs.push_back(range(random));
  }
  return inputs;
}

// The test of bits 29 to 36 only speeds up the common case: without it
// (a mask of 0) the answers are the same for every double.
TEST(ClassifyProof, KeptBitsTestIsOnlyAFilter) {
  z3::context c;
  const z3::expr bits = c.bv_const("sum_bits", 64);
  EXPECT_TRUE(proof::Proved(Model(bits, Variant{.low_kept_bits = 0}) == DefinedAnswer(bits),
                            {bits}, kTimeLimit));
}

// A model of Classify's answers, made in each thread's own context, against
// the compiled Classify at `inputs`.
void ExpectClassifyAt(const std::vector<double>& inputs, z3::expr (*make)(const z3::expr& bits)) {
  ASSERT_GE(inputs.size(), 100000U);
  proof::InParallel(inputs.size(), [&inputs, make](std::size_t begin, std::size_t end) {
    z3::context c;
    const z3::expr bits = c.bv_const("sum_bits", 64);
    const z3::expr model = make(bits);
    proof::Evaluator at({bits});
    for (std::size_t i = begin; i < end; ++i) {
      at.Set({proof::BitsOf(inputs[i])});
      EXPECT_EQ(static_cast<std::uint64_t>(Classify(inputs[i])), at.Value(model))
          << case_names::Double(inputs[i]);
    }
    return end - begin;
  });
}

z3::expr SourceModel(const z3::expr& bits) { return Model(bits); }

TEST(ClassifyProof, ModelIsTheCompiledClassify) { ExpectClassifyAt(Inputs(), SourceModel); }

// ClassifyFirstSum, step by step as the source computes it, for a sum of a
// number whose sign bit is `sign`; past its first test it answers as
// Classify (Model). `ranged` false drops the range from that test.
z3::expr FirstSumModel(const z3::expr& bits, const z3::expr& sign, bool ranged = true) {
  z3::context& c = bits.ctx();
  const auto k = [&](std::uint64_t value) { return Bits(c, value); };
  const z3::expr magnitude = bits - sign;
  const z3::expr in_range = z3::ult(magnitude - k(kSmallestFloat + 1U),
                                    k(kTop - (kSmallestFloat + 1U)));
  const z3::expr kept = (bits & k(kLowKeptBits)) != k(0);
  const z3::expr below_one = z3::ult(magnitude - k(kSmallestFloat + 1U),
                                     k(kOne - (kSmallestFloat + 1U)));
  const z3::expr from_one = z3::ult(magnitude - k(kOne), k(kTop - kOne));
  const z3::expr places =
      (z3::lshr(magnitude, k(static_cast<std::uint64_t>(kMantissaBits))) + k(1)) & k(63);
  const z3::expr rounds_back =
      z3::ule(magnitude & z3::lshr(k(kMantissaField), places), k(kDroppedHalf));
  const z3::expr not_whole = Answer(c, RunningSum::kNotWhole);
  return z3::ite(
      (ranged ? in_range : c.bool_val(true)) && kept, not_whole,
      z3::ite(from_one, z3::ite(rounds_back, Answer(c, RunningSum::kWhole), not_whole),
              z3::ite(below_one, not_whole, Model(bits))));
}

// Either sign of the number: its sign bit, 0 or 2^63.
z3::expr EitherSign(const z3::expr& sign) {
  z3::context& c = sign.ctx();
  return sign == Bits(c, 0) || sign == Bits(c, kSignBit);
}

// The first sums' test answers as Classify, for every sum of a number of
// either sign: sums of the number's own sign and of the other (a zero or a
// NaN) alike.
TEST(FirstSumProof, AnswersAsClassifyForEveryDoubleAndSign) {
  z3::context c;
  const z3::expr bits = c.bv_const("sum_bits", 64);
  const z3::expr sign = c.bv_const("sign", 64);
  EXPECT_TRUE(proof::Proved(z3::implies(EitherSign(sign), FirstSumModel(bits, sign) == Model(bits)),
                            {bits, sign}, kTimeLimit));
}

// Without the range, a sum past 32767 whose bits 29 to 36 are not all 0
// would be taken as not whole where the search must stop.
TEST(FirstSumProof, TestWithoutItsRangeIsRefuted) {
  z3::context c;
  const z3::expr bits = c.bv_const("sum_bits", 64);
  const z3::expr sign = c.bv_const("sign", 64);
  EXPECT_TRUE(proof::Refuted(
      z3::implies(EitherSign(sign), FirstSumModel(bits, sign, false) == Model(bits)),
      {bits, sign}, kTimeLimit));
}

TEST(FirstSumProof, ModelIsTheCompiledTest) {
  const std::vector<double> inputs = Inputs();
  ASSERT_GE(inputs.size(), 100000U);
  for (const std::uint64_t sign : {std::uint64_t{0}, kSignBit}) {
    proof::InParallel(inputs.size(), [&inputs, sign](std::size_t begin, std::size_t end) {
      z3::context c;
      const z3::expr bits = c.bv_const("sum_bits", 64);
      const z3::expr model = FirstSumModel(bits, Bits(c, sign));
      proof::Evaluator at({bits});
      for (std::size_t i = begin; i < end; ++i) {
        at.Set({proof::BitsOf(inputs[i])});
        EXPECT_EQ(static_cast<std::uint64_t>(ClassifyFirstSum(inputs[i], sign)), at.Value(model))
            << case_names::Double(inputs[i]) << " sign " << sign;
      }
      return end - begin;
    });
  }
}

// The whole window that the search of GetDenominator uses from 1 up to
// 2^15: a sum of the binade from 2^j is whole exactly when its bits modulo
// 2^(52 - j), its fraction in units, are at most `half` (kDroppedHalf), and a
// positive sum is beyond the range exactly past kLastInRange.
z3::expr WindowAnswer(const z3::expr& bits, std::uint64_t half) {
  z3::context& c = bits.ctx();
  const auto k = [&](std::uint64_t value) { return Bits(c, value); };
  const z3::expr magnitude = bits & k(~kSignBit);
  const z3::expr j = z3::lshr(magnitude, k(static_cast<std::uint64_t>(kMantissaBits))) - k(1023);
  const z3::expr units_per_one = z3::lshr(k(kHiddenBit), j);
  const z3::expr fraction = magnitude & (units_per_one - k(1));
  const z3::expr t = proof::DoubleOf(bits);
  const z3::expr beyond = t > c.fpa_val(kLastInRange);
  return z3::ite(beyond, Answer(c, RunningSum::kBeyondRange),
                 z3::ite(z3::ule(fraction, k(half)), Answer(c, RunningSum::kWhole),
                         Answer(c, RunningSum::kNotWhole)));
}

z3::expr FromOneUpTo2To15(const z3::expr& bits) {
  z3::context& c = bits.ctx();
  const z3::expr magnitude = bits & Bits(c, ~kSignBit);
  return z3::uge(magnitude, Bits(c, kOne)) && z3::ult(magnitude, Bits(c, proof::BitsOf(0x1p15)));
}

TEST(WholeWindowProof, AnswersAsTheDefinedTestFromOneUp) {
  z3::context c;
  const z3::expr bits = c.bv_const("sum_bits", 64);
  EXPECT_TRUE(proof::Proved(z3::implies(FromOneUpTo2To15(bits),
                                        WindowAnswer(bits, kDroppedHalf) == DefinedAnswer(bits)),
                            {bits}, kTimeLimit));
}

TEST(WholeWindowProof, AnyOtherWindowIsRefuted) {
  z3::context c;
  const z3::expr bits = c.bv_const("sum_bits", 64);
  for (const std::uint64_t half : {kDroppedHalf - 1, kDroppedHalf + 1}) {
    EXPECT_TRUE(proof::Refuted(
        z3::implies(FromOneUpTo2To15(bits), WindowAnswer(bits, half) == DefinedAnswer(bits)),
        {bits}, kTimeLimit));
  }
}

z3::expr Window(const z3::expr& bits) { return WindowAnswer(bits, kDroppedHalf); }

TEST(WholeWindowProof, ModelIsTheCompiledClassify) {
  std::vector<double> inputs;
  for (const double t : Inputs()) {
    if (std::fabs(t) >= 1.0 && std::fabs(t) < 0x1p15) {
      inputs.push_back(t);
    }
  }
  ExpectClassifyAt(inputs, Window);
}

using BrokenCase = proof::Broken<Variant>;
using ClassifyBrokenTest = proof::BrokenModelTest<Variant>;

TEST_P(ClassifyBrokenTest, IsRefuted) {
  z3::context c;
  const z3::expr bits = c.bv_const("sum_bits", 64);
  EXPECT_TRUE(proof::Refuted(Model(bits, GetParam().fault) == DefinedAnswer(bits),
                             {bits}, kTimeLimit));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ClassifyBrokenTest,
    ::testing::Values(BrokenCase{"HalfOneBitLower", Variant{.dropped_half = kDroppedHalf >> 1}},
                      BrokenCase{"HalfOneBitHigher", Variant{.dropped_half = kDroppedHalf << 1}},
                      BrokenCase{"HalfRoundsUp", Variant{.half_rounds_down = false}},
                      BrokenCase{"TopIs32768", Variant{.top = proof::BitsOf(32768.0)}}),
    case_names::ByName());

}  // namespace
