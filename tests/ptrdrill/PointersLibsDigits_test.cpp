/*
 * Checks routines that take numbers apart into decimal digits and rebuild, count, compare or sum
 * them, for ints, for floats read in another base and for doubles scaled to six decimal places.
 * Routines of one signature share a case struct that carries a function pointer; the others have
 * their own struct and test body. The tables fix the edge behaviour: zero has no digits, digits of
 * a negative number are negative, and results beyond 32 bits wrap or saturate. The last suite
 * derives its expected values in the test body instead of a table.
 */
#include <ptrdrill/PointersLibs.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"

namespace {

using case_names::ByName;
using case_names::Digits;
using case_names::Number;

// Inputs that no int can represent. A plain cast of them to int is undefined in C++, so the cases
// that use them pin down what the routines themselves make of them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kNaNF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();

// --- int -> int routines ---------------------------------------------------

struct IntCase {
  // ROUTINE fills this field and the next one together, so the two have to stay adjacent and in
  // this order.
  const char* routine_name;
  int (*routine)(int);
  int num;
  int expected;
};

void PrintTo(const IntCase& c, std::ostream* out) {
  *out << c.routine_name << "(" << c.num << ") gives " << c.expected;
}

// Names a case by its one argument: Of1234, OfMinus123, OfIntMin.
template <typename Case>
std::string OfNumber(const ::testing::TestParamInfo<Case>& info) {
  // Works for a case struct with an int field num. The number is the whole suffix, so it may occur
  // once per instantiation; the same number in another instantiation is fine, as the prefix
  // differs.
  return "Of" + Number(info.param.num);
}

class IntRoutineTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntRoutineTest, BuildsTheStatedValue) {
  EXPECT_EQ(GetParam().routine(GetParam().num), GetParam().expected);
}

// Expands to two initialisers, the routine's name as a string and the routine itself, so the
// printed name cannot drift from the function called. It fits IntCase and the middle fields of
// SixPlaceCase.
#define ROUTINE(name) #name, name

// The lowest digit becomes the highest, so trailing zeros vanish: 1200 gives 21. INT_MAX reversed
// is 7463847412; taking off 2 * 2^32 = 8589934592 gives -1126087180.
INSTANTIATE_TEST_SUITE_P(
    OppositeNumber, IntRoutineTest,
    ::testing::Values(IntCase{ROUTINE(OppositeNumber), 1234, 4321},
                      IntCase{ROUTINE(OppositeNumber), -123, -321},
                      IntCase{ROUTINE(OppositeNumber), 1200, 21},
                      IntCase{ROUTINE(OppositeNumber), 0, 0},
                      // Beyond 32 bits the reversal keeps its low 32 bits.
                      IntCase{ROUTINE(OppositeNumber), 1000000009, 410065409},
                      IntCase{ROUTINE(OppositeNumber), INT_MIN, 126087180},
                      IntCase{ROUTINE(OppositeNumber), INT_MAX, -1126087180}),
    OfNumber<IntCase>);

// The odd digits are collected from the lowest up, so they come out reversed: 12345 gives 5, 3, 1
// and thus 531. The sign stays, and a number without odd digits gives 0.
INSTANTIATE_TEST_SUITE_P(
    OddDigitsInNumber, IntRoutineTest,
    ::testing::Values(IntCase{ROUTINE(OddDigitsInNumber), 12345, 531},
                      IntCase{ROUTINE(OddDigitsInNumber), -123, -31},
                      IntCase{ROUTINE(OddDigitsInNumber), 2468, 0},
                      IntCase{ROUTINE(OddDigitsInNumber), INT_MIN, -371},
                      IntCase{ROUTINE(OddDigitsInNumber), INT_MAX, 7371},
                      // 9753197531 wrapped.
                      IntCase{ROUTINE(OddDigitsInNumber), 1357913579,
                              1163262939}),
    OfNumber<IntCase>);

