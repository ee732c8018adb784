// The key wait at the end of the dialogue, on real pseudo-terminals: the
// whole program on a terminal of its own, and ReadKeyWithoutEcho alone in a
// child process whose standard input is a terminal.
#include <wordsift/console.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "case_names.h"
#include "run_program.h"

namespace {

using case_names::QuotedFoldingRuns;

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(10);

// Reads from `fd` into `seen` until it contains `needle`, the terminal is
// gone or 10 s pass.
bool ReadUntil(int fd, std::string& seen, const std::string& needle) {
  const auto deadline = Clock::now() + kPatience;
  while (seen.find(needle) == std::string::npos) {
    if (Clock::now() > deadline) {
      return false;
    }
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) {
      continue;
    }
    char chunk[256];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) {
      return false;
    }
    seen.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

// Polls `done` until it holds or 10 s pass.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + kPatience;
  while (!done()) {
    if (Clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool EchoIsOn(int fd) {
  termios t{};
  tcgetattr(fd, &t);
  return (t.c_lflag & ECHO) != 0;
}

// The key wait turns echo off when it starts listening; waits until it has.
bool WaitsForAKey(int slave) {
  return Eventually([slave] { return !EchoIsOn(slave); });
}

termios SettingsOf(int fd) {
  termios t{};
  tcgetattr(fd, &t);
  return t;
}

// What became of a child process, in words, as compared and reported.
std::string Exited(int code) {
  return "exited with " + std::to_string(code);
}
std::string Killed(int sig) {
  return "killed by signal " + std::to_string(sig);
}
std::string Stopped(int sig) {
  return "stopped by signal " + std::to_string(sig);
}

std::string Outcome(int status) {
  if (WIFEXITED(status)) {
    return Exited(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    return Killed(WTERMSIG(status));
  }
  return WIFSTOPPED(status) ? Stopped(WSTOPSIG(status)) : "no change";
}

// Whatever is still queued as input on the terminal: the bytes the next
// program would read. Switches the terminal to non-canonical reads, which
// also hands over a partial line, so call it last.
std::string UnreadInput(int slave) {
  termios t = SettingsOf(slave);
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  tcsetattr(slave, TCSANOW, &t);
  std::string left;
  char chunk[64];
  ssize_t n = 0;
  while ((n = read(slave, chunk, sizeof chunk)) > 0) {
    left.append(chunk, static_cast<std::size_t>(n));
  }
  return left;
}

// A child process, on a pseudo-terminal unless it reads a pipe; killed and
// reaped if a test ends early.
struct Child {
  int master = -1;
  int slave = -1;  // the test's own handle on the terminal
  pid_t pid = -1;
  bool reaped = false;
  termios before{};

  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid > 0 && !reaped) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (slave >= 0) {
      close(slave);
    }
    if (master >= 0) {
      close(master);
    }
  }

  // Whether the child has neither ended nor stopped.
  bool Running() {
    int status = 0;
    const pid_t changed = waitpid(pid, &status, WNOHANG | WUNTRACED);
    reaped = changed == pid && !WIFSTOPPED(status);
    return changed == 0;
  }
};

// Waits up to 10 s for the child to end or stop, and checks that `expected`
// (Exited, Killed or Stopped) became of it. A child that does neither is
// killed and reaped.
::testing::AssertionResult Becomes(Child& child, const std::string& expected) {
  int status = 0;
  if (!Eventually([&] {
        return waitpid(child.pid, &status, WNOHANG | WUNTRACED) == child.pid;
      })) {
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    child.reaped = true;
    return ::testing::AssertionFailure() << "still running after 10 s";
  }
  child.reaped = !WIFSTOPPED(status);
  const std::string outcome = Outcome(status);
  if (outcome != expected) {
    return ::testing::AssertionFailure() << outcome << ", not " << expected;
  }
  return ::testing::AssertionSuccess();
}

// The terminal's settings are those it had before the child started.
::testing::AssertionResult Restored(const Child& child) {
  const termios& before = child.before;
  const termios after = SettingsOf(child.slave);
  if (before.c_iflag != after.c_iflag || before.c_oflag != after.c_oflag ||
      before.c_cflag != after.c_cflag || before.c_lflag != after.c_lflag ||
      std::memcmp(before.c_cc, after.c_cc, sizeof before.c_cc) != 0 ||
      cfgetispeed(&before) != cfgetispeed(&after) ||
      cfgetospeed(&before) != cfgetospeed(&after)) {
    return ::testing::AssertionFailure()
           << "terminal settings changed: lflag " << before.c_lflag
           << " -> " << after.c_lflag << ", iflag " << before.c_iflag << " -> "
           << after.c_iflag;
  }
  return ::testing::AssertionSuccess();
}

// Starts wordsift on a terminal of its own.
void StartProgram(Child& child) {
  child.pid = forkpty(&child.master, nullptr, nullptr, nullptr);
  ASSERT_GE(child.pid, 0);
  if (child.pid == 0) {
    execl(WORDSIFT_PROGRAM, WORDSIFT_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  child.slave = open(ptsname(child.master), O_RDWR | O_NOCTTY);
  ASSERT_GE(child.slave, 0);
  child.before = SettingsOf(child.slave);
}

// Runs ReadKeyWithoutEcho in a child whose standard input is a new terminal
// (not its controlling one) and which has a process group of its own in the
// test's session, so that stop signals stop it. The child runs `setup` first
// and exits with the key's low 8 bits (EOF gives 255).
void StartKeyWait(Child& child, void (*setup)() = nullptr) {
  ASSERT_EQ(openpty(&child.master, &child.slave, nullptr, nullptr, nullptr), 0);
  child.before = SettingsOf(child.slave);
  child.pid = fork();
  ASSERT_GE(child.pid, 0);
  if (child.pid == 0) {
    setpgid(0, 0);
    dup2(child.slave, STDIN_FILENO);
    close(child.slave);
    close(child.master);
    if (setup != nullptr) {
      setup();
    }
    _exit(ReadKeyWithoutEcho() & 0xff);
  }
  ASSERT_TRUE(WaitsForAKey(child.slave));
}

void Type(int master, const std::string& keys) {
  ASSERT_EQ(write(master, keys.data(), keys.size()),
            static_cast<ssize_t>(keys.size()));
}

// The four report lines as the terminal shows them.
std::string Report(const std::string& origin, const std::string& words,
                   const std::string& left, int changes) {
  return "Origin String: " + origin + "\r\nSub string: " + words +
         "\r\nNew string: " + left +
         "\r\nNumber of changes: " + std::to_string(changes) + "\r\n";
}

const std::string kSpaces99(99, ' ');

// The answers typed at the prompts, and the report they give.
struct SessionCase {
  const char* name;
  std::string text_answer;
  std::string word_answer;  // empty: the program does not wait for it
  std::string report;
};

void PrintTo(const SessionCase& c, std::ostream* os) {
  *os << "text " << QuotedFoldingRuns(c.text_answer) << ", words "
      << QuotedFoldingRuns(c.word_answer) << ", report "
      << QuotedFoldingRuns(c.report);
}

const SessionCase kWorkedExample{
    "WorkedExample", "the cat and the hat\n", "the hat\n",
    Report("the cat and the hat", "the hat", " cat and  ", 3)};

// Answers the program's prompts as `c` says, reads its report and waits
// until it waits for a key.
void Answer(Child& child, std::string& seen, const SessionCase& c) {
  ASSERT_TRUE(ReadUntil(child.master, seen, "Enter source string: "));
  ASSERT_NO_FATAL_FAILURE(Type(child.master, c.text_answer));
  if (!c.word_answer.empty()) {
    ASSERT_TRUE(ReadUntil(child.master, seen, "Enter replace string: "));
    ASSERT_NO_FATAL_FAILURE(Type(child.master, c.word_answer));
  }
  ASSERT_TRUE(ReadUntil(child.master, seen, c.report))
      << QuotedFoldingRuns(seen);
  ASSERT_TRUE(WaitsForAKey(child.slave));
}

class KeyWaitSessionTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(KeyWaitSessionTest, WaitsForOneUnechoedKey) {
  const SessionCase& c = GetParam();
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartProgram(child));
  std::string seen;
  ASSERT_NO_FATAL_FAILURE(Answer(child, seen, c));
  EXPECT_LT(seen.find("Enter replace string: "), seen.find(c.report));

  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(child.Running()) << "exited without a key";

  const std::size_t before_key = seen.size();
  ASSERT_NO_FATAL_FAILURE(Type(child.master, "k"));
  ASSERT_TRUE(Becomes(child, Exited(0))) << "one key did not end the wait";
  EXPECT_TRUE(Restored(child));
  EXPECT_EQ(UnreadInput(child.slave), "");

  close(child.slave);  // now reading the rest of the output ends at EIO
  child.slave = -1;
  ReadUntil(child.master, seen, "\x01");
  EXPECT_EQ(seen.substr(before_key), "") << "the key was echoed";
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, KeyWaitSessionTest,
    ::testing::Values(
        kWorkedExample,
        // The line feed of an empty line stays in the input stream's buffer;
        // the key wait must not take it for the key.
        SessionCase{"EmptyTextLine", "\n", "",
                    Report(kSpaces99, kSpaces99, kSpaces99, 0)},
        SessionCase{"EmptyWordLine", "abc\n", "\n",
                    Report("abc", kSpaces99, "abc", 0)},
        // Ctrl-D ends the input; the key wait still waits.
        SessionCase{"CtrlDAtFirstPrompt", "\x04", "",
                    Report(kSpaces99, kSpaces99, kSpaces99, 0)},
        SessionCase{"CtrlDAtSecondPrompt", "abc\n", "\x04",
                    Report("abc", kSpaces99, "abc", 0)}),
    case_names::ByName());

TEST(KeyWaitTest, ArrowKeyLeavesNoByteOnTheTerminal) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartProgram(child));
  std::string seen;
  ASSERT_NO_FATAL_FAILURE(Answer(child, seen, kWorkedExample));
  ASSERT_NO_FATAL_FAILURE(Type(child.master, "\x1b[A"));  // up arrow
  ASSERT_TRUE(Becomes(child, Exited(0)));
  EXPECT_TRUE(Restored(child));
  EXPECT_EQ(UnreadInput(child.slave), "");
}

TEST(KeyWaitTest, TerminatingSignalActsAfterTheTerminalIsRestored) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartProgram(child));
  std::string seen;
  ASSERT_NO_FATAL_FAILURE(Answer(child, seen, kWorkedExample));
  ASSERT_EQ(kill(child.pid, SIGTERM), 0);
  ASSERT_TRUE(Becomes(child, Killed(SIGTERM)))
      << "the signal did not end the program";
  EXPECT_TRUE(Restored(child));
}

