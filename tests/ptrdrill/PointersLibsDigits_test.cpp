#include <ptrdrill/PointersLibs.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kNaNF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();

// --- int -> int routines ---------------------------------------------------

struct IntCase {
  const char* routine_name;
  int (*routine)(int);
  int num;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const IntCase& c) {
  return out << c.routine_name << "(" << c.num << ")";
}

class IntRoutineTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntRoutineTest, BuildsTheStatedValue) {
  EXPECT_EQ(GetParam().routine(GetParam().num), GetParam().expected);
}

#define ROUTINE(name) #name, name

INSTANTIATE_TEST_SUITE_P(
    OppositeNumber, IntRoutineTest,
    ::testing::Values(IntCase{ROUTINE(OppositeNumber), 1234, 4321},
                      IntCase{ROUTINE(OppositeNumber), -123, -321},
                      IntCase{ROUTINE(OppositeNumber), 1200, 21},
                      IntCase{ROUTINE(OppositeNumber), 0, 0},
                      // Beyond 32 bits the reversal keeps its low 32 bits.
                      IntCase{ROUTINE(OppositeNumber), 1000000009, 410065409},
                      IntCase{ROUTINE(OppositeNumber), INT_MIN, 126087180},
                      IntCase{ROUTINE(OppositeNumber), INT_MAX, -1126087180}));

INSTANTIATE_TEST_SUITE_P(
    OddDigitsInNumber, IntRoutineTest,
    ::testing::Values(IntCase{ROUTINE(OddDigitsInNumber), 12345, 531},
                      IntCase{ROUTINE(OddDigitsInNumber), -123, -31},
                      IntCase{ROUTINE(OddDigitsInNumber), 2468, 0},
                      IntCase{ROUTINE(OddDigitsInNumber), INT_MIN, -371},
                      IntCase{ROUTINE(OddDigitsInNumber), INT_MAX, 7371},
                      // 9753197531 wrapped.
                      IntCase{ROUTINE(OddDigitsInNumber), 1357913579,
                              1163262939}));

INSTANTIATE_TEST_SUITE_P(
    EvenDigitsInNumber, IntRoutineTest,
    ::testing::Values(IntCase{ROUTINE(EvenDigitsInNumber), 12345, 42},
                      IntCase{ROUTINE(EvenDigitsInNumber), 102, 20},
                      IntCase{ROUTINE(EvenDigitsInNumber), 201, 2},
                      IntCase{ROUTINE(EvenDigitsInNumber), -1234, -42},
                      IntCase{ROUTINE(EvenDigitsInNumber), 1357, 0},
                      IntCase{ROUTINE(EvenDigitsInNumber), INT_MIN, -8468442},
                      IntCase{ROUTINE(EvenDigitsInNumber), INT_MAX, 468442}));

IntCase SumOfBoth(int num, int expected) {
  return IntCase{
      ROUTINE(SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits), num,
      expected};
}

INSTANTIATE_TEST_SUITE_P(
    SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits, IntRoutineTest,
    ::testing::Values(SumOfBoth(1234, 37), SumOfBoth(-1234, -37),
                      SumOfBoth(2001, 201), SumOfBoth(13579, 13579),
                      // The reversal drops the trailing zeros first.
                      SumOfBoth(1200, 3), SumOfBoth(102, 3), SumOfBoth(0, 0),
                      // The reversal of INT_MAX wraps to a negative number.
                      SumOfBoth(INT_MAX, -89773)));

// --- flags and counts over one int -----------------------------------------

struct CountCase {
  int number;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c) {
  return out << c.number << " -> " << c.expected;
}

class EvenNumberTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(EvenNumberTest, FollowsTheLowestBit) {
  EXPECT_EQ(EvenNumber(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, EvenNumberTest,
                         ::testing::Values(CountCase{0, 1}, CountCase{-4, 1},
                                           CountCase{7, 0}, CountCase{-3, 0},
                                           CountCase{INT_MIN, 1},
                                           CountCase{INT_MAX, 0}));

class CountDigitsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountDigitsTest, CountsTheWalk) {
  EXPECT_EQ(CountDigits(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, CountDigitsTest,
                         ::testing::Values(CountCase{0, 0}, CountCase{9, 1},
                                           CountCase{-123, 3},
                                           CountCase{1000000000, 10},
                                           CountCase{INT_MIN, 10},
                                           CountCase{INT_MAX, 10}));

class ForeignDigitsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ForeignDigitsTest, AnswersWhetherNoDigitRepeats) {
  EXPECT_EQ(ForeignDigits(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ForeignDigitsTest,
    ::testing::Values(CountCase{123, 1}, CountCase{1231, 0}, CountCase{100, 0},
                      CountCase{7, 1}, CountCase{0, 1},
                      CountCase{1023456789, 1}, CountCase{1123456789, 0},
                      // Negative digits are passed on as 65536 + d and never
                      // counted: only repeated zeros are seen.
                      CountCase{-1231, 1}, CountCase{-100, 0},
                      CountCase{INT_MIN, 1}, CountCase{INT_MAX, 0}));

// --- two ints --------------------------------------------------------------

struct PairCase {
  int first;
  int second;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const PairCase& c) {
  return out << "(" << c.first << ", " << c.second << ") -> " << c.expected;
}

class CountADigitInNumberTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(CountADigitInNumberTest, CountsMatchingDigits) {
  EXPECT_EQ(CountADigitInNumber(
                GetParam().first,
                static_cast<short unsigned int>(GetParam().second)),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CountADigitInNumberTest,
    ::testing::Values(PairCase{1211, 1, 3}, PairCase{100, 0, 2},
                      PairCase{0, 0, 0}, PairCase{-121, 1, 0},
                      PairCase{-101, 0, 1}, PairCase{5, 10, 0},
                      PairCase{1211, 65535, 0}, PairCase{INT_MAX, 4, 3},
                      PairCase{INT_MIN, 8, 0}));

class GetDigitTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(GetDigitTest, PicksTheDigitAtTheLocation) {
  EXPECT_EQ(GetDigit(GetParam().first,
                     static_cast<short unsigned int>(GetParam().second)),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GetDigitTest,
    ::testing::Values(PairCase{12345, 0, 5}, PairCase{12345, 4, 1},
                      PairCase{12345, 5, 0}, PairCase{12345, 65535, 0},
                      PairCase{-123, 0, -3}, PairCase{0, 0, 0},
                      PairCase{INT_MIN, 0, -8}, PairCase{INT_MIN, 9, -2}));

class CountOfIdenticalDigitsInSomeIndexTest
    : public ::testing::TestWithParam<PairCase> {};

TEST_P(CountOfIdenticalDigitsInSomeIndexTest, CountsAgreeingPositions) {
  EXPECT_EQ(
      CountOfIdenticalDigitsInSomeIndex(GetParam().first, GetParam().second),
      GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CountOfIdenticalDigitsInSomeIndexTest,
    ::testing::Values(PairCase{1234, 1234, 4}, PairCase{105, 2005, 2},
                      PairCase{2005, 105, 2}, PairCase{99, 1299, 2},
                      PairCase{0, 5, 0}, PairCase{-5, 123, 0},
                      PairCase{-12, -12, 2},
                      // The walk follows -1005; its zeros meet those past 3.
                      PairCase{-1005, 3, 2}, PairCase{3, -1005, 2},
                      PairCase{INT_MIN, INT_MIN, 10},
                      PairCase{INT_MIN, INT_MAX, 0}));

class CountOfIdenticalDigitsTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(CountOfIdenticalDigitsTest, CountsEveryEqualPair) {
  EXPECT_EQ(CountOfIdenticalDigits(GetParam().first, GetParam().second),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CountOfIdenticalDigitsTest,
    ::testing::Values(PairCase{112, 21, 3}, PairCase{11, 11, 4},
                      PairCase{12, 12, 2}, PairCase{0, 5, 0},
                      PairCase{-12, -12, 0}, PairCase{12, -12, 0},
                      PairCase{-10, 20, 1}, PairCase{10, -20, 1},
                      PairCase{INT_MAX, INT_MAX, 18},
                      PairCase{INT_MIN, INT_MIN, 0}));

struct ConcatenationCase {
  short int number1;
  short int number2;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const ConcatenationCase& c) {
  return out << "(" << c.number1 << ", " << c.number2 << ") -> " << c.expected;
}

class ConcatenationNumbersTest
    : public ::testing::TestWithParam<ConcatenationCase> {};

TEST_P(ConcatenationNumbersTest, JoinsTheNumbers) {
  EXPECT_EQ(ConcatenationNumbers(GetParam().number1, GetParam().number2),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ConcatenationNumbersTest,
    ::testing::Values(ConcatenationCase{12, 34, 1234},
                      ConcatenationCase{12, 5, 125},
                      ConcatenationCase{0, 34, 34},
                      ConcatenationCase{12, 0, 12},
                      ConcatenationCase{21474, 3647, 214743647},
                      ConcatenationCase{12, -34, 1166},
                      ConcatenationCase{-12, 34, -1166},
                      ConcatenationCase{-12, -34, -1234},
                      // The product saturates, the sum wraps.
                      ConcatenationCase{32767, 10000, -2147473649},
                      ConcatenationCase{-32768, -32768, 2147450880}));

// --- base reading ----------------------------------------------------------

struct BaseCase {
  float num;
  float base;
  short unsigned int rest_size;
  float expected;
};

std::ostream& operator<<(std::ostream& out, const BaseCase& c) {
  return out << "(" << c.num << ", " << c.base << ", " << c.rest_size
             << ") -> " << c.expected;
}

class ConvertBaseToDeciamlTest : public ::testing::TestWithParam<BaseCase> {};

TEST_P(ConvertBaseToDeciamlTest, ReadsTheDecimalDigitsInTheBase) {
  const BaseCase& c = GetParam();
  EXPECT_EQ(ConvertBaseToDeciaml(c.num, c.base, c.rest_size), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    IntegerPart, ConvertBaseToDeciamlTest,
    ::testing::Values(BaseCase{0.0F, 2.0F, 0, 0.0F},
                      BaseCase{101.0F, 2.0F, 0, 5.0F},
                      BaseCase{255.0F, 16.0F, 0, 597.0F},
                      BaseCase{9.0F, 2.0F, 0, 9.0F},  // digits not checked
                      BaseCase{12.0F, 10.0F, 0, 12.0F}));

INSTANTIATE_TEST_SUITE_P(
    FractionPlacement, ConvertBaseToDeciamlTest,
    ::testing::Values(BaseCase{10.25F, 2.0F, 2, 4.25F},
                      // Zeros right after the point do not move the fraction.
                      BaseCase{0.05F, 8.0F, 2, 0.625F},
                      // Only rest_size % 10 counts; trailing zeros keep
                      // their place.
                      BaseCase{17.5F, 8.0F, 1, 15.625F},
                      BaseCase{17.5F, 8.0F, 3, 15.625F},
                      BaseCase{17.5F, 8.0F, 11, 15.625F},
                      BaseCase{17.5F, 8.0F, 65535, 15.625F},
                      BaseCase{17.5F, 8.0F, 10, 15.0F},
                      // The digits of the single-precision value: 10.1099996
                      // and 7.69999981.
                      BaseCase{10.11F, 2.0F, 2, 2.5F},
                      BaseCase{7.7F, 8.0F, 1, 7.75F},
                      BaseCase{-17.5F, 8.0F, 1, -15.625F}));

INSTANTIATE_TEST_SUITE_P(
    OutsideTheContract, ConvertBaseToDeciamlTest,
    ::testing::Values(
        // The integer part saturates; the fraction digits are GetRest's.
        BaseCase{kNaNF, 8.0F, 1, 0.0F},
        BaseCase{1e10F, 10.0F, 0, 2147483648.0F},  // 2147483647 rounded
        BaseCase{-kInfF, 10.0F, 0, -2147483648.0F},
        BaseCase{kInfF, 2.0F, 3, 2563.875F}));  // 2147483647 and .647

// --- six-place values ------------------------------------------------------

struct SixPlaceCase {
  const char* routine_name;
  int (*routine)(double);
  double number;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const SixPlaceCase& c) {
  return out << c.routine_name << "(" << c.number << ")";
}

class DigitSumTest : public ::testing::TestWithParam<SixPlaceCase> {};

TEST_P(DigitSumTest, SumsTheSixPlaceDigits) {
  EXPECT_EQ(GetParam().routine(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SumOfDigitsNumber, DigitSumTest,
    ::testing::Values(SixPlaceCase{ROUTINE(SumOfDigitsNumber), 12.5, 8},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), -12.5, -8},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), 123.0, 6},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), 0.1, 1},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), 0.29, 11},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), 2147.483647, 46},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), 0.0000004, 0},
                      // Saturated six-place values.
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), kNaN, 0},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), kInf, 46},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), -kInf, -47},
                      SixPlaceCase{ROUTINE(SumOfDigitsNumber), 1e10, 46}));

