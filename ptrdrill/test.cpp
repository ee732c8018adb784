// ptrdrill's demonstration: removes every "ab" from a built-in text and
// prints what is left. Reads nothing; always exits with status 0.
#include <cstdio>

#include "VeskStringPointersLib.h"

int main() {
  // Both buffers hold their text followed by NULs to the end.
  char stringA[100] = "abgjskababababablgjkljab";
  char stringB[100] = "ab";
  RemoveAllStringBFromStringA(stringA, stringB);  // 7 occurrences
  std::printf("Lenght: %s\n", stringA);
  return 0;
}
