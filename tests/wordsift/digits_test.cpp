/*
 * Checks the digit routines with tables of worked cases and with a random sweep. A table row
 * reaches its fixture's test body through GetParam, which passes the numbers mostly by address and
 * compares the result with the row's expected value. The rows also fix the edge behaviour: apart
 * from base numerals, zero and negative numbers count as having no digits, and results too large
 * for an int wrap modulo 2^32. The sweep then compares the walks that share code or stop early
 * with plain loops from defined_loops. The case names are built from the inputs, so two rows of
 * one suite with equal inputs would clash.
 */
#include <wordsift/digits.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "filler.h"
#include "wordsift_loops.h"

namespace {

using case_names::Number;
using case_names::Quoted;
using filler::ExpectUntouched;
using filler::kFiller;

// Names a case of two ints by both: 12And34, IntMinAnd5.
template <typename Case>
std::string BothNumbers(const ::testing::TestParamInfo<Case>& info) {
  // googletest accepts only letters, digits and underscores in a case name, so the numbers go
  // through Number, which spells out a minus sign.
  return Number(info.param.n) + "And" + Number(info.param.m);
}

// One table for the routines that map one number to one int.
struct UnaryCase {
  const char* routine_name;
  // Pointing at the routine lets one test body serve every row; a routine with another signature
  // needs a table of its own.
  int (*routine)(const int*);
  int n;
  int expected;
};

// googletest finds PrintTo by the type of its argument and uses it in failure messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const UnaryCase& c, std::ostream* out) {
  *out << c.routine_name << "(" << c.n << ") gives " << c.expected;
}

// Names a case by its number, for a suite of one routine: Of120.
std::string OfNumber(const ::testing::TestParamInfo<UnaryCase>& info) {
  // The number alone is unique only while a suite holds one routine; a suite that mixes routines
  // needs RoutineOfNumber.
  return "Of" + Number(info.param.n);
}

// Names a case by its routine and number: EvenDigitSumOf123456.
std::string RoutineOfNumber(const ::testing::TestParamInfo<UnaryCase>& info) {
  // routine_name is a plain C string, and the sum is a concatenation only because OfNumber returns
  // a std::string.
  return info.param.routine_name + OfNumber(info);
}

// Fills the first two fields of a UnaryCase from one word, so the printed name cannot differ from
// the routine called: ROUTINE(DigitSum) becomes "DigitSum", DigitSum.
#define ROUTINE(name) #name, name

// Instantiated once per group of routines below; the first argument of each instantiation keeps
// the groups apart in the test names.
class DigitWalkTest : public ::testing::TestWithParam<UnaryCase> {};

TEST_P(DigitWalkTest, GivesTheWalkResult) {
  const UnaryCase& c = GetParam();
  const int n = c.n;
  EXPECT_EQ(c.routine(&n), c.expected);
}

// The count is of digits walked, not of characters printed: 0 gives 0 rather than 1, and a
// negative number gives 0 as well.
INSTANTIATE_TEST_SUITE_P(
    DigitCount, DigitWalkTest,
    ::testing::Values(UnaryCase{ROUTINE(DigitCount), 0, 0},
                      UnaryCase{ROUTINE(DigitCount), 7, 1},
                      UnaryCase{ROUTINE(DigitCount), 10, 2},
                      UnaryCase{ROUTINE(DigitCount), 100, 3},
                      UnaryCase{ROUTINE(DigitCount), INT_MAX, 10},
                      UnaryCase{ROUTINE(DigitCount), -5, 0},
                      UnaryCase{ROUTINE(DigitCount), INT_MIN, 0}),
    OfNumber);

// Even and odd mean the value of a digit, not its place. INT_MAX, 2147483647, shows the
// difference: 2+4+4+8+6+4 is 28 and 1+7+3+7 is 18, which together make the full sum of 46.
INSTANTIATE_TEST_SUITE_P(
    DigitSums, DigitWalkTest,
    ::testing::Values(UnaryCase{ROUTINE(DigitSum), 123456, 21},
                      UnaryCase{ROUTINE(EvenDigitSum), 123456, 12},
                      UnaryCase{ROUTINE(OddDigitSum), 123456, 9},
                      UnaryCase{ROUTINE(DigitSum), INT_MAX, 46},
                      UnaryCase{ROUTINE(EvenDigitSum), INT_MAX, 28},
                      UnaryCase{ROUTINE(OddDigitSum), INT_MAX, 18},
                      UnaryCase{ROUTINE(DigitSum), 0, 0},
                      UnaryCase{ROUTINE(EvenDigitSum), 0, 0},
                      UnaryCase{ROUTINE(OddDigitSum), 0, 0},
                      UnaryCase{ROUTINE(DigitSum), -5, 0},
                      UnaryCase{ROUTINE(EvenDigitSum), -24, 0},
                      UnaryCase{ROUTINE(OddDigitSum), -5, 0}),
    RoutineOfNumber);

