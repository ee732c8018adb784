// The string module: string primitives, and the substring search and
// removal that ptrdrill's demonstration runs. Lengths, indices and counts
// are kept in 16 bits, and every sum on them is brought back to 16 bits
// before it is used, so that they wrap as the module defines. A scan that
// runs to a terminator never uses a 16-bit index: on a string of 65536
// characters or more it would wrap and walk the start again, and never end.
// Those scans go by pointer or by a full-width index and cut only what they
// return, so on a string of at most 65535 characters they take the same
// steps as a 16-bit walk, and on a longer one they give its result modulo
// 65536. (ReverseString's 16-bit counter is bounded by half of a 16-bit
// length, so it ends.)
#include "VeskStringPointersLib.h"

#include <cstddef>

#include "PointersLibs.h"

namespace {

// The first character of `text` that is `c` or the terminator, whichever
// comes first; for a NUL `c`, the terminator. This one scan serves
// LastCharOfString, StringLenght, CharInString and IndexCharInString.
// `Char` is `char` or `const char`, so each caller keeps the constness it
// was given and none needs a const_cast.
template <typename Char>
Char* FirstOf(Char* text, char c) {
  Char* ptr_char = text;
  while (*ptr_char != '\0' && *ptr_char != c) {
    ++ptr_char;
  }
  return ptr_char;
}

// The number of characters before the terminator, at full width.
// Register D29: a full-width length, not a 16-bit one
std::size_t TextLength(const char* text) {
  return static_cast<std::size_t>(FirstOf(text, '\0') - text);
}

}  // namespace

// ---------------------------------------------------------------------------
// String primitives
// ---------------------------------------------------------------------------

short unsigned int CharInString(const char* text, char c) {
  // The scan stops on the terminator, which is compared with `c` too: a NUL
  // `c` is always present.
  const short unsigned int exist = *FirstOf(text, c) == c ? 1U : 0U;
  return exist;
}

const char* LastCharOfString(const char* start_string) {
  return FirstOf(start_string, '\0');
}

char* LastCharOfString(char* start_string) {
  return FirstOf(start_string, '\0');
}

short unsigned int StringLenght(const char* start_string) {
  // The distance is never negative; converting it keeps it modulo 65536.
  return static_cast<short unsigned int>(LastCharOfString(start_string) -
                                         start_string);
}

short unsigned int StringCompare(const char* start_stringA_index,
                                 const char* start_stringB_index) {
  const char* ptr_string_a = start_stringA_index;
  const char* ptr_string_b = start_stringB_index;
  // A pair only matches on a character of the first string, so the walk
  // stops at the second string's terminator at the latest.
  while (*ptr_string_a != '\0' && *ptr_string_a == *ptr_string_b) {
    ++ptr_string_a;
    ++ptr_string_b;
  }
  // Ending on the first string's terminator (at once for an empty first
  // string) means it is a prefix of the second.
  const short unsigned int answer = *ptr_string_a == '\0' ? 1U : 0U;
  return answer;
}

short unsigned int IndexCharInString(const char* text, char c) {
  // The scan stops on the terminator as well, so a `c` that does not occur
  // gives the length instead of a walk past the string. The index is
  // returned modulo 65536, like every length of the module.
  // Register D28: a c that does not occur gives the length
  return static_cast<short unsigned int>(FirstOf(text, c) - text);
}

short unsigned int CountCharInString(const char* start_string_index, char c) {
  short unsigned int count = 0;
  for (const char* ptr_char = start_string_index; *ptr_char != '\0';
       ++ptr_char) {
    if (*ptr_char == c) {
      ++count;
    }
  }
  return count;
}

void CutString(const char* start_textA_index, const char* end_textA_index,
               char* start_textB_index) {
  const char* ptr_read = start_textA_index;
  char* ptr_write = start_textB_index;
  while (ptr_read < end_textA_index) {
    *ptr_write = *ptr_read;
    ++ptr_read;
    ++ptr_write;
  }
  *ptr_write = '\0';
}

void CopyString(char* start_string_index, const char* start_copy_index) {
  char* ptr_write = start_string_index;
  const char* ptr_read = start_copy_index;
  while (*ptr_read != '\0') {
    *ptr_write = *ptr_read;
    ++ptr_write;
    ++ptr_read;
  }
  *ptr_write = '\0';
}

void LinkingString(char* start_stringA_index, const char* start_stringB_index) {
  CopyString(LastCharOfString(start_stringA_index), start_stringB_index);
}

