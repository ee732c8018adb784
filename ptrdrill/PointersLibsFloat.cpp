// Floating-point routines, each giving its defined loop's result bit for
// bit. Where the code departs from a loop, the argument that the result is
// the same stands beside it: Module and Divide, and the sums of
// GetDenominator and GetCounter below 1, are counted a binade at a time;
// Classify decides most running sums of GetDenominator from their bits;
// Sqrt forms its next midpoints before its comparison.
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "PointersLibs.h"
#include "Truncate.h"

using ptrdrill::internal::TruncateToInt;

namespace {

// The bit tests below read the double and float formats as IEEE 754
// binary64 and binary32 lay them out.
static_assert(std::numeric_limits<double>::is_iec559);
static_assert(std::numeric_limits<float>::is_iec559);

// The bits of a double: sign, 11 exponent bits, 52 mantissa bits.
constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1;
constexpr std::uint64_t kSignBit = std::bit_cast<std::uint64_t>(-0.0);
constexpr std::uint64_t kOne = std::bit_cast<std::uint64_t>(1.0);
constexpr std::uint64_t kTop = std::bit_cast<std::uint64_t>(32767.0);
constexpr std::uint64_t kSmallestFloat = std::bit_cast<std::uint64_t>(
    static_cast<double>(std::numeric_limits<float>::denorm_min()));  // 2^-149
// Narrowing a normal double keeps the top 23 of its 52 mantissa bits and
// rounds by the 29 it drops: bits 0 to 28, half being bit 28 alone.
constexpr int kDroppedBits =
    std::numeric_limits<double>::digits - std::numeric_limits<float>::digits;
constexpr std::uint64_t kDroppedHalf = std::uint64_t{1} << (kDroppedBits - 1);
// The lowest 8 bits that narrowing keeps, bits 29 to 36: below 32768 the
// exponent is at most 14, so they always lie after the binary point.
constexpr std::uint64_t kLowKeptBits = std::uint64_t{0xFF} << kDroppedBits;

// The binade of a positive finite double `t` as far as rounding goes: the
// doubles from `low` up to low + 2^52 * unit (2 * low, for a normal `t`) are
// the multiples of `unit` there, and so is every result that rounds into
// that span. The subnormals form one binade from 0, with the unit 2^-1074.
struct Binade {
  double low;
  double unit;
};

Binade BinadeOf(double t) {
  const std::uint64_t biased = std::bit_cast<std::uint64_t>(t) >> kMantissaBits;
  if (biased == 0) {
    return {0.0, std::numeric_limits<double>::denorm_min()};
  }
  const double low = std::bit_cast<double>(biased << kMantissaBits);
  return {low, low * std::numeric_limits<double>::epsilon()};
}

// The value a subtraction walk leaves and its number of steps.
struct Walk {
  double value;
  std::uint64_t steps;
};

// The test of a subtraction loop: Module's runs while the value is above
// `div`, Divide's while it is at least `div`.
enum class While { kAbove, kAtLeast };

// The loop of Module and Divide: `div` is subtracted from `number` while the
// value passes `test`, stopping also before a subtraction that would not
// change the value. `div` must be greater than 0.
//
// Inside a binade from L with unit u (BinadeOf), a value t = m * u with
// t - div >= L becomes the multiple of u nearest to t - div: t falls by
// k * u, k being div / u rounded to an integer, at an exact half the one of
// its two neighbours that leaves m - k even. So every such step falls by the
// same amount, except at a half, where it depends on the parity of m; but
// each step leaves m even there, and from an even m it is the same amount
// again. Once one such step has been taken, every further one falls by the
// amount of the next, as long as t - div >= L: they are counted at once.
// Steps that leave the binade are taken one at a time, so a binade costs a
// few steps, and the value passes at most about 2100 binades.
Walk SubtractWhile(double number, double div, While test) {
  const bool strict = test == While::kAbove;
  double temp_number = number;
  std::uint64_t count = 0;
  bool settled = false;  // the last step stayed in its binade
  while (strict ? temp_number > div : temp_number >= div) {
    const double next = temp_number - div;
    if (next == temp_number) {
      break;  // div is below half a unit of temp_number: no progress
    }
    const Binade binade = BinadeOf(temp_number);
    // Exact: both lie in the binade and are multiples of its unit. A NaN
    // (from infinities) fails the test.
    const bool inside = temp_number - binade.low >= div;
    if (inside && settled) {
      // In units: the `room` from low up to the value, the `fall` of the
      // next step, and div. Step i (from 0) stays inside while
      // room - i * fall >= ceil(div / unit), which also passes the loop
      // test, except in the subnormals (low 0), where Module's strict test
      // asks for one unit more.
      const double units = div / binade.unit;
      const auto room = static_cast<std::uint64_t>(
          (temp_number - binade.low) / binade.unit);
      const auto fall =
          static_cast<std::uint64_t>((temp_number - next) / binade.unit);
      const auto least = static_cast<std::uint64_t>(
          strict && binade.low == 0.0 ? std::floor(units) + 1.0
                                      : std::ceil(units));
      const std::uint64_t taken = (room - least) / fall + 1;
      temp_number -= static_cast<double>(taken * fall) * binade.unit;
      count += taken;
      settled = false;
      continue;
    }
    settled = inside;
    temp_number = next;
    ++count;
  }
  return {temp_number, count};
}

// What a running sum of GetDenominator means for its search.
enum class RunningSum {
  kNotWhole,     // the search goes on
  kWhole,        // its truncation, cut and converted, equals its narrowing
  kBeyondRange,  // narrowed beyond the 16-bit range, as every later sum is
};

// Classifies the running sum `t`, from its bits where they suffice.
//
// From 1 to 32767 in magnitude the narrowing lies in the 16-bit range, and
// a sum whose bits 29 to 36 are not all 0 is not whole: if they are not all
// 1, the narrowing (which may add 1 to them) keeps a fraction; if they are
// all 1, it either keeps a fraction or rounds up to the next whole number
// away from zero, while the truncation stays below it. When they are all 0,
// either the narrowing rounds up (bits 0 to 28 above half; at exactly half
// it rounds down, to the even bit 29) and so keeps a fraction, or it is `t`
// with bits 0 to 28 dropped: then it is whole exactly when no mantissa bit
// after the binary point is left, and it then equals the truncation, which
// drops less than 1 from the same magnitude.
RunningSum Classify(double t) {
  const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(t) & ~kSignBit;
  // 2^-149 < |t| < 1: narrows to a fraction, truncates to 0.
  const bool below_one =
      magnitude - (kSmallestFloat + 1U) < kOne - (kSmallestFloat + 1U);
  // 1 <= |t| < 32767: narrows into the range.
  const bool from_one = magnitude - kOne < kTop - kOne;
  // Combined without branches: one test decides the common case.
  if (below_one | (from_one & ((magnitude & kLowKeptBits) != 0))) [[likely]] {
    return RunningSum::kNotWhole;
  }
  if (from_one) {
    // Bits 29 to 36 are 0: whole when no bit after the point is left above
    // them and bits 0 to 28 round down.
    const auto exponent =
        static_cast<unsigned>((magnitude - kOne) >> kMantissaBits);
    const std::uint64_t after_point =
        (std::uint64_t{1} << (kMantissaBits - exponent)) - 1U;
    return (magnitude & after_point) <= kDroppedHalf ? RunningSum::kWhole
                                                     : RunningSum::kNotWhole;
  }
  // 0, |t| <= 2^-149, |t| >= 32767, infinities, NaN: as defined, the
  // truncation only where the narrowing lies in the range.
  const float narrowed = static_cast<float>(t);
  if (!(narrowed >= -32768.0F && narrowed <= 32767.0F)) {
    return RunningSum::kBeyondRange;
  }
  const auto whole = static_cast<short int>(static_cast<int>(t));
  return static_cast<float>(whole) == narrowed ? RunningSum::kWhole
                                               : RunningSum::kNotWhole;
}

// Where the search of GetDenominator and GetCounter stops: the running sum
// and the count of copies of the number in it.
struct Search {
  double sum;
  int denominator;
};

// Adds `number` to the running sum until the sum is whole or beyond the
// range (Classify), or until it holds INT_MAX copies.
//
// From 1 on, each sum is tested, and a search there ends within 2^25
// additions: the first sum past a whole number 2^k or more is whole once
// |number| is at most 2^(k-24), and the range ends at 2^15.
//
// A sum of magnitude between 2^-150 and 1 is never whole (its truncation is
// 0, its narrowing is not), so while the sums stay below 1 no test is
// needed, and they are counted a binade at a time as in SubtractWhile, on
// magnitudes (rounding is symmetric): inside [L, 2L) with unit u, a step from
// t = m * u with t + |number| < 2L becomes the nearest multiple of u in
// [L, 2L], and once one such step has been taken (leaving m even at a tie),
// every further one adds what the next does. A step that rounds up to 2L
// leaves an even multiple of the unit above, which serves that binade
// alike. Steps that leave the binade are taken one at a time. Each step adds
// more than half a unit (a sum of at most 2^31 copies is less than
// 2^53 * |number|), so every step moves the sum. From 2^-10 on, the sums
// reach 1 within 1024 additions, fewer than this bookkeeping would save, and
// are all tested as they come.
Search AddUntilWhole(double number) {
  double temp_number = number;
  int count = 1;
  const double step = std::fabs(number);
  if (step > 0x1p-150 && step < 0x1p-10) {
    double sum = step;
    bool settled = false;  // the last step was one inside its binade
    while (sum < 1.0 && count < INT_MAX) {
      const double next = sum + step;
      // In units of the binade: the `room` from the sum up to its top (exact:
      // both are multiples of the unit), and the least room for a step that
      // stays below the top, more than step / unit.
      const Binade binade = BinadeOf(sum);
      const auto room =
          static_cast<std::uint64_t>((2.0 * binade.low - sum) / binade.unit);
      const auto least =
          static_cast<std::uint64_t>(std::floor(step / binade.unit) + 1.0);
      const bool inside = room >= least;
      if (inside && settled) {
        // Step i (from 0) stays inside while room - i * rise >= least. The
        // count stops a step short of the last such step: that one, next to
        // the top, is taken one at a time like the steps after it.
        const auto rise =
            static_cast<std::uint64_t>((next - sum) / binade.unit);
        const std::uint64_t taken = std::min<std::uint64_t>(
            (room - least) / rise, static_cast<std::uint64_t>(INT_MAX - count));
        sum += static_cast<double>(taken * rise) * binade.unit;
        count += static_cast<int>(taken);
        settled = false;
        continue;
      }
      settled = inside;
      sum = next;
      ++count;
    }
    temp_number = std::copysign(sum, number);
  }
  for (;;) {
    // The next sum is formed before this one is tested, so that its addition
    // goes first when both are ready to run.
    const double next = temp_number + number;
    if (Classify(temp_number) != RunningSum::kNotWhole || count == INT_MAX) {
      break;
    }
    ++count;
    temp_number = next;
  }
  return {temp_number, count};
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

// The bisection as defined, in an order that leaves every result as it is.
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
      if (temp_min == max) {
        return min;
      }
      max = temp_min;
      temp_min = lower;
    }
  }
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
  if (!(div > 0.0)) {
    return number;
  }
  return SubtractWhile(number, div, While::kAbove).value;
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

int GetDenominator(double number) { return AddUntilWhole(number).denominator; }

short int GetCounter(double number) {
  return static_cast<short int>(TruncateToInt(AddUntilWhole(number).sum));
}

double Divide(double number, double div) {
  if (!(div > 0.0)) {
    return 0.0;
  }
  // The count grows by 1.0 a step and is exact up to 2^53, where adding 1.0
  // rounds back to 2^53.
  const std::uint64_t steps = SubtractWhile(number, div, While::kAtLeast).steps;
  return static_cast<double>(std::min(steps, std::uint64_t{1} << 53));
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
