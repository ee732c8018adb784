#include "text.h"

#include <cstdio>

#include "match.h"
#include "words.h"

namespace {

// The way an order check wants a text to run.
enum class Order { kRising, kFalling };

// True when no two neighbours of `text` run against `order`: for kRising no
// character is greater than the one after it, for kFalling none is smaller.
// Characters are read as signed 8-bit values whatever the signedness of
// plain char. The first pair out of order decides: the pairs after it
// cannot undo it.
bool RunsIn(Order order, const char* text) {
  const int length = TextLength(text);
  for (int i = 0; i < length - 1; ++i) {
    const int rise = static_cast<signed char>(text[i + 1]) -
                     static_cast<signed char>(text[i]);
    if (order == Order::kRising ? rise < 0 : rise > 0) {
      // Register S9: the first pair out of order decides
      return false;
    }
  }
  return true;
}

}  // namespace

const char* LastCharPointer(const char* text) {
  const int length = TextLength(text);
  // One before the start would not be a valid pointer: an empty text answers
  // with its terminator.
  // Register D8: an empty text answers with its terminator
  return length == 0 ? text : text + (length - 1);
}

int LongestRun(const char* text, char* run_char) {
  short int best = 0;  // counts the equal characters after the first
  for (const char* position = text; *position != '\0'; ++position) {
    short int count = 0;
    // *position is not the terminator, so neither is a character equal to
    // it: the run ends at the terminator too.
    for (const char* next = position + 1; *next == *position; ++next) {
      count = static_cast<short int>(count + 1);
    }
    if (count > best) {
      best = count;
      *run_char = *position;
    }
  }
  return best + 1;
}

int CountOccurrences(const char* text, const char* pattern) {
  return wordsift::internal::ScanForWord(text, pattern, [](char) {});
}

short unsigned int FirstRisesSecondFalls(const char* first,
                                         const char* second) {
  const bool in_order =
      RunsIn(Order::kRising, first) && RunsIn(Order::kFalling, second);
  return in_order ? 1 : 0;
}

short unsigned int FirstFallsSecondRises(const char* first,
                                         const char* second) {
  const bool in_order =
      RunsIn(Order::kFalling, first) && RunsIn(Order::kRising, second);
  return in_order ? 1 : 0;
}

void SplitEvenOdd(const char* text, char* even_chars, char* odd_chars) {
  for (int i = 0; text[i] != '\0'; ++i) {
    if (i % 2 == 0) {
      *even_chars++ = text[i];
    } else {
      *odd_chars++ = text[i];
    }
  }
  *even_chars = '\0';
  *odd_chars = '\0';
}

void ReportEvenOddOrder(const char* text, char* even_chars, char* odd_chars) {
  SplitEvenOdd(text, even_chars, odd_chars);
  const short unsigned int rises_falls =
      FirstRisesSecondFalls(even_chars, odd_chars);
  const short unsigned int falls_rises =
      FirstFallsSecondRises(even_chars, odd_chars);
  if (rises_falls == 1) {
    std::printf("Memuyan Le Serugin\n");
  }
  if (falls_rises == 1) {
    std::printf("Memuyan Le Serugin Hafuh\n");
  }
  if (rises_falls == 0 && falls_rises == 0) {
    std::printf("Lo Memuyan\n");
  }
}

void ReverseText(char* text) {
  // The back position is taken as an offset from the writable start, so no
  // const is cast away; for an empty text it equals the front.
  char* front = text;
  char* back = text + (LastCharPointer(text) - text);
  while (front < back) {
    SwapCharacters(front, back);
    ++front;
    --back;
  }
}

void SwapCharacters(char* first, char* second) {
  const char kept = *first;
  *first = *second;
  *second = kept;
}
