// For end-to-end tests: runs a built program with the given bytes as its
// standard input and collects what it writes (shown in a test's messages by
// case_names::QuotedFoldingRuns).
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H
#define TESTS_SUPPORT_RUN_PROGRAM_H

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Where a run's standard output goes: a pipe the test reads, /dev/full
// (every write fails with ENOSPC), nowhere (the descriptor is closed: EBADF)
// or a pipe that nobody reads (a write raises SIGPIPE).
enum class Output { kPipe, kDevFull, kClosed, kBrokenPipe };
// Where a run's standard input comes from: a pipe holding the given bytes,
// a directory (every read fails with EISDIR), or a pipe that holds the bytes,
// does not block and stays open while the program runs (a read past the
// bytes fails with EAGAIN instead of meeting the end).
enum class Input { kPipe, kDirectory, kNonBlockingPipe };

struct ProgramRun {
  std::string output;    // standard output, when it is a pipe the test reads
  std::string errors;    // standard error
  int exit_status = -1;  // -1 unless the program exited normally
  int signal = 0;        // the signal that ended the program, or 0
};

// Reads `fd` to its end and closes it.
inline std::string ReadAll(int fd) {
  std::string all;
  char chunk[4096];
  ssize_t n = 0;
  while ((n = read(fd, chunk, sizeof chunk)) > 0) {
    all.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  return all;
}

// Runs the program at `path` with `input` on its standard input (a pipe) and
// collects its standard output, standard error and exit status; `output` and
// `from` put standard output and input elsewhere. The program starts with
// SIGPIPE at its default action, as from a shell.
inline ProgramRun RunProgram(const char* path, const std::string& input,
                             Output output = Output::kPipe,
                             Input from = Input::kPipe) {
  ProgramRun run;
  int to_child[2];
  int from_child[2];
  int errors_from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0 ||
      pipe(errors_from_child) != 0) {
    return run;
  }
  if (output == Output::kBrokenPipe) {
    close(from_child[0]);  // before the child starts: its first write fails
    from_child[0] = -1;
  }
  // The bytes are in the pipe before the child starts, so its first read
  // takes them; the flag is the pipe's, shared with the child's descriptor.
  const bool held_open = from == Input::kNonBlockingPipe;
  if (held_open &&
      (write(to_child[1], input.data(), input.size()) !=
           static_cast<ssize_t>(input.size()) ||
       fcntl(to_child[0], F_SETFL, fcntl(to_child[0], F_GETFL) | O_NONBLOCK) != 0)) {
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    if (from == Input::kDirectory) {
      const int directory = open("/", O_RDONLY | O_DIRECTORY);
      dup2(directory, STDIN_FILENO);
      close(directory);
    } else {
      dup2(to_child[0], STDIN_FILENO);
    }
    if (output == Output::kDevFull) {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, STDOUT_FILENO);
      close(full);
    } else if (output == Output::kClosed) {
      close(STDOUT_FILENO);
    } else {
      dup2(from_child[1], STDOUT_FILENO);
    }
    dup2(errors_from_child[1], STDERR_FILENO);
    for (const int fd : {to_child[0], to_child[1], from_child[0], from_child[1],
                         errors_from_child[0], errors_from_child[1]}) {
      if (fd > STDERR_FILENO) {
        close(fd);
      }
    }
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  close(errors_from_child[1]);
  // The program may stop reading before the input ends; that is not an error.
  std::signal(SIGPIPE, SIG_IGN);
  std::size_t written = held_open ? input.size() : 0;
  while (written < input.size()) {
    const ssize_t n =
        write(to_child[1], input.data() + written, input.size() - written);
    if (n <= 0) {
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (!held_open) {
    close(to_child[1]);
  }
  // Both reads end when the program exits; what it writes to standard
  // error fits the pipe while standard output is read.
  if (from_child[0] >= 0) {
    run.output = ReadAll(from_child[0]);
  }
  run.errors = ReadAll(errors_from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (held_open) {
    close(to_child[1]);
  }
  if (WIFEXITED(status)) {
    run.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    run.signal = WTERMSIG(status);
  }
  return run;
}

#endif  // TESTS_SUPPORT_RUN_PROGRAM_H