// Zero counts as an even digit but shows only after another one: 102 yields 2 then 0, which is 20,
// while 201 yields 0 then 2, which is 2.
INSTANTIATE_TEST_SUITE_P(
    EvenDigitsInNumber, IntRoutineTest,
    ::testing::Values(IntCase{ROUTINE(EvenDigitsInNumber), 12345, 42},
                      IntCase{ROUTINE(EvenDigitsInNumber), 102, 20},
                      IntCase{ROUTINE(EvenDigitsInNumber), 201, 2},
                      IntCase{ROUTINE(EvenDigitsInNumber), -1234, -42},
                      IntCase{ROUTINE(EvenDigitsInNumber), 1357, 0},
                      IntCase{ROUTINE(EvenDigitsInNumber), INT_MIN, -8468442},
                      IntCase{ROUTINE(EvenDigitsInNumber), INT_MAX, 468442}),
    OfNumber<IntCase>);

// The odd and the even digits form one number each, in their original order, and the two are
// added: 1234 gives 13 + 24 = 37, and 2001 gives 1 + 200 = 201. For INT_MAX the wrapped reversal
// -1126087180 gives -1711 - 88062 = -89773.
IntCase SumOfBoth(int num, int expected) {
  return IntCase{
      ROUTINE(SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits), num,
      expected};
}

// SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits: its whole name
// leaves no room for the case's in a test name.
INSTANTIATE_TEST_SUITE_P(
    SumOfBoth, IntRoutineTest,
    ::testing::Values(SumOfBoth(1234, 37), SumOfBoth(-1234, -37),
                      SumOfBoth(2001, 201), SumOfBoth(13579, 13579),
                      // The reversal drops the trailing zeros first.
                      SumOfBoth(1200, 3), SumOfBoth(102, 3), SumOfBoth(0, 0),
                      // The reversal of INT_MAX wraps to a negative number.
                      SumOfBoth(INT_MAX, -89773)),
    OfNumber<IntCase>);

// --- flags and counts over one int -----------------------------------------

struct CountCase {
  int num;
  int expected;
};

void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.num << " gives " << c.expected;
}

class EvenNumberTest : public ::testing::TestWithParam<CountCase> {};

// The negative odd case matters because -3 % 2 is -1 in C++, so a comparison of the remainder with
// 1 would take -3 for even.
TEST_P(EvenNumberTest, FollowsTheLowestBit) {
  EXPECT_EQ(EvenNumber(GetParam().num), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, EvenNumberTest,
                         ::testing::Values(CountCase{0, 1}, CountCase{-4, 1},
                                           CountCase{7, 0}, CountCase{-3, 0},
                                           CountCase{INT_MIN, 1},
                                           CountCase{INT_MAX, 0}),
                         OfNumber<CountCase>);

class CountDigitsTest : public ::testing::TestWithParam<CountCase> {};

// The count is the number of divisions by 10 until nothing is left, so 0 has no digits, and the
// sign adds none: -123 gives 3.
TEST_P(CountDigitsTest, CountsTheWalk) {
  EXPECT_EQ(CountDigits(GetParam().num), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, CountDigitsTest,
                         ::testing::Values(CountCase{0, 0}, CountCase{9, 1},
                                           CountCase{-123, 3},
                                           CountCase{1000000000, 10},
                                           CountCase{INT_MIN, 10},
                                           CountCase{INT_MAX, 10}),
                         OfNumber<CountCase>);

class ForeignDigitsTest : public ::testing::TestWithParam<CountCase> {};

// The result is 1 when all digits differ and 0 when one repeats. 1023456789 uses each of the ten
// digits once, the longest number that can pass without a repeat.
TEST_P(ForeignDigitsTest, AnswersWhetherNoDigitRepeats) {
  EXPECT_EQ(ForeignDigits(GetParam().num), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ForeignDigitsTest,
    ::testing::Values(CountCase{123, 1}, CountCase{1231, 0}, CountCase{100, 0},
                      CountCase{7, 1}, CountCase{0, 1},
                      CountCase{1023456789, 1}, CountCase{1123456789, 0},
                      // Negative digits are passed on as 65536 + d and never
                      // counted: only repeated zeros are seen.
                      CountCase{-1231, 1}, CountCase{-100, 0},
                      CountCase{INT_MIN, 1}, CountCase{INT_MAX, 0}),
    OfNumber<CountCase>);

// --- two ints --------------------------------------------------------------

struct PairCase {
  // Both fields are int so that one struct serves several routines; tests of routines with a short
  // unsigned int parameter cast the second one.
  int first;
  int second;
  int expected;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << "(" << c.first << ", " << c.second << ") gives " << c.expected;
}

// Names a case by its two arguments: 105And2005, Minus1005And3.
std::string PairName(const ::testing::TestParamInfo<PairCase>& info) {
  return Number(info.param.first) + "And" + Number(info.param.second);
}

class CountADigitInNumberTest : public ::testing::TestWithParam<PairCase> {};

// The digit is unsigned, so the digits of a negative number match nothing except zero: -121 holds
// no 1, yet -101 holds one 0. The number 0 has no digits, so not even a 0 is found in it.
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
                      PairCase{INT_MIN, 8, 0}),
    [](const ::testing::TestParamInfo<PairCase>& info) {
      // Both values go into the name because 1211 appears with two different digits.
      return "Digit" + Number(info.param.second) + "In" +
             Number(info.param.first);
    });

class GetDigitTest : public ::testing::TestWithParam<PairCase> {};

// Locations count from 0 at the lowest digit: location 4 of 12345 is 1. Past the highest digit the
// answer is 0, which cannot be told from a real zero digit, and a negative number gives a negative
// digit.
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
                      PairCase{INT_MIN, 0, -8}, PairCase{INT_MIN, 9, -2}),
    [](const ::testing::TestParamInfo<PairCase>& info) {
      return "At" + Number(info.param.second) + "Of" +
             Number(info.param.first);
    });

