#include <ptrdrill/PointersLibs.h>

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(SwapTest, ExchangesAndKeepsAValueSwappedWithItself) {
  int a = 1;
  int b = -2;
  SwapNumbers(&a, &b);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 1);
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
  SwapChars(&temp, text + 2);
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(temp, 'c');
  SwapChars(&temp, text + 2);
  EXPECT_STREQ(text, "abcd");
  EXPECT_EQ(temp, '\0');
}

TEST(ChangeBoolTest, ComplementsTheLowestBitOfTheSuccessor) {
  EXPECT_EQ(ChangeBool(0), 1);
  EXPECT_EQ(ChangeBool(1), 0);
  EXPECT_EQ(ChangeBool(2), 1);
  EXPECT_EQ(ChangeBool(3), 0);
  EXPECT_EQ(ChangeBool(65535), 0);
}

struct PairCase {
  int first;
  int second;
  int answer;
};

class EqualityTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(EqualityTest, AnswersEquality) {
  EXPECT_EQ(Equality(GetParam().first, GetParam().second), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, EqualityTest,
    ::testing::Values(PairCase{0, 0, 1}, PairCase{5, 5, 1}, PairCase{-7, -7, 1},
                      PairCase{INT_MIN, INT_MIN, 1}, PairCase{INT_MAX, INT_MAX, 1},
                      PairCase{INT_MIN, INT_MAX, 0}, PairCase{INT_MAX, INT_MIN, 0},
                      PairCase{4, 5, 0}, PairCase{5, 4, 0}, PairCase{-1, 0, 0},
                      PairCase{0, -1, 0}, PairCase{INT_MIN, 0, 0},
                      PairCase{0, INT_MIN, 0}, PairCase{1 << 30, -(1 << 30), 0},
                      PairCase{INT_MAX, -1, 0}, PairCase{INT_MIN + 1, 1, 0}));

class NumBBiggerThenNumATest : public ::testing::TestWithParam<PairCase> {};

TEST_P(NumBBiggerThenNumATest, AnswersTheWrappingComparison) {
  EXPECT_EQ(NumBBiggerThenNumA(GetParam().first, GetParam().second),
            GetParam().answer);
}

constexpr int kTwo30 = 1 << 30;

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
        PairCase{INT_MAX, 0, 1}, PairCase{0, INT_MIN, 0}));

TEST(SumOfTimesCharsArray1InCharsArray2Test, CountsEveryPositionThatFits) {
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2("aa", 2, "aaaa", 4), 3U);
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2("a", 1, "aba", 3), 2U);
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2("", 0, "abc", 3), 3U);
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2("abcd", 4, "abc", 3), 0U);
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2("ab", 2, "xab", 3), 1U);
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2("\xe9", 1, "a\xe9\xe9", 3), 2U);
}

TEST(SumOfTimesCharsArray1InCharsArray2Test, ComparesNulLikeAnyCharacter) {
  const char pattern[] = {'\0', 'b'};
  const char text[] = {'a', '\0', 'b', '\0', 'b'};
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2(pattern, 2, text, 5), 2U);
}

TEST(SumOfTimesCharsArray1InCharsArray2Test, HugeSizeOfArray1ReadsNothing) {
  // The fit test must not wrap: a size that does not fit gives 0.
  EXPECT_EQ(SumOfTimesCharsArray1InCharsArray2("a", UINT_MAX, "abc", 3), 0U);
}

TEST(CreateMaskTest, RepeatsTheDigit) {
  EXPECT_EQ(CreateMask(3, 7), 777U);
  EXPECT_EQ(CreateMask(0, 5), 5U);
  EXPECT_EQ(CreateMask(1, 5), 5U);
  EXPECT_EQ(CreateMask(4, 0), 0U);
  EXPECT_EQ(CreateMask(2, 12), 132U);
  EXPECT_EQ(CreateMask(9, 9), 999999999U);
  EXPECT_EQ(CreateMask(10, 9), 9999999999U % 4294967296U);  // low 32 bits
}

}  // namespace
