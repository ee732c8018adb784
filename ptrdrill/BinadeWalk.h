// The binade walk: the loop of Module and Divide, and of the sums of
// GetDenominator and GetCounter below 1, with the steps that stay in their
// binade counted a binade at a time.
//
// Its proof program is binade_walk_proof (tests/proofs/binade_walk_proof.cpp):
// the solver proves for every pair of doubles the one-step rule, the parity
// lemma and the bookkeeping of StepsInside as this code computes it, and the
// program argues how they compose into the walk. The one-step rule is
// argued beside StepsInside, in BinadeWalk.cpp.
//
// Internal to the ptrdrill library; not installed.
#ifndef PTRDRILL_BINADE_WALK_H
#define PTRDRILL_BINADE_WALK_H

#include <cstdint>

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

// The binade of the positive finite double `t`.
Binade BinadeOf(double t);

// How a walk moves, and while: down by its step while the value is above the
// step (Module) or at least the step (Divide), or up by its step while the
// value is below 1 (the sums of GetDenominator below 1).
enum class While { kAbove, kAtLeast, kBelowOne };

// Whether a walk at `value` with the test `test` takes its next step.
bool GoesOn(double value, double step, While test);

// The room of `value` in its binade `b`, in units: down to low, or up to
// top.
std::uint64_t Room(double value, const Binade& b, bool up);

// The least room, in units of `b`, with which a step of `step` stays in the
// binade, and passes the walk's test there; `more_than_step` where the walk
// needs more room than the step itself (every step up, and a step down of
// Module at the subnormal binade). Safe direction: a least room too large
// only makes the walk take a step one at a time; one too small would count
// a step that leaves the binade.
std::uint64_t LeastRoom(double step, const Binade& b, bool more_than_step);

// The walk's direction and whether its least room asks for more than the
// step, from its test.
bool Up(While test);
bool MoreThanStep(While test, const Binade& b);

// The number of steps of `per_step` units each, from i = 0, with
// room - i * per_step >= least: (room - least) / per_step + 1. The room is at
// least the least room, and per_step is from 1 to the least room. Safe
// direction, as in StepsInside: too few steps only leave some to take one at
// a time, one too many leaves the binade.
std::uint64_t StepsWithRoom(std::uint64_t room, std::uint64_t least, std::uint64_t per_step);

// Where a walk ended: its value and its number of steps.
struct Walk {
  double value;
  std::uint64_t steps;
};

// The steps that a walk at `value`, whose last step stayed in its binade
// `b`, takes at once; `next` is where its next step takes it, and that step
// stays in `b` (Room at least LeastRoom) and moves it. Each of them moves
// the value by the units of that next step, per_step, and step i (from 0)
// stays in `b` and passes the walk's test while
// room - i * per_step >= least. Returns where those steps end and how many
// they are.
// Counting one step too few is safe: the walk then takes it one at a time.
// One too many is wrong: that step leaves the binade, where the unit differs.
Walk StepsInside(double value, double next, double step, const Binade& b, While test);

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