class CountOfIdenticalDigitsInSomeIndexTest
    : public ::testing::TestWithParam<PairCase> {};

// Digits are compared position by position from the lowest one, and the shorter number reads as
// zeros beyond its end: 105 and 2005 agree in 5 and 0, then 1 meets 0 and 0 meets 2. Signs take
// part, so -12 matches -12 in both places.
TEST_P(CountOfIdenticalDigitsInSomeIndexTest, Counts) {
  EXPECT_EQ(
      CountOfIdenticalDigitsInSomeIndex(GetParam().first, GetParam().second),
      GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CountOfIdenticalDigitsInSomeIndexTest,
    ::testing::Values(PairCase{1234, 1234, 4}, PairCase{105, 2005, 2},
                      PairCase{2005, 105, 2}, PairCase{99, 1299, 2},
                      PairCase{0, 5, 0}, PairCase{-5, 123, 0},
                      PairCase{-12, -12, 2},
                      // The walk follows -1005; its zeros meet those past 3.
                      PairCase{-1005, 3, 2}, PairCase{3, -1005, 2},
                      PairCase{INT_MIN, INT_MIN, 10},
                      PairCase{INT_MIN, INT_MAX, 0}),
    PairName);

class CountOfIdenticalDigitsTest : public ::testing::TestWithParam<PairCase> {};

// Each digit of one number is paired with each of the other, so repeats multiply: 112 and 21 give
// 2 * 1 pairs of ones and one pair of twos, 3 in all. INT_MAX with itself gives 9 for its three
// fours, 4 for its two sevens and 5 for the rest, 18. Negative digits match nothing, not even each
// other; zeros still do.
TEST_P(CountOfIdenticalDigitsTest, CountsEveryEqualPair) {
  EXPECT_EQ(CountOfIdenticalDigits(GetParam().first, GetParam().second),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CountOfIdenticalDigitsTest,
    ::testing::Values(PairCase{112, 21, 3}, PairCase{11, 11, 4},
                      PairCase{12, 12, 2}, PairCase{0, 5, 0},
                      PairCase{-12, -12, 0}, PairCase{12, -12, 0},
                      PairCase{-10, 20, 1}, PairCase{10, -20, 1},
                      PairCase{INT_MAX, INT_MAX, 18},
                      PairCase{INT_MIN, INT_MIN, 0}),
    PairName);

struct ConcatenationCase {
  // Two shorts can still join to more than an int holds: 32767 and 10000 need ten digits.
  short int number1;
  short int number2;
  int expected;
};

void PrintTo(const ConcatenationCase& c, std::ostream* out) {
  *out << "(" << c.number1 << ", " << c.number2 << ") gives " << c.expected;
}

class ConcatenationNumbersTest
    : public ::testing::TestWithParam<ConcatenationCase> {};

// The first number is shifted by the digit count of the second, which is then added with its own
// sign: 12 and -34 give 1200 - 34 = 1166. A second number of 0 has no digits and shifts nothing,
// so 12 and 0 give 12.
TEST_P(ConcatenationNumbersTest, JoinsTheNumbers) {
  EXPECT_EQ(ConcatenationNumbers(GetParam().number1, GetParam().number2),
            GetParam().expected);
}

// In the saturated row 32767 * 100000 stops at 2147483647, and adding 10000 wraps to -2147473649.
// In the last row INT_MIN - 32768 wraps to 2147450880.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ConcatenationNumbersTest,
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
                      ConcatenationCase{-32768, -32768, 2147450880}),
    [](const ::testing::TestParamInfo<ConcatenationCase>& info) {
      return Number(info.param.number1) + "And" + Number(info.param.number2);
    });

