// The question-and-answer exchange of wordsift, over any pair of streams.
#ifndef WORDSIFT_DIALOGUE_H
#define WORDSIFT_DIALOGUE_H

#include <cstdio>

// Reads one line from `in` into `buffer` (100 characters) as the scan
// format "%[^\n]%*c" reads a stream opened in text mode, where CR LF arrives
// as LF, but never past the buffer.
//
// A line ends at a line feed or at the end of input. A CR right before the
// line feed is part of the line end, not of the line; a CR anywhere else
// (also one right before the end of input) is an ordinary character. Of the
// line's characters the first 99 are kept and terminated; the rest of the
// line, up to and including its line feed, is consumed and dropped.
// A read that finds no character before the line end stores nothing:
// `buffer` keeps what it held and the line feed stays unread (the CR of an
// empty CR LF line is consumed), so the next read stores nothing either.
//   "abc\n", "abc\r\n"   leave "abc" in buffer
//   "a\rb\r\n", "a\rb"    leave "a\rb"
//   "\r\nnext"           stores nothing and leaves "\nnext" unread
//   99 characters and "\r\n" are read whole; a line of 100 characters and
//   "\r\n" keeps its first 99.
void ReadTextLine(std::FILE* in, char* buffer);

// Runs the dialogue up to, not including, the final key wait: prompts for
// the text line and the word line on `out` (each prompt flushed before its
// line is read from `in`), removes every listed word from the text and
// prints the four report lines. Returns the number of removals.
//   "the cat and the hat\nthe hat\n" reports 'New string:  cat and  ' and
//   'Number of changes: 3'
int RunDialogue(std::FILE* in, std::FILE* out);

#endif  // WORDSIFT_DIALOGUE_H
