// The names and spellings in this file are the fixed interface callers use.
//
// The one console service wordsift needs beyond <cstdio>: a single key press.
#ifndef WORDSIFT_CONSOLE_H
#define WORDSIFT_CONSOLE_H

// Waits for one key press and returns its code (the first byte the key
// sends), or EOF when nothing can be read.
//
// When standard input is a terminal, the key comes from the terminal itself,
// not from what stdio's `stdin` has buffered and not cut short by its
// end-of-input flag: after an empty line (whose line feed stays in that
// buffer) or after Ctrl-D, the call still waits. A key typed ahead counts.
//   - The key is not echoed and needs no line end. Every key is a plain key:
//     Ctrl-C, Ctrl-Z and Ctrl-\ send no signal, Ctrl-S and Ctrl-Q do not
//     pause or resume the output.
//   - The whole key is taken: every byte that arrives within 50 ms of the
//     one before, so that no byte of an arrow or function key (ESC [ A) or
//     of a multi-byte character is left for the next reader of the terminal.
//   - The terminal's settings are restored before the call returns, also
//     when the read fails (a hung-up terminal gives EOF).
//   - A signal that would end or stop the process, or run a handler, is held
//     while the terminal is changed and acts once it is restored; if the
//     process goes on, the wait starts again. Signals the caller blocks stay
//     blocked. Not held (they act at once, and the wait goes on if the
//     process does): faults, SIGTTIN and SIGTTOU, and the signals that by
//     default leave the process running (SIGWINCH, SIGCHLD, SIGCONT,
//     SIGURG). SIGKILL and SIGSTOP cannot be held: after SIGKILL the
//     terminal keeps the wait's settings, and a process stopped by SIGSTOP
//     keeps them until it is continued and the wait ends.
//   - Holding signals takes one file descriptor for the length of the call;
//     a process with none to spare waits with every signal acting at once.
// When standard input is not a terminal, one character is consumed if there
// is one, and the call returns at once at the end of input, so a piped run
// never hangs. That read is the call's last and goes through `stdin`: a read
// error gives EOF, sets the error indicator of `stdin` and leaves errno as
// the read set it.
// Cost: the wait for the key, then constant work a byte of it.
//
// Example:
//   int key = ReadKeyWithoutEcho();  // 'y' once y is pressed
int ReadKeyWithoutEcho();

#endif  // WORDSIFT_CONSOLE_H
