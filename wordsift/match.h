// Internal to the wordsift library, not installed: the one scan of
// RemoveWord and CountOccurrences.
#ifndef WORDSIFT_MATCH_H
#define WORDSIFT_MATCH_H

#include "words.h"

namespace wordsift::internal {

// Returns true when `text` begins with the `length` characters of `word`,
// where `length` is the length of `word`, at least 1. The comparison stops
// at the first position that differs. Neither terminator needs a test of
// its own: below `length` no character of `word` is the terminator, so
// `text` ending there is a difference.
// Register S11: no terminator test of its own
inline bool StartsWithWord(const char* text, const char* word, int length) {
  int position = 0;
  while (position < length && text[position] == word[position]) {
    ++position;
  }
  return position == length;
}

// Walks `text` to its terminator, skipping each occurrence of `word`,
// leftmost first and without overlap, and hands every other character, in
// order, to `keep`. Returns the number of occurrences skipped, counted in
// 16 bits. The word's length is held in 16 bits too, as the callers'
// buffers allow; a length below 1 (the empty word, or a length that wrapped)
// matches nowhere, since an empty word would match at every position
// without moving on: every character is kept and the count is 0.
template <typename Keep>
short int ScanForWord(const char* text, const char* word, Keep keep) {
  const auto length = static_cast<short int>(TextLength(word));
  short int count = 0;
  while (*text != '\0') {
    // Register D7: the empty word matches nowhere
    if (length >= 1 && StartsWithWord(text, word, length)) {
      text += length;
      count = static_cast<short int>(count + 1);
    } else {
      keep(*text);
      ++text;
    }
  }
  return count;
}

}  // namespace wordsift::internal

#endif  // WORDSIFT_MATCH_H
