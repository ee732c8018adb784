#include <ptrdrill/VeskStringPointersLib.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ptrdrill_string_loops.h"

namespace {

using namespace std::string_literals;  // "ab\0c"s keeps its embedded NUL

constexpr std::size_t kBufferSize = 100;
using Buffer = std::array<char, kBufferSize>;

// A text buffer of 100 characters holding `text` and its terminator; every
// byte after the terminator holds a copy of `filler` (repeated) so that a
// read or a write past the terminator would show. With the pattern as
// filler, a search that looked past the terminator would find it there.
Buffer MakeBuffer(const std::string& text, const std::string& filler) {
  const std::string fill = filler.empty() ? "#@"s : filler;
  Buffer buffer{};
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    buffer[i] = text[i];
  }
  buffer[i++] = '\0';
  for (std::size_t k = 0; i < kBufferSize; ++i, ++k) {
    buffer[i] = fill[k % fill.size()];
  }
  return buffer;
}

// `text` and its terminator in a heap block of exactly that size: under
// AddressSanitizer any access past the terminator is reported.
std::unique_ptr<char[]> ExactCopy(const std::string& text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(copy.get(), text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

// The bytes of `buffer` from its start up to and including its terminator.
std::string Bytes(const char* buffer, std::size_t count) {
  return std::string(buffer, count);
}

// ---------------------------------------------------------------------------
// LastCharOfString and StringLenght
// ---------------------------------------------------------------------------

struct LengthCase {
  std::string bytes;  // may hold a NUL before its end
  int length;
};

const LengthCase kLengthCases[] = {
    {"", 0},           {"a", 1},  {"abc", 3},
    {"ab\0cd"s, 2},    {"\0ab"s, 0},
    {std::string(99, 'x'), 99},
};

class LastCharOfStringTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LastCharOfStringTest, PointsAtTheTerminatorInBothForms) {
  const LengthCase& c = GetParam();
  const auto text = ExactCopy(c.bytes);
  char* const start = text.get();
  const char* const const_start = text.get();
  EXPECT_EQ(LastCharOfString(start), start + c.length);
  EXPECT_EQ(LastCharOfString(const_start), const_start + c.length);
  EXPECT_EQ(*LastCharOfString(const_start), '\0');
}

INSTANTIATE_TEST_SUITE_P(Strings, LastCharOfStringTest,
                         ::testing::ValuesIn(kLengthCases));

class StringLenghtTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(StringLenghtTest, CountsTheCharactersBeforeTheTerminator) {
  const LengthCase& c = GetParam();
  const auto text = ExactCopy(c.bytes);
  EXPECT_EQ(StringLenght(text.get()), c.length);
}

INSTANTIATE_TEST_SUITE_P(Strings, StringLenghtTest,
                         ::testing::ValuesIn(kLengthCases));

TEST(StringLenghtTest, WrapsModulo65536) {
  EXPECT_EQ(StringLenght(std::string(65535, 'a').c_str()), 65535);
  EXPECT_EQ(StringLenght(std::string(65536, 'a').c_str()), 0);
  EXPECT_EQ(StringLenght(std::string(70000, 'a').c_str()), 70000 - 65536);
}

// ---------------------------------------------------------------------------
// CharInString, IndexCharInString, CountCharInString
// ---------------------------------------------------------------------------

struct CharCase {
  std::string bytes;
  char c;
  int answer;
};

class CharInStringTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharInStringTest, ReportsTheCharacterBeforeTheFirstNul) {
  const CharCase& c = GetParam();
  const auto text = ExactCopy(c.bytes);
  EXPECT_EQ(CharInString(text.get(), c.c), c.answer)
      << "text '" << c.bytes << "' char " << static_cast<int>(c.c);
  EXPECT_EQ(string_loops::CharInStringLoop(text.get(), c.c), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Chars, CharInStringTest,
    ::testing::Values(CharCase{"abc", 'a', 1}, CharCase{"abc", 'b', 1},
                      CharCase{"abc", 'c', 1}, CharCase{"abc", 'x', 0},
                      CharCase{"", 'a', 0},
                      CharCase{"abc", 'A', 0},  // case sensitive
                      // The terminator is compared: NUL is always present.
                      CharCase{"abc", '\0', 1}, CharCase{"", '\0', 1},
                      // The scan stops at the first NUL.
                      CharCase{"ab\0c"s, 'c', 0}, CharCase{"ab\0c"s, 'b', 1},
                      CharCase{"x\xff"s, '\xff', 1}));

class IndexCharInStringTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(IndexCharInStringTest, GivesTheFirstIndexOrTheLength) {
  const CharCase& c = GetParam();
  // Exactly sized: a scan past the terminator would be reported.
  const auto text = ExactCopy(c.bytes);
  EXPECT_EQ(IndexCharInString(text.get(), c.c), c.answer)
      << "text '" << c.bytes << "' char " << static_cast<int>(c.c);
  // The defined scan has no bound of its own: it is run only where `c`
  // occurs or is NUL.
  if (std::strchr(text.get(), c.c) != nullptr) {
    EXPECT_EQ(string_loops::IndexCharInStringLoop(text.get(), c.c), c.answer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chars, IndexCharInStringTest,
    ::testing::Values(CharCase{"abcabc", 'a', 0}, CharCase{"abcabc", 'b', 1},
                      CharCase{"abcabc", 'c', 2}, CharCase{"a", 'a', 0},
                      // A NUL gives the index of the terminator, the length.
                      CharCase{"abc", '\0', 3}, CharCase{"", '\0', 0},
                      // Absent: the length, without reading past the end.
                      CharCase{"abc", 'x', 3}, CharCase{"", 'x', 0},
                      CharCase{"ab\0c"s, 'c', 2},
                      CharCase{std::string(99, 'y'), 'x', 99}));

class CountCharInStringTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CountCharInStringTest, CountsThePositionsBeforeTheTerminator) {
  const CharCase& c = GetParam();
  const auto text = ExactCopy(c.bytes);
  EXPECT_EQ(CountCharInString(text.get(), c.c), c.answer)
      << "text '" << c.bytes << "' char " << static_cast<int>(c.c);
}

INSTANTIATE_TEST_SUITE_P(
    Chars, CountCharInStringTest,
    ::testing::Values(CharCase{"abcabc", 'a', 2}, CharCase{"aaaa", 'a', 4},
                      CharCase{"abc", 'x', 0}, CharCase{"", 'a', 0},
                      // NUL counts 0, although CharInString reports it.
                      CharCase{"abc", '\0', 0}, CharCase{"", '\0', 0},
                      CharCase{"a\0a"s, 'a', 1},
                      CharCase{std::string(99, 'z'), 'z', 99}));

// ---------------------------------------------------------------------------
// StringCompare
// ---------------------------------------------------------------------------

struct CompareCase {
  std::string first;
  std::string second;
  int answer;
};

class StringCompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(StringCompareTest, AnswersWhetherTheFirstIsAPrefixOfTheSecond) {
  const CompareCase& c = GetParam();
  const auto first = ExactCopy(c.first);
  const auto second = ExactCopy(c.second);
  EXPECT_EQ(StringCompare(first.get(), second.get()), c.answer)
      << "'" << c.first << "' against '" << c.second << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, StringCompareTest,
    ::testing::Values(CompareCase{"ab", "ab", 1}, CompareCase{"a", "a", 1},
                      CompareCase{"ab", "abc", 1}, CompareCase{"abc", "ab", 0},
                      CompareCase{"abc", "abd", 0}, CompareCase{"xbc", "abc", 0},
                      CompareCase{"a", "", 0}, CompareCase{"ab", "aB", 0},
                      // An empty first string is a prefix of every string.
                      CompareCase{"", "abc", 1}, CompareCase{"", "", 1}));

// ---------------------------------------------------------------------------
// CutString, CopyString, LinkingString
// ---------------------------------------------------------------------------

struct CutCase {
  std::string source;
  int begin;
  int end;
  std::string written;  // every byte written to the destination
};

class CutStringTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutStringTest, CopiesTheRangeAndTerminatesIt) {
  const CutCase& c = GetParam();
  const auto source = ExactCopy(c.source);
  Buffer destination;
  destination.fill('#');
  CutString(source.get() + c.begin, source.get() + c.end, destination.data());
  EXPECT_EQ(Bytes(destination.data(), c.written.size()), c.written);
  for (std::size_t i = c.written.size(); i < kBufferSize; ++i) {
    EXPECT_EQ(destination[i], '#') << "written past the terminator at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, CutStringTest,
    ::testing::Values(CutCase{"abcdef", 1, 4, "bcd\0"s},
                      CutCase{"abcdef", 0, 6, "abcdef\0"s},
                      CutCase{"abcdef", 0, 4, "abcd\0"s},
                      CutCase{"abcdef", 5, 6, "f\0"s},
                      // An empty range writes only a terminator.
                      CutCase{"abcdef", 2, 2, "\0"s},
                      CutCase{"abcdef", 4, 2, "\0"s},
                      CutCase{"", 0, 0, "\0"s},
                      // NULs inside the range are copied like any character.
                      CutCase{"ab\0cd"s, 0, 5, "ab\0cd\0"s},
                      CutCase{"abc", 0, 4, "abc\0\0"s}));

struct CopyCase {
  std::string source;
  std::string written;
};

class CopyStringTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyStringTest, CopiesTheSourceAndItsTerminator) {
  const CopyCase& c = GetParam();
  const auto source = ExactCopy(c.source);
  Buffer destination;
  destination.fill('#');
  CopyString(destination.data(), source.get());
  EXPECT_EQ(Bytes(destination.data(), c.written.size()), c.written);
  for (std::size_t i = c.written.size(); i < kBufferSize; ++i) {
    EXPECT_EQ(destination[i], '#') << "written past the terminator at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CopyStringTest,
    ::testing::Values(CopyCase{"abc", "abc\0"s}, CopyCase{"a", "a\0"s},
                      CopyCase{"", "\0"s},  // only a terminator
                      CopyCase{"ab\0cd"s, "ab\0"s},
                      CopyCase{std::string(99, 'q'), std::string(99, 'q') + '\0'}));

TEST(CopyStringTest, ShiftsATailLeftInItsOwnBuffer) {
  char text[] = "xxabc";  // x x a b c NUL
  CopyString(text, text + 2);
  EXPECT_EQ(Bytes(text, sizeof text), "abc\0c\0"s);
}

struct LinkCase {
  std::string first;
  std::string second;
  std::string joined;
};

class LinkingStringTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkingStringTest, AppendsTheSecondString) {
  const LinkCase& c = GetParam();
  Buffer first = MakeBuffer(c.first, "#");
  const auto second = ExactCopy(c.second);
  LinkingString(first.data(), second.get());
  EXPECT_EQ(Bytes(first.data(), c.joined.size() + 1), c.joined + '\0');
  for (std::size_t i = c.joined.size() + 1; i < kBufferSize; ++i) {
    EXPECT_EQ(first[i], '#') << "written past the terminator at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LinkingStringTest,
    ::testing::Values(LinkCase{"ab", "cd", "abcd"}, LinkCase{"", "cd", "cd"},
                      LinkCase{"ab", "", "ab"}, LinkCase{"", "", ""},
                      LinkCase{"a", "b", "ab"},
                      LinkCase{std::string(49, 'a'), std::string(50, 'b'),
                               std::string(49, 'a') + std::string(50, 'b')}));

// ---------------------------------------------------------------------------
// ReverseString
// ---------------------------------------------------------------------------

struct ReverseCase {
  std::string text;
  std::string reversed;
};

class ReverseStringTest : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(ReverseStringTest, ReversesInPlaceAndWritesNothingElse) {
  const ReverseCase& c = GetParam();
  // Exactly sized: the empty string must not make a write anywhere.
  const auto exact = ExactCopy(c.text);
  ReverseString(exact.get());
  EXPECT_EQ(Bytes(exact.get(), c.text.size() + 1), c.reversed + '\0');

