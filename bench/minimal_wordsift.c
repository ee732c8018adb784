/* The floor for a whole run of wordsift: the same stdio reads and writes of
   the same bytes, with the removal's result given instead of computed. */
#include <stdio.h>

int main(void) {
  char str1[100];
  char str2[100];
  fputs("Enter source string: ", stdout);
  fflush(stdout);
  if (scanf("%99[^\n]%*c", str1) != 1) {
    str1[0] = '\0';
  }
  fputs("Enter replace string: ", stdout);
  fflush(stdout);
  if (scanf("%99[^\n]%*c", str2) != 1) {
    str2[0] = '\0';
  }
  printf("Origin String: %s\n", str1);
  printf("Sub string: %s\n", str2);
  printf("New string: %s\n", " cat and  ");
  printf("Number of changes: %hd\n", (short)3);
  fflush(stdout);
  getc(stdin);
  return 0;
}
