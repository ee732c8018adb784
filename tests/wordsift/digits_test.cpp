#include <wordsift/digits.h>

#include <climits>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// One table for the routines that map one number to one int.
struct UnaryCase {
  const char* routine_name;
  int (*routine)(const int*);
  int n;
  int expected;
};

class UnaryDigitRoutineTest : public ::testing::TestWithParam<UnaryCase> {};

TEST_P(UnaryDigitRoutineTest, GivesTheWalkResult) {
  const UnaryCase& c = GetParam();
  const int n = c.n;
  EXPECT_EQ(c.routine(&n), c.expected) << c.routine_name << "(" << c.n << ")";
}

INSTANTIATE_TEST_SUITE_P(
    DigitCount, UnaryDigitRoutineTest,
    ::testing::Values(UnaryCase{"DigitCount", DigitCount, 0, 0},
                      UnaryCase{"DigitCount", DigitCount, 7, 1},
                      UnaryCase{"DigitCount", DigitCount, 10, 2},
                      UnaryCase{"DigitCount", DigitCount, 100, 3},
                      UnaryCase{"DigitCount", DigitCount, INT_MAX, 10},
                      UnaryCase{"DigitCount", DigitCount, -5, 0},
                      UnaryCase{"DigitCount", DigitCount, INT_MIN, 0}));

INSTANTIATE_TEST_SUITE_P(
    DigitSums, UnaryDigitRoutineTest,
    ::testing::Values(UnaryCase{"DigitSum", DigitSum, 123456, 21},
                      UnaryCase{"EvenDigitSum", EvenDigitSum, 123456, 12},
                      UnaryCase{"OddDigitSum", OddDigitSum, 123456, 9},
                      UnaryCase{"DigitSum", DigitSum, INT_MAX, 46},
                      UnaryCase{"EvenDigitSum", EvenDigitSum, INT_MAX, 28},
                      UnaryCase{"OddDigitSum", OddDigitSum, INT_MAX, 18},
                      UnaryCase{"DigitSum", DigitSum, 0, 0},
                      UnaryCase{"EvenDigitSum", EvenDigitSum, 0, 0},
                      UnaryCase{"OddDigitSum", OddDigitSum, 0, 0},
                      UnaryCase{"DigitSum", DigitSum, -5, 0},
                      UnaryCase{"EvenDigitSum", EvenDigitSum, -24, 0},
                      UnaryCase{"OddDigitSum", OddDigitSum, -5, 0}));

INSTANTIATE_TEST_SUITE_P(
    ReverseDigits, UnaryDigitRoutineTest,
    ::testing::Values(
        UnaryCase{"ReverseDigits", ReverseDigits, 123, 321},
        UnaryCase{"ReverseDigits", ReverseDigits, 7, 7},
        UnaryCase{"ReverseDigits", ReverseDigits, 120, 21},
        UnaryCase{"ReverseDigits", ReverseDigits, 100, 1},
        UnaryCase{"ReverseDigits", ReverseDigits, 0, 0},
        UnaryCase{"ReverseDigits", ReverseDigits, -5, 0},
        UnaryCase{"ReverseDigits", ReverseDigits, INT_MIN, 0},
        UnaryCase{"ReverseDigits", ReverseDigits, 1463847412, 2147483641},
        // 7463847412 and 3000000001 wrap modulo 2^32.
        UnaryCase{"ReverseDigits", ReverseDigits, INT_MAX, -1126087180},
        UnaryCase{"ReverseDigits", ReverseDigits, 1000000003, -1294967295}));

INSTANTIATE_TEST_SUITE_P(
    KeepDigits, UnaryDigitRoutineTest,
    ::testing::Values(
        UnaryCase{"KeepEvenDigits", KeepEvenDigits, 1234, 24},
        UnaryCase{"KeepEvenDigits", KeepEvenDigits, 2468, 2468},
        UnaryCase{"KeepEvenDigits", KeepEvenDigits, 1020, 2},
        UnaryCase{"KeepEvenDigits", KeepEvenDigits, 102, 2},
        UnaryCase{"KeepEvenDigits", KeepEvenDigits, 1357, 0},
        UnaryCase{"KeepEvenDigits", KeepEvenDigits, 0, 0},
        UnaryCase{"KeepEvenDigits", KeepEvenDigits, -24, 0},
        UnaryCase{"KeepOddDigits", KeepOddDigits, 1234, 13},
        UnaryCase{"KeepOddDigits", KeepOddDigits, 105, 15},
        UnaryCase{"KeepOddDigits", KeepOddDigits, 2468, 0},
        UnaryCase{"KeepOddDigits", KeepOddDigits, -13, 0},
        // The reversed digits 8888888802 and 9999999991 wrap in the 32-bit
        // accumulator before the reversal.
        UnaryCase{"KeepEvenDigits", KeepEvenDigits, 2088888888, 12459892},
        UnaryCase{"KeepOddDigits", KeepOddDigits, 1999999999, 1345665549}));

struct HasDigitCase {
  int n;
  int d;
  short unsigned int flag;
};

