// The one console service wordsift needs beyond <cstdio>: a single key press.
#ifndef WORDSIFT_CONSOLE_H
#define WORDSIFT_CONSOLE_H

// Waits for one key press on standard input and returns its code, or EOF
// when nothing can be read.
//
// On a terminal the key is read without echo and without waiting for a line
// end; Ctrl-C and the other signal keys arrive as plain keys, so the wait
// always ends here. The terminal's settings are restored before returning,
// also when the read fails.
// When standard input is not a terminal, one character is consumed if there
// is one, and the call returns at once at end of input, so a piped run never
// hangs.
//   ReadKeyWithoutEcho();  // "press any key"
int ReadKeyWithoutEcho();

#endif  // WORDSIFT_CONSOLE_H
