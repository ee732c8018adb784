#include <ptrdrill/PointersLibs.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "ptrdrill_loops.h"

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
                      GetRestCase{0.5, 65535, 0},
                      // Products of exactly 2^31 - 1, 2^31, -2^31 and
                      // -2^31 - 1: the truncation's bounds.
                      GetRestCase{0x1.9999999666666p+27, 1, 7},
                      GetRestCase{0x1.999999999999ap+27, 1, 7},
                      GetRestCase{-0x1.999999999999ap+27, 1, -8},
                      GetRestCase{-0x1.9999999ccccccp+27, 1, -8}));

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
                      SubtractionCase{8, 1, 1, 8}, SubtractionCase{9, 1, 1, 9},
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
                      // inf - inf is NaN: one step, then the test fails.
                      SubtractionCase{kInf, kInf, kInf, 1},
                      // 2^53 + 4 - 1 is a tie that rounds back to 2^53 + 4;
                      // from 2^53 + 6 the first tie goes down to it.
                      SubtractionCase{0x1p53 + 4, 1, 0x1p53 + 4, 0},
                      SubtractionCase{0x1p53 + 6, 1, 0x1p53 + 4, 1}));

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
                      FractionCase{kNaN, 1, 0},
                      // 2^31 saturates to INT_MAX, whose low 16 bits are -1.
                      FractionCase{0x1p31, 1, -1},
                      // Each sum lies just short of a whole number, toward
                      // zero, and narrows onto it; the 32769th narrows to
                      // -32769, past the range.
                      FractionCase{-0x1.ffffffffffffap-1, 32769, -32768}));

// ---------------------------------------------------------------------------
// The defined loops, against the values they are defined to give: what makes
// them fit to judge the library's faster forms below.

TEST(DefinedLoopsTest, GiveTheStatedValues) {
  using namespace defined_loops;
  EXPECT_TRUE(SameDouble(defined_loops::Power(0.1F, 2), 0.010000000298023226));
  EXPECT_TRUE(SameDouble(defined_loops::Power(1.5F, -3), 0.2962962962962963));

  const struct {
    double number, div, module, divide;
  } subtractions[] = {{6, 3, 3, 2},     {7.5, 2.5, 2.5, 3},
                      {7, 3, 1, 2},     {2, 3, 2, 0},
                      {-1, 3, -1, 0},   {0.3, 0.1, 0.09999999999999998, 2}};
  for (const auto& c : subtractions) {
    const Outcome module = defined_loops::Module(c.number, c.div, 100);
    const Outcome divide = defined_loops::Divide(c.number, c.div, 100);
    EXPECT_TRUE(module.finished && SameDouble(module.value, c.module)) << c.number;
    EXPECT_TRUE(divide.finished && SameDouble(divide.value, c.divide)) << c.number;
  }
  EXPECT_FALSE(defined_loops::Module(1e20, 1, 1000).finished);  // 1e20 - 1 is 1e20

  const struct {
    double number;
    std::int64_t denominator;
    short int counter;
  } fractions[] = {{0.5, 2, 1},     {0.75, 4, 3},    {1.0 / 3, 3, 1},
                   {0.2, 5, 1},     {0.1, 20, 2},    {0.3, 30, 9},
                   {1.0 / 7, 35, 5}, {1.1, 20, 22},  {2.5, 2, 5},
                   {-0.5, 2, -1},   {0.0, 1, 0},     {7, 1, 7}};
  for (const auto& c : fractions) {
    const Fraction fraction = AddUntilWhole(c.number, 100);
    EXPECT_TRUE(fraction.finished) << c.number;
    EXPECT_EQ(fraction.denominator, c.denominator) << c.number;
    EXPECT_EQ(Counter(fraction), c.counter) << c.number;
  }
  EXPECT_FALSE(AddUntilWhole(20000.5, 1000).finished);  // 40001 is not whole

  const struct {
    double number;
    short int root;
    double expected;
  } roots[] = {{4, 2, 2.0},
               {8, 3, 2.0},
               {2, 2, 1.4142135679721832},
               {9, 2, 3.000000089406967},
               {49, 2, 6.999999947845936},
               {1, 2, 0.9999999701976776},
               {0, 2, 0.0},
               {0.25, 2, 0.2499999962747097},
               {4, 0, 3.9999999403953552},
               {4, 1, 3.9999998807907104},
               {4, -2, 3.9999999403953552},
               {-8, 3, -7.9999998807907104},
               {-4, 2, -7.006492321624085e-46}};
  for (const auto& c : roots) {
    const Outcome root = defined_loops::Sqrt(c.number, c.root, 10000);
    EXPECT_TRUE(root.finished && SameDouble(root.value, c.expected)) << c.number;
  }
  // One pass per halving: 26 for Sqrt(2, 2), 34 for Sqrt(1000000, 2).
  EXPECT_TRUE(defined_loops::Sqrt(2, 2, 26).finished);
  EXPECT_FALSE(defined_loops::Sqrt(2, 2, 25).finished);
  EXPECT_TRUE(defined_loops::Sqrt(1000000, 2, 34).finished);
  EXPECT_FALSE(defined_loops::Sqrt(1000000, 2, 33).finished);
}

