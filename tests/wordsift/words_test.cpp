#include <wordsift/words.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "filler.h"
#include "wordsift_loops.h"

namespace {

using case_names::ByName;
using case_names::Quoted;
using filler::ExpectUntouched;
using filler::kFiller;

const std::string kSpaces99(99, ' ');
const std::string kA99(99, 'a');

// One row of the removal table. `left` is expected twice, in the result buffer and in the text
// itself, since RemoveWords changes its input.
struct RemovalCase {
  const char* name;
  const char* text;
  const char* word_list;
  const char* left;
  int removals;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RemovalCase; otherwise a failure would show the raw bytes of the struct.
void PrintTo(const RemovalCase& c, std::ostream* out) {
  *out << Quoted(c.word_list) << " from " << Quoted(c.text) << " leaves "
       << Quoted(c.left) << " after " << c.removals << " removals";
}

class RemoveWordsTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveWordsTest, LeavesTextAndCountsRemovals) {
  const RemovalCase& c = GetParam();
  char text[100];
  char result[100];
  std::memset(result, kFiller, sizeof result);
  // RemoveWords writes to its text, and a string literal must not be written to, so each case
  // works on a copy.
  CopyText(text, c.text);
  EXPECT_EQ(RemoveWords(text, c.word_list, result), c.removals);
  EXPECT_STREQ(result, c.left);
  EXPECT_STREQ(text, c.left);  // text and result end equal
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RemoveWordsTest,
    ::testing::Values(
        RemovalCase{"WorkedExample", "the cat and the hat", "the hat",
                    " cat and  ", 3},
        RemovalCase{"OneWordTwice", "the cat and the hat", "the",
                    " cat and  hat", 2},
        RemovalCase{"NoOverlap", "aaa", "aa", "a", 1},
        RemovalCase{"TwoInARow", "aaaa", "aa", "", 2},
        RemovalCase{"InsideLongerWords", "scatter cat", "cat", "ster ", 2},
        RemovalCase{"CaseSensitive", "The the", "the", "The ", 1},
        RemovalCase{"JoinedNotSearchedAgain", "aabb", "ab", "ab", 1},
        RemovalCase{"WordListedTwice", "aabb", "ab ab", "", 2},
        RemovalCase{"ListOrderBThenAc", "abc", "b ac", "", 2},
        RemovalCase{"ListOrderAcThenB", "abc", "ac b", "ac", 1},
        RemovalCase{"WordLongerThanText", "ab", "abc", "ab", 0},
        RemovalCase{"NoOccurrence", "hello world", "xyz", "hello world", 0},
        RemovalCase{"TabIsNoSeparator", "a\tb", "a", "\tb", 1},
        RemovalCase{"EmptyText", "", "a", "", 0},
        // Empty words (leading, doubled and trailing spaces, an empty list)
        // remove nothing and the list goes on after them.
        RemovalCase{"EmptyList", "abc", "", "abc", 0},
        RemovalCase{"LeadingSpace", "abc", " b", "ac", 1},
        RemovalCase{"DoubledSpace", "abc", "a  c", "b", 2},
        RemovalCase{"TrailingSpace", "abc", "b ", "ac", 1},
        RemovalCase{"OnlyASpace", "a cat", " ", "a cat", 0},
        // The longest list and the longest word fit their 100-byte buffers.
        RemovalCase{"NinetyNineSpacesRemoveNothing", "the cat and the hat",
                    kSpaces99.c_str(), "the cat and the hat", 0},
        RemovalCase{"WordOfNinetyNineCharacters", kA99.c_str(), kA99.c_str(),
                    "", 1}),
    ByName());

// RemoveWord takes one word where RemoveWords takes a list: its cases are
// RemovalCases whose list is that word.
class RemoveWordTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveWordTest, WritesTheRestAndNothingPastIt) {
  const RemovalCase& c = GetParam();
  char result[100];
  std::memset(result, kFiller, sizeof result);
  EXPECT_EQ(RemoveWord(c.text, c.word_list, result), c.removals);
  EXPECT_STREQ(result, c.left);
  ExpectUntouched(result, std::strlen(c.left) + 1, sizeof result);
}

INSTANTIATE_TEST_SUITE_P(
    Words, RemoveWordTest,
    ::testing::Values(
        // An empty word copies the text and counts nothing.
        RemovalCase{"EmptyWord", "abc", "", "abc", 0},
        RemovalCase{"EmptyWordAndText", "", "", "", 0},
        // An empty text writes only the terminator.
        RemovalCase{"EmptyText", "", "a", "", 0},
        RemovalCase{"PartialMatchAtTheEnd", "xxab", "abc", "xxab", 0}),
    ByName());

