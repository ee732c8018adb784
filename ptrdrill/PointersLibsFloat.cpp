// Floating-point routines, each defined by its loop.
//
// Module and Divide, and the sums of GetDenominator and GetCounter below 1,
// are counted a binade at a time instead of a step at a time; the results
// are those of the loops, bit for bit (the argument is given with each).
// The whole test of GetDenominator decides most sums from their bits.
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

// The binade of a positive finite double `t` as far as rounding goes: the
// doubles from `low` up to low + 2^52 * unit (2 * low, for a normal `t`) are
// the multiples of `unit` there, and so is every result that rounds into
// that span. The subnormals form one binade from 0, with the unit 2^-1074.
struct Binade {
  double low;
  double unit;
};

Binade BinadeOf(double t) {
  const std::uint64_t biased = std::bit_cast<std::uint64_t>(t) >> 52;
  if (biased == 0) {
    return {0.0, std::numeric_limits<double>::denorm_min()};
  }
  const double low = std::bit_cast<double>(biased << 52);
  return {low, low * 0x1p-52};
}

// The value a subtraction walk leaves and its number of steps.
struct Walk {
  double value;
  std::uint64_t steps;
};

// The loop of Module (`strict`: while the value is greater than `div`) and
// of Divide (while it is at least `div`): `div` is subtracted from `number`,
// stopping also before a subtraction that would not change the value.
// `div` must be greater than 0.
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
Walk SubtractWhile(double number, double div, bool strict) {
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

// Whether the search of GetDenominator ends at the running sum `t`: the sum
// is whole (its truncation, cut to 16 bits and converted to float, equals
// its narrowing), or its narrowing lies beyond the 16-bit range, where no
// later sum can be whole. Decided from the bits of `t` where they suffice:
//  - 2^-149 < |t| < 1: the narrowing is not 0 (the smallest float is 2^-149)
//    and at most 1 in magnitude, while the truncation is 0: not whole.
//  - 1 <= |t| < 32767: the narrowing lies in the range, and the double's
//    mantissa bits 29 to 51 are the ones it keeps, rounded by bits 0 to 28.
//    The exponent is at most 14, so bits 29 to 36 always lie after the
//    binary point. When they are not all 0 the sum is not whole: if they are
//    not all 1, the narrowing (which may add 1 to them) keeps a fraction; if
//    they are all 1, it either keeps a fraction or rounds up to the next
//    whole number away from zero, while the truncation stays below it.
//    When they are all 0, either the narrowing rounds up (bits 0 to 28 above
//    half a unit of bit 29; at exactly half it rounds down, to the even bit
//    29) and so keeps a fraction, or it is `t` with bits 0 to 28 dropped:
//    then it is whole exactly when no mantissa bit after the binary point is
//    left, and it then equals the truncation, which drops less than 1 from
//    the same magnitude.
//  - Every other sum (0, below 2^-149, from 32767 on, infinities, NaN) is
//    decided by the narrowing and truncation themselves, as defined; the
//    truncation only runs where the narrowing lies in the range.
bool EndsSearch(double t) {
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
    return false;
  }
  if (from_one) {
    const auto exponent = static_cast<unsigned>(magnitude >> 52) - 1023U;
    // Bits 29 to 36 are 0 here: the sum is whole when no bit after the
    // binary point is left above bit 28 and bits 0 to 28 round down.
    const std::uint64_t after_point = (1ULL << (52U - exponent)) - 1U;
    return (magnitude & after_point) <= (1ULL << 28);
  }
  const float narrowed = static_cast<float>(t);
  if (!(narrowed >= -32768.0F && narrowed <= 32767.0F)) {
    return true;
  }
  const auto whole = static_cast<short int>(static_cast<int>(t));
  return static_cast<float>(whole) == narrowed;
}

// Where the search of GetDenominator and GetCounter stops: the running sum
// and the count of copies of the number in it.
struct Search {
  double sum;
  int denominator;
};

// Adds `number` to the running sum until EndsSearch(sum), or until the sum
// holds INT_MAX copies.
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
    if (EndsSearch(temp_number) || count == INT_MAX) {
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
  if (!(div > 0.0)) {
    return number;
  }
  return SubtractWhile(number, div, true).value;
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
  return static_cast<double>(std::min(SubtractWhile(number, div, false).steps,
                                      std::uint64_t{1} << 53));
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
