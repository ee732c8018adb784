/*
 * Checks text routines in two ways: against tables of expected results, and for counting, order
 * checks and longest runs also against the reference versions in defined_loops on random texts. A
 * table row reaches its parameterized test through GetParam, and each row type has a PrintTo that
 * shows the row readably when a test fails. Where a routine writes into a caller's buffer, some
 * tests fill that buffer first and then look for bytes changed outside the expected result. The
 * routines build on one another, so a fault in splitting or in an order check also shows up in the
 * tests of the combined report.
 */
#include <wordsift/text.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include <wordsift/words.h>

#include "case_names.h"
#include "filler.h"
#include "wordsift_loops.h"

namespace {

using case_names::ByName;
using case_names::Quoted;
using case_names::TextName;
using filler::ExpectUntouched;
using filler::kFiller;

// Has no name field: the test name is made from the text by TextName. GoogleTest needs distinct
// names within a suite, so each text may appear only once in the table.
struct LastCharCase {
  const char* text;
  int offset;  // of the pointer from the text's start
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LastCharCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const LastCharCase& c, std::ostream* out) {
  *out << Quoted(c.text) << " gives its start + " << c.offset;
}

class LastCharPointerTest : public ::testing::TestWithParam<LastCharCase> {};

TEST_P(LastCharPointerTest, PointsAtTheLastCharacter) {
  const LastCharCase& c = GetParam();
  // Compares addresses, not characters, so a pointer to an equal character elsewhere in the text
  // would fail. For "abc" the result must be the text's start + 2, the address of 'c'.
  EXPECT_EQ(LastCharPointer(c.text), c.text + c.offset);
}

// An empty text gives its start.
INSTANTIATE_TEST_SUITE_P(
    Texts, LastCharPointerTest,
    ::testing::Values(LastCharCase{"abc", 2}, LastCharCase{"x", 0},
                      LastCharCase{"", 0}),
    [](const ::testing::TestParamInfo<LastCharCase>& info) {
      return TextName(info.param.text);
    });

struct RunCase {
  const char* text;
  int length;
  char run_char;  // '#' when nothing is written
};

void PrintTo(const RunCase& c, std::ostream* out) {
  *out << Quoted(c.text) << " gives " << c.length << " with '" << c.run_char
       << "'";
}

class LongestRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(LongestRunTest, FindsTheLeftmostLongestRun) {
  const RunCase& c = GetParam();
  // No text in the table contains '#', so finding it afterwards shows that the routine left the
  // variable alone. That is expected where no character repeats: "abc", "x" and even the empty
  // text give length 1 with nothing written.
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
                      RunCase{"", 1, '#'}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
      return TextName(info.param.text);
    });

// Carries its own name because the text does not identify a row: the empty text appears twice,
// with different patterns.
struct CountCase {
  const char* name;
  const char* text;
  const char* pattern;
  int count;
};

void PrintTo(const CountCase& c, std::ostream* out) {
  *out << Quoted(c.pattern) << " in " << Quoted(c.text) << " gives "
       << c.count;
}

class CountOccurrencesTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountOccurrencesTest, CountsLikeRemoveWord) {
  const CountCase& c = GetParam();
  EXPECT_EQ(CountOccurrences(c.text, c.pattern), c.count);
  char result[100];
  // The count must equal the number of removals RemoveWord returns for the same text and word,
  // which ties the two routines to one matching rule.
  EXPECT_EQ(CountOccurrences(c.text, c.pattern),
            RemoveWord(c.text, c.pattern, result));
}

// Matches do not overlap. In "aaaa" the pattern "aa" is counted at positions 0 and 2 but not at 1,
// which gives 2 instead of 3. An empty pattern gives 0.
INSTANTIATE_TEST_SUITE_P(
    Patterns, CountOccurrencesTest,
    ::testing::Values(CountCase{"TwoInARow", "aaaa", "aa", 2},
                      CountCase{"OneAndARest", "aaa", "aa", 1},
                      CountCase{"NoOverlap", "abab", "aba", 1},
                      CountCase{"InsideLongerWords", "scatter cat", "cat", 2},
                      // A pattern of one character, found past the start.
                      CountCase{"OneCharacter", "banana", "a", 3},
                      CountCase{"RunsIntoTheEnd", "xxab", "abc", 0},
                      CountCase{"CaseSensitive", "The the", "the", 1},
                      CountCase{"EmptyText", "", "a", 0},
                      CountCase{"EmptyPatternEnds", "abc", "", 0},
                      CountCase{"BothEmpty", "", "", 0}),
    ByName());

