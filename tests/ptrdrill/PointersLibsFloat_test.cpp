#include <ptrdrill/PointersLibs.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "ptrdrill_loops.h"
#include "rounding_rule.h"
#include "same_bits.h"

namespace {

using case_names::ByName;
using case_names::Double;
using doubles::SameBits;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();

// ---------------------------------------------------------------------------
// Power, GetRest, Sum

struct PowerCase {
  const char* name;
  float num;
  short int pow;
  double expected;
};

void PrintTo(const PowerCase& c, std::ostream* out) {
  *out << "Power(" << Double(c.num) << ", " << c.pow << ") gives "
       << Double(c.expected);
}

class PowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerTest, MultipliesTheWidenedFloat) {
  EXPECT_TRUE(SameBits(GetParam().expected,
                       Power(GetParam().num, GetParam().pow)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerTest,
    ::testing::Values(
        PowerCase{"TwoToThe10", 2.0F, 10, 1024.0},
        PowerCase{"TwoToTheMinus2", 2.0F, -2, 0.25},
        PowerCase{"OneAndAHalfToTheMinus3", 1.5F, -3, 0.2962962962962963},
        PowerCase{"MinusTwoCubed", -2.0F, 3, -8.0},
        PowerCase{"ThreeToThe0", 3.0F, 0, 1.0},
        // The float 0.1, not the double: every product carries its error.
        PowerCase{"FloatTenth", 0.1F, 1, 0.10000000149011612},
        PowerCase{"FloatTenthSquared", 0.1F, 2, 0.010000000298023226},
        // One division by the finished product, signs and zeros included.
        PowerCase{"ZeroToTheMinus1", 0.0F, -1, kInf},
        PowerCase{"MinusZeroToTheMinus1", -0.0F, -1, -kInf},
        PowerCase{"InfinityToThe0", kFloatInf, 0, 1.0},
        PowerCase{"NaNToThe0", kFloatNaN, 0, 1.0},
        PowerCase{"MinusOneToTheMinus32768", -1.0F, -32768, 1.0},
        PowerCase{"MinusOneToThe32767", -1.0F, 32767, -1.0},
        PowerCase{"TwoToTheMinus32768", 2.0F, -32768, 0.0}),
    ByName());

struct GetRestCase {
  const char* name;
  double num;
  short unsigned int count_digits;
  int expected;
};

void PrintTo(const GetRestCase& c, std::ostream* out) {
  *out << "GetRest(" << Double(c.num) << ", " << c.count_digits << ") gives "
       << c.expected;
}

class GetRestTest : public ::testing::TestWithParam<GetRestCase> {};

TEST_P(GetRestTest, TruncatesTheScaledNumber) {
  EXPECT_EQ(GetRest(GetParam().num, GetParam().count_digits),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    InContract, GetRestTest,
    ::testing::Values(GetRestCase{"TwoDigitsOfPi", 3.14159, 2, 14},
                      GetRestCase{"ThreeDigits", 12.345, 3, 345},
                      GetRestCase{"Negative", -3.75, 2, -75},
                      GetRestCase{"NoDigits", 5.5, 0, 0},
                      GetRestCase{"OneDigit", 1.5, 1, 5},
                      // 100 * 0.29 is 28.999999999999996.
                      GetRestCase{"ProductJustShort", 0.29, 2, 28},
                      GetRestCase{"TwoPoint675", 2.675, 2, 67},
                      GetRestCase{"NineDigits", 0.123456789, 9, 123456789}),
    ByName());

// Saturated truncations: the modulus is INT_MAX from 10 digits on, the
// product saturates beyond 32 bits, a NaN truncates to 0, and from 32768 on
// the power of ten is a reciprocal whose truncation is 0.
INSTANTIATE_TEST_SUITE_P(
    OutOfContract, GetRestTest,
    ::testing::Values(GetRestCase{"TenDigits", 0.5, 10, 1073741823},
                      GetRestCase{"TenDigitsOf1p5", 1.5, 10, 0},
                      GetRestCase{"TenDigitsOfMinus1p5", -1.5, 10, -1},
                      GetRestCase{"Digits32767", 0.5, 32767, 1073741823},
                      GetRestCase{"ProductAbove", 1e10, 2, 47},
                      GetRestCase{"ProductBelow", -1e10, 2, -48},
                      GetRestCase{"NaN", kNaN, 2, 0},
                      GetRestCase{"Digits32768", 0.5, 32768, 0},
                      GetRestCase{"Digits65535", 0.5, 65535, 0},
                      // Products of exactly 2^31 - 1, 2^31, -2^31 and
                      // -2^31 - 1: the truncation's bounds.
                      GetRestCase{"ProductIntMax", 0x1.9999999666666p+27, 1, 7},
                      GetRestCase{"Product2To31", 0x1.999999999999ap+27, 1, 7},
                      GetRestCase{"ProductIntMin", -0x1.999999999999ap+27, 1, -8},
                      GetRestCase{"ProductBelowIntMin", -0x1.9999999ccccccp+27, 1,
                                  -8}),
    ByName());

TEST(SumTest, AddsInDoublePrecision) {
  EXPECT_TRUE(SameBits(0.30000000000000004, Sum(0.1, 0.2)));
  EXPECT_TRUE(SameBits(-0.0, Sum(-0.0, -0.0)));
}

// ---------------------------------------------------------------------------
// Sqrt

struct SqrtCase {
  const char* name;
  double number;
  short int root;
  double expected;
};

void PrintTo(const SqrtCase& c, std::ostream* out) {
  *out << "Sqrt(" << Double(c.number) << ", " << c.root << ") gives "
       << Double(c.expected);
}

class SqrtTest : public ::testing::TestWithParam<SqrtCase> {};

TEST_P(SqrtTest, EndsAtSinglePrecision) {
  EXPECT_TRUE(
      SameBits(GetParam().expected, Sqrt(GetParam().number, GetParam().root)));
}

INSTANTIATE_TEST_SUITE_P(
    InInterval, SqrtTest,
    ::testing::Values(SqrtCase{"SquareRootOf4", 4, 2, 2.0},
                      SqrtCase{"CubeRootOf8", 8, 3, 2.0},
                      SqrtCase{"SquareRootOf16", 16, 2, 4.0},
                      SqrtCase{"SquareRootOf2", 2, 2, 1.4142135679721832},
                      SqrtCase{"SquareRootOf9", 9, 2, 3.000000089406967},
                      SqrtCase{"SquareRootOf25", 25, 2, 5.000000074505806},
                      SqrtCase{"SquareRootOf49", 49, 2, 6.999999947845936},
                      SqrtCase{"SquareRootOf1", 1, 2, 0.9999999701976776},
                      SqrtCase{"SquareRootOfAMillion", 1000000, 2,
                               999.9999892897904},
                      SqrtCase{"SquareRootOf0", 0, 2, 0.0}),
    ByName());

// Roots that the interval from 0 to number does not hold: the search runs to
// one of its ends.
INSTANTIATE_TEST_SUITE_P(
    OutOfInterval, SqrtTest,
    ::testing::Values(SqrtCase{"Quarter", 0.25, 2, 0.2499999962747097},
                      SqrtCase{"RootZero", 4, 0, 3.9999999403953552},
                      SqrtCase{"RootOne", 4, 1, 3.9999998807907104},
                      SqrtCase{"RootMinus2", 4, -2, 3.9999999403953552},
                      SqrtCase{"NegativeCube", -8, 3, -7.9999998807907104},
                      SqrtCase{"NegativeSquare", -4, 2, -7.006492321624085e-46}),
    ByName());

INSTANTIATE_TEST_SUITE_P(
    NotFinite, SqrtTest,
    ::testing::Values(SqrtCase{"NaN", kNaN, 2, kNaN},
                      SqrtCase{"Infinity", kInf, 2, kInf},
                      SqrtCase{"MinusInfinity", -kInf, 3, -kInf},
                      SqrtCase{"InfinityRootMinus32768", kInf, -32768, kInf}),
    ByName());

// min reaches the largest double below a point that narrows upward, where the
// power exceeds number: the midpoint rounds onto max for ever, and the search
// stops with min.
INSTANTIATE_TEST_SUITE_P(
    StuckOnMax, SqrtTest,
    ::testing::Values(
        // Between FLT_MAX and the overflow to infinity.
        SqrtCase{"AboveFloatMax", 0x1.fffffefffffffp+128, 1,
                 0x1.fffffefffffffp+127},
        // In the float range: below 2^64, and between two floats near 2^23.
        SqrtCase{"Below2To64", 0x1.fffffefffffffp+127, 2, 0x1.fffffefffffffp+63},
        SqrtCase{"Near2To23", 0x1.00001f0001effp+46, 2, 0x1.00000efffffffp+23}),
    ByName());

struct SqrtEndsCase {
  const char* name;
  double number;
  short int root;
};

void PrintTo(const SqrtEndsCase& c, std::ostream* out) {
  *out << "Sqrt(" << Double(c.number) << ", " << c.root << ")";
}

class SqrtEndsTest : public ::testing::TestWithParam<SqrtEndsCase> {};

TEST_P(SqrtEndsTest, EndsInsideTheInterval) {
  const double number = GetParam().number;
  const double result = Sqrt(number, GetParam().root);
  if (number >= 0) {
    EXPECT_TRUE(result >= 0.0 && result <= number) << Double(result);
  } else {
    EXPECT_TRUE(result <= 0.0 && result >= number) << Double(result);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, SqrtEndsTest,
    ::testing::Values(SqrtEndsCase{"LargestSquare", DBL_MAX, 2},
                      SqrtEndsCase{"LargestRoot32767", DBL_MAX, 32767},
                      SqrtEndsCase{"LargestRootMinus32768", DBL_MAX, -32768},
                      SqrtEndsCase{"LowestRootMinus32768", -DBL_MAX, -32768},
                      SqrtEndsCase{"HugeCube", 1e300, 3},
                      SqrtEndsCase{"HugeRootMinus32767", 1e300, -32767},
                      SqrtEndsCase{"MinusHugeCube", -1e300, 3},
                      SqrtEndsCase{"MinusHugeRoot32767", -1e300, 32767},
                      SqrtEndsCase{"BeyondFloatsRootOne", 1e39, 1},
                      SqrtEndsCase{"BelowFloatsRootOne", -1e39, 1},
                      SqrtEndsCase{"SmallestSquare", 4.9406564584124654e-324, 2},
                      SqrtEndsCase{"MinusSmallestCube", -4.9406564584124654e-324, 3},
                      SqrtEndsCase{"SmallestNormalSquare", DBL_MIN, 2},
                      SqrtEndsCase{"SmallestNormalRootMinus2", DBL_MIN, -2},
                      SqrtEndsCase{"TwoRoot32767", 2, 32767},
                      SqrtEndsCase{"HalfRootMinus32768", 0.5, -32768}),
    ByName());

// ---------------------------------------------------------------------------
// Module and Divide

struct SubtractionCase {
  const char* name;
  double number;
  double div;
  double module;
  double divide;
};

void PrintTo(const SubtractionCase& c, std::ostream* out) {
  *out << "(" << Double(c.number) << ", " << Double(c.div) << "): Module gives "
       << Double(c.module) << ", Divide gives " << Double(c.divide);
}

class SubtractionTest : public ::testing::TestWithParam<SubtractionCase> {};

TEST_P(SubtractionTest, ModuleIsStrictDivideNot) {
  EXPECT_TRUE(SameBits(GetParam().module,
                       Module(GetParam().number, GetParam().div)));
  EXPECT_TRUE(SameBits(GetParam().divide,
                       Divide(GetParam().number, GetParam().div)));
}

INSTANTIATE_TEST_SUITE_P(
    InContract, SubtractionTest,
    ::testing::Values(SubtractionCase{"ExactMultiple", 6, 3, 3, 2},
                      SubtractionCase{"ExactMultipleOf2p5", 7.5, 2.5, 2.5, 3},
                      SubtractionCase{"WithARest", 7, 3, 1, 2},
                      SubtractionCase{"BelowDiv", 2, 3, 2, 0},
                      SubtractionCase{"Negative", -1, 3, -1, 0},
                      SubtractionCase{"EqualToDiv", 3, 3, 3, 1},
                      SubtractionCase{"EightByOne", 8, 1, 1, 8},
                      SubtractionCase{"NineByOne", 9, 1, 1, 9},
                      SubtractionCase{"TenthsRound", 0.3, 0.1, 0.09999999999999998,
                                      2}),
    ByName());

// A div not greater than 0 returns at once; a subtraction that would not
// change the value ends the loop.
INSTANTIATE_TEST_SUITE_P(
    OutOfContract, SubtractionTest,
    ::testing::Values(SubtractionCase{"DivZero", 5, 0, 5, 0},
                      SubtractionCase{"DivNegative", 5, -1, 5, 0},
                      SubtractionCase{"BothNegative", -5, -1, -5, 0},
                      SubtractionCase{"DivNaN", 5, kNaN, 5, 0},
                      SubtractionCase{"NumberNaN", kNaN, 1, kNaN, 0},
                      SubtractionCase{"NoProgress", 1e20, 1, 1e20, 0},
                      SubtractionCase{"NoProgressTinyDiv", 1e300, 1e-300, 1e300, 0},
                      SubtractionCase{"NumberInfinite", kInf, 1, kInf, 0},
                      SubtractionCase{"DivInfinite", 5, kInf, 5, 0},
                      // inf - inf is NaN: one step, then the test fails.
                      SubtractionCase{"BothInfinite", kInf, kInf, kInf, 1},
                      // 2^53 + 4 - 1 is a tie that rounds back to 2^53 + 4;
                      // from 2^53 + 6 the first tie goes down to it.
                      SubtractionCase{"TieRoundsBack", 0x1p53 + 4, 1, 0x1p53 + 4, 0},
                      SubtractionCase{"TieRoundsDown", 0x1p53 + 6, 1, 0x1p53 + 4, 1}),
    ByName());

// ---------------------------------------------------------------------------
// GetDenominator and GetCounter

struct FractionCase {
  const char* name;
  double number;
  int denominator;
  short int counter;
};

void PrintTo(const FractionCase& c, std::ostream* out) {
  *out << Double(c.number) << ": GetDenominator gives " << c.denominator
       << ", GetCounter gives " << c.counter;
}

class FractionTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionTest, AddsUntilTheSumIsWhole) {
  EXPECT_EQ(GetDenominator(GetParam().number), GetParam().denominator);
  EXPECT_EQ(GetCounter(GetParam().number), GetParam().counter);
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, FractionTest,
    ::testing::Values(
        FractionCase{"Half", 0.5, 2, 1}, FractionCase{"ThreeQuarters", 0.75, 4, 3},
        FractionCase{"Third", 1.0 / 3, 3, 1}, FractionCase{"Fifth", 0.2, 5, 1},
        // Ten copies of 0.1 give 0.9999999999999999, twenty give
        // 2.0000000000000004.
        FractionCase{"Tenth", 0.1, 20, 2},
        FractionCase{"ThreeTenths", 0.3, 30, 9},
        FractionCase{"Seventh", 1.0 / 7, 35, 5},
        FractionCase{"OnePointOne", 1.1, 20, 22},
        FractionCase{"TwoAndAHalf", 2.5, 2, 5},
        FractionCase{"MinusHalf", -0.5, 2, -1}, FractionCase{"Zero", 0.0, 1, 0},
        FractionCase{"MinusZero", -0.0, 1, 0}, FractionCase{"Seven", 7, 1, 7},
        FractionCase{"MinusThree", -3, 1, -3}, FractionCase{"Top", 32767, 1, 32767},
        FractionCase{"Bottom", -32768, 1, -32768}),
    ByName());

// Whole at single precision: a sum just beyond a whole number, away from
// zero, narrows back onto it; a sum just short of one never holds, and runs
// out of the 16-bit range.
INSTANTIATE_TEST_SUITE_P(
    Narrowing, FractionTest,
    ::testing::Values(FractionCase{"JustAboveTop", 32767.0005, 1, 32767},
                      FractionCase{"JustBelowBottom", -32768.001, 1, -32768},
                      FractionCase{"NarrowsToZero", 1e-300, 1, 0},
                      FractionCase{"JustShortOfOne", 0.9999999999, 32768, 32767}),
    ByName());

// The search stops at the first sum narrowed beyond the 16-bit range; the
// sum reached is truncated with saturation and cut to 16 bits.
INSTANTIATE_TEST_SUITE_P(
    NoWholeSum, FractionTest,
    ::testing::Values(FractionCase{"SecondSumPastTop", 20000.5, 2, -25535},  // 40001
                      FractionCase{"HalfPastTop", 16383.75, 2, 32767},  // 32767.5
                      FractionCase{"HalfPastBottom", -16384.25, 2, -32768},
                      FractionCase{"AboveTop", 32768, 1, -32768},
                      FractionCase{"BelowBottom", -32769, 1, 32767},
                      FractionCase{"Huge", 1e300, 1, -1},
                      FractionCase{"MinusHuge", -1e300, 1, 0},
                      FractionCase{"Infinity", kInf, 1, -1},
                      FractionCase{"MinusInfinity", -kInf, 1, 0},
                      FractionCase{"NaN", kNaN, 1, 0},
                      // 2^31 saturates to INT_MAX, whose low 16 bits are -1.
                      FractionCase{"TwoTo31", 0x1p31, 1, -1},
                      // Each sum lies just short of a whole number, toward
                      // zero, and narrows onto it; the 32769th narrows to
                      // -32769, past the range.
                      FractionCase{"JustShortOfMinusOne", -0x1.ffffffffffffap-1,
                                   32769, -32768}),
    ByName());

// ---------------------------------------------------------------------------
// The defined loops, against the values they are defined to give: what makes
// them fit to judge the library's faster forms below.

TEST(DefinedLoopsTest, GiveTheStatedValues) {
  using namespace defined_loops;
  // The bisection's powers come from the library's Power, a plain loop.
  EXPECT_TRUE(SameBits(0.010000000298023226, ::Power(0.1F, 2)));
  EXPECT_TRUE(SameBits(0.2962962962962963, ::Power(1.5F, -3)));

  const struct {
    double number, div, module, divide;
  } subtractions[] = {{6, 3, 3, 2},     {7.5, 2.5, 2.5, 3},
                      {7, 3, 1, 2},     {2, 3, 2, 0},
                      {-1, 3, -1, 0},   {0.3, 0.1, 0.09999999999999998, 2}};
  for (const auto& c : subtractions) {
    const Outcome module = defined_loops::Module(c.number, c.div, 100);
    const Outcome divide = defined_loops::Divide(c.number, c.div, 100);
    EXPECT_TRUE(module.finished && SameBits(c.module, module.value)) << c.number;
    EXPECT_TRUE(divide.finished && SameBits(c.divide, divide.value)) << c.number;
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
    EXPECT_TRUE(root.finished && SameBits(c.expected, root.value)) << c.number;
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

// "(number, div)" for a failure message.
std::string Arguments(double number, double div) {
  char text[128];
  std::snprintf(text, sizeof text, "(%.17g (%a), %.17g (%a))", number, number,
                div, div);
  return text;
}

// Module and Divide of (number, div) against the loops; a failure names the
// arguments.
::testing::AssertionResult ModuleAndDivideAsLoops(double number, double div) {
  const defined_loops::Outcome module = defined_loops::Module(number, div, kBudget);
  const defined_loops::Outcome divide = defined_loops::Divide(number, div, kBudget);
  if (!module.finished || !divide.finished) {
    return ::testing::AssertionFailure()
           << Arguments(number, div) << ": the loop did not end in its budget";
  }
  ::testing::AssertionResult same_module = SameBits(module.value, Module(number, div));
  if (!same_module) {
    return same_module << " (Module" << Arguments(number, div) << ")";
  }
  ::testing::AssertionResult same_divide = SameBits(divide.value, Divide(number, div));
  if (!same_divide) {
    return same_divide << " (Divide" << Arguments(number, div) << ")";
  }
  return ::testing::AssertionSuccess();
}

// Where the loop ends, GetDenominator and GetCounter give its count and sum.
// Where the library gives up instead, it must be at a sum narrowed beyond the
// 16-bit range (every later sum lies as far out), reached by the same
// additions as the loop's, with no whole sum before it. A failure names the
// number.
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
             << Double(number) << ": GetDenominator " << denominator
             << " stops where the loop goes on";
    }
  }
  if (denominator != loop.denominator || counter != defined_loops::Counter(loop)) {
    return ::testing::AssertionFailure()
           << Double(number) << ": GetDenominator " << denominator
           << ", GetCounter " << counter << "; the loop gives "
           << loop.denominator << " and "
           << defined_loops::Counter(loop);
  }
  return ::testing::AssertionSuccess();
}

// Sqrt(number, root) against the loop; a failure names the arguments.
::testing::AssertionResult SqrtAsLoop(double number, short int root) {
  const defined_loops::Outcome loop = defined_loops::Sqrt(number, root, 5000);
  if (!loop.finished) {
    return ::testing::AssertionFailure()
           << "Sqrt(" << Double(number) << ", " << root
           << "): the loop did not end in its budget";
  }
  return SameBits(loop.value, Sqrt(number, root))
         << " (Sqrt(" << Double(number) << ", " << root << "))";
}

// Quotients 1 to 20, whole, with a rest and just short of whole, by exact,
// rounding and subnormal divisors: the few steps of a binade, counted or
// taken one at a time, and the strict and non-strict ends of the loops.
class SubtractionQuotientTest : public ::testing::TestWithParam<int> {};

TEST_P(SubtractionQuotientTest, EqualsTheLoops) {
  const double quotient = GetParam();
  for (const double div : {1.0, 3.0, 0.1, 2.5, 0x1p-1070}) {
    EXPECT_TRUE(ModuleAndDivideAsLoops(quotient * div, div));
    EXPECT_TRUE(ModuleAndDivideAsLoops(quotient * div + div / 2, div));
    EXPECT_TRUE(ModuleAndDivideAsLoops(std::nextafter(quotient * div, 0.0), div));
  }
}

INSTANTIATE_TEST_SUITE_P(OneToTwenty, SubtractionQuotientTest,
                         ::testing::Range(1, 21), [](const auto& info) {
                           return "Quotient" + std::to_string(info.param);
                         });

struct PairCase {
  const char* name;
  double number;
  double div;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << Arguments(c.number, c.div);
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
    ByName());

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
    ASSERT_TRUE(ModuleAndDivideAsLoops(number, div));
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
    ASSERT_TRUE(ModuleAndDivideAsLoops(number, div));
  }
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
    ASSERT_TRUE(SameBits(module.value, rounding_rule::CountSteps(number, div, true).value))
        << "Module" << Arguments(number, div);
    ASSERT_TRUE(SameBits(divide.value, rounding_rule::Divide(number, div)))
        << "Divide" << Arguments(number, div);
  }
}

