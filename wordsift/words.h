// The names and spellings in this file are the fixed interface callers use.
//
// Word-list removal: the work wordsift exists for.
//
// Every text lives in a caller-owned buffer of 100 characters that holds at
// most 99 characters and a NUL terminator. No routine checks capacity; the
// caller guarantees room. Characters are compared byte for byte, case
// sensitive, and the space (code 32) is the only word separator. Unless its
// comment gives another cost, a routine walks its text once, in time linear
// in its length.
#ifndef WORDSIFT_WORDS_H
#define WORDSIFT_WORDS_H

// Returns the number of characters before the terminator of `text`.
// Examples:
//   TextLength("abc");  // 3
//   TextLength("");     // 0
int TextLength(const char* text);

// Copies the characters of `source` and a terminator into `destination`.
// The destination comes first.
// Example:
//   char copy[100];
//   CopyText(copy, "abc");  // copy holds "abc"
void CopyText(char* destination, const char* source);

// Copies the characters of `source` up to, not including, the first space or
// terminator into `word`, and terminates `word`. The source comes first.
// Examples:
//   char word[100];
//   CopyWord("abc def", word);  // word holds "abc"
//   CopyWord(" abc", word);     // word holds "", an empty word
void CopyWord(const char* source, char* word);

// Writes a space at indices 0 to 98 of `buffer` and the terminator at index
// 99; nothing past index 99 is touched.
// Example:
//   char line[100];
//   FillWithSpaces(line);  // line holds 99 spaces
void FillWithSpaces(char* buffer);

// Writes `text` without the occurrences of `word` into `result`, terminated,
// and returns the number of occurrences removed (counted in 16 bits).
// Occurrences are found leftmost first and never overlap; characters that a
// removal brings together are not searched again. The spaces around a removed
// word stay. `text` and `result` must be different buffers.
// Open case: an empty word removes nothing; `result` receives a copy of
// `text` and the count is 0.
// Cost: O(len(text) * len(word)) comparisons.
// Examples:
//   char left[100];
//   RemoveWord("aabb", "ab", left);  // 1, left holds "ab"
//   RemoveWord("aaa", "aa", left);   // 1, left holds "a"
//   RemoveWord("abc", "", left);     // 0, left holds "abc"
int RemoveWord(const char* text, const char* word, char* result);

// Applies RemoveWord for each word of `word_list` (words separated by single
// spaces) in list order, each word working on what the words before it left.
// Afterwards `text` and `result` both hold the text that is left; returns the
// number of removals over all words.
// Open case: an empty word (from a leading, trailing or doubled space)
// removes nothing, and the list goes on with the character after it.
// Cost: O(len(text) * len(word_list)) comparisons.
// Example:
//   char text[100] = "the cat and the hat";
//   char left[100];
//   RemoveWords(text, "the hat", left);  // 3, text and left hold " cat and  "
int RemoveWords(char* text, const char* word_list, char* result);

#endif  // WORDSIFT_WORDS_H
