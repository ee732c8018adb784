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
// exponent is at most 14, so they always lie after the binary point. Their
// test in Classify is a filter for the common case only: without it (any
// other mask, 0 included) the answers are the same.
constexpr std::uint64_t kLowKeptBits = std::uint64_t{0xFF} << kDroppedBits;

// The bits of a double, read as an integer.
std::uint64_t BitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }

// The mantissa field, and the bit above it that a normal double implies.
constexpr std::uint64_t kMantissaField = (std::uint64_t{1} << kMantissaBits) - 1;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kMantissaBits;

// The binade of a positive finite double as far as rounding goes: the 2^52
// doubles whose bits run from `low` up to, not including, `top`, the bits of
// the next binade's first double. They are the consecutive multiples of the
// binade's unit, 2^(scale - 1075), `scale` being the exponent field (1 for
// the subnormals, whose binade starts at 0). So the bits of positive doubles
// count units: a move by k units within a binade (or onto its top) moves
// the bits by k, and every result that rounds into the binade is one of its
// doubles.
struct Binade {
  std::uint64_t low;
  std::uint64_t top;
  std::uint64_t scale;
};

Binade BinadeOf(double t) {
  const std::uint64_t biased = BitsOf(t) >> kMantissaBits;
  const std::uint64_t low = biased << kMantissaBits;
  return {low, low + kHiddenBit, biased == 0 ? 1 : biased};
}

// How a walk moves, and while: down by its step while the value is above the
// step (Module) or at least the step (Divide), or up by its step while the
// value is below 1 (the sums of GetDenominator below 1).
enum class While { kAbove, kAtLeast, kBelowOne };

bool GoesOn(double value, double step, While test) {
  switch (test) {
    case While::kAbove:
      return value > step;
    case While::kAtLeast:
      return value >= step;
    case While::kBelowOne:
      return value < 1.0;
  }
  return false;
}

// The room of `value` in its binade `b`, in units: down to low, or up to
// top.
std::uint64_t Room(double value, const Binade& b, bool up) {
  return up ? b.top - BitsOf(value) : BitsOf(value) - b.low;
}

// The least room, in units of `b`, with which a step of `step` stays in the
// binade, and passes the walk's test there. With step / u = q + f (q whole,
// 0 <= f < 1): going down, value - step >= low needs ceil(step / u) units of
// room; going up, value + step < top needs more than step / u, q + 1 units,
// and so does a step down of Module, whose strict test asks for more than
// step / u at the subnormal binade, where low is 0 (`more_than_step`). A
// step of 2^60 units or more needs more room than any binade has. Safe
// direction: a least room too large only makes the walk take a step one at
// a time; one too small would count a step that leaves the binade.
std::uint64_t LeastRoom(double step, const Binade& b, bool more_than_step) {
  const std::uint64_t bits = BitsOf(step);
  const std::uint64_t biased = bits >> kMantissaBits;
  // step = mantissa * 2^(step_scale - 1075), like the units of a binade.
  const std::uint64_t mantissa = (bits & kMantissaField) | (biased != 0 ? kHiddenBit : 0);
  const std::uint64_t step_scale = biased != 0 ? biased : 1;
  std::uint64_t q = 0;
  bool fraction = false;
  if (step_scale >= b.scale) {
    const std::uint64_t left = step_scale - b.scale;
    q = left > 7 ? std::uint64_t{1} << 60 : mantissa << left;
  } else {
    const std::uint64_t right = b.scale - step_scale;
    q = right >= 64 ? 0 : mantissa >> right;
    fraction = right >= 64 || (mantissa & ((std::uint64_t{1} << right) - 1)) != 0;
  }
  return more_than_step || fraction ? q + 1 : q;
}

// The walk's direction and whether its least room asks for more than the
// step, from its test.
bool Up(While test) { return test == While::kBelowOne; }

bool MoreThanStep(While test, const Binade& b) {
  return test == While::kBelowOne || (test == While::kAbove && b.low == 0);
}

// The number of steps of `per_step` units each, from i = 0, with
// room - i * per_step >= least: (room - least) / per_step + 1. The room is at
// least the least room, and per_step is from 1 to the least room. Safe
// direction, as in StepsInside: too few steps only leave some to take one at
// a time, one too many leaves the binade.
std::uint64_t StepsWithRoom(std::uint64_t room, std::uint64_t least,
                            std::uint64_t per_step) {
  return (room - least) / per_step + 1;
}