// Module and Divide of (number, div) against the rounding rule; a failure
// names the arguments.
::testing::AssertionResult ModuleAndDivideAsRule(double number, double div) {
  ::testing::AssertionResult same_module =
      SameBits(rounding_rule::CountSteps(number, div, true).value, Module(number, div));
  if (!same_module) {
    return same_module << " (Module" << Arguments(number, div) << ")";
  }
  ::testing::AssertionResult same_divide =
      SameBits(rounding_rule::Divide(number, div), Divide(number, div));
  if (!same_divide) {
    return same_divide << " (Divide" << Arguments(number, div) << ")";
  }
  return ::testing::AssertionSuccess();
}

// Loops of 10^15 steps and more.
class SubtractionWorstCaseTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(SubtractionWorstCaseTest, EqualsTheRoundingRule) {
  EXPECT_TRUE(ModuleAndDivideAsRule(GetParam().number, GetParam().div));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SubtractionWorstCaseTest,
    ::testing::Values(PairCase{"TenthsFrom1e15", 1e15, 0.1},
                      PairCase{"TwoHundredsFrom2To60", 0x1p60, 200},
                      PairCase{"Thirds", 0x1p55, 3},
                      PairCase{"Sevenths", 1e300, 1e300 / 7 / 0x1p50},
                      PairCase{"IntoSubnormals", 0x1p-1000, 0x1.8p-1053},
                      PairCase{"LargestFinite", DBL_MAX, 0x1p972}),
    ByName());