TEST(KeyWaitTest, StoppedWithTheTerminalRestoredAndWaitsAgainWhenContinued) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartKeyWait(child));
  ASSERT_EQ(kill(child.pid, SIGTSTP), 0);
  ASSERT_TRUE(Becomes(child, Stopped(SIGTSTP)));
  EXPECT_TRUE(Restored(child));

  ASSERT_EQ(kill(child.pid, SIGCONT), 0);
  ASSERT_TRUE(WaitsForAKey(child.slave));
  ASSERT_NO_FATAL_FAILURE(Type(child.master, "k"));
  ASSERT_TRUE(Becomes(child, Exited('k')));
  EXPECT_TRUE(Restored(child));
}

TEST(KeyWaitTest, SignalTheCallerBlocksStaysBlocked) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartKeyWait(child, [] {
    sigset_t hup;
    sigemptyset(&hup);
    sigaddset(&hup, SIGHUP);
    sigprocmask(SIG_BLOCK, &hup, nullptr);
  }));
  ASSERT_EQ(kill(child.pid, SIGHUP), 0);
  ASSERT_NO_FATAL_FAILURE(Type(child.master, "k"));
  ASSERT_TRUE(Becomes(child, Exited('k')))
      << "the pending signal kept the key out";
  EXPECT_TRUE(Restored(child));
}

