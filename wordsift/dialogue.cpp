#include "dialogue.h"

#include "words.h"

void ReadTextLine(std::FILE* in, char* buffer) {
  // The width keeps the scan inside the 100-character buffer.
  if (std::fscanf(in, "%99[^\n]", buffer) != 1) {
    return;
  }
  int c = 0;
  do {
    c = std::getc(in);
  } while (c != '\n' && c != EOF);
}

int RunDialogue(std::FILE* in, std::FILE* out) {
  char str1[100];
  char str2[100];
  char str3[100];
  char str4[100];
  FillWithSpaces(str1);
  FillWithSpaces(str2);
  FillWithSpaces(str3);

  std::fputs("Enter source string: ", out);
  std::fflush(out);
  ReadTextLine(in, str1);
  std::fputs("Enter replace string: ", out);
  std::fflush(out);
  ReadTextLine(in, str2);

  CopyText(str4, str1);
  const int changes = RemoveWords(str1, str2, str3);

  std::fprintf(out, "Origin String: %s\n", str4);
  std::fprintf(out, "Sub string: %s\n", str2);
  std::fprintf(out, "New string: %s\n", str3);
  std::fprintf(out, "Number of changes: %hd\n", static_cast<short>(changes));
  std::fflush(out);
  return changes;
}
