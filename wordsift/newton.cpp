#include "newton.h"

#include <cstdint>
#include <limits>

namespace wordsift::internal {

// Returns the estimate 2^e, with e >= 0 the least such that
// e * n >= ilogb(x) + kFarAboveMargin, from which a Newton step of NthRoot is
// -g / n exactly; for an x that is not finite, where the argument below does
// not hold, NaN, which no estimate reaches.
//
// Let g >= 2^e. Each of the products that make g^(n - 1) is at least the one
// before times 2^e (a scaling that is exact, or overflows to infinity, and
// rounding keeps the order), so the power is at least 2^(e * (n - 1)); and
// x < 2^(ilogb(x) + 1) <= 2^(e * n - kFarAboveMargin + 1). So x / power is
// at most 2^(e + 1 - kFarAboveMargin) <= 2^(e - kQuarterSpacingBits) <=
// 2^(ilogb(g) - kQuarterSpacingBits), and the step is -g / n.
double FarAboveTheRoot(double x, int n) {
  if (!std::isfinite(x)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  const std::int64_t needed =
      static_cast<std::int64_t>(std::ilogb(x)) + kFarAboveMargin;
  // The smallest e >= 0 with e * n >= needed; at most 540, as n >= 2.
  const std::int64_t e = needed <= 0 ? 0 : (needed + n - 1) / n;
  return std::ldexp(1.0, static_cast<int>(e));
}

// Whether a Newton step of NthRoot is -g / n for every g >= t: it is when
// x / IntegerPower(t, n - 1) is at most 2^(ilogb(t) - kQuarterSpacingBits).
// For g >= t the power is at least the power of t (each rounded product is
// a monotone function of its factors), so x / power is at most the same
// quotient at t, and the bound at g is at least the one at t.
bool PowerLeftOutFrom(double x, int n, double t) {
  return x / RepeatedProduct(t, n - 1) <=
         std::ldexp(1.0, std::ilogb(t) - kQuarterSpacingBits);
}

// Of an estimate t and the power of two `far_above`, the one from which the
// power is left out: t when it lies below far_above and PowerLeftOutFrom
// holds there, else far_above.
double CheckedThreshold(double x, int n, double t, double far_above) {
  return t < far_above && PowerLeftOutFrom(x, n, t) ? t : far_above;
}

// The estimate from which NthRoot leaves the power out, given the power of
// two `far_above` (FarAboveTheRoot, at least 2): t = 2^((ilogb(x) +
// kFarAboveMargin) / n) when PowerLeftOutFrom holds there, else
// `far_above`. As x < 2^(ilogb(x) + 1), t^n is at least 2^(ilogb(x) +
// kFarAboveMargin), and so, with the margin 56 and kQuarterSpacingBits 54,
// x / t^(n - 1) < t * 2^-55 <= 2^(ilogb(t) - 54) with a factor of at
// least 2^(1/n) to spare, more than the roundings of the power (n - 2 of
// them), of exp2 and of the quotient take off (about n * 2^-51 at most). The
// check decides all the same (CheckedThreshold), so that t is never trusted
// on its own. t lies above far_above / 2, as far_above = 2^ceil(log2 t).
double NearAboveTheRoot(double x, int n, double far_above) {
  const double t = std::exp2(
      static_cast<double>(std::ilogb(x) + kFarAboveMargin) /
      static_cast<double>(n));
  return CheckedThreshold(x, n, t, far_above);
}

// One Newton step of NthRoot from the estimate g: what it adds to g. From
// *power_left_out (FarAboveTheRoot or NearAboveTheRoot) up the power is left
// out. A power that this step forms and that overflows lowers
// *power_left_out to g, for a finite x: the power is a monotone function of
// the estimate (each rounded product is monotone in its factors), so it
// overflows from g up, and there x / power is 0 and the step is
// (0 - g) / n, the bits of -g / n. Near a root whose power overflows just
// above it, the walk bounces between an estimate below the root and one
// whose power overflows; the second then forms no power.
double NewtonStep(double x, int n, double degree, double* power_left_out,
                  double g) {
  if (g >= *power_left_out) {
    return -g / degree;
  }
  const double power = RepeatedProduct(g, n - 1);
  if (power == std::numeric_limits<double>::infinity() && std::isfinite(x)) {
    *power_left_out = g;
  }
  return (x / power - g) / degree;
}

namespace {

// The smallest value of the cycle of Newton estimates through `start`, a
// value the estimate has already come back to.
double SmallestOfCycle(double x, int n, double degree, double* power_left_out,
                       double start) {
  // The walk goes once round the cycle, from the estimate after `start`
  // until it is back at `start`: a walk over estimates, not a counted loop.
  double smallest = start;
  double g = start + NewtonStep(x, n, degree, power_left_out, start);
  while (g != start) {
    if (g < smallest) {
      smallest = g;
    }
    g += NewtonStep(x, n, degree, power_left_out, g);
  }
  return smallest;
}

// The estimates of the last kRecentPowered steps that formed a power, the
// newest at `next` - 1 (modulo kRecentPowered). Every cycle of the walk
// has such a step (a step that leaves the power out goes down), so a cycle
// with at most kRecentPowered of them is seen as soon as the walk is back
// at one: near a root whose power overflows, where each of those steps
// costs n - 2 multiplications, a test that waits for a count to double
// would double them.
constexpr int kRecentPowered = 4;

// Below this degree a power costs few multiplications and a cycle's steps
// are cheap: the count's doubling finds its cycles soon enough, and the
// comparisons with the recent estimates would cost a short walk more than
// they save.
constexpr int kRecentFromDegree = 32;

struct RecentPowered {
  double estimates[kRecentPowered];
  int next;
};

bool SeenRecently(const RecentPowered& recent, double g) {
  bool seen = false;
  for (const double estimate : recent.estimates) {
    seen = seen || estimate == g;
  }
  return seen;
}

void Remember(RecentPowered* recent, double g) {
  recent->estimates[recent->next] = g;
  recent->next = (recent->next + 1) % kRecentPowered;
}

}  // namespace

double NewtonWalk(double x, int n) {
  const double degree = static_cast<double>(n);
  // The power is left out from here up: first the power of two of
  // FarAboveTheRoot; once the walk comes within a factor 2 below it, the
  // nearer NearAboveTheRoot, found then (one power more) and only then, as
  // most walks never come there and for a degree near 2^31 a power takes
  // seconds. When the power of two is 1 (e = 0), no nearer one is tried.
  double power_left_out = FarAboveTheRoot(x, n);
  bool nearer_tried = !(power_left_out >= 2.0);
  // The longest walk that ends starts just below DBL_MAX (the first estimate,
  // or the one a first step from below the root jumps to) and comes down by a
  // factor 1 - 1/n a step until the step, g / n, is below 0.000001: about
  // n * ln(DBL_MAX / (n * 0.000001)) < 724 * n steps, and a few near the
  // root. A walk that comes back to an estimate it had goes round for ever
  // (each step depends on g alone); the test below finds it within twice
  // the steps before its cycle, or twice the cycle's length, and one more
  // turn. The cut lies above both, so it only ends a walk whose cycle is
  // hundreds of times n long; it then gives the estimate it has.
  const std::int64_t max_steps = 2048 * static_cast<std::int64_t>(n);
  // The estimate after step 1, 2, 4, 8, ... is kept and each later one is
  // compared with it (Brent's method): once the kept one lies on the cycle
  // and the cycle fits between two keeps, the estimate meets it again. The
  // estimates of the recent steps that form a power are compared as well,
  // which finds a short cycle at once (RecentPowered).
  const double nan = std::numeric_limits<double>::quiet_NaN();  // equals no g
  double kept = nan;
  RecentPowered recent = {{nan, nan, nan, nan}, 0};
  const bool watch_recent = n >= kRecentFromDegree;
  std::int64_t next_keep = 1;
  double g = x / degree;
  for (std::int64_t steps = 1; steps <= max_steps; ++steps) {
    if (!nearer_tried && g < power_left_out && g >= power_left_out / 2.0) {
      power_left_out = NearAboveTheRoot(x, n, power_left_out);
      nearer_tried = true;
    }
    if (watch_recent && g < power_left_out) {
      if (SeenRecently(recent, g)) {
        return SmallestOfCycle(x, n, degree, &power_left_out, g);
      }
      Remember(&recent, g);
    }
    const double step = NewtonStep(x, n, degree, &power_left_out, g);
    g += step;
    // A NaN step fails both comparisons and ends the loop.
    if (!(step <= -0.000001 || step >= 0.000001)) {
      return g;
    }
    if (g == kept) {
      return SmallestOfCycle(x, n, degree, &power_left_out, g);
    }
    if (steps == next_keep) {
      kept = g;
      next_keep *= 2;
    }
  }
  return g;
}


}  // namespace wordsift::internal