// ---------------------------------------------------------------------------
// The library against the defined loops, bit for bit

// Enough for every row below; a sweep only draws arguments well inside it.
constexpr std::int64_t kBudget = std::int64_t{1} << 22;

::testing::AssertionResult ModuleAndDivideAsLoops(double number, double div) {
  const defined_loops::Outcome module = defined_loops::Module(number, div, kBudget);
  const defined_loops::Outcome divide = defined_loops::Divide(number, div, kBudget);
  if (!module.finished || !divide.finished) {
    return ::testing::AssertionFailure() << "the loop did not end in its budget";
  }
  ::testing::AssertionResult same_module = SameDouble(Module(number, div), module.value);
  if (!same_module) {
    return same_module << " (Module)";
  }
  ::testing::AssertionResult same_divide = SameDouble(Divide(number, div), divide.value);
  if (!same_divide) {
    return same_divide << " (Divide)";
  }
  return ::testing::AssertionSuccess();
}

// Where the loop ends, GetDenominator and GetCounter give its count and sum.
// Where the library gives up instead, it must be at a sum narrowed beyond the
// 16-bit range (every later sum lies as far out), reached by the same
// additions as the loop's, with no whole sum before it.
::testing::AssertionResult FractionAsLoop(double number,
                                          std::int64_t budget = kBudget) {
  const int denominator = GetDenominator(number);
  const short int counter = GetCounter(number);
  defined_loops::Fraction loop = defined_loops::AddUntilWhole(number, budget);
  if (!loop.finished) {
    loop = defined_loops::AddUntilWhole(number, denominator - 1);
    const float narrowed = static_cast<float>(loop.sum);
    if (loop.finished || (narrowed >= -32768.0F && narrowed <= 32767.0F)) {
      return ::testing::AssertionFailure()
             << "GetDenominator " << denominator << " stops where the loop goes on";
    }
  }
  if (denominator != loop.denominator || counter != defined_loops::Counter(loop)) {
    return ::testing::AssertionFailure()
           << "GetDenominator " << denominator << ", GetCounter " << counter
           << "; the loop gives " << loop.denominator << " and "
           << defined_loops::Counter(loop);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SqrtAsLoop(double number, short int root) {
  const defined_loops::Outcome loop = defined_loops::Sqrt(number, root, 5000);
  if (!loop.finished) {
    return ::testing::AssertionFailure() << "the loop did not end in its budget";
  }
  return SameDouble(Sqrt(number, root), loop.value);
}

std::string CaseName(const ::testing::TestParamInfo<int>& info) {
  return "Quotient" + std::to_string(info.param);
}

// Quotients 1 to 20, whole, with a rest and just short of whole, by exact,
// rounding and subnormal divisors: the few steps of a binade, counted or
// taken one at a time, and the strict and non-strict ends of the loops.
class SubtractionQuotientTest : public ::testing::TestWithParam<int> {};

TEST_P(SubtractionQuotientTest, EqualsTheLoops) {
  const double quotient = GetParam();
  for (const double div : {1.0, 3.0, 0.1, 2.5, 0x1p-1070}) {
    SCOPED_TRACE(div);
    EXPECT_TRUE(ModuleAndDivideAsLoops(quotient * div, div));
    EXPECT_TRUE(ModuleAndDivideAsLoops(quotient * div + div / 2, div));
    EXPECT_TRUE(ModuleAndDivideAsLoops(std::nextafter(quotient * div, 0.0), div));
  }
}

INSTANTIATE_TEST_SUITE_P(OneToTwenty, SubtractionQuotientTest,
                         ::testing::Range(1, 21), CaseName);

struct PairCase {
  const char* name;
  double number;
  double div;
};

std::string PairName(const ::testing::TestParamInfo<PairCase>& info) {
  return info.param.name;
}

class SubtractionLoopTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(SubtractionLoopTest, EqualsTheLoops) {
  EXPECT_TRUE(ModuleAndDivideAsLoops(GetParam().number, GetParam().div));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SubtractionLoopTest,
    ::testing::Values(
        // Every subtraction of 0.1 rounds, through ten binades.
        PairCase{"TenthsFromAThousand", 1000, 0.1},
        PairCase{"SevenTenths", 100.7, 0.7},
        // div/ulp has a fraction of exactly 1/2 in [1, 2): every step is a
        // tie, taken to the even neighbour; from an odd and an even start.
        PairCase{"TieFromEven", 1.75, 0x1p-19 + 0x1p-53},
        PairCase{"TieFromOdd", 1.75 + 0x1p-52, 0x1p-19 + 0x1p-53},
        // Just above and at a power of two, and a divisor of half of it.
        PairCase{"AcrossABinade", 0x1p20 + 3, 0.75},
        PairCase{"FromAPowerOfTwo", 0x1p20, 0.75},
        PairCase{"HalfThePower", 0x1p20, 0x1p19},
        // Subnormal values: steps of a subnormal divisor, and a normal value
        // walked down into the subnormals.
        PairCase{"Subnormal", 0x1p-1060, 0x1.8p-1072},
        PairCase{"IntoSubnormals", 0x1.0000000001p-1021, 0x1p-1041},
        PairCase{"ZeroLeftOver", 0x1p-1070, 0x1p-1074},
        // A number below div, negative, zero, and div equal to number.
        PairCase{"Below", 0.5, 0.75}, PairCase{"Negative", -2, 0.5},
        PairCase{"Zero", 0.0, 1.0}, PairCase{"Equal", 0.75, 0.75},
        PairCase{"LargestFinite", DBL_MAX, DBL_MAX / 3}),
    PairName);

// A few thousand pairs of every magnitude whose loops are short.
TEST(SubtractionSweepTest, EqualsTheLoops) {
  std::mt19937_64 random(20261224);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> exponent(-1070, 1000);
  for (int i = 0; i < 4000; ++i) {
    const double div = std::ldexp(0.5 + unit(random), exponent(random));
    const double quotient = std::floor(std::ldexp(unit(random), 12));
    double number = div * (quotient + unit(random));
    if (i % 7 == 0) {
      number = -number;
    }
    if (i % 5 == 0) {
      number = quotient * div;  // an exact multiple, or as near as it rounds
    }
    ASSERT_TRUE(ModuleAndDivideAsLoops(number, div))
        << std::hexfloat << number << ", " << div;
  }
}

// div/unit with a fraction of exactly 1/2 in the number's binade: every
// step there is a tie. About 2^19 steps each.
TEST(SubtractionSweepTest, TiesEqualTheLoops) {
  std::mt19937_64 random(5);
  std::uniform_int_distribution<int> exponent(-1000, 1000);
  std::uniform_int_distribution<std::uint64_t> amount(std::uint64_t{1} << 33,
                                                     std::uint64_t{1} << 34);
  std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 52) - 1);
  for (int i = 0; i < 24; ++i) {
    const int e = exponent(random);
    const double unit = std::ldexp(1.0, e - 52);
    const double div = (static_cast<double>(amount(random)) + 0.5) * unit;
    const double number =
        std::ldexp(1.0, e) + static_cast<double>(mantissa(random)) * unit;
    ASSERT_TRUE(ModuleAndDivideAsLoops(number, div))
        << std::hexfloat << number << ", " << div;
  }
}

