// ptrdrill's string module on texts and patterns built from the input, in
// 100-character buffers. Beside the sanitizers, checks each routine against
// the plain meaning of its result and, where the code walks another way than
// the routine's defined loop, against that loop; that search and count
// leave every byte of the buffer as it was; and that removals write nothing
// past the text and leave the whole buffer, every byte up to the old
// terminator and past it, as the defined loops leave it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <ptrdrill/VeskStringPointersLib.h>

#include "../tests/support/ptrdrill_string_loops.h"
#include "fuzz_support.h"

namespace {

// Counts the windows of `text` that equal `pattern`, moving on one character at a time so that
// overlapping ones count too: "aa" in "aaaa" gives 3. The empty pattern has to return early,
// because every remaining length is at least 0 and the loop would walk past the terminator.
unsigned OverlappingCount(const char* text, const char* pattern) {
  const std::size_t n = std::strlen(pattern);
  if (n == 0) {
    return 0;
  }
  unsigned count = 0;
  for (const char* p = text; std::strlen(p) >= n; ++p) {
    count += std::strncmp(p, pattern, n) == 0 ? 1U : 0U;
  }
  return count;
}

// Runs both routines on a copy, so that all 100 bytes can be compared with the untouched `a` after
// each call. A NUL among the input bytes ends the text early, and the bytes behind it are compared
// as well.
void CheckSearchAndCount(const TextBuffer& a, const TextBuffer& b) {
  TextBuffer text = a;
  char* found = IndexStringBInStringA(text.bytes, b.bytes);
  Require(std::memcmp(text.bytes, a.bytes, sizeof a.bytes) == 0,
          "IndexStringBInStringA leaves the buffer as it was");
  // `strstr` has to search the same array, since the two results are compared as addresses. For an
  // empty pattern it returns the start of the text, so that is the answer required here.
  Require(found == std::strstr(text.bytes, b.bytes),
          "IndexStringBInStringA finds the leftmost occurrence");

  const unsigned count = CountStringBInStringA(text.bytes, b.bytes);
  Require(std::memcmp(text.bytes, a.bytes, sizeof a.bytes) == 0,
          "CountStringBInStringA leaves the buffer as it was");
  Require(count == OverlappingCount(a.bytes, b.bytes),
          "CountStringBInStringA counts every window");

  if (b.bytes[0] != '\0') {  // an empty pattern has no defined loop
    const string_loops::IndexLoopResult loop =
        string_loops::IndexLoop(text.bytes, b.bytes);
    Require(found == (loop.flag == 1 ? loop.last_window : nullptr),
            "IndexStringBInStringA gives its defined loop's window");
    Require(count == string_loops::CountLoop(text.bytes, b.bytes),
            "CountStringBInStringA gives its defined loop's count");
  }
}

// Gives each routine a fresh copy of `a`, checks lengths and the bytes past the old terminator
// first, then compares the whole buffer with the loop's. `length` stays that of the original text
// throughout.
void CheckRemovals(const TextBuffer& a, const TextBuffer& b) {
  const std::size_t length = std::strlen(a.bytes);
  const std::size_t pattern_length = std::strlen(b.bytes);

  TextBuffer once = a;
  RemoveStringBFromStringA(once.bytes, b.bytes);
  const bool occurs = pattern_length > 0 && std::strstr(a.bytes, b.bytes);
  Require(std::strlen(once.bytes) == (occurs ? length - pattern_length : length),
          "RemoveStringBFromStringA deletes one occurrence or nothing");
  // The comparison is with `a`, not with the filler, because input bytes may follow an embedded
  // NUL. It starts one byte after the old terminator; what the removal leaves before that is
  // compared with the loop's buffer below.
  Require(SameAfter(a, once, length),
          "RemoveStringBFromStringA writes nothing past the text");

  TextBuffer all = a;
  RemoveAllStringBFromStringA(all.bytes, b.bytes);
  Require(std::strlen(all.bytes) <= length, "a removal never lengthens the text");
  Require(SameAfter(a, all, length),
          "RemoveAllStringBFromStringA writes nothing past the text");
  // The count taken first bounds the removals.
  const std::size_t left = std::strlen(all.bytes);
  // A removal can join characters into a new occurrence: "aabb" without "ab" leaves "ab". The
  // count of the original text is 1, so at most 2 characters may go and the new "ab" may not be
  // removed as well.
  Require(length - left <= OverlappingCount(a.bytes, b.bytes) * pattern_length,
          "RemoveAllStringBFromStringA removes at most the counted occurrences");
  if (pattern_length == 0) {  // counted 0; an empty pattern has no defined loop
    Require(std::memcmp(all.bytes, a.bytes, sizeof a.bytes) == 0,
            "RemoveAllStringBFromStringA leaves the buffer for an empty pattern");
    return;
  }
  TextBuffer loop_once = a;
  string_loops::RemoveLoop(loop_once.bytes, b.bytes);
  Require(std::memcmp(once.bytes, loop_once.bytes, sizeof once.bytes) == 0,
          "RemoveStringBFromStringA leaves its defined loop's whole buffer");
  TextBuffer loop = a;
  string_loops::RemoveAllLoop(loop.bytes, b.bytes);
  Require(std::memcmp(all.bytes, loop.bytes, sizeof all.bytes) == 0,
          "RemoveAllStringBFromStringA leaves its defined loop's whole buffer");
}

void CheckPrimitives(const TextBuffer& a, const TextBuffer& b, char c) {
  const std::size_t length = std::strlen(a.bytes);
  Require(StringLenght(a.bytes) == length, "StringLenght");
  Require(LastCharOfString(a.bytes) == a.bytes + length, "LastCharOfString");
  // `strchr` also finds the terminator, so for a `c` of 0 the expected answer is 1, even on an
  // empty text.
  Require(CharInString(a.bytes, c) == (std::strchr(a.bytes, c) ? 1 : 0),
          "CharInString");
  const char* first = std::strchr(a.bytes, c);
  // A character that does not occur must give the text's length, which is also the index of the
  // terminator when `c` is 0.
  Require(IndexCharInString(a.bytes, c) ==
              (first ? static_cast<std::size_t>(first - a.bytes) : length),
          "IndexCharInString");
  unsigned count = 0;
  // The terminator is not counted, so a `c` of 0 expects a count of 0 although CharInString must
  // answer 1 for it.
  for (std::size_t i = 0; i < length; ++i) {
    count += a.bytes[i] == c ? 1U : 0U;
  }
  Require(CountCharInString(a.bytes, c) == count, "CountCharInString");
  const std::size_t b_length = std::strlen(b.bytes);
  // True when the first text is a prefix of the second: "ab" against "abc" holds, "abc" against
  // "ab" does not, and an empty first text matches anything.
  Require(StringCompare(a.bytes, b.bytes) ==
              (length <= b_length && std::strncmp(a.bytes, b.bytes, length) == 0),
          "StringCompare is the prefix test");
  Require(CharInString(a.bytes, c) == string_loops::CharInStringLoop(a.bytes, c),
          "CharInString gives its defined loop's answer");
  if (first != nullptr) {  // the defined scan needs `c` to occur
    Require(IndexCharInString(a.bytes, c) ==
                string_loops::IndexCharInStringLoop(a.bytes, c),
            "IndexCharInString gives its defined loop's index");
  }
  Require(ValidParenthesesTemplate(a.bytes) ==
              string_loops::ValidParenthesesLoop(a.bytes),
          "ValidParenthesesTemplate gives its defined loop's answer");
  // Nothing limits `c` to digits: '7' gives 7, while '/' (47) gives -1, which wraps to 65535. The
  // cast to signed char makes the expected value the same whether plain char is signed or not.
  Require(CharToNumber(&c) ==
              static_cast<short unsigned int>(static_cast<signed char>(c) - 48),
          "CharToNumber");

  TextBuffer cut;
  std::memset(cut.bytes, kFiller, sizeof cut.bytes);
  // The remainder lies from 0 to `length`, so both the empty range and the whole text can come up:
  // with a length of 5, 'A' (65) gives 65 % 6 = 5.
  const std::size_t end = c < 0 ? 0 : static_cast<std::size_t>(c) % (length + 1);
  CutString(a.bytes, a.bytes + end, cut.bytes);
  // The byte after the new terminator must still be filler. With `end` at 99 there is no such
  // byte, so the index falls back to the terminator itself.
  Require(std::memcmp(cut.bytes, a.bytes, end) == 0 && cut.bytes[end] == '\0' &&
              cut.bytes[end + 1 < 100 ? end + 1 : end] ==
                  (end + 1 < 100 ? kFiller : '\0'),
          "CutString copies exactly the range and a terminator");

  TextBuffer copy = a;
  CopyString(copy.bytes, b.bytes);
  Require(std::strcmp(copy.bytes, b.bytes) == 0, "CopyString");

  // Both texts and one terminator must fit in 100 bytes: 60 + 39 characters just do, 60 + 40 would
  // not.
  if (length + b_length <= 99) {
    TextBuffer joined = a;
    LinkingString(joined.bytes, b.bytes);
    Require(std::strncmp(joined.bytes, a.bytes, length) == 0 &&
                std::strcmp(joined.bytes + length, b.bytes) == 0,
            "LinkingString appends");
  }

  CheckReversal(a, ReverseString, "ReverseString");
}

}  // namespace

// Each Take call advances `data` and `size`, so the order of these statements fixes how an input
// is split. An empty input still runs every check, with a `c` of 0 and two empty texts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char c = static_cast<char>(TakeByte(data, size));
  const TextBuffer a = TakeText(data, size);
  const TextBuffer b = TakeText(data, size);
  CheckSearchAndCount(a, b);
  CheckRemovals(a, b);
  CheckPrimitives(a, b, c);
  return 0;
}
