#include "text.h"

#include <cstdio>

#include "words.h"

namespace {

// The order checks read characters as signed 8-bit values whatever the
// signedness of plain char.
signed char Signed(char c) { return static_cast<signed char>(c); }

}  // namespace

const char* LastCharPointer(const char* text) {
  const int length = TextLength(text);
  // One before the start would not be a valid pointer: an empty text answers
  // with its terminator.
  return length == 0 ? text : text + (length - 1);
}

int LongestRun(const char* text, char* run_char) {
  short int best = 0;  // counts the equal characters after the first
  for (const char* position = text; *position != '\0'; ++position) {
    short int count = 0;
    for (const char* next = position + 1; *next != '\0' && *next == *position;
         ++next) {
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
  const short int pattern_length = static_cast<short int>(TextLength(pattern));
  // A length of 0 would match at every position without moving on; a
  // negative one (a 16-bit wrap) could never match.
  if (pattern_length <= 0) {
    return 0;
  }
  short int count = 0;
  while (*text != '\0') {
    int position = 0;
    while (position != pattern_length && text[position] != '\0' &&
           pattern[position] != '\0' && text[position] == pattern[position]) {
      ++position;
    }
    if (position == pattern_length) {
      text += pattern_length;
      count = static_cast<short int>(count + 1);
    } else {
      ++text;
    }
  }
  return count;
}

short unsigned int FirstRisesSecondFalls(const char* first,
                                         const char* second) {
  const int first_length = TextLength(first);
  const int second_length = TextLength(second);
  short unsigned int flag = 1;
  for (int i = 0; i < first_length - 1; ++i) {
    if (Signed(first[i]) > Signed(first[i + 1])) {
      flag = 0;
    }
  }
  for (int j = 0; j < second_length - 1; ++j) {
    if (Signed(second[j]) < Signed(second[j + 1])) {
      flag = 0;
    }
  }
  return flag;
}

short unsigned int FirstFallsSecondRises(const char* first,
                                         const char* second) {
  const int first_length = TextLength(first);
  const int second_length = TextLength(second);
  short unsigned int flag = 1;
  for (int i = 0; i < first_length - 1; ++i) {
    if (Signed(first[i]) < Signed(first[i + 1])) {
      flag = 0;
    }
  }
  for (int j = 0; j < second_length - 1; ++j) {
    if (Signed(second[j]) > Signed(second[j + 1])) {
      flag = 0;
    }
  }
  return flag;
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