// A second count of the loop of Module and Divide, independent of the
// library's: inside a binade it takes the amount of each step from the bits
// of div (div / unit rounded to nearest, a tie by the parity of the value)
// and counts the steps of one amount in closed form; a step that leaves the
// binade is the defined subtraction itself. Checked against the loop below,
// it counts where the loop cannot run (10^16 steps and more).
struct Walk {
  double value;
  std::uint64_t steps;
};

Walk CountByRoundingRule(double number, double div, bool strict) {
  double t = number;
  std::uint64_t steps = 0;
  while (strict ? t > div : t >= div) {
    const double next = t - div;
    if (next == t) {
      break;
    }
    int e = 0;
    std::frexp(t, &e);  // t lies in [2^(e-1), 2^e)
    const int unit_exponent = std::max(e - 53, -1074);
    const std::uint64_t low = unit_exponent == -1074 ? 0 : std::uint64_t{1} << 52;
    const auto m = static_cast<std::uint64_t>(std::ldexp(t, -unit_exponent));
    int div_exponent = 0;
    const auto div_mantissa = static_cast<std::uint64_t>(
        std::ldexp(std::frexp(div, &div_exponent), 53));
    // div / unit = q + r / 2^shift, and half is 2^(shift - 1).
    const int shift = unit_exponent - (div_exponent - 53);
    std::uint64_t q = 0;
    std::uint64_t r = 0;
    std::uint64_t half = 1;
    if (shift <= 0) {
      if (shift < -10) {  // div / unit >= 2^53: no step stays inside
        t = next;
        ++steps;
        continue;
      }
      q = div_mantissa << -shift;
    } else if (shift >= 64) {
      r = div_mantissa;
      half = ~std::uint64_t{0};
    } else {
      q = div_mantissa >> shift;
      r = div_mantissa & ((std::uint64_t{1} << shift) - 1);
      half = std::uint64_t{1} << (shift - 1);
    }
    const auto amount = [&](std::uint64_t value) {
      if (r != half) {
        return r < half ? q : q + 1;
      }
      return (value - q) % 2 == 0 ? q : q + 1;
    };
    // A step from value stays inside while value * unit - div >= low * unit;
    // at the bottom binade Module's test asks for value > div / unit.
    const std::uint64_t least =
        strict && low == 0 ? q + 1 : low + q + (r != 0 ? 1 : 0);
    if (m < least) {
      t = next;
      ++steps;
      continue;
    }
    const std::uint64_t first = amount(m);
    const std::uint64_t after = m - first;
    ++steps;
    const std::uint64_t fall = amount(after);
    std::uint64_t end = after;
    if (after >= least && fall != 0 && amount(after - fall) == fall) {
      const std::uint64_t taken = (after - least) / fall + 1;
      end = after - taken * fall;
      steps += taken;
    }
    t = std::ldexp(static_cast<double>(end), unit_exponent);
  }
  return {t, steps};
}

