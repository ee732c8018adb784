// The binade walk (BinadeWalk.h). That it takes the defined loop's steps is
// proved, and argued where the solver does not reach, in
// tests/proofs/binade_walk_proof.cpp (binade_walk_proof).
#include "BinadeWalk.h"

#include <cstdint>

namespace ptrdrill::internal {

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
// Register D19: a step that does not move the value ends it
    if (next == value) {
      break;  // step is at most half a unit of value: no step moves it
    }
    const Binade binade = BinadeOf(value);
    const bool inside = Room(value, binade, up) >=
                        LeastRoom(step, binade, MoreThanStep(kTest, binade));
// Register S15: the steps inside a binade counted at once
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