TEST(SubtractionKnownValuesTest, TakeTheLoopsRoundings) {
  // Every step is exact: 10^15 of them.
  EXPECT_TRUE(SameBits(1, Module(1e15, 1)));
  EXPECT_TRUE(SameBits(1e15, Divide(1e15, 1)));
  // From 2^55, 1 + 2^52 steps of 4 reach 2^54 (3 rounds to 4), then 2^51
  // of 4 reach 2^53 (3/2 units is a tie, and 2 keeps the mantissa even),
  // then exact steps of 3 leave 2 (2^53 is 2 modulo 3). The count passes
  // 2^53 on the way and stays there.
  EXPECT_TRUE(SameBits(2, Module(0x1p55, 3)));
  EXPECT_TRUE(SameBits(0x1p53, Divide(0x1p55, 3)));
  EXPECT_TRUE(SameBits(0x1p53, Divide(0x1p53, 1)));
  EXPECT_TRUE(SameBits(0x1p53, Divide(0x1p53 + 2, 1)));
  EXPECT_TRUE(SameBits(0x1p53 - 1, Divide(0x1p53 - 1, 1)));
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
    ASSERT_TRUE(ModuleAndDivideAsRule(number, div));
  }
}

struct NumberCase {
  const char* name;
  double number;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << Double(c.number); }

class FractionLoopTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FractionLoopTest, EqualsTheLoop) {
  EXPECT_TRUE(FractionAsLoop(GetParam().number));
}

// The narrowing's tie rule at whole numbers and the sums that just miss.
INSTANTIATE_TEST_SUITE_P(
    Rows, FractionLoopTest,
    ::testing::Values(
        // 1 + 2^-24 is halfway between the floats 1 and 1 + 2^-23 and
        // narrows to the even one, 1: whole. A double unit more is not.
        NumberCase{"TieAboveOne", 1 + 0x1p-24},
        NumberCase{"PastTheTie", 1 + 0x1p-24 + 0x1p-52},
        NumberCase{"BeforeTheTie", 1 + 0x1p-24 - 0x1p-52},
        NumberCase{"NegativeTie", -(1 + 0x1p-24)},
        // Just short of a whole number, toward zero: truncation gives the
        // next one toward zero.
        NumberCase{"ShortOfTwo", 2 - 0x1p-52},
        NumberCase{"NarrowsOntoTwo", 2 - 0x1p-25},
        // Bits 29 to 36 all 1 (a sum just short of 3 in single precision).
        NumberCase{"KeptBitsAllOnes", 3 - 0x1p-23},
        NumberCase{"KeptBitsAllOnesAndMore", 3 - 0x1p-23 + 0x1p-30},
        // The range's ends and the sums beside them.
        NumberCase{"Top", 32767}, NumberCase{"TopTie", 32767 + 0x1p-10},
        NumberCase{"Bottom", -32768}, NumberCase{"BottomTie", -32768 - 0x1p-9},
        NumberCase{"BelowTopHalf", 16383.5},
        // Sums that narrow to 0 are whole; the smallest float is not 0.
        NumberCase{"HalfTheSmallestFloat", 0x1p-150},
        NumberCase{"LargeHalves", 20000.5}, NumberCase{"NegativeHalves", -16384.25},
        NumberCase{"BelowHalfTheSmallestFloat", -0x1.fffffffffffffp-151},
        NumberCase{"Seventeenths", 1.0 / 17}, NumberCase{"NegativeThirds", -1.0 / 3}),
    ByName());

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
        if (std::fabs(x) > 32768.5) {
          continue;
        }
        const double below = std::nextafter(x, 0.0);
        const double above = std::nextafter(x, 2 * x);
        for (const double number : {x, below, above}) {
          // Every sum from the 65536th lies beyond the range.
          EXPECT_TRUE(FractionAsLoop(number, 65536));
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
    ASSERT_TRUE(FractionAsLoop(x, 1 << 17));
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
      ASSERT_TRUE(FractionAsLoop(x, 1 << 17));
    }
  }
}

class FractionLongLoopTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FractionLongLoopTest, EqualsTheLoop) {
  EXPECT_TRUE(FractionAsLoop(GetParam().number, std::int64_t{1} << 25));
}

// Sums that pass many binades below 1 before they can be whole.
INSTANTIATE_TEST_SUITE_P(
    BelowOne, FractionLongLoopTest,
    ::testing::Values(
        NumberCase{"Millionth", 1e-6}, NumberCase{"NegativeMillionth", -1e-6},
        // Exact sums: the 2^20th is 1.
        NumberCase{"PowerOfTwo", 0x1p-20},
        // Every step from 2^-19 on is a tie between two multiples of the
        // unit, taken to the even one.
        NumberCase{"Ties", 0x1p-20 + 0x1p-72},
        NumberCase{"TiesFromOdd", 0x1p-20 + 0x1p-72 + 0x1p-73},
        // Larger than 2^-24: the first sum past 1 misses the narrowing's
        // reach, and the search goes on above 1.
        // A unit or two off 2^-20 and 2^-16 (ties in some binades, the
        // 2^20th sum within units of 1): a sum that is a unit off reaches 1
        // one copy early or late.
        NumberCase{"UnitBelowPowerOfTwo", 0x1.fffffffffffffp-21},
        NumberCase{"TwoUnitsBelowPowerOfTwo", 0x1.ffffffffffffep-21},
        NumberCase{"UnitAbovePowerOfTwo", 0x1.0000000000001p-20},
        NumberCase{"UnitBelowSixteenth", -0x1.fffffffffffffp-17},
        NumberCase{"ThirdOfPowerOfTwo", 0x1.5555555555555p-18},
        // Every step in [1/2, 1) is a tie, and the sums enter that binade
        // on an odd multiple of its unit: the first step there adds one
        // unit more than the others. The sums reach 1 within 2^-37 of it.
        NumberCase{"TiesEnteredOnAnOddUnit", 0x1.000120018p-21},
        NumberCase{"PastOne", 1.1e-7},
        // Each side of 2^-10, where the counting by binades begins.
        NumberCase{"BelowTwoToMinus10", 0x1.fffffffffffffp-11},
        NumberCase{"TwoToMinus10", 0x1p-10},
        NumberCase{"JustBelowOne", 1 - 0x1p-53}),
    ByName());