INSTANTIATE_TEST_SUITE_P(
    SumEvenDigits, DigitSumTest,
    ::testing::Values(SixPlaceCase{ROUTINE(SumEvenDigits), 12.5, 2},
                      SixPlaceCase{ROUTINE(SumEvenDigits), 21.47, 6},
                      SixPlaceCase{ROUTINE(SumEvenDigits), 2.148, 14},
                      SixPlaceCase{ROUTINE(SumEvenDigits), 1357.0, 0},
                      // Collected 8642, scaled again beyond the range.
                      SixPlaceCase{ROUTINE(SumEvenDigits), 24.68, 46},
                      SixPlaceCase{ROUTINE(SumEvenDigits), kNaN, 0}));

INSTANTIATE_TEST_SUITE_P(
    SumOddDigits, DigitSumTest,
    ::testing::Values(SixPlaceCase{ROUTINE(SumOddDigits), 12.5, 6},
                      SixPlaceCase{ROUTINE(SumOddDigits), 2.0, 0},
                      SixPlaceCase{ROUTINE(SumOddDigits), -12.5, -6},
                      // INT_MIN collects -371.
                      SixPlaceCase{ROUTINE(SumOddDigits), -kInf, -11}));

struct TwoDoublesCase {
  double number1;
  double number2;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const TwoDoublesCase& c) {
  return out << "(" << c.number1 << ", " << c.number2 << ") -> " << c.expected;
}

