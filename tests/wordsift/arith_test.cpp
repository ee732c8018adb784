#include <wordsift/arith.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "same_bits.h"
#include "wordsift_loops.h"

namespace {

using case_names::ByName;
using case_names::Double;
using case_names::Number;
using doubles::SameBits;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Names a case of two ints by both: 2And3, IntMaxAndMinus1.
template <typename Case>
std::string BothNumbers(const ::testing::TestParamInfo<Case>& info) {
  return Number(info.param.a) + "And" + Number(info.param.b);
}

// Names a case of one int by it: 97, Minus7, IntMin.
template <typename Case>
std::string OneNumber(const ::testing::TestParamInfo<Case>& info) {
  return Number(info.param.n);
}

struct PairCase {
  int a;
  int b;
  int result;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.a << " and " << c.b << " give " << c.result;
}

class AddNumbersTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(AddNumbersTest, AddsAndWraps) {
  const PairCase& c = GetParam();
  EXPECT_EQ(AddNumbers(&c.a, &c.b), c.result);
}

INSTANTIATE_TEST_SUITE_P(Sums, AddNumbersTest,
                         ::testing::Values(PairCase{2, 3, 5},
                                           PairCase{-5, 5, 0},
                                           PairCase{INT_MAX, 1, INT_MIN},
                                           PairCase{INT_MIN, -1, INT_MAX},
                                           PairCase{INT_MIN, INT_MIN, 0}),
                         BothNumbers<PairCase>);

TEST(ExchangeNumbersTest, ExchangesTheTwoValues) {
  int a = 3;
  int b = 7;
  ExchangeNumbers(&a, &b);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 3);
}

TEST(ExchangeNumbersTest, SamePointerTwiceKeepsTheValue) {
  int a = 3;
  ExchangeNumbers(&a, &a);
  EXPECT_EQ(a, 3);
}

struct ParityCase {
  int n;
  unsigned short even;
};

void PrintTo(const ParityCase& c, std::ostream* out) {
  *out << c.n << (c.even == 1 ? " is even" : " is odd");
}

class ParityTest : public ::testing::TestWithParam<ParityCase> {};

