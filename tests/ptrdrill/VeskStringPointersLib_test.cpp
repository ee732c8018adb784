#include <ptrdrill/VeskStringPointersLib.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "ptrdrill_string_loops.h"

namespace {

using namespace std::string_literals;  // "ab\0c"s keeps its embedded NUL
using case_names::ByName;
using case_names::Quoted;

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

// A buffer of 100 '#' characters, for a routine to write into.
Buffer FilledBuffer() {
  Buffer buffer;
  buffer.fill('#');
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

// Passes when every byte of `after` from index `from` to the end of the
// buffer is the byte `before` held there: nothing was written past the
// terminator at `from - 1`. A failure lists every index written.
::testing::AssertionResult BytesUntouchedFrom(const Buffer& before,
                                              const Buffer& after,
                                              std::size_t from) {
  std::string written;
  for (std::size_t i = from; i < kBufferSize; ++i) {
    if (after[i] != before[i]) {
      written += " " + std::to_string(i);
    }
  }
  if (written.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "written past the terminator at" << written;
}

// ---------------------------------------------------------------------------
// LastCharOfString and StringLenght
// ---------------------------------------------------------------------------

struct LengthCase {
  const char* name;
  std::string bytes;  // may hold a NUL before its end
  int length;
};

void PrintTo(const LengthCase& c, std::ostream* out) {
  *out << Quoted(c.bytes) << " has length " << c.length;
}

const LengthCase kLengthCases[] = {
    {"Empty", "", 0},
    {"OneCharacter", "a", 1},
    {"ThreeCharacters", "abc", 3},
    {"NulInside", "ab\0cd"s, 2},
    {"NulFirst", "\0ab"s, 0},
    {"FullBuffer", std::string(99, 'x'), 99},
};

class LastCharOfStringTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LastCharOfStringTest, PointsAtTheTerminator) {
  const LengthCase& c = GetParam();
  const auto text = ExactCopy(c.bytes);
  char* const start = text.get();
  const char* const const_start = text.get();
  EXPECT_EQ(LastCharOfString(start), start + c.length);
  EXPECT_EQ(LastCharOfString(const_start), const_start + c.length);
  EXPECT_EQ(*LastCharOfString(const_start), '\0');
}

INSTANTIATE_TEST_SUITE_P(Strings, LastCharOfStringTest,
                         ::testing::ValuesIn(kLengthCases), ByName());

class StringLenghtTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(StringLenghtTest, CountsUpToTheTerminator) {
  const LengthCase& c = GetParam();
  const auto text = ExactCopy(c.bytes);
  EXPECT_EQ(StringLenght(text.get()), c.length);
}

INSTANTIATE_TEST_SUITE_P(Strings, StringLenghtTest,
                         ::testing::ValuesIn(kLengthCases), ByName());

TEST(StringLenghtTest, WrapsModulo65536) {
  EXPECT_EQ(StringLenght(std::string(65535, 'a').c_str()), 65535);
  EXPECT_EQ(StringLenght(std::string(65536, 'a').c_str()), 0);
  EXPECT_EQ(StringLenght(std::string(70000, 'a').c_str()), 70000 - 65536);
}

// ---------------------------------------------------------------------------
// CharInString, IndexCharInString, CountCharInString
// ---------------------------------------------------------------------------

struct CharCase {
  const char* name;
  std::string bytes;
  char c;
  int answer;
};

void PrintTo(const CharCase& c, std::ostream* out) {
  *out << Quoted(c.c) << " in " << Quoted(c.bytes) << " gives " << c.answer;
}

class CharInStringTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharInStringTest, FindsBeforeTheFirstNul) {
  const CharCase& c = GetParam();
  const auto text = ExactCopy(c.bytes);
  EXPECT_EQ(CharInString(text.get(), c.c), c.answer);
  // The defined scan's 16-bit index covers texts of 65535 characters.
  if (c.bytes.size() <= 65535) {
    EXPECT_EQ(defined_loops::CharInString(text.get(), c.c), c.answer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chars, CharInStringTest,
    ::testing::Values(CharCase{"FirstCharacter", "abc", 'a', 1},
                      CharCase{"MiddleCharacter", "abc", 'b', 1},
                      CharCase{"LastCharacter", "abc", 'c', 1},
                      CharCase{"Absent", "abc", 'x', 0},
                      CharCase{"EmptyText", "", 'a', 0},
                      CharCase{"OtherCase", "abc", 'A', 0},
                      // The terminator is compared: NUL is always present.
                      CharCase{"NulIsPresent", "abc", '\0', 1},
                      CharCase{"NulInEmptyText", "", '\0', 1},
                      // The scan stops at the first NUL.
                      CharCase{"AfterAnInnerNul", "ab\0c"s, 'c', 0},
                      CharCase{"BeforeAnInnerNul", "ab\0c"s, 'b', 1},
                      CharCase{"NegativeChar", "x\xff"s, '\xff', 1}),
    ByName());

class IndexCharInStringTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(IndexCharInStringTest, GivesTheIndexOrLength) {
  const CharCase& c = GetParam();
  // Exactly sized: a scan past the terminator would be reported.
  const auto text = ExactCopy(c.bytes);
  EXPECT_EQ(IndexCharInString(text.get(), c.c), c.answer);
  // The defined scan has no bound of its own: it is run only where `c`
  // occurs or is NUL, on texts its 16-bit index covers.
  if (std::strchr(text.get(), c.c) != nullptr && c.bytes.size() <= 65535) {
    EXPECT_EQ(defined_loops::IndexCharInString(text.get(), c.c), c.answer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chars, IndexCharInStringTest,
    ::testing::Values(CharCase{"FirstOfTwoA", "abcabc", 'a', 0},
                      CharCase{"FirstOfTwoB", "abcabc", 'b', 1},
                      CharCase{"FirstOfTwoC", "abcabc", 'c', 2},
                      CharCase{"OneCharacter", "a", 'a', 0},
                      // A NUL gives the index of the terminator, the length.
                      CharCase{"NulGivesTheLength", "abc", '\0', 3},
                      CharCase{"NulInEmptyText", "", '\0', 0},
                      // Absent: the length, without reading past the end.
                      CharCase{"AbsentGivesTheLength", "abc", 'x', 3},
                      CharCase{"AbsentFromEmptyText", "", 'x', 0},
                      CharCase{"AfterAnInnerNul", "ab\0c"s, 'c', 2},
                      CharCase{"AbsentInFullBuffer", std::string(99, 'y'), 'x',
                               99}),
    ByName());

class CountCharInStringTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CountCharInStringTest, CountsUpToTheTerminator) {
  const CharCase& c = GetParam();
  const auto text = ExactCopy(c.bytes);
  EXPECT_EQ(CountCharInString(text.get(), c.c), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Chars, CountCharInStringTest,
    ::testing::Values(CharCase{"TwoOfSix", "abcabc", 'a', 2},
                      CharCase{"EveryCharacter", "aaaa", 'a', 4},
                      CharCase{"Absent", "abc", 'x', 0},
                      CharCase{"EmptyText", "", 'a', 0},
                      // NUL counts 0, although CharInString reports it.
                      CharCase{"NulCountsZero", "abc", '\0', 0},
                      CharCase{"NulInEmptyText", "", '\0', 0},
                      CharCase{"StopsAtAnInnerNul", "a\0a"s, 'a', 1},
                      CharCase{"FullBuffer", std::string(99, 'z'), 'z', 99}),
    ByName());

// ---------------------------------------------------------------------------
// StringCompare
// ---------------------------------------------------------------------------

struct CompareCase {
  const char* name;
  std::string first;
  std::string second;
  int answer;
};

void PrintTo(const CompareCase& c, std::ostream* out) {
  *out << Quoted(c.first) << " against " << Quoted(c.second) << " gives "
       << c.answer;
}

class StringCompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(StringCompareTest, AnswersThePrefixTest) {
  const CompareCase& c = GetParam();
  const auto first = ExactCopy(c.first);
  const auto second = ExactCopy(c.second);
  EXPECT_EQ(StringCompare(first.get(), second.get()), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, StringCompareTest,
    ::testing::Values(CompareCase{"Equal", "ab", "ab", 1},
                      CompareCase{"EqualSingle", "a", "a", 1},
                      CompareCase{"PrefixOfTheSecond", "ab", "abc", 1},
                      CompareCase{"SecondIsShorter", "abc", "ab", 0},
                      CompareCase{"DiffersAtTheEnd", "abc", "abd", 0},
                      CompareCase{"DiffersAtTheStart", "xbc", "abc", 0},
                      CompareCase{"SecondIsEmpty", "a", "", 0},
                      CompareCase{"OtherCase", "ab", "aB", 0},
                      // An empty first string is a prefix of every string.
                      CompareCase{"EmptyFirst", "", "abc", 1},
                      CompareCase{"BothEmpty", "", "", 1}),
    ByName());

// ---------------------------------------------------------------------------
// CutString, CopyString, LinkingString
// ---------------------------------------------------------------------------

struct CutCase {
  const char* name;
  std::string source;
  int begin;
  int end;
  std::string written;  // every byte written to the destination
};

void PrintTo(const CutCase& c, std::ostream* out) {
  *out << "[" << c.begin << ", " << c.end << ") of " << Quoted(c.source)
       << " writes " << Quoted(c.written);
}

class CutStringTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutStringTest, CopiesAndTerminatesTheRange) {
  const CutCase& c = GetParam();
  const auto source = ExactCopy(c.source);
  Buffer destination = FilledBuffer();
  const Buffer before = destination;
  CutString(source.get() + c.begin, source.get() + c.end, destination.data());
  EXPECT_EQ(Bytes(destination.data(), c.written.size()), c.written);
  EXPECT_TRUE(BytesUntouchedFrom(before, destination, c.written.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, CutStringTest,
    ::testing::Values(CutCase{"Middle", "abcdef", 1, 4, "bcd\0"s},
                      CutCase{"Whole", "abcdef", 0, 6, "abcdef\0"s},
                      CutCase{"Head", "abcdef", 0, 4, "abcd\0"s},
                      CutCase{"LastCharacter", "abcdef", 5, 6, "f\0"s},
                      // An empty range writes only a terminator.
                      CutCase{"EmptyRange", "abcdef", 2, 2, "\0"s},
                      CutCase{"StartAfterEnd", "abcdef", 4, 2, "\0"s},
                      CutCase{"EmptySource", "", 0, 0, "\0"s},
                      // NULs inside the range are copied like any character.
                      CutCase{"NulInsideTheRange", "ab\0cd"s, 0, 5,
                              "ab\0cd\0"s},
                      CutCase{"RangeEndsPastTheNul", "abc", 0, 4, "abc\0\0"s}),
    ByName());

struct CopyCase {
  const char* name;
  std::string source;
  std::string written;
};

void PrintTo(const CopyCase& c, std::ostream* out) {
  *out << Quoted(c.source) << " writes " << Quoted(c.written);
}

class CopyStringTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyStringTest, CopiesUpToTheTerminator) {
  const CopyCase& c = GetParam();
  const auto source = ExactCopy(c.source);
  Buffer destination = FilledBuffer();
  const Buffer before = destination;
  CopyString(destination.data(), source.get());
  EXPECT_EQ(Bytes(destination.data(), c.written.size()), c.written);
  EXPECT_TRUE(BytesUntouchedFrom(before, destination, c.written.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CopyStringTest,
    ::testing::Values(CopyCase{"ThreeCharacters", "abc", "abc\0"s},
                      CopyCase{"OneCharacter", "a", "a\0"s},
                      CopyCase{"EmptySource", "", "\0"s},  // only a terminator
                      CopyCase{"StopsAtTheFirstNul", "ab\0cd"s, "ab\0"s},
                      CopyCase{"FullBuffer", std::string(99, 'q'),
                               std::string(99, 'q') + '\0'}),
    ByName());

TEST(CopyStringTest, ShiftsATailLeftInItsOwnBuffer) {
  char text[] = "xxabc";  // x x a b c NUL
  CopyString(text, text + 2);
  EXPECT_EQ(Bytes(text, sizeof text), "abc\0c\0"s);
}

struct LinkCase {
  const char* name;
  std::string first;
  std::string second;
  std::string joined;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << Quoted(c.first) << " and " << Quoted(c.second) << " make "
       << Quoted(c.joined);
}

class LinkingStringTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkingStringTest, AppendsTheSecondString) {
  const LinkCase& c = GetParam();
  Buffer first = MakeBuffer(c.first, "#");
  const Buffer before = FilledBuffer();
  const auto second = ExactCopy(c.second);
  LinkingString(first.data(), second.get());
  EXPECT_EQ(Bytes(first.data(), c.joined.size() + 1), c.joined + '\0');
  EXPECT_TRUE(BytesUntouchedFrom(before, first, c.joined.size() + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LinkingStringTest,
    ::testing::Values(LinkCase{"TwoAndTwo", "ab", "cd", "abcd"},
                      LinkCase{"OntoEmpty", "", "cd", "cd"},
                      LinkCase{"EmptyAppended", "ab", "", "ab"},
                      LinkCase{"BothEmpty", "", "", ""},
                      LinkCase{"OneAndOne", "a", "b", "ab"},
                      LinkCase{"FillsTheBuffer", std::string(49, 'a'),
                               std::string(50, 'b'),
                               std::string(49, 'a') + std::string(50, 'b')}),
    ByName());

// ---------------------------------------------------------------------------
// ReverseString
// ---------------------------------------------------------------------------

struct ReverseCase {
  const char* name;
  std::string text;
  std::string reversed;
};

void PrintTo(const ReverseCase& c, std::ostream* out) {
  *out << Quoted(c.text) << " becomes " << Quoted(c.reversed);
}

class ReverseStringTest : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(ReverseStringTest, ReversesInPlaceOnly) {
  const ReverseCase& c = GetParam();
  // Exactly sized: the empty string must not make a write anywhere.
  const auto exact = ExactCopy(c.text);
  ReverseString(exact.get());
  EXPECT_EQ(Bytes(exact.get(), c.text.size() + 1), c.reversed + '\0');

  Buffer buffer = MakeBuffer(c.text, "#");
  const Buffer before = buffer;
  ReverseString(buffer.data());
  EXPECT_EQ(Bytes(buffer.data(), c.text.size() + 1), c.reversed + '\0');
  EXPECT_TRUE(BytesUntouchedFrom(before, buffer, c.text.size() + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Strings, ReverseStringTest,
    ::testing::Values(ReverseCase{"EvenLength", "abcd", "dcba"},
                      ReverseCase{"OddLength", "abc", "cba"},
                      ReverseCase{"TwoCharacters", "ab", "ba"},
                      ReverseCase{"OneCharacter", "a", "a"},
                      ReverseCase{"Empty", "", ""},
                      ReverseCase{"Palindrome", "abba", "abba"},
                      ReverseCase{"TenDigits", "0123456789", "9876543210"},
                      ReverseCase{"FullBuffer",
                                  std::string(49, 'a') + std::string(50, 'b'),
                                  std::string(50, 'b') + std::string(49, 'a')}),
    ByName());

// ---------------------------------------------------------------------------
// ValidParenthesesTemplate and CharToNumber
// ---------------------------------------------------------------------------

struct ParenthesesCase {
  const char* name;
  std::string text;
  int answer;
};

void PrintTo(const ParenthesesCase& c, std::ostream* out) {
  *out << Quoted(c.text) << " gives " << c.answer;
}

class ValidParenthesesTemplateTest
    : public ::testing::TestWithParam<ParenthesesCase> {};

TEST_P(ValidParenthesesTemplateTest, AnswersTheBalance) {
  const ParenthesesCase& c = GetParam();
  const auto text = ExactCopy(c.text);
  EXPECT_EQ(ValidParenthesesTemplate(text.get()), c.answer);
  // The defined walk's 16-bit index covers texts of 65535 characters.
  if (c.text.size() <= 65535) {
    EXPECT_EQ(defined_loops::ValidParenthesesTemplate(text.get()), c.answer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValidParenthesesTemplateTest,
    ::testing::Values(ParenthesesCase{"Empty", "", 1},
                      ParenthesesCase{"NoParentheses", "abc", 1},
                      ParenthesesCase{"NestedAndBeside", "(())()", 1},
                      ParenthesesCase{"OnePair", "()", 1},
                      ParenthesesCase{"WithOtherText", "f(a, (b))", 1},
                      ParenthesesCase{"OpenOnly", "(", 0},
                      ParenthesesCase{"CloseOnly", ")", 0},
                      ParenthesesCase{"CloseBeforeOpen", ")(", 0},
                      ParenthesesCase{"OneLeftOpen", "(()", 0},
                      ParenthesesCase{"ClosesTooEarly", "())(", 0},
                      ParenthesesCase{"OtherBrackets", "[{}]", 1},
                      ParenthesesCase{"CloseAfterInnerNul", "(()\0)"s, 0},
                      ParenthesesCase{"FullBufferOpen", std::string(99, '('),
                                      0}),
    ByName());

struct DigitCase {
  const char* name;
  char c;
  int value;
};

void PrintTo(const DigitCase& c, std::ostream* out) {
  *out << Quoted(c.c) << " gives " << c.value;
}

class CharToNumberTest : public ::testing::TestWithParam<DigitCase> {};

TEST_P(CharToNumberTest, SubtractsTheCodeOfZeroIn16Bits) {
  const DigitCase& c = GetParam();
  EXPECT_EQ(CharToNumber(&c.c), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Chars, CharToNumberTest,
    ::testing::Values(DigitCase{"Zero", '0', 0}, DigitCase{"Five", '5', 5},
                      DigitCase{"Nine", '9', 9},
                      DigitCase{"Slash", '/', 65535},
                      DigitCase{"Space", ' ', 65520},
                      DigitCase{"UpperA", 'A', 17},
                      DigitCase{"LowerA", 'a', 49},
                      DigitCase{"Nul", '\0', 65536 - 48},
                      DigitCase{"Delete", '\x7f', 127 - 48},
                      // A character is a signed 8-bit value.
                      DigitCase{"MinusOne", '\xff', 65536 - 49},
                      DigitCase{"MostNegative", '\x80', 65536 - 176}),
    ByName());

// ---------------------------------------------------------------------------
// IndexStringBInStringA and CountStringBInStringA
// ---------------------------------------------------------------------------

struct SearchCase {
  const char* name;
  std::string text;
  std::string pattern;
  int index;  // -1 for a null pointer
  int count;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
  *out << Quoted(c.pattern) << " in " << Quoted(c.text) << ": index "
       << c.index << ", count " << c.count;
}

const SearchCase kSearchCases[] = {
    {"TextIsThePattern", "ab", "ab", 0, 1},
    {"OnlyInTheLastWindow", "xyab", "ab", 2, 1},
    {"TwoApart", "xabab", "ab", 1, 2},
    {"AfterAFalseStart", "aab", "ab", 1, 1},
    {"OverlappingPairs", "aaaa", "aa", 0, 3},  // every overlap counts
    {"OverlappingLonger", "ababab", "abab", 0, 2},
    {"Demonstration", "abgjskababababablgjkljab", "ab", 0, 7},
    {"Absent", "xyz", "ab", -1, 0},
    {"HalfInTheLastWindow", "xya", "ab", -1, 0},  // a miss, not the window
    {"Reversed", "ba", "ab", -1, 0},
    {"TextShorter", "a", "ab", -1, 0},  // no window at all
    {"EmptyText", "", "ab", -1, 0},
    {"ThreeOfThree", "abc", "abc", 0, 1},
    {"LastCharacterDiffers", "abcd", "abce", -1, 0},
    {"OneCharacterEach", "a", "a", 0, 1},
    // A one-character pattern found past the first window.
    {"AInBanana", "banana", "a", 1, 3},
    {"NInBanana", "banana", "n", 2, 2},
    // An empty pattern: found at the start, counted 0.
    {"EmptyPattern", "abc", "", 0, 0},
    {"EmptyPatternAndText", "", "", 0, 0},
    {"FullBufferOfA", std::string(99, 'a'), "a", 0, 99},
    {"AtTheEndOfFullBuffer", std::string(98, 'b') + "a", "ba", 97, 1},
};

class IndexStringBInStringATest : public ::testing::TestWithParam<SearchCase> {
};

TEST_P(IndexStringBInStringATest, FindsTheLeftmost) {
  const SearchCase& c = GetParam();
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

  // The defined loop, which finds the last window by its characters, gives
  // the stated index too. An empty pattern has none (its window check would
  // look before the text).
  if (!c.pattern.empty()) {
    const auto loop_text = ExactCopy(c.text);
    const defined_loops::WindowSearch loop =
        defined_loops::IndexStringBInStringA(loop_text.get(), pattern.get());
    EXPECT_EQ(loop.flag == 1 ? loop.last_window - loop_text.get() : -1,
              c.index);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, IndexStringBInStringATest,
                         ::testing::ValuesIn(kSearchCases), ByName());

class CountStringBInStringATest : public ::testing::TestWithParam<SearchCase> {
};

TEST_P(CountStringBInStringATest, CountsEveryWindow) {
  const SearchCase& c = GetParam();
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

  // The defined loop gives the stated count too; an empty pattern has none.
  if (!c.pattern.empty()) {
    const auto loop_text = ExactCopy(c.text);
    EXPECT_EQ(
        defined_loops::CountStringBInStringA(loop_text.get(), pattern.get()),
        static_cast<unsigned int>(c.count));
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, CountStringBInStringATest,
                         ::testing::ValuesIn(kSearchCases), ByName());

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

// Calls `check` on the same 3000 texts of up to 24 characters over "ab",
// each with a pattern of 1 to 4 characters, held in blocks of their exact
// size.
template <typename Check>
void SweepSearches(Check check) {
  RandomStrings strings(7);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::string text_bytes = strings.Next("ab", 24);
    std::string pattern_bytes = strings.Next("ab", 4);
    if (pattern_bytes.empty()) {
      pattern_bytes = "a";
    }
    SCOPED_TRACE(Quoted(pattern_bytes) + " in " + Quoted(text_bytes));
    const auto text = ExactCopy(text_bytes);
    const auto pattern = ExactCopy(pattern_bytes);
    check(text.get(), pattern.get());
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
  }
}

TEST(IndexStringBInStringATest, SweepMatchesTheDefinedLoop) {
  SweepSearches([](char* text, const char* pattern) {
    const defined_loops::WindowSearch loop =
        defined_loops::IndexStringBInStringA(text, pattern);
    ASSERT_EQ(IndexStringBInStringA(text, pattern),
              loop.flag == 1 ? loop.last_window : nullptr);
  });
}

TEST(CountStringBInStringATest, SweepMatchesTheDefinedLoop) {
  SweepSearches([](char* text, const char* pattern) {
    ASSERT_EQ(CountStringBInStringA(text, pattern),
              defined_loops::CountStringBInStringA(text, pattern));
  });
}

// Calls `check` on the same 3000 texts of up to 24 characters over "ab()",
// held in blocks of their exact size, each with one of 'a', 'b', '(', ')'
// and NUL in turn.
template <typename Check>
void SweepCharScans(Check check) {
  RandomStrings strings(11);
  const char chars[] = {'a', 'b', '(', ')', '\0'};
  for (int trial = 0; trial < 3000; ++trial) {
    const std::string text_bytes = strings.Next("ab()", 24);
    const char c = chars[static_cast<std::size_t>(trial) % sizeof chars];
    SCOPED_TRACE(Quoted(c) + " in " + Quoted(text_bytes));
    const auto text = ExactCopy(text_bytes);
    check(text.get(), c);
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
  }
}

TEST(CharInStringTest, SweepMatchesTheDefinedLoop) {
  SweepCharScans([](const char* text, char c) {
    ASSERT_EQ(CharInString(text, c), defined_loops::CharInString(text, c));
  });
}

TEST(IndexCharInStringTest, SweepMatchesTheDefinedLoop) {
  SweepCharScans([](const char* text, char c) {
    if (std::strchr(text, c) != nullptr) {
      ASSERT_EQ(IndexCharInString(text, c),
                defined_loops::IndexCharInString(text, c));
    }
  });
}

TEST(ValidParenthesesTemplateTest, SweepMatchesTheDefinedLoop) {
  SweepCharScans([](const char* text, char) {
    ASSERT_EQ(ValidParenthesesTemplate(text),
              defined_loops::ValidParenthesesTemplate(text));
  });
}

// ---------------------------------------------------------------------------
// RemoveStringBFromStringA and RemoveAllStringBFromStringA
// ---------------------------------------------------------------------------

struct RemovalCase {
  const char* name;
  std::string text;
  std::string pattern;
  std::string left;
  // Where stated: what the removals leave from the buffer's start to the old
  // terminator, byte for byte (RemoveAllStringBFromStringA).
  std::optional<std::string> bytes = std::nullopt;
};

void PrintTo(const RemovalCase& c, std::ostream* out) {
  *out << Quoted(c.text) << " without " << Quoted(c.pattern) << " is "
       << Quoted(c.left);
}

// What a 100-byte buffer holds after `left` and its terminator are written
// over the start of `before` and nothing else is touched.
Buffer Overwritten(const Buffer& before, const std::string& left) {
  Buffer after = before;
  std::memcpy(after.data(), left.c_str(), left.size() + 1);
  return after;
}

class RemoveStringBFromStringATest
    : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveStringBFromStringATest, DeletesTheLeftmost) {
  const RemovalCase& c = GetParam();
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
        RemovalCase{"WholeText", "ab", "ab", ""},
        RemovalCase{"AtTheEnd", "xyab", "ab", "xy"},
        RemovalCase{"AtTheStart", "abxy", "ab", "xy"},
        RemovalCase{"FirstOfTwo", "xabab", "ab", "xab"},
        RemovalCase{"InTheMiddle", "aabb", "ab", "ab"},
        RemovalCase{"Overlapping", "aaa", "aa", "a"},
        RemovalCase{"Demonstration", "abgjskababababablgjkljab", "ab",
                    "gjskababababablgjkljab"},
        // A miss or an empty pattern leaves the text unchanged.
        RemovalCase{"Absent", "xyz", "ab", "xyz"},
        RemovalCase{"HalfAtTheEnd", "xya", "ab", "xya"},
        RemovalCase{"TextShorter", "a", "ab", "a"},
        RemovalCase{"EmptyText", "", "ab", ""},
        RemovalCase{"EmptyPattern", "abc", "", "abc"},
        RemovalCase{"BothEmpty", "", "", ""}),
    ByName());

TEST(RemoveStringBFromStringATest, LeavesTheOldBytesAfterTheNewTerminator) {
  char text[8] = "xabcd";  // x a b c d NUL NUL NUL
  RemoveStringBFromStringA(text, "ab");
  EXPECT_EQ(Bytes(text, sizeof text), "xcd\0d\0\0\0"s);
}

// Passes when `actual` holds the bytes of `expected`, all 100 of them. A
// failure lists each index where they differ, with both bytes.
::testing::AssertionResult SameBuffer(const Buffer& expected,
                                      const Buffer& actual) {
  std::string differ;
  for (std::size_t i = 0; i < kBufferSize; ++i) {
    if (actual[i] != expected[i]) {
      differ += " ";
      differ += std::to_string(i);
      differ += ": ";
      differ += Quoted(actual[i]);
      differ += " for ";
      differ += Quoted(expected[i]);
    }
  }
  if (differ.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "bytes differ at" << differ;
}

class RemoveAllStringBFromStringATest
    : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveAllStringBFromStringATest, RemovesAsCounted) {
  const RemovalCase& c = GetParam();
  const auto pattern = ExactCopy(c.pattern);

  Buffer buffer = MakeBuffer(c.text, c.pattern);
  const Buffer before = buffer;
  RemoveAllStringBFromStringA(buffer.data(), pattern.get());
  EXPECT_STREQ(buffer.data(), c.left.c_str());
  // The old terminator and everything after it are not touched.
  EXPECT_TRUE(BytesUntouchedFrom(before, buffer, c.text.size()));

  const auto exact = ExactCopy(c.text);
  RemoveAllStringBFromStringA(exact.get(), pattern.get());
  EXPECT_STREQ(exact.get(), c.left.c_str());

  if (c.pattern.empty()) {
    // Counted 0: not a byte is written. (The defined loop has no empty
    // pattern: its window check would look before the text.)
    EXPECT_EQ(buffer, before);
    return;
  }
  // Every byte of the buffer, up to the old terminator and past it, is the
  // one that the defined loop leaves; in an exactly sized block too.
  Buffer loop = MakeBuffer(c.text, c.pattern);
  defined_loops::RemoveAllStringBFromStringA(loop.data(), pattern.get());
  EXPECT_STREQ(loop.data(), c.left.c_str());
  EXPECT_TRUE(SameBuffer(loop, buffer));
  const auto exact_loop = ExactCopy(c.text);
  defined_loops::RemoveAllStringBFromStringA(exact_loop.get(), pattern.get());
  EXPECT_EQ(Bytes(exact.get(), c.text.size() + 1),
            Bytes(exact_loop.get(), c.text.size() + 1));
  if (c.bytes) {
    // Each removal writes its terminator at the length it leaves and its
    // last len(B) - 1 characters after it; later removals write only below,
    // so the blocks stand side by side, the last removal's first.
    ASSERT_EQ(c.bytes->size(), c.text.size() + 1);
    EXPECT_EQ(Bytes(buffer.data(), c.bytes->size()), *c.bytes);
    EXPECT_EQ(Bytes(loop.data(), c.bytes->size()), *c.bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RemoveAllStringBFromStringATest,
    ::testing::Values(
        RemovalCase{"Demonstration", "abgjskababababablgjkljab", "ab", "gjsklgjklj", "gjsklgjklj\0b\0b\0b\0b\0b\0b\0b\0"s},
        // An occurrence formed by a removal goes only while removals remain.
        RemovalCase{"JoinedStays", "aabb", "ab", "ab"},
        RemovalCase{"JoinedGoesFirst", "aabbab", "ab", "ab", "ab\0b\0b\0"s},
        // The count is spent on the joined occurrence and the older one
        // at the end stays.
        RemovalCase{"CountSpentBeforeTheEnd", "aaabbbab", "ab", "abab"},
        // Surplus removals of a self-overlapping pattern do nothing.
        RemovalCase{"SurplusRemoval", "aaa", "aa", "a", "a\0a\0"s},
        RemovalCase{"SurplusAfterTwo", "aaaa", "aa", ""},
        RemovalCase{"SurplusAfterTwoOfFour", "aaaaa", "aa", "a"},
        RemovalCase{"OverlapsOnce", "ababab", "abab", "ab"},
        RemovalCase{"OverlapThenNone", "ababa", "aba", "ba"},
        RemovalCase{"OverlapsTwiceOfThree", "abababa", "aba", "b"},
        // Counted 2: the second removal takes an occurrence that the first
        // one forms.
        RemovalCase{"JoinedOverlapping", "aababa", "aba", ""},
        RemovalCase{"TwoApart", "xabab", "ab", "x"},
        RemovalCase{"AtTheEnd", "xyab", "ab", "xy"},
        RemovalCase{"WholeText", "ab", "ab", ""},
        RemovalCase{"Absent", "xyz", "ab", "xyz", "xyz\0"s},
        RemovalCase{"TextShorter", "a", "ab", "a"},
        RemovalCase{"EmptyText", "", "ab", ""},
        RemovalCase{"EmptyPattern", "abc", "", "abc"},
        RemovalCase{"BothEmpty", "", "", ""},
        RemovalCase{"FullBufferOfA", std::string(99, 'a'), "a", ""},
        // What the removals leave up to the old terminator, byte for byte.
        // Two removals of one character: two terminators by the old one.
        RemovalCase{"OneCharacterTwice", "aa", "a", "", "\0\0\0"s},
        // The third removal is given "abab": its block holds "bab", the
        // pattern's end, not the old text's last characters "abb".
        RemovalCase{"BlockFromThePatternsEnd", "abaababababb", "abab", "",
                    "\0bab\0abb\0abb\0"s},
        RemovalCase{"LongerPattern", "xabcyabcz", "abc", "xyz",
                    "xyz\0cz\0cz\0"s}),
    ByName());

TEST(RemoveAllStringBFromStringATest, RunsTheDemonstrationOnItsBuffers) {
  char stringA[100] = "abgjskababababablgjkljab";
  char stringB[100] = "ab";
  EXPECT_EQ(CountStringBInStringA(stringA, stringB), 7U);
  RemoveAllStringBFromStringA(stringA, stringB);
  EXPECT_STREQ(stringA, "gjsklgjklj");
  // Bytes 10 to 23 hold the seven removals' blocks, the rest its NULs.
  EXPECT_EQ(Bytes(stringA, sizeof stringA),
            "gjsklgjklj\0b\0b\0b\0b\0b\0b\0b"s + std::string(76, '\0'));
  EXPECT_STREQ(stringB, "ab");
}

// Removal of every occurrence against its defined loop, on texts where
// removals join the characters on their two sides into new occurrences,
// where the count runs out before the text does, and where a
// self-overlapping pattern (every third draw) leaves counted removals that
// find nothing. Every byte of the buffer, up to the old terminator and
// past it, is the one the loop leaves.
TEST(RemoveAllStringBFromStringATest, SweepMatchesTheDefinedLoop) {
  const std::string self_overlapping[] = {"aa",  "aaa",  "aba",
                                          "abab", "abaa", "aabaa"};
  RandomStrings strings(13);
  int count_ran_out = 0;  // a counted removal was left with the pattern
  int surplus = 0;        // counted removals that found nothing
  for (int trial = 0; trial < 6000; ++trial) {
    const bool long_text = trial % 4 == 0;
    const std::string text_bytes =
        long_text ? strings.Next("abc", 99) : strings.Next("ab", 24);
    std::string pattern_bytes = strings.Next("ab", 4);
    if (trial % 3 == 0) {
      pattern_bytes = self_overlapping[static_cast<std::size_t>(trial / 3) %
                                       std::size(self_overlapping)];
    } else if (pattern_bytes.empty()) {
      pattern_bytes = "a";
    }
    SCOPED_TRACE(Quoted(text_bytes) + " without " + Quoted(pattern_bytes));
    const auto pattern = ExactCopy(pattern_bytes);

    Buffer loop = MakeBuffer(text_bytes, pattern_bytes);
    const unsigned int counted =
        defined_loops::CountStringBInStringA(loop.data(), pattern.get());
    defined_loops::RemoveAllStringBFromStringA(loop.data(), pattern.get());
    const std::size_t left = std::strlen(loop.data());

    Buffer buffer = MakeBuffer(text_bytes, pattern_bytes);
    RemoveAllStringBFromStringA(buffer.data(), pattern.get());
    ASSERT_TRUE(SameBuffer(loop, buffer));

    const auto exact = ExactCopy(text_bytes);
    RemoveAllStringBFromStringA(exact.get(), pattern.get());
    ASSERT_EQ(Bytes(exact.get(), text_bytes.size() + 1),
              Bytes(loop.data(), text_bytes.size() + 1));

    const std::size_t removals =
        (text_bytes.size() - left) / pattern_bytes.size();
    count_ran_out += std::strstr(loop.data(), pattern.get()) != nullptr;
    surplus += removals < counted;
  }
  // The draws reach both regions where the count and the text part.
  EXPECT_GT(count_ran_out, 100);
  EXPECT_GT(surplus, 100);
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

const std::string kLongA = std::string(70000, 'a') + "b";  // 70001 characters
const std::string kBAt65535 = std::string(65535, 'a') + "b";
const std::string kBAt65536 = std::string(65536, 'a') + "b";

// The scans end on texts of any length, and only their results are cut to
// 16 bits. Each case states what the three scans give; each scan's table
// takes its answer.
struct LongScanCase {
  const char* name;
  const std::string* text;
  char c;
  int in_string;  // CharInString
  int index;      // IndexCharInString, modulo 65536
  int count;      // CountCharInString, modulo 65536
};

const LongScanCase kLongScanCases[] = {
    {"BAfter70000A", &kLongA, 'b', 1, 70000 - 65536, 1},
    {"AIn70001", &kLongA, 'a', 1, 0, 70000 - 65536},
    // Absent and NUL: the terminator's index, 70001.
    {"AbsentFrom70001", &kLongA, 'x', 0, 70001 - 65536, 0},
    {"NulIn70001", &kLongA, '\0', 1, 70001 - 65536, 0},
    // The last index 16 bits hold, and the first cut one.
    {"BAtIndex65535", &kBAt65535, 'b', 1, 65535, 1},
    {"BAtIndex65536", &kBAt65536, 'b', 1, 0, 1},
};

// The long cases as one scan's rows, with that scan's answer.
std::vector<CharCase> LongCharCases(int LongScanCase::*answer) {
  std::vector<CharCase> rows;
  for (const LongScanCase& c : kLongScanCases) {
    rows.push_back(CharCase{c.name, *c.text, c.c, c.*answer});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Long, CharInStringTest,
    ::testing::ValuesIn(LongCharCases(&LongScanCase::in_string)), ByName());
INSTANTIATE_TEST_SUITE_P(
    Long, IndexCharInStringTest,
    ::testing::ValuesIn(LongCharCases(&LongScanCase::index)), ByName());
INSTANTIATE_TEST_SUITE_P(
    Long, CountCharInStringTest,
    ::testing::ValuesIn(LongCharCases(&LongScanCase::count)), ByName());

// The whole text is walked, however long: the routine's index is not cut to
// 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Long, ValidParenthesesTemplateTest,
    ::testing::Values(
        ParenthesesCase{"Pair70000Apart", "(" + std::string(70000, 'x') + ")",
                        1},
        ParenthesesCase{"CloseOpenAfter70000", std::string(70000, 'x') + ")(",
                        0},
        ParenthesesCase{"OpenAfter70000", std::string(70000, 'x') + "(", 0},
        ParenthesesCase{"Pairs70000", Repeat("()", 70000), 1},
        // The 16-bit count runs past 32767 to -32768 and back down to 0
        // without meeting -1.
        ParenthesesCase{"Nest40000Deep",
                        std::string(40000, '(') + std::string(40000, ')'), 1},
        ParenthesesCase{"Nest65534Deep",
                        std::string(65534, '(') + std::string(65534, ')'), 1},
        // 65535 open at once wrap the count to -1: the walk stops there.
        ParenthesesCase{"Nest65535Wraps",
                        std::string(65535, '(') + std::string(65535, ')'), 0}),
    ByName());

// On texts of 65535 characters, the longest the 16-bit index of the
// defined walks covers, the routines give those walks' answers.
// Texts at the end of the scans' 16-bit range, for the walks that go to a
// terminator.
std::vector<std::string> LongParenthesesTexts() {
  return {
      std::string(65535, '('),
      "(" + std::string(65533, 'x') + ")",
      std::string(65534, 'x') + "(",
      std::string(32767, '(') + std::string(32768, ')'),
  };
}

TEST(ValidParenthesesTemplateTest, LongTextsMatchTheDefinedWalk) {
  for (const std::string& bytes : LongParenthesesTexts()) {
    SCOPED_TRACE(Quoted(bytes));
    const auto text = ExactCopy(bytes);
    EXPECT_EQ(ValidParenthesesTemplate(text.get()),
              defined_loops::ValidParenthesesTemplate(text.get()));
  }
}

TEST(CharInStringTest, LongTextsMatchTheDefinedWalk) {
  for (const std::string& bytes : LongParenthesesTexts()) {
    SCOPED_TRACE(Quoted(bytes));
    const auto text = ExactCopy(bytes);
    for (const char c : {'(', ')', 'x', '\0'}) {
      EXPECT_EQ(CharInString(text.get(), c),
                defined_loops::CharInString(text.get(), c));
    }
  }
}

TEST(IndexCharInStringTest, LongTextsMatchTheDefinedWalk) {
  for (const std::string& bytes : LongParenthesesTexts()) {
    SCOPED_TRACE(Quoted(bytes));
    const auto text = ExactCopy(bytes);
    for (const char c : {'(', ')', 'x', '\0'}) {
      if (std::strchr(text.get(), c) != nullptr) {
        EXPECT_EQ(IndexCharInString(text.get(), c),
                  defined_loops::IndexCharInString(text.get(), c));
      }
    }
  }
}

// Searches in texts longer than 65535 characters: every window is tried.
struct LongSearchCase {
  std::string text;
  std::string pattern;
  std::size_t index;
  unsigned int count;  // kept in 16 bits
};

std::vector<LongSearchCase> LongSearchCases() {
  return {
      {std::string(70000, 'x') + "ab", "ab", 70000, 1},
      {std::string(70000, 'x') + "a", "a", 70000, 1},
      {std::string(65536, 'a') + "b", "ab", 65535, 1},
      {std::string(70000, 'a'), "a", 0, 70000 - 65536},
  };
}

TEST(IndexStringBInStringATest, LongTextsTryEveryWindow) {
  for (const LongSearchCase& c : LongSearchCases()) {
    SCOPED_TRACE(Quoted(c.pattern) + " in " + Quoted(c.text));
    const auto text = ExactCopy(c.text);
    EXPECT_EQ(IndexStringBInStringA(text.get(), c.pattern.c_str()),
              text.get() + c.index);
    EXPECT_EQ(std::memcmp(text.get(), c.text.c_str(), c.text.size() + 1), 0);
  }
}

TEST(CountStringBInStringATest, LongTextsTryEveryWindow) {
  for (const LongSearchCase& c : LongSearchCases()) {
    SCOPED_TRACE(Quoted(c.pattern) + " in " + Quoted(c.text));
    const auto text = ExactCopy(c.text);
    EXPECT_EQ(CountStringBInStringA(text.get(), c.pattern.c_str()), c.count);
    EXPECT_EQ(std::memcmp(text.get(), c.text.c_str(), c.text.size() + 1), 0);
  }
}

TEST(RemoveStringBFromStringATest, LongTextFindsTheOccurrence) {
  const auto once = ExactCopy(std::string(70000, 'x') + "ab");
  RemoveStringBFromStringA(once.get(), "ab");
  EXPECT_EQ(std::string(once.get()), std::string(70000, 'x'));
}

TEST(RemoveAllStringBFromStringATest, LongTextFindsEveryOccurrence) {
  const auto all = ExactCopy("ab" + std::string(70000, 'x') + "ab");
  RemoveAllStringBFromStringA(all.get(), "ab");
  EXPECT_EQ(std::string(all.get()), std::string(70000, 'x'));
}

TEST(RemoveAllStringBFromStringATest,
     LongTextMakesAsManyRemovalsAsTheSixteenBitCount) {
  struct Case {
    std::size_t a_count;  // a text of that many 'a's, without "a"
    std::size_t left;
  };
  const Case cases[] = {
      {65535, 0},
      {65536, 65536},               // counted 0: nothing is removed
      {65537, 65536},               // counted 1
      {70000, 70000 - 4464},        // counted 4464
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a_count);
    const auto text = ExactCopy(std::string(c.a_count, 'a'));
    RemoveAllStringBFromStringA(text.get(), "a");
    EXPECT_EQ(std::strlen(text.get()), c.left);
  }
}

TEST(RemoveAllStringBFromStringATest, LongPatternTakenAtItsSixteenBitLength) {
  // 65537 characters: the module's length of it is 1, so its windows are
  // single characters and each 'a' is an occurrence of it.
  const auto pattern = ExactCopy("a" + std::string(65536, 'b'));
  char text[] = "babab";
  RemoveAllStringBFromStringA(text, pattern.get());
  EXPECT_STREQ(text, "bbb");
}

TEST(ReverseStringTest, LongTextReversedOnItsSixteenBitLength) {
  // 65538 characters: StringLenght gives 2, so only the first two change.
  const std::string tail(65536, 'x');
  const auto text = ExactCopy("ab" + tail);
  ReverseString(text.get());
  EXPECT_EQ(std::string(text.get()), "ba" + tail);
}

}  // namespace
