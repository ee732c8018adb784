// ptrdrill's demonstration: removes every "ab" from a built-in text and
// prints what is left. Reads nothing. The line's label, "Lenght", is spelled
// so on purpose: it is the fixed output that callers read.
//
// The exit status is 0 when standard output took the whole line; otherwise
// one line on standard error gives the system's message and the status is
// 1. A broken pipe keeps its default effect and ends the program.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "VeskStringPointersLib.h"

// Register D6: the driver's main in main.cpp
int main() {
  // ptrdrill's text buffers: 99 characters and the terminator. Both hold
  // their text followed by NULs to the end.
  constexpr int kBufferSize = 100;
  char stringA[kBufferSize] = "abgjskababababablgjkljab";
  char stringB[kBufferSize] = "ab";
  RemoveAllStringBFromStringA(stringA, stringB);  // 7 occurrences
  // Each check follows its call at once, so errno is still the failing
  // call's. A write that failed inside printf (a terminal writes at the line
  // feed) leaves nothing to flush but the error indicator set; closing
  // reports what only the close sees (a file system that writes late).
  int write_error = 0;
  if (std::printf("Lenght: %s\n", stringA) < 0 || std::fflush(stdout) != 0 ||
      std::ferror(stdout) != 0 || std::fclose(stdout) != 0) {
    write_error = errno != 0 ? errno : EIO;
  }
  if (write_error != 0) {
    // A message that standard error does not take has nowhere else to go;
    // the exit status says it all the same.
    (void)std::fprintf(stderr, "ptrdrill: write error: %s\n",
                       std::strerror(write_error));
    // Register D1: status 1 after a write error
    return 1;
  }
  return 0;
}
