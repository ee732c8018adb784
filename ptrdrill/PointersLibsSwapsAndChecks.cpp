// Swaps and branch-free predicates. Every wrap that Equality and
// NumBBiggerThenNumA rely on is done in unsigned 32-bit arithmetic and read
// back as a signed value, so no argument overflows a signed operation.
#include "PointersLibs.h"

void SwapNumbers(int* ptr_number1, int* ptr_number2) {
  const int temp_number = *ptr_number2;
  *ptr_number2 = *ptr_number1;
  *ptr_number1 = temp_number;
}

void SwapChars(char* ptr_char1, char* ptr_char2) {
  const char temp_char = *ptr_char2;
  *ptr_char2 = *ptr_char1;
  *ptr_char1 = temp_char;
}

short unsigned int ChangeBool(short unsigned int bool1) {
  const auto next = static_cast<short unsigned int>(bool1 + 1);
  const auto answer = static_cast<short unsigned int>(next & 1U);
  return answer;
}

namespace {

// (2 * value + 1) % 2 with the doubling and the addition wrapping: the
// dividend is odd, so this is 1 when it is positive and -1 when negative.
int SignFactor(unsigned int value) {
  const int odd = static_cast<int>(2U * value + 1U);
  return odd % 2;
}

}  // namespace

short unsigned int Equality(int number1, int number2) {
  const unsigned int sub =
      static_cast<unsigned int>(number1) - static_cast<unsigned int>(number2);
  const unsigned int magnitude =
      static_cast<unsigned int>(SignFactor(sub)) * sub;
  // magnitude + 1 is 1 only for sub == 0, and never 0 or -1.
  const int divisor = static_cast<int>(magnitude + 1U);
  const auto answer = static_cast<short unsigned int>(1 / divisor);
  return answer;
}

short unsigned int NumBBiggerThenNumA(int a, int b) {
  const unsigned int sub = static_cast<unsigned int>(a) -
                           static_cast<unsigned int>(b) + 1U;
  const unsigned int x =
      static_cast<unsigned int>(SignFactor(sub) + 1) * sub;  // 0 or 2 * sub
  // x is even, so x + 1 is odd: never 0, and 1 only for x == 0.
  const int divisor = static_cast<int>(x + 1U);
  const auto answer = static_cast<short unsigned int>(1 / divisor);
  return answer;
}

unsigned int SumOfTimesCharsArray1InCharsArray2(const char* array1,
                                                unsigned int array1_size,
                                                const char* array2,
                                                unsigned int array2_size) {
  unsigned int count = 0;
  // array1_size <= array2_size - position is the fit test
  // position + array1_size <= array2_size, without the sum wrapping. The
  // first test is what ends the walk for an empty array1, which fits at
  // every position below array2_size.
  // Register D30: the fit test without the sum's wrap
  for (unsigned int count_loop_array2 = 0;
       count_loop_array2 < array2_size &&
       array1_size <= array2_size - count_loop_array2;
       ++count_loop_array2) {
    unsigned int is_in = 1;
    // Register S21: the comparison stops at the first mismatch
    for (unsigned int count_loop_array1 = 0;
         count_loop_array1 < array1_size && is_in != 0; ++count_loop_array1) {
      is_in *= Equality(
          static_cast<signed char>(array1[count_loop_array1]),
          static_cast<signed char>(array2[count_loop_array2 + count_loop_array1]));
    }
    count += is_in;
  }
  return count;
}
