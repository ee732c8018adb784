// Floating-point routines, each giving its defined loop's result bit for
// bit. Where the code departs from a loop, the argument that the result is
// the same stands beside it: Module and Divide, and the sums of
// GetDenominator and GetCounter below 1, are counted a binade at a time
// (BinadeWalk.h); the whole sums of GetDenominator and GetCounter are
// decided from their bits, and found by their fraction from 1 up
// (WholeSums.h); Sqrt forms its next midpoints before its comparison.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "BinadeWalk.h"
#include "PointersLibs.h"
#include "Truncate.h"
#include "WholeSums.h"

using ptrdrill::internal::AddUntilWhole;
using ptrdrill::internal::Search;
using ptrdrill::internal::TruncateToInt;
using ptrdrill::internal::WalkByBinades;
using ptrdrill::internal::While;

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
    // Register D23: a power of ten that truncates to 0
    return 0;  // a negative power of ten: no digits to take
  }
  return TruncateToInt(static_cast<double>(tens) * num) % tens;
}

double Sum(double number1, double number2) {
  const double result = number1 + number2;
  return result;
}

// The bisection as defined: each pass takes the midpoint of min (from 0)
// and max (from number) and the power of the midpoint narrowed to single
// precision; a power at most number moves min there, a greater one moves
// max. When the midpoint and min narrow to the same float, number is
// replaced by the midpoint's power, which ends the search: the loop runs
// while the power of min narrowed differs from number, and returns min. So
// the interval halves each pass until it is below the float spacing at the
// result, about 2^-24 of it: about 25 + log2(number / result) passes, and
// never more than about 1200 (from 2^1024 down to the spacing of the
// smallest floats, 2^-149).
//
// Here the loop runs in an order that leaves every result as it is.
//
// The loop test reads the power of min narrowed. Only a pass that moves min
// changes it, to the power just computed at the midpoint; a pass that moves
// max changes neither min nor number (number is replaced only where min
// moves too). So, after the first test, the loop ends exactly after a pass
// whose midpoint power equals number, or whose midpoint narrows to the same
// float as min (number then becomes that power and min moves): that pass
// returns its midpoint.
//
// No power is a NaN: the midpoints stay between 0 and number, so they are
// finite and narrow to a finite float or an infinity, and a product of 1.0
// and such factors, or its reciprocal, is never 0 times infinity. A power
// that is neither equal to number nor below it is therefore above it.
//
// Both midpoints that the next pass may take, the one of the upper half (if
// min moves) and the one of the lower half (if max moves), are written
// before the comparison, with the operations the next pass would do on the
// same values, so they are the same doubles. Neither depends on the power:
// the processor forms the one of the way it predicts while the power is
// computed, and the next narrowing does not wait for a subtraction, a
// division and an addition behind the comparison.
//
// Where the midpoint is max itself and its power is above number, the pass
// changes nothing, and neither would any later one: the loop as defined does
// not end. It happens where min and max are neighbouring doubles with a
// float boundary between them: the midpoint rounds onto one of the two, and
// onto min it would have ended the search. The search stops there with min.
double Sqrt(double number, short int root) {
  // Register D17: a NaN or infinite number comes back
  if (!std::isfinite(number)) {
    return number;
  }
  double max = number;
  double min = 0.0;
  if (Power(static_cast<float>(min), root) == number) {
    return min;
  }
  double temp_min = min + (max - min) / 2.0;
  for (;;) {
    const double power_min = Power(static_cast<float>(temp_min), root);
    // Register S14: both next midpoints formed before the test
    const double upper = temp_min + (max - temp_min) / 2.0;
    const double lower = min + (temp_min - min) / 2.0;
    if (static_cast<float>(temp_min) == static_cast<float>(min) ||
        power_min == number) {
      return temp_min;
    }
    if (power_min < number) {
      min = temp_min;
      temp_min = upper;
    } else {
      // Register D16: a pass that changes nothing ends the search
      if (temp_min == max) {
        return min;
      }
      max = temp_min;
      temp_min = lower;
    }
  }
}

double Module(double number, double div) {
  // Register D18: a divisor not above 0
  if (!(div > 0.0)) {
    return number;
  }
  return WalkByBinades(number, div, While::kAbove).value;
}

int GetDenominator(double number) {
  const Search search = AddUntilWhole(number);
  if (search.denominator == ptrdrill::internal::kNeverEnds) {
    // Register D20: sums that stall below 1
    return INT_MAX;
  }
  // The count of the defined loop is an int: it wraps modulo 2^32.
  // Register S19: a 64-bit count, wrapped once at the end
  return static_cast<int>(static_cast<std::uint32_t>(search.denominator));
}

short int GetCounter(double number) {
  return static_cast<short int>(TruncateToInt(AddUntilWhole(number).sum));
}

double Divide(double number, double div) {
  // Register D18: a divisor not above 0
  if (!(div > 0.0)) {
    return 0.0;
  }
  // The count grows by 1.0 a step and is exact up to 2^53, where adding 1.0
  // rounds back to 2^53.
  const std::uint64_t steps = WalkByBinades(number, div, While::kAtLeast).steps;
  // Register S16: the count as an integer, held at 2^53
  return static_cast<double>(std::min(steps, std::uint64_t{1} << 53));
}
