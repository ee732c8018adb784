// The names and spellings in this file are the fixed interface callers use.
//
// The one console service wordsift needs beyond <cstdio>: a single key press.
// At a terminal it holds the signals that would end or stop the process, or
// run a handler, while the terminal is changed, and they act once it is
// restored, as the key wait of the wordsift(1) manual page describes. Cost:
// the wait for the key, then constant work a byte of it.
#ifndef WORDSIFT_CONSOLE_H
#define WORDSIFT_CONSOLE_H

// Waits for one key press and returns its code (the first byte the key
// sends), or EOF when nothing can be read. At a terminal the whole key is
// read from the terminal itself, unechoed, with no line end and no key
// sending a signal, and the settings are restored. Otherwise one character
// is read through `stdin`, and the end of input gives EOF at once.
// Example:
//   std::freopen("/dev/null", "r", stdin);  // not a terminal, at its end
//   assert(ReadKeyWithoutEcho() == EOF);
int ReadKeyWithoutEcho();

#endif  // WORDSIFT_CONSOLE_H
