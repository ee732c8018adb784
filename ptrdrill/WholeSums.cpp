// The whole sums of GetDenominator and GetCounter (WholeSums.h): the
// recursion of the progression search, and the search in its three phases.
// Proof programs: classify_proof for the whole test and the whole window,
// progression_search_proof for FirstInWindow and FirstWholeStep.
#include "WholeSums.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "BinadeWalk.h"

namespace ptrdrill::internal {

// If lo is 0, x = 0. Otherwise, before (k * x) first wraps past m, the
// multiples of k reach lo first at x = ceil(lo / k): that is the answer if
// it is at most hi. If it is not, [lo, hi] lies strictly between two
// multiples of k: lo = ql * k + rl with rl > 0, and hi = ql * k + rh with
// rl <= rh < k. Then the least y >= 1 with (m * y) mod k in
// [k - rh, k - rl] (both ends within 1 to k - 1) gives the least x,
// ceil((lo + m * y) / k):
//   - Soundness: with t = (m * y) mod k in that range and
//     x = ceil((lo + m * y) / k), k * x = lo + m * y + d with
//     d = (-(rl + t)) mod k. As rl + t lies in [k - (rh - rl), k], d is at
//     most rh - rl, so k * x lies in [lo + m * y, hi + m * y]: x wraps y
//     times and (k * x) mod m lies in [lo, hi].
//   - Completeness: let (k * x) mod m = v lie in [lo, hi], and y = the
//     number of wraps, floor(k * x / m), so k * x = m * y + v. No multiple
//     of k lies in [lo, hi], so y >= 1; k * x - v = m * y, so
//     (m * y) mod k = (-v) mod k, which is k - (v mod k) with v mod k in
//     [rl, rh]: in the range above. And k * x >= lo + m * y gives
//     x >= ceil((lo + m * y) / k).
// That least y is found the same way with (m % k, k) in place of (k, m), as
// in Euclid's algorithm: O(log m) levels. As x grows with y, a solution with
// x at most `limit` has y at most (k * limit - lo) / m, which bounds the
// level below, and whose product with m % k is below k * limit: no product
// wraps at any level. Nor does a sum: lo + k - 1 by the domain (lo + k at
// most 2^64), and where a level goes on, limit >= x >= 1 puts k below 2^63,
// so lo + m * y + k - 1 is below k * limit + 2^63, and the next level's
// lo + k is below 2 * k. (progression_search_proof proves one level of this
// reduction with the solver at 6 and 8 bits, given that the next level
// answers the least; progression_search_exhaustive_test checks the routine
// against its loop for every modulus up to 2^8.)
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

namespace {

// The search, in three phases, each taking it on from where the one before
// left it: the walk below 1, the first sums, and the search by fraction from
// 1 up. Below 1 every sum is walked without a test; from 1 up to 2^15 every
// sum is tested as it comes, or found by its fraction in a binade's
// progression; from 2^15 on, a sum is whole or beyond the range within a few
// additions. So the count, at most 2^54 + 2^25, fits 64 bits, and a search
// costs a few operations a binade.

// Where a phase leaves the search: the running sum, the count of copies of
// the number in it, and whether the search is over there.
struct Phase {
  double sum;
  std::uint64_t denominator;
  bool over;
};

// The phase below 1. A sum of magnitude between 2^-150 and 1 is never whole
// (its truncation is 0, its narrowing is not), so while the sums stay below
// 1 none is tested: they are walked on magnitudes (rounding is symmetric) a
// binade at a time, up to the first sum of at least 1, however many copies
// that takes. Below |number| = 2^-10 that saves more than the bookkeeping
// costs; from there the sums reach 1 within 1024 additions and are all
// tested as they come. Where the sums stop growing before they reach 1, the
// search is over where they stall: the defined loop never ends.
//
// The bounds of the walk: a number of magnitude 2^-150 or less narrows to 0
// and is whole at once, so it must not be walked (a larger lower bound is
// safe, a smaller one wrong); the upper bound, like kTestedFirst, only moves
// work between the ways of counting, and any value gives the same results.
Phase WalkBelowOne(double number) {
  const double step = std::fabs(number);
  if (!(step > 0x1p-150 && step < 0x1p-10)) {
    return {number, 1, false};  // the first sum: number itself
  }
// Register S15: the sums below 1 walked by binades
  const Walk walk = WalkByBinades(step, step, While::kBelowOne);
  return {std::copysign(walk.value, number), 1 + walk.steps, walk.value < 1.0};
}

// The sums tested one at a time before the search by fraction starts.
constexpr std::uint64_t kTestedFirst = 1024;

// The phase of the first sums. Most searches end within a few hundred sums:
// the first kTestedFirst are tested as they come, in a loop that does
// nothing else. The search is over at the first of them that is whole or
// beyond the range. Each is tested by ClassifyFirstSum, Classify's answer
// (classify_proof) with its common case one range test and one bit test,
// which run beside the next addition. Where the loop ends, at the first
// sum that fails that test, the test has waited for the sum's bits and two
// operations, and the rest of the whole test for five more.
Phase TestFirstSums(double number, Phase from) {
  double sum = from.sum;
  std::uint64_t denominator = from.denominator;
  const std::uint64_t sign = BitsOf(number) & kSignBit;
  const std::uint64_t last = denominator + kTestedFirst;
  for (; denominator != last; ++denominator) {
    // The next sum is formed before this one is tested, so that its addition
    // goes first when both are ready to run.
    const double next = sum + number;
    if (ClassifyFirstSum(sum, sign) != RunningSum::kNotWhole) {
      return {sum, denominator, true};
    }
    sum = next;
  }
  return {sum, denominator, false};
}

// The steps that the search by fraction may take at once from a sum of
// magnitude `value` whose next sum has the magnitude `next`: from 1 up to
// 2^15, `inside` when that next step stays in its binade, and then `n`
// steps of `per_step` units each that stay in it (StepsWithRoom); none
// elsewhere.
struct Run {
  bool inside;
  std::uint64_t n;
  std::uint64_t per_step;
};

Run RunInBinade(double value, double next, double step, bool positive) {
  if (!(value >= 1.0 && value < 0x1p15)) {
    return {false, 0, 0};
  }
  const Binade b = BinadeOf(value);
  const std::uint64_t room = Room(value, b, true);
  const std::uint64_t least = LeastRoom(step, b, true);
  const bool inside = room >= least;
  const std::uint64_t per_step = BitsOf(next) - BitsOf(value);
  std::uint64_t n = inside ? StepsWithRoom(room, least, per_step) : 0;
  // A positive walk stops short of the sums beyond the range. Stopping too
  // early is safe (the sums after it are tested one at a time); going past
  // kLastInRange would step over a sum beyond the range.
  if (positive && BitsOf(kLastInRange) - BitsOf(value) < n * per_step) {
    n = (BitsOf(kLastInRange) - BitsOf(value)) / per_step;
  }
  return {inside, n, per_step};
}

// The phase of the search by fraction. From 1 up to 2^15 in magnitude, the
// sums of one binade that a settled walk reaches form an arithmetic
// progression of multiples of its unit (the one-step rule of StepsInside):
// the first whole one among them is found by its fraction (the whole window,
// FirstWholeStep) instead of testing each, and a positive walk is cut where
// the sums would pass kLastInRange. Every other sum is tested as it comes, a
// few in each binade. It goes on until a sum is whole or beyond the range.
// Out of line: the phases before it, which end most searches, then keep
// their few registers.
[[gnu::noinline]] Search SearchByFraction(double number, Phase from) {
  double sum = from.sum;
  std::uint64_t denominator = from.denominator;
  const double step = std::fabs(number);
  bool settled = false;  // the last step stayed in its binade
  for (;;) {
    const double next = sum + number;
    if (Classify(sum) != RunningSum::kNotWhole) {
      return {sum, denominator};
    }
    const double value = std::fabs(sum);
    const Run run = RunInBinade(value, std::fabs(next), step, number > 0.0);
// Register S18: the progression search
    if (settled && run.n > 0) {
      // In the binade from 2^j (j from 0 to 14), 2^(52 - j) units make 1.
      const std::uint64_t j = (BitsOf(value) >> kMantissaBits) - 1023;
      const std::uint64_t units_per_one = kHiddenBit >> j;
      const std::uint64_t whole =
          FirstWholeStep(BitsOf(value), run.per_step, units_per_one, run.n);
      const std::uint64_t taken = whole != 0 ? whole : run.n;
      sum = std::copysign(std::bit_cast<double>(BitsOf(value) + taken * run.per_step),
                          number);
      denominator += taken;
      if (whole != 0) {
        return {sum, denominator};
      }
      settled = false;
      continue;
    }
    settled = run.inside;
    ++denominator;
    sum = next;
  }
}

}  // namespace

Search AddUntilWhole(double number) {
  const Phase below_one = WalkBelowOne(number);
  if (below_one.over) {
// Register D20: sums that stall below 1
    return {below_one.sum, kNeverEnds};  // the sums stall
  }
  const Phase first_sums = TestFirstSums(number, below_one);
  if (first_sums.over) {
    return {first_sums.sum, first_sums.denominator};
  }
  return SearchByFraction(number, first_sums);
}

}  // namespace ptrdrill::internal