// RemoveWord compares through the match helper: on short texts of a few
// letters, where matches, near misses and matches cut by the text's end are
// common, it writes and counts what its loop as defined does, and nothing
// past the terminator.
TEST(RemoveWordTest, SweepEqualsTheDefinedLoop) {
  // The fixed seed and plain remainders, rather than a library distribution, give the same inputs
  // on every run and platform.
  std::mt19937_64 rng(0x3d5);
  // Indexes stay below 3, which keeps the array's terminator out of the texts and makes 'a' twice
  // as frequent as 'b'.
  const char alphabet[] = "aab";
  for (int i = 0; i < 3000; ++i) {
    // Texts have 0 to 12 characters and words 0 to 4, so empty ones and words longer than the text
    // occur too.
    std::string text(rng() % 13, ' ');
    std::string word(rng() % 5, ' ');
    for (char& c : text) {
      c = alphabet[rng() % 3];
    }
    for (char& c : word) {
      c = alphabet[rng() % 3];
    }
    SCOPED_TRACE(Quoted(word.c_str()) + " from " + Quoted(text.c_str()));
    // The longest text needs 13 bytes, which leaves at least 3 filler bytes to reveal a write past
    // the terminator.
    char result[16];
    char loop_result[16];
    std::memset(result, kFiller, sizeof result);
    std::memset(loop_result, kFiller, sizeof loop_result);
    ASSERT_EQ(RemoveWord(text.c_str(), word.c_str(), result),
              defined_loops::RemoveWord(text.c_str(), word.c_str(),
                                        loop_result));
    // Comparing whole arrays works because both began with the same filler; a string comparison
    // would stop at the terminator.
    ASSERT_EQ(std::memcmp(result, loop_result, sizeof result), 0)
        << "RemoveWord wrote " << Quoted(result) << ", the loop "
        << Quoted(loop_result);
  }
}

// A table of texts and their lengths: the empty text, one character, a
// text that goes on past its first NUL, the longest text.
TEST(TextLengthTest, CountsCharactersBeforeTheTerminator) {
  const struct {
    const char* text;
    int length;
  } lengths[] = {{"", 0}, {"a", 1}, {"ab\0cd", 2}, {kA99.c_str(), 99}};
  for (const auto& [text, length] : lengths) {
    EXPECT_EQ(TextLength(text), length) << Quoted(text);
  }
}

struct CopyCase {
  const char* name;
  const char* source;
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << Quoted(c.source); }

class CopyTextTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTextTest, CopiesAndTerminates) {
  char destination[8];
  std::memset(destination, kFiller, sizeof destination);
  CopyText(destination, GetParam().source);
  EXPECT_STREQ(destination, GetParam().source);
  ExpectUntouched(destination, std::strlen(GetParam().source) + 1,
                  sizeof destination);
}

INSTANTIATE_TEST_SUITE_P(Texts, CopyTextTest,
                         ::testing::Values(CopyCase{"ThreeCharacters", "abc"},
                                           CopyCase{"Empty", ""}),
                         ByName());

struct WordCase {
  const char* name;
  const char* source;
  const char* word;
};

void PrintTo(const WordCase& c, std::ostream* out) {
  *out << Quoted(c.source) << " gives " << Quoted(c.word);
}

class CopyWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(CopyWordTest, StopsAtSpaceOrTerminator) {
  char word[100];
  std::memset(word, kFiller, sizeof word);
  CopyWord(GetParam().source, word);
  EXPECT_STREQ(word, GetParam().word);
}

// A leading space gives an empty word, as spaces are not skipped; a tab is an ordinary character.
INSTANTIATE_TEST_SUITE_P(
    Words, CopyWordTest,
    ::testing::Values(WordCase{"StopsAtTheSpace", "abc def", "abc"},
                      WordCase{"WholeText", "abc", "abc"},
                      WordCase{"LeadingSpace", " abc", ""},
                      WordCase{"EmptySource", "", ""},
                      WordCase{"TabInsideTheWord", "a\tb c", "a\tb"}),
    ByName());

TEST(FillWithSpacesTest, NinetyNineSpacesThenTerminatorAndNothingPast) {
  // The buffer starts one byte into `guarded`, so a write before it shows.
  char guarded[103];
  std::memset(guarded, kFiller, sizeof guarded);
  char* buffer = guarded + 1;
  FillWithSpaces(buffer);
  for (int i = 0; i < 99; ++i) {
    EXPECT_EQ(buffer[i], ' ') << "index " << i;
  }
  EXPECT_EQ(buffer[99], '\0');
  ExpectUntouched(guarded, 0, 1);
  // The buffer's last byte, buffer[99], is guarded[100], so the bytes past it start at 101.
  ExpectUntouched(guarded, 101, sizeof guarded);
}

}  // namespace
