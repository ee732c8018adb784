// Integer routines: a prime check by trial division up to Sqrt's root, a
// product by repeated addition, a pair search in an ascending array and a
// number of repeated digits.
#include "PointersLibs.h"
#include "Truncate.h"

using ptrdrill::internal::TruncateToInt;

// Every counter runs, with no early exit: one division each, up to 32765.
// The bound is truncated(1 + Sqrt(number, 2)): a square whose Sqrt comes
// back just short of its root keeps its root out (49 and 169 give 1), while
// 4, 9, 25 and 1073676289 (32767 squared) give 0. From 1073676290 on the
// bound reaches 32768, its 16-bit cut is negative, and no counter runs.
short unsigned int PrimeNumber(int number) {
  short unsigned int answer = 1;
  // 1 + Sqrt lies between 1 and 46342 for every int; the cut to 16 bits is
  // what makes the bound negative from 32768 on.
  const auto max = static_cast<short int>(
      TruncateToInt(1.0 + Sqrt(static_cast<double>(number), 2)));
  for (short int counter = 2; counter < max; ++counter) {
    answer = static_cast<short unsigned int>(answer *
                                             (number % counter != 0 ? 1 : 0));
  }
  return answer;
}

int Multiplication(short int number1, short int multiply) {
  int new_number = 0;
  // |number1| * multiply is at most 32768 * 32767: no overflow.
  while (multiply > 0) {
    new_number = new_number + number1;
    multiply = static_cast<short int>(multiply - 1);
  }
  return new_number;
}

// The defined walk: a left index from 0 and a right index from `size`
// moving toward each other, the left while the pair sum is below `sum`, the
// right while it is above; the two never name the same position. For values
// out of order that walk's answer is the routine's.
short unsigned int SumInArray(const int* array, unsigned int size, int sum) {
  short unsigned int answer = 0;
  unsigned int temp_size = size;
  unsigned int count = 0;
  while (count < temp_size && answer == 0) {
    // Added in 64 bits, the pair sum is exact for every pair of ints (and
    // exact as a double too): a pair beyond 32 bits never equals `sum`.
    // Register D24: the pair sum in 64 bits
    const long long temp_sum =
        static_cast<long long>(array[count]) + array[temp_size];
    answer = temp_sum == sum ? 1 : 0;
    if (sum > temp_sum) {
      ++count;
    }
    if (temp_sum > sum) {
      --temp_size;
    }
  }
  return answer;
}

unsigned int CreateMask(short unsigned int size,
                        short unsigned int digit_of_mask) {
  unsigned int mask = digit_of_mask;
  for (short unsigned int counter = 1; counter < size; ++counter) {
    mask = mask * 10U + digit_of_mask;
  }
  return mask;
}
