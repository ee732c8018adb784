#include "console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <poll.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

namespace {

// How long the wait listens for further bytes of a key after the last one.
// A terminal sends the bytes of one key (an escape sequence, a multi-byte
// character) together; 50 ms is far more than the gap between them, also
// over a network link, and less than a person notices when a program ends.
constexpr int kKeyGapMs = 50;

// What ended a wait: input, a pending held signal, or neither (the time ran
// out, or the terminal failed).
enum class Wake { kInput, kSignal, kNone };

// The signals held back while the terminal is changed, so that the terminal
// is restored before they act: every signal that can be caught and would end
// or stop the process, or run a handler. Left alone:
//   - faults, which the program's own instructions raise and which cannot
//     wait;
//   - SIGTTIN and SIGTTOU, which stop a background process before it touches
//     the terminal: that is what they are for;
//   - the signals whose default leaves the process running (SIGCONT,
//     SIGCHLD, SIGWINCH, SIGURG): a handler of theirs interrupts the wait's
//     poll, and the wait goes on;
//   - the signals the caller blocks: they stay blocked, and watching one
//     that is already pending would end every wait at once.
sigset_t HeldSignals(const sigset_t& caller_mask) {
  sigset_t held;
  sigfillset(&held);
  const int left_alone[] = {SIGKILL, SIGSTOP, SIGSEGV,  SIGBUS, SIGFPE,
                            SIGILL,  SIGTRAP, SIGSYS,   SIGTTIN, SIGTTOU,
                            SIGCONT, SIGCHLD, SIGWINCH, SIGURG};
  for (const int sig : left_alone) {
    sigdelset(&held, sig);
  }
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sigismember(&caller_mask, sig) == 1) {
      sigdelset(&held, sig);
    }
  }
  return held;
}

// Waits for input on the terminal `fd` or for a held signal to be pending
// on `pending` (-1: none is watched), for at most `timeout_ms` (-1: no
// limit). A pending signal is reported before input.
Wake Wait(int fd, int pending, int timeout_ms) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {pending, POLLIN, 0}};
  // poll refuses more entries than the process may open descriptors, which
  // may be why none was left for `pending`.
  const nfds_t count = pending < 0 ? 1 : 2;
  for (;;) {
    const int ready = poll(fds, count, timeout_ms);
    if (ready > 0) {
      return fds[1].revents != 0 ? Wake::kSignal : Wake::kInput;
    }
    if (ready == 0 || errno != EINTR) {
      return Wake::kNone;
    }
    // EINTR: a handler of a signal that is not held ran; wait on.
  }
}

// Takes one key press from the terminal `fd`: every byte it holds and every
// byte that follows within kKeyGapMs, so that no byte of the key is left for
// the next reader of the terminal. Stores the first byte in `*key` and
// returns kInput, or returns kSignal or kNone before any byte is read.
// A hung-up terminal reports input and then fails the read.
Wake TakeKey(int fd, int pending, int* key) {
  const Wake wake = Wait(fd, pending, -1);
  if (wake != Wake::kInput) {
    return wake;
  }
  unsigned char bytes[64];
  if (read(fd, bytes, sizeof bytes) <= 0) {
    return Wake::kNone;
  }
  *key = bytes[0];
  // A signal that comes now ends the listening, not the key: it acts once
  // the terminal is restored.
  while (Wait(fd, pending, kKeyGapMs) == Wake::kInput &&
         read(fd, bytes, sizeof bytes) > 0) {
  }
  return Wake::kInput;
}

}  // namespace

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
//
// Signals are held by blocking them and watching them through a signalfd
// beside the terminal, rather than by handlers of the wait's own, which
// would need global state to reach the saved settings and would take the
// place of the caller's handlers. When a held signal is pending, the
// terminal is restored first and then the signals are unblocked, so that it
// acts as it would without the wait (the default action or the caller's
// handler); a process that goes on blocks them again and waits anew.
// Register D5: the one-key read without _getch
int ReadKeyWithoutEcho() {
  const int fd = fileno(stdin);
  termios saved{};
  if (tcgetattr(fd, &saved) != 0) {  // fails exactly when fd is no terminal
    return std::getc(stdin);
  }
  // Every key reaches the program as it is: no line editing, no echo, and no
  // signal or flow-control keys. Each read follows a poll that saw input, so
  // it returns at once with what the terminal holds.
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;

  sigset_t caller_mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &caller_mask);
  const sigset_t held = HeldSignals(caller_mask);
  pthread_sigmask(SIG_BLOCK, &held, nullptr);
  const int pending = signalfd(-1, &held, SFD_CLOEXEC);
  if (pending < 0) {
    // Blocked and unwatched, a signal would go unnoticed until the key:
    // let the signals act at once, as without the wait.
    pthread_sigmask(SIG_SETMASK, &caller_mask, nullptr);
  }

  int key = EOF;
  for (;;) {
    const Wake wake = tcsetattr(fd, TCSANOW, &raw) == 0
                          ? TakeKey(fd, pending, &key)
                          : Wake::kNone;
    tcsetattr(fd, TCSANOW, &saved);  // also undoes a partial change
    if (wake != Wake::kSignal) {
      break;
    }
    pthread_sigmask(SIG_SETMASK, &caller_mask, nullptr);  // the signal acts
    pthread_sigmask(SIG_BLOCK, &held, nullptr);
  }
  if (pending >= 0) {
    close(pending);
  }
  pthread_sigmask(SIG_SETMASK, &caller_mask, nullptr);
  return key;
}
