#include "console.h"

#include <cstdio>

#include <termios.h>
#include <unistd.h>

int ReadKeyWithoutEcho() {
  const int fd = fileno(stdin);
  termios saved{};
  if (fd < 0 || !isatty(fd) || tcgetattr(fd, &saved) != 0) {
    return std::getc(stdin);
  }
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &raw) != 0) {
    tcsetattr(fd, TCSANOW, &saved);  // a partial change is undone as well
    return std::getc(stdin);
  }
  const int key = std::getc(stdin);
  tcsetattr(fd, TCSANOW, &saved);
  return key;
}