void ReverseString(char* textA) {
  // For the empty string textA_lenght is 65535; the sum below is taken back
  // to 16 bits, so it is 0 and no exchange is made (in int it would be
  // 65536, and half of it an index far outside the string).
  const auto textA_lenght =
      static_cast<short unsigned int>(StringLenght(textA) - 1);
  const auto loop_lenght = static_cast<short unsigned int>(
      static_cast<short unsigned int>(textA_lenght + 1) / 2);
  for (short unsigned int counter = 0; counter < loop_lenght; ++counter) {
    const char temp_char = textA[counter];
    textA[counter] = textA[textA_lenght - counter];
    textA[textA_lenght - counter] = temp_char;
  }
}

short unsigned int ValidParenthesesTemplate(const char* text) {
  // Register D29: a full-width index, not a 16-bit one
  std::size_t counter = 0;
  // The count is 16 bits wide and wraps: 65535 parentheses open at once
  // bring it to -1, which ends the walk as an unmatched ')' does.
  short int count_parenthesis = 0;
  while (text[counter] != '\0' && count_parenthesis != -1) {
    if (text[counter] == '(') {
      count_parenthesis = static_cast<short int>(count_parenthesis + 1);
    } else if (text[counter] == ')') {
      count_parenthesis = static_cast<short int>(count_parenthesis - 1);
    }
    ++counter;
  }
  const short unsigned int answer = count_parenthesis == 0 ? 1U : 0U;
  return answer;
}

short unsigned int CharToNumber(const char* c) {
  // The byte read as a signed 8-bit value whatever the platform's `char`
  // (codes 128 to 255 are -128 to -1); the difference wraps modulo 65536
  // (' ' gives 65520).
  const int byte = static_cast<unsigned char>(*c);
  const int value = byte < 128 ? byte : byte - 256;
  return static_cast<short unsigned int>(value - 48);
}

// ---------------------------------------------------------------------------
// Substring search and removal
//
// The search and the count walk the same windows with one helper, and
// compare each window as the routines define it: cut the text right after
// the window, compare, restore. The defined walk stops at the first window
// whose last character is not a character of the text; here the window
// starts are bounded from the two lengths instead, which tries exactly the
// same windows, positions 0 to len(A) - len(B), for a text of any length.
// So no pointer is formed past the terminator (the cut after the last
// window lands on the terminator itself) or before the text, and nothing
// past the terminator is read: a text shorter than the pattern, or an empty
// pattern, tries no window at all. The pattern's length is the module's
// 16-bit one; the text's is taken at full width.
// ---------------------------------------------------------------------------

namespace {

// One past the last window start for a pattern of `textB_lenght`
// characters: at most the terminator's address, and `start_string_a`
// itself when there is no window (a text shorter than the pattern, or an
// empty pattern, which has nothing to cut).
// Register S12: the window starts bounded from the lengths
char* EndOfWindows(char* start_string_a, short unsigned int textB_lenght) {
  const std::size_t textA_lenght = TextLength(start_string_a);
  // Register D27: an empty pattern has no window
  if (textB_lenght == 0 || textA_lenght < textB_lenght) {
    return start_string_a;
  }
  return start_string_a + (textA_lenght - textB_lenght + 1);
}

// 1 when the `textB_lenght` characters at `ptr_string_a_temp` are the
// pattern, else 0. The text is cut right after them for the comparison:
// the shortened text holds exactly textB_lenght characters, so being a
// prefix of the pattern means being equal to it. The text is restored
// before the return.
short unsigned int WindowIsPattern(char* ptr_string_a_temp,
                                   const char* start_string_b,
                                   short unsigned int textB_lenght) {
  char temp = '\0';
  char* const address = ptr_string_a_temp + textB_lenght;
  SwapChars(&temp, address);  // the text now ends right after the window
  const short unsigned int flag =
      StringCompare(ptr_string_a_temp, start_string_b);
  SwapChars(&temp, address);  // restored; temp holds NUL again
  return flag;
}

// The leftmost window from `from` up to, not including, `end` that is the
// pattern; `end` when none is.
char* NextOccurrence(char* from, char* end, const char* start_string_b,
                     short unsigned int textB_lenght) {
  for (char* ptr_string_a_temp = from; ptr_string_a_temp != end;
       ++ptr_string_a_temp) {
    if (WindowIsPattern(ptr_string_a_temp, start_string_b, textB_lenght) !=
        0) {
      return ptr_string_a_temp;
    }
  }
  return end;
}

}  // namespace