// The whole window's ends, where the first whole sum of a binade's
// progression is found by its fraction: 4096 copies of (w + d) / 4096 make
// exactly w + d, no earlier sum is whole, and d is 0 (exactly whole), half a
// float unit (the tie, still whole), a double unit past it (not whole: the
// search goes on), or a double unit short of w (not whole either), at 1, 3
// and the top of the range, both signs.
INSTANTIATE_TEST_SUITE_P(
    WholeWindowEnds, FractionLongLoopTest,
    ::testing::Values(
        NumberCase{"ThreeExactly", 0x1.8p-11}, NumberCase{"MinusThreeExactly", -0x1.8p-11},
        NumberCase{"TieOfThree", 0x1.800001p-11}, NumberCase{"MinusTieOfThree", -0x1.800001p-11},
        NumberCase{"PastTheTieOfThree", 0x1.8000010000001p-11},
        NumberCase{"MinusPastTheTieOfThree", -0x1.8000010000001p-11},
        NumberCase{"UnitShortOfThree", 0x1.7ffffffffffffp-11},
        NumberCase{"MinusUnitShortOfThree", -0x1.7ffffffffffffp-11},
        NumberCase{"TieOfOne", 0x1.000001p-12},
        NumberCase{"UnitBelowTheTieOfOne", 0x1.000000fffffffp-12},
        // 16,781,311 copies: no sum is whole until 4097.
        NumberCase{"PastTheTieOfOne", 0x1.0000010000001p-12},
        NumberCase{"MinusPastTheTieOfOne", -0x1.0000010000001p-12},
        NumberCase{"UnitShortOf255", 0x1.fdfffffffffffp-5},
        // 32767 and its tie are whole; a unit past the tie a positive sum is
        // beyond the range, a negative one goes on.
        NumberCase{"TieOfTheTop", 0x1.fffc01p+2}, NumberCase{"MinusTieOfTheTop", -0x1.fffc01p+2},
        NumberCase{"PastTheTieOfTheTop", 0x1.fffc010000001p+2},
        NumberCase{"MinusPastTheTieOfTheTop", -0x1.fffc010000001p+2},
        // 8,388,353 copies of a unit short of 2^-8: no sum is whole, and the
        // 256 from 32767 + 2^-10 to 32768 all lie beyond the range; the
        // search stops at the first of them.
        NumberCase{"BeyondTheTopInOneBinade", 0x1.ffffffffffffep-9},
        NumberCase{"MinusUnitShortOfTwoToMinus8", -0x1.ffffffffffffep-9}),
    ByName());

