#include "words.h"

#include "match.h"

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
  for (int i = 0; i < 99; ++i) {
    buffer[i] = ' ';
  }
  buffer[99] = '\0';
}

int RemoveWord(const char* text, const char* word, char* result) {
  // The length and the count are 16-bit, as the caller's buffers allow.
  const short int word_length = static_cast<short int>(TextLength(word));
  // An empty word would match at every position without moving on, and a
  // length that wrapped below 1 could never match: the text is copied.
  if (word_length <= 0) {
    CopyText(result, text);
    return 0;
  }
  short int count = 0;
  while (*text != '\0') {
    if (wordsift::internal::StartsWithWord(text, word, word_length)) {
      text += word_length;
      count = static_cast<short int>(count + 1);
    } else {
      *result++ = *text++;
    }
  }
  *result = '\0';
  return count;
}

int RemoveWords(char* text, const char* word_list, char* result) {
  unsigned sum = 0;  // wraps like a 32-bit int, without overflow
  char str[100] = "";
  const char* word = word_list;
  for (;;) {
    CopyWord(word, str);
    sum += static_cast<unsigned>(RemoveWord(text, str, result));
    CopyText(text, result);
    const char* end = word + TextLength(str);
    if (*end == '\0') {
      break;
    }
    word = end + 1;  // *end is the space that ended the word
  }
  return static_cast<int>(sum);
}
