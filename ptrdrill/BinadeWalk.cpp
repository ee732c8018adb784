// The binade walk (BinadeWalk.h). That it takes the defined loop's steps is
// proved, and argued where the solver does not reach, in
// tests/proofs/binade_walk_proof.cpp (binade_walk_proof). The walk's loop
// and every function it calls are in this file, so that the compiler sees
// them all and no call is left inside the loop.
#include "BinadeWalk.h"

#include <bit>
#include <cstdint>

#include "DoubleBits.h"

namespace ptrdrill::internal {

Binade BinadeOf(double t) {
  const std::uint64_t biased = BitsOf(t) >> kMantissaBits;
  const std::uint64_t low = biased << kMantissaBits;
  return {low, low + kHiddenBit, biased == 0 ? 1 : biased};
}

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

std::uint64_t Room(double value, const Binade& b, bool up) {
  return up ? b.top - BitsOf(value) : BitsOf(value) - b.low;
}

// With step / u = q + f (q whole, 0 <= f < 1): going down, value - step >= low
// needs ceil(step / u) units of room; going up, value + step < top needs more
// than step / u, q + 1 units, and so does a step down of Module, whose strict
// test asks for more than step / u at the subnormal binade, where low is 0.
// A step of 2^60 units or more needs more room than any binade has.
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

bool Up(While test) { return test == While::kBelowOne; }

bool MoreThanStep(While test, const Binade& b) {
  return test == While::kBelowOne || (test == While::kAbove && b.low == 0);
}

std::uint64_t StepsWithRoom(std::uint64_t room, std::uint64_t least, std::uint64_t per_step) {
  return (room - least) / per_step + 1;
}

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
Walk StepsInside(double value, double next, double step, const Binade& b, While test) {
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

namespace {

// The walk, compiled once for each test, so that no step asks which test
// it is.
template <While kTest>
Walk WalkWhile(double start, double step) {
  const bool up = Up(kTest);
  double value = start;
  std::uint64_t steps = 0;
  bool settled = false;  // the last step stayed in its binade
  while (GoesOn(value, step, kTest)) {
    const double next = up ? value + step : value - step;
    if (next == value) {
      break;  // step is at most half a unit of value: no step moves it
    }
    const Binade binade = BinadeOf(value);
    const bool inside = Room(value, binade, up) >=
                        LeastRoom(step, binade, MoreThanStep(kTest, binade));
    if (inside && settled) {
      const Walk run = StepsInside(value, next, step, binade, kTest);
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

}  // namespace

Walk WalkByBinades(double start, double step, While test) {
  switch (test) {
    case While::kAbove:
      return WalkWhile<While::kAbove>(start, step);
    case While::kAtLeast:
      return WalkWhile<While::kAtLeast>(start, step);
    case While::kBelowOne:
      return WalkWhile<While::kBelowOne>(start, step);
  }
  return {start, 0};
}

}  // namespace ptrdrill::internal
