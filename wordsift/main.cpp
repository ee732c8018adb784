// wordsift: asks for a text line and a line of space-separated words,
// removes every listed word from the text, reports the outcome and waits for
// one key press. Arguments are ignored; the exit status is always 0.
#include <cstdio>

#include "console.h"
#include "dialogue.h"

int main() {
  RunDialogue(stdin, stdout);
  ReadKeyWithoutEcho();
  return 0;
}