// Where a walk ended: its value and its number of steps.
struct Walk {
  double value;
  std::uint64_t steps;
};

// The one-step rule of a walk. Inside a binade with unit u, a step from
// value = m * u that stays inside lands on the multiple of u nearest to
// value -/+ step: it moves by k units, k being step / u rounded to an
// integer, at an exact half to the one of its two neighbours that leaves
// m -/+ k even. So every step inside moves by the same k, except at a half,
// where k depends on the parity of m; but each such step leaves m even, and
// from an even m it is the same k again. (A step up that lands on top
// leaves m = 2^52 in the binade above: even as well.) So after one step that
// stayed inside, every further one that stays inside moves by as many units
// as the next: StepsInside counts them at once.
//
// The steps that a walk at `value`, whose last step stayed in its binade
// `b`, takes at once; `next` is where its next step takes it, and that step
// stays in `b` (Room at least LeastRoom) and moves it. Each of them moves
// the value by the units of that next step, per_step, and step i (from 0)
// stays in `b` and passes the walk's test while
// room - i * per_step >= least. Returns where those steps end and how many
// they are.
// Counting one step too few is safe: the walk then takes it one at a time.
// One too many is wrong: that step leaves the binade, where the unit differs.
Walk StepsInside(double value, double next, double step, const Binade& b,
                 While test) {
  const bool up = Up(test);
  const std::uint64_t per_step =
      up ? BitsOf(next) - BitsOf(value) : BitsOf(value) - BitsOf(next);
  const std::uint64_t taken = StepsWithRoom(
      Room(value, b, up), LeastRoom(step, b, MoreThanStep(test, b)), per_step);
  // taken * per_step is at most room: the value stays in the binade.
  const std::uint64_t moved = taken * per_step;
  return {std::bit_cast<double>(up ? BitsOf(value) + moved : BitsOf(value) - moved),
          taken};
}

// The loop of Module and Divide, and of the sums of GetDenominator below 1:
// `step` is subtracted from `start` (or added to it) while the value passes
// `test`, stopping also before a step that would not change the value.
// `start` and `step` are positive. Steps that stay in their binade are
// counted a binade at a time (StepsInside), so a binade costs a few steps,
// whatever the number of steps in it; a value passes at most about 2100
// binades.
Walk WalkByBinades(double start, double step, While test) {
  const bool up = Up(test);
  double value = start;
  std::uint64_t steps = 0;
  bool settled = false;  // the last step stayed in its binade
  while (GoesOn(value, step, test)) {
    const double next = up ? value + step : value - step;
    // Register D19: a step that does not move the value ends it
    if (next == value) {
      break;  // step is at most half a unit of value: no step moves it
    }
    const Binade binade = BinadeOf(value);
    const bool inside = Room(value, binade, up) >=
                        LeastRoom(step, binade, MoreThanStep(test, binade));
    // Register S15: the steps inside a binade counted at once
    if (inside && settled) {
      const Walk run = StepsInside(value, next, step, binade, test);
      value = run.value;
      steps += run.steps;
      settled = false;
      continue;
    }
    settled = inside;
    value = next;
    ++steps;
  }
  return {value, steps};
}

// What a running sum of GetDenominator means for its search.
enum class RunningSum {
  kNotWhole,     // the search goes on
  kWhole,        // its truncation, cut and converted, equals its narrowing
  kBeyondRange,  // narrowed beyond the 16-bit range, as every later sum is
};

// Classifies the running sum `t`, from its bits where they suffice.
//
// Between 2^-149 and 1 in magnitude a sum is never whole: its truncation is
// 0 while its narrowing is not (it narrows to a fraction, or to 1.0F within
// 2^-25 of 1).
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
// Register S17: the whole test from the bits
RunningSum Classify(double t) {
  const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(t) & ~kSignBit;
  // 2^-149 < |t| < 1: truncates to 0, narrows to a float other than 0.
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
    // Register D21: the search stops beyond the range
    return RunningSum::kBeyondRange;
  }
  const auto whole = static_cast<short int>(static_cast<int>(t));
  return static_cast<float>(whole) == narrowed ? RunningSum::kWhole
                                               : RunningSum::kNotWhole;
}

