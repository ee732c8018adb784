// wordsift's word and text routines on texts and word lists built from the
// input, in 100-character buffers. Beside the sanitizers, checks that a
// removal never lengthens the text, that RemoveWords leaves text and result
// equal, that CountOccurrences agrees with RemoveWord, and that nothing is
// written past a buffer's terminator.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include <wordsift/text.h>
#include <wordsift/words.h>

namespace {

void CheckRemoval(const TextBuffer& a, const TextBuffer& b) {
  const std::size_t length = std::strlen(a.bytes);

  TextBuffer result;
  std::memset(result.bytes, kFiller, sizeof result.bytes);
  const int count = RemoveWord(a.bytes, b.bytes, result.bytes);
  const std::size_t left = std::strlen(result.bytes);
  Require(left <= length, "RemoveWord never lengthens the text");
  Require(left + static_cast<std::size_t>(count) * std::strlen(b.bytes) == length,
          "RemoveWord removes count whole words");
  Require(left == 99 || result.bytes[left + 1] == kFiller,
          "RemoveWord writes nothing past the result's terminator");
  Require(CountOccurrences(a.bytes, b.bytes) == count,
          "CountOccurrences agrees with RemoveWord");

  TextBuffer text = a;
  std::memset(result.bytes, kFiller, sizeof result.bytes);
  const int removals = RemoveWords(text.bytes, b.bytes, result.bytes);
  Require(removals >= 0 && removals <= 99, "RemoveWords count within 0..99");
  Require(std::strcmp(text.bytes, result.bytes) == 0,
          "RemoveWords leaves text and result equal");
  Require(std::strlen(text.bytes) <= length, "RemoveWords never lengthens the text");
  Require(SameAfter(a, text, length), "RemoveWords writes nothing past the text");
}

void CheckTextRoutines(const TextBuffer& a, const TextBuffer& b) {
  const std::size_t length = std::strlen(a.bytes);
  Require(TextLength(a.bytes) == static_cast<int>(length), "TextLength");

  char run_char = '\x01';
  const int run = LongestRun(a.bytes, &run_char);
  Require(run >= 1 && run <= (length > 0 ? static_cast<int>(length) : 1),
          "LongestRun within the text");

  const char* last = LastCharPointer(a.bytes);
  Require(length == 0 ? last == a.bytes : last == a.bytes + length - 1,
          "LastCharPointer");

  TextBuffer even;
  TextBuffer odd;
  std::memset(even.bytes, kFiller, sizeof even.bytes);
  std::memset(odd.bytes, kFiller, sizeof odd.bytes);
  SplitEvenOdd(a.bytes, even.bytes, odd.bytes);
  Require(std::strlen(even.bytes) == (length + 1) / 2 &&
              std::strlen(odd.bytes) == length / 2,
          "SplitEvenOdd halves");
  ReportEvenOddOrder(a.bytes, even.bytes, odd.bytes);
  (void)FirstRisesSecondFalls(a.bytes, b.bytes);
  (void)FirstFallsSecondRises(b.bytes, a.bytes);

  TextBuffer reversed = a;
  ReverseText(reversed.bytes);
  for (std::size_t i = 0; i < length; ++i) {
    Require(reversed.bytes[i] == a.bytes[length - 1 - i], "ReverseText");
  }
  Require(std::memcmp(reversed.bytes + length, a.bytes + length, 100 - length) == 0,
          "ReverseText writes nothing past the text");

  TextBuffer word;
  std::memset(word.bytes, kFiller, sizeof word.bytes);
  CopyWord(a.bytes, word.bytes);
  Require(std::strncmp(word.bytes, a.bytes, std::strlen(word.bytes)) == 0 &&
              std::strchr(word.bytes, ' ') == nullptr,
          "CopyWord takes the first word");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TextBuffer a = TakeText(data, size);
  const TextBuffer b = TakeText(data, size);
  CheckRemoval(a, b);
  CheckTextRoutines(a, b);
  return 0;
}
