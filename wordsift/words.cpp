/*
 * Measures, copies and blanks texts, and deletes words from them. RemoveWords takes one word at a
 * time from its list and hands it to RemoveWord, which leaves the matching to ScanForWord.
 */
#include "words.h"

#include "match.h"
#include "text_buffer.h"

int TextLength(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  return length;
}

void CopyText(char* destination, const char* source) {
  int i = 0;
  for (; source[i] != '\0'; ++i) {
    destination[i] = source[i];
  }
  destination[i] = '\0';
}

void CopyWord(const char* source, char* word) {
  int i = 0;
  for (; source[i] != '\0' && source[i] != ' '; ++i) {
    word[i] = source[i];
  }
  word[i] = '\0';
}

void FillWithSpaces(char* buffer) {
  for (int i = 0; i < wordsift::internal::kMaxTextLength; ++i) {
    buffer[i] = ' ';
  }
  buffer[wordsift::internal::kMaxTextLength] = '\0';
}

int RemoveWord(const char* text, const char* word, char* result) {
  // The lambda advances `result` itself, so after the scan it points where the terminator belongs.
  const short int count = wordsift::internal::ScanForWord(
      text, word, [&result](char c) { *result++ = c; });
  *result = '\0';
  return count;
}

int RemoveWords(char* text, const char* word_list, char* result) {
  unsigned sum = 0;  // wraps like a 32-bit int, without overflow
  char str[wordsift::internal::kBufferSize] = "";
  const char* word = word_list;
  for (;;) {
    CopyWord(word, str);
    sum += static_cast<unsigned>(RemoveWord(text, str, result));
    // The next word must search what this one left, so list order can matter.
    CopyText(text, result);
    // For "the hat", `end` is word + 3, the space, and the next word starts at index 4.
    const char* end = word + TextLength(str);
    if (*end == '\0') {
      break;
    }
    word = end + 1;  // *end is the space that ended the word
  }
  return static_cast<int>(sum);
}
