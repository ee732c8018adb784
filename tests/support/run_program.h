// Runs a built program with the given bytes as its standard input (a pipe)
// and collects its standard output and exit status. For end-to-end tests.
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H
#define TESTS_SUPPORT_RUN_PROGRAM_H

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

struct ProgramRun {
  std::string output;
  int exit_status = -1;  // -1 unless the program exited normally
};

inline ProgramRun RunProgram(const char* path, const std::string& input) {
  ProgramRun run;
  int to_child[2];
  int from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) {
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(to_child[0], STDIN_FILENO);
    dup2(from_child[1], STDOUT_FILENO);
    close(to_child[0]);
    close(to_child[1]);
    close(from_child[0]);
    close(from_child[1]);
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  // The program may stop reading before the input ends; that is not an error.
  std::signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  while (written < input.size()) {
    const ssize_t n =
        write(to_child[1], input.data() + written, input.size() - written);
    if (n <= 0) {
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  close(to_child[1]);
  char chunk[4096];
  ssize_t n = 0;
  while ((n = read(from_child[0], chunk, sizeof chunk)) > 0) {
    run.output.append(chunk, static_cast<std::size_t>(n));
  }
  close(from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) {
    run.exit_status = WEXITSTATUS(status);
  }
  return run;
}

#endif  // TESTS_SUPPORT_RUN_PROGRAM_H