char* IndexStringBInStringA(char* start_string_a, const char* start_string_b) {
  const short unsigned int textB_lenght = StringLenght(start_string_b);
  if (textB_lenght == 0) {
    // Register D27: an empty pattern is found at the start
    return start_string_a;  // the empty pattern occurs at the start
  }
  char* const end = EndOfWindows(start_string_a, textB_lenght);
  char* const found =
      NextOccurrence(start_string_a, end, start_string_b, textB_lenght);
  // A miss is told apart from a match in the last window.
  // Register D25: a miss gives a null pointer
  return found == end ? nullptr : found;
}

unsigned int CountStringBInStringA(char* start_string_a,
                                   const char* start_string_b) {
  const short unsigned int textB_lenght = StringLenght(start_string_b);
  char* const end = EndOfWindows(start_string_a, textB_lenght);
  short unsigned int count = 0;
  // Each search goes on from the window after the last match, so every
  // window is compared once and overlapping occurrences all count.
  for (char* found =
           NextOccurrence(start_string_a, end, start_string_b, textB_lenght);
       found != end;
       found = NextOccurrence(found + 1, end, start_string_b, textB_lenght)) {
    count = static_cast<short unsigned int>(count + 1);
  }
  return count;
}

void RemoveStringBFromStringA(char* start_string_a,
                              const char* start_string_b) {
  const short unsigned int textB_lenght = StringLenght(start_string_b);
  char* const ptr_index_stringB_in_stringA =
      IndexStringBInStringA(start_string_a, start_string_b);
  if (ptr_index_stringB_in_stringA == nullptr) {
    // Register D26: a miss deletes nothing
    return;  // nothing to delete: the text stays as it is
  }
  // The tail after the occurrence, terminator included, moves left over it;
  // the bytes after the new terminator keep their old values. An empty
  // pattern is found at the start and the copy moves nothing.
  CopyString(ptr_index_stringB_in_stringA,
             ptr_index_stringB_in_stringA + textB_lenght);
}

namespace {

// 1 when the `textB_lenght` characters that end just before `end` are the
// first `textB_lenght` characters of the pattern, else 0. The caller makes
// sure that that many characters lie before `end`.
short unsigned int EndsWithPattern(const char* end, const char* start_string_b,
                                   short unsigned int textB_lenght) {
  const char* ptr_char = end - textB_lenght;
  for (short unsigned int counter = 0; counter < textB_lenght; ++counter) {
    if (ptr_char[counter] != start_string_b[counter]) {
      return 0;
    }
  }
  return 1;
}

// Copies `count` characters from `from` to `to`, forward one at a time, so
// `to` may lie below `from` in the same buffer.
void MoveDown(char* to, const char* from, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    to[i] = from[i];
  }
}

}  // namespace

