// The question-and-answer exchange of wordsift, over any pair of streams.
#ifndef WORDSIFT_DIALOGUE_H
#define WORDSIFT_DIALOGUE_H

#include <cstdio>

// Reads one line from `in` into `buffer` (100 characters) the way the scan
// format "%[^\n]%*c" does, but never past the buffer: the first 99
// characters of the line are kept and terminated, and the rest of the line,
// up to and including its line feed, is consumed and dropped.
// A read that finds no character before the line feed or the end of input
// stores nothing: `buffer` keeps what it held and the line feed stays unread.
//   ReadTextLine(in, buf)  // "abc\n" leaves "abc" in buf
void ReadTextLine(std::FILE* in, char* buffer);

// Runs the dialogue up to, not including, the final key wait: prompts for
// the text line and the word line on `out` (each prompt flushed before its
// line is read from `in`), removes every listed word from the text and
// prints the four report lines. Returns the number of removals.
//   "the cat and the hat\nthe hat\n" reports 'New string:  cat and  ' and
//   'Number of changes: 3'
int RunDialogue(std::FILE* in, std::FILE* out);

#endif  // WORDSIFT_DIALOGUE_H
