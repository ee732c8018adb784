#include "arith.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

int DayCount(int packed) {
  const int year = packed % 10000;
  const int month = packed / 10000 % 100;
  const int day = packed / 1000000;
  return year * 365 + month * 30 + day;  // |count| < 2^22, no overflow
}

// Whether the subtraction loop of QuotientBySubtraction and
// RemainderBySubtraction takes a step at all: while a > b >= 1 it does.
// Subtracting a divisor of 0 would never bring a down, and a negative one
// would raise it past the int range: neither subtracts.
bool Subtracts(int a, int b) { return b >= 1 && a > b; }

// Divides *rest by p as often as it goes, p^e times, and returns
// 1 + p + ... + p^e: 1 when p does not divide it. The powers of p divide
// *rest, at most 2^31 - 1, and their sum stays below 2^32.
std::int64_t DividePowersOut(int* rest, int p) {
  std::int64_t power = 1;
  std::int64_t sum = 1;
  while (*rest % p == 0) {
    *rest /= p;
    power *= p;
    sum += power;
  }
  return sum;
}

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
  return x / IntegerPower(t, n - 1) <=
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
// `power_left_out` (FarAboveTheRoot or NearAboveTheRoot) up the power is left
// out.
double NewtonStep(double x, int n, double degree, double power_left_out,
                  double g) {
  if (g >= power_left_out) {
    return -g / degree;
  }
  return (x / IntegerPower(g, n - 1) - g) / degree;
}

// The smallest value of the cycle of Newton estimates through `start`, a
// value the estimate has already come back to.
double SmallestOfCycle(double x, int n, double degree, double power_left_out,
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

}  // namespace

int AddNumbers(const int* a, const int* b) {
  // Unsigned addition wraps modulo 2^32; the conversion back keeps the bits.
  return static_cast<int>(static_cast<unsigned>(*a) +
                          static_cast<unsigned>(*b));
}

void ExchangeNumbers(int* a, int* b) {
  const int kept = *a;
  *a = *b;
  *b = kept;
}

short unsigned int IsEven(const int* n) { return *n % 2 == 0 ? 1 : 0; }

short unsigned int IsOdd(const int* n) { return IsEven(n) == 0 ? 1 : 0; }

// While a > b >= 1 the loop takes b off a value above b, so it stops at the
// first value from 1 to b: the one congruent to a modulo b, which is
// (a - 1) % b + 1, reached after (a - 1) / b subtractions. An exact multiple
// thus keeps b as its rest (10 and 5 give 1 and 5). a - 1 cannot overflow:
// a > b >= 1.
int QuotientBySubtraction(const int* dividend, const int* divisor) {
  const int a = *dividend;
  const int b = *divisor;
  if (!Subtracts(a, b)) {
    return 0;
  }
  // The count is 16-bit: keep its low 16 bits, as its increments would.
  return static_cast<short int>((a - 1) / b);
}

int RemainderBySubtraction(const int* dividend, const int* divisor) {
  const int a = *dividend;
  const int b = *divisor;
  if (!Subtracts(a, b)) {
    return a;
  }
  return (a - 1) % b + 1;
}

int DoubleLargerBySmaller(const int* a, const int* b) {
  const int larger = *a > *b ? *a : *b;
  const int smaller = *a > *b ? *b : *a;
  unsigned result = static_cast<unsigned>(larger);
  // After 32 doublings every bit has left; a result of 0 stays 0.
  for (int i = 1; i < smaller && result != 0; ++i) {
    result += result;
  }
  return static_cast<int>(result);
}

// A candidate from 2 to n / 2 divides n exactly when n = i * j with both
// factors at least 2, and then the smaller factor is at most the square
// root, which for n >= 4 is at most n / 2. So the candidates up to the
// square root decide. i <= n / i is i * i <= n without overflow.
short unsigned int IsPrime(const int* n) {
  const int value = *n;
  for (int i = 2; i <= value / i; ++i) {
    if (value % i == 0) {
      return 0;
    }
  }
  return 1;
}

