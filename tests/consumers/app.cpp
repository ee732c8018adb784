// An outside program that uses both installed libraries the way their users
// do: the worked example of the word-list removal, and the substring removal
// of ptrdrill's demonstration. The install check builds it once through
// find_package and once through pkg-config and compares what it prints.
#include <cstdio>

#include <ptrdrill/VeskStringPointersLib.h>
#include <wordsift/words.h>

int main() {
  char text[100] = "the cat and the hat";
  char result[100];
  const int removed = RemoveWords(text, "the hat", result);
  std::printf("'%s' %d\n", result, removed);  // ' cat and  ' 3

  char string_a[100] = "abgjskababababablgjkljab";
  RemoveAllStringBFromStringA(string_a, "ab");
  std::printf("'%s'\n", string_a);  // 'gjsklgjklj'
  return 0;
}
