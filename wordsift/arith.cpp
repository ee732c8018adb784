#include "arith.h"

#include <bit>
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

// The exponent e of a finite positive v from 2^-1022 up: 2^e <= v <
// 2^(e + 1). A smaller v gives -1023, and still v < 2^(e + 1).
int Binade(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  return static_cast<int>((bits >> 52) & 0x7ff) - 1023;
}

// One Newton step of NthRoot from the estimate g: what it adds to g.
// `x_bound` is Binade(x) + 56 for a finite x, and for an infinite one a
// value that no product below reaches.
//
// Far above the root the power need not be formed. With g >= 2^e, e >= 0,
// each of the products that make g^(n - 1) is at least the one before times
// 2^e (a scaling that is exact, or overflows to infinity, and rounding keeps
// the order), so the power is at least 2^(e * (n - 1)). When e * n >=
// Binade(x) + 56, x < 2^(e * n - 55) and x / power is at most 2^(e - 55): a
// quarter of the spacing of the doubles just below g. So x / power - g
// rounds to -g exactly, and the step is -g / n whatever the power.
double NewtonStep(double x, std::int64_t x_bound, int n, double degree,
                  double g) {
  if (g >= 1.0 && static_cast<std::int64_t>(Binade(g)) * n >= x_bound) {
    return -g / degree;
  }
  return (x / IntegerPower(g, n - 1) - g) / degree;
}

// The smallest value of the cycle of Newton estimates through `start`, a
// value the estimate has already come back to.
double SmallestOfCycle(double x, std::int64_t x_bound, int n, double degree,
                       double start) {
  double smallest = start;
  for (double g = start + NewtonStep(x, x_bound, n, degree, start);
       g != start; g += NewtonStep(x, x_bound, n, degree, g)) {
    if (g < smallest) {
      smallest = g;
    }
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
  // Subtracting 0 never brings a down; a negative divisor would raise it
  // past the int range.
  if (b <= 0 || a <= b) {
    return 0;
  }
  // The count is 16-bit: keep its low 16 bits, as its increments would.
  return static_cast<short int>((a - 1) / b);
}

int RemainderBySubtraction(const int* dividend, const int* divisor) {
  const int a = *dividend;
  const int b = *divisor;
  if (b <= 0 || a <= b) {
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
// (none for n = 1). They come in pairs i and n / i with i at most the square
// root: 1 goes without its partner n, a square root goes once. The sum, at
// most n * (1 + ln n) < 2^36, cannot wrap in 64 bits.
short unsigned int DivisorSumEqualsNumber(const int* n) {
  const int value = *n;
  std::int64_t sum = value >= 2 ? 1 : 0;
  for (int i = 2; i <= value / i; ++i) {
    if (value % i == 0) {
      const int partner = value / i;
      sum += i;
      if (partner != i) {
        sum += partner;
      }
    }
  }
  return sum == value ? 1 : 0;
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
    // A product equal to the one before, or NaN, repeats itself to the end.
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
  const std::int64_t x_bound = std::isinf(x)
                                   ? std::numeric_limits<std::int64_t>::max()
                                   : Binade(x) + 56;
  // A walk that ends takes at most about 725 * n steps (see the header); the
  // bound lies well above that, so only a walk that never ends can meet it.
  const std::int64_t max_steps = 1024 * static_cast<std::int64_t>(n) + 1024;
  double g = x / degree;
  // The first step has none before it; it counts as one that shrinks.
  double step = std::numeric_limits<double>::infinity();
  // Each step depends on g alone: once g comes back to a value it had, the
  // steps in between repeat for ever and none of them ends the loop. The
  // value kept for that test is taken where a step does not shrink, which
  // happens at least once in every turn of a cycle, and is replaced at such
  // a step only after `window` steps; the window grows each time, so a
  // cycle of any length is met.
  double mark = std::numeric_limits<double>::quiet_NaN();  // equals no g
  std::int64_t since_mark = 0;
  std::int64_t window = 0;
  for (std::int64_t steps = 0; steps < max_steps; ++steps) {
    const double previous = step;
    step = NewtonStep(x, x_bound, n, degree, g);
    g += step;
    // A NaN step fails both comparisons and ends the loop.
    if (!(step <= -0.000001 || step >= 0.000001)) {
      return g;
    }
    if (g == mark) {
      return SmallestOfCycle(x, x_bound, n, degree, g);
    }
    ++since_mark;
    if (!(std::fabs(step) < std::fabs(previous)) && since_mark > window) {
      mark = g;
      since_mark = 0;
      window = 2 * window + 16;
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