// The whole window. A sum of magnitude from 1 up to 2^15 is whole exactly
// when its fraction, in units of its binade, is at most half a float unit,
// 2^28 units in every binade (Classify's kDroppedHalf): narrowing keeps the
// top 24 of the 53 bits, so a fraction up to half a float unit rounds back
// onto the whole number (at exactly half to it too, as every whole number
// below 2^15 is an even float), where the truncation is; a larger one
// narrows to a fraction or onto the next whole number, away from the
// truncation. With the binade from 2^j, a sum is 2^(52 - j) units per 1, so
// its fraction is its bits modulo 2^(52 - j). A positive sum past
// 32767 + 2^-10 narrows beyond the range; no negative sum below 2^15 in
// magnitude does.
// Register S17: the whole window
constexpr double kLastInRange = 32767.0 + 0x1p-10;

// No step found.
constexpr std::uint64_t kNoStep = ~std::uint64_t{0};

// The least x from 0 to `limit` with lo <= (k * x) mod m <= hi, or kNoStep;
// 0 <= k < m, 0 <= lo <= hi < m, and k * limit below 2^63.
//
// If lo is 0, x = 0. Otherwise, before (k * x) first wraps past m, the
// multiples of k reach lo first at x = ceil(lo / k): that is the answer if it
// is at most hi. If it is not, [lo, hi] lies strictly between two multiples
// of k (its length is below k), so a solution wraps y >= 1 times: k * x lies
// in [lo + m * y, hi + m * y], which holds a multiple of k exactly when
// (m * y) mod k lies in [k - hi % k, k - lo % k] (both within 1 to k - 1, as
// lo % k > 0 and hi % k >= lo % k). The least such y gives the least x,
// ceil((lo + m * y) / k), and it is found the same way with (m % k, k) in
// place of (k, m), as in Euclid's algorithm: O(log m) levels. A solution
// with x at most `limit` has y at most (k * limit - lo) / m, which bounds
// the level below, and whose product with m % k is below k * limit: no
// product wraps at any level.
// Register S18: the progression search
std::uint64_t FirstInWindow(std::uint64_t k, std::uint64_t m, std::uint64_t lo,
                            std::uint64_t hi, std::uint64_t limit) {
  if (lo == 0) {
    return 0;
  }
  if (k == 0) {
    return kNoStep;
  }
  const std::uint64_t x = (lo + k - 1) / k;
  if (x > limit) {
    return kNoStep;
  }
  if (k * x <= hi) {
    return x;
  }
  const std::uint64_t y =
      FirstInWindow(m % k, k, k - hi % k, k - lo % k, (k * limit - lo) / m);
  if (y == kNoStep) {
    return kNoStep;
  }
  const std::uint64_t wrapped = (lo + m * y + k - 1) / k;
  return wrapped <= limit ? wrapped : kNoStep;
}

// The first of the steps 1 to `n` (each of `per_step` units, from a sum
// whose bits are `bits`) that lands on a whole sum of the binade, where a
// whole number is `units_per_one` (a power of two) units; 0 when none does.
// Step i lands on fraction (bits + i * per_step) mod units_per_one, in the
// whole window when that is at most kDroppedHalf. per_step * n is below
// 2^62.
// Register S18: the progression search
std::uint64_t FirstWholeStep(std::uint64_t bits, std::uint64_t per_step,
                             std::uint64_t units_per_one, std::uint64_t n) {
  const std::uint64_t mask = units_per_one - 1;
  const std::uint64_t k = per_step & mask;
  const std::uint64_t first = (bits + k) & mask;
  if (first <= kDroppedHalf) {
    return 1;
  }
  // Steps 2 on: (first + x * k) mod units_per_one in [0, kDroppedHalf] for
  // x = i - 1, that is (x * k) mod units_per_one in
  // [units_per_one - first, units_per_one - first + kDroppedHalf].
  const std::uint64_t x =
      FirstInWindow(k, units_per_one, units_per_one - first,
                    units_per_one - first + kDroppedHalf, n - 1);
  return x == kNoStep ? 0 : x + 1;
}

// Where the search of GetDenominator and GetCounter stops: the running sum,
// the count of copies of the number in it, and whether the defined loop
// ends there.
struct Search {
  double sum;
  std::uint64_t denominator;
  bool ends;
};

