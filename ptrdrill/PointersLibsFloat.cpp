// Floating-point routines, each defined by its loop.
//
// Module, Divide and the additions of GetDenominator and GetCounter run
// their steps exactly as defined, one rounded operation after the other; what
// is arranged for speed is only how often the loop is tested. A test that
// reads the value just computed competes with the next step for the same
// execution units and delays it, so those loops test a whole block of steps
// at once, or test each step with a few integer operations first, and take
// the steps one at a time, as defined, wherever that shortcut cannot decide.
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

#include "PointersLibs.h"
#include "Truncate.h"

using ptrdrill::internal::TruncateToInt;

namespace {

// Steps of Module and Divide taken between two tests of the loop.
constexpr int kBlock = 8;

// The whole condition of AddUntilWhole, decided from the bits of the sum `t`
// where they suffice. It asks whether the narrowing f of `t` lies in the
// 16-bit range and equals the truncation of `t` cut to 16 bits.
//  - 2^-149 < |t| < 1: f is not 0 (the smallest float is 2^-149) and at most
//    1 in magnitude, while the truncation is 0: not whole.
//  - 1 <= |t| < 32767: f lies in the range, and the double's mantissa bits 29
//    to 51 are the ones f keeps, rounded by bits 0 to 28. The exponent is at
//    most 14, so bits 29 to 36 always lie after the binary point.
//    When bits 29 to 36 are not all 0 the sum is not whole: if they are not
//    all 1, f (which may add 1 to them) keeps a fraction; if they are all 1,
//    f either keeps a fraction or rounds up to the next whole number away
//    from zero, while the truncation stays below it.
//    When they are all 0, either f rounds up (bits 0 to 28 above half a unit
//    of bit 29; at exactly half it rounds down, to the even bit 29) and so
//    keeps a fraction, or f is `t` with bits 0 to 28 dropped: then it is
//    whole exactly when no mantissa bit after the binary point is left, and
//    it then equals the truncation, which drops less than 1 from the same
//    magnitude.
//  - Every other sum (0, below 2^-149, from 32767 on, infinities, NaN) is
//    decided by the narrowing and truncation themselves, as defined; the
//    truncation only runs where the narrowing lies in the range.
// Returns 1 for a whole sum, 0 for one that is not, and 2 for a sum whose
// narrowing lies beyond the range (the search ends there too).
int WholeCondition(double t) {
  const std::uint64_t magnitude =
      std::bit_cast<std::uint64_t>(t) & 0x7FFFFFFFFFFFFFFFULL;
  constexpr std::uint64_t kSmallestFloat = 0x36A0000000000000ULL;  // 2^-149
  constexpr std::uint64_t kOne = 0x3FF0000000000000ULL;            // 1.0
  constexpr std::uint64_t kTop = 0x40DFFFC000000000ULL;            // 32767.0
  constexpr std::uint64_t kKept = 0xFFULL << 29;                   // bits 29-36
  const bool below_one =
      magnitude - (kSmallestFloat + 1U) < kOne - (kSmallestFloat + 1U);
  const bool from_one = magnitude - kOne < kTop - kOne;
  // Combined without branches: one test decides the common case.
  if (below_one | (from_one & ((magnitude & kKept) != 0))) [[likely]] {
    return 0;
  }
  if (from_one) {
    const auto exponent = static_cast<unsigned>(magnitude >> 52) - 1023U;
    const std::uint64_t after_point =
        ((1ULL << (52U - exponent)) - 1U) & ~((1ULL << 29) - 1U);
    const bool rounds_down = (magnitude & ((1ULL << 29) - 1U)) <= (1ULL << 28);
    return rounds_down && (magnitude & after_point) == 0 ? 1 : 0;
  }
  const float narrowed = static_cast<float>(t);
  if (!(narrowed >= -32768.0F && narrowed <= 32767.0F)) {
    return 2;
  }
  const auto whole = static_cast<short int>(static_cast<int>(t));
  return static_cast<float>(whole) == narrowed ? 1 : 0;
}

// Runs the additions of GetDenominator and GetCounter: `number` is added to
// the running sum until the sum is whole in the 16-bit range, or it can no
// longer become so. Writes the count of copies to `*denominator` and
// returns the sum reached.
double AddUntilWhole(double number, int* denominator) {
  double temp_number = number;
  int count = 1;
  for (;;) {
    // The next sum is formed before this one is tested, so that its addition
    // goes first when both are ready to run.
    const double next = temp_number + number;
    // A sum is whole only where its narrowing lies in the 16-bit range, and
    // every later sum lies at least as far out, so a sum narrowed beyond the
    // range (or a NaN) ends the search as well.
    if (WholeCondition(temp_number) != 0 || count == INT_MAX) {
      break;
    }
    ++count;
    temp_number = next;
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
  // Blocks of kBlock subtractions, tested once. With div > 0 no subtraction
  // raises the value, so the loop test holds at every step of a block when it
  // holds before the block's last one; and once a subtraction leaves the
  // value unchanged every later one does too, so the last one changes it only
  // when all did. A block that fails is dropped, and the loop below takes its
  // steps one at a time from the same value.
  for (;;) {
    double value = temp_number;
    for (int step = 1; step < kBlock; ++step) {
      value = value - div;
    }
    const double before_last = value;
    value = value - div;
    if (!(before_last > div && value != before_last)) {
      break;
    }
    temp_number = value;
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
  // Blocks of kBlock counted subtractions, tested once, as in Module.
  for (;;) {
    double value = temp_number;
    double count = count_high;
    for (int step = 1; step < kBlock; ++step) {
      count = count + 1.0;
      value = value - div;
    }
    const double before_last = value;
    count = count + 1.0;
    value = value - div;
    if (!(before_last >= div && value != before_last)) {
      break;
    }
    temp_number = value;
    count_high = count;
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