  Buffer buffer = MakeBuffer(c.text, "#");
  const Buffer before = buffer;
  ReverseString(buffer.data());
  EXPECT_EQ(Bytes(buffer.data(), c.text.size() + 1), c.reversed + '\0');
  for (std::size_t i = c.text.size() + 1; i < kBufferSize; ++i) {
    EXPECT_EQ(buffer[i], before[i]) << "written past the terminator at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strings, ReverseStringTest,
    ::testing::Values(ReverseCase{"abcd", "dcba"}, ReverseCase{"abc", "cba"},
                      ReverseCase{"ab", "ba"}, ReverseCase{"a", "a"},
                      ReverseCase{"", ""}, ReverseCase{"abba", "abba"},
                      ReverseCase{"0123456789", "9876543210"},
                      ReverseCase{std::string(49, 'a') + std::string(50, 'b'),
                                  std::string(50, 'b') + std::string(49, 'a')}));

// ---------------------------------------------------------------------------
// ValidParenthesesTemplate and CharToNumber
// ---------------------------------------------------------------------------

struct ParenthesesCase {
  std::string text;
  int answer;
};

class ValidParenthesesTemplateTest
    : public ::testing::TestWithParam<ParenthesesCase> {};

TEST_P(ValidParenthesesTemplateTest, AnswersWhetherTheParenthesesBalance) {
  const ParenthesesCase& c = GetParam();
  const auto text = ExactCopy(c.text);
  EXPECT_EQ(ValidParenthesesTemplate(text.get()), c.answer)
      << "text '" << c.text << "'";
  EXPECT_EQ(string_loops::ValidParenthesesLoop(text.get()), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValidParenthesesTemplateTest,
    ::testing::Values(ParenthesesCase{"", 1}, ParenthesesCase{"abc", 1},
                      ParenthesesCase{"(())()", 1}, ParenthesesCase{"()", 1},
                      ParenthesesCase{"f(a, (b))", 1}, ParenthesesCase{"(", 0},
                      ParenthesesCase{")", 0}, ParenthesesCase{")(", 0},
                      ParenthesesCase{"(()", 0}, ParenthesesCase{"())(", 0},
                      ParenthesesCase{"[{}]", 1}, ParenthesesCase{"(()\0)"s, 0},
                      ParenthesesCase{std::string(99, '('), 0}));

struct DigitCase {
  char c;
  int value;
};

class CharToNumberTest : public ::testing::TestWithParam<DigitCase> {};

TEST_P(CharToNumberTest, SubtractsTheCodeOfZeroIn16Bits) {
  const DigitCase& c = GetParam();
  EXPECT_EQ(CharToNumber(&c.c), c.value) << "char " << static_cast<int>(c.c);
}

INSTANTIATE_TEST_SUITE_P(
    Chars, CharToNumberTest,
    ::testing::Values(DigitCase{'0', 0}, DigitCase{'5', 5}, DigitCase{'9', 9},
                      DigitCase{'/', 65535}, DigitCase{' ', 65520},
                      DigitCase{'A', 17}, DigitCase{'a', 49},
                      DigitCase{'\0', 65536 - 48},
                      DigitCase{'\x7f', 127 - 48},
                      // A character is a signed 8-bit value.
                      DigitCase{'\xff', 65536 - 49},
                      DigitCase{'\x80', 65536 - 176}));

// ---------------------------------------------------------------------------
// IndexStringBInStringA and CountStringBInStringA
// ---------------------------------------------------------------------------

struct SearchCase {
  std::string text;
  std::string pattern;
  int index;  // -1 for a null pointer
  int count;
};

const SearchCase kSearchCases[] = {
    {"ab", "ab", 0, 1},  // the text equals the pattern
    {"xyab", "ab", 2, 1},  // only in the last window
    {"xabab", "ab", 1, 2},
    {"aab", "ab", 1, 1},
    {"aaaa", "aa", 0, 3},  // overlapping occurrences all count
    {"ababab", "abab", 0, 2},
    {"abgjskababababablgjkljab", "ab", 0, 7},
    {"xyz", "ab", -1, 0},
    {"xya", "ab", -1, 0},  // a miss, not the last window
    {"ba", "ab", -1, 0},
    {"a", "ab", -1, 0},  // shorter than the pattern: no window
    {"", "ab", -1, 0},
    {"abc", "abc", 0, 1},
    {"abcd", "abce", -1, 0},
    {"a", "a", 0, 1},
    // A one-character pattern found past the first window.
    {"banana", "a", 1, 3},
    {"banana", "n", 2, 2},
    // An empty pattern: found at the start, counted 0.
    {"abc", "", 0, 0},
    {"", "", 0, 0},
    {std::string(99, 'a'), "a", 0, 99},
    {std::string(98, 'b') + "a", "ba", 97, 1},
};

class IndexStringBInStringATest : public ::testing::TestWithParam<SearchCase> {
};

TEST_P(IndexStringBInStringATest, FindsTheLeftmostAndLeavesTheBufferAsItWas) {
  const SearchCase& c = GetParam();
  SCOPED_TRACE("text '" + c.text + "' pattern '" + c.pattern + "'");
  const auto pattern = ExactCopy(c.pattern);

  // The bytes after the terminator hold copies of the pattern.
  Buffer buffer = MakeBuffer(c.text, c.pattern);
  const Buffer before = buffer;
  const char* found = IndexStringBInStringA(buffer.data(), pattern.get());
  EXPECT_EQ(buffer, before);  // all 100 bytes
  if (c.index < 0) {
    EXPECT_EQ(found, nullptr);
  } else {
    EXPECT_EQ(found, buffer.data() + c.index);
  }

  const auto exact = ExactCopy(c.text);
  found = IndexStringBInStringA(exact.get(), pattern.get());
  EXPECT_EQ(Bytes(exact.get(), c.text.size() + 1), c.text + '\0');
  EXPECT_EQ(found, c.index < 0 ? nullptr : exact.get() + c.index);
}

INSTANTIATE_TEST_SUITE_P(Texts, IndexStringBInStringATest,
                         ::testing::ValuesIn(kSearchCases));

class CountStringBInStringATest : public ::testing::TestWithParam<SearchCase> {
};

TEST_P(CountStringBInStringATest, CountsEveryWindowAndLeavesTheBufferAsItWas) {
  const SearchCase& c = GetParam();
  SCOPED_TRACE("text '" + c.text + "' pattern '" + c.pattern + "'");
  const auto pattern = ExactCopy(c.pattern);

  Buffer buffer = MakeBuffer(c.text, c.pattern);
  const Buffer before = buffer;
  EXPECT_EQ(CountStringBInStringA(buffer.data(), pattern.get()),
            static_cast<unsigned int>(c.count));
  EXPECT_EQ(buffer, before);  // all 100 bytes

  const auto exact = ExactCopy(c.text);
  EXPECT_EQ(CountStringBInStringA(exact.get(), pattern.get()),
            static_cast<unsigned int>(c.count));
  EXPECT_EQ(Bytes(exact.get(), c.text.size() + 1), c.text + '\0');
}

INSTANTIATE_TEST_SUITE_P(Texts, CountStringBInStringATest,
                         ::testing::ValuesIn(kSearchCases));

// The defined loops of the search and count, which find the last window by
// its characters, give the stated results too. An empty pattern has no
// defined loop (its window check would look before the text).
std::vector<SearchCase> NonEmptyPatterns() {
  std::vector<SearchCase> cases;
  for (const SearchCase& c : kSearchCases) {
    if (!c.pattern.empty()) {
      cases.push_back(c);
    }
  }
  return cases;
}

class SearchLoopTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchLoopTest, GivesTheStatedResults) {
  const SearchCase& c = GetParam();
  SCOPED_TRACE("text '" + c.text + "' pattern '" + c.pattern + "'");
  const auto text = ExactCopy(c.text);
  const auto pattern = ExactCopy(c.pattern);
  const string_loops::IndexLoopResult loop =
      string_loops::IndexLoop(text.get(), pattern.get());
  EXPECT_EQ(loop.flag == 1 ? loop.last_window - text.get() : -1, c.index);
  EXPECT_EQ(string_loops::CountLoop(text.get(), pattern.get()),
            static_cast<unsigned int>(c.count));
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchLoopTest,
                         ::testing::ValuesIn(NonEmptyPatterns()));

// ---------------------------------------------------------------------------
// Seeded sweeps against the defined loops
// ---------------------------------------------------------------------------

// Random strings of 0 to `max_length` characters drawn from `alphabet`.
class RandomStrings {
 public:
  explicit RandomStrings(unsigned int seed) : random_(seed) {}

