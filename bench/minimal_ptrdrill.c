/* The floor for a whole run of ptrdrill: the same line printed the same way,
   with the text given instead of computed. */
#include <stdio.h>

int main(void) {
  printf("Lenght: %s\n", "gjsklgjklj");
  return 0;
}
