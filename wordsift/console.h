// The one console service wordsift needs beyond <cstdio>: a single key press.
#ifndef WORDSIFT_CONSOLE_H
#define WORDSIFT_CONSOLE_H

// Waits for one key press and returns its code (the first byte the key
// sends), or EOF when nothing can be read.
//
// When standard input is a terminal, the key is read from the terminal
// itself, not from what the stdio buffer of `stdin` holds and not stopped by
// its end-of-input flag: after an empty line, whose line feed stays in that
// buffer, or after Ctrl-D, the call still waits for a key. A key typed ahead
// counts.
//   - The key is not echoed and needs no line end. Every key is a plain key:
//     Ctrl-C, Ctrl-Z and Ctrl-\ send no signal, Ctrl-S and Ctrl-Q do not
//     pause or resume the output.
//   - The whole key is taken: the bytes the terminal holds and every byte
//     that follows within 50 ms, so that no byte of an arrow or function key
//     (ESC [ A for the up arrow) or of a multi-byte character is left for the
//     next program that reads the terminal.
//   - The terminal's settings are restored before the call returns, also
//     when the read fails (a hung-up terminal returns EOF).
//   - A signal that would end or stop the process or run a handler while
//     the call waits is held until the terminal is restored; then it acts.
//     If the process goes on (the handler returned, or the stopped process
//     is continued), the wait starts again. Signals the caller blocks stay
//     blocked. SIGTTIN and SIGTTOU are not held: they stop a background
//     process before it touches the terminal. Signals that by default leave
//     the process running (SIGWINCH, SIGCHLD, SIGCONT, SIGURG) are not held
//     either; a handler of theirs runs and the wait goes on.
//     SIGKILL and SIGSTOP cannot be held: after SIGKILL the terminal keeps
//     the wait's settings, and a process stopped by SIGSTOP leaves them in
//     place until it is continued and the wait ends. Holding signals takes
//     one file descriptor; a process that has none to spare waits with the
//     signals acting at once, as they would without the wait.
// When standard input is not a terminal, one character is consumed if there
// is one, and the call returns at once at end of input, so a piped run never
// hangs.
//   ReadKeyWithoutEcho();  // "press any key"
int ReadKeyWithoutEcho();

#endif  // WORDSIFT_CONSOLE_H