  std::string Next(const std::string& alphabet, std::size_t max_length) {
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length(random_), ' ');
    for (char& ch : text) {
      ch = alphabet[pick(random_)];
    }
    return text;
  }

 private:
  std::mt19937 random_;
};

TEST(SearchSweepTest, IndexAndCountMatchTheDefinedLoops) {
  RandomStrings strings(7);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::string text_bytes = strings.Next("ab", 24);
    std::string pattern_bytes = strings.Next("ab", 4);
    if (pattern_bytes.empty()) {
      pattern_bytes = "a";
    }
    SCOPED_TRACE("text '" + text_bytes + "' pattern '" + pattern_bytes + "'");
    const auto text = ExactCopy(text_bytes);
    const auto pattern = ExactCopy(pattern_bytes);
    const string_loops::IndexLoopResult loop =
        string_loops::IndexLoop(text.get(), pattern.get());
    ASSERT_EQ(IndexStringBInStringA(text.get(), pattern.get()),
              loop.flag == 1 ? loop.last_window : nullptr);
    ASSERT_EQ(CountStringBInStringA(text.get(), pattern.get()),
              string_loops::CountLoop(text.get(), pattern.get()));
  }
}

TEST(CharScanSweepTest, ScansMatchTheDefinedLoops) {
  RandomStrings strings(11);
  const char chars[] = {'a', 'b', '(', ')', '\0'};
  for (int trial = 0; trial < 3000; ++trial) {
    const std::string text_bytes = strings.Next("ab()", 24);
    const char c = chars[static_cast<std::size_t>(trial) % sizeof chars];
    SCOPED_TRACE("text '" + text_bytes + "' char " + std::to_string(c));
    const auto text = ExactCopy(text_bytes);
    ASSERT_EQ(CharInString(text.get(), c),
              string_loops::CharInStringLoop(text.get(), c));
    if (std::strchr(text.get(), c) != nullptr) {
      ASSERT_EQ(IndexCharInString(text.get(), c),
                string_loops::IndexCharInStringLoop(text.get(), c));
    }
    ASSERT_EQ(ValidParenthesesTemplate(text.get()),
              string_loops::ValidParenthesesLoop(text.get()));
  }
}

// ---------------------------------------------------------------------------
// RemoveStringBFromStringA and RemoveAllStringBFromStringA
// ---------------------------------------------------------------------------

struct RemovalCase {
  std::string text;
  std::string pattern;
  std::string left;
};

// What a 100-byte buffer holds after `left` and its terminator are written
// over the start of `before` and nothing else is touched.
Buffer Overwritten(const Buffer& before, const std::string& left) {
  Buffer after = before;
  std::memcpy(after.data(), left.c_str(), left.size() + 1);
  return after;
}

class RemoveStringBFromStringATest
    : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveStringBFromStringATest, DeletesTheLeftmostAndClearsNothing) {
  const RemovalCase& c = GetParam();
  SCOPED_TRACE("text '" + c.text + "' pattern '" + c.pattern + "'");
  const auto pattern = ExactCopy(c.pattern);

  Buffer buffer = MakeBuffer(c.text, c.pattern);
  const Buffer before = buffer;
  RemoveStringBFromStringA(buffer.data(), pattern.get());
  EXPECT_STREQ(buffer.data(), c.left.c_str());
  // Only the bytes up to the new terminator are written; the rest, the old
  // tail among them, keep their values. A miss leaves every byte.
  EXPECT_EQ(buffer, Overwritten(before, c.left));

  const auto exact = ExactCopy(c.text);
  RemoveStringBFromStringA(exact.get(), pattern.get());
  EXPECT_STREQ(exact.get(), c.left.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RemoveStringBFromStringATest,
    ::testing::Values(
        RemovalCase{"ab", "ab", ""}, RemovalCase{"xyab", "ab", "xy"},
        RemovalCase{"abxy", "ab", "xy"}, RemovalCase{"xabab", "ab", "xab"},
        RemovalCase{"aabb", "ab", "ab"}, RemovalCase{"aaa", "aa", "a"},
        RemovalCase{"abgjskababababablgjkljab", "ab", "gjskababababablgjkljab"},
        // A miss or an empty pattern leaves the text unchanged.
        RemovalCase{"xyz", "ab", "xyz"}, RemovalCase{"xya", "ab", "xya"},
        RemovalCase{"a", "ab", "a"}, RemovalCase{"", "ab", ""},
        RemovalCase{"abc", "", "abc"}, RemovalCase{"", "", ""}));

TEST(RemoveStringBFromStringATest, LeavesTheOldBytesAfterTheNewTerminator) {
  char text[8] = "xabcd";  // x a b c d NUL NUL NUL
  RemoveStringBFromStringA(text, "ab");
  EXPECT_EQ(Bytes(text, sizeof text), "xcd\0d\0\0\0"s);
}

class RemoveAllStringBFromStringATest
    : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveAllStringBFromStringATest, RemovesAsManyTimesAsFirstCounted) {
  const RemovalCase& c = GetParam();
  SCOPED_TRACE("text '" + c.text + "' pattern '" + c.pattern + "'");
  const auto pattern = ExactCopy(c.pattern);

  Buffer buffer = MakeBuffer(c.text, c.pattern);
  const Buffer before = buffer;
  RemoveAllStringBFromStringA(buffer.data(), pattern.get());
  EXPECT_STREQ(buffer.data(), c.left.c_str());
  // Nothing after the text's old terminator is touched.
  for (std::size_t i = c.text.size() + 1; i < kBufferSize; ++i) {
    EXPECT_EQ(buffer[i], before[i]) << "written past the terminator at " << i;
  }

  const auto exact = ExactCopy(c.text);
  RemoveAllStringBFromStringA(exact.get(), pattern.get());
  EXPECT_STREQ(exact.get(), c.left.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RemoveAllStringBFromStringATest,
    ::testing::Values(
        RemovalCase{"abgjskababababablgjkljab", "ab", "gjsklgjklj"},
        // An occurrence formed by a removal goes only while removals remain.
        RemovalCase{"aabb", "ab", "ab"}, RemovalCase{"aabbab", "ab", "ab"},
        // Surplus removals of a self-overlapping pattern do nothing.
        RemovalCase{"aaa", "aa", "a"}, RemovalCase{"aaaa", "aa", ""},
        RemovalCase{"ababab", "abab", "ab"},
        RemovalCase{"xabab", "ab", "x"}, RemovalCase{"xyab", "ab", "xy"},
        RemovalCase{"ab", "ab", ""}, RemovalCase{"xyz", "ab", "xyz"},
        RemovalCase{"a", "ab", "a"}, RemovalCase{"", "ab", ""},
        RemovalCase{"abc", "", "abc"},
        RemovalCase{std::string(99, 'a'), "a", ""}));

TEST(RemoveAllStringBFromStringATest, RunsTheDemonstrationOnItsBuffers) {
  char stringA[100] = "abgjskababababablgjkljab";
  char stringB[100] = "ab";
  EXPECT_EQ(CountStringBInStringA(stringA, stringB), 7U);
  RemoveAllStringBFromStringA(stringA, stringB);
  EXPECT_STREQ(stringA, "gjsklgjklj");
  EXPECT_STREQ(stringB, "ab");
}

// ---------------------------------------------------------------------------
// Strings of more than 65535 characters
//
// Each text is held in a heap block of exactly its size, so a walk that ran
// past its terminator would be reported under AddressSanitizer. A walk with
// a 16-bit index would wrap at 65536 and never end on these.
// ---------------------------------------------------------------------------

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

struct LongScanCase {
  std::string text;
  char c;
  int in_string;  // CharInString
  int index;      // IndexCharInString, modulo 65536
  int count;      // CountCharInString, modulo 65536
};

class LongStringScanTest : public ::testing::TestWithParam<LongScanCase> {};

TEST_P(LongStringScanTest, EndsAndCutsOnlyTheResult) {
  const LongScanCase& c = GetParam();
  SCOPED_TRACE(std::to_string(c.text.size()) + " characters, char " +
               std::to_string(c.c));
  const auto text = ExactCopy(c.text);
  EXPECT_EQ(CharInString(text.get(), c.c), c.in_string);
  EXPECT_EQ(IndexCharInString(text.get(), c.c), c.index);
  EXPECT_EQ(CountCharInString(text.get(), c.c), c.count);
}

const std::string kLongA = std::string(70000, 'a') + "b";  // 70001 characters

INSTANTIATE_TEST_SUITE_P(
    Texts, LongStringScanTest,
    ::testing::Values(LongScanCase{kLongA, 'b', 1, 70000 - 65536, 1},
                      LongScanCase{kLongA, 'a', 1, 0, 70000 - 65536},
                      // Absent and NUL: the terminator's index, 70001.
                      LongScanCase{kLongA, 'x', 0, 70001 - 65536, 0},
                      LongScanCase{kLongA, '\0', 1, 70001 - 65536, 0},
                      // The last index 16 bits hold, and the first cut one.
                      LongScanCase{std::string(65535, 'a') + "b", 'b', 1,
                                   65535, 1},
                      LongScanCase{std::string(65536, 'a') + "b", 'b', 1, 0,
                                   1}));

struct LongParenthesesCase {
  std::string text;
  int answer;
};

class LongParenthesesTest
    : public ::testing::TestWithParam<LongParenthesesCase> {};

TEST_P(LongParenthesesTest, AnswersForTheWholeText) {
  const LongParenthesesCase& c = GetParam();
  SCOPED_TRACE(std::to_string(c.text.size()) + " characters");
  const auto text = ExactCopy(c.text);
  EXPECT_EQ(ValidParenthesesTemplate(text.get()), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongParenthesesTest,
    ::testing::Values(
        LongParenthesesCase{"(" + std::string(70000, 'x') + ")", 1},
        LongParenthesesCase{std::string(70000, 'x') + ")(", 0},
        LongParenthesesCase{std::string(70000, 'x') + "(", 0},
        LongParenthesesCase{Repeat("()", 70000), 1},
        // The 16-bit count runs past 32767 to -32768 and back down to 0
        // without meeting -1.
        LongParenthesesCase{std::string(40000, '(') + std::string(40000, ')'),
                            1},
        LongParenthesesCase{std::string(65534, '(') + std::string(65534, ')'),
                            1},
        // 65535 open at once wrap the count to -1: the walk stops there.
        LongParenthesesCase{std::string(65535, '(') + std::string(65535, ')'),
                            0}));

// On texts of 65535 characters, the longest the 16-bit index of the
// defined walks covers, the routines give those walks' answers.
TEST(LongStringTest, MatchesTheDefinedWalksAtTheEndOfTheirRange) {
  const std::string texts[] = {
      std::string(65535, '('),
      "(" + std::string(65533, 'x') + ")",
      std::string(65534, 'x') + "(",
      std::string(32767, '(') + std::string(32768, ')'),
  };
  for (const std::string& bytes : texts) {
    const auto text = ExactCopy(bytes);
    EXPECT_EQ(ValidParenthesesTemplate(text.get()),
              string_loops::ValidParenthesesLoop(text.get()));
    for (const char c : {'(', ')', 'x', '\0'}) {
      EXPECT_EQ(CharInString(text.get(), c),
                string_loops::CharInStringLoop(text.get(), c));
      if (std::strchr(text.get(), c) != nullptr) {
        EXPECT_EQ(IndexCharInString(text.get(), c),
                  string_loops::IndexCharInStringLoop(text.get(), c));
      }
    }
  }
}

TEST(LongStringTest, SearchTriesEveryWindowOfTheText) {
  struct Case {
    std::string text;
    std::string pattern;
    std::size_t index;
    unsigned int count;  // kept in 16 bits
  };
  const Case cases[] = {
      {std::string(70000, 'x') + "ab", "ab", 70000, 1},
      {std::string(70000, 'x') + "a", "a", 70000, 1},
      {std::string(65536, 'a') + "b", "ab", 65535, 1},
      {std::string(70000, 'a'), "a", 0, 70000 - 65536},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.text.size()) + " characters, pattern '" +
                 c.pattern + "'");
    const auto text = ExactCopy(c.text);
    EXPECT_EQ(IndexStringBInStringA(text.get(), c.pattern.c_str()),
              text.get() + c.index);
    EXPECT_EQ(CountStringBInStringA(text.get(), c.pattern.c_str()), c.count);
    EXPECT_EQ(std::memcmp(text.get(), c.text.c_str(), c.text.size() + 1), 0);
  }
}

TEST(LongStringTest, RemovalsFindOccurrencesAnywhere) {
  const auto once = ExactCopy(std::string(70000, 'x') + "ab");
  RemoveStringBFromStringA(once.get(), "ab");
  EXPECT_EQ(std::string(once.get()), std::string(70000, 'x'));

  const auto all = ExactCopy("ab" + std::string(70000, 'x') + "ab");
  RemoveAllStringBFromStringA(all.get(), "ab");
  EXPECT_EQ(std::string(all.get()), std::string(70000, 'x'));
}

TEST(LongStringTest, ReverseWorksOnTheSixteenBitLength) {
  // 65538 characters: StringLenght gives 2, so only the first two change.
  const std::string tail(65536, 'x');
  const auto text = ExactCopy("ab" + tail);
  ReverseString(text.get());
  EXPECT_EQ(std::string(text.get()), "ba" + tail);
}

}  // namespace