// --- base reading ----------------------------------------------------------

struct BaseCase {
  const char* name;
  float num;
  float base;
  // How many decimal places of num are read as the fraction.
  short unsigned int rest_size;
  float expected;
};

void PrintTo(const BaseCase& c, std::ostream* out) {
  *out << "(" << Digits(c.num) << ", " << Digits(c.base) << ", "
       << c.rest_size << ") gives " << Digits(c.expected);
}

class ConvertBaseToDeciamlTest : public ::testing::TestWithParam<BaseCase> {};

TEST_P(ConvertBaseToDeciamlTest, ReadsInTheBase) {
  const BaseCase& c = GetParam();
  // Exact comparison works because the expected fractions are sums of eighths or quarters, which a
  // float holds exactly. A new row with a fraction in base 10 may need a tolerance.
  EXPECT_EQ(ConvertBaseToDeciaml(c.num, c.base, c.rest_size), c.expected);
}

// The decimal digits of num are taken as digits of the base: 255 in base 16 is 2 * 256 + 5 * 16 +
// 5 = 597.
INSTANTIATE_TEST_SUITE_P(
    IntegerPart, ConvertBaseToDeciamlTest,
    ::testing::Values(BaseCase{"0InBase2", 0.0F, 2.0F, 0, 0.0F},
                      BaseCase{"101InBase2", 101.0F, 2.0F, 0, 5.0F},
                      BaseCase{"255InBase16", 255.0F, 16.0F, 0, 597.0F},
                      // Digits are not checked against the base.
                      BaseCase{"9InBase2", 9.0F, 2.0F, 0, 9.0F},
                      BaseCase{"12InBase10", 12.0F, 10.0F, 0, 12.0F}),
    ByName());

// 10.25 in base 2 is 2 for the whole part plus 2 / 2 + 5 / 4 = 2.25, together 4.25. For 0.05 in
// base 8 the 5 counts as 5 / 8, not 5 / 64. A rest_size of 65535 acts as 5, and one of 10 as 0,
// which drops the fraction.
INSTANTIATE_TEST_SUITE_P(
    Fraction, ConvertBaseToDeciamlTest,
    ::testing::Values(BaseCase{"10_25InBase2", 10.25F, 2.0F, 2, 4.25F},
                      // Zeros right after the point do not move the fraction.
                      BaseCase{"0_05InBase8", 0.05F, 8.0F, 2, 0.625F},
                      // Only rest_size % 10 counts; trailing zeros keep
                      // their place.
                      BaseCase{"17_5InBase8Rest1", 17.5F, 8.0F, 1, 15.625F},
                      BaseCase{"17_5InBase8Rest3", 17.5F, 8.0F, 3, 15.625F},
                      BaseCase{"17_5InBase8Rest11", 17.5F, 8.0F, 11, 15.625F},
                      BaseCase{"17_5InBase8Rest65535", 17.5F, 8.0F, 65535,
                               15.625F},
                      BaseCase{"17_5InBase8Rest10", 17.5F, 8.0F, 10, 15.0F},
                      // The digits of the single-precision value: 10.1099996
                      // and 7.69999981.
                      BaseCase{"10_11InBase2", 10.11F, 2.0F, 2, 2.5F},
                      BaseCase{"7_7InBase8", 7.7F, 8.0F, 1, 7.75F},
                      BaseCase{"Minus17_5InBase8", -17.5F, 8.0F, 1, -15.625F}),
    ByName());