void IgnoreResize(int) {}

// A window resize interrupts the wait's poll when the caller handles it.
TEST(KeyWaitTest, SignalHandledWithoutHoldingDoesNotEndTheWait) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartKeyWait(child, [] {
    struct sigaction action {};
    action.sa_handler = IgnoreResize;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: the poll fails with EINTR
    sigaction(SIGWINCH, &action, nullptr);
  }));
  ASSERT_EQ(kill(child.pid, SIGWINCH), 0);
  // Lets the signal come first; the test holds whatever the order.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(child.Running()) << "the signal ended the wait";
  ASSERT_NO_FATAL_FAILURE(Type(child.master, "k"));
  ASSERT_TRUE(Becomes(child, Exited('k')));
}

// No descriptor to spare for watching signals: none beyond standard input.
void OnlyStandardInput() {
  const rlimit one{1, 1};
  setrlimit(RLIMIT_NOFILE, &one);
}

TEST(KeyWaitTest, WaitsForTheKeyWhenSignalsCannotBeWatched) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartKeyWait(child, OnlyStandardInput));
  ASSERT_NO_FATAL_FAILURE(Type(child.master, "k"));
  ASSERT_TRUE(Becomes(child, Exited('k'))) << "the key did not end the wait";
  EXPECT_TRUE(Restored(child));
}

// Unwatched, signals are not held.
TEST(KeyWaitTest, SignalsActAtOnceWhenTheyCannotBeWatched) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartKeyWait(child, OnlyStandardInput));
  ASSERT_EQ(kill(child.pid, SIGTERM), 0);
  ASSERT_TRUE(Becomes(child, Killed(SIGTERM)))
      << "the signal was held unwatched";
}

// What reaches the terminal after the wait has read a key's first byte, ESC,
// and while it listens for more: steps, each taken just after the wait has
// read what came before.
struct Follower {
  const char* name;
  std::vector<std::string> steps;  // bytes typed; "" hangs up the terminal
};

void PrintTo(const Follower& f, std::ostream* os) {
  *os << "after ESC:";
  for (const std::string& step : f.steps) {
    *os << ' ' << (step.empty() ? "hang-up" : QuotedFoldingRuns(step));
  }
}

