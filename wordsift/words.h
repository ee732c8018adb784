// The names and spellings in this file are the fixed interface callers use.
//
// Word-list removal: the work wordsift exists for.
//
// Every text lives in a caller-owned buffer of 100 characters that holds at
// most 99 characters and a NUL terminator. No routine checks capacity; the
// caller guarantees room. Characters are compared byte for byte, case
// sensitive, and the space (code 32) is the only word separator. A routine
// walks its text once, in time linear in its length; a removal compares
// each position of the text with the word, O(len(text) * len(word)), and a
// list of words costs O(len(text) * len(word_list)).
#ifndef WORDSIFT_WORDS_H
#define WORDSIFT_WORDS_H

// Returns the number of characters before the terminator of `text`.
// Examples:
//   assert(TextLength("abc") == 3);
//   assert(TextLength("") == 0);
int TextLength(const char* text);

// Copies the characters of `source` and a terminator into `destination`.
// The destination comes first.
// Example:
//   char copy[100];
//   CopyText(copy, "abc");
//   assert(std::strcmp(copy, "abc") == 0);
void CopyText(char* destination, const char* source);

// Copies the characters of `source` up to, not including, the first space or
// terminator into `word`, and terminates `word`. The source comes first.
// Examples:
//   char word[100];
//   CopyWord("abc def", word);
//   assert(std::strcmp(word, "abc") == 0);
//   CopyWord(" abc", word);
//   assert(word[0] == '\0');  // an empty word
void CopyWord(const char* source, char* word);

// Writes a space at indices 0 to 98 of `buffer` and the terminator at index
// 99; nothing past index 99 is touched.
// Example:
//   char line[100];
//   FillWithSpaces(line);
//   assert(line[0] == ' ' && line[98] == ' ' && line[99] == '\0');
void FillWithSpaces(char* buffer);

// Writes `text` without the occurrences of `word` into `result`, terminated,
// and returns how many it removed, counted in 16 bits. Occurrences are found
// leftmost first, never overlap, and are not searched again where a removal
// brings characters together; the spaces around stay. `text` and `result`
// are different buffers. Open case: an empty word removes nothing.
// Examples:
//   char left[100];
//   assert(RemoveWord("aabb", "ab", left) == 1 && std::strcmp(left, "ab") == 0);
//   assert(RemoveWord("aaa", "aa", left) == 1 && std::strcmp(left, "a") == 0);
//   assert(RemoveWord("abc", "", left) == 0 && std::strcmp(left, "abc") == 0);
int RemoveWord(const char* text, const char* word, char* result);

// Applies RemoveWord for each word of `word_list` (words separated by single
// spaces) in list order, each on what the words before it left; then `text`
// and `result` both hold what is left. Returns the removals over all words.
// Open case: an empty word (from a leading, trailing or doubled space)
// removes nothing, and the list goes on with the character after it.
// Example:
//   char text[100] = "the cat and the hat";
//   char left[100];
//   assert(RemoveWords(text, "the hat", left) == 3);
//   assert(std::strcmp(text, " cat and  ") == 0 && std::strcmp(left, text) == 0);
int RemoveWords(char* text, const char* word_list, char* result);

#endif  // WORDSIFT_WORDS_H
