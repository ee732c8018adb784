// wordsift's word and text routines on texts and word lists built from the
// input, in 100-character buffers. Beside the sanitizers, checks that a
// removal never lengthens the text, that RemoveWords leaves text and result
// equal, that CountOccurrences agrees with RemoveWord, and that nothing is
// written past a buffer's terminator; and that the routines built on a
// shared helper (the match of RemoveWord and CountOccurrences, the order
// check of FirstRisesSecondFalls and FirstFallsSecondRises) and LongestRun
// give the results of their loops as defined (wordsift_loops.h).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "wordsift_loops.h"
#include <wordsift/text.h>
#include <wordsift/words.h>

namespace {

// Checks RemoveWord by the lengths it leaves, by CountOccurrences and by its loop, then runs
// RemoveWords on a copy, because that routine changes its text in place and `a` is still needed
// for comparison.
void CheckRemoval(const TextBuffer& a, const TextBuffer& b) {
  const std::size_t length = std::strlen(a.bytes);

  TextBuffer result;
  std::memset(result.bytes, filler::kFiller, sizeof result.bytes);
  const int count = RemoveWord(a.bytes, b.bytes, result.bytes);
  const std::size_t left = std::strlen(result.bytes);
  Require(left <= length, "RemoveWord never lengthens the text");
  // Ties the returned count to the lengths: 11 characters with a count of 2 for a 3-character word
  // must leave 5. For an empty word the product is 0, so the length may not change.
  Require(left + static_cast<std::size_t>(count) * std::strlen(b.bytes) == length,
          "RemoveWord removes count whole words");
  // The buffer was all filler before the call, so the byte after the terminator must still be
  // filler. A result of 99 characters has no byte after its terminator.
  Require(left == 99 || result.bytes[left + 1] == filler::kFiller,
          "RemoveWord writes nothing past the result's terminator");
  Require(CountOccurrences(a.bytes, b.bytes) == count,
          "CountOccurrences agrees with RemoveWord");
  TextBuffer loop_result;
  std::memset(loop_result.bytes, filler::kFiller, sizeof loop_result.bytes);
  // Both result buffers start as the same filler, so comparing all 100 bytes also covers those
  // that neither side wrote.
  Require(defined_loops::RemoveWord(a.bytes, b.bytes, loop_result.bytes) == count &&
              std::memcmp(result.bytes, loop_result.bytes, sizeof result.bytes) == 0,
          "RemoveWord equals its loop");
  Require(defined_loops::CountOccurrences(a.bytes, b.bytes) == count,
          "CountOccurrences equals its loop");

  TextBuffer text = a;
  // Filled again so that the output of RemoveWord cannot pass for that of RemoveWords.
  std::memset(result.bytes, filler::kFiller, sizeof result.bytes);
  const int removals = RemoveWords(text.bytes, b.bytes, result.bytes);
  Require(removals >= 0 && removals <= 99, "RemoveWords count within 0..99");
  Require(std::strcmp(text.bytes, result.bytes) == 0,
          "RemoveWords leaves text and result equal");
  Require(std::strlen(text.bytes) <= length, "RemoveWords never lengthens the text");
  // Measured from the old length, since the bytes between the new and the old terminator may
  // change.
  Require(SameAfter(a, text, length), "RemoveWords writes nothing past the text");
}

void CheckTextRoutines(const TextBuffer& a, const TextBuffer& b) {
  const std::size_t length = std::strlen(a.bytes);
  Require(TextLength(a.bytes) == static_cast<int>(length), "TextLength");

  // Both run characters start from the same value, so the comparison below stays defined even if
  // neither side sets its own.
  char run_char = '\x01';
  const int run = LongestRun(a.bytes, &run_char);
  // An empty text must give a run of 1, as both bounds are then 1.
  Require(run >= 1 && run <= (length > 0 ? static_cast<int>(length) : 1),
          "LongestRun within the text");
  char loop_run_char = '\x01';
  Require(defined_loops::LongestRun(a.bytes, &loop_run_char) == run &&
              loop_run_char == run_char,
          "LongestRun equals its loop");

  const char* last = LastCharPointer(a.bytes);
  // An empty text must give its start, which holds the terminator; otherwise the pointer is to the
  // character before the terminator.
  Require(length == 0 ? last == a.bytes : last == a.bytes + length - 1,
          "LastCharPointer");

  TextBuffer even;
  TextBuffer odd;
  std::memset(even.bytes, filler::kFiller, sizeof even.bytes);
  std::memset(odd.bytes, filler::kFiller, sizeof odd.bytes);
  SplitEvenOdd(a.bytes, even.bytes, odd.bytes);
  // With an odd length the extra character goes to `even`: 5 characters split into 3 and 2.
  Require(std::strlen(even.bytes) == (length + 1) / 2 &&
              std::strlen(odd.bytes) == length / 2,
          "SplitEvenOdd halves");
  // Needs the halves that SplitEvenOdd has just written; before that call they hold filler without
  // a terminator.
  ReportEvenOddOrder(a.bytes, even.bytes, odd.bytes);
  Require(FirstRisesSecondFalls(a.bytes, b.bytes) ==
              defined_loops::OrderCheck(a.bytes, b.bytes, true),
          "FirstRisesSecondFalls equals its loop");
  // The arguments are swapped here, so each text takes both the rising and the falling role.
  Require(FirstFallsSecondRises(b.bytes, a.bytes) ==
              defined_loops::OrderCheck(b.bytes, a.bytes, false),
          "FirstFallsSecondRises equals its loop");
  Require(FirstRisesSecondFalls(even.bytes, odd.bytes) ==
                  defined_loops::OrderCheck(even.bytes, odd.bytes, true) &&
              FirstFallsSecondRises(even.bytes, odd.bytes) ==
                  defined_loops::OrderCheck(even.bytes, odd.bytes, false),
          "the order checks of the halves equal their loops");

  CheckReversal(a, ReverseText, "ReverseText");

  TextBuffer word;
  std::memset(word.bytes, filler::kFiller, sizeof word.bytes);
  CopyWord(a.bytes, word.bytes);
  // The word must be a prefix of the text and hold no space, so a text that begins with a space
  // allows only the empty word.
  Require(std::strncmp(word.bytes, a.bytes, std::strlen(word.bytes)) == 0 &&
              std::strchr(word.bytes, ' ') == nullptr,
          "CopyWord takes the first word");
}

}  // namespace

// `a` is taken first and `b` gets what is left, so a short input can leave `b` or both texts
// empty; the checks run all the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TextBuffer a = TakeText(data, size);
  const TextBuffer b = TakeText(data, size);
  CheckRemoval(a, b);
  CheckTextRoutines(a, b);
  return 0;
}