// The two expected results are independent: both are 1 when each text is constant or empty, and
// both are 0 when the two texts run in the same direction.
struct OrderCase {
  const char* name;
  const char* first;
  const char* second;
  short unsigned int rises_falls;
  short unsigned int falls_rises;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
  *out << Quoted(c.first) << " and " << Quoted(c.second)
       << ": FirstRisesSecondFalls " << c.rises_falls
       << ", FirstFallsSecondRises " << c.falls_rises;
}

class OrderChecksTest : public ::testing::TestWithParam<OrderCase> {};

// As a signed 8-bit character, code 233 is 233 - 256 = -23. It therefore sorts before 'a', which
// is 97, and before code 1.
TEST_P(OrderChecksTest, ComparesAsSignedCharacters) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(FirstRisesSecondFalls(c.first, c.second), c.rises_falls);
  EXPECT_EQ(FirstFallsSecondRises(c.first, c.second), c.falls_rises);
}

// Equal neighbours break neither order, so "aab" still rises and "zzy" still falls. The literals
// after \xE9 are split because a hex escape takes every hex digit that follows, and 'a' is one.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OrderChecksTest,
    ::testing::Values(OrderCase{"RisesThenFalls", "abc", "zyx", 1, 0},
                      OrderCase{"FallsThenRises", "cba", "xyz", 0, 1},
                      OrderCase{"EqualNeighbours", "aab", "zzy", 1, 0},
                      OrderCase{"BothConstant", "aa", "bb", 1, 1},
                      OrderCase{"BothEmpty", "", "", 1, 1},
                      OrderCase{"BothRise", "ac", "bd", 0, 0},
                      OrderCase{"BothFall", "ca", "db", 0, 0},
                      // A fault early in the text is not undone by later
                      // pairs in order.
                      OrderCase{"EarlyFaultStays", "bac", "", 0, 0},
                      // Code 233 is below every code from 0 to 127.
                      OrderCase{"Code233ThenA", "\xE9" "a", "", 1, 0},
                      OrderCase{"AThenCode233", "a" "\xE9", "x", 0, 1},
                      OrderCase{"Code1ThenCode233", "", "\x01" "\xE9", 1, 0}),
    ByName());

struct SplitCase {
  const char* text;
  const char* even_chars;
  const char* odd_chars;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << Quoted(c.text) << " gives " << Quoted(c.even_chars) << " and "
       << Quoted(c.odd_chars);
}

class SplitEvenOddTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitEvenOddTest, TerminatesBothHalvesAndWritesNoFurther) {
  const SplitCase& c = GetParam();
  // The longest expected half is 3 characters and its terminator, which leaves at least 4 filler
  // bytes to check. A longer row must still fit each half and its terminator into 8 bytes.
  char even_chars[8];
  char odd_chars[8];
  std::memset(even_chars, kFiller, sizeof even_chars);
  std::memset(odd_chars, kFiller, sizeof odd_chars);
  SplitEvenOdd(c.text, even_chars, odd_chars);
  EXPECT_STREQ(even_chars, c.even_chars);
  EXPECT_STREQ(odd_chars, c.odd_chars);
  // The check starts just after the terminator. For "abcde" the even half "ace" takes bytes 0 to
  // 3, so bytes 4 to 7 must still be filler.
  ExpectUntouched(even_chars, std::strlen(c.even_chars) + 1,
                  sizeof even_chars);
  ExpectUntouched(odd_chars, std::strlen(c.odd_chars) + 1, sizeof odd_chars);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitEvenOddTest,
                         ::testing::Values(SplitCase{"azbycx", "abc", "zyx"},
                                           SplitCase{"abcde", "ace", "bd"},
                                           SplitCase{"a", "a", ""},
                                           SplitCase{"", "", ""}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) {
                           return TextName(info.param.text);
                         });