// The candidates 1 to n / 2 that divide n are the divisors of n below n
// (none for 1), so their sum is sigma(n) - n, where sigma(n), the sum of
// all divisors, is the product over the prime powers p^e of n of
// 1 + p + ... + p^e. Trial division finds those powers: 2, then each odd
// i in turn is divided out of the rest as often as it goes, so an i that
// divides the rest is a prime (its own factors went before it), and once i
// passes the square root of the rest, the rest is 1 or a prime p, whose sum
// is 1 + p. Each partial product is sigma of a divisor of n, at most
// sigma(n) < n * (1 + ln n) < 2^36: no wrap in 64 bits. A sum kept in an
// int, as the loop keeps it, wraps for many of the larger ints but lands on
// n for none, so the answers agree; the exhaustive test checks every int.
short unsigned int DivisorSumEqualsNumber(const int* n) {
  const int value = *n;
  if (value < 2) {
    return value == 0 ? 1 : 0;  // no candidate: the sum is 0
  }
  int rest = value;
  std::int64_t sigma = DividePowersOut(&rest, 2);
  for (int i = 3; i <= rest / i; i += 2) {
    // The bound's quotient tells whether i divides: one division a step.
    if (rest / i * i == rest) {
      sigma *= DividePowersOut(&rest, i);
    }
  }
  if (rest > 1) {
    sigma *= std::int64_t{rest} + 1;
  }
  return sigma - value == value ? 1 : 0;
}

double IntegerPower(double x, int e) {
  if (e < 0) {
    // -e in unsigned arithmetic: -2147483648 wraps to itself.
    return NthRoot(x, static_cast<int>(0u - static_cast<unsigned>(e)));
  }
  if (e == 0) {
    return 1.0;
  }
  double result = x;
  for (int i = 1; i < e; ++i) {
    const double product = result * x;
    // Every product is rounded on its own, so no shortcut gives the same
    // bits in general; but a product equal to the one before it, sign
    // included (-0 * -0 is +0), or NaN, is what every later one gives too.
    if (std::isnan(product) ||
        (product == result && std::signbit(product) == std::signbit(result))) {
      return product;
    }
    result = product;
  }
  return result;
}

double NthRoot(double x, int n) {
  if (n <= 0 || x < 0.0) {
    return -1.0;
  }
  if (n == 1) {
    return x;
  }
  // The first step would divide 0 by 0.
  if (x == 0.0) {
    return 0.0;
  }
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
  // and the cycle fits between two keeps, the estimate meets it again.
  double kept = std::numeric_limits<double>::quiet_NaN();  // equals no g
  std::int64_t next_keep = 1;
  double g = x / degree;
  for (std::int64_t steps = 1; steps <= max_steps; ++steps) {
    if (!nearer_tried && g < power_left_out && g >= power_left_out / 2.0) {
      power_left_out = NearAboveTheRoot(x, n, power_left_out);
      nearer_tried = true;
    }
    const double step = NewtonStep(x, n, degree, power_left_out, g);
    g += step;
    // A NaN step fails both comparisons and ends the loop.
    if (!(step <= -0.000001 || step >= 0.000001)) {
      return g;
    }
    if (g == kept) {
      return SmallestOfCycle(x, n, degree, power_left_out, g);
    }
    if (steps == next_keep) {
      kept = g;
      next_keep *= 2;
    }
  }
  return g;
}

int DateDifference(const int* date1, const int* date2) {
  const int count1 = DayCount(*date1);
  const int count2 = DayCount(*date2);
  const int difference = count1 > count2 ? count1 - count2 : count2 - count1;
  const int years = difference / 365;
  const int rest = difference - years * 365;
  const int months = rest / 30;
  const int days = rest - months * 30;
  return days * 1000000 + months * 10000 + years;
}
