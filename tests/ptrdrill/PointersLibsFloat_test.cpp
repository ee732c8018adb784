#include <ptrdrill/PointersLibs.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "case_table.h"
#include "ptrdrill_loops.h"
#include "rounding_rule.h"
#include "same_bits.h"

namespace {

using case_names::ByName;
using case_names::Double;
using case_table::RowsWhere;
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

// A table of a, b and their sum in double precision: 0.1 + 0.2 rounds
// up, and two negative zeros add to a negative zero.
TEST(SumTest, AddsInDoublePrecision) {
  constexpr double kSums[][3] = {{0.1, 0.2, 0.30000000000000004}, {-0.0, -0.0, -0.0}};
  for (const auto& [a, b, sum] : kSums) {
    EXPECT_TRUE(SameBits(sum, Sum(a, b))) << "Sum(" << Double(a) << ", " << Double(b) << ")";
  }
}

// ---------------------------------------------------------------------------
// Sqrt
//
// One table of cases, for its test below: the stated values, the defined
// loop and the interval the search keeps to.

struct SqrtCase {
  const char* name;
  double number;
  short int root;
  std::optional<double> stated = {};  // none: the loop is the measure
};

void PrintTo(const SqrtCase& c, std::ostream* out) {
  *out << "Sqrt(" << Double(c.number) << ", " << c.root << ")";
  if (c.stated) {
    *out << " gives " << Double(*c.stated);
  }
}

const SqrtCase kSqrtCases[] = {
    {"SquareRootOf4", 4, 2, 2.0},
    {"CubeRootOf8", 8, 3, 2.0},
    {"SquareRootOf16", 16, 2, 4.0},
    {"SquareRootOf2", 2, 2, 1.4142135679721832},
    {"SquareRootOf9", 9, 2, 3.000000089406967},
    {"SquareRootOf25", 25, 2, 5.000000074505806},
    {"SquareRootOf49", 49, 2, 6.999999947845936},
    {"SquareRootOf1", 1, 2, 0.9999999701976776},
    {"SquareRootOfAMillion", 1000000, 2, 999.9999892897904},
    {"NotAPower", 7, 2},
    {"Huge", 1e300, 5},
    // The midpoint's power is number: min moves onto the root and the loop
    // ends there, as for the square root of 4.
    {"ExactCube", 27, 3},
    // Ends before the first pass: Power(0, root) is number.
    {"SquareRootOf0", 0, 2, 0.0},
    {"MinusZero", -0.0, 2},
    {"OneRootZero", 1, 0},
    // Roots that the interval from 0 to number does not hold: the search runs
    // to one of its ends.
    {"Quarter", 0.25, 2, 0.2499999962747097},
    {"Cube", 1e-6, 3},
    {"Tiny", 1e-300, 2},
    {"Subnormal", 0x1p-1070, 2},
    {"RootZero", 4, 0, 3.9999999403953552},
    {"RootOne", 4, 1, 3.9999998807907104},
    {"RootOneOf1e30", 1e30, 1},
    {"RootMinus2", 4, -2, 3.9999999403953552},
    {"NegativeRoot", 10, -3},
    {"NegativeCube", -8, 3, -7.9999998807907104},
    {"Negative", -27, 3},
    {"NegativeSquare", -4, 2, -7.006492321624085e-46},
    // Not finite.
    {"NaN", kNaN, 2, kNaN},
    {"Infinity", kInf, 2, kInf},
    {"MinusInfinity", -kInf, 3, -kInf},
    {"InfinityRootMinus32768", kInf, -32768, kInf},
    // min reaches the largest double below a point that narrows upward,
    // where the power exceeds number: the midpoint rounds onto max for ever,
    // and the search stops with min.
    // Between FLT_MAX and the overflow to infinity.
    {"AboveFloatMax", 0x1.fffffefffffffp+128, 1, 0x1.fffffefffffffp+127},
    // In the float range: below 2^64, and between two floats near 2^23.
    {"Below2To64", 0x1.fffffefffffffp+127, 2, 0x1.fffffefffffffp+63},
    {"Near2To23", 0x1.00001f0001effp+46, 2, 0x1.00000efffffffp+23},
    // The extremes of the double range and of the root.
    {"LargestSquare", DBL_MAX, 2},
    {"LargestRoot32767", DBL_MAX, 32767},
    {"LargestRootMinus32768", DBL_MAX, -32768},
    {"LowestRootMinus32768", -DBL_MAX, -32768},
    {"HugeCube", 1e300, 3},
    {"HugeRootMinus32767", 1e300, -32767},
    {"MinusHugeCube", -1e300, 3},
    {"MinusHugeRoot32767", -1e300, 32767},
    {"BeyondFloatsRootOne", 1e39, 1},
    {"BelowFloatsRootOne", -1e39, 1},
    {"SmallestSquare", 4.9406564584124654e-324, 2},
    {"MinusSmallestCube", -4.9406564584124654e-324, 3},
    {"SmallestNormalSquare", DBL_MIN, 2},
    {"SmallestNormalRootMinus2", DBL_MIN, -2},
    {"TwoRoot32767", 2, 32767},
    {"HalfRootMinus32768", 0.5, -32768},
};

class SqrtTest : public ::testing::TestWithParam<SqrtCase> {};

// ---------------------------------------------------------------------------
// Module and Divide
//
// One table of cases, for its test below: the stated values, the defined
// loops and the rounding rule.

struct SubtractionCase {
  const char* name;
  double number;
  double div;
  std::optional<double> module = {};  // the stated results, where there are
  std::optional<double> divide = {};
};

void PrintTo(const SubtractionCase& c, std::ostream* out) {
  *out << "(" << Double(c.number) << ", " << Double(c.div) << ")";
  if (c.module) {
    *out << ": Module gives " << Double(*c.module);
  }
  if (c.divide) {
    *out << ", Divide gives " << Double(*c.divide);
  }
}

const SubtractionCase kSubtractionCases[] = {
    {"ExactMultiple", 6, 3, 3, 2},
    {"ExactMultipleOf2p5", 7.5, 2.5, 2.5, 3},
    {"WithARest", 7, 3, 1, 2},
    {"BelowDiv", 2, 3, 2, 0},
    {"Negative", -1, 3, -1, 0},
    {"EqualToDiv", 3, 3, 3, 1},
    {"EightByOne", 8, 1, 1, 8},
    {"NineByOne", 9, 1, 1, 9},
    {"TenthsRound", 0.3, 0.1, 0.09999999999999998, 2},
    // Every subtraction of 0.1 rounds, through ten binades.
    {"TenthsFromAThousand", 1000, 0.1},
    {"SevenTenths", 100.7, 0.7},
    // div/ulp has a fraction of exactly 1/2 in [1, 2): every step is a tie,
    // taken to the even neighbour; from an odd and an even start.
    {"TieFromEven", 1.75, 0x1p-19 + 0x1p-53},
    {"TieFromOdd", 1.75 + 0x1p-52, 0x1p-19 + 0x1p-53},
    // Just above and at a power of two, and a divisor of half of it.
    {"AcrossABinade", 0x1p20 + 3, 0.75},
    {"FromAPowerOfTwo", 0x1p20, 0.75},
    {"HalfThePower", 0x1p20, 0x1p19},
    // Subnormal values: steps of a subnormal divisor, and a normal value
    // walked down into the subnormals.
    {"Subnormal", 0x1p-1060, 0x1.8p-1072},
    {"IntoSubnormals", 0x1.0000000001p-1021, 0x1p-1041},
    {"ZeroLeftOver", 0x1p-1070, 0x1p-1074},
    // A number below div, negative, zero, and div equal to number.
    {"Below", 0.5, 0.75},
    {"NegativeByAHalf", -2, 0.5},
    {"Zero", 0.0, 1.0},
    {"Equal", 0.75, 0.75},
    {"LargestFinite", DBL_MAX, DBL_MAX / 3},
    // Loops of 10^15 steps and more. Every step of the first is exact.
    {"OnesFrom1e15", 1e15, 1, 1, 1e15},
    {"TenthsFrom1e15", 1e15, 0.1},
    {"TwoHundredsFrom2To60", 0x1p60, 200},
    // From 2^55, 1 + 2^52 steps of 4 reach 2^54 (3 rounds to 4), then 2^51
    // of 4 reach 2^53 (3/2 units is a tie, and 2 keeps the mantissa even),
    // then exact steps of 3 leave 2 (2^53 is 2 modulo 3). The count passes
    // 2^53 on the way and stays there.
    {"Thirds", 0x1p55, 3, 2, 0x1p53},
    {"TwoTo53ByOne", 0x1p53, 1, {}, 0x1p53},
    {"TwoTo53Plus2ByOne", 0x1p53 + 2, 1, {}, 0x1p53},
    {"TwoTo53Minus1ByOne", 0x1p53 - 1, 1, {}, 0x1p53 - 1},
    {"Sevenths", 1e300, 1e300 / 7 / 0x1p50},
    {"FarIntoSubnormals", 0x1p-1000, 0x1.8p-1053},
    // A subnormal divisor whose lowest mantissa bit is 1: in a binade above
    // the subnormals it is a whole number of units and a fraction (half a
    // unit in the binade just above, 2^-29 of one 29 binades up), so a step
    // that stays in the binade needs one unit of room more than the whole
    // number. 8,389,607 and 2^40 - 1 subtractions, each checked once against
    // the loop.
    {"HalfUnitOverInTheBinadeAboveSubnormals", 0x1.0007dp-1021,
     0x0.0000040000001p-1022, 0x0.000003f8p-1022, 8389607},
    {"LowestBitOverFarAboveSubnormals", 0x1p-993, 0x0.0020000000001p-1022,
     0x0.001fffffffp-1022, 1099511627775},
    {"DblMaxBy2To972", DBL_MAX, 0x1p972},
    // A div not greater than 0 returns at once; a subtraction that would not
    // change the value ends the loop.
    {"DivZero", 5, 0, 5, 0},
    {"DivNegative", 5, -1, 5, 0},
    {"BothNegative", -5, -1, -5, 0},
    {"DivNaN", 5, kNaN, 5, 0},
    {"NumberNaN", kNaN, 1, kNaN, 0},
    {"NoProgress", 1e20, 1, 1e20, 0},
    {"NoProgressTinyDiv", 1e300, 1e-300, 1e300, 0},
    {"NumberInfinite", kInf, 1, kInf, 0},
    {"DivInfinite", 5, kInf, 5, 0},
    // inf - inf is NaN: one step, then the test fails.
    {"BothInfinite", kInf, kInf, kInf, 1},
    // 2^53 + 4 - 1 is a tie that rounds back to 2^53 + 4; from 2^53 + 6 the
    // first tie goes down to it.
    {"TieRoundsBack", 0x1p53 + 4, 1, 0x1p53 + 4, 0},
    {"TieRoundsDown", 0x1p53 + 6, 1, 0x1p53 + 4, 1},
};

class SubtractionTest : public ::testing::TestWithParam<SubtractionCase> {};

// ---------------------------------------------------------------------------
// GetDenominator and GetCounter
//
// One table of cases, for its test below: the stated values and the defined
// loop.

// What the search finds: the copies added (GetDenominator) and their sum
// (GetCounter).
struct Found {
  int denominator;
  short int counter;
};

struct FractionCase {
  const char* name;
  double number;
  std::optional<Found> stated = {};  // none: the loop is the measure
};

void PrintTo(const FractionCase& c, std::ostream* out) {
  *out << Double(c.number);
  if (c.stated) {
    *out << ": GetDenominator gives " << c.stated->denominator
         << ", GetCounter gives " << c.stated->counter;
  }
}

const FractionCase kFractionCases[] = {
    {"Half", 0.5, Found{2, 1}},
    {"ThreeQuarters", 0.75, Found{4, 3}},
    {"Third", 1.0 / 3, Found{3, 1}},
    {"Fifth", 0.2, Found{5, 1}},
    // Ten copies of 0.1 give 0.9999999999999999, twenty give
    // 2.0000000000000004.
    {"Tenth", 0.1, Found{20, 2}},
    {"ThreeTenths", 0.3, Found{30, 9}},
    {"Seventh", 1.0 / 7, Found{35, 5}},
    {"OnePointOne", 1.1, Found{20, 22}},
    {"TwoAndAHalf", 2.5, Found{2, 5}},
    {"MinusHalf", -0.5, Found{2, -1}},
    {"Zero", 0.0, Found{1, 0}},
    {"MinusZero", -0.0, Found{1, 0}},
    {"Seven", 7, Found{1, 7}},
    {"MinusThree", -3, Found{1, -3}},
    {"Top", 32767, Found{1, 32767}},
    {"Bottom", -32768, Found{1, -32768}},
    // Whole at single precision: a sum just beyond a whole number, away from
    // zero, narrows back onto it; a sum just short of one never holds, and
    // runs out of the 16-bit range.
    {"JustAboveTop", 32767.0005, Found{1, 32767}},
    {"JustBelowBottom", -32768.001, Found{1, -32768}},
    {"NarrowsToZero", 1e-300, Found{1, 0}},
    {"JustShortOfOne", 0.9999999999, Found{32768, 32767}},
    // The search stops at the first sum narrowed beyond the 16-bit range; the
    // sum reached is truncated with saturation and cut to 16 bits.
    {"SecondSumPastTop", 20000.5, Found{2, -25535}},  // 40001
    {"HalfPastTop", 16383.75, Found{2, 32767}},       // 32767.5
    {"HalfPastBottom", -16384.25, Found{2, -32768}},
    {"AboveTop", 32768, Found{1, -32768}},
    {"BelowBottom", -32769, Found{1, 32767}},
    {"Huge", 1e300, Found{1, -1}},
    {"MinusHuge", -1e300, Found{1, 0}},
    {"Infinity", kInf, Found{1, -1}},
    {"MinusInfinity", -kInf, Found{1, 0}},
    {"NaN", kNaN, Found{1, 0}},
    // 2^31 saturates to INT_MAX, whose low 16 bits are -1.
    {"TwoTo31", 0x1p31, Found{1, -1}},
    // Each sum lies just short of a whole number, toward zero, and narrows
    // onto it; the 32769th narrows to -32769, past the range.
    {"JustShortOfMinusOne", -0x1.ffffffffffffap-1, Found{32769, -32768}},
    // Searches too long for the loop here; each value was checked once
    // against it (up to 2^32 + 1 additions). The count wraps modulo 2^32, as
    // the loop's int count does.
    {"Billionth", 1e-9, Found{1000000008, 1}},
    {"MinusBillionth", -1e-9, Found{1000000008, -1}},
    // Exact sums of 3 * 2^-32: the first at least 1 is 1 + 2^-31, whole.
    {"ThreeTimesTwoToMinus32", 0x1.8p-31, Found{1431655766, 1}},
    // 2^31 copies make exactly 1: the count wraps to INT_MIN.
    {"TwoToMinus31", 0x1p-31, Found{INT_MIN, 1}},
    {"MinusTwoToMinus31", -0x1p-31, Found{INT_MIN, -1}},
    {"JustAboveTwoToMinus31", 0x1.00000002p-31, Found{INT_MIN, 1}},
    // 2863311531 copies: 1 + 2^-32, past 2^31.
    {"ThreeTimesTwoToMinus33", 0x1.8p-32, Found{-1431655765, 1}},
    {"MinusThreeTimesTwoToMinus33", -0x1.8p-32, Found{-1431655765, -1}},
    // 2^32 copies wrap to 0, 2^32 + 1 to 1.
    {"TwoToMinus32", 0x1p-32, Found{0, 1}},
    {"UnitAboveTwoToMinus32", 0x1.0000000000001p-32, Found{0, 1}},
    {"UnitBelowTwoToMinus32", 0x1.fffffffffffffp-33, Found{1, 1}},
    // The sums stop growing below 1, so the loop never ends: the search gives
    // INT_MAX and a sum below 1. At 2^-54 every step from 1/2 on is a tie
    // that keeps the even sum; 1e-30 stops near 2^-47.
    {"TwoToMinus54", 0x1p-54, Found{INT_MAX, 0}},
    {"MinusTwoToMinus54", -0x1p-54, Found{INT_MAX, 0}},
    {"TenToMinus30", 1e-30, Found{INT_MAX, 0}},
    {"UnitAboveSmallestFloat", 0x1.0000000000001p-149, Found{INT_MAX, 0}},
    {"AboveHalfTheSmallestFloat", 0x1.0000000000001p-150, Found{INT_MAX, 0}},
    // The narrowing's tie rule at whole numbers and the sums that just miss.
    // 1 + 2^-24 is halfway between the floats 1 and 1 + 2^-23 and narrows to
    // the even one, 1: whole. A double unit more is not.
    {"TieAboveOne", 1 + 0x1p-24},
    {"PastTheTie", 1 + 0x1p-24 + 0x1p-52},
    {"BeforeTheTie", 1 + 0x1p-24 - 0x1p-52},
    {"NegativeTie", -(1 + 0x1p-24)},
    // Just short of a whole number, toward zero: truncation gives the next
    // one toward zero.
    {"ShortOfTwo", 2 - 0x1p-52},
    {"NarrowsOntoTwo", 2 - 0x1p-25},
    // Bits 29 to 36 all 1 (a sum just short of 3 in single precision).
    {"KeptBitsAllOnes", 3 - 0x1p-23},
    {"KeptBitsAllOnesAndMore", 3 - 0x1p-23 + 0x1p-30},
    // Beside the range's ends.
    {"TopTie", 32767 + 0x1p-10},
    {"BottomTie", -32768 - 0x1p-9},
    {"BelowTopHalf", 16383.5},
    // Sums that narrow to 0 are whole; the smallest float is not 0.
    {"HalfTheSmallestFloat", 0x1p-150},
    {"BelowHalfTheSmallestFloat", -0x1.fffffffffffffp-151},
    {"Seventeenths", 1.0 / 17},
    {"NegativeThirds", -1.0 / 3},
    // Sums that pass many binades below 1 before they can be whole.
    {"Millionth", 1e-6},
    {"NegativeMillionth", -1e-6},
    // Exact sums: the 2^20th is 1.
    {"PowerOfTwo", 0x1p-20},
    // Every step from 2^-19 on is a tie between two multiples of the unit,
    // taken to the even one.
    {"Ties", 0x1p-20 + 0x1p-72},
    {"TiesFromOdd", 0x1p-20 + 0x1p-72 + 0x1p-73},
    // Larger than 2^-24: the first sum past 1 misses the narrowing's reach,
    // and the search goes on above 1.
    // A unit or two off 2^-20 and 2^-16 (ties in some binades, the 2^20th
    // sum within units of 1): a sum that is a unit off reaches 1 one copy
    // early or late.
    {"UnitBelowPowerOfTwo", 0x1.fffffffffffffp-21},
    {"TwoUnitsBelowPowerOfTwo", 0x1.ffffffffffffep-21},
    {"UnitAbovePowerOfTwo", 0x1.0000000000001p-20},
    {"UnitBelowSixteenth", -0x1.fffffffffffffp-17},
    {"ThirdOfPowerOfTwo", 0x1.5555555555555p-18},
    // Every step in [1/2, 1) is a tie, and the sums enter that binade on an
    // odd multiple of its unit: the first step there adds one unit more than
    // the others. The sums reach 1 within 2^-37 of it.
    {"TiesEnteredOnAnOddUnit", 0x1.000120018p-21},
    {"PastOne", 1.1e-7},
    // Each side of 2^-10, where the counting by binades begins.
    {"BelowTwoToMinus10", 0x1.fffffffffffffp-11},
    {"TwoToMinus10", 0x1p-10},
    {"JustBelowOne", 1 - 0x1p-53},
    // The whole window's ends, where the first whole sum of a binade's
    // progression is found by its fraction: 4096 copies of (w + d) / 4096
    // make exactly w + d, no earlier sum is whole, and d is 0 (exactly
    // whole), half a float unit (the tie, still whole), a double unit past it
    // (not whole: the search goes on), or a double unit short of w (not whole
    // either), at 1, 3 and the top of the range, both signs.
    {"ThreeExactly", 0x1.8p-11},
    {"MinusThreeExactly", -0x1.8p-11},
    {"TieOfThree", 0x1.800001p-11},
    {"MinusTieOfThree", -0x1.800001p-11},
    {"PastTheTieOfThree", 0x1.8000010000001p-11},
    {"MinusPastTheTieOfThree", -0x1.8000010000001p-11},
    {"UnitShortOfThree", 0x1.7ffffffffffffp-11},
    {"MinusUnitShortOfThree", -0x1.7ffffffffffffp-11},
    {"TieOfOne", 0x1.000001p-12},
    {"UnitBelowTheTieOfOne", 0x1.000000fffffffp-12},
    // 16,781,311 copies: no sum is whole until 4097.
    {"PastTheTieOfOne", 0x1.0000010000001p-12},
    {"MinusPastTheTieOfOne", -0x1.0000010000001p-12},
    {"UnitShortOf255", 0x1.fdfffffffffffp-5},
    // A first whole sum that the search by fraction meets at its first step:
    // the 1027th, right after the 1024 sums tested one at a time and the step
    // that settles the walk, and the 9981st, the third sum of the binade from
    // 8192. 18091 / 32768 makes exact sums: 1027 copies give 567 + 2^-15,
    // the tie of 567, whole.
    {"TieAtTheSearchsFirstStep", 0x1.1aacp-1, Found{1027, 567}},
    {"MinusTieAtTheSearchsFirstStep", -0x1.1aacp-1, Found{1027, -567}},
    {"WholeAtTheSearchsFirstStep", 0x1.a8c16f1aacacp-2, Found{1027, 426}},
    {"WholeAtTheFirstStepInABinade", -0x1.a454d8bcc64b5p-1, Found{9981, -8194}},
    // Every step in the binade from 4096 is a tie, and the sums enter it on
    // an odd unit: the first step there moves by one unit more than the
    // others, so the search by fraction may only start after it.
    {"TiesEnteredOnAnOddUnitAboveOne", 0x1.2668894db48p+0, Found{9218, 10601}},
    {"MinusTiesEnteredOnAnOddUnitAboveOne", -0x1.2668894db48p+0, Found{9218, -10601}},
    // The first whole sum of a binade's progression at the last step that
    // stays in the binade: the search by fraction must look as far as that
    // step, and no further.
    {"WholeAtTheLastStepInABinade", 0x1.fe4e58826f60cp+0, Found{1209, 2410}},
    {"MinusWholeAtTheLastStepInABinade", -0x1.fe1b5625d371ep-1, Found{4327, -4311}},
    // A settled walk whose next step leaves its binade: no step of that
    // binade is counted at once, that one is taken as it comes.
    {"SettledStepThatLeavesTheBinade", 0x1.feab8da19447ap-8, Found{1155, 9}},
    {"SettledWalkWithNoStepLeft", 0x1.fecc51ba4a84p+0, Found{2130, 4250}},
    // 32767 and its tie are whole; a unit past the tie a positive sum is
    // beyond the range, a negative one goes on.
    {"TieOfTheTop", 0x1.fffc01p+2},
    {"MinusTieOfTheTop", -0x1.fffc01p+2},
    {"PastTheTieOfTheTop", 0x1.fffc010000001p+2},
    {"MinusPastTheTieOfTheTop", -0x1.fffc010000001p+2},
    // 8,388,353 copies of a unit short of 2^-8: no sum is whole, and the 256
    // from 32767 + 2^-10 to 32768 all lie beyond the range; the search stops
    // at the first of them.
    {"BeyondTheTopInOneBinade", 0x1.ffffffffffffep-9},
    {"MinusUnitShortOfTwoToMinus8", -0x1.ffffffffffffep-9},
};

class FractionTest : public ::testing::TestWithParam<FractionCase> {};

// ---------------------------------------------------------------------------
// The defined loops run as long as they are defined to: without end where a
// subtraction no longer changes the value or no sum is whole, and one pass
// per halving for the bisection.
// Below, on every row of the tables above that they are run on, they also
// give the stated values: what makes them fit to judge the library's faster
// forms.

TEST(DefinedLoopsSelfTest, RunAsLongAsDefined) {
  EXPECT_FALSE(defined_loops::Module(1e20, 1, 1000).finished);  // 1e20 - 1 is 1e20
  EXPECT_FALSE(defined_loops::AddUntilWhole(20000.5, 1000).finished);  // 40001 is not whole
  // One pass per halving: 26 for Sqrt(2, 2), 34 for Sqrt(1000000, 2).
  EXPECT_TRUE(defined_loops::Sqrt(2, 2, 26).finished);
  EXPECT_FALSE(defined_loops::Sqrt(2, 2, 25).finished);
  EXPECT_TRUE(defined_loops::Sqrt(1000000, 2, 34).finished);
  EXPECT_FALSE(defined_loops::Sqrt(1000000, 2, 33).finished);
}

// ---------------------------------------------------------------------------
// The library against the defined loops, bit for bit

// Enough for the subtractions of every row the loops are run on below; a
// sweep only draws arguments well inside it.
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
// Where the library gives up instead, it must be at the first sum narrowed
// beyond the 16-bit range (every later sum lies as far out), reached by the
// same additions as the loop's, with no whole sum before it. A failure names
// the number.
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
    // It stops at the first sum beyond the range, not a later one.
    if (denominator > 1) {
      const float before = static_cast<float>(
          defined_loops::AddUntilWhole(number, denominator - 2).sum);
      if (!(before >= -32768.0F && before <= 32767.0F)) {
        return ::testing::AssertionFailure()
               << Double(number) << ": GetDenominator " << denominator
               << " stops past the first sum beyond the range";
      }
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

// Passes of the bisection: enough for every search that ends.
constexpr std::int64_t kSqrtPasses = 5000;

// Sqrt(number, root) against the loop; a failure names the arguments.
::testing::AssertionResult SqrtAsLoop(double number, short int root) {
  const defined_loops::Outcome loop =
      defined_loops::Sqrt(number, root, kSqrtPasses);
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
TEST_F(SubtractionTest, QuotientsOneToTwentyEqualTheLoops) {
  for (int whole = 1; whole <= 20; ++whole) {
    SCOPED_TRACE("quotient " + std::to_string(whole));
    const double quotient = whole;
    for (const double div : {1.0, 3.0, 0.1, 2.5, 0x1p-1070}) {
      EXPECT_TRUE(ModuleAndDivideAsLoops(quotient * div, div));
      EXPECT_TRUE(ModuleAndDivideAsLoops(quotient * div + div / 2, div));
      EXPECT_TRUE(ModuleAndDivideAsLoops(std::nextafter(quotient * div, 0.0), div));
    }
  }
}

// Module and Divide are defined where div is greater than 0 and every
// subtraction changes the value: a finite div more than half the spacing of
// the doubles just below a finite number (at exactly half, a tie may keep
// the value).
bool SubtractionInContract(const SubtractionCase& c) {
  return c.div > 0 && std::isfinite(c.div) && std::isfinite(c.number) &&
         c.div > (c.number - std::nextafter(c.number, 0.0)) / 2;
}

// The loops are run where they take fewer subtractions than their budget;
// beyond it the rounding rule counts them.
bool SubtractionLoopRuns(const SubtractionCase& c) {
  return SubtractionInContract(c) && c.number / c.div < kBudget;
}

// A few thousand pairs of every magnitude whose loops are short.
TEST_F(SubtractionTest, SweepEqualsTheLoops) {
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
TEST_F(SubtractionTest, SweepOfTiesEqualsTheLoops) {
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

TEST(RoundingRuleSelfTest, EqualsTheLoops) {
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

// The stated results; the loops where they run, and beyond their budget
// (loops of 10^15 steps and more among them) the rounding rule.
TEST_P(SubtractionTest, ModuleIsStrictDivideNot) {
  const SubtractionCase& c = GetParam();
  if (c.module) {
    EXPECT_TRUE(SameBits(*c.module, Module(c.number, c.div)));
  }
  if (c.divide) {
    EXPECT_TRUE(SameBits(*c.divide, Divide(c.number, c.div)));
  }
  if (SubtractionLoopRuns(c)) {
    EXPECT_TRUE(ModuleAndDivideAsLoops(c.number, c.div));
    if (c.module) {
      EXPECT_TRUE(SameBits(
          *c.module, defined_loops::Module(c.number, c.div, kBudget).value));
    }
    if (c.divide) {
      EXPECT_TRUE(SameBits(
          *c.divide, defined_loops::Divide(c.number, c.div, kBudget).value));
    }
  } else if (SubtractionInContract(c)) {
    EXPECT_TRUE(ModuleAndDivideAsRule(c.number, c.div));
  }
}

INSTANTIATE_TEST_SUITE_P(
    , SubtractionTest,
    ::testing::ValuesIn(RowsWhere(kSubtractionCases,
                                  [](const SubtractionCase& c) {
                                    return c.module || c.divide ||
                                           SubtractionInContract(c);
                                  })),
    ByName());

// Pairs of every magnitude, with quotients up to 2^60.
TEST_F(SubtractionTest, SweepEqualsTheRoundingRule) {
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

// The search's loop has a meaning where the number truncates to int, and is
// run where it is short: for a number of at least 2^-24 in magnitude, or
// one whole at once. Below, the sums reach 1 a copy at a time, 2^24 copies
// and more, which the rounding rule counts
// (FractionTest.SweepEqualsTheRoundingRule).
bool FractionLoopRuns(const FractionCase& c) {
  return defined_loops::TruncatesToInt(c.number) &&
         (std::fabs(c.number) >= 0x1p-24 || defined_loops::Whole(c.number));
}

// The additions the loop is given for `number`: twice the copies that take
// the sum to the end of the 16-bit range, past which no sum is whole, and at
// most 2^25, which the sums below 1 need (up to 2^24 copies).
std::int64_t FractionBudget(double number) {
  const double copies = 2 * 32768 / std::fabs(number) + 2;
  constexpr std::int64_t kMost = std::int64_t{1} << 25;
  return copies < static_cast<double>(kMost) ? static_cast<std::int64_t>(copies)
                                             : kMost;
}

TEST_P(FractionTest, AddsUntilTheSumIsWhole) {
  const FractionCase& c = GetParam();
  if (c.stated) {
    EXPECT_EQ(GetDenominator(c.number), c.stated->denominator);
    EXPECT_EQ(GetCounter(c.number), c.stated->counter);
  }
  if (FractionLoopRuns(c)) {
    const std::int64_t budget = FractionBudget(c.number);
    EXPECT_TRUE(FractionAsLoop(c.number, budget));
    const defined_loops::Fraction loop =
        defined_loops::AddUntilWhole(c.number, budget);
    if (c.stated && loop.finished) {
      EXPECT_EQ(loop.denominator, c.stated->denominator);
      EXPECT_EQ(defined_loops::Counter(loop), c.stated->counter);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    , FractionTest,
    ::testing::ValuesIn(RowsWhere(kFractionCases,
                                  [](const FractionCase& c) {
                                    return c.stated || FractionLoopRuns(c);
                                  })),
    ByName());

// Around every whole power of two and every all-ones whole number of the
// 16-bit range, both signs: the whole number, the tie of its narrowing
// (half a float unit, 2^(k-24)), a double unit on each side of both.
TEST_F(FractionTest, EveryBinadeOfTheRangeEqualsTheLoop) {
  for (int k = 0; k < 15; ++k) {
    SCOPED_TRACE("binade " + std::to_string(k));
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
}

// Fractions a / b with small b, at least 1/4 in magnitude, and their double
// neighbours: each sum is whole or beyond the range within 2^17 additions.
TEST_F(FractionTest, SweepEqualsTheLoop) {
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
TEST_F(FractionTest, SweepBelowOneEqualsTheLoop) {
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

// Numbers from 2^-10 to 1/4 (every sum below 1 tested, then the search by
// fraction from 1 up), a third of them a unit or two off a fraction with a
// small denominator, both signs.
TEST_F(FractionTest, SweepFromTwoToMinus10EqualsTheLoop) {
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
TEST(RoundingRuleSelfTest, SumsEqualTheAdditions) {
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
TEST_F(FractionTest, SweepEqualsTheRoundingRule) {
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

// Sqrt's loop has a result for a finite number whose search ends: not for
// the rows stuck on max, which it goes round for ever. A row with no stated
// value has the loop as its only measure, and its search must end.
bool SqrtLoopRuns(const SqrtCase& c) {
  return !c.stated ||
         (std::isfinite(c.number) &&
          defined_loops::Sqrt(c.number, c.root, kSqrtPasses).finished);
}

// The stated value, the loop where it runs, and for every number the search
// ends between 0 and number (a NaN has no such interval).
TEST_P(SqrtTest, EndsAtSinglePrecision) {
  const SqrtCase& c = GetParam();
  const double result = Sqrt(c.number, c.root);
  if (c.stated) {
    EXPECT_TRUE(SameBits(*c.stated, result));
  }
  if (SqrtLoopRuns(c)) {
    EXPECT_TRUE(SqrtAsLoop(c.number, c.root));
    if (c.stated) {
      EXPECT_TRUE(SameBits(
          *c.stated, defined_loops::Sqrt(c.number, c.root, kSqrtPasses).value));
    }
  }
  if (c.number >= 0) {
    EXPECT_TRUE(result >= 0.0 && result <= c.number) << Double(result);
  } else if (c.number < 0) {
    EXPECT_TRUE(result <= 0.0 && result >= c.number) << Double(result);
  }
}

INSTANTIATE_TEST_SUITE_P(, SqrtTest, ::testing::ValuesIn(kSqrtCases),
                         ByName());

TEST_F(SqrtTest, SweepEqualsTheLoop) {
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
    if (defined_loops::Sqrt(number, r, kSqrtPasses).finished) {
      ASSERT_TRUE(SqrtAsLoop(number, r));
    }
  }
}

}  // namespace

