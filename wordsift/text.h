// The names and spellings in this file are the fixed interface callers use.
//
// Text routines of wordsift: last character, longest run, pattern count,
// even/odd split with two order checks and a report, reversal and exchange.
//
// Every text is a NUL-terminated string in a caller-owned buffer of 100
// characters (at most 99 characters and the terminator); no routine checks
// capacity or allocates. Positions count from 0: the even positions are 0, 2,
// 4, ..., the odd ones 1, 3, 5, .... Texts are measured with TextLength.
// Yes/no answers are flags: a short unsigned int holding 0 or 1; counts are
// kept in 16 bits. Characters compare as signed 8-bit values where order
// matters, so every code from 128 to 255 is below every code from 0 to 127.
// A routine walks its texts once, in time linear in their length; a search
// for a pattern or a run costs O(len(text) * len(pattern or run)).
#ifndef WORDSIFT_TEXT_H
#define WORDSIFT_TEXT_H

// Returns the position of the last character before the terminator of
// `text`.
// Open case: for an empty text it returns `text` itself (the terminator),
// never a position before the buffer.
// Examples:
//   const char text[] = "abc";
//   assert(LastCharPointer(text) == text + 2);  // the 'c'
//   const char* empty = "";
//   assert(LastCharPointer(empty) == empty);
const char* LastCharPointer(const char* text);

// Returns the length of the longest run of one repeated character in `text`
// and writes that character to `*run_char`; of equally long runs the
// leftmost wins. When no two neighbours are equal (and for the empty text)
// it returns 1 and leaves `*run_char` as it was.
// Examples:
//   char c = '#';
//   assert(LongestRun("aabbb", &c) == 3 && c == 'b');
//   assert(LongestRun("aabb", &c) == 2 && c == 'a');
int LongestRun(const char* text, char* run_char);

// Returns the number of occurrences of `pattern` in `text`, found leftmost
// first and without overlap: the count RemoveWord gives for that text and
// word. Open case: an empty pattern gives 0.
// Examples:
//   assert(CountOccurrences("aaaa", "aa") == 2);
//   assert(CountOccurrences("abab", "aba") == 1);
int CountOccurrences(const char* text, const char* pattern);

// Returns 1 when `first` is non-decreasing and `second` is non-increasing,
// else 0. Equal neighbours are allowed; a text of zero or one character is
// both non-decreasing and non-increasing.
// Examples:
//   assert(FirstRisesSecondFalls("aab", "zzy") == 1);
//   assert(FirstRisesSecondFalls("\xE9" "a", "") == 1);  // 233 is below 'a'
short unsigned int FirstRisesSecondFalls(const char* first,
                                         const char* second);

// Returns 1 when `first` is non-increasing and `second` is non-decreasing,
// else 0, comparing as FirstRisesSecondFalls does.
// Examples:
//   assert(FirstFallsSecondRises("cba", "xyz") == 1);
//   assert(FirstFallsSecondRises("a" "\xE9", "x") == 1);
short unsigned int FirstFallsSecondRises(const char* first,
                                         const char* second);

// Writes the characters of `text` at even positions to `even_chars` and
// those at odd positions to `odd_chars`, each in their order and terminated.
// For a text of length n, `even_chars` needs room for (n + 1) / 2 characters
// and `odd_chars` for n / 2, each plus the terminator.
// Example:
//   char even[100];
//   char odd[100];
//   SplitEvenOdd("azbycx", even, odd);
//   assert(std::strcmp(even, "abc") == 0 && std::strcmp(odd, "zyx") == 0);
void SplitEvenOdd(const char* text, char* even_chars, char* odd_chars);

// Splits `text` as SplitEvenOdd does and prints to standard output
// "Memuyan Le Serugin\n" when FirstRisesSecondFalls of the halves is 1, then
// "Memuyan Le Serugin Hafuh\n" when FirstFallsSecondRises is 1, and
// "Lo Memuyan\n" alone when both are 0. Both of the first two print when each
// half is one repeated character, as for every text of at most two.
// Example:
//   char even[100];
//   char odd[100];
//   ReportEvenOddOrder("azbycx", even, odd);  // prints "Memuyan Le Serugin"
//   assert(std::strcmp(even, "abc") == 0 && std::strcmp(odd, "zyx") == 0);
void ReportEvenOddOrder(const char* text, char* even_chars, char* odd_chars);

// Reverses the characters of `text` in place; a text of odd length keeps its
// middle character. An empty text is left untouched.
// Example:
//   char text[] = "abcd";
//   ReverseText(text);
//   assert(std::strcmp(text, "dcba") == 0);
void ReverseText(char* text);

// Exchanges the character at `first` with the character at `second`. Given
// the same position twice, the character is unchanged.
// Example:
//   char text[] = "abc";
//   SwapCharacters(&text[0], &text[2]);
//   assert(std::strcmp(text, "cba") == 0);
void SwapCharacters(char* first, char* second);

#endif  // WORDSIFT_TEXT_H
