// Floating-point routines, each defined by its loop.
#include <climits>
#include <cmath>

#include "PointersLibs.h"
#include "Truncate.h"

namespace {

// Runs the additions of GetDenominator and GetCounter: `number` is added to
// the running sum until the sum is whole in the 16-bit range, or it can no
// longer become so. Writes the count of copies to `*denominator` and
// returns the sum reached.
double AddUntilWhole(double number, int* denominator) {
  double temp_number = number;
  int count = 1;
  for (;;) {
    const float narrowed = static_cast<float>(temp_number);
    // A sum is whole only where its narrowing lies in the 16-bit range, and
    // every later sum lies at least as far out, so a sum narrowed beyond the
    // range (or a NaN) ends the search. Inside the range the truncation
    // below cannot leave the `int` range.
    if (!(narrowed >= -32768.0F && narrowed <= 32767.0F)) {
      break;
    }
    const auto whole =
        static_cast<short int>(static_cast<int>(temp_number));
    if (static_cast<float>(whole) == narrowed || count == INT_MAX) {
      break;
    }
    ++count;
    temp_number = temp_number + number;
  }
  *denominator = count;
  return temp_number;
}

}  // namespace

double Power(float num, short int pow) {
  double new_num = 1.0;
  // -((2 * pow + 1) % 2): -1 for pow >= 0, +1 for pow < 0, the step that
  // brings pow to 0. 2 * pow + 1 fits in 32 bits for every 16-bit pow.
  const auto sign = static_cast<short int>(-((2 * pow + 1) % 2));
  while (pow != 0) {
    new_num = static_cast<double>(num) * new_num;
    pow = static_cast<short int>(pow + sign);
  }
  return sign == -1 ? new_num : 1.0 / new_num;
}

int GetRest(double num, short unsigned int count_digits) {
  const int tens =
      TruncateToInt(Power(10.0F, static_cast<short int>(count_digits)));
  if (tens == 0) {
    return 0;  // a negative power of ten: no digits to take
  }
  return TruncateToInt(static_cast<double>(tens) * num) % tens;
}

double Sum(double number1, double number2) {
  const double result = number1 + number2;
  return result;
}

double Sqrt(double number, short int root) {
  if (!std::isfinite(number)) {
    return number;
  }
  double max = number;
  double min = 0.0;
  // Power of min narrowed, kept from the pass that set min: the loop test
  // needs no power of its own.
  double power_at_min = Power(static_cast<float>(min), root);
  while (power_at_min != number) {
    const double difference = (max - min) / 2.0;
    const double temp_min = min + difference;
    const double power_min = Power(static_cast<float>(temp_min), root);
    if (static_cast<float>(temp_min) == static_cast<float>(min)) {
      number = power_min;
    }
    if (power_min <= number) {
      min = temp_min;
      power_at_min = power_min;
    }
    if (power_min > number) {
      // The midpoint rounds onto max only when min and max are neighbours;
      // with its power still above the target no pass can change anything.
      if (temp_min == max) {
        break;
      }
      max = temp_min;
    }
  }
  return min;
}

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

double Module(double number, double div) {
  double temp_number = number;
  if (!(div > 0.0)) {
    return temp_number;
  }
  while (temp_number > div) {
    const double next = temp_number - div;
    if (next == temp_number) {
      break;  // div is below half a unit of temp_number: no progress
    }
    temp_number = next;
  }
  return temp_number;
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

int GetDenominator(double number) {
  int denominator = 1;
  AddUntilWhole(number, &denominator);
  return denominator;
}

short int GetCounter(double number) {
  int denominator = 1;
  return static_cast<short int>(
      TruncateToInt(AddUntilWhole(number, &denominator)));
}

double Divide(double number, double div) {
  double temp_number = number;
  double count_high = 0.0;
  if (!(div > 0.0)) {
    return count_high;
  }
  while (temp_number >= div) {
    const double next = temp_number - div;
    if (next == temp_number) {
      break;  // as in Module: the subtraction no longer changes the value
    }
    count_high = count_high + 1.0;
    temp_number = next;
  }
  return count_high;
}

short unsigned int SumInArray(const int* array, unsigned int size, int sum) {
  short unsigned int answer = 0;
  unsigned int temp_size = size;
  unsigned int count = 0;
  while (count < temp_size && answer == 0) {
    // Added in 64 bits, the pair sum is exact for every pair of ints (and
    // exact as a double too): a pair beyond 32 bits never equals `sum`.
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
