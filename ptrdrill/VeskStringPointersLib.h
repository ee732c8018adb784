// The names and spellings in this file are the fixed interface callers use.
//
// VeskStringPointersLib: the string module of ptrdrill. The module's name
// and StringLenght are spelled so on purpose, like every name here.
//
// Plain routines over NUL-terminated strings in caller-owned buffers (in
// ptrdrill, text buffers of 100 characters). No routine allocates, keeps
// state or checks the room left in a destination: the caller guarantees
// room for what is written, terminator included. Lengths, indices and counts
// are 16-bit unsigned (`short unsigned int`): for a string of more than
// 65535 characters, a length, index or count returned is the true one
// modulo 65536. Every routine still ends on such a string and reads and
// writes nothing outside it; only ReverseString works from the cut length
// itself (see there). Yes/no answers are 16-bit flags holding 0 or 1.
// Characters are compared for equality only, except in CharToNumber.
// Unless its comment gives another cost, a routine walks the characters it
// reads once, in time linear in their number.
#ifndef PTRDRILL_VESKSTRINGPOINTERSLIB_H
#define PTRDRILL_VESKSTRINGPOINTERSLIB_H

// ---------------------------------------------------------------------------
// String primitives
// ---------------------------------------------------------------------------

// Returns 1 if `c` occurs in `text` before the first NUL, or `c` is NUL (the
// terminator is compared too); else 0.
// Examples:
//   CharInString("abc", 'b');    // 1
//   CharInString("abc", '\0');   // 1
//   CharInString("ab\0c", 'c');  // 0: the scan stops at the first NUL
short unsigned int CharInString(const char* text, char c);

// Returns the address of the terminating NUL of `start_string`: one past the
// last character, `start_string` itself for the empty string. The non-const
// form serves callers that write at the end (LinkingString).
// Examples:
//   char text[] = "abc";
//   LastCharOfString(text);  // text + 3
//   char empty[] = "";
//   LastCharOfString(empty);  // empty
const char* LastCharOfString(const char* start_string);
char* LastCharOfString(char* start_string);

// Returns the number of characters before the terminator, modulo 65536.
// Examples:
//   StringLenght("abc");  // 3
//   StringLenght("");     // 0
short unsigned int StringLenght(const char* start_string);

// Returns 1 if the first string is a prefix of the second (equal strings
// included), else 0. Characters of the second string beyond the first
// string's length are never examined. An empty first string gives 1: it is a
// prefix of every string.
// Examples:
//   StringCompare("ab", "abc");  // 1
//   StringCompare("abc", "ab");  // 0
//   StringCompare("", "abc");    // 1
short unsigned int StringCompare(const char* start_stringA_index,
                                 const char* start_stringB_index);

// Returns the index of the first `c` in `text`, modulo 65536 (a 'b' after
// 70000 'a's gives 4464). A NUL `c`, and a `c` that does not occur, give the
// index of the terminator, the length; the scan never passes the terminator.
// Examples:
//   IndexCharInString("abcb", 'b');  // 1
//   IndexCharInString("abc", 'x');   // 3
short unsigned int IndexCharInString(const char* text, char c);

// Returns the number of positions before the terminator that hold `c`,
// modulo 65536. A NUL `c` counts 0, although CharInString reports it present.
// Examples:
//   CountCharInString("abab", 'a');  // 2
//   CountCharInString("ab", '\0');   // 0
short unsigned int CountCharInString(const char* start_string_index, char c);

// Copies the characters from `start_textA_index` up to, not including,
// `end_textA_index` (compared as addresses) to `start_textB_index` and
// writes a terminator after them. NULs inside the range are copied like any
// character; a start at or beyond the end writes only the terminator. Both
// range pointers must point into the same array. The destination comes last.
// Example:
//   char text[] = "abcdef";
//   char dest[8];
//   CutString(text, text + 4, dest);  // dest holds "abcd"
void CutString(const char* start_textA_index, const char* end_textA_index,
               char* start_textB_index);

// Copies the string at `start_copy_index`, terminator included, over
// `start_string_index`, forward one character at a time. The destination
// comes first. A destination before the source in the same buffer is safe
// (a left shift); one after the source and inside the source string is not
// allowed.
// Examples:
//   char buf[8];
//   CopyString(buf, "abc");  // buf holds "abc"
//   char text[] = "xxab";
//   CopyString(text, text + 2);  // text holds "ab", text[3] is still 'b'
void CopyString(char* start_string_index, const char* start_copy_index);

