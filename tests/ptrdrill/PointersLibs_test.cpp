#include <ptrdrill/PointersLibs.h>

#include <climits>
#include <cstddef>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "ptrdrill_string_loops.h"

namespace {

using case_names::ByName;
using case_names::Number;
using case_names::Quoted;

TEST(SwapTest, ExchangesAndKeepsAValueSwappedWithItself) {
  int a = 1;
  int b = -2;
  SwapNumbers(&a, &b);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 1);
  // Both pointers name one object here; an exchange done by XOR or by adding and subtracting in
  // place would leave 0.
  SwapNumbers(&a, &a);
  EXPECT_EQ(a, -2);

  char c = 'x';
  char d = 'y';
  SwapChars(&c, &d);
  EXPECT_EQ(c, 'y');
  EXPECT_EQ(d, 'x');
  SwapChars(&c, &c);
  EXPECT_EQ(c, 'y');
}

TEST(SwapTest, CutsAStringAndRestoresIt) {
  char text[] = "abcd";
  char temp = '\0';
  // Swapping a NUL into index 2 ends the string at "ab" while temp keeps the 'c', so the same call
  // made again undoes the cut.
  SwapChars(&temp, text + 2);
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(temp, 'c');
  SwapChars(&temp, text + 2);
  EXPECT_STREQ(text, "abcd");
  EXPECT_EQ(temp, '\0');
}

// A table of values and what ChangeBool gives for each.
TEST(ChangeBoolTest, ComplementsTheLowestBitOfTheSuccessor) {
  constexpr short unsigned int kChanged[][2] = {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {65535, 0}};
  for (const auto& [value, changed] : kChanged) {
    EXPECT_EQ(ChangeBool(value), changed) << "ChangeBool(" << value << ")";
  }
}

struct PairCase {
  int first;
  int second;
  int answer;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << "(" << c.first << ", " << c.second << ") gives " << c.answer;
}

// Names a case by its two arguments: 7And8, IntMinAndMinus1.
std::string PairName(const ::testing::TestParamInfo<PairCase>& info) {
  return Number(info.param.first) + "And" + Number(info.param.second);
}

class EqualityTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(EqualityTest, AnswersEquality) {
  EXPECT_EQ(Equality(GetParam().first, GetParam().second), GetParam().answer);
}

// Besides neighbours in both orders, the rows hold pairs whose difference overflows an int, such
// as 2^30 and -2^30, and pairs that differ in the sign bit alone, such as INT_MIN + 1 and 1.
INSTANTIATE_TEST_SUITE_P(
    Pairs, EqualityTest,
    ::testing::Values(PairCase{0, 0, 1}, PairCase{5, 5, 1}, PairCase{-7, -7, 1},
                      PairCase{INT_MIN, INT_MIN, 1}, PairCase{INT_MAX, INT_MAX, 1},
                      PairCase{INT_MIN, INT_MAX, 0}, PairCase{INT_MAX, INT_MIN, 0},
                      PairCase{4, 5, 0}, PairCase{5, 4, 0}, PairCase{-1, 0, 0},
                      PairCase{0, -1, 0}, PairCase{INT_MIN, 0, 0},
                      PairCase{0, INT_MIN, 0}, PairCase{1 << 30, -(1 << 30), 0},
                      PairCase{INT_MAX, -1, 0}, PairCase{INT_MIN + 1, 1, 0}),
    PairName);

class NumBBiggerThenNumATest : public ::testing::TestWithParam<PairCase> {};

TEST_P(NumBBiggerThenNumATest, ComparesByArithmetic) {
  EXPECT_EQ(NumBBiggerThenNumA(GetParam().first, GetParam().second),
            GetParam().answer);
}

constexpr int kTwo30 = 1 << 30;

// The edges lie where second minus first is -(2^30 - 2) and 2^30 + 1. One step beyond either, the
// expected answer flips: (2^30 - 1, 0) expects 1 and (0, 2^30 + 2) expects 0.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NumBBiggerThenNumATest,
    ::testing::Values(
        PairCase{7, 7, 0}, PairCase{7, 8, 1}, PairCase{7, 9, 1}, PairCase{8, 7, 0},
        PairCase{-5, 3, 1}, PairCase{3, -5, 0}, PairCase{INT_MIN, INT_MIN, 0},
        // The ends of the range where the answer is the comparison.
        PairCase{kTwo30 - 2, 0, 0}, PairCase{kTwo30 - 1, 0, 1},
        PairCase{0, kTwo30 + 1, 1}, PairCase{0, kTwo30 + 2, 0},
        PairCase{-(kTwo30 + 1), 0, 1}, PairCase{-(kTwo30 + 2), 0, 0},
        // Far outside it the wrapping steps decide; nothing divides by zero.
        PairCase{INT_MIN, INT_MAX, 0}, PairCase{INT_MAX, INT_MIN, 1},
        PairCase{INT_MAX, 0, 1}, PairCase{0, INT_MIN, 0}),
    PairName);