// RemoveAllStringBFromStringA is `loop_lenght` calls of
// RemoveStringBFromStringA, each deleting the leftmost occurrence in what
// the ones before it left. They are made here in one left-to-right pass,
// and the whole buffer is left as the calls leave it, past the new
// terminator too: each removal leaves its terminator at the length it
// leaves, then the last len(B) - 1 characters of the text it was given, and
// later ones write only below, so these blocks fill the bytes up to the old
// terminator, which stays as is.
//
// The removals. The pass copies the text over itself and, while removals
// remain, drops the last len(B) characters written whenever they are the
// pattern. Those are the same removals in the same order. While removals
// remain, what has been written holds no occurrence: it starts empty, a new
// occurrence in it can only end on the character just copied, and a drop
// leaves a prefix of a string that held none. So when the character just
// copied completes the pattern, no occurrence of the current text (what is
// written, then the unread rest) ends before this one, and as all have the
// same length, no other starts before it: it is the leftmost, the one a
// search from the start finds, whether it was in the text from the first
// or formed by joining. When the removals run out, the rest is copied as it
// is, as the removals leave it. When the text runs out first, what is
// written holds no occurrence, so the removals still counted find none and
// do nothing.
//
// The bytes. Write m = len(B), n = len(A), and T_i for the text after the
// i-th removal that finds an occurrence (T_0 = A, k such removals), of
// length L_i = n - i*m. Removal i copies the rest of T_{i-1} over its
// occurrence: it leaves T_i at [0, L_i), writes a NUL at L_i, and writes
// nothing after L_i. After removal i - 1 the buffer holds T_{i-1} at
// [0, L_{i-1}), and every later removal writes at or below L_i. So the
// calls leave
//   [0, L_k)                the text left, T_k;
//   L_i (i = 1..k)          a NUL;
//   L_i + d (d = 1..m-1)    T_{i-1}[L_i + d], the last m - 1 characters of
//                           the text that removal i was given;
//   n and every byte after  as they were.
// At the pass's i-th drop, T_{i-1} is what is written (ending in the
// pattern) followed by the unread rest of A. When m - 1 or more characters
// of A are unread, the last m - 1 of T_{i-1} are A's own last m - 1.
//
// So the pass runs in two phases. The first reads A up to position n - m,
// the last read after which m - 1 characters are unread; it writes only at
// or below its read position, so A's last m - 1 characters, at
// [n - m + 1, n), are still in place after it. Each of its j drops needs
// the block "NUL, then A's last m - 1 characters" at L_i: the blocks are
// laid out from that tail (block 1 is where the tail already is), and the
// tail is moved down after what the phase wrote, which makes T_j whole at
// [0, L_j), ended by block j's NUL (or, with no drop, by A's terminator).
// The buffer is then as the first j calls leave it. The second phase goes
// on over the last m - 1 characters with the read and write positions
// equal, and makes each drop as the call does, by CopyString of the rest
// over the occurrence. (Run from the start, the second phase alone would be
// the calls themselves, a copy of the whole rest per drop; the first phase
// is what keeps the pass in O(n * m).) Cost: the first phase compares at
// most m characters per character read; the layout writes n - L_j bytes;
// the second phase makes at most m - 1 drops over fewer than m characters
// each, and a drop needs n >= m, so the whole is O(n * m). No pointer
// leaves [0, n], and nothing is read beyond A's terminator.
// Register S13: every removal in one pass
void RemoveAllStringBFromStringA(char* start_stringA_index,
                                 const char* start_stringB_index) {
  // An empty pattern counts 0.
  auto loop_lenght = static_cast<short unsigned int>(
      CountStringBInStringA(start_stringA_index, start_stringB_index));
  if (loop_lenght == 0) {
    return;  // no removal finds anything: no byte is written
  }
  // An occurrence means a pattern of at least one character and a text at
  // least as long.
  const short unsigned int textB_lenght = StringLenght(start_stringB_index);
  const std::size_t tail_lenght = static_cast<std::size_t>(textB_lenght) - 1;

  // The first phase reads while m - 1 characters follow the read position.
  // The text's first m characters are characters, so looking m - 1 ahead
  // finds the terminator first at read n - m + 1. When it looks, the pass
  // has written only below the read position: what it sees is A's own.
  char* ptr_write = start_stringA_index;
  char* ptr_read = start_stringA_index;
  for (; ptr_read[tail_lenght] != '\0'; ++ptr_read) {
    *ptr_write = *ptr_read;
    ++ptr_write;
    // The length is tested first, so no pointer before the text is formed.
    if (loop_lenght != 0 &&
        static_cast<std::size_t>(ptr_write - start_stringA_index) >=
            textB_lenght &&
        EndsWithPattern(ptr_write, start_stringB_index, textB_lenght) != 0) {
      ptr_write -= textB_lenght;
      --loop_lenght;
    }
  }
  // The phase's drops took j*m characters, so the text left, T_j, ends at
  // L_j = ptr_write + m - 1 once A's last m - 1 characters follow what the
  // phase wrote, and the blocks fill [L_j, n) exactly.
  const char* const tail = ptr_read;  // A's last m - 1 characters
  char* const text_end = ptr_read + tail_lenght;
  char* const text_left_end = ptr_write + tail_lenght;
  for (char* block = text_end; block != text_left_end;) {
    block -= textB_lenght;
    *block = '\0';
    MoveDown(block + 1, tail, tail_lenght);
  }
  MoveDown(ptr_write, tail, tail_lenght);

  // The second phase: T_j is whole, so one position reads and writes, and
  // a drop is the call's own CopyString. The test is the first phase's.
  char* ptr_char = ptr_write;
  while (*ptr_char != '\0') {
    ++ptr_char;
    if (loop_lenght != 0 &&
        static_cast<std::size_t>(ptr_char - start_stringA_index) >=
            textB_lenght &&
        EndsWithPattern(ptr_char, start_stringB_index, textB_lenght) != 0) {
      ptr_char -= textB_lenght;
      CopyString(ptr_char, ptr_char + textB_lenght);
      --loop_lenght;
    }
  }
}