// Spins, without a pause, until the child has read all that its terminal
// holds or 10 s pass; `last_queued` is the last time the terminal was seen
// holding input.
bool AwaitRead(const Child& child, Clock::time_point& last_queued) {
  int queued = 0;
  last_queued = Clock::now();
  const auto deadline = last_queued + kPatience;
  while (ioctl(child.slave, FIONREAD, &queued) == 0 && queued > 0 &&
         last_queued < deadline) {
    last_queued = Clock::now();
  }
  return queued == 0;
}

class AfterTheFirstByteTest : public ::testing::TestWithParam<Follower> {};

// Each step is taken while the child is stopped, so that the child reads it
// only once all of it has arrived, and not together with the next step.
TEST_P(AfterTheFirstByteTest, TakesTheRestAndEnds) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartKeyWait(child));
  std::vector<std::string> steps = {"\x1b"};
  steps.insert(steps.end(), GetParam().steps.begin(), GetParam().steps.end());
  auto last_queued = Clock::now();
  for (const std::string& step : steps) {
    ASSERT_EQ(kill(child.pid, SIGSTOP), 0);
    // The wait listens 50 ms past a byte; a stop later than half of that
    // may come after the wait has ended.
    if (Clock::now() - last_queued > std::chrono::milliseconds(25)) {
      GTEST_SKIP() << "the test was held up after a read";
    }
    ASSERT_TRUE(Becomes(child, Stopped(SIGSTOP)))
        << "the wait ended before " << QuotedFoldingRuns(step);
    if (step.empty()) {
      close(child.master);
      child.master = -1;
    } else {
      ASSERT_NO_FATAL_FAILURE(Type(child.master, step));
      int queued = 0;
      ASSERT_TRUE(Eventually([&] {
        return ioctl(child.slave, FIONREAD, &queued) == 0 &&
               queued == static_cast<int>(step.size());
      }));
    }
    ASSERT_EQ(kill(child.pid, SIGCONT), 0);
    ASSERT_TRUE(AwaitRead(child, last_queued))
        << QuotedFoldingRuns(step) << " not read";
  }
  ASSERT_TRUE(Becomes(child, Exited(0x1b))) << "the wait did not end";
  if (child.master >= 0) {
    EXPECT_EQ(UnreadInput(child.slave), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Followers, AfterTheFirstByteTest,
    ::testing::Values(
        // The rest of an up arrow, as a slow link may deliver it: in one
        // piece, or a byte at a time.
        Follower{"RestOfTheKey", {"[A"}},
        Follower{"RestByteByByte", {"[", "A"}},
        Follower{"Hangup", {""}}),
    case_names::ByName());

TEST(KeyWaitTest, HangupEndsTheWait) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartKeyWait(child));
  close(child.master);
  child.master = -1;
  ASSERT_TRUE(Becomes(child, Exited(EOF & 0xff)))
      << "still waiting on a terminal that is gone";
}

struct ControlKey {
  const char* name;
  char code;
};

void PrintTo(const ControlKey& k, std::ostream* os) {
  *os << "key " << static_cast<int>(k.code) << ' '
      << QuotedFoldingRuns(std::string(1, k.code));
}

class ControlKeyTest : public ::testing::TestWithParam<ControlKey> {};

// The keys that the terminal would turn into a signal or a pause of its
// output end the wait like any other key.
TEST_P(ControlKeyTest, IsAPlainKey) {
  Child child;
  ASSERT_NO_FATAL_FAILURE(StartKeyWait(child));
  ASSERT_NO_FATAL_FAILURE(Type(child.master, std::string(1, GetParam().code)));
  ASSERT_TRUE(Becomes(child, Exited(GetParam().code)))
      << "the key acted instead of being read";
  EXPECT_TRUE(Restored(child));
}

INSTANTIATE_TEST_SUITE_P(Keys, ControlKeyTest,
                         ::testing::Values(ControlKey{"CtrlC", '\x03'},
                                           ControlKey{"CtrlZ", '\x1a'},
                                           ControlKey{"CtrlS", '\x13'}),
                         case_names::ByName());

TEST(KeyWaitTest, OffATerminalReturnsAtEndOfInput) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Child child;
  child.pid = fork();
  ASSERT_GE(child.pid, 0);
  if (child.pid == 0) {
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
    close(fds[1]);
    const int first = ReadKeyWithoutEcho();
    const int second = ReadKeyWithoutEcho();
    _exit(first == 'z' && second == EOF ? 0 : 1);
  }
  close(fds[0]);
  ASSERT_EQ(write(fds[1], "z", 1), 1);
  close(fds[1]);
  ASSERT_TRUE(Becomes(child, Exited(0)));
}

}  // namespace