// Appends the second string to the first: CopyString over the first string's
// terminator. The second string must not be the first or lie inside it.
// Example:
//   char text[8] = "ab";
//   LinkingString(text, "cd");  // text holds "abcd"
void LinkingString(char* start_stringA_index, const char* start_stringB_index);

// Reverses the string in place. A string of odd length keeps its middle
// character; the empty string and a one-character string are left as they
// are (no byte is written). The walk runs over StringLenght's 16-bit length:
// a string of more than 65535 characters has its first (length modulo
// 65536) characters reversed and the rest left as they are.
// Examples:
//   char even[] = "abcd";
//   ReverseString(even);  // even holds "dcba"
//   char odd[] = "abc";
//   ReverseString(odd);  // odd holds "cba"
void ReverseString(char* textA);

// Returns 1 if the parentheses of `text` balance, else 0. The walk stops at
// the first ')' without an open '(' before it. Other characters are passed
// over. The count of open parentheses is 16 bits wide and wraps: 65535 of
// them open at once bring it to -1, which stops the walk as an unmatched ')'
// does, so the answer is then 0 whatever follows. On a text of any length
// the answer is that of the whole text.
// Examples:
//   ValidParenthesesTemplate("(())()");  // 1
//   ValidParenthesesTemplate(")(");      // 0
short unsigned int ValidParenthesesTemplate(const char* text);

// Returns the character at `c`, taken as a signed 8-bit value, minus 48,
// modulo 65536. Non-digits are not rejected.
// Examples:
//   char seven = '7';
//   CharToNumber(&seven);  // 7
//   char space = ' ';
//   CharToNumber(&space);  // 65520
short unsigned int CharToNumber(const char* c);

// ---------------------------------------------------------------------------
// Substring search and removal
//
// IndexStringBInStringA and CountStringBInStringA compare each window of
// the text A with the pattern B by cutting A right after it for a moment
// (SwapChars with a local NUL) and restoring it: A must be writable and
// nothing else may read it during the call; on return it is byte for byte
// as before. The windows tried lie wholly inside A, at positions 0 to
// len(A) - len(B), for a text of any length; nothing before A or after its
// terminator is read, written or pointed to. len(B) is the pattern's 16-bit
// length, as StringLenght gives it.
// ---------------------------------------------------------------------------

// Returns the address of the leftmost occurrence of `start_string_b` in
// `start_string_a`; a null pointer when it does not occur (also when A is
// shorter than B); `start_string_a` for an empty pattern.
// Cost: O(len(A) * len(B)).
// Examples:
//   char text[] = "xyab";
//   IndexStringBInStringA(text, "ab");  // text + 2
//   IndexStringBInStringA(text, "ba");  // nullptr
char* IndexStringBInStringA(char* start_string_a, const char* start_string_b);

// Returns the number of windows of A equal to B, overlapping ones included,
// counted in 16 bits. An empty pattern counts 0.
// Cost: O(len(A) * len(B)).
// Examples:
//   char text[] = "ababab";
//   CountStringBInStringA(text, "ab");    // 3
//   CountStringBInStringA(text, "abab");  // 2
unsigned int CountStringBInStringA(char* start_string_a,
                                   const char* start_string_b);

// Deletes the leftmost occurrence of B from A by shifting the rest of A,
// terminator included, left over it. The buffer bytes after the new
// terminator keep their old values. When B does not occur, or is empty, A is
// left as it is.
// Cost: O(len(A) * len(B)).
// Example:
//   char text[] = "xabcd";
//   RemoveStringBFromStringA(text, "ab");  // text holds "xcd", text[4] is 'd'
void RemoveStringBFromStringA(char* start_string_a,
                              const char* start_string_b);

// Counts the occurrences of B in A (in 16 bits), then removes the leftmost
// occurrence that many times as RemoveStringBFromStringA does; a removal
// that finds none does nothing ("aaa" without "aa" is "a"). Each removal
// leaves its terminator at the length it leaves, then the last len(B) - 1
// characters of the text it was given, and later ones write only below: so
// these blocks fill the bytes up to the old terminator, which stays as is.
// Cost: O(len(A) * len(B)), whatever the number of removals.
// Example:
//   char text[] = "aabbab";  // counted 2; the second takes the joined "ab"
//   RemoveAllStringBFromStringA(text, "ab");  // bytes "ab\0b\0b\0"
void RemoveAllStringBFromStringA(char* start_stringA_index,
                                 const char* start_stringB_index);

#endif  // PTRDRILL_VESKSTRINGPOINTERSLIB_H