class NumberHasDigitTest : public ::testing::TestWithParam<HasDigitCase> {};

TEST_P(NumberHasDigitTest, MatchesOnlyDigitsOfPositiveNumbers) {
  const HasDigitCase& c = GetParam();
  const int n = c.n;
  EXPECT_EQ(NumberHasDigit(&n, c.d), c.flag);
}

INSTANTIATE_TEST_SUITE_P(Digits, NumberHasDigitTest,
                         ::testing::Values(HasDigitCase{123, 2, 1},
                                           HasDigitCase{123, 5, 0},
                                           HasDigitCase{105, 0, 1},
                                           HasDigitCase{0, 0, 0},
                                           HasDigitCase{-12, 1, 0},
                                           HasDigitCase{7, 17, 0},
                                           HasDigitCase{7, -7, 0}));

struct PairCase {
  int n;
  int m;
  int expected;
};

class NumbersShareDigitTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(NumbersShareDigitTest, LooksForAnyDigitOfTheSecond) {
  const PairCase& c = GetParam();
  const int n = c.n;
  const int m = c.m;
  EXPECT_EQ(NumbersShareDigit(&n, &m), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, NumbersShareDigitTest,
                         ::testing::Values(PairCase{123, 451, 1},
                                           PairCase{123, 456, 0},
                                           PairCase{10, 20, 1},
                                           // One digit each: the leading
                                           // digit is walked, in base 10.
                                           PairCase{1, 1, 1},
                                           PairCase{1, 9, 0},
                                           PairCase{0, 5, 0},
                                           PairCase{5, 0, 0},
                                           PairCase{-15, 5, 0},
                                           PairCase{15, -5, 0}));

class JoinNumbersTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(JoinNumbersTest, ShiftsByTheDigitsOfTheLowPart) {
  const PairCase& c = GetParam();
  const int n = c.n;
  const int m = c.m;
  EXPECT_EQ(JoinNumbers(&n, &m), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, JoinNumbersTest,
    ::testing::Values(PairCase{12, 34, 1234},
                      PairCase{5, 100, 5100},
                      PairCase{12, 0, 12},
                      PairCase{12, -3, 9},
                      PairCase{-12, 34, -1166},
                      // 12345678901, -21474836475, 21474836472147483647 and
                      // -4294967296 wrap modulo 2^32.
                      PairCase{123456, 78901, -539222987},
                      PairCase{INT_MIN, 5, 5},
                      PairCase{INT_MAX, INT_MAX, 737418239},
                      PairCase{INT_MIN, INT_MIN, 0}));

struct BaseCase {
  int b;
  int v;
  int expected;
};

class BaseDigitsToDecimalTest : public ::testing::TestWithParam<BaseCase> {};

TEST_P(BaseDigitsToDecimalTest, WeightsDigitsByA16BitPlaceValue) {
  const BaseCase& c = GetParam();
  const int b = c.b;
  const int v = c.v;
  EXPECT_EQ(BaseDigitsToDecimal(&b, &v), c.expected)
      << "base " << c.b << ", numeral " << c.v;
}

INSTANTIATE_TEST_SUITE_P(
    Numerals, BaseDigitsToDecimalTest,
    ::testing::Values(BaseCase{2, 101, 5},
                      BaseCase{2, 19, 11},  // digits are not checked
                      BaseCase{8, 17, 15},
                      BaseCase{2, 1111111111, 1023},
                      BaseCase{7, 0, 0},
                      // The sixth place value is 100000 modulo 65536 = 34464.
                      BaseCase{10, 123456, 57920},
                      BaseCase{8, 1000000, 0},  // 8^6 is a multiple of 65536
                      BaseCase{0, 123, 3},
                      BaseCase{-1, 111, 65537},  // weights 1, 65535, 1
                      // Negative numerals are read as unsigned 32-bit.
                      BaseCase{3, -1, 117365},
                      BaseCase{10, INT_MIN, 655360},
                      // Place values of extreme bases wrap without overflow.
                      BaseCase{INT_MAX, 11, 65536},
                      BaseCase{INT_MIN, 11, 1}));

struct TextCase {
  int n;
  const char* text;
};

class NumberToTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberToTextTest, WritesAllDigitsIntoTheClearedBuffer) {
  const TextCase& c = GetParam();
  const int n = c.n;
  char a[100];
  std::memset(a, 'X', sizeof a);
  EXPECT_EQ(NumberToText(&n, a), a);
  EXPECT_STREQ(a, c.text);
  for (std::size_t i = std::strlen(c.text); i < sizeof a; ++i) {
    EXPECT_EQ(a[i], '\0') << "index " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberToTextTest,
                         ::testing::Values(TextCase{123, "123"},
                                           TextCase{5, "5"},
                                           TextCase{120, "120"},
                                           TextCase{100, "100"},
                                           TextCase{1000000000, "1000000000"},
                                           TextCase{INT_MAX, "2147483647"},
                                           TextCase{0, ""},
                                           TextCase{-5, ""},
                                           TextCase{INT_MIN, ""}));

}  // namespace
