#include <wordsift/arith.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct PairCase {
  int a;
  int b;
  int result;
};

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
                                           PairCase{INT_MIN, INT_MIN, 0}));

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
                                           ParityCase{INT_MAX, 0}));

struct DivisionCase {
  int dividend;
  int divisor;
  int quotient;
  int remainder;
};

class SubtractionDivisionTest : public ::testing::TestWithParam<DivisionCase> {
};

TEST_P(SubtractionDivisionTest, QuotientAndRemainder) {
  const DivisionCase& c = GetParam();
  EXPECT_EQ(QuotientBySubtraction(&c.dividend, &c.divisor), c.quotient);
  EXPECT_EQ(RemainderBySubtraction(&c.dividend, &c.divisor), c.remainder);
}

INSTANTIATE_TEST_SUITE_P(
    StrictlyGreater, SubtractionDivisionTest,
    ::testing::Values(
        // An exact multiple stops one subtraction early.
        DivisionCase{10, 5, 1, 5}, DivisionCase{10, 1, 9, 1},
        DivisionCase{5, 5, 0, 5}, DivisionCase{11, 5, 2, 1},
        DivisionCase{4, 5, 0, 4}, DivisionCase{0, 5, 0, 0},
        DivisionCase{-7, 5, 0, -7}, DivisionCase{INT_MAX, INT_MAX - 1, 1, 1},
        DivisionCase{INT_MIN, INT_MIN, 0, INT_MIN}));

INSTANTIATE_TEST_SUITE_P(SixteenBitCount, SubtractionDivisionTest,
                         ::testing::Values(DivisionCase{32768, 1, 32767, 1},
                                           DivisionCase{32769, 1, -32768, 1},
                                           DivisionCase{100000, 1, -31073, 1}));

// Subtracting 0 never ends and a negative divisor would climb out of the int
// range: no subtraction is made.
INSTANTIATE_TEST_SUITE_P(
    DivisorBelowOne, SubtractionDivisionTest,
    ::testing::Values(DivisionCase{7, 0, 0, 7}, DivisionCase{7, -3, 0, 7},
                      DivisionCase{INT_MAX, -1, 0, INT_MAX},
                      DivisionCase{-1, INT_MIN, 0, -1},
                      DivisionCase{-7, -3, 0, -7}));

class DoubleLargerBySmallerTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(DoubleLargerBySmallerTest, DoublesTheLargerForEachUnitBeyondOne) {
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
                      PairCase{INT_MAX, INT_MAX, 0}));

struct FlagCase {
  int n;
  unsigned short flag;
};

class IsPrimeTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(IsPrimeTest, NoCandidateUpToHalfDivides) {
  EXPECT_EQ(IsPrime(&GetParam().n), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, IsPrimeTest,
    ::testing::Values(FlagCase{2, 1}, FlagCase{3, 1}, FlagCase{5, 1},
                      FlagCase{7, 1}, FlagCase{97, 1}, FlagCase{65521, 1},
                      FlagCase{1000003, 1}, FlagCase{4, 0}, FlagCase{6, 0},
                      FlagCase{9, 0}, FlagCase{25, 0}, FlagCase{INT_MAX - 1, 0},
                      // Below 2 there is no candidate.
                      FlagCase{0, 1}, FlagCase{1, 1}, FlagCase{-1, 1},
                      FlagCase{-7, 1}, FlagCase{INT_MIN, 1}));

class DivisorSumEqualsNumberTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(DivisorSumEqualsNumberTest, DivisorsUpToHalfSumToTheNumber) {
  EXPECT_EQ(DivisorSumEqualsNumber(&GetParam().n), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DivisorSumEqualsNumberTest,
    ::testing::Values(FlagCase{0, 1}, FlagCase{6, 1}, FlagCase{28, 1},
                      FlagCase{496, 1}, FlagCase{8128, 1}, FlagCase{1, 0},
                      FlagCase{2, 0}, FlagCase{12, 0}, FlagCase{24, 0},
                      FlagCase{-1, 0}, FlagCase{-6, 0}, FlagCase{INT_MIN, 0}));

// From 65534 up the half no longer fits a 16-bit candidate.
INSTANTIATE_TEST_SUITE_P(
    BeyondSixteenBits, DivisorSumEqualsNumberTest,
    ::testing::Values(FlagCase{65534, 0}, FlagCase{65535, 0},
                      FlagCase{65536, 0}, FlagCase{33550335, 0},
                      FlagCase{33550336, 1}, FlagCase{33550337, 0}));

struct PowerCase {
  double x;
  int e;
  double result;
};

class IntegerPowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(IntegerPowerTest, MultipliesOrTakesTheRoot) {
  const PowerCase& c = GetParam();
  EXPECT_EQ(IntegerPower(c.x, c.e), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Exponents, IntegerPowerTest,
    ::testing::Values(
        PowerCase{2.0, 0, 1.0}, PowerCase{0.0, 0, 1.0}, PowerCase{2.5, 1, 2.5},
        PowerCase{2.0, 10, 1024.0}, PowerCase{1.5, 3, 3.375},
        PowerCase{-8.0, 3, -512.0},
        // Each product is rounded on its own.
        PowerCase{1.1, 3, 1.3310000000000004},
        PowerCase{2.0, 2000, std::numeric_limits<double>::infinity()},
        PowerCase{-2.0, 2001, -std::numeric_limits<double>::infinity()},
        PowerCase{0.5, 2000, 0.0}, PowerCase{1.0, INT_MAX, 1.0},
        PowerCase{0.0, INT_MAX, 0.0}));

// A negative exponent takes the root, not the reciprocal.
INSTANTIATE_TEST_SUITE_P(
    NegativeExponents, IntegerPowerTest,
    ::testing::Values(PowerCase{8.0, -3, 2.0}, PowerCase{9.0, -2, 3.0},
                      PowerCase{5.5, -1, 5.5}, PowerCase{0.0, -1, 0.0},
                      PowerCase{-8.0, -3, -1.0}, PowerCase{-5.5, -1, -1.0},
                      PowerCase{3.0, INT_MIN, -1.0},
                      PowerCase{0.0, INT_MIN, -1.0}));

TEST(IntegerPowerTest, NanBaseGivesNan) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(IntegerPower(nan, 2)));
  EXPECT_TRUE(std::isnan(IntegerPower(nan, INT_MAX)));
}

struct RootCase {
  double x;
  int n;
  double root;
};

class NthRootTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(NthRootTest, GivesTheNewtonEstimate) {
  const RootCase& c = GetParam();
  EXPECT_EQ(NthRoot(c.x, c.n), c.root);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, NthRootTest,
    ::testing::Values(RootCase{9.0, 2, 3.0}, RootCase{8.0, 3, 2.0},
                      RootCase{2.0, 2, 1.414213562373095},
                      RootCase{27.0, 3, 3.0000000000000013},
                      RootCase{1.0, 2, 1.000000000000001},
                      RootCase{16.0, 4, 2.0}, RootCase{5.5, 1, 5.5},
                      RootCase{0.5, 2, 0.70710678118654746},
                      RootCase{1e-10, 3, 0.00046415888368037632}));

INSTANTIATE_TEST_SUITE_P(
    OutsideTheDomain, NthRootTest,
    ::testing::Values(RootCase{9.0, 0, -1.0}, RootCase{9.0, -2, -1.0},
                      RootCase{9.0, INT_MIN, -1.0}, RootCase{-4.0, 2, -1.0},
                      RootCase{-1e-300, 2, -1.0},
                      RootCase{-std::numeric_limits<double>::infinity(), 2,
                               -1.0}));

// Newton's first step from 0 would divide 0 by 0.
INSTANTIATE_TEST_SUITE_P(Zero, NthRootTest,
                         ::testing::Values(RootCase{0.0, 2, 0.0},
                                           RootCase{-0.0, 3, 0.0},
                                           RootCase{0.0, INT_MAX, 0.0}));

// Roots of 2^33 and more: where the step would stay at the spacing of the
// doubles, the iteration ends when it stops shrinking.
INSTANTIATE_TEST_SUITE_P(
    LargeX, NthRootTest,
    ::testing::Values(RootCase{8589934592.0, 2, 92681.900023683149},
                      RootCase{73786976294838206464.0, 2, 8589934592.0},
                      RootCase{1e300, 2, 9.9999999999999998e+149},
                      RootCase{1e300, 5, 9.9999999999999995e+59},
                      RootCase{1e300, 10, 1e30},
                      RootCase{DBL_MAX, 2, 1.3407807929942597e+154},
                      RootCase{DBL_MAX, 3, 5.6438030941223623e+102},
                      RootCase{DBL_MAX, 10, 6.6906999803886252e+30}));

// The tolerance is absolute: a root below it comes out only roughly.
INSTANTIATE_TEST_SUITE_P(
    TinyX, NthRootTest,
    ::testing::Values(RootCase{1e-300, 2, 9.5367431640625e-07},
                      RootCase{1e-20, 3, 1.73659433270043e-06}));

// From far above the root a large degree shrinks the estimate slowly: degree
// 1000 still converges for the largest x, larger degrees stop at the cap of
// 1000000 steps.
INSTANTIATE_TEST_SUITE_P(
    LargeDegree, NthRootTest,
    ::testing::Values(RootCase{DBL_MAX, 1000, 2.0335493465839125},
                      RootCase{DBL_MAX, 2000, 5.651187279584349e+87},
                      RootCase{1e300, INT_MAX, 4.6544449756909188e+290}));

TEST(NthRootTest, BreakdownsGiveNan) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(NthRoot(nan, 2)));
  EXPECT_TRUE(std::isnan(NthRoot(nan, 1)));
  EXPECT_TRUE(std::isnan(NthRoot(inf, 2)));
  // The power of the first estimate underflows to 0.
  EXPECT_TRUE(std::isnan(NthRoot(4.9e-324, 2)));
  EXPECT_TRUE(std::isnan(NthRoot(1e-20, 50)));
  EXPECT_TRUE(std::isnan(NthRoot(2.0, INT_MAX)));
}

struct DateCase {
  int date1;
  int date2;
  int duration;
};

class DateDifferenceTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateDifferenceTest, SameDurationInEitherOrder) {
  const DateCase& c = GetParam();
  EXPECT_EQ(DateDifference(&c.date1, &c.date2), c.duration);
  EXPECT_EQ(DateDifference(&c.date2, &c.date1), c.duration);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateDifferenceTest,
    ::testing::Values(DateCase{15032020, 1012000, 14020020},
                      DateCase{15032020, 15032020, 0},
                      // 360 days are 12 months and no year.
                      DateCase{31122020, 1012020, 120000},
                      DateCase{1012021, 31122020, 5000000},
                      DateCase{1012020, 1012021, 1},
                      // Parts out of their ranges are used as they are.
                      DateCase{INT_MAX, INT_MIN, 29077314}));

}  // namespace