struct OccurrenceCase {
  const char* name;
  std::string array1;
  std::string array2;  // its first array2_size bytes are the array
  unsigned int array2_size;
  unsigned int count;
  // The size passed for array1, where it is not array1's own.
  std::optional<unsigned int> array1_size = std::nullopt;
};

void PrintTo(const OccurrenceCase& c, std::ostream* out) {
  *out << Quoted(c.array1) << " in the first " << c.array2_size << " of "
       << Quoted(c.array2) << " occurs " << c.count << " times";
}

// SumOfTimesCharsArray1InCharsArray2 on a table: the routine and its
// defined loop both give the stated count.
class SumOfTimesCharsArray1InCharsArray2Test
    : public ::testing::TestWithParam<OccurrenceCase> {};

TEST_P(SumOfTimesCharsArray1InCharsArray2Test, CountsEveryFit) {
  const OccurrenceCase& c = GetParam();
  const unsigned int size1 =
      c.array1_size.value_or(static_cast<unsigned int>(c.array1.size()));
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2(c.array1.data(), size1,
                                               c.array2.data(), c.array2_size),
            c.count);
  EXPECT_EQ(defined_loops::SumOfTimesCharsArray1InCharsArray2(
                c.array1.data(), size1, c.array2.data(), c.array2_size),
            c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, SumOfTimesCharsArray1InCharsArray2Test,
    ::testing::Values(
        OccurrenceCase{"OverlappingPairs", "aa", "aaaa", 4, 3},
        OccurrenceCase{"OneCharacterTwice", "a", "aba", 3, 2},
        // The empty array fits everywhere.
        OccurrenceCase{"EmptyArray1", "", "abc", 3, 3},
        OccurrenceCase{"Array1Longer", "abcd", "abc", 3, 0},
        OccurrenceCase{"AtTheEnd", "ab", "xab", 3, 1},
        OccurrenceCase{"NegativeChars", "\xe9", "a\xe9\xe9", 3, 2},
        // The array ends before the bytes that follow it in memory: the
        // window at 2 would match them and must not be tried.
        OccurrenceCase{"EndsBeforeAMatch", "ab", "abab", 3, 1},
        OccurrenceCase{"TwoApart", "ab", "abab", 4, 2},
        OccurrenceCase{"AbsentFromTheArray", "b", "ab", 1, 0},
        OccurrenceCase{"EmptyArray2", "ab", "ab", 0, 0},
        // NUL is compared like any other character.
        OccurrenceCase{"ComparesNulLikeAnyCharacter", std::string("\0b", 2),
                       std::string("a\0b\0b", 5), 5, 2},
        // The fit test must not wrap: a size that does not fit gives 0 and
        // reads nothing.
        OccurrenceCase{"HugeSizeOfArray1ReadsNothing", "a", "abc", 3, 0,
                       UINT_MAX}),
    ByName());

// Seeded sweep: short arrays over three characters, NUL among them, and
// every size of the second array, against the defined loop.
TEST(SumOfTimesCharsArray1InCharsArray2Test, MatchesTheDefinedLoop) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> pick(0, 2);
  std::uniform_int_distribution<unsigned int> size(0, 12);
  const char alphabet[] = {'a', 'b', '\0'};
  for (int trial = 0; trial < 4000; ++trial) {
    char array1[12];
    char array2[12];
    for (std::size_t i = 0; i < sizeof array1; ++i) {
      array1[i] = alphabet[pick(random)];
      array2[i] = alphabet[pick(random)];
    }
    const unsigned int size1 = size(random) % 5;
    const unsigned int size2 = size(random);
    ASSERT_EQ(SumOfTimesCharsArray1InCharsArray2(array1, size1, array2, size2),
              defined_loops::SumOfTimesCharsArray1InCharsArray2(array1, size1,
                                                                array2, size2))
        << "trial " << trial;
  }
}

}  // namespace
