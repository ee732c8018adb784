#include <ptrdrill/PointersLibs.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Doubles compare by their bits: exactly, with -0.0 apart from 0.0 and a NaN
// equal to itself.
::testing::AssertionResult SameDouble(double actual, double expected) {
  if (std::bit_cast<std::uint64_t>(actual) ==
      std::bit_cast<std::uint64_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  char text[96];
  std::snprintf(text, sizeof text, "%.17g (%a), expected %.17g (%a)", actual,
                actual, expected, expected);
  return ::testing::AssertionFailure() << text;
}

// ---------------------------------------------------------------------------
// Power, GetRest, Sum

struct PowerCase {
  float num;
  short int pow;
  double expected;
};

class PowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerTest, MultipliesTheWidenedFloatAndDividesOnce) {
  EXPECT_TRUE(SameDouble(Power(GetParam().num, GetParam().pow),
                         GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerTest,
    ::testing::Values(
        PowerCase{2.0F, 10, 1024.0}, PowerCase{2.0F, -2, 0.25},
        PowerCase{1.5F, -3, 0.2962962962962963}, PowerCase{-2.0F, 3, -8.0},
        PowerCase{3.0F, 0, 1.0},
        // The float 0.1, not the double: every product carries its error.
        PowerCase{0.1F, 1, 0.10000000149011612},
        PowerCase{0.1F, 2, 0.010000000298023226},
        // One division by the finished product, signs and zeros included.
        PowerCase{0.0F, -1, kInf}, PowerCase{-0.0F, -1, -kInf},
        PowerCase{std::numeric_limits<float>::infinity(), 0, 1.0},
        PowerCase{std::numeric_limits<float>::quiet_NaN(), 0, 1.0},
        PowerCase{-1.0F, -32768, 1.0}, PowerCase{-1.0F, 32767, -1.0},
        PowerCase{2.0F, -32768, 0.0}));

struct GetRestCase {
  double num;
  short unsigned int count_digits;
  int expected;
};

class GetRestTest : public ::testing::TestWithParam<GetRestCase> {};

TEST_P(GetRestTest, TakesTheTruncatedProductModuloThePowerOfTen) {
  EXPECT_EQ(GetRest(GetParam().num, GetParam().count_digits),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    InContract, GetRestTest,
    ::testing::Values(GetRestCase{3.14159, 2, 14}, GetRestCase{12.345, 3, 345},
                      GetRestCase{-3.75, 2, -75}, GetRestCase{5.5, 0, 0},
                      GetRestCase{1.5, 1, 5},
                      // 100 * 0.29 is 28.999999999999996.
                      GetRestCase{0.29, 2, 28}, GetRestCase{2.675, 2, 67},
                      GetRestCase{0.123456789, 9, 123456789}));

// Saturated truncations: the modulus is INT_MAX from 10 digits on, the
// product saturates beyond 32 bits, a NaN truncates to 0, and from 32768 on
// the power of ten is a reciprocal whose truncation is 0.
INSTANTIATE_TEST_SUITE_P(
    OutOfContract, GetRestTest,
    ::testing::Values(GetRestCase{0.5, 10, 1073741823},
                      GetRestCase{1.5, 10, 0}, GetRestCase{-1.5, 10, -1},
                      GetRestCase{0.5, 32767, 1073741823},
                      GetRestCase{1e10, 2, 47}, GetRestCase{-1e10, 2, -48},
                      GetRestCase{kNaN, 2, 0}, GetRestCase{0.5, 32768, 0},
                      GetRestCase{0.5, 65535, 0}));

TEST(SumTest, AddsInDoublePrecision) {
  EXPECT_TRUE(SameDouble(Sum(0.1, 0.2), 0.30000000000000004));
  EXPECT_TRUE(SameDouble(Sum(-0.0, -0.0), -0.0));
}

// ---------------------------------------------------------------------------
// Sqrt and PrimeNumber

struct SqrtCase {
  double number;
  short int root;
  double expected;
};

class SqrtTest : public ::testing::TestWithParam<SqrtCase> {};

TEST_P(SqrtTest, BisectsToTheSinglePrecisionEnd) {
  EXPECT_TRUE(
      SameDouble(Sqrt(GetParam().number, GetParam().root), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    InInterval, SqrtTest,
    ::testing::Values(SqrtCase{4, 2, 2.0}, SqrtCase{8, 3, 2.0},
                      SqrtCase{16, 2, 4.0}, SqrtCase{2, 2, 1.4142135679721832},
                      SqrtCase{9, 2, 3.000000089406967},
                      SqrtCase{25, 2, 5.000000074505806},
                      SqrtCase{49, 2, 6.999999947845936},
                      SqrtCase{1, 2, 0.9999999701976776},
                      SqrtCase{1000000, 2, 999.9999892897904},
                      SqrtCase{0, 2, 0.0}));

// Roots that the interval from 0 to number does not hold: the search runs to
// one of its ends.
INSTANTIATE_TEST_SUITE_P(
    OutOfInterval, SqrtTest,
    ::testing::Values(SqrtCase{0.25, 2, 0.2499999962747097},
                      SqrtCase{4, 0, 3.9999999403953552},
                      SqrtCase{4, 1, 3.9999998807907104},
                      SqrtCase{4, -2, 3.9999999403953552},
                      SqrtCase{-8, 3, -7.9999998807907104},
                      SqrtCase{-4, 2, -7.006492321624085e-46}));

INSTANTIATE_TEST_SUITE_P(
    NotFinite, SqrtTest,
    ::testing::Values(SqrtCase{kNaN, 2, kNaN}, SqrtCase{kInf, 2, kInf},
                      SqrtCase{-kInf, 3, -kInf}, SqrtCase{kInf, -32768, kInf}));

// min reaches the largest double below a point that narrows upward, where the
// power exceeds number: the midpoint rounds onto max for ever, and the search
// stops with min.
INSTANTIATE_TEST_SUITE_P(
    MidpointStuckOnMax, SqrtTest,
    ::testing::Values(
        // Between FLT_MAX and the overflow to infinity.
        SqrtCase{0x1.fffffefffffffp+128, 1, 0x1.fffffefffffffp+127},
        // In the float range: below 2^64, and between two floats near 2^23.
        SqrtCase{0x1.fffffefffffffp+127, 2, 0x1.fffffefffffffp+63},
        SqrtCase{0x1.00001f0001effp+46, 2, 0x1.00000efffffffp+23}));

struct SqrtEndsCase {
  double number;
  short int root;
};

class SqrtEndsTest : public ::testing::TestWithParam<SqrtEndsCase> {};

TEST_P(SqrtEndsTest, EndsInsideTheInterval) {
  const double number = GetParam().number;
  const double result = Sqrt(number, GetParam().root);
  if (number >= 0) {
    EXPECT_TRUE(result >= 0.0 && result <= number) << result;
  } else {
    EXPECT_TRUE(result <= 0.0 && result >= number) << result;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, SqrtEndsTest,
    ::testing::Values(
        SqrtEndsCase{DBL_MAX, 2}, SqrtEndsCase{DBL_MAX, 32767},
        SqrtEndsCase{DBL_MAX, -32768}, SqrtEndsCase{-DBL_MAX, -32768},
        SqrtEndsCase{1e300, 3}, SqrtEndsCase{1e300, -32767},
        SqrtEndsCase{-1e300, 3}, SqrtEndsCase{-1e300, 32767},
        SqrtEndsCase{1e39, 1}, SqrtEndsCase{-1e39, 1},
        SqrtEndsCase{4.9406564584124654e-324, 2},
        SqrtEndsCase{-4.9406564584124654e-324, 3},
        SqrtEndsCase{DBL_MIN, 2}, SqrtEndsCase{DBL_MIN, -2},
        SqrtEndsCase{2, 32767}, SqrtEndsCase{0.5, -32768}));

struct PrimeCase {
  int number;
  short unsigned int answer;
};

class PrimeNumberTest : public ::testing::TestWithParam<PrimeCase> {};

TEST_P(PrimeNumberTest, TriesEveryCounterBelowTheBound) {
  EXPECT_EQ(PrimeNumber(GetParam().number), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrimeNumberTest,
    ::testing::Values(
        PrimeCase{-5, 1}, PrimeCase{0, 1}, PrimeCase{1, 1}, PrimeCase{2, 1},
        PrimeCase{3, 1}, PrimeCase{4, 0}, PrimeCase{9, 0}, PrimeCase{25, 0},
        PrimeCase{97, 1}, PrimeCase{1000001, 0},
        // Sqrt comes back just short of 7 and of 13: neither is tried.
        PrimeCase{49, 1}, PrimeCase{169, 1},
        // 32767 squared still has a positive bound; one more and the bound
        // cut to 16 bits is negative.
        PrimeCase{1073676289, 0}, PrimeCase{1073676290, 1},
        PrimeCase{2147483646, 1}, PrimeCase{INT_MIN, 1}));

// ---------------------------------------------------------------------------
// Module, Divide, Multiplication

struct SubtractionCase {
  double number;
  double div;
  double module;
  double divide;
};

class SubtractionTest : public ::testing::TestWithParam<SubtractionCase> {};

TEST_P(SubtractionTest, ModuleIsStrictAndDivideIsNot) {
  EXPECT_TRUE(SameDouble(Module(GetParam().number, GetParam().div),
                         GetParam().module));
  EXPECT_TRUE(SameDouble(Divide(GetParam().number, GetParam().div),
                         GetParam().divide));
}

INSTANTIATE_TEST_SUITE_P(
    InContract, SubtractionTest,
    ::testing::Values(SubtractionCase{6, 3, 3, 2}, SubtractionCase{7.5, 2.5, 2.5, 3},
                      SubtractionCase{7, 3, 1, 2}, SubtractionCase{2, 3, 2, 0},
                      SubtractionCase{-1, 3, -1, 0}, SubtractionCase{3, 3, 3, 1},
                      SubtractionCase{0.3, 0.1, 0.09999999999999998, 2}));

// A div not greater than 0 returns at once; a subtraction that would not
// change the value ends the loop.
INSTANTIATE_TEST_SUITE_P(
    OutOfContract, SubtractionTest,
    ::testing::Values(SubtractionCase{5, 0, 5, 0}, SubtractionCase{5, -1, 5, 0},
                      SubtractionCase{-5, -1, -5, 0},
                      SubtractionCase{5, kNaN, 5, 0},
                      SubtractionCase{kNaN, 1, kNaN, 0},
                      SubtractionCase{1e20, 1, 1e20, 0},
                      SubtractionCase{1e300, 1e-300, 1e300, 0},
                      SubtractionCase{kInf, 1, kInf, 0},
                      SubtractionCase{5, kInf, 5, 0},
                      // 2^53 + 4 - 1 is a tie that rounds back to 2^53 + 4.
                      SubtractionCase{0x1p53 + 4, 1, 0x1p53 + 4, 0}));

struct MultiplicationCase {
  short int number1;
  short int multiply;
  int expected;
};

class MultiplicationTest : public ::testing::TestWithParam<MultiplicationCase> {};

TEST_P(MultiplicationTest, AddsWhileMultiplyIsPositive) {
  EXPECT_EQ(Multiplication(GetParam().number1, GetParam().multiply),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MultiplicationTest,
    ::testing::Values(MultiplicationCase{7, 3, 21}, MultiplicationCase{-7, 3, -21},
                      MultiplicationCase{7, 0, 0}, MultiplicationCase{7, -3, 0},
                      MultiplicationCase{0, 5, 0},
                      MultiplicationCase{32767, 32767, 1073676289},
                      MultiplicationCase{-32768, 32767, -1073709056}));

// ---------------------------------------------------------------------------
// GetDenominator and GetCounter

struct FractionCase {
  double number;
  int denominator;
  short int counter;
};

class FractionTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionTest, AddsUntilTheSumIsWholeAtSinglePrecision) {
  EXPECT_EQ(GetDenominator(GetParam().number), GetParam().denominator);
  EXPECT_EQ(GetCounter(GetParam().number), GetParam().counter);
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, FractionTest,
    ::testing::Values(
        FractionCase{0.5, 2, 1}, FractionCase{0.75, 4, 3},
        FractionCase{1.0 / 3, 3, 1}, FractionCase{0.2, 5, 1},
        // Ten copies of 0.1 give 0.9999999999999999, twenty give
        // 2.0000000000000004.
        FractionCase{0.1, 20, 2}, FractionCase{0.3, 30, 9},
        FractionCase{1.0 / 7, 35, 5}, FractionCase{1.1, 20, 22},
        FractionCase{2.5, 2, 5}, FractionCase{-0.5, 2, -1},
        FractionCase{0.0, 1, 0}, FractionCase{-0.0, 1, 0},
        FractionCase{7, 1, 7}, FractionCase{-3, 1, -3},
        FractionCase{32767, 1, 32767}, FractionCase{-32768, 1, -32768}));

// Whole at single precision: a sum just beyond a whole number, away from
// zero, narrows back onto it; a sum just short of one never holds, and runs
// out of the 16-bit range.
INSTANTIATE_TEST_SUITE_P(
    Narrowing, FractionTest,
    ::testing::Values(FractionCase{32767.0005, 1, 32767},
                      FractionCase{-32768.001, 1, -32768},
                      FractionCase{1e-300, 1, 0},
                      FractionCase{0.9999999999, 32768, 32767}));

// The search stops at the first sum narrowed beyond the 16-bit range; the
// sum reached is truncated with saturation and cut to 16 bits.
INSTANTIATE_TEST_SUITE_P(
    NoWholeSum, FractionTest,
    ::testing::Values(FractionCase{20000.5, 2, -25535},  // 40001
                      FractionCase{16383.75, 2, 32767},  // 32767.5
                      FractionCase{-16384.25, 2, -32768},  // -32768.5
                      FractionCase{32768, 1, -32768}, FractionCase{-32769, 1, 32767},
                      FractionCase{1e300, 1, -1}, FractionCase{-1e300, 1, 0},
                      FractionCase{kInf, 1, -1}, FractionCase{-kInf, 1, 0},
                      FractionCase{kNaN, 1, 0}));

// ---------------------------------------------------------------------------
// SumInArray

class SumInArrayTest : public ::testing::Test {
 protected:
  // size 4: the five values array[0] to array[4].
  const int values_[5] = {1, 2, 4, 7, 11};
};

TEST_F(SumInArrayTest, FindsPairsOfDifferentPositions) {
  EXPECT_EQ(SumInArray(values_, 4, 9), 1);   // 2 + 7
  EXPECT_EQ(SumInArray(values_, 4, 12), 1);  // 1 + 11
  EXPECT_EQ(SumInArray(values_, 4, 8), 1);   // 1 + 7
  EXPECT_EQ(SumInArray(values_, 4, 3), 1);   // 1 + 2
  EXPECT_EQ(SumInArray(values_, 4, 18), 1);  // 7 + 11
}

TEST_F(SumInArrayTest, NeverPairsAValueWithItself) {
  EXPECT_EQ(SumInArray(values_, 4, 10), 0);
  EXPECT_EQ(SumInArray(values_, 4, 22), 0);
  EXPECT_EQ(SumInArray(values_, 4, 2), 0);
  EXPECT_EQ(SumInArray(values_, 4, 0), 0);
  const int twins[2] = {5, 5};
  EXPECT_EQ(SumInArray(twins, 1, 10), 1);
}

TEST_F(SumInArrayTest, SizeZeroReadsNothing) {
  EXPECT_EQ(SumInArray(nullptr, 0, 0), 0);
}

TEST_F(SumInArrayTest, PairSumsBeyondThirtyTwoBitsDoNotWrap) {
  const int high[2] = {1, INT_MAX};
  EXPECT_EQ(SumInArray(high, 1, INT_MIN), 0);  // wrapped, 1 + INT_MAX
  const int low[2] = {INT_MIN, -1};
  EXPECT_EQ(SumInArray(low, 1, INT_MAX), 0);  // wrapped, INT_MIN - 1
  const int ends[3] = {INT_MIN, 0, INT_MAX};
  EXPECT_EQ(SumInArray(ends, 2, -1), 1);
  EXPECT_EQ(SumInArray(ends, 2, INT_MAX), 1);
}

}  // namespace