constexpr const char* kRises = "Memuyan Le Serugin\n";
// Equals kRises followed by kFalls, the output when both order checks hold for the two halves.
constexpr const char* kBoth = "Memuyan Le Serugin\nMemuyan Le Serugin Hafuh\n";
constexpr const char* kFalls = "Memuyan Le Serugin Hafuh\n";
constexpr const char* kNeither = "Lo Memuyan\n";

struct ReportCase {
  const char* name;
  const char* text;
  const char* even_chars;
  const char* odd_chars;
  const char* printed;
};

void PrintTo(const ReportCase& c, std::ostream* out) {
  *out << Quoted(c.text) << " splits into " << Quoted(c.even_chars) << " and "
       << Quoted(c.odd_chars) << " and prints " << Quoted(c.printed);
}

class ReportEvenOddOrderTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportEvenOddOrderTest, PrintsAndLeavesTheHalves) {
  const ReportCase& c = GetParam();
  char even_chars[100];
  char odd_chars[100];
  // Empties the stdio buffer before the capture starts, so that earlier output is not taken for
  // the routine's. The flush after the call moves the printed text out of the buffer and into the
  // capture.
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
  ReportEvenOddOrder(c.text, even_chars, odd_chars);
  std::fflush(stdout);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, c.printed);
  EXPECT_STREQ(even_chars, c.even_chars);
  EXPECT_STREQ(odd_chars, c.odd_chars);
}

// Each message follows from the halves. "abcd" splits into "ac" and "bd", which both rise, so
// neither order holds. "abab" splits into the constant halves "aa" and "bb", so both hold and both
// lines are printed. Halves of at most one character also satisfy both.
INSTANTIATE_TEST_SUITE_P(
    Messages, ReportEvenOddOrderTest,
    ::testing::Values(
        ReportCase{"azbycx", "azbycx", "abc", "zyx", kRises},
        ReportCase{"cxbyaz", "cxbyaz", "cba", "xyz", kFalls},
        ReportCase{"azazby", "azazby", "aab", "zzy", kRises},
        ReportCase{"abab", "abab", "aa", "bb", kBoth},
        ReportCase{"abcd", "abcd", "ac", "bd", kNeither},
        ReportCase{"aabb", "aabb", "ab", "ab", kNeither},
        ReportCase{"Empty", "", "", "", kBoth},
        ReportCase{"x", "x", "x", "", kBoth},
        ReportCase{"xy", "xy", "x", "y", kBoth},
        // Code 233 counts as smaller than 'a'.
        ReportCase{"AXCode233", "ax\xE9", "a\xE9", "x", kFalls}),
    ByName());

struct ReverseCase {
  const char* text;
  const char* reversed;
};

void PrintTo(const ReverseCase& c, std::ostream* out) {
  *out << Quoted(c.text) << " becomes " << Quoted(c.reversed);
}

class ReverseTextTest : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(ReverseTextTest, ReversesInPlaceWithinTheText) {
  const ReverseCase& c = GetParam();
  // Filler on both sides shows any write outside the text.
  char buffer[102];
  std::memset(buffer, kFiller, sizeof buffer);
  CopyText(buffer + 1, c.text);
  ReverseText(buffer + 1);
  EXPECT_STREQ(buffer + 1, c.reversed);
  ExpectUntouched(buffer, 0, 1);
  // The text starts at index 1, so its terminator is at strlen + 1 and the filler resumes at
  // strlen + 2. For "abcd" that is index 6. Texts of up to 100 characters fit.
  ExpectUntouched(buffer, std::strlen(c.text) + 2, sizeof buffer);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReverseTextTest,
    ::testing::Values(ReverseCase{"abcd", "dcba"}, ReverseCase{"abc", "cba"},
                      ReverseCase{"ab", "ba"}, ReverseCase{"x", "x"},
                      ReverseCase{"", ""}),
    [](const ::testing::TestParamInfo<ReverseCase>& info) {
      return TextName(info.param.text);
    });