// For infinity in base 2 the digits of 2147483647 weigh 2559 in all and those of .647 give 6 / 2 +
// 4 / 4 + 7 / 8 = 4.875, hence 2563.875.
INSTANTIATE_TEST_SUITE_P(
    Outside, ConvertBaseToDeciamlTest,
    ::testing::Values(
        // The integer part saturates; the fraction digits are GetRest's.
        BaseCase{"NaNInBase8", kNaNF, 8.0F, 1, 0.0F},
        // 2147483647 rounded to single precision.
        BaseCase{"1e10InBase10", 1e10F, 10.0F, 0, 2147483648.0F},
        BaseCase{"MinusInfInBase10", -kInfF, 10.0F, 0, -2147483648.0F},
        // 2147483647 and .647.
        BaseCase{"InfInBase2Rest3", kInfF, 2.0F, 3, 2563.875F}),
    ByName());

// --- six-place values ------------------------------------------------------

struct SixPlaceCase {
  // Used as the test name, so it has to be unique within its instantiation and free of points and
  // minus signs.
  const char* name;
  const char* routine_name;
  int (*routine)(double);
  double number;
  int expected;
};

void PrintTo(const SixPlaceCase& c, std::ostream* out) {
  *out << c.routine_name << "(" << Digits(c.number) << ") gives "
       << c.expected;
}

class DigitSumTest : public ::testing::TestWithParam<SixPlaceCase> {};

// The number is scaled by 1000000 and cut to an int before its digits are added, so 12.5 becomes
// 12500000 and gives 8. A negative number gives a negative sum.
TEST_P(DigitSumTest, SumsTheSixPlaceDigits) {
  EXPECT_EQ(GetParam().routine(GetParam().number), GetParam().expected);
}

// 0.29 guards the scaling: 290000 sums to 11, while a product cut to 289999 would give 46.
// Infinity stops at INT_MAX, whose digits sum to 46; minus infinity stops at INT_MIN, which ends
// in 8 and gives -47.
INSTANTIATE_TEST_SUITE_P(
    SumOfDigitsNumber, DigitSumTest,
    ::testing::Values(
        SixPlaceCase{"Of12_5", ROUTINE(SumOfDigitsNumber), 12.5, 8},
        SixPlaceCase{"OfMinus12_5", ROUTINE(SumOfDigitsNumber), -12.5, -8},
        SixPlaceCase{"Of123", ROUTINE(SumOfDigitsNumber), 123.0, 6},
        SixPlaceCase{"Of0_1", ROUTINE(SumOfDigitsNumber), 0.1, 1},
        SixPlaceCase{"Of0_29", ROUTINE(SumOfDigitsNumber), 0.29, 11},
        SixPlaceCase{"Of2147_483647", ROUTINE(SumOfDigitsNumber), 2147.483647,
                     46},
        SixPlaceCase{"Of0_0000004", ROUTINE(SumOfDigitsNumber), 0.0000004, 0},
        // Saturated six-place values.
        SixPlaceCase{"OfNaN", ROUTINE(SumOfDigitsNumber), kNaN, 0},
        SixPlaceCase{"OfInf", ROUTINE(SumOfDigitsNumber), kInf, 46},
        SixPlaceCase{"OfMinusInf", ROUTINE(SumOfDigitsNumber), -kInf, -47},
        SixPlaceCase{"Of1e10", ROUTINE(SumOfDigitsNumber), 1e10, 46}),
    ByName());

// The even digits are first collected into a number, which is then scaled and summed in its turn.
// 2.148 collects 842, and 842000000 still fits an int, giving 14; 8642 * 1000000 does not, so the
// sum is that of INT_MAX, 46.
INSTANTIATE_TEST_SUITE_P(
    SumEvenDigits, DigitSumTest,
    ::testing::Values(
        SixPlaceCase{"Of12_5", ROUTINE(SumEvenDigits), 12.5, 2},
        SixPlaceCase{"Of21_47", ROUTINE(SumEvenDigits), 21.47, 6},
        SixPlaceCase{"Of2_148", ROUTINE(SumEvenDigits), 2.148, 14},
        SixPlaceCase{"Of1357", ROUTINE(SumEvenDigits), 1357.0, 0},
        // Collected 8642, scaled again beyond the range.
        SixPlaceCase{"Of24_68", ROUTINE(SumEvenDigits), 24.68, 46},
        SixPlaceCase{"OfNaN", ROUTINE(SumEvenDigits), kNaN, 0}),
    ByName());

