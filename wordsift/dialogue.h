// The question-and-answer exchange of wordsift, over any pair of streams.
#ifndef WORDSIFT_DIALOGUE_H
#define WORDSIFT_DIALOGUE_H

#include <cstdio>

// Reads one line from `in` into `buffer` (100 characters) as the scan
// format "%[^\n]%*c" reads a stream opened in text mode, where CR LF arrives
// as LF, but never past the buffer.
//
// A line ends at a line feed or at the end of input. A CR right before the
// line feed belongs to the line end; a CR anywhere else (also right before
// the end of input) is an ordinary character. The first 99 characters of the
// line (a line end's CR is not one of them) are stored and terminated; the
// rest of the line and its line feed are consumed and dropped.
// A line without characters stores nothing: `buffer` keeps what it held and
// the line feed stays unread (the CR of an empty CR LF line is consumed), so
// the next read stores nothing either.
//
// Examples:
//   char line[100];
//   ReadTextLine(stdin, line);  // on "a\rb\r\nnext": line holds "a\rb"
//   ReadTextLine(stdin, line);  // on "\r\nx": line unchanged, "\nx" unread
void ReadTextLine(std::FILE* in, char* buffer);

// Runs the dialogue up to, not including, the final key wait: prompts for
// the text line and the word line on `out` (each prompt flushed before its
// line is read from `in`), removes every listed word from the text and
// prints the four report lines. Returns the number of removals.
//
// Example:
//   int removals = RunDialogue(stdin, stdout);
//   // on "the cat and the hat\nthe hat\n": 3, and the report's last two
//   // lines are "New string:  cat and  " and "Number of changes: 3"
int RunDialogue(std::FILE* in, std::FILE* out);

#endif  // WORDSIFT_DIALOGUE_H