double DivideByRoundingRule(double number, double div) {
  const std::uint64_t steps = CountByRoundingRule(number, div, false).steps;
  return static_cast<double>(std::min(steps, std::uint64_t{1} << 53));
}

TEST(RoundingRuleTest, EqualsTheLoops) {
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> exponent(-1070, 1000);
  for (int i = 0; i < 3000; ++i) {
    const double div = std::ldexp(0.5 + unit(random), exponent(random));
    const double number = div * std::ldexp(unit(random), i % 8 == 0 ? 18 : 12);
    const auto module = defined_loops::Module(number, div, kBudget);
    const auto divide = defined_loops::Divide(number, div, kBudget);
    ASSERT_TRUE(module.finished && divide.finished);
    ASSERT_TRUE(SameDouble(CountByRoundingRule(number, div, true).value, module.value))
        << std::hexfloat << number << ", " << div;
    ASSERT_TRUE(SameDouble(DivideByRoundingRule(number, div), divide.value))
        << std::hexfloat << number << ", " << div;
  }
}

// Loops of 10^15 steps and more.
class SubtractionWorstCaseTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(SubtractionWorstCaseTest, EqualsTheRoundingRule) {
  const double number = GetParam().number;
  const double div = GetParam().div;
  EXPECT_TRUE(SameDouble(Module(number, div), CountByRoundingRule(number, div, true).value));
  EXPECT_TRUE(SameDouble(Divide(number, div), DivideByRoundingRule(number, div)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SubtractionWorstCaseTest,
    ::testing::Values(PairCase{"TenthsFrom1e15", 1e15, 0.1},
                      PairCase{"TwoHundredsFrom2To60", 0x1p60, 200},
                      PairCase{"Thirds", 0x1p55, 3},
                      PairCase{"Sevenths", 1e300, 1e300 / 7 / 0x1p50},
                      PairCase{"IntoSubnormals", 0x1p-1000, 0x1.8p-1053},
                      PairCase{"LargestFinite", DBL_MAX, 0x1p972}),
    PairName);

TEST(SubtractionKnownValuesTest, TakeTheLoopsRoundings) {
  // Every step is exact: 10^15 of them.
  EXPECT_TRUE(SameDouble(Module(1e15, 1), 1));
  EXPECT_TRUE(SameDouble(Divide(1e15, 1), 1e15));
  // From 2^55, 1 + 2^52 steps of 4 reach 2^54 (3 rounds to 4), then 2^51
  // of 4 reach 2^53 (3/2 units is a tie, and 2 keeps the mantissa even),
  // then exact steps of 3 leave 2 (2^53 is 2 modulo 3). The count passes
  // 2^53 on the way and stays there.
  EXPECT_TRUE(SameDouble(Module(0x1p55, 3), 2));
  EXPECT_TRUE(SameDouble(Divide(0x1p55, 3), 0x1p53));
  EXPECT_TRUE(SameDouble(Divide(0x1p53, 1), 0x1p53));
  EXPECT_TRUE(SameDouble(Divide(0x1p53 + 2, 1), 0x1p53));
  EXPECT_TRUE(SameDouble(Divide(0x1p53 - 1, 1), 0x1p53 - 1));
}

// Pairs of every magnitude, with quotients up to 2^60.
TEST(SubtractionRuleSweepTest, EqualsTheRoundingRule) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> exponent(-1070, 960);
  std::uniform_int_distribution<int> quotient(0, 60);
  for (int i = 0; i < 3000; ++i) {
    const double div = std::ldexp(0.5 + unit(random), exponent(random));
    const double number = div * std::ldexp(1.0 + unit(random), quotient(random));
    ASSERT_TRUE(SameDouble(Module(number, div), CountByRoundingRule(number, div, true).value))
        << std::hexfloat << number << ", " << div;
    ASSERT_TRUE(SameDouble(Divide(number, div), DivideByRoundingRule(number, div)))
        << std::hexfloat << number << ", " << div;
  }
}

class FractionLoopTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(FractionLoopTest, EqualsTheLoop) {
  EXPECT_TRUE(FractionAsLoop(GetParam().number));
}

// The narrowing's tie rule at whole numbers and the sums that just miss.
INSTANTIATE_TEST_SUITE_P(
    Rows, FractionLoopTest,
    ::testing::Values(
        // 1 + 2^-24 is halfway between the floats 1 and 1 + 2^-23 and
        // narrows to the even one, 1: whole. A double unit more is not.
        PairCase{"TieAboveOne", 1 + 0x1p-24, 0},
        PairCase{"PastTheTie", 1 + 0x1p-24 + 0x1p-52, 0},
        PairCase{"BeforeTheTie", 1 + 0x1p-24 - 0x1p-52, 0},
        PairCase{"NegativeTie", -(1 + 0x1p-24), 0},
        // Just short of a whole number, toward zero: truncation gives the
        // next one toward zero.
        PairCase{"ShortOfTwo", 2 - 0x1p-52, 0},
        PairCase{"NarrowsOntoTwo", 2 - 0x1p-25, 0},
        // Bits 29 to 36 all 1 (a sum just short of 3 in single precision).
        PairCase{"KeptBitsAllOnes", 3 - 0x1p-23, 0},
        PairCase{"KeptBitsAllOnesAndMore", 3 - 0x1p-23 + 0x1p-30, 0},
        // The range's ends and the sums beside them.
        PairCase{"Top", 32767, 0}, PairCase{"TopTie", 32767 + 0x1p-10, 0},
        PairCase{"Bottom", -32768, 0}, PairCase{"BottomTie", -32768 - 0x1p-9, 0},
        PairCase{"BelowTopHalf", 16383.5, 0},
        // Sums that narrow to 0 are whole; the smallest float is not 0.
        PairCase{"HalfTheSmallestFloat", 0x1p-150, 0},
        PairCase{"LargeHalves", 20000.5, 0}, PairCase{"NegativeHalves", -16384.25, 0},
        PairCase{"BelowHalfTheSmallestFloat", -0x1.fffffffffffffp-151, 0},
        PairCase{"Seventeenths", 1.0 / 17, 0}, PairCase{"NegativeThirds", -1.0 / 3, 0}),
    PairName);

// Around every whole power of two and every all-ones whole number of the
// 16-bit range, both signs: the whole number, the tie of its narrowing
// (half a float unit, 2^(k-24)), a double unit on each side of both.
class FractionBinadeTest : public ::testing::TestWithParam<int> {};

TEST_P(FractionBinadeTest, EqualsTheLoop) {
  const int k = GetParam();
  const double half_unit = std::ldexp(1.0, k - 24);
  for (const double whole : {std::ldexp(1.0, k), std::ldexp(1.0, k + 1) - 1}) {
    for (const double offset : {0.0, half_unit, -half_unit, 2 * half_unit}) {
      for (const double sign : {1.0, -1.0}) {
        const double x = sign * (whole + offset);
        SCOPED_TRACE(::testing::Message() << std::hexfloat << x);
        if (std::fabs(x) > 32768.5) {
          continue;
        }
        const double below = std::nextafter(x, 0.0);
        const double above = std::nextafter(x, 2 * x);
        for (const double number : {x, below, above}) {
          // Every sum from the 65536th lies beyond the range.
          EXPECT_TRUE(FractionAsLoop(number, 65536)) << std::hexfloat << number;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SixteenBitRange, FractionBinadeTest,
                         ::testing::Range(0, 15), [](const auto& info) {
                           return "Binade" + std::to_string(info.param);
                         });

// Fractions a / b with small b, at least 1/4 in magnitude, and their double
// neighbours: each sum is whole or beyond the range within 2^17 additions.
TEST(FractionSweepTest, EqualsTheLoop) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> denominator(1, 64);
  std::uniform_int_distribution<int> numerator(16, 3000);
  std::uniform_int_distribution<int> nudge(-2, 2);
  for (int i = 0; i < 4000; ++i) {
    const int b = denominator(random);
    const int a = numerator(random) * b / 64 * (i % 3 == 0 ? -1 : 1);
    double x = static_cast<double>(a) / b;
    for (int n = nudge(random); n != 0; n += n > 0 ? -1 : 1) {
      x = std::nextafter(x, n > 0 ? kInf : -kInf);
    }
    ASSERT_TRUE(FractionAsLoop(x, 1 << 17)) << std::hexfloat << x;
  }
}

// Sums below 1, counted a binade at a time: fractions a / (b * 2^k) with
// b up to 16 and k from 10 to 13, whole after at most 2^17 additions, and
// their double neighbours where the loop ends as soon.
TEST(FractionSweepTest, BelowOneEqualsTheLoop) {
  std::mt19937_64 random(13);
  std::uniform_int_distribution<int> denominator(1, 16);
  std::uniform_int_distribution<int> power(10, 13);
  std::uniform_int_distribution<int> nudge(-2, 2);
  for (int i = 0; i < 1500; ++i) {
    const int b = denominator(random);
    const int a = std::uniform_int_distribution<int>(1, b)(random);
    double x = std::ldexp(static_cast<double>(i % 2 == 0 ? a : -a) / b, -power(random));
    for (int n = nudge(random); n != 0; n += n > 0 ? -1 : 1) {
      x = std::nextafter(x, n > 0 ? kInf : -kInf);
    }
    if (defined_loops::AddUntilWhole(x, 1 << 17).finished) {
      ASSERT_TRUE(FractionAsLoop(x, 1 << 17)) << std::hexfloat << x;
    }
  }
}

class FractionBelowOneTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(FractionBelowOneTest, EqualsTheLoop) {
  EXPECT_TRUE(FractionAsLoop(GetParam().number, std::int64_t{1} << 25));
}

// Sums that pass many binades below 1 before they can be whole.
INSTANTIATE_TEST_SUITE_P(
    Rows, FractionBelowOneTest,
    ::testing::Values(
        PairCase{"Millionth", 1e-6, 0}, PairCase{"NegativeMillionth", -1e-6, 0},
        // Exact sums: the 2^20th is 1.
        PairCase{"PowerOfTwo", 0x1p-20, 0},
        // Every step from 2^-19 on is a tie between two multiples of the
        // unit, taken to the even one.
        PairCase{"Ties", 0x1p-20 + 0x1p-72, 0},
        PairCase{"TiesFromOdd", 0x1p-20 + 0x1p-72 + 0x1p-73, 0},
        // Larger than 2^-24: the first sum past 1 misses the narrowing's
        // reach, and the search goes on above 1.
        // A unit or two off 2^-20 and 2^-16 (ties in some binades, the
        // 2^20th sum within units of 1): a sum that is a unit off reaches 1
        // one copy early or late.
        PairCase{"UnitBelowPowerOfTwo", 0x1.fffffffffffffp-21, 0},
        PairCase{"TwoUnitsBelowPowerOfTwo", 0x1.ffffffffffffep-21, 0},
        PairCase{"UnitAbovePowerOfTwo", 0x1.0000000000001p-20, 0},
        PairCase{"UnitBelowSixteenth", -0x1.fffffffffffffp-17, 0},
        PairCase{"ThirdOfPowerOfTwo", 0x1.5555555555555p-18, 0},
        // Every step in [1/2, 1) is a tie, and the sums enter that binade
        // on an odd multiple of its unit: the first step there adds one
        // unit more than the others. The sums reach 1 within 2^-37 of it.
        PairCase{"TiesEnteredOnAnOddUnit", 0x1.000120018p-21, 0},
        PairCase{"PastOne", 1.1e-7, 0},
        // Each side of 2^-10, where the counting by binades begins.
        PairCase{"BelowTwoToMinus10", 0x1.fffffffffffffp-11, 0},
        PairCase{"TwoToMinus10", 0x1p-10, 0},
        PairCase{"JustBelowOne", 1 - 0x1p-53, 0}),
    PairName);

// Searches too long for the loop here; each value was checked once against
// it (up to 2^31 additions).
TEST(FractionWorstCaseTest, KnownValues) {
  EXPECT_EQ(GetDenominator(1e-9), 1000000008);
  EXPECT_EQ(GetCounter(1e-9), 1);
  EXPECT_EQ(GetDenominator(-1e-9), 1000000008);
  EXPECT_EQ(GetCounter(-1e-9), -1);
  // The sum of 2^31 - 1 copies is still below 1: the count stops there.
  EXPECT_EQ(GetDenominator(1e-30), INT_MAX);
  EXPECT_EQ(GetCounter(1e-30), 0);
  EXPECT_EQ(GetDenominator(0x1.0000000000001p-149), INT_MAX);
  EXPECT_EQ(GetCounter(0x1.0000000000001p-149), 0);
  EXPECT_EQ(GetDenominator(0x1p-31), INT_MAX);  // exact sums, 1 - 2^-31
  EXPECT_EQ(GetDenominator(0x1.00000002p-31), INT_MAX);
  EXPECT_EQ(GetCounter(0x1.00000002p-31), 0);
  // Exact sums of 3 * 2^-32: the first at least 1 is 1 + 2^-31, whole.
  EXPECT_EQ(GetDenominator(0x1.8p-31), 1431655766);
  EXPECT_EQ(GetCounter(0x1.8p-31), 1);
}

class SqrtLoopTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(SqrtLoopTest, EqualsTheLoop) {
  EXPECT_TRUE(SqrtAsLoop(GetParam().number, static_cast<short int>(GetParam().div)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SqrtLoopTest,
    ::testing::Values(PairCase{"Square", 1e6, 2}, PairCase{"Cube", 1e-6, 3},
                      PairCase{"NotAPower", 7, 2}, PairCase{"Negative", -27, 3},
                      PairCase{"RootZero", 4, 0}, PairCase{"RootOne", 1e30, 1},
                      PairCase{"NegativeRoot", 10, -3},
                      PairCase{"Huge", 1e300, 5}, PairCase{"Tiny", 1e-300, 2},
                      PairCase{"Subnormal", 0x1p-1070, 2}),
    PairName);

TEST(SqrtSweepTest, EqualsTheLoop) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(0.5, 1.0);
  std::uniform_int_distribution<int> exponent(-60, 60);
  std::uniform_int_distribution<int> root(-4, 6);
  for (int i = 0; i < 2000; ++i) {
    double number = std::ldexp(unit(random), exponent(random));
    if (i % 4 == 0) {
      number = -number;
    }
    const auto r = static_cast<short int>(root(random));
    if (defined_loops::Sqrt(number, r, 5000).finished) {
      ASSERT_TRUE(SqrtAsLoop(number, r)) << std::hexfloat << number << ", " << r;
    }
  }
}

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