// The same second scaling applies here, but -371 * 1000000 stays within an int, so the sum is the
// true -3 - 7 - 1 = -11.
INSTANTIATE_TEST_SUITE_P(
    SumOddDigits, DigitSumTest,
    ::testing::Values(
        SixPlaceCase{"Of12_5", ROUTINE(SumOddDigits), 12.5, 6},
        SixPlaceCase{"Of2", ROUTINE(SumOddDigits), 2.0, 0},
        SixPlaceCase{"OfMinus12_5", ROUTINE(SumOddDigits), -12.5, -6},
        // INT_MIN collects -371.
        SixPlaceCase{"OfMinusInf", ROUTINE(SumOddDigits), -kInf, -11}),
    ByName());

struct TwoDoublesCase {
  const char* name;
  double number1;
  double number2;
  int expected;
};

void PrintTo(const TwoDoublesCase& c, std::ostream* out) {
  *out << "(" << Digits(c.number1) << ", " << Digits(c.number2) << ") gives "
       << c.expected;
}

class CommonDigitsInTwoNumbersTest
    : public ::testing::TestWithParam<TwoDoublesCase> {};

// The answer is 1 or 0, not a count: three shared digits still give 1. Both numbers are compared
// by their six-place digits.
TEST_P(CommonDigitsInTwoNumbersTest, FindsASharedDigit) {
  EXPECT_EQ(CommonDigitsInTwoNumbers(GetParam().number1, GetParam().number2),
            GetParam().expected);
}

// 12 and 34 match only through the zeros of 12000000 and 34000000, so rows meant to show no match
// need all six decimals filled. 0 has no digits at all and matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CommonDigitsInTwoNumbersTest,
    ::testing::Values(
        // Fewer than six decimals: both end in zero digits.
        TwoDoublesCase{"12And34", 12, 34, 1},
        TwoDoublesCase{"1_5And2_25", 1.5, 2.25, 1},
        TwoDoublesCase{"NoDigitShared", 0.123456, 0.789789, 0},
        TwoDoublesCase{"ThreeDigitsShared", 0.123456, 0.123789, 1},
        TwoDoublesCase{"OnesAndTwos", 0.111111, 0.222222, 0},
        TwoDoublesCase{"OneMillionthTwice", 0.000001, 0.000001, 1},
        TwoDoublesCase{"0And5", 0, 5, 0}, TwoDoublesCase{"5And0", 5, 0, 0},
        TwoDoublesCase{"ZerosOfMinus0_5", -0.5, 0.5, 1},  // the zeros match
        TwoDoublesCase{"MinusOnesAndOnes", -0.111111, 0.111111, 0},
        TwoDoublesCase{"NaNAnd1", kNaN, 1, 0},
        TwoDoublesCase{"InfAndInf", kInf, kInf, 1},
        TwoDoublesCase{"MinusInfAndMinus0_5", -kInf, -0.5, 0}),
    ByName());

struct DigitInNumberCase {
  const char* name;
  double number;
  short unsigned int digit;
  int expected;
};

void PrintTo(const DigitInNumberCase& c, std::ostream* out) {
  *out << "(" << Digits(c.number) << ", " << c.digit << ") gives "
       << c.expected;
}

class DigitInNumberTest : public ::testing::TestWithParam<DigitInNumberCase> {};

// The digits searched include the zeros that fill up six places, so 12.5 contains a 0. As the
// digit is unsigned, -12.5 contains a 0 but no 5.
TEST_P(DigitInNumberTest, FindsTheDigit) {
  EXPECT_EQ(DigitInNumber(GetParam().number, GetParam().digit),
            GetParam().expected);
}

