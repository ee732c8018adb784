// The whole sums of GetDenominator and GetCounter: the test that decides a
// running sum from its bits (Classify), the whole window of a binade from 1
// up to 2^15, and the search that adds the number until a sum is whole
// (AddUntilWhole), by binades below 1 and by fraction from 1 up.
//
// Its proof programs: classify_proof (tests/proofs/classify_proof.cpp)
// proves Classify and the whole window equal to the defined whole test for
// every double, and ClassifyFirstSum equal to Classify;
// progression_search_proof (tests/proofs/progression_search_proof.cpp)
// checks the progression search (FirstInWindow, FirstWholeStep), whose
// reduction is argued beside FirstInWindow in WholeSums.cpp. The walk below 1 is the binade walk
// (BinadeWalk.h, binade_walk_proof).
//
// Internal to the ptrdrill library; not installed. Classify,
// ClassifyFirstSum and FirstWholeStep, which the search calls inside its
// loops, are defined here, so that no call is left inside those loops but
// FirstInWindow's, once in a binade.
#ifndef PTRDRILL_WHOLE_SUMS_H
#define PTRDRILL_WHOLE_SUMS_H

#include <bit>
#include <cstdint>
#include <limits>

#include "DoubleBits.h"

namespace ptrdrill::internal {

// The narrowing of a sum is read as IEEE 754 binary32 lays it out.
static_assert(std::numeric_limits<float>::is_iec559);

inline constexpr std::uint64_t kOne = std::bit_cast<std::uint64_t>(1.0);
inline constexpr std::uint64_t kTop = std::bit_cast<std::uint64_t>(32767.0);
inline constexpr std::uint64_t kSmallestFloat = std::bit_cast<std::uint64_t>(
    static_cast<double>(std::numeric_limits<float>::denorm_min()));  // 2^-149
// Narrowing a normal double keeps the top 23 of its 52 mantissa bits and
// rounds by the 29 it drops: bits 0 to 28, half being bit 28 alone.
inline constexpr int kDroppedBits =
    std::numeric_limits<double>::digits - std::numeric_limits<float>::digits;
inline constexpr std::uint64_t kDroppedHalf = std::uint64_t{1} << (kDroppedBits - 1);
// The lowest 8 bits that narrowing keeps, bits 29 to 36: below 32768 the
// exponent is at most 14, so they always lie after the binary point. Their
// test in Classify is a filter for the common case only: without it (any
// other mask, 0 included) the answers are the same.
inline constexpr std::uint64_t kLowKeptBits = std::uint64_t{0xFF} << kDroppedBits;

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
//
// Classify's two filters, of the bits of |t|, each of which says "not
// whole" where it holds.
//
// 2^-149 < |t| < 1: truncates to 0, narrows to a float other than 0.
inline bool BelowOne(std::uint64_t magnitude) {
  return magnitude - (kSmallestFloat + 1U) < kOne - (kSmallestFloat + 1U);
}
// 1 <= |t| < 32767: narrows into the range.
inline bool FromOne(std::uint64_t magnitude) { return magnitude - kOne < kTop - kOne; }
// 1 <= |t| < 32767 with bits 29 to 36 not all 0.
inline bool KeptFraction(std::uint64_t magnitude) {
  const bool from_one = FromOne(magnitude);
  return from_one & ((magnitude & kLowKeptBits) != 0);
}
// 1 <= |t| < 32767 with bits 29 to 36 all 0: whole when no bit after the
// binary point is left above them and bits 0 to 28 round down. The
// exponent's low 6 bits, plus 1, count the places after the point from 2^52
// down: biased exponents 1023 to 1037 give 0 to 14.
inline bool RoundsBackWhole(std::uint64_t magnitude) {
  const auto places = static_cast<unsigned>((magnitude >> kMantissaBits) + 1U) & 63U;
  return (magnitude & (kMantissaField >> places)) <= kDroppedHalf;
}

// Register S17: the whole test from the bits
inline RunningSum Classify(double t) {
  const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(t) & ~kSignBit;
  // Combined without branches: one test decides the common case.
  const bool below_one = BelowOne(magnitude);
  const bool kept_fraction = KeptFraction(magnitude);
  if (below_one | kept_fraction) [[likely]] {
    return RunningSum::kNotWhole;
  }
  if (FromOne(magnitude)) {
    return RoundsBackWhole(magnitude) ? RunningSum::kWhole : RunningSum::kNotWhole;
  }
  // 0, |t| <= 2^-149, |t| >= 32767, infinities, NaN: as defined, the
  // truncation only where the narrowing lies in the range.
  const float narrowed = static_cast<float>(t);
// Register D21: the search stops beyond the range
  if (!(narrowed >= -32768.0F && narrowed <= 32767.0F)) {
    return RunningSum::kBeyondRange;
  }
  const auto whole = static_cast<short int>(static_cast<int>(t));
  return static_cast<float>(whole) == narrowed ? RunningSum::kWhole
                                               : RunningSum::kNotWhole;
}

// Classify(t) for a sum of a number whose sign bit is `sign` (0 or
// kSignBit), as the search's first sums test it. Its common case, a sum of
// the number's sign between 2^-149 and 32767 in magnitude whose bits 29 to
// 36 are not all 0, is not whole by both of Classify's filters, and is one
// range test and one bit test, that of bits read off the sum itself, so that
// the search's last step waits for as little as it can.
// Register S17: the first sums' whole test
inline RunningSum ClassifyFirstSum(double t, std::uint64_t sign) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(t);
  // |t| for a sum of the number's sign; 2^63 or more for a sum of the other
  // sign (a zero or a NaN), which neither range holds.
  const std::uint64_t magnitude = bits - sign;
  const bool in_range = magnitude - (kSmallestFloat + 1U) < kTop - (kSmallestFloat + 1U);
  if (in_range && (bits & kLowKeptBits) != 0) [[likely]] {
    return RunningSum::kNotWhole;
  }
  if (FromOne(magnitude)) {
    return RoundsBackWhole(magnitude) ? RunningSum::kWhole : RunningSum::kNotWhole;
  }
  return BelowOne(magnitude) ? RunningSum::kNotWhole : Classify(t);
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
inline constexpr double kLastInRange = 32767.0 + 0x1p-10;

// No step found.
inline constexpr std::uint64_t kNoStep = ~std::uint64_t{0};

// The least x from 0 to `limit` with lo <= (k * x) mod m <= hi, or kNoStep;
// 0 <= k < m, 0 <= lo <= hi < m, k * limit below 2^63, and lo + k at most
// 2^64, which every m up to 2^63 gives (the search calls it with m at most
// 2^52). Past that, ceil(lo / k) wraps: FirstInWindow(2^64 - 2, 2^64 - 1, 3,
// 2^64 - 4, 0) is 0, not kNoStep.
std::uint64_t FirstInWindow(std::uint64_t k, std::uint64_t m, std::uint64_t lo,
                            std::uint64_t hi, std::uint64_t limit);

// The first of the steps 1 to `n` (each of `per_step` units, from a sum
// whose bits are `bits`) that lands on a whole sum of the binade, where a
// whole number is `units_per_one` (a power of two) units; 0 when none does.
// Step i lands on fraction (bits + i * per_step) mod units_per_one, in the
// whole window when that is at most kDroppedHalf. per_step * n is below
// 2^62.
// Register S18: the progression search
inline std::uint64_t FirstWholeStep(std::uint64_t bits, std::uint64_t per_step,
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
// and the count of copies of the number in it, kNeverEnds where the defined
// loop does not end. Two words, so that it is returned in registers.
struct Search {
  double sum;
  std::uint64_t denominator;
};

// The count of a search whose defined loop never ends; every other count is
// at least 1.
inline constexpr std::uint64_t kNeverEnds = 0;

// Adds `number` to the running sum, from `number` itself, until the sum is
// whole or beyond the range (Classify), as the defined loop of
// GetDenominator does. Where the sums stop growing before they reach 1
// (|number| at most 2^-54, and not narrowing to 0, which is whole at once),
// the defined loop never ends: the search ends there, with the count
// kNeverEnds.
Search AddUntilWhole(double number);

}  // namespace ptrdrill::internal

#endif  // PTRDRILL_WHOLE_SUMS_H
