#include "dialogue.h"

#include <cerrno>

#include "text_buffer.h"
#include "words.h"

namespace {

// Keeps in `*first` (if given and still 0) the error number of a failure on
// `stream`. Called right after each call on the stream, while errno is still
// the one the failing call left.
void NoteFailure(std::FILE* stream, int* first) {
  if (first != nullptr && *first == 0 && std::ferror(stream) != 0) {
    *first = errno != 0 ? errno : EIO;
  }
}

}  // namespace

// A line ends at a line feed or at the end of input. A CR right before the
// line feed belongs to the line end; a CR anywhere else (also right before
// the end of input) is an ordinary character. The first 99 characters of the
// line (a line end's CR is not one of them) are stored and terminated; the
// rest of the line and its line feed are consumed and dropped. A line
// without characters stores nothing: `buffer` keeps what it held and the
// line feed stays unread (the CR of an empty CR LF line is consumed), so the
// next read stores nothing either. A read error ends the line as the end of
// input does and leaves the error indicator of `in` set. The whole line is
// read, the dropped rest included.
//
// A CR is known to belong to the line end only once the next character is
// seen: the loop reads one ahead after a CR and puts back whatever is not a
// line feed (at most one character is ever put back, which every stream
// allows). A CR LF leaves `c` as the line feed, so an empty CR LF line puts
// back its line feed as an empty LF line does.
// Register D2: a line reader for the scan format
void ReadTextLine(std::FILE* in, char* buffer) {
  int kept = 0;
  int c;
  while ((c = std::getc(in)) != '\n' && c != EOF) {
    if (c == '\r') {
      c = std::getc(in);
      if (c == '\n') {
        break;  // CR LF ends the line as LF does
      }
      // A lone CR is an ordinary character. One character can always be put
      // back, and a CR at the end of input puts back EOF, which is no
      // character: nothing to check.
      (void)std::ungetc(c, in);
      c = '\r';
    }
    // The longest text and the terminator fill the buffer.
    // Register D3: a longer line is cut at 99 characters
    if (kept < wordsift::internal::kMaxTextLength) {
      buffer[kept++] = static_cast<char>(c);
    }
  }
  if (kept > 0) {
    buffer[kept] = '\0';
  } else if (c == '\n') {
    // An empty line's line feed stays for the next read.
    (void)std::ungetc(c, in);
  }
}

// `*read_error`, when `read_error` is not null, receives the error number of
// the first failed read from `in`, or 0 if none failed; `*write_error`
// likewise for the writes and flushes of `out`. Each is read right after the
// failing call, before another call can change errno.
// Register D4: the dialogue as a library routine
int RunDialogue(std::FILE* in, std::FILE* out, int* read_error,
                int* write_error) {
  char str1[wordsift::internal::kBufferSize];
  char str2[wordsift::internal::kBufferSize];
  char str3[wordsift::internal::kBufferSize];
  char str4[wordsift::internal::kBufferSize];
  FillWithSpaces(str1);
  FillWithSpaces(str2);
  FillWithSpaces(str3);
  if (read_error != nullptr) {
    *read_error = 0;
  }
  if (write_error != nullptr) {
    *write_error = 0;
  }

  // A write's or a flush's failure is read from the stream's error indicator
  // right after it (NoteFailure), not from the call's result.
  (void)std::fputs("Enter source string: ", out);
  NoteFailure(out, write_error);
  (void)std::fflush(out);
  NoteFailure(out, write_error);
  ReadTextLine(in, str1);
  NoteFailure(in, read_error);
  (void)std::fputs("Enter replace string: ", out);
  NoteFailure(out, write_error);
  (void)std::fflush(out);
  NoteFailure(out, write_error);
  ReadTextLine(in, str2);
  NoteFailure(in, read_error);

  CopyText(str4, str1);
  const int changes = RemoveWords(str1, str2, str3);

  (void)std::fprintf(out, "Origin String: %s\n", str4);
  NoteFailure(out, write_error);
  (void)std::fprintf(out, "Sub string: %s\n", str2);
  NoteFailure(out, write_error);
  (void)std::fprintf(out, "New string: %s\n", str3);
  NoteFailure(out, write_error);
  (void)std::fprintf(out, "Number of changes: %hd\n",
                     static_cast<short>(changes));
  NoteFailure(out, write_error);
  (void)std::fflush(out);
  NoteFailure(out, write_error);
  return changes;
}
