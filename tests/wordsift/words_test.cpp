#include <wordsift/words.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

struct RemovalCase {
  const char* text;
  const char* word_list;
  const char* left;
  int removals;
};

class RemoveWordsTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveWordsTest, LeavesTextAndCountsRemovals) {
  const RemovalCase& c = GetParam();
  char text[100];
  char result[100];
  std::memset(result, 'X', sizeof result);
  CopyText(text, c.text);
  EXPECT_EQ(RemoveWords(text, c.word_list, result), c.removals);
  EXPECT_STREQ(result, c.left);
  EXPECT_STREQ(text, c.left);  // text and result end equal
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RemoveWordsTest,
    ::testing::Values(
        RemovalCase{"the cat and the hat", "the hat", " cat and  ", 3},
        RemovalCase{"the cat and the hat", "the", " cat and  hat", 2},
        RemovalCase{"aaa", "aa", "a", 1},
        RemovalCase{"aaaa", "aa", "", 2},
        RemovalCase{"scatter cat", "cat", "ster ", 2},
        RemovalCase{"The the", "the", "The ", 1},
        RemovalCase{"aabb", "ab", "ab", 1},
        RemovalCase{"aabb", "ab ab", "", 2},
        RemovalCase{"abc", "b ac", "", 2},
        RemovalCase{"abc", "ac b", "ac", 1},
        RemovalCase{"ab", "abc", "ab", 0},
        RemovalCase{"hello world", "xyz", "hello world", 0},
        RemovalCase{"a\tb", "a", "\tb", 1},
        RemovalCase{"", "a", "", 0},
        // Empty words (leading, doubled and trailing spaces, an empty list)
        // remove nothing and the list goes on after them.
        RemovalCase{"abc", "", "abc", 0},
        RemovalCase{"abc", " b", "ac", 1},
        RemovalCase{"abc", "a  c", "b", 2},
        RemovalCase{"abc", "b ", "ac", 1},
        RemovalCase{"a cat", " ", "a cat", 0}));

TEST(RemoveWordsTest, NinetyNineSpacesRemoveNothing) {
  char text[100];
  char words[100];
  char result[100];
  CopyText(text, "the cat and the hat");
  FillWithSpaces(words);
  EXPECT_EQ(RemoveWords(text, words, result), 0);
  EXPECT_STREQ(result, "the cat and the hat");
  EXPECT_STREQ(text, "the cat and the hat");
}

TEST(RemoveWordsTest, WordOfNinetyNineCharactersFitsItsBuffer) {
  const std::string longest(99, 'a');
  char text[100];
  char result[100];
  CopyText(text, longest.c_str());
  EXPECT_EQ(RemoveWords(text, longest.c_str(), result), 1);
  EXPECT_STREQ(result, "");
  EXPECT_STREQ(text, "");
}

TEST(RemoveWordTest, EmptyWordCopiesTheTextAndCountsNothing) {
  char result[100];
  std::memset(result, 'X', sizeof result);
  EXPECT_EQ(RemoveWord("abc", "", result), 0);
  EXPECT_STREQ(result, "abc");
  EXPECT_EQ(RemoveWord("", "", result), 0);
  EXPECT_STREQ(result, "");
}

TEST(RemoveWordTest, EmptyTextWritesOnlyTheTerminator) {
  char result[3] = {'X', 'X', 'X'};
  EXPECT_EQ(RemoveWord("", "a", result), 0);
  EXPECT_EQ(result[0], '\0');
  EXPECT_EQ(result[1], 'X');
}

TEST(RemoveWordTest, PartialMatchAtTheEndIsWrittenOut) {
  char result[100];
  EXPECT_EQ(RemoveWord("xxab", "abc", result), 0);
  EXPECT_STREQ(result, "xxab");
}

TEST(TextLengthTest, CountsCharactersBeforeTheTerminator) {
  EXPECT_EQ(TextLength(""), 0);
  EXPECT_EQ(TextLength("a"), 1);
  EXPECT_EQ(TextLength("ab\0cd"), 2);
  const std::string longest(99, 'x');
  EXPECT_EQ(TextLength(longest.c_str()), 99);
}

TEST(CopyTextTest, CopiesAndTerminates) {
  char destination[8];
  std::memset(destination, 'X', sizeof destination);
  CopyText(destination, "abc");
  EXPECT_STREQ(destination, "abc");
  EXPECT_EQ(destination[4], 'X');
  CopyText(destination, "");
  EXPECT_STREQ(destination, "");
}

struct WordCase {
  const char* source;
  const char* word;
};

class CopyWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(CopyWordTest, StopsAtSpaceOrTerminator) {
  char word[100];
  std::memset(word, 'X', sizeof word);
  CopyWord(GetParam().source, word);
  EXPECT_STREQ(word, GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Words, CopyWordTest,
                         ::testing::Values(WordCase{"abc def", "abc"},
                                           WordCase{"abc", "abc"},
                                           WordCase{" abc", ""},
                                           WordCase{"", ""},
                                           WordCase{"a\tb c", "a\tb"}));

TEST(FillWithSpacesTest, NinetyNineSpacesThenTerminatorAndNothingPast) {
  char buffer[102];
  std::memset(buffer, 'X', sizeof buffer);
  FillWithSpaces(buffer);
  for (int i = 0; i < 99; ++i) {
    EXPECT_EQ(buffer[i], ' ') << "index " << i;
  }
  EXPECT_EQ(buffer[99], '\0');
  EXPECT_EQ(buffer[100], 'X');
  EXPECT_EQ(buffer[101], 'X');
}

}  // namespace
