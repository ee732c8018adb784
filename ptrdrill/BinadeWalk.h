// The binade walk: the loop of Module and Divide, and of the sums of
// GetDenominator and GetCounter below 1, with the steps that stay in their
// binade counted a binade at a time.
//
// Its proof program is binade_walk_proof (tests/proofs/binade_walk_proof.cpp):
// the solver proves for every pair of doubles the one-step rule, the parity
// lemma, the bookkeeping of StepsInside as this code computes it (for the
// sums, up to 2^15, where the search by fraction keeps the same books) and
// the walk's inductive step (proof-long); the program argues how they
// compose into the walk. The one-step rule is argued beside StepsInside,
// below.
//
// Internal to the ptrdrill library; not installed. The functions that the
// walk and the search of WholeSums.cpp call inside their loops are defined
// here, inline: the archive is position-independent, where a function of
// external linkage is not inlined, so defined in a .cpp file each would be
// a call on every step.
#ifndef PTRDRILL_BINADE_WALK_H
#define PTRDRILL_BINADE_WALK_H

#include <bit>
#include <cstdint>

#include "DoubleBits.h"

namespace ptrdrill::internal {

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

inline Binade BinadeOf(double t) {
  const std::uint64_t biased = BitsOf(t) >> kMantissaBits;
  const std::uint64_t low = biased << kMantissaBits;
  return {low, low + kHiddenBit, biased == 0 ? 1 : biased};
}

// How a walk moves, and while: down by its step while the value is above the
// step (Module) or at least the step (Divide), or up by its step while the
// value is below 1 (the sums of GetDenominator below 1).
enum class While { kAbove, kAtLeast, kBelowOne };

// The test for any type with the comparisons of doubles: binade_walk_proof
// takes the solver's terms of it from here, where the walk takes its bool.
template <typename Value>
auto GoesOnFor(const Value& value, const Value& step, const Value& one, While test) {
  switch (test) {
    case While::kAbove:
      return value > step;
    case While::kAtLeast:
      return value >= step;
    case While::kBelowOne:
      break;
  }
  return value < one;
}

inline bool GoesOn(double value, double step, While test) {
  return GoesOnFor(value, step, 1.0, test);
}

// The room of `value` in its binade `b`, in units: down to low, or up to
// top.
inline std::uint64_t Room(double value, const Binade& b, bool up) {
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
inline std::uint64_t LeastRoom(double step, const Binade& b, bool more_than_step) {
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
inline bool Up(While test) { return test == While::kBelowOne; }

inline bool MoreThanStep(While test, const Binade& b) {
  return test == While::kBelowOne || (test == While::kAbove && b.low == 0);
}

// The number of steps of `per_step` units each, from i = 0, with
// room - i * per_step >= least: (room - least) / per_step + 1. The room is at
// least the least room, and per_step is from 1 to the least room. Safe
// direction, as in StepsInside: too few steps only leave some to take one at
// a time, one too many leaves the binade.
inline std::uint64_t StepsWithRoom(std::uint64_t room, std::uint64_t least,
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
inline Walk StepsInside(double value, double next, double step, const Binade& b, While test) {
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
Walk WalkByBinades(double start, double step, While test);

}  // namespace ptrdrill::internal

#endif  // PTRDRILL_BINADE_WALK_H
