#include <wordsift/text.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <wordsift/words.h>

namespace {

TEST(LastCharPointerTest, PointsAtTheLastCharacter) {
  const char text[] = "abc";
  EXPECT_EQ(LastCharPointer(text), text + 2);
  const char one[] = "x";
  EXPECT_EQ(LastCharPointer(one), one);
}

TEST(LastCharPointerTest, EmptyTextGivesItsStart) {
  const char empty[] = "";
  EXPECT_EQ(LastCharPointer(empty), empty);
}

struct RunCase {
  const char* text;
  int length;
  char run_char;  // '#' when nothing is written
};

class LongestRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(LongestRunTest, FindsTheLeftmostLongestRun) {
  const RunCase& c = GetParam();
  char run_char = '#';
  EXPECT_EQ(LongestRun(c.text, &run_char), c.length);
  EXPECT_EQ(run_char, c.run_char);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LongestRunTest,
    ::testing::Values(RunCase{"aabbb", 3, 'b'},
                      RunCase{"aabb", 2, 'a'},  // leftmost of two equal runs
                      RunCase{"abbcc", 2, 'b'},
                      RunCase{"aaab", 3, 'a'},
                      RunCase{"abaaa", 3, 'a'},
                      RunCase{"abc", 1, '#'},
                      RunCase{"x", 1, '#'},
                      RunCase{"", 1, '#'}));

struct CountCase {
  const char* text;
  const char* pattern;
  int count;
};

class CountOccurrencesTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountOccurrencesTest, CountsLikeRemoveWord) {
  const CountCase& c = GetParam();
  EXPECT_EQ(CountOccurrences(c.text, c.pattern), c.count);
  char result[100];
  EXPECT_EQ(CountOccurrences(c.text, c.pattern),
            RemoveWord(c.text, c.pattern, result));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, CountOccurrencesTest,
    ::testing::Values(CountCase{"aaaa", "aa", 2},
                      CountCase{"aaa", "aa", 1},
                      CountCase{"abab", "aba", 1},  // no overlap
                      CountCase{"scatter cat", "cat", 2},
                      // A pattern of one character, found past the start.
                      CountCase{"banana", "a", 3},
                      CountCase{"xxab", "abc", 0},  // runs into the end
                      CountCase{"The the", "the", 1},
                      CountCase{"", "a", 0},
                      CountCase{"abc", "", 0},  // an empty pattern ends
                      CountCase{"", "", 0}));

struct OrderCase {
  const char* first;
  const char* second;
  short unsigned int rises_falls;
  short unsigned int falls_rises;
};

class OrderChecksTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderChecksTest, ComparesAsSignedCharacters) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(FirstRisesSecondFalls(c.first, c.second), c.rises_falls);
  EXPECT_EQ(FirstFallsSecondRises(c.first, c.second), c.falls_rises);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, OrderChecksTest,
    ::testing::Values(OrderCase{"abc", "zyx", 1, 0},
                      OrderCase{"cba", "xyz", 0, 1},
                      OrderCase{"aab", "zzy", 1, 0},
                      OrderCase{"aa", "bb", 1, 1},
                      OrderCase{"", "", 1, 1},
                      OrderCase{"ac", "bd", 0, 0},
                      OrderCase{"ca", "db", 0, 0},
                      // A fault early in the text is not undone by later
                      // pairs in order.
                      OrderCase{"bac", "", 0, 0},
                      // Code 233 is below every code from 0 to 127.
                      OrderCase{"\xE9" "a", "", 1, 0},
                      OrderCase{"a" "\xE9", "x", 0, 1},
                      OrderCase{"", "\x01" "\xE9", 1, 0}));

struct SplitCase {
  const char* text;
  const char* even_chars;
  const char* odd_chars;
};

class SplitEvenOddTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitEvenOddTest, TerminatesBothHalvesAndWritesNoFurther) {
  const SplitCase& c = GetParam();
  char even_chars[8];
  char odd_chars[8];
  std::memset(even_chars, 'X', sizeof even_chars);
  std::memset(odd_chars, 'X', sizeof odd_chars);
  SplitEvenOdd(c.text, even_chars, odd_chars);
  EXPECT_STREQ(even_chars, c.even_chars);
  EXPECT_STREQ(odd_chars, c.odd_chars);
  EXPECT_EQ(even_chars[std::strlen(c.even_chars) + 1], 'X');
  EXPECT_EQ(odd_chars[std::strlen(c.odd_chars) + 1], 'X');
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitEvenOddTest,
                         ::testing::Values(SplitCase{"azbycx", "abc", "zyx"},
                                           SplitCase{"abcde", "ace", "bd"},
                                           SplitCase{"a", "a", ""},
                                           SplitCase{"", "", ""}));

constexpr const char* kRises = "Memuyan Le Serugin\n";
constexpr const char* kBoth = "Memuyan Le Serugin\nMemuyan Le Serugin Hafuh\n";
constexpr const char* kFalls = "Memuyan Le Serugin Hafuh\n";
constexpr const char* kNeither = "Lo Memuyan\n";

struct ReportCase {
  const char* text;
  const char* even_chars;
  const char* odd_chars;
  const char* printed;
};

class ReportEvenOddOrderTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportEvenOddOrderTest, PrintsTheMessagesAndLeavesTheHalves) {
  const ReportCase& c = GetParam();
  char even_chars[100];
  char odd_chars[100];
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
  ReportEvenOddOrder(c.text, even_chars, odd_chars);
  std::fflush(stdout);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, c.printed);
  EXPECT_STREQ(even_chars, c.even_chars);
  EXPECT_STREQ(odd_chars, c.odd_chars);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ReportEvenOddOrderTest,
    ::testing::Values(ReportCase{"azbycx", "abc", "zyx", kRises},
                      ReportCase{"cxbyaz", "cba", "xyz", kFalls},
                      ReportCase{"azazby", "aab", "zzy", kRises},
                      ReportCase{"abab", "aa", "bb", kBoth},
                      ReportCase{"abcd", "ac", "bd", kNeither},
                      ReportCase{"aabb", "ab", "ab", kNeither},
                      ReportCase{"", "", "", kBoth},
                      ReportCase{"x", "x", "", kBoth},
                      ReportCase{"xy", "x", "y", kBoth},
                      // Code 233 counts as smaller than 'a'.
                      ReportCase{"ax\xE9", "a\xE9", "x", kFalls}));

struct ReverseCase {
  const char* text;
  const char* reversed;
};

class ReverseTextTest : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(ReverseTextTest, ReversesInPlaceWithinTheText) {
  const ReverseCase& c = GetParam();
  // Guard characters on both sides show any write outside the text.
  char buffer[102];
  std::memset(buffer, 'X', sizeof buffer);
  CopyText(buffer + 1, c.text);
  ReverseText(buffer + 1);
  EXPECT_STREQ(buffer + 1, c.reversed);
  EXPECT_EQ(buffer[0], 'X');
  EXPECT_EQ(buffer[std::strlen(c.text) + 2], 'X');
}

INSTANTIATE_TEST_SUITE_P(Texts, ReverseTextTest,
                         ::testing::Values(ReverseCase{"abcd", "dcba"},
                                           ReverseCase{"abc", "cba"},
                                           ReverseCase{"ab", "ba"},
                                           ReverseCase{"x", "x"},
                                           ReverseCase{"", ""}));

TEST(SwapCharactersTest, ExchangesTwoCharacters) {
  char text[] = "abc";
  SwapCharacters(&text[0], &text[2]);
  EXPECT_STREQ(text, "cba");
}

TEST(SwapCharactersTest, SamePositionKeepsTheCharacter) {
  char text[] = "abc";
  SwapCharacters(&text[1], &text[1]);
  EXPECT_STREQ(text, "abc");
}

}  // namespace