// For 0.29 the 9 is found and the 8 is not, which tells 290000 from 289999. 2147.483647 fills the
// int range up to INT_MAX and has no 9.
INSTANTIATE_TEST_SUITE_P(
    Values, DigitInNumberTest,
    ::testing::Values(DigitInNumberCase{"5In12_5", 12.5, 5, 1},
                      DigitInNumberCase{"2In12_5", 12.5, 2, 1},
                      DigitInNumberCase{"0In12_5", 12.5, 0, 1},
                      DigitInNumberCase{"3In12_5", 12.5, 3, 0},
                      DigitInNumberCase{"65535In12_5", 12.5, 65535, 0},
                      DigitInNumberCase{"5InMinus12_5", -12.5, 5, 0},
                      DigitInNumberCase{"0InMinus12_5", -12.5, 0, 1},
                      DigitInNumberCase{"0In0", 0, 0, 0},
                      DigitInNumberCase{"9In0_29", 0.29, 9, 1},
                      DigitInNumberCase{"8In0_29", 0.29, 8, 0},
                      DigitInNumberCase{"8In2147_483647", 2147.483647, 8, 1},
                      DigitInNumberCase{"9In2147_483647", 2147.483647, 9, 0},
                      DigitInNumberCase{"0InMinus2147_483647", -2147.483647,
                                        0, 0}),
    ByName());

// A double with a name for its case.
struct NamedNumber {
  const char* name;
  double number;
};

void PrintTo(const NamedNumber& c, std::ostream* out) {
  *out << Digits(c.number);
}

// Outside the contract the built value wraps to one with no digit 0 to 9
// (+-infinity, 1e10) or is 0 (NaN): no digit is ever found.
class DigitInNumberOutsideTheContractTest
    : public ::testing::TestWithParam<NamedNumber> {};

TEST_P(DigitInNumberOutsideTheContractTest, FindsNoDigit) {
  // Trying all ten digits shows that nothing is found; a single digit could be absent by chance.
  for (short unsigned int digit = 0; digit < 10; ++digit) {
    EXPECT_EQ(DigitInNumber(GetParam().number, digit), 0) << "digit " << digit;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, DigitInNumberOutsideTheContractTest,
                         ::testing::Values(NamedNumber{"NaN", kNaN},
                                           NamedNumber{"Inf", kInf},
                                           NamedNumber{"MinusInf", -kInf},
                                           NamedNumber{"1e10", 1e10}),
                         ByName());

// The digits of the whole part times 10^6 plus GetRest(number, 6) are those
// of the six-place value, also for numbers a hair below a whole number or a
// six-decimal step, where a product rounded up could make them differ.
class DigitInNumberSixPlaceTest
    : public ::testing::TestWithParam<NamedNumber> {};

// The expected answer is worked out here by an independent walk over the digits, so a new row
// needs just a number.
TEST_P(DigitInNumberSixPlaceTest, SeesSixPlaceDigits) {
  const double number = GetParam().number;
  // This cast is defined only while the product fits an int, so rows have to stay within about
  // +-2147.483647.
  const int six_place = static_cast<int>(1000000.0 * number);
  for (short unsigned int digit = 0; digit < 10; ++digit) {
    int has_digit = 0;
    for (int rest = six_place; rest != 0; rest /= 10) {
      // The remainder keeps the sign of rest and digit is promoted to int, so a negative number
      // can match on zeros alone. When six_place is 0 the loop does not run and no digit is
      // expected, not even 0.
      has_digit |= static_cast<int>(rest % 10 == digit);
    }
    EXPECT_EQ(DigitInNumber(number, digit), has_digit) << "digit " << digit;
  }
}

// nextafter with 0.0 as its target gives the closest double nearer to zero, so the neighbour of -3
// lies above it. The whole part of such a number is one smaller in size than the round value
// beside it.
INSTANTIATE_TEST_SUITE_P(
    Values, DigitInNumberSixPlaceTest,
    ::testing::Values(
        NamedNumber{"JustBelow3", std::nextafter(3.0, 0.0)},
        NamedNumber{"JustAboveMinus3", std::nextafter(-3.0, 0.0)},
        NamedNumber{"JustBelow1", std::nextafter(1.0, 0.0)},
        NamedNumber{"JustBelow2048", std::nextafter(2048.0, 0.0)},
        NamedNumber{"JustBelow12_000001", std::nextafter(12.000001, 0.0)},
        NamedNumber{"2_9999995", 2.9999995}, NamedNumber{"0_29", 0.29},
        NamedNumber{"2_675", 2.675}, NamedNumber{"Minus0_0000005", -0.0000005},
        NamedNumber{"2147_483647", 2147.483647},
        NamedNumber{"Minus2147_483647", -2147.483647}),
    ByName());

}  // namespace
