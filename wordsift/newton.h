// Internal to the wordsift library, not installed: the machinery of
// IntegerPower and of NthRoot's Newton walk. The walk leaves the power out
// of a step where it cannot change the step: far above the root
// (FarAboveTheRoot, NearAboveTheRoot; proved by newton_power_skip_proof and
// newton_power_bound_proof) and from an estimate whose power overflowed
// (NewtonStep; newton_overflow_proof). It is cut after 2048 * n steps and
// ends a cycle as soon as it sees one; docs/design.md's register lists each
// of these departures from the loop as defined.
#ifndef WORDSIFT_NEWTON_H
#define WORDSIFT_NEWTON_H

#include <cmath>

namespace wordsift::internal {

// Far above the root a Newton step no longer depends on the power: the
// step (x / power - g) / n is -g / n exactly once x / power is at most a
// quarter of the spacing of the doubles above g, 2^(ilogb(g) - 54): then
// x / power - g rounds to -g (at g = 2^E, where the spacing below g is half
// the one above, a tie at 2^(E - 54) rounds to the even g). Safe direction:
// a larger exponent asks for a smaller quotient; 53 is wrong at powers of
// two.
constexpr int kQuarterSpacingBits = 54;

// The margin of FarAboveTheRoot: e * n >= ilogb(x) + kFarAboveMargin. The
// least that holds is 55 (for n = 2 there are x and g = 2^e that break 54);
// a larger margin only starts the skip higher.
constexpr int kFarAboveMargin = 56;

// x multiplied by itself e - 1 times, each product rounded to double, for
// e >= 1: IntegerPower's loop. Every product is rounded on its own, so no
// shortcut gives the same bits in general; but a product equal to the one
// before it, sign included (-0 * -0 is +0), or NaN, is what every later one
// gives too: the loop stops there.
inline double RepeatedProduct(double x, int e) {
  double result = x;
  for (int i = 1; i < e; ++i) {
    const double product = result * x;
    if (std::isnan(product) ||
        (product == result && std::signbit(product) == std::signbit(result))) {
      return product;
    }
    result = product;
  }
  return result;
}

// Returns the estimate 2^e, with e >= 0 the least such that
// e * n >= ilogb(x) + kFarAboveMargin, from which a Newton step of NthRoot is
// -g / n exactly; for an x that is not finite, NaN, which no estimate
// reaches. n >= 2.
double FarAboveTheRoot(double x, int n);

// Whether a Newton step of NthRoot is -g / n for every g >= t: it is when
// x / IntegerPower(t, n - 1) is at most 2^(ilogb(t) - kQuarterSpacingBits).
bool PowerLeftOutFrom(double x, int n, double t);

// Of an estimate t and the power of two `far_above`, the one from which the
// power is left out: t when it lies below far_above and PowerLeftOutFrom
// holds there, else far_above.
double CheckedThreshold(double x, int n, double t, double far_above);

// The estimate from which NthRoot leaves the power out, given the power of
// two `far_above` (FarAboveTheRoot, at least 2): the nearer
// 2^((ilogb(x) + kFarAboveMargin) / n) when PowerLeftOutFrom holds there,
// else `far_above`.
double NearAboveTheRoot(double x, int n, double far_above);

// One Newton step of NthRoot from the estimate g: what it adds to g, the
// bits of (x / IntegerPower(g, n - 1) - g) / degree. From *power_left_out up
// it is -g / degree, with no power formed; a power formed here that
// overflows lowers *power_left_out to g, for a finite x.
double NewtonStep(double x, int n, double degree, double* power_left_out,
                  double g);

// NthRoot's walk for n >= 2 and an x that is greater than 0 or NaN: Newton
// steps from x / n until one lies strictly between -0.000001 and 0.000001
// or is NaN (the estimate after it), until the estimate comes back to a
// value it had (the smallest value of that cycle), or for 2048 * n steps
// (the estimate then).
double NewtonWalk(double x, int n);

}  // namespace wordsift::internal

#endif  // WORDSIFT_NEWTON_H