// Trailing zeros vanish because they would lead the result: 120 gives 21. 1463847412 reverses to
// 2147483641, which still fits, six below INT_MAX. Beyond that the result wraps: 7463847412 less
// twice 4294967296 is -1126087180.
INSTANTIATE_TEST_SUITE_P(
    ReverseDigits, DigitWalkTest,
    ::testing::Values(
        UnaryCase{ROUTINE(ReverseDigits), 123, 321},
        UnaryCase{ROUTINE(ReverseDigits), 7, 7},
        UnaryCase{ROUTINE(ReverseDigits), 120, 21},
        UnaryCase{ROUTINE(ReverseDigits), 100, 1},
        UnaryCase{ROUTINE(ReverseDigits), 0, 0},
        UnaryCase{ROUTINE(ReverseDigits), -5, 0},
        UnaryCase{ROUTINE(ReverseDigits), INT_MIN, 0},
        UnaryCase{ROUTINE(ReverseDigits), 1463847412, 2147483641},
        // 7463847412 and 3000000001 wrap modulo 2^32.
        UnaryCase{ROUTINE(ReverseDigits), INT_MAX, -1126087180},
        UnaryCase{ROUTINE(ReverseDigits), 1000000003, -1294967295}),
    OfNumber);

// Kept digits are gathered from the low end and then reversed, so zeros at either end are lost:
// 1020 gathers 0, 2, 20 and reverses to 2. With large numbers the gathering wraps first:
// 8888888802 becomes 298954210, whose reversal is 12459892. For 1999999999 the second reversal
// wraps too: 1410065399 turns into 9935600141, which is 1345665549 modulo 2^32.
INSTANTIATE_TEST_SUITE_P(
    KeepDigits, DigitWalkTest,
    ::testing::Values(
        UnaryCase{ROUTINE(KeepEvenDigits), 1234, 24},
        UnaryCase{ROUTINE(KeepEvenDigits), 2468, 2468},
        UnaryCase{ROUTINE(KeepEvenDigits), 1020, 2},
        UnaryCase{ROUTINE(KeepEvenDigits), 102, 2},
        UnaryCase{ROUTINE(KeepEvenDigits), 1357, 0},
        UnaryCase{ROUTINE(KeepEvenDigits), 0, 0},
        UnaryCase{ROUTINE(KeepEvenDigits), -24, 0},
        UnaryCase{ROUTINE(KeepOddDigits), 1234, 13},
        UnaryCase{ROUTINE(KeepOddDigits), 105, 15},
        UnaryCase{ROUTINE(KeepOddDigits), 2468, 0},
        UnaryCase{ROUTINE(KeepOddDigits), -13, 0},
        // The reversed digits 8888888802 and 9999999991 wrap in the 32-bit
        // accumulator before the reversal.
        UnaryCase{ROUTINE(KeepEvenDigits), 2088888888, 12459892},
        UnaryCase{ROUTINE(KeepOddDigits), 1999999999, 1345665549}),
    RoutineOfNumber);

struct HasDigitCase {
  int n;
  // May lie outside 0 to 9; the table uses 17 and -7 to show that such values match nothing.
  int d;
  short unsigned int flag;
};

void PrintTo(const HasDigitCase& c, std::ostream* out) {
  *out << "digit " << c.d << " in " << c.n << " gives " << c.flag;
}

// 123Digit2, Minus12Digit1.
std::string NumberAndDigit(const ::testing::TestParamInfo<HasDigitCase>& info) {
  return Number(info.param.n) + "Digit" + Number(info.param.d);
}

class NumberHasDigitTest : public ::testing::TestWithParam<HasDigitCase> {};

