#include "dialogue.h"

#include "words.h"

// A CR is known to belong to the line end only once the next character is
// seen: the loop reads one ahead after a CR and puts back whatever is not a
// line feed (at most one character is ever put back, which every stream
// allows). A CR LF leaves `c` as the line feed, so an empty CR LF line puts
// back its line feed as an empty LF line does.
void ReadTextLine(std::FILE* in, char* buffer) {
  int kept = 0;
  int c = EOF;  // nothing read yet
  while ((c = std::getc(in)) != '\n' && c != EOF) {
    if (c == '\r') {
      c = std::getc(in);
      if (c == '\n') {
        break;  // CR LF ends the line as LF does
      }
      std::ungetc(c, in);  // a lone CR is an ordinary character
      c = '\r';
    }
    // 99 characters and the terminator fill the buffer.
    if (kept < 99) {
      buffer[kept++] = static_cast<char>(c);
    }
  }
  if (kept > 0) {
    buffer[kept] = '\0';
  } else if (c == '\n') {
    std::ungetc(c, in);  // an empty line's line feed stays for the next read
  }
}

int RunDialogue(std::FILE* in, std::FILE* out) {
  // Text buffers: 99 characters and the terminator.
  constexpr int kBufferSize = 100;
  char str1[kBufferSize];
  char str2[kBufferSize];
  char str3[kBufferSize];
  char str4[kBufferSize];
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