class CommonDigitsInTwoNumbersTest
    : public ::testing::TestWithParam<TwoDoublesCase> {};

TEST_P(CommonDigitsInTwoNumbersTest, AnswersWhetherADigitIsShared) {
  EXPECT_EQ(CommonDigitsInTwoNumbers(GetParam().number1, GetParam().number2),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CommonDigitsInTwoNumbersTest,
    ::testing::Values(
        // Fewer than six decimals: both end in zero digits.
        TwoDoublesCase{12, 34, 1}, TwoDoublesCase{1.5, 2.25, 1},
        TwoDoublesCase{0.123456, 0.789789, 0},
        TwoDoublesCase{0.123456, 0.123789, 1},
        TwoDoublesCase{0.111111, 0.222222, 0},
        TwoDoublesCase{0.000001, 0.000001, 1},
        TwoDoublesCase{0, 5, 0}, TwoDoublesCase{5, 0, 0},
        TwoDoublesCase{-0.5, 0.5, 1},           // the zeros match
        TwoDoublesCase{-0.111111, 0.111111, 0},  // -1 is not 1
        TwoDoublesCase{kNaN, 1, 0}, TwoDoublesCase{kInf, kInf, 1},
        TwoDoublesCase{-kInf, -0.5, 0}));

struct DigitInNumberCase {
  double number;
  short unsigned int digit;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const DigitInNumberCase& c) {
  return out << "(" << c.number << ", " << c.digit << ") -> " << c.expected;
}

class DigitInNumberTest : public ::testing::TestWithParam<DigitInNumberCase> {};

TEST_P(DigitInNumberTest, FindsTheDigit) {
  EXPECT_EQ(DigitInNumber(GetParam().number, GetParam().digit),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DigitInNumberTest,
    ::testing::Values(DigitInNumberCase{12.5, 5, 1},
                      DigitInNumberCase{12.5, 2, 1},
                      DigitInNumberCase{12.5, 0, 1},
                      DigitInNumberCase{12.5, 3, 0},
                      DigitInNumberCase{12.5, 65535, 0},
                      DigitInNumberCase{-12.5, 5, 0},
                      DigitInNumberCase{-12.5, 0, 1},
                      DigitInNumberCase{0, 0, 0},
                      DigitInNumberCase{0.29, 9, 1},
                      DigitInNumberCase{0.29, 8, 0},
                      DigitInNumberCase{2147.483647, 8, 1},
                      DigitInNumberCase{2147.483647, 9, 0},
                      DigitInNumberCase{-2147.483647, 0, 0}));

// Outside the contract the built value wraps to one with no digit 0 to 9
// (+-infinity, 1e10) or is 0 (NaN): no digit is ever found.
class DigitInNumberOutsideTheContractTest
    : public ::testing::TestWithParam<double> {};

TEST_P(DigitInNumberOutsideTheContractTest, FindsNoDigit) {
  for (short unsigned int digit = 0; digit < 10; ++digit) {
    EXPECT_EQ(DigitInNumber(GetParam(), digit), 0) << "digit " << digit;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, DigitInNumberOutsideTheContractTest,
                         ::testing::Values(kNaN, kInf, -kInf, 1e10));

// The digits of the whole part times 10^6 plus GetRest(number, 6) are those
// of the six-place value, also for numbers a hair below a whole number or a
// six-decimal step, where a product rounded up could make them differ.
class DigitInNumberSixPlaceTest : public ::testing::TestWithParam<double> {};

TEST_P(DigitInNumberSixPlaceTest, SeesTheDigitsOfTheSixPlaceValue) {
  const int six_place = static_cast<int>(1000000.0 * GetParam());
  for (short unsigned int digit = 0; digit < 10; ++digit) {
    int has_digit = 0;
    for (int rest = six_place; rest != 0; rest /= 10) {
      has_digit |= static_cast<int>(rest % 10 == digit);
    }
    EXPECT_EQ(DigitInNumber(GetParam(), digit), has_digit) << "digit " << digit;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DigitInNumberSixPlaceTest,
    ::testing::Values(std::nextafter(3.0, 0.0), std::nextafter(-3.0, 0.0),
                      std::nextafter(1.0, 0.0), std::nextafter(2048.0, 0.0),
                      std::nextafter(12.000001, 0.0), 2.9999995, 0.29, 2.675,
                      -0.0000005, 2147.483647, -2147.483647));

}  // namespace
