// The names and spellings in this file are the fixed interface callers use.
//
// The question-and-answer exchange of wordsift, over any pair of streams.
//
// The caller passes streams with their error indicators clear. A failed read
// (an error, as distinct from the end of input) ends its line as the end of
// input does, a failed write loses what it wrote, the stream's error
// indicator (std::ferror) stays set, and the dialogue goes on to its end. An
// error number is the errno the failing call left, or EIO where it left 0.
// Cost: linear in the input read (a dropped rest of a line included), and
// the removal's O(len(text) * len(word list)) comparisons.
#ifndef WORDSIFT_DIALOGUE_H
#define WORDSIFT_DIALOGUE_H

#include <cstdio>

// Reads one line from `in` into `buffer` (100 characters) as the scan format
// "%[^\n]%*c" reads a text stream, where CR LF is LF, but never past the
// buffer: the first 99 characters are kept, the rest dropped. Open case: a
// line without characters stores nothing and leaves its line feed unread.
// Example:
//   char text[] = "a\rb\r\nnext";
//   std::FILE* in = fmemopen(text, sizeof text - 1, "r");
//   char line[100];
//   ReadTextLine(in, line);  // a lone CR is a character; CR LF ends the line
//   assert(std::strcmp(line, "a\rb") == 0 && std::getc(in) == 'n');
void ReadTextLine(std::FILE* in, char* buffer);

// Runs the dialogue but its final key wait: prompts on `out` (each flushed
// before its line is read from `in`), removes the listed words, prints the
// four report lines, flushed, and returns the removals. `*read_error` and
// `*write_error` (if not null) get the first failed read's/write's error or 0.
// Example:
//   char input[] = "the cat and the hat\nthe hat\n";
//   std::FILE* in = fmemopen(input, sizeof input - 1, "r");
//   std::FILE* full = std::fopen("/dev/full", "w");  // a full disk
//   int error = -1;
//   assert(RunDialogue(in, full, nullptr, &error) == 3 && error == ENOSPC);
int RunDialogue(std::FILE* in, std::FILE* out, int* read_error = nullptr,
                int* write_error = nullptr);

#endif  // WORDSIFT_DIALOGUE_H
