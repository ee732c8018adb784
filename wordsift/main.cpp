// wordsift: asks for a text line and a line of space-separated words,
// removes every listed word from the text, reports the outcome and waits for
// one key press. Arguments are ignored.
//
// The exit status is 0 when standard output took the whole output and
// standard input gave no read error (its end is no error); otherwise one
// line on standard error names each failure, the read first, with the
// system's message, and the status is 1. A failed read goes on as the end
// of input; a broken pipe keeps its default effect and ends the program.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "dialogue.h"

int main() {
  int read_error = 0;
  int write_error = 0;
  // Register D4: the dialogue as a library routine
  RunDialogue(stdin, stdout, &read_error, &write_error);
  ReadKeyWithoutEcho();
  // Set now, the error indicator comes from the key wait's read of a stdin
  // that is no terminal, its last call: errno is still that read's.
  if (read_error == 0 && std::ferror(stdin) != 0) {
    read_error = errno != 0 ? errno : EIO;
  }
  // The output is flushed; closing it reports an error that only the close
  // sees (a file system that writes late).
  if (std::fclose(stdout) != 0 && write_error == 0) {
    write_error = errno != 0 ? errno : EIO;
  }
  // A message that standard error does not take has nowhere else to go;
  // the exit status says it all the same.
  if (read_error != 0) {
    (void)std::fprintf(stderr, "wordsift: read error: %s\n",
                       std::strerror(read_error));
  }
  if (write_error != 0) {
    (void)std::fprintf(stderr, "wordsift: write error: %s\n",
                       std::strerror(write_error));
  }
  // Register D1: status 1 after a read or write error
  return read_error != 0 || write_error != 0 ? 1 : 0;
}