// The digit is passed by value, unlike the number, which goes by address.
TEST_P(NumberHasDigitTest, MatchesDigitsOfPositives) {
  const HasDigitCase& c = GetParam();
  const int n = c.n;
  EXPECT_EQ(NumberHasDigit(&n, c.d), c.flag);
}

// Zero is found inside 105 but not in 0 itself, whose walk meets no digit. Looking for 17 or -7 in
// 7 gives 0, so the value sought must not be reduced to its last digit before the comparison.
INSTANTIATE_TEST_SUITE_P(Digits, NumberHasDigitTest,
                         ::testing::Values(HasDigitCase{123, 2, 1},
                                           HasDigitCase{123, 5, 0},
                                           HasDigitCase{105, 0, 1},
                                           HasDigitCase{0, 0, 0},
                                           HasDigitCase{-12, 1, 0},
                                           HasDigitCase{7, 17, 0},
                                           HasDigitCase{7, -7, 0}),
                         NumberAndDigit);

// Shared by two tests: expected is a 0 or 1 flag for NumbersShareDigit and the joined number for
// JoinNumbers.
struct PairCase {
  int n;
  int m;
  int expected;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.n << " and " << c.m << " give " << c.expected;
}

class NumbersShareDigitTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(NumbersShareDigitTest, LooksForAnyDigitOfTheSecond) {
  const PairCase& c = GetParam();
  const int n = c.n;
  const int m = c.m;
  EXPECT_EQ(NumbersShareDigit(&n, &m), c.expected);
}

// A zero inside a number counts as a digit, so 10 and 20 share one, while the number 0 shares
// nothing. A negative number on either side gives 0, even where the digits would match as in -15
// and 5.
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
                                           PairCase{15, -5, 0}),
                         BothNumbers<PairCase>);

class JoinNumbersTest : public ::testing::TestWithParam<PairCase> {};

// The first number is multiplied by ten for each digit of the second, and the second is then
// added: 5 and 100 give 5 * 1000 + 100 = 5100.
TEST_P(JoinNumbersTest, ShiftsByTheDigitsOfTheLowPart) {
  const PairCase& c = GetParam();
  const int n = c.n;
  const int m = c.m;
  EXPECT_EQ(JoinNumbers(&n, &m), c.expected);
}

// A second number of zero or below has no digits, so the factor stays 1 and the two are simply
// added: 12 and -3 give 9, and INT_MIN twice gives -4294967296, which wraps to 0. With -12 and 34
// the sum is -1200 + 34 = -1166.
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
                      PairCase{INT_MIN, INT_MIN, 0}),
    BothNumbers<PairCase>);

struct BaseCase {
  int b;
  // Written in decimal, but its decimal digits are taken as the digits of a numeral in base b.
  int v;
  int expected;
};

void PrintTo(const BaseCase& c, std::ostream* out) {
  *out << "numeral " << c.v << " in base " << c.b << " gives " << c.expected;
}

// Base2Of101, BaseMinus1Of111, Base3OfMinus1.
std::string BaseAndNumeral(const ::testing::TestParamInfo<BaseCase>& info) {
  return "Base" + Number(info.param.b) + "Of" + Number(info.param.v);
}

class BaseDigitsToDecimalTest : public ::testing::TestWithParam<BaseCase> {};

// Place values are kept modulo 65536 while the sum is wider, which is why a result such as 65537
// can appear.
TEST_P(BaseDigitsToDecimalTest, Uses16BitPlaceValues) {
  const BaseCase& c = GetParam();
  const int b = c.b;
  const int v = c.v;
  EXPECT_EQ(BaseDigitsToDecimal(&b, &v), c.expected);
}

// Numeral 19 in base 2 gives 1 * 2 + 9 = 11. In base 10, 123456 gives 34464 + 23456 = 57920. Base
// 0 leaves weight only on the last digit, so 123 gives 3. Numeral -1 is walked as 4294967295. Base
// INT_MAX has the place value 65535, so 11 gives 65535 + 1, whereas INT_MIN has the place value 0
// and gives 1.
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
                      BaseCase{INT_MIN, 11, 1}),
    BaseAndNumeral);

struct TextCase {
  int n;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.n << " gives " << Quoted(c.text);
}

class NumberToTextTest : public ::testing::TestWithParam<TextCase> {};