// Numbers from 2^-10 to 1/4 (every sum below 1 tested, then the search by
// fraction from 1 up), a third of them a unit or two off a fraction with a
// small denominator, both signs.
TEST(FractionSweepTest, FromTwoToMinus10EqualsTheLoop) {
  std::mt19937_64 random(43);
  std::uniform_int_distribution<int> denominator(5, 1024);
  std::uniform_int_distribution<int> nudge(-2, 2);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int compared = 0;
  for (int i = 0; i < 3000 && compared < 600; ++i) {
    const int b = denominator(random);
    double x = i % 3 == 0 ? std::ldexp(1.0 + unit(random), -3 - static_cast<int>(random() % 8))
                          : static_cast<double>(1 + random() % (b / 4)) / b;
    for (int n = nudge(random); n != 0; n += n > 0 ? -1 : 1) {
      x = std::nextafter(x, n > 0 ? kInf : -kInf);
    }
    if (i % 2 == 1) {
      x = -x;
    }
    if (defined_loops::AddUntilWhole(x, 1 << 20).finished) {
      ASSERT_TRUE(FractionAsLoop(x, 1 << 20));
      ++compared;
    }
  }
  EXPECT_GE(compared, 300);
}

// Searches too long for the loop here; each value was checked once against
// it (up to 2^32 + 1 additions). The count wraps modulo 2^32, as the loop's
// int count does.
INSTANTIATE_TEST_SUITE_P(
    LongSearches, FractionTest,
    ::testing::Values(
        FractionCase{"Billionth", 1e-9, 1000000008, 1},
        FractionCase{"MinusBillionth", -1e-9, 1000000008, -1},
        // Exact sums of 3 * 2^-32: the first at least 1 is 1 + 2^-31, whole.
        FractionCase{"ThreeTimesTwoToMinus32", 0x1.8p-31, 1431655766, 1},
        // 2^31 copies make exactly 1: the count wraps to INT_MIN.
        FractionCase{"TwoToMinus31", 0x1p-31, INT_MIN, 1},
        FractionCase{"MinusTwoToMinus31", -0x1p-31, INT_MIN, -1},
        FractionCase{"JustAboveTwoToMinus31", 0x1.00000002p-31, INT_MIN, 1},
        // 2863311531 copies: 1 + 2^-32, past 2^31.
        FractionCase{"ThreeTimesTwoToMinus33", 0x1.8p-32, -1431655765, 1},
        FractionCase{"MinusThreeTimesTwoToMinus33", -0x1.8p-32, -1431655765, -1},
        // 2^32 copies wrap to 0, 2^32 + 1 to 1.
        FractionCase{"TwoToMinus32", 0x1p-32, 0, 1},
        FractionCase{"UnitAboveTwoToMinus32", 0x1.0000000000001p-32, 0, 1},
        FractionCase{"UnitBelowTwoToMinus32", 0x1.fffffffffffffp-33, 1, 1}),
    ByName());

// The sums stop growing below 1, so the loop never ends: the search gives
// INT_MAX and a sum below 1. At 2^-54 every step from 1/2 on is a tie that
// keeps the even sum; 1e-30 stops near 2^-47.
INSTANTIATE_TEST_SUITE_P(
    SumsStandStill, FractionTest,
    ::testing::Values(FractionCase{"TwoToMinus54", 0x1p-54, INT_MAX, 0},
                      FractionCase{"MinusTwoToMinus54", -0x1p-54, INT_MAX, 0},
                      FractionCase{"TenToMinus30", 1e-30, INT_MAX, 0},
                      FractionCase{"UnitAboveSmallestFloat",
                                   0x1.0000000000001p-149, INT_MAX, 0},
                      FractionCase{"AboveHalfTheSmallestFloat",
                                   0x1.0000000000001p-150, INT_MAX, 0}),
    ByName());

// The sums of a positive step up to the first that is at least 1, as the
// defined additions make them.
rounding_rule::Sums SumsToOneByAddition(double step, std::int64_t budget) {
  double sum = step;
  std::uint64_t copies = 1;
  for (std::int64_t i = 0; i < budget && sum < 1.0; ++i) {
    const double next = sum + step;
    if (next == sum) {
      return {sum, copies, true};
    }
    sum = next;
    ++copies;
  }
  return {sum, copies, false};
}

