// The defined loops of ptrdrill's floating-point routines, written out step
// by step with no shortcut of any kind: the reference that the library's
// faster forms are compared with, bit for bit; and, for SumInArray, whose
// walk from both ends is its defined loop, the answer from every pair.
// Test-only.
//
// The loops are not bounded by their definition (a tiny divisor, a fraction
// whose sums never become whole), so each takes a budget of steps and says
// whether it finished within it; a comparison is only meaningful where it
// did. Where the definition itself has no meaning (a truncation of a value
// outside the `int` range), the loop stops there, unfinished.
#ifndef TESTS_SUPPORT_PTRDRILL_LOOPS_H
#define TESTS_SUPPORT_PTRDRILL_LOOPS_H

#include <cstdint>

// Power is the library's own plain loop (no shortcut), tested on its own
// against its stated values; the bisection below takes its powers from it.
#include <ptrdrill/PointersLibs.h>

namespace defined_loops {

// The value a loop left and whether it ended by its own test.
struct Outcome {
  double value;
  bool finished;
};

// While the value is greater than `div`, subtract `div`; what is left.
inline Outcome Module(double number, double div, std::int64_t budget) {
  double temp_number = number;
  for (std::int64_t step = 0; step < budget; ++step) {
    if (!(temp_number > div)) {
      return {temp_number, true};
    }
    temp_number = temp_number - div;
  }
  return {temp_number, !(temp_number > div)};
}

// While the value is at least `div`, add 1.0 to the count and subtract
// `div`; the count.
inline Outcome Divide(double number, double div, std::int64_t budget) {
  double temp_number = number;
  double count_high = 0.0;
  for (std::int64_t step = 0; step < budget; ++step) {
    if (!(temp_number >= div)) {
      return {count_high, true};
    }
    count_high = count_high + 1.0;
    temp_number = temp_number - div;
  }
  return {count_high, !(temp_number >= div)};
}

// Whether `value` lies where a truncation to `int` is defined.
inline bool TruncatesToInt(double value) {
  return value > -2147483649.0 && value < 2147483648.0;
}

// The whole condition: the sum truncated, cut to 16 bits and converted to
// float equals the sum narrowed to float (a NaN compares unequal).
// `value` must truncate to `int`.
inline bool Whole(double value) {
  const auto cut = static_cast<short int>(static_cast<int>(value));
  return static_cast<float>(cut) == static_cast<float>(value);
}

// The search of GetDenominator and GetCounter: add `number` to the running
// sum until the sum is whole, `budget` additions at most. `denominator`
// counts the copies in the sum.
struct Fraction {
  std::int64_t denominator;
  double sum;
  bool finished;
};

inline Fraction AddUntilWhole(double number, std::int64_t budget) {
  double temp_number = number;
  std::int64_t denominator = 1;
  for (std::int64_t additions = 0;; ++additions) {
    if (!TruncatesToInt(temp_number)) {
      break;  // the condition is not defined here
    }
    if (Whole(temp_number)) {
      return {denominator, temp_number, true};
    }
    if (additions == budget) {
      break;
    }
    denominator = denominator + 1;
    temp_number = temp_number + number;
  }
  return {denominator, temp_number, false};
}

// The sum GetCounter returns, truncated and cut to 16 bits.
inline short int Counter(const Fraction& fraction) {
  return static_cast<short int>(static_cast<int>(fraction.sum));
}

// The bisection of Sqrt, `budget` passes at most.
inline Outcome Sqrt(double number, short int root, std::int64_t budget) {
  double max = number;
  double min = 0.0;
  for (std::int64_t pass = 0; pass < budget; ++pass) {
    if (!(::Power(static_cast<float>(min), root) != number)) {
      return {min, true};
    }
    const double difference = (max - min) / 2.0;
    const double temp_min = min + difference;
    const double power_min = ::Power(static_cast<float>(temp_min), root);
    if (static_cast<float>(temp_min) == static_cast<float>(min)) {
      number = power_min;
    }
    const bool below = power_min <= number;
    const bool above = power_min > number;
    if (below) {
      min = temp_min;
    }
    if (above) {
      max = temp_min;
    }
  }
  return {min, !(::Power(static_cast<float>(min), root) != number)};
}

}  // namespace defined_loops

namespace every_pair {

// 1 when two different positions of array[0] to array[size] (none for a
// size of 0) hold values whose exact sum is `sum`, else 0: what SumInArray's
// walk answers for an ascending array, found without the walk.
inline short unsigned int SumInArray(const int* array, unsigned int size, int sum) {
  for (unsigned int i = 0; size > 0 && i < size; ++i) {
    for (unsigned int j = i + 1; j <= size; ++j) {
      if (static_cast<long long>(array[i]) + array[j] == sum) {
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace every_pair

#endif  // TESTS_SUPPORT_PTRDRILL_LOOPS_H