// The routine has to clear all 100 characters, not just end the text, so callers must supply a
// buffer of at least that size.
TEST_P(NumberToTextTest, WritesAllDigitsIntoTheClearedBuffer) {
  const TextCase& c = GetParam();
  const int n = c.n;
  // The buffer of 100 characters between two guard bytes, which show a
  // write outside it.
  char guarded[102];
  // The filler must differ from the zero byte, or the loop below could not tell a cleared byte
  // from one left alone.
  std::memset(guarded, kFiller, sizeof guarded);
  char* a = guarded + 1;
  // The return value is the buffer itself, not the end of the text.
  EXPECT_EQ(NumberToText(&n, a), a);
  EXPECT_STREQ(a, c.text);
  // Starts at the terminator: for "123" it covers indexes 3 to 99.
  for (std::size_t i = std::strlen(c.text); i < 100; ++i) {
    EXPECT_EQ(a[i], '\0') << "index " << i;
  }
  ExpectUntouched(guarded, 0, 1);
  // The range excludes its end, so this checks the single byte at index 101, just past the buffer.
  ExpectUntouched(guarded, 101, sizeof guarded);
}

// Zeros at the end survive, as in "120", although ReverseDigits drops them. Zero itself gives an
// empty text, not "0".
INSTANTIATE_TEST_SUITE_P(Numbers, NumberToTextTest,
                         ::testing::Values(TextCase{123, "123"},
                                           TextCase{5, "5"},
                                           TextCase{120, "120"},
                                           TextCase{100, "100"},
                                           TextCase{1000000000, "1000000000"},
                                           TextCase{INT_MAX, "2147483647"},
                                           TextCase{0, ""},
                                           TextCase{-5, ""},
                                           TextCase{INT_MIN, ""}),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                           return Number(info.param.n);
                         });

// The routines whose walks share a helper or stop early give the results of
// the walks as defined, on numbers of every length and sign, with every
// digit as the one looked for.
TEST(DigitWalkTest, SweepEqualsTheDefinedWalks) {
  // A fixed seed gives the same numbers in every run, so a failure can be repeated.
  std::mt19937_64 rng(0xd191);
  for (int i = 0; i < 3000; ++i) {
    // Numbers of 1 to 10 digits, some of them negative; a second number of
    // up to five digits, so that shared digits are neither rare nor
    // certain; and every digit, and one below and one above, looked for.
    std::uint64_t limit = 10;
    // The limit runs from 10 to 10^10 as i % 10 goes from 0 to 9, which needs the 64-bit type.
    for (int k = 0; k < i % 10; ++k) {
      limit *= 10;
    }
    // The cap of 2^31 keeps the remainder at INT_MAX or below, so the cast fits and the negation
    // after it cannot overflow. INT_MIN is therefore not drawn here and rests on the tables.
    const auto magnitude = static_cast<int>(
        rng() % (limit < 2147483648u ? limit : 2147483648u));
    const int n = i % 7 == 0 ? -magnitude : magnitude;
    // Ranges from -1000 to 98999, so a few second numbers are negative.
    const int m = static_cast<int>(rng() % 100000) - 1000;
    const int d = static_cast<int>(rng() % 12) - 1;
    SCOPED_TRACE("n = " + std::to_string(n) + ", m = " + std::to_string(m) +
                 ", d = " + std::to_string(d));
    // The second argument picks the digits to add: -1 for all, 0 for even ones and 1 for odd ones.
    // ASSERT ends the sweep at the first mismatch instead of repeating it for later numbers.
    ASSERT_EQ(DigitSum(&n), defined_loops::DigitSum(n, -1));
    ASSERT_EQ(EvenDigitSum(&n), defined_loops::DigitSum(n, 0));
    ASSERT_EQ(OddDigitSum(&n), defined_loops::DigitSum(n, 1));
    ASSERT_EQ(ReverseDigits(&n), defined_loops::ReverseDigits(n));
    ASSERT_EQ(KeepEvenDigits(&n), defined_loops::KeepDigits(n, 0));
    ASSERT_EQ(KeepOddDigits(&n), defined_loops::KeepDigits(n, 1));
    ASSERT_EQ(NumberHasDigit(&n, d), defined_loops::NumberHasDigit(n, d));
    ASSERT_EQ(NumbersShareDigit(&n, &m), defined_loops::NumbersShareDigit(n, m));
  }
}

}  // namespace