// Adds `number` to the running sum until the sum is whole or beyond the
// range (Classify).
//
// A sum of magnitude between 2^-150 and 1 is never whole (its truncation is
// 0, its narrowing is not), so while the sums stay below 1 none is tested:
// they are walked on magnitudes (rounding is symmetric) a binade at a time,
// up to the first sum of at least 1, however many copies that takes. Below
// |number| = 2^-10 that saves more than the bookkeeping costs; from there the
// sums reach 1 within 1024 additions and are all tested as they come. Where
// the sums stop growing before they reach 1 (|number| at most 2^-54, and not
// narrowing to 0, which is whole at once), the defined loop never ends: the
// search ends there with `ends` false.
//
// From 1 up to 2^15 in magnitude, the sums of one binade that a settled walk
// reaches form an arithmetic progression of multiples of its unit (the
// one-step rule of StepsInside): the first whole one among them is found by
// its fraction (the whole window, FirstWholeStep) instead of testing each,
// and a positive walk is cut where the sums would pass kLastInRange. Every
// other sum is tested as it comes: the first kTestedFirst, where most
// searches end, and a few in each binade after them. From 2^15 on, a sum
// is whole or beyond the range within a few additions. So the count, at most
// 2^54 + 2^25, fits 64 bits, and a search costs a few operations a binade.
//
// The bounds of the walk below 1: a number of magnitude 2^-150 or less
// narrows to 0 and is whole at once, so it must not be walked (a larger
// lower bound is safe, a smaller one wrong); the upper bound, like
// kTestedFirst, only moves work between the ways of counting, and any value
// gives the same results.
//
// The sums tested one at a time before the search by binade starts.
constexpr int kTestedFirst = 1024;

Search AddUntilWhole(double number) {
  double temp_number = number;
  std::uint64_t count = 1;
  const double step = std::fabs(number);
  if (step > 0x1p-150 && step < 0x1p-10) {
    // Register S15: the sums below 1 walked by binades
    const Walk walk = WalkByBinades(step, step, While::kBelowOne);
    temp_number = std::copysign(walk.value, number);
    count += walk.steps;
    if (walk.value < 1.0) {
      // Register D20: sums that stall below 1
      return {temp_number, count, false};
    }
  }
  // Most searches end within a few hundred sums: the first ones are tested
  // as they come, in a loop that does nothing else.
  for (int tested = 0; tested < kTestedFirst; ++tested) {
    // The next sum is formed before this one is tested, so that its addition
    // goes first when both are ready to run.
    const double next = temp_number + number;
    if (Classify(temp_number) != RunningSum::kNotWhole) {
      return {temp_number, count, true};
    }
    ++count;
    temp_number = next;
  }
  bool settled = false;  // the last step stayed in its binade
  for (;;) {
    const double next = temp_number + number;
    if (Classify(temp_number) != RunningSum::kNotWhole) {
      break;
    }
    const double value = std::fabs(temp_number);
    bool inside = false;
    if (value >= 1.0 && value < 0x1p15) {
      const Binade b = BinadeOf(value);
      const std::uint64_t room = Room(value, b, true);
      const std::uint64_t least = LeastRoom(step, b, true);
      inside = room >= least;
      const std::uint64_t per_step = BitsOf(std::fabs(next)) - BitsOf(value);
      std::uint64_t n = inside ? StepsWithRoom(room, least, per_step) : 0;
      // A positive walk stops short of the sums beyond the range. Stopping
      // too early is safe (the sums after it are tested one at a time);
      // going past kLastInRange would step over a sum beyond the range.
      if (number > 0.0 && BitsOf(kLastInRange) - BitsOf(value) < n * per_step) {
        n = (BitsOf(kLastInRange) - BitsOf(value)) / per_step;
      }
      // Register S18: the progression search
      if (settled && n > 0) {
        const std::uint64_t units_per_one = kHiddenBit >> (b.scale - 1023);
        const std::uint64_t whole = FirstWholeStep(BitsOf(value), per_step, units_per_one, n);
        const std::uint64_t taken = whole != 0 ? whole : n;
        temp_number = std::copysign(
            std::bit_cast<double>(BitsOf(value) + taken * per_step), number);
        count += taken;
        settled = false;
        if (whole != 0) {
          break;
        }
        continue;
      }
    }
    settled = inside;
    ++count;
    temp_number = next;
  }
  return {temp_number, count, true};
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
  if (!search.ends) {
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