TEST_P(ParityTest, EvenAndOddAreOpposites) {
  const ParityCase& c = GetParam();
  EXPECT_EQ(IsEven(&c.n), c.even);
  EXPECT_EQ(IsOdd(&c.n), c.even == 1 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ParityTest,
                         ::testing::Values(ParityCase{0, 1}, ParityCase{1, 0},
                                           ParityCase{-3, 0}, ParityCase{-4, 1},
                                           ParityCase{INT_MIN, 1},
                                           ParityCase{INT_MAX, 0}),
                         OneNumber<ParityCase>);

struct DivisionCase {
  int dividend;
  int divisor;
  int quotient;
  int remainder;
};

void PrintTo(const DivisionCase& c, std::ostream* out) {
  *out << c.dividend << " by " << c.divisor << " gives quotient "
       << c.quotient << " and remainder " << c.remainder;
}

std::string DividendByDivisor(
    const ::testing::TestParamInfo<DivisionCase>& info) {
  return Number(info.param.dividend) + "By" + Number(info.param.divisor);
}

class SubtractionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(SubtractionTest, QuotientAndRemainder) {
  const DivisionCase& c = GetParam();
  EXPECT_EQ(QuotientBySubtraction(&c.dividend, &c.divisor), c.quotient);
  EXPECT_EQ(RemainderBySubtraction(&c.dividend, &c.divisor), c.remainder);
}

INSTANTIATE_TEST_SUITE_P(
    StrictlyGreater, SubtractionTest,
    ::testing::Values(
        // An exact multiple stops one subtraction early.
        DivisionCase{10, 5, 1, 5}, DivisionCase{10, 1, 9, 1},
        DivisionCase{5, 5, 0, 5}, DivisionCase{11, 5, 2, 1},
        DivisionCase{4, 5, 0, 4}, DivisionCase{0, 5, 0, 0},
        DivisionCase{-7, 5, 0, -7}, DivisionCase{INT_MAX, INT_MAX - 1, 1, 1},
        DivisionCase{INT_MIN, INT_MIN, 0, INT_MIN}),
    DividendByDivisor);

INSTANTIATE_TEST_SUITE_P(SixteenBitCount, SubtractionTest,
                         ::testing::Values(DivisionCase{32768, 1, 32767, 1},
                                           DivisionCase{32769, 1, -32768, 1},
                                           DivisionCase{100000, 1, -31073, 1},
                                           // 2147483646 subtractions.
                                           DivisionCase{INT_MAX, 1, -2, 1}),
                         DividendByDivisor);

// Subtracting 0 never ends and a negative divisor would climb out of the int
// range: no subtraction is made.
INSTANTIATE_TEST_SUITE_P(
    DivisorBelowOne, SubtractionTest,
    ::testing::Values(DivisionCase{7, 0, 0, 7}, DivisionCase{7, -3, 0, 7},
                      DivisionCase{INT_MAX, -1, 0, INT_MAX},
                      DivisionCase{-1, INT_MIN, 0, -1},
                      DivisionCase{-7, -3, 0, -7}),
    DividendByDivisor);

class DoubleLargerBySmallerTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(DoubleLargerBySmallerTest, DoublesPerUnitBeyondOne) {
  const PairCase& c = GetParam();
  EXPECT_EQ(DoubleLargerBySmaller(&c.a, &c.b), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, DoubleLargerBySmallerTest,
    ::testing::Values(PairCase{3, 5, 20}, PairCase{5, 3, 20},
                      PairCase{3, 3, 12}, PairCase{1, 9, 9}, PairCase{2, 4, 8},
                      PairCase{5, 1, 5}, PairCase{5, 0, 5}, PairCase{-3, 4, 4},
                      PairCase{-3, -4, -3},
                      // The result wraps in 32 bits.
                      PairCase{32, 27, INT_MIN}, PairCase{35, 31, -1073741824},
                      PairCase{33, 31, 1073741824}, PairCase{40, 40, 0},
                      PairCase{INT_MAX, INT_MAX, 0}),
    BothNumbers<PairCase>);

struct FlagCase {
  int n;
  unsigned short flag;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
  *out << c.n << " gives " << c.flag;
}

class IsPrimeTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(IsPrimeTest, NoCandidateUpToHalfDivides) {
  EXPECT_EQ(IsPrime(&GetParam().n), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, IsPrimeTest,
    ::testing::Values(FlagCase{2, 1}, FlagCase{3, 1}, FlagCase{5, 1},
                      FlagCase{7, 1}, FlagCase{97, 1}, FlagCase{65521, 1},
                      FlagCase{1000003, 1}, FlagCase{INT_MAX, 1},
                      FlagCase{4, 0}, FlagCase{6, 0},
                      FlagCase{9, 0}, FlagCase{25, 0}, FlagCase{INT_MAX - 1, 0},
                      // Below 2 there is no candidate.
                      FlagCase{0, 1}, FlagCase{1, 1}, FlagCase{-1, 1},
                      FlagCase{-7, 1}, FlagCase{INT_MIN, 1}),
    OneNumber<FlagCase>);

class DivisorSumEqualsNumberTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(DivisorSumEqualsNumberTest, SumsUpToTheHalf) {
  EXPECT_EQ(DivisorSumEqualsNumber(&GetParam().n), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DivisorSumEqualsNumberTest,
    ::testing::Values(FlagCase{0, 1}, FlagCase{6, 1}, FlagCase{28, 1},
                      FlagCase{496, 1}, FlagCase{8128, 1}, FlagCase{1, 0},
                      FlagCase{2, 0}, FlagCase{12, 0}, FlagCase{24, 0},
                      FlagCase{-1, 0}, FlagCase{-6, 0}, FlagCase{INT_MIN, 0}),
    OneNumber<FlagCase>);

// From 65534 up the half no longer fits a 16-bit candidate.
INSTANTIATE_TEST_SUITE_P(
    BeyondSixteenBits, DivisorSumEqualsNumberTest,
    ::testing::Values(FlagCase{65534, 0}, FlagCase{65535, 0},
                      FlagCase{65536, 0}, FlagCase{33550335, 0},
                      FlagCase{33550336, 1}, FlagCase{33550337, 0},
                      FlagCase{INT_MAX, 0}),
    OneNumber<FlagCase>);

struct PowerCase {
  const char* name;
  double x;
  int e;
  double result;
};

void PrintTo(const PowerCase& c, std::ostream* out) {
  *out << "IntegerPower(" << Double(c.x) << ", " << c.e << ") gives "
       << Double(c.result);
}

class IntegerPowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(IntegerPowerTest, GivesPowerOrRoot) {
  const PowerCase& c = GetParam();
  EXPECT_EQ(IntegerPower(c.x, c.e), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Exponents, IntegerPowerTest,
    ::testing::Values(
        PowerCase{"TwoToThe0", 2.0, 0, 1.0},
        PowerCase{"ZeroToThe0", 0.0, 0, 1.0},
        PowerCase{"ExponentOne", 2.5, 1, 2.5},
        PowerCase{"TwoToThe10", 2.0, 10, 1024.0},
        PowerCase{"OneAndAHalfCubed", 1.5, 3, 3.375},
        PowerCase{"NegativeBaseCubed", -8.0, 3, -512.0},
        // Each product is rounded on its own.
        PowerCase{"EachProductRounded", 1.1, 3, 1.3310000000000004},
        PowerCase{"OverflowToInfinity", 2.0, 2000, kInf},
        PowerCase{"OverflowToMinusInfinity", -2.0, 2001, -kInf},
        PowerCase{"UnderflowToZero", 0.5, 2000, 0.0},
        PowerCase{"OneToTheIntMax", 1.0, INT_MAX, 1.0},
        PowerCase{"ZeroToTheIntMax", 0.0, INT_MAX, 0.0}),
    ByName());

// A negative exponent takes the root, not the reciprocal.
INSTANTIATE_TEST_SUITE_P(
    NegativeExponents, IntegerPowerTest,
    ::testing::Values(PowerCase{"CubeRootOf8", 8.0, -3, 2.0},
                      PowerCase{"SquareRootOf9", 9.0, -2, 3.0},
                      PowerCase{"MinusOneGivesX", 5.5, -1, 5.5},
                      PowerCase{"MinusOneOfZero", 0.0, -1, 0.0},
                      PowerCase{"RootOfNegativeX", -8.0, -3, -1.0},
                      PowerCase{"MinusOneOfNegativeX", -5.5, -1, -1.0},
                      PowerCase{"IntMin", 3.0, INT_MIN, -1.0},
                      PowerCase{"IntMinOfZero", 0.0, INT_MIN, -1.0}),
    ByName());

TEST(IntegerPowerTest, NanBaseGivesNan) {
  EXPECT_TRUE(std::isnan(IntegerPower(kNan, 2)));
  EXPECT_TRUE(std::isnan(IntegerPower(kNan, INT_MAX)));
}

struct RootCase {
  const char* name;
  double x;
  int n;
  double root;
};

void PrintTo(const RootCase& c, std::ostream* out) {
  *out << "NthRoot(" << Double(c.x) << ", " << c.n << ") gives "
       << Double(c.root);
}

class NthRootTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(NthRootTest, GivesTheNewtonEstimate) {
  const RootCase& c = GetParam();
  EXPECT_EQ(NthRoot(c.x, c.n), c.root);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, NthRootTest,
    ::testing::Values(
        RootCase{"SquareRootOf9", 9.0, 2, 3.0},
        RootCase{"CubeRootOf8", 8.0, 3, 2.0},
        RootCase{"SquareRootOf2", 2.0, 2, 1.414213562373095},
        RootCase{"CubeRootOf27", 27.0, 3, 3.0000000000000013},
        RootCase{"SquareRootOf1", 1.0, 2, 1.000000000000001},
        RootCase{"FourthRootOf16", 16.0, 4, 2.0},
        RootCase{"DegreeOne", 5.5, 1, 5.5},
        RootCase{"DegreeOneOfInfinity", kInf, 1, kInf},
        RootCase{"SquareRootOfAHalf", 0.5, 2, 0.70710678118654746},
        RootCase{"CubeRootOf1eMinus10", 1e-10, 3, 0.00046415888368037632}),
    ByName());

INSTANTIATE_TEST_SUITE_P(
    OutsideTheDomain, NthRootTest,
    ::testing::Values(RootCase{"DegreeZero", 9.0, 0, -1.0},
                      RootCase{"NegativeDegree", 9.0, -2, -1.0},
                      RootCase{"DegreeIntMin", 9.0, INT_MIN, -1.0},
                      RootCase{"NegativeX", -4.0, 2, -1.0},
                      RootCase{"TinyNegativeX", -1e-300, 2, -1.0},
                      RootCase{"MinusInfinity", -kInf, 2, -1.0}),
    ByName());

// Newton's first step from 0 would divide 0 by 0.
INSTANTIATE_TEST_SUITE_P(Zero, NthRootTest,
                         ::testing::Values(RootCase{"PlusZero", 0.0, 2, 0.0},
                                           RootCase{"MinusZero", -0.0, 3, 0.0},
                                           RootCase{"DegreeIntMax", 0.0,
                                                    INT_MAX, 0.0}),
                         ByName());

// Roots of 2^33 and more: where the estimate goes round a cycle whose steps
// stay at the spacing of the doubles, the smallest value of the cycle.
INSTANTIATE_TEST_SUITE_P(
    LargeX, NthRootTest,
    ::testing::Values(
        RootCase{"SquareRootOf2To33", 8589934592.0, 2, 92681.900023683149},
        // Two neighbours in turn: the smaller, whichever of them the walk
        // meets first.
        RootCase{"CycleOfTwo", 0x1.0000000026p+997, 7, 0x1.588cea3f108a4p+142},
        RootCase{"CycleOfTwoAgain", 0x1.0000000045p+997, 7,
                 0x1.588cea3f16802p+142},
        RootCase{"SquareRootOf2To66", 73786976294838206464.0, 2, 8589934592.0},
        RootCase{"SquareRootOf1e300", 1e300, 2, 9.9999999999999998e+149},
        RootCase{"FifthRootOf1e300", 1e300, 5, 9.9999999999999995e+59},
        RootCase{"TenthRootOf1e300", 1e300, 10, 1e30},
        RootCase{"SquareRootOfDblMax", DBL_MAX, 2, 1.3407807929942597e+154},
        RootCase{"CubeRootOfDblMax", DBL_MAX, 3, 5.6438030941223623e+102},
        RootCase{"TenthRootOfDblMax", DBL_MAX, 10, 6.6906999803886252e+30}),
    ByName());

// The tolerance is absolute: a root below it comes out only roughly.
INSTANTIATE_TEST_SUITE_P(
    TinyX, NthRootTest,
    ::testing::Values(
        RootCase{"SquareRootOf1eMinus300", 1e-300, 2, 9.5367431640625e-07},
        RootCase{"CubeRootOf1eMinus20", 1e-20, 3, 1.73659433270043e-06}),
    ByName());

// From far above the root a large degree shrinks the estimate slowly, some
// 700 * n steps, and none of them is cut.
INSTANTIATE_TEST_SUITE_P(
    LargeDegree, NthRootTest,
    ::testing::Values(
        RootCase{"Degree1000OfDblMax", DBL_MAX, 1000, 2.0335493465839125},
        RootCase{"Degree2000OfDblMax", DBL_MAX, 2000, 1.4260257173642319},
        // 1,365,321 and 1,108,369 steps.
        RootCase{"Degree2000Of1e300", 1e300, 2000, 1.4125375446228985},
        RootCase{"Degree5000Of1e100", 1e100, 5000, 1.0471285480686894}),
    ByName());

// From 2^e with e * n >= ilogb(x) + 55 up, a Newton step is -g / n whatever
// the power, and the power is left out there. With a smaller margin it would
// be left out where it still counts: these walks, whose absolute tolerance
// ends them before they settle, then end elsewhere. Each row has e = 0 at
// the margins it catches, so every smaller margin catches it too: the first
// from 50 down, the second from 52 down, the third from 53 down. A margin of
// 54 is wrong only at an estimate of exactly 2^e (for n = 2 one whose
// quotient x / g lies strictly between 2^(e - 54) and 2^(e - 53)); a walk
// from below meets 1 when e = 0, where the rounding of the next estimate to
// 0.5 hides the difference for n = 2, and it meets an exact power of two
// no other way that a search found.
INSTANTIATE_TEST_SUITE_P(
    PowerLeftOut, NthRootTest,
    ::testing::Values(
        RootCase{"MarginOf50", 0x1.b0e79908e300ep-50, 2, 0x1.0024124881cf6p-20},
        RootCase{"MarginOf52", 0x1.ba17f5edc320ep-52, 2, 0x1.000935c428888p-20},
        RootCase{"MarginOf53", 0x1.96444e7e00c8dp-53, 3, 0x1.83297682c17d4p-18}),
    ByName());

TEST(NthRootTest, BreakdownsGiveNan) {
  EXPECT_TRUE(std::isnan(NthRoot(kNan, 2)));
  EXPECT_TRUE(std::isnan(NthRoot(kNan, 1)));
  EXPECT_TRUE(std::isnan(NthRoot(kInf, 2)));
  // The power of the first estimate underflows to 0.
  EXPECT_TRUE(std::isnan(NthRoot(4.9e-324, 2)));
  EXPECT_TRUE(std::isnan(NthRoot(1e-20, 50)));
  EXPECT_TRUE(std::isnan(NthRoot(2.0, INT_MAX)));
}

struct DateCase {
  int a;
  int b;
  int duration;
};

void PrintTo(const DateCase& c, std::ostream* out) {
  *out << "dates " << c.a << " and " << c.b << " are " << c.duration
       << " apart";
}

class DateDifferenceTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateDifferenceTest, SameInEitherOrder) {
  const DateCase& c = GetParam();
  EXPECT_EQ(DateDifference(&c.a, &c.b), c.duration);
  EXPECT_EQ(DateDifference(&c.b, &c.a), c.duration);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateDifferenceTest,
    ::testing::Values(DateCase{15032020, 1012000, 14020020},
                      DateCase{15032020, 15032020, 0},
                      // 360 days are 12 months and no year.
                      DateCase{31122020, 1012020, 120000},
                      DateCase{1012021, 31122020, 5000000},
                      DateCase{1012020, 1012021, 1},
                      // Parts out of their ranges are used as they are: a
                      // month 00, all parts negative, the int range's ends.
                      DateCase{15002020, 1012000, 19110019},
                      DateCase{1008500, 15002020, 21116479},
                      DateCase{-15032020, 1012000, 16044020},
                      // The day's division decides: 31 of month 00 in year
                      // 15, and -1 of month -99 in year -9999.
                      DateCase{31000015, 0, 1010015},
                      DateCase{-1999999, 0, 21020007},
                      DateCase{INT_MAX, INT_MIN, 29077314}),
    BothNumbers<DateCase>);

// ---------------------------------------------------------------------------
// The defined loops, and the routines that compute their results another way
// ---------------------------------------------------------------------------

// The loops give the values they are known by, so they can be trusted on
// their own as the measure of the routines.
TEST(DefinedLoopsTest, SubtractionLoopGivesItsKnownResults) {
  const DivisionCase cases[] = {
      {10, 5, 1, 5}, {11, 5, 2, 1}, {10, 1, 9, 1},  {5, 5, 0, 5},
      {4, 5, 0, 4},  {0, 5, 0, 0},  {-7, 5, 0, -7}, {100000, 1, -31073, 1}};
  for (const DivisionCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    EXPECT_EQ(defined_loops::QuotientBySubtraction(c.dividend, c.divisor),
              c.quotient);
    EXPECT_EQ(defined_loops::RemainderBySubtraction(c.dividend, c.divisor),
              c.remainder);
  }
}

TEST(DefinedLoopsTest, DoublingLoopGivesItsKnownResults) {
  const PairCase cases[] = {{3, 5, 20},   {5, 3, 20}, {3, 3, 12}, {1, 9, 9},
                            {2, 4, 8},    {5, 1, 5},  {5, 0, 5},  {-3, 4, 4},
                            {-3, -4, -3}, {40, 40, 0}};
  for (const PairCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    EXPECT_EQ(defined_loops::DoubleLargerBySmaller(c.a, c.b), c.result);
  }
}

TEST(DefinedLoopsTest, TrialDivisionLoopsGiveTheirKnownResults) {
  const FlagCase primes[] = {{2, 1}, {3, 1},  {5, 1}, {7, 1},  {97, 1},
                             {4, 0}, {6, 0},  {9, 0}, {25, 0}, {0, 1},
                             {1, 1}, {-1, 1}, {-7, 1}};
  for (const FlagCase& c : primes) {
    SCOPED_TRACE(::testing::PrintToString(c));
    EXPECT_EQ(defined_loops::IsPrime(c.n), c.flag);
  }
  // The half is summed: 6 = 1 + 2 + 3, while 24 falls short of 1 + ... + 12.
  const FlagCase sums[] = {{0, 1}, {1, 0},  {2, 0},   {12, 0},   {-6, 0},
                           {6, 1}, {28, 1}, {496, 1}, {8128, 1}, {24, 0}};
  for (const FlagCase& c : sums) {
    SCOPED_TRACE(::testing::PrintToString(c));
    EXPECT_EQ(defined_loops::DivisorSumEqualsNumber(c.n), c.flag);
  }
}

TEST(DefinedLoopsTest, PowerLoopGivesItsKnownResults) {
  EXPECT_EQ(defined_loops::PowerByMultiplication(2.0, 0), 1.0);
  EXPECT_EQ(defined_loops::PowerByMultiplication(0.0, 0), 1.0);
  EXPECT_EQ(defined_loops::PowerByMultiplication(2.5, 1), 2.5);
  EXPECT_EQ(defined_loops::PowerByMultiplication(2.0, 10), 1024.0);
  EXPECT_EQ(defined_loops::PowerByMultiplication(1.5, 3), 3.375);
  EXPECT_EQ(defined_loops::IntegerPower(8.0, -3, 100).value, 2.0);
  EXPECT_EQ(defined_loops::IntegerPower(5.5, -1, 100).value, 5.5);
  EXPECT_EQ(defined_loops::IntegerPower(-8.0, -3, 100).value, -1.0);
  EXPECT_EQ(defined_loops::IntegerPower(3.0, INT_MIN, 100).value, -1.0);
}

TEST(DefinedLoopsTest, NewtonLoopGivesItsKnownResults) {
  const defined_loops::Run nine = defined_loops::NthRoot(9.0, 2, 100);
  EXPECT_TRUE(nine.ended);
  EXPECT_EQ(nine.value, 3.0);
  EXPECT_EQ(nine.steps, 5);
  const RootCase cases[] = {{"", 8.0, 3, 2.0},
                            {"", 2.0, 2, 1.414213562373095},
                            {"", 27.0, 3, 3.0000000000000013},
                            {"", 1.0, 2, 1.000000000000001},
                            {"", 16.0, 4, 2.0},
                            {"", 5.5, 1, 5.5},
                            {"", 9.0, 0, -1.0},
                            {"", 9.0, -2, -1.0},
                            {"", -4.0, 2, -1.0}};
  for (const RootCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    const defined_loops::Run run = defined_loops::NthRoot(c.x, c.n, 100);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.value, c.root);
    if (c.x > 0.0 && c.n >= 2) {
      EXPECT_TRUE(SameBits(
          run.value, defined_loops::NthRootToEndOrCycle(c.x, c.n, 100).value));
    }
  }
}

TEST(DefinedLoopsTest, NewtonLoopNearLargeRootsGoesRoundForEver) {
  // The square root of DBL_MAX lies just below 2^512, and the walk settles
  // there with a step of the spacing of the doubles.
  EXPECT_FALSE(defined_loops::NthRoot(DBL_MAX, 2, 100000).ended);
  const defined_loops::Run run =
      defined_loops::NthRootToEndOrCycle(DBL_MAX, 2, 100000);
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(run.value, 0x1p512);
}

// Two ints with a name that says what the pair reaches.
struct PairArgs {
  const char* name;
  int a;
  int b;
};

void PrintTo(const PairArgs& c, std::ostream* out) {
  *out << c.a << " and " << c.b;
}

// QuotientBySubtraction and RemainderBySubtraction in closed form.
class SubtractionClosedFormTest : public ::testing::TestWithParam<PairArgs> {
};

TEST_P(SubtractionClosedFormTest, EqualsTheLoop) {
  const PairArgs& c = GetParam();
  EXPECT_EQ(QuotientBySubtraction(&c.a, &c.b),
            defined_loops::QuotientBySubtraction(c.a, c.b));
  EXPECT_EQ(RemainderBySubtraction(&c.a, &c.b),
            defined_loops::RemainderBySubtraction(c.a, c.b));
}

INSTANTIATE_TEST_SUITE_P(
    Branches, SubtractionClosedFormTest,
    ::testing::Values(
        PairArgs{"ExactMultiple", 10, 5}, PairArgs{"WithRest", 11, 5},
        PairArgs{"DivisorOne", 10, 1}, PairArgs{"EqualToDivisor", 5, 5},
        PairArgs{"OneAboveDivisor", 6, 5}, PairArgs{"BelowDivisor", 4, 5},
        PairArgs{"Zero", 0, 5}, PairArgs{"Negative", -7, 5},
        PairArgs{"IntMin", INT_MIN, 1},
        PairArgs{"LargestDivisor", INT_MAX, INT_MAX - 1},
        PairArgs{"LargestDividend", INT_MAX, 65536},
        PairArgs{"Count32767", 32768, 1},
        PairArgs{"CountWrapsToMinus32768", 32769, 1},
        PairArgs{"CountWrapsToZero", 65537, 1},
        PairArgs{"CountWrapsToOne", 65538, 1},
        PairArgs{"WrapWithRest", 210002, 3},
        PairArgs{"WrapWithLargeDivisor", INT_MAX, 30000}),
    ByName());

TEST(SubtractionClosedFormTest, SweepEqualsTheLoop) {
  std::mt19937_64 rng(0x51ab);
  for (int i = 0; i < 2000; ++i) {
    // Divisors of every size; counts up to 70000, past the 16-bit wrap.
    const std::int64_t divisor =
        1 +
        static_cast<std::int64_t>(rng() % (std::uint64_t{1} << (rng() % 31)));
    const std::int64_t count = static_cast<std::int64_t>(rng() % 70001);
    const std::int64_t rest =
        static_cast<std::int64_t>(rng() %
                                  static_cast<std::uint64_t>(2 * divisor + 1)) -
        divisor;
    const std::int64_t wide = count * divisor + rest;
    if (wide < INT_MIN || wide > INT_MAX) {
      continue;
    }
    const int a = static_cast<int>(wide);
    const int b = static_cast<int>(divisor);
    SCOPED_TRACE(::testing::PrintToString(PairArgs{"", a, b}));
    ASSERT_EQ(QuotientBySubtraction(&a, &b),
              defined_loops::QuotientBySubtraction(a, b));
    ASSERT_EQ(RemainderBySubtraction(&a, &b),
              defined_loops::RemainderBySubtraction(a, b));
  }
}

// IsPrime and DivisorSumEqualsNumber up to the square root.
struct NumberArgs {
  const char* name;
  int n;
};

void PrintTo(const NumberArgs& c, std::ostream* out) { *out << c.n; }

class TrialDivisionShortcutTest : public ::testing::TestWithParam<NumberArgs> {
};

TEST_P(TrialDivisionShortcutTest, EqualsTheLoops) {
  const int n = GetParam().n;
  EXPECT_EQ(IsPrime(&n), defined_loops::IsPrime(n));
  EXPECT_EQ(DivisorSumEqualsNumber(&n),
            defined_loops::DivisorSumEqualsNumber(n));
}

INSTANTIATE_TEST_SUITE_P(
    Branches, TrialDivisionShortcutTest,
    ::testing::Values(
        NumberArgs{"IntMin", INT_MIN}, NumberArgs{"MinusSix", -6},
        NumberArgs{"MinusOne", -1}, NumberArgs{"Zero", 0}, NumberArgs{"One", 1},
        NumberArgs{"Two", 2}, NumberArgs{"Three", 3}, NumberArgs{"Four", 4},
        NumberArgs{"Eight", 8}, NumberArgs{"Nine", 9},
        NumberArgs{"SquareOfAPrime", 32761},  // 181 * 181
        NumberArgs{"AboveASquare", 32762}, NumberArgs{"BelowASquare", 32760},
        NumberArgs{"ProductOfClosePrimes", 1052651},  // 1021 * 1031
        NumberArgs{"Prime", 65521}, NumberArgs{"LargePrime", 1000003},
        NumberArgs{"Perfect6", 6}, NumberArgs{"Perfect28", 28},
        NumberArgs{"Perfect496", 496}, NumberArgs{"Perfect8128", 8128},
        NumberArgs{"Perfect33550336", 33550336}, NumberArgs{"Abundant24", 24},
        NumberArgs{"Abundant720720", 720720},
        NumberArgs{"HalfAbove16Bits", 65534}, NumberArgs{"Odd65535", 65535}),
    ByName());

TEST(TrialDivisionShortcutTest, SweepEqualsTheLoops) {
  std::mt19937_64 rng(0x9e3779b9);
  for (int i = 0; i < 1500; ++i) {
    const int n = static_cast<int>(rng() % 60100) - 100;
    SCOPED_TRACE(n);
    ASSERT_EQ(IsPrime(&n), defined_loops::IsPrime(n));
    ASSERT_EQ(DivisorSumEqualsNumber(&n),
              defined_loops::DivisorSumEqualsNumber(n));
  }
}

// DoubleLargerBySmaller stops doubling once the result is 0.
class DoublingShortcutTest : public ::testing::TestWithParam<PairArgs> {};

TEST_P(DoublingShortcutTest, EqualsTheLoop) {
  const PairArgs& c = GetParam();
  EXPECT_EQ(DoubleLargerBySmaller(&c.a, &c.b),
            defined_loops::DoubleLargerBySmaller(c.a, c.b));
}

INSTANTIATE_TEST_SUITE_P(
    Branches, DoublingShortcutTest,
    ::testing::Values(PairArgs{"SmallerIsOne", 5, 1},
                      PairArgs{"SmallerIsNegative", -3, 4},
                      PairArgs{"LargerIsZero", 0, -5},
                      PairArgs{"OneDoubling", 7, 2},
                      PairArgs{"LastBitLeft", 33, 32},
                      PairArgs{"ZeroAtTheLastDoubling", 33, 33},
                      PairArgs{"ZeroHalfWay", 40, 40},
                      PairArgs{"ZeroLongBeforeTheEnd", 100000, 70000},
                      PairArgs{"BothIntMin", INT_MIN, INT_MIN}),
    ByName());

TEST(DoublingShortcutTest, SweepEqualsTheLoop) {
  std::mt19937_64 rng(0xd0b1e);
  for (int i = 0; i < 2000; ++i) {
    const int a = static_cast<int>(static_cast<std::uint32_t>(rng()));
    // Mostly the first few dozen doublings, where the bits run out.
    const int b = i % 10 == 0 ? static_cast<int>(rng() % 100000)
                              : static_cast<int>(rng() % 80) - 10;
    SCOPED_TRACE(::testing::PrintToString(PairArgs{"", a, b}));
    ASSERT_EQ(DoubleLargerBySmaller(&a, &b),
              defined_loops::DoubleLargerBySmaller(a, b));
  }
}

// IntegerPower stops multiplying once a product repeats or is NaN.
struct PowerArgs {
  const char* name;
  double x;
  int e;
};

void PrintTo(const PowerArgs& c, std::ostream* out) {
  *out << "IntegerPower(" << Double(c.x) << ", " << c.e << ")";
}

class PowerShortcutTest : public ::testing::TestWithParam<PowerArgs> {};

TEST_P(PowerShortcutTest, EqualsTheLoop) {
  const PowerArgs& c = GetParam();
  const defined_loops::Run run = defined_loops::IntegerPower(c.x, c.e, 100000);
  ASSERT_TRUE(run.ended);
  EXPECT_TRUE(SameBits(run.value, IntegerPower(c.x, c.e)));
}

INSTANTIATE_TEST_SUITE_P(
    Branches, PowerShortcutTest,
    ::testing::Values(PowerArgs{"ExponentZero", 2.5, 0},
                      PowerArgs{"ExponentOne", 2.5, 1},
                      PowerArgs{"EveryProductRounds", 1.1, 30},
                      PowerArgs{"NearOne", 1.0 + 0x1p-52, 100000},
                      PowerArgs{"BaseOne", 1.0, 100000},
                      PowerArgs{"BaseMinusOne", -1.0, 99999},
                      PowerArgs{"BaseZero", 0.0, 100000},
                      // -0 * -0 is +0: equal, but of the other sign.
                      PowerArgs{"NegativeZeroBase", -0.0, 100001},
                      PowerArgs{"UnderflowToZero", 0.5, 2000},
                      PowerArgs{"UnderflowToSignedZeros", -0.5, 2001},
                      PowerArgs{"StuckAtASubnormal", 0.9, 10000},
                      PowerArgs{"Overflow", 2.0, 2000},
                      PowerArgs{"OverflowToSignedInfinities", -2.0, 2001},
                      PowerArgs{"InfiniteBase", kInf, 50},
                      PowerArgs{"NanBase", kNan, 50},
                      PowerArgs{"InfinityTimesZero", 1e300, 3},
                      PowerArgs{"RootOfPositive", 8.0, -3},
                      PowerArgs{"RootOfNegative", -8.0, -3},
                      PowerArgs{"MostNegativeExponent", 3.0, INT_MIN}),
    ByName());

TEST(PowerShortcutTest, SweepEqualsTheLoop) {
  std::mt19937_64 rng(0xb0b);
  for (int i = 0; i < 2000; ++i) {
    double x = 0.0;
    switch (i % 3) {
      case 0:  // any double: NaNs, infinities, subnormals
        x = std::bit_cast<double>(rng());
        break;
      case 1:  // within a few units of +-1
        x = (i % 2 == 0 ? 1.0 : -1.0) +
            static_cast<double>(static_cast<int>(rng() % 17) - 8) * 0x1p-52;
        break;
      default:  // up to +-4 in steps of 1/64
        x = static_cast<double>(static_cast<int>(rng() % 513) - 256) / 64.0;
        break;
    }
    const int e = static_cast<int>(rng() % 3000);
    SCOPED_TRACE(::testing::PrintToString(PowerArgs{"", x, e}));
    ASSERT_TRUE(SameBits(defined_loops::PowerByMultiplication(x, e),
                         IntegerPower(x, e)));
  }
}

// NthRoot: the power left out far above the root, and the cycles found.
struct RootArgs {
  const char* name;
  double x;
  int n;
};

void PrintTo(const RootArgs& c, std::ostream* out) {
  *out << "NthRoot(" << Double(c.x) << ", " << c.n << ")";
}

class NewtonShortcutTest : public ::testing::TestWithParam<RootArgs> {};

// A walk that ends gives its last estimate; one that goes round a cycle,
// the smallest value of the cycle.
TEST_P(NewtonShortcutTest, EqualsTheLoop) {
  const RootArgs& c = GetParam();
  const defined_loops::Run run =
      c.x > 0.0 && c.n >= 2
          ? defined_loops::NthRootToEndOrCycle(c.x, c.n, 10000000)
          : defined_loops::NthRoot(c.x, c.n, 10000000);
  ASSERT_NE(run.steps, -1) << "the loop neither ended nor repeated";
  EXPECT_TRUE(SameBits(run.value, NthRoot(c.x, c.n)));
}

INSTANTIATE_TEST_SUITE_P(
    Branches, NewtonShortcutTest,
    ::testing::Values(
        RootArgs{"DegreeOne", kInf, 1}, RootArgs{"NegativeX", -4.0, 2},
        RootArgs{"DegreeZero", 9.0, 0}, RootArgs{"Square", 9.0, 2},
        RootArgs{"Cube", 27.0, 3},
        // Starts below the root, jumps far above it and walks down.
        RootArgs{"TenthRootOfTwo", 2.0, 10}, RootArgs{"TinyRoot", 1e-300, 2},
        RootArgs{"TinyRootOfDegree7", 1e-5, 7},
        // Its 2484th step is exactly -0.000001, not strictly inside the
        // tolerance: the walk goes on for one more step.
        RootArgs{"StepOfExactlyTheTolerance", 0x1.a268578b80751p-157, 6},
        // Each walk crosses the point where the power starts to count.
        RootArgs{"FarAbove", 0x1p200, 2}, RootArgs{"LongWalk", DBL_MAX, 100},
        RootArgs{"LongWalkBelowTwo", 3.0, 40},
        RootArgs{"BelowTwoToThe56", 0x1p-60, 3},
        // Passes estimates from 0.5 to 1, where the power still counts.
        RootArgs{"PowerCountsBelowOne", 0x1.8b382bf0e9aa1p-56, 3},
        // The power underflows to 0 and the estimate to infinity.
        RootArgs{"SubnormalX", 4.9e-324, 3},
        RootArgs{"PowerUnderflows", 1e-20, 50}, RootArgs{"InfiniteX", kInf, 2},
        RootArgs{"NanX", kNan, 3},
        // Roots of 2^33 and more: an end by a step of 0, and cycles.
        RootArgs{"EndsFarAbove2To33", 0x1.0000000002p+997, 7},
        RootArgs{"CycleOfOne", 0x1p+997, 7},
        RootArgs{"CycleOfTwo", 0x1.0000000026p+997, 7},
        RootArgs{"CycleOfTwoAgain", 0x1.0000000045p+997, 7},
        RootArgs{"RootOfDblMax", DBL_MAX, 2},
        RootArgs{"JustAbove2To33", 0x1p+67, 2},
        // The margin of the power of two from which the power is left out:
        // one row for each range of margins below the least that holds.
        RootArgs{"FarAboveMarginOf50", 0x1.b0e79908e300ep-50, 2},
        RootArgs{"FarAboveMarginOf52", 0x1.ba17f5edc320ep-52, 2},
        RootArgs{"FarAboveMarginOf53", 0x1.96444e7e00c8dp-53, 3},
        // Within a factor 2 below that power of two the nearer estimate
        // 2^((ilogb(x) + 56) / n) is tried, and the power is left out from
        // there: walks from below the root (x / n is below it) and from
        // above, and one whose nearer estimate is the power of two itself.
        RootArgs{"NearerFromBelow", 5.0, 12},
        RootArgs{"NearerFromAbove", 1e30, 3},
        RootArgs{"NearerIsThePowerOfTwo", 1e20, 2},
        RootArgs{"NearerOfDegree200", 1e300, 200}),
    ByName());

TEST(NewtonShortcutTest, SweepEqualsTheLoop) {
  std::mt19937_64 rng(0x2007);
  for (int i = 0; i < 2000; ++i) {
    // Every positive finite double is as likely, so every binade is as
    // likely: subnormal x, tiny roots, and roots of 2^33 and more.
    const double x = std::bit_cast<double>(1 + rng() % 0x7fefffffffffffff);
    const int n = 2 + static_cast<int>(rng() % 23);
    const defined_loops::Run run =
        defined_loops::NthRootToEndOrCycle(x, n, 100000);
    ASSERT_NE(run.steps, -1);
    SCOPED_TRACE(::testing::PrintToString(RootArgs{"", x, n}));
    ASSERT_TRUE(SameBits(run.value, NthRoot(x, n)));
  }
}

// Larger degrees walk longer between the nearer estimate and the power of
// two above it, and take more multiplications a power.
TEST(NewtonShortcutTest, SweepOfLargerDegreesEqualsTheLoop) {
  std::mt19937_64 rng(0x2017);
  for (int i = 0; i < 100; ++i) {
    const double x = std::bit_cast<double>(1 + rng() % 0x7fefffffffffffff);
    const int n = 25 + static_cast<int>(rng() % 76);
    const defined_loops::Run run =
        defined_loops::NthRootToEndOrCycle(x, n, 200000);
    ASSERT_NE(run.steps, -1);
    SCOPED_TRACE(::testing::PrintToString(RootArgs{"", x, n}));
    ASSERT_TRUE(SameBits(run.value, NthRoot(x, n)));
  }
}

}  // namespace
