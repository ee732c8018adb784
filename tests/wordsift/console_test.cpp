// The key wait at the end of the dialogue, on a real pseudo-terminal.
#include <wordsift/console.h>

#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Reads from `fd` into `seen` until it contains `needle` or 10 s pass.
bool ReadUntil(int fd, std::string& seen, const std::string& needle) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (seen.find(needle) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) {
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

bool EchoIsOn(int fd) {
  termios t{};
  tcgetattr(fd, &t);
  return (t.c_lflag & ECHO) != 0;
}

TEST(KeyWaitTest, WaitsForOneKeyWithoutEchoAndRestoresTheTerminal) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(WORDSIFT_PROGRAM, WORDSIFT_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  // Our own handle on the terminal, to watch its settings.
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);

  std::string seen;
  ASSERT_TRUE(ReadUntil(master, seen, "Enter source string: "));
  ASSERT_EQ(write(master, "the cat and the hat\n", 20), 20);
  ASSERT_TRUE(ReadUntil(master, seen, "Enter replace string: "));
  ASSERT_EQ(write(master, "the hat\n", 8), 8);
  ASSERT_TRUE(ReadUntil(master, seen, "Number of changes: 3\r\n"));
  EXPECT_NE(seen.find("New string:  cat and  \r\n"), std::string::npos);

  // The program turns echo off for the key; wait until it has.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (EchoIsOn(slave) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(EchoIsOn(slave));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "exited without a key";

  const std::size_t before_key = seen.size();
  ASSERT_EQ(write(master, "k", 1), 1);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(EchoIsOn(slave)) << "terminal settings not restored";

  close(slave);
  std::string tail;
  ReadUntil(master, tail, "\x01");  // drains what is left; ends at EIO
  EXPECT_EQ((seen.substr(before_key) + tail).find('k'), std::string::npos)
      << "the key was echoed";
  close(master);
}

TEST(KeyWaitTest, SignalKeysArePlainKeys) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    _exit(ReadKeyWithoutEcho() == 3 ? 0 : 1);
  }
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (EchoIsOn(slave) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(EchoIsOn(slave));
  ASSERT_EQ(write(master, "\x03", 1), 1);  // Ctrl-C
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "interrupted instead of reading the key";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(EchoIsOn(slave));
  close(slave);
  close(master);
}

TEST(KeyWaitTest, OffATerminalReturnsAtEndOfInput) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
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
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
