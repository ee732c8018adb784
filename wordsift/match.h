// Internal to the wordsift library, not installed: the comparison that
// RemoveWord and CountOccurrences make at each position of their text.
#ifndef WORDSIFT_MATCH_H
#define WORDSIFT_MATCH_H

namespace wordsift::internal {

// Returns true when `text` begins with the `length` characters of `word`,
// where `length` is the length of `word`, at least 1. The comparison stops
// at the first position that differs. Neither terminator needs a test of
// its own: below `length` no character of `word` is the terminator, so
// `text` ending there is a difference.
inline bool StartsWithWord(const char* text, const char* word, int length) {
  int position = 0;
  while (position < length && text[position] == word[position]) {
    ++position;
  }
  return position == length;
}

}  // namespace wordsift::internal

#endif  // WORDSIFT_MATCH_H
