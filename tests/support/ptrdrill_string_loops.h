// The defined loops of ptrdrill's routines whose code walks another way:
// the substring search and count (their window bound is taken from the two
// lengths), the removal of every occurrence (done in one pass), the
// one-character scans and the parentheses walk (a pointer or
// a wide index instead of a 16-bit one), and the array occurrence count (its
// fit test is written so that it cannot wrap). Each is written step for
// step as the routine is defined, with its own widths, and shares no code
// with the library, so a test can compare the two bit for bit. Each bears
// its routine's name, in namespace defined_loops as every defined loop of
// the tests does (ptrdrill_loops.h, wordsift_loops.h). Test-only.
//
// The loops with a 16-bit index end only on strings of at most 65535
// characters; the tests call them on nothing longer.
#ifndef TESTS_SUPPORT_PTRDRILL_STRING_LOOPS_H
#define TESTS_SUPPORT_PTRDRILL_STRING_LOOPS_H

#include <cstdint>

namespace defined_loops {

// The number of characters before the terminator, modulo 65536.
inline short unsigned int Length16(const char* text) {
  std::uint64_t length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  return static_cast<short unsigned int>(length);
}

// 1 when `first` is a prefix of `second` (equal strings included), else 0.
inline short unsigned int PrefixFlag(const char* first, const char* second) {
  std::uint64_t i = 0;
  while (first[i] != '\0' && first[i] == second[i]) {
    ++i;
  }
  return first[i] == '\0' ? 1 : 0;
}

// The exchange of the cut: the character at `at` and `*temp` change places.
inline void Exchange(char* temp, char* at) {
  const char displaced = *at;
  *at = *temp;
  *temp = displaced;
}

// True when the `length` characters from `window` lie wholly inside the
// text: none of them is its terminator. Stops at the first NUL, so nothing
// after the terminator is read.
inline bool WindowInside(const char* window, short unsigned int length) {
  for (short unsigned int i = 0; i < length; ++i) {
    if (window[i] == '\0') {
      return false;
    }
  }
  return true;
}

// IndexStringBInStringA as defined: cut after each window, compare, restore,
// advance, until a match or a window that leaves the text. `last_window` is
// the start of the last window compared (null when none was), `flag` the
// last comparison. The pattern must not be empty. `address` is formed only
// for a window inside the text, where it is at most the terminator's.
struct WindowSearch {
  const char* last_window;
  short unsigned int flag;
};

inline WindowSearch IndexStringBInStringA(char* start_string_a,
                                          const char* start_string_b) {
  char* ptr_string_a_temp = start_string_a;
  char temp = '\0';
  short unsigned int flag = 0;
  const short unsigned int textB_lenght = Length16(start_string_b);
  const char* last_window = nullptr;
  while (flag == 0 && WindowInside(ptr_string_a_temp, textB_lenght)) {
    char* const address = ptr_string_a_temp + textB_lenght;
    Exchange(&temp, address);
    flag = PrefixFlag(ptr_string_a_temp, start_string_b);
    Exchange(&temp, address);
    last_window = ptr_string_a_temp;
    ++ptr_string_a_temp;
  }
  return {last_window, flag};
}

// CountStringBInStringA as defined: every window inside the text is cut,
// compared and restored; the count is 16 bits wide. The pattern must not be
// empty.
inline unsigned int CountStringBInStringA(char* start_string_a,
                                          const char* start_string_b) {
  char* ptr_string_a_temp = start_string_a;
  char temp = '\0';
  short unsigned int count = 0;
  const short unsigned int textB_lenght = Length16(start_string_b);
  while (WindowInside(ptr_string_a_temp, textB_lenght)) {
    char* const address = ptr_string_a_temp + textB_lenght;
    Exchange(&temp, address);
    count = static_cast<short unsigned int>(
        count + PrefixFlag(ptr_string_a_temp, start_string_b));
    Exchange(&temp, address);
    ++ptr_string_a_temp;
  }
  return count;
}

// RemoveStringBFromStringA as this library has it: the leftmost occurrence
// that the defined search finds, and the rest of the text after it,
// terminator included, copied left over it one character at a time; on a
// miss, nothing. The pattern must not be empty.
inline void RemoveStringBFromStringA(char* start_string_a,
                                     const char* start_string_b) {
  const WindowSearch found =
      IndexStringBInStringA(start_string_a, start_string_b);
  if (found.flag != 1) {
    return;
  }
  char* ptr_write = start_string_a + (found.last_window - start_string_a);
  const char* ptr_read = ptr_write + Length16(start_string_b);
  while (*ptr_read != '\0') {
    *ptr_write = *ptr_read;
    ++ptr_write;
    ++ptr_read;
  }
  *ptr_write = '\0';
}

// RemoveAllStringBFromStringA as defined: the count taken first, kept in 16
// bits, then that many removals of the leftmost occurrence, each searching
// again from the start of the text as it is then. The pattern must not be
// empty.
inline void RemoveAllStringBFromStringA(char* start_string_a,
                                        const char* start_string_b) {
  const auto loop_lenght = static_cast<short unsigned int>(
      CountStringBInStringA(start_string_a, start_string_b));
  for (short unsigned int counter = 0; counter < loop_lenght;
       counter = static_cast<short unsigned int>(counter + 1)) {
    RemoveStringBFromStringA(start_string_a, start_string_b);
  }
}

// CharInString as defined, with its 16-bit `counter`.
inline short unsigned int CharInString(const char* text, char c) {
  short unsigned int counter = 0;
  while (text[counter] != '\0' && text[counter] != c) {
    counter = static_cast<short unsigned int>(counter + 1);
  }
  return text[counter] == c ? 1 : 0;
}

// IndexCharInString as defined: the terminator does not stop the scan, so
// `c` must occur in `text` or be NUL.
inline short unsigned int IndexCharInString(const char* text, char c) {
  short unsigned int counter = 0;
  while (text[counter] != c) {
    counter = static_cast<short unsigned int>(counter + 1);
  }
  return counter;
}

// ValidParenthesesTemplate as defined: a 16-bit index and a 16-bit signed
// count, the walk ending at the terminator or at a count of -1.
inline short unsigned int ValidParenthesesTemplate(const char* text) {
  short unsigned int counter = 0;
  short int count_parenthesis = 0;
  while (text[counter] != '\0' && count_parenthesis != -1) {
    if (text[counter] == '(') {
      count_parenthesis = static_cast<short int>(count_parenthesis + 1);
    }
    if (text[counter] == ')') {
      count_parenthesis = static_cast<short int>(count_parenthesis - 1);
    }
    counter = static_cast<short unsigned int>(counter + 1);
  }
  return count_parenthesis == 0 ? 1 : 0;
}

// SumOfTimesCharsArray1InCharsArray2 as defined, its fit test
// position + array1_size <= array2_size taken without wrapping (in 64
// bits), each position compared until its first differing character.
inline unsigned int SumOfTimesCharsArray1InCharsArray2(
    const char* array1, unsigned int array1_size, const char* array2,
    unsigned int array2_size) {
  unsigned int count = 0;
  for (std::uint64_t count_loop_array2 = 0;
       count_loop_array2 < array2_size &&
       count_loop_array2 + array1_size <= array2_size;
       ++count_loop_array2) {
    unsigned int is_in = 1;
    for (std::uint64_t count_loop_array1 = 0;
         count_loop_array1 < array1_size && is_in != 0; ++count_loop_array1) {
      is_in *= array1[count_loop_array1] ==
                       array2[count_loop_array2 + count_loop_array1]
                   ? 1U
                   : 0U;
    }
    count += is_in;
  }
  return count;
}

}  // namespace defined_loops

#endif  // TESTS_SUPPORT_PTRDRILL_STRING_LOOPS_H
