// The names and spellings in this file are the fixed interface callers use.
//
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
// the next read stores nothing either. A read error ends the line as the end
// of input does and leaves the error indicator of `in` set.
// Cost: O(length of the line), all of it read, the dropped rest included.
//
// Examples:
//   char line[100];
//   ReadTextLine(stdin, line);  // on "a\rb\r\nnext": line holds "a\rb"
//   ReadTextLine(stdin, line);  // on "\r\nx": line unchanged, "\nx" unread
void ReadTextLine(std::FILE* in, char* buffer);

// Runs the dialogue up to, not including, the final key wait: prompts for
// the text line and the word line on `out` (each prompt flushed before its
// line is read from `in`), removes every listed word from the text and
// prints the four report lines, flushed. Returns the number of removals.
//
// A failed read (an error, as distinct from the end of input) ends its line
// as the end of input does, and a failed write loses what it wrote; either
// way the dialogue goes on to its end, and the stream's error indicator
// (std::ferror) stays set. `*read_error`, when `read_error` is not null,
// receives the error number (errno) of the first failed read from `in`, or
// 0 if none failed; `*write_error` likewise for the writes and flushes of
// `out`. Each is read right after the failing call, before another call can
// change errno; a failure that leaves errno at 0 counts as EIO. The caller
// passes both streams with their error indicators clear.
// Cost: O(length of the text * length of the word list) comparisons, and
// the two lines read.
//
// Examples:
//   int removals = RunDialogue(stdin, stdout);
//   // on "the cat and the hat\nthe hat\n": 3, and the report's last two
//   // lines are "New string:  cat and  " and "Number of changes: 3"
//   int read_error = 0;
//   int write_error = 0;
//   RunDialogue(stdin, stdout, &read_error, &write_error);
//   // with standard output on /dev/full: write_error is ENOSPC
int RunDialogue(std::FILE* in, std::FILE* out, int* read_error = nullptr,
                int* write_error = nullptr);

#endif  // WORDSIFT_DIALOGUE_H