// A table of two positions in "abc" and the text after their swap: the
// first and the last, and one position with itself.
TEST(SwapCharactersTest, ExchangesTwoCharacters) {
  constexpr struct {
    int first;
    int second;
    const char* swapped;
  } kSwaps[] = {{0, 2, "cba"}, {1, 1, "abc"}};
  for (const auto& swap : kSwaps) {
    // A fresh writable array for each row, so one swap does not carry over into the next. The row
    // {1, 1} passes the same address twice, and the character there must survive.
    char text[] = "abc";
    SwapCharacters(&text[swap.first], &text[swap.second]);
    EXPECT_STREQ(text, swap.swapped) << "positions " << swap.first << " and " << swap.second;
  }
}

// A text of up to `longest` characters drawn from `alphabet`.
std::string RandomText(std::mt19937_64& rng, const std::string& alphabet,
                       std::size_t longest) {
  // The + 1 makes both ends possible: a limit of 12 gives lengths from 0 to 12. The remainder is
  // taken directly from the generator because the standard fixes the output of mt19937_64 but not
  // that of its distributions, so the texts stay the same across libraries.
  std::string text(rng() % (longest + 1), ' ');
  for (char& c : text) {
    // The alphabet must not be empty, or the remainder would divide by zero.
    c = alphabet[rng() % alphabet.size()];
  }
  return text;
}

// The routines that share the match helper and the order check, and
// LongestRun, give the results of their loops as defined: short texts of a
// few letters, so that matches, runs and texts in order are common, with a
// character from 128 up among them. Each sweep calls `check` on the same
// 3000 pairs of texts.
template <typename Check>
void SweepPairs(Check check) {
  // The generator is created here with a fixed seed, so every sweep starts from the same state and
  // a failure can be repeated.
  std::mt19937_64 rng(0x7e47);
  // The letter 'a' is listed twice, so it is drawn half of the time and runs and matches turn up
  // often.
  const std::string alphabet = "aab\xE9";
  for (int i = 0; i < 3000; ++i) {
    // The two texts are drawn in separate statements, which fixes their order. As arguments of one
    // call they could be drawn in either order, and the pairs would then depend on the compiler.
    const std::string text = RandomText(rng, alphabet, 12);
    const std::string other = RandomText(rng, alphabet, 4);
    SCOPED_TRACE(Quoted(text.c_str()) + " and " + Quoted(other.c_str()));
    check(text.c_str(), other.c_str());
    // A failed ASSERT inside `check` returns only from that lambda. This test ends the loop at the
    // first bad pair, where it could otherwise report up to 3000 failures.
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
  }
}

TEST(CountOccurrencesTest, SweepEqualsTheDefinedLoop) {
  SweepPairs([](const char* text, const char* other) {
    ASSERT_EQ(CountOccurrences(text, other),
              defined_loops::CountOccurrences(text, other));
  });
}

TEST(OrderChecksTest, SweepEqualsTheDefinedLoop) {
  // The last argument of OrderCheck selects the direction: true for first rising and second
  // falling, false for the opposite.
  SweepPairs([](const char* text, const char* other) {
    ASSERT_EQ(FirstRisesSecondFalls(text, other),
              defined_loops::OrderCheck(text, other, true));
    ASSERT_EQ(FirstFallsSecondRises(text, other),
              defined_loops::OrderCheck(text, other, false));
  });
}

TEST(LongestRunTest, SweepEqualsTheDefinedLoop) {
  SweepPairs([](const char* text, const char*) {
    // Both variables start as '#', which is not in the sweep's alphabet. They agree only if both
    // versions write the same character or neither writes one.
    char run_char = '#';
    char loop_run_char = '#';
    ASSERT_EQ(LongestRun(text, &run_char),
              defined_loops::LongestRun(text, &loop_run_char));
    ASSERT_EQ(run_char, loop_run_char);
  });
}

}  // namespace
