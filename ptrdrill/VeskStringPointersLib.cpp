// The string module: string primitives, and the substring search and
// removal that ptrdrill's demonstration runs. Lengths, indices and counts
// are kept in 16 bits, and every sum on them is brought back to 16 bits
// before it is used, so that they wrap as the module defines. A scan that
// runs to a terminator never uses a 16-bit index: on a string of 65536
// characters or more it would wrap and walk the start again, and never end.
// Those scans use a full-width index or a pointer and cut only what they
// return. (ReverseString's 16-bit counter is bounded by half of a 16-bit
// length, so it ends.)
#include "VeskStringPointersLib.h"

#include <cstddef>

#include "PointersLibs.h"

namespace {

// The one walk behind both forms of LastCharOfString: `Char` is `char` or
// `const char`, so each form keeps the constness it was given and neither
// needs a const_cast.
template <typename Char>
Char* FindTerminator(Char* start_string) {
  Char* ptr_char = start_string;
  while (*ptr_char != '\0') {
    ++ptr_char;
  }
  return ptr_char;
}

// The number of characters before the terminator, at full width.
std::size_t TextLength(const char* start_string) {
  return static_cast<std::size_t>(FindTerminator(start_string) - start_string);
}

}  // namespace

// ---------------------------------------------------------------------------
// String primitives
// ---------------------------------------------------------------------------

short unsigned int CharInString(const char* text, char c) {
  std::size_t counter = 0;
  short unsigned int exist = 0;
  while (text[counter] != '\0' && text[counter] != c) {
    ++counter;
  }
  // The terminator is compared too: a NUL `c` is always present.
  if (text[counter] == c) {
    exist = 1;
  }
  return exist;
}

const char* LastCharOfString(const char* start_string) {
  return FindTerminator(start_string);
}

char* LastCharOfString(char* start_string) {
  return FindTerminator(start_string);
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
  std::size_t counter = 0;
  // Bounded by the terminator as well, so a `c` that does not occur gives
  // the length instead of a walk past the string.
  while (text[counter] != c && text[counter] != '\0') {
    ++counter;
  }
  // The index is returned modulo 65536, like every length of the module.
  return static_cast<short unsigned int>(counter);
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
  std::size_t counter = 0;
  // The count is 16 bits wide and wraps: 65535 parentheses open at once
  // bring it to -1, which ends the walk as an unmatched ')' does.
  short int count_parenthesis = 0;
  while (text[counter] != '\0' && count_parenthesis != -1) {
    if (text[counter] == '(') {
      count_parenthesis = static_cast<short int>(count_parenthesis + 1);
    }
    if (text[counter] == ')') {
      count_parenthesis = static_cast<short int>(count_parenthesis - 1);
    }
    ++counter;
  }
  const short unsigned int answer = count_parenthesis == 0 ? 1U : 0U;
  return answer;
}

short unsigned int CharToNumber(const char* c) {
  // Taken as signed whatever the platform's `char`; the difference wraps
  // modulo 65536 (' ' gives 65520).
  const int value = static_cast<signed char>(*c);
  return static_cast<short unsigned int>(value - 48);
}

// ---------------------------------------------------------------------------
// Substring search and removal
//
// Both scans cut the text after each window and restore it at once. The
// last window is found from the two lengths, so no pointer is ever formed
// past the text's terminator (the cut of the last window lands on the
// terminator itself) or before the text, and nothing past the terminator is
// read: a text shorter than the pattern, or an empty pattern, tries no
// window at all. The pattern's length is the module's 16-bit one; the
// text's is taken at full width, so that every window of a text of any
// length is tried, as a walk that checks each window's last character
// would.
// ---------------------------------------------------------------------------

char* IndexStringBInStringA(char* start_string_a, const char* start_string_b) {
  char* ptr_string_a_temp = start_string_a;
  char temp = '\0';
  short unsigned int flag = 0;
  const short unsigned int textB_lenght = StringLenght(start_string_b);
  if (textB_lenght == 0) {
    return start_string_a;  // the empty pattern occurs at the start
  }
  const std::size_t textA_lenght = TextLength(start_string_a);
  if (textA_lenght < textB_lenght) {
    return nullptr;  // no window lies inside the text
  }
  // Windows start from start_string_a to last_window; one step past the
  // last window is at most the terminator's address.
  char* const last_window = start_string_a + (textA_lenght - textB_lenght);
  while (flag == 0 && ptr_string_a_temp <= last_window) {
    char* const address = ptr_string_a_temp + textB_lenght;
    SwapChars(&temp, address);  // the text now ends right after the window
    flag = StringCompare(ptr_string_a_temp, start_string_b);
    SwapChars(&temp, address);  // restored; temp holds NUL again
    if (flag == 0) {
      ++ptr_string_a_temp;
    }
  }
  // The scan stops on the match, so the window just compared is the result;
  // a miss is told apart from a match in the last window.
  if (flag == 0) {
    return nullptr;
  }
  return ptr_string_a_temp;
}

unsigned int CountStringBInStringA(char* start_string_a,
                                   const char* start_string_b) {
  char* ptr_string_a_temp = start_string_a;
  char temp = '\0';
  short unsigned int count = 0;
  const short unsigned int textB_lenght = StringLenght(start_string_b);
  const std::size_t textA_lenght = TextLength(start_string_a);
  if (textB_lenght == 0 || textA_lenght < textB_lenght) {
    return 0;  // an empty pattern counts 0; a short text has no window
  }
  char* const last_window = start_string_a + (textA_lenght - textB_lenght);
  while (ptr_string_a_temp <= last_window) {
    char* const address = ptr_string_a_temp + textB_lenght;
    SwapChars(&temp, address);
    count = static_cast<short unsigned int>(
        count + StringCompare(ptr_string_a_temp, start_string_b));
    SwapChars(&temp, address);
    ++ptr_string_a_temp;
  }
  return count;
}

void RemoveStringBFromStringA(char* start_string_a,
                              const char* start_string_b) {
  const short unsigned int textB_lenght = StringLenght(start_string_b);
  char* const ptr_index_stringB_in_stringA =
      IndexStringBInStringA(start_string_a, start_string_b);
  if (ptr_index_stringB_in_stringA == nullptr || textB_lenght == 0) {
    return;  // nothing to delete: the text stays as it is
  }
  // The tail after the occurrence, terminator included, moves left over it;
  // the bytes after the new terminator keep their old values.
  CopyString(ptr_index_stringB_in_stringA,
             ptr_index_stringB_in_stringA + textB_lenght);
}

void RemoveAllStringBFromStringA(char* start_stringA_index,
                                 const char* start_stringB_index) {
  const auto loop_lenght = static_cast<short unsigned int>(
      CountStringBInStringA(start_stringA_index, start_stringB_index));
  for (short unsigned int counter = 0; counter < loop_lenght; ++counter) {
    RemoveStringBFromStringA(start_stringA_index, start_stringB_index);
  }
}