// The rule's count of the sums against the additions themselves, where
// those can run: steps from 2^-21 to 2^-10, ties among them.
TEST(RoundingRuleTest, SumsEqualTheAdditions) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-21, -11);
  for (int i = 0; i < 400; ++i) {
    double step = std::ldexp(unit(random), exponent(random));
    if (i % 4 == 0) {
      // The lowest bit at 2^-54 - j: every step in [2^-1-j, 2^-j) is a tie.
      const int j = i % 3;
      step = std::ldexp(2 * std::floor(std::ldexp(step, 53 + j)) + 1, -54 - j);
    }
    const rounding_rule::Sums added = SumsToOneByAddition(step, 1 << 22);
    const rounding_rule::Sums rule = rounding_rule::SumsToOne(step);
    ASSERT_LT(added.sum, 2.0);
    ASSERT_TRUE(SameBits(added.sum, rule.sum)) << Double(step);
    ASSERT_EQ(rule.copies, added.copies) << Double(step);
    ASSERT_FALSE(rule.stalled) << Double(step);
  }
  // A sum that stops growing: 2^-54 stands still at 1/2.
  const rounding_rule::Sums stalled = rounding_rule::SumsToOne(0x1p-54);
  EXPECT_TRUE(stalled.stalled);
  EXPECT_TRUE(SameBits(0.5, stalled.sum));
}

// For |number| at most 2^-24 the first sum of at least 1 in magnitude lies
// within 2^-24 of 1 and so is whole: the search is the rule's walk to 1,
// however many copies it takes (up to 2^54). A failure names the number.
::testing::AssertionResult FractionAsRule(double number) {
  const rounding_rule::Sums rule = rounding_rule::SumsToOne(std::fabs(number));
  const int denominator =
      rule.stalled ? INT_MAX : static_cast<int>(static_cast<std::uint32_t>(rule.copies));
  const double sum = std::copysign(rule.sum, number);
  if (!rule.stalled && !defined_loops::Whole(sum)) {
    return ::testing::AssertionFailure() << Double(number) << ": the sum at 1 is not whole";
  }
  const auto counter = static_cast<short int>(rule.stalled ? 0 : static_cast<int>(sum));
  if (GetDenominator(number) != denominator || GetCounter(number) != counter) {
    return ::testing::AssertionFailure()
           << Double(number) << ": GetDenominator " << GetDenominator(number)
           << ", GetCounter " << GetCounter(number) << "; the rule gives "
           << denominator << " and " << counter << " (" << rule.copies << " copies"
           << (rule.stalled ? ", stalled" : "") << ")";
  }
  return ::testing::AssertionSuccess();
}

// Numbers from 2^-57 to 2^-24 of both signs: counts past 2^32, wrapped; the
// edge where the sums stand still (2^-54) and the doubles around it; ties.
TEST(FractionRuleSweepTest, EqualsTheRoundingRule) {
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> unit(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-57, -25);
  for (int i = 0; i < 3000; ++i) {
    double x = std::ldexp(unit(random), exponent(random));
    if (i % 5 == 0 && x > 0x1p-53) {
      // The lowest bit at 2^-54 - j: every step in [2^-1-j, 2^-j) is a tie.
      const int j = i % 3;
      x = std::ldexp(2 * std::floor(std::ldexp(x, 53 + j)) + 1, -54 - j);
    }
    ASSERT_TRUE(FractionAsRule(i % 2 == 0 ? x : -x));
  }
  for (const double edge : {0x1p-54, 0x1p-55, 0x1p-53, 0x1.8p-55, 0x1.8p-54, 0x1p-24}) {
    for (const double x : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1.0)}) {
      EXPECT_TRUE(FractionAsRule(x));
      EXPECT_TRUE(FractionAsRule(-x));
    }
  }
}

struct RootCase {
  const char* name;
  double number;
  short int root;
};

void PrintTo(const RootCase& c, std::ostream* out) {
  *out << "Sqrt(" << Double(c.number) << ", " << c.root << ")";
}

class SqrtLoopTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(SqrtLoopTest, EqualsTheLoop) {
  EXPECT_TRUE(SqrtAsLoop(GetParam().number, GetParam().root));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SqrtLoopTest,
    ::testing::Values(RootCase{"Square", 1e6, 2}, RootCase{"Cube", 1e-6, 3},
                      RootCase{"NotAPower", 7, 2}, RootCase{"Negative", -27, 3},
                      RootCase{"RootZero", 4, 0}, RootCase{"RootOne", 1e30, 1},
                      RootCase{"NegativeRoot", 10, -3},
                      RootCase{"Huge", 1e300, 5}, RootCase{"Tiny", 1e-300, 2},
                      RootCase{"Subnormal", 0x1p-1070, 2},
                      // Ends before the first pass: Power(0, root) is number.
                      RootCase{"Zero", 0.0, 2}, RootCase{"MinusZero", -0.0, 2},
                      RootCase{"OneRootZero", 1, 0},
                      // The midpoint's power is number: min moves onto the
                      // root and the loop ends there.
                      RootCase{"ExactSquare", 4, 2}, RootCase{"ExactCube", 27, 3}),
    ByName());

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
      ASSERT_TRUE(SqrtAsLoop(number, r));
    }
  }
}

}  // namespace
