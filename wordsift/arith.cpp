#include "arith.h"

#include <cstdint>

#include "newton.h"
#include "subtraction.h"

namespace {

int DayCount(int packed) {
  const int year = packed % 10000;
  const int month = packed / 10000 % 100;
  const int day = packed / 1000000;
  return year * 365 + month * 30 + day;  // |count| < 2^22, no overflow
}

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
// Register S5: the closed forms of the subtraction loop
int QuotientBySubtraction(const int* dividend, const int* divisor) {
  const int a = *dividend;
  const int b = *divisor;
  if (!wordsift::internal::Subtracts(a, b)) {
    return 0;
  }
  // The count is 16-bit: keep its low 16 bits, as its increments would.
  return static_cast<short int>((a - 1) / b);
}

// Register S5: the closed forms of the subtraction loop
int RemainderBySubtraction(const int* dividend, const int* divisor) {
  const int a = *dividend;
  const int b = *divisor;
  if (!wordsift::internal::Subtracts(a, b)) {
    return a;
  }
  return (a - 1) % b + 1;
}

int DoubleLargerBySmaller(const int* a, const int* b) {
  const int larger = *a > *b ? *a : *b;
  const int smaller = *a > *b ? *b : *a;
  unsigned result = static_cast<unsigned>(larger);
  // After 32 doublings every bit has left; a result of 0 stays 0.
  // Register S4: a result of 0 stays 0
  for (int i = 1; i < smaller && result != 0; ++i) {
    result += result;
  }
  return static_cast<int>(result);
}

// A candidate from 2 to n / 2 divides n exactly when n = i * j with both
// factors at least 2, and then the smaller factor is at most the square
// root, which for n >= 4 is at most n / 2. So the candidates up to the
// square root decide. i <= n / i is i * i <= n without overflow.
// Register S1: candidates up to the square root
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
// sigma(n) < n * (1 + ln n) < 2^36: no wrap in 64 bits. The loop keeps its
// sum in an int, which wraps modulo 2^32 for 133,282,007 ints, from
// 537,213,600 up (4,516,773 of them pass 2^32 and wrap to a value of 0 or
// more), but for none does the wrapped sum equal n: the nearest,
// 1,701,947,520, sums to 2^32 + n - 256. So the sum kept whole gives the
// loop's answer for every int, which the exhaustive test checks.
// Register S2: the sum from the prime factors
short unsigned int DivisorSumEqualsNumber(const int* n) {
  const int value = *n;
  // Register D11: half summed, and every int a candidate's range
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
  return wordsift::internal::RepeatedProduct(x, e);
}

// For n >= 2 and an x above 0 or NaN, the walk of newton.cpp. Each step
// adds (x / IntegerPower(estimate, n - 1) - estimate) / n; the walk ends at
// a step strictly between -0.000001 and 0.000001 or NaN and returns the
// estimate after it. A power that underflows to 0 on the way (a small x / n
// with a large degree: NthRoot(2.0, 2147483647)) makes the walk NaN.
// A walk that comes back to an estimate it had goes round for ever with no
// step small enough to end it; it then returns the smallest value of that
// cycle. This happens near roots of 2^33 and more, where neighbouring
// doubles lie 0.000001 or more apart (mostly two neighbours in turn), and
// where the power overflows just above the root: x in the top binade with n
// from about 2,700 to 300,000, where the walk bounces between an estimate
// below the root and one whose power overflows. The walk is cut after
// 2048 * n steps, more than a walk that ends takes or than the cycle test
// needs, unless a cycle is hundreds of times n long; a walk cut there gives
// the estimate it has (the walk's last).
// Cost: up to about 724 * n steps for a walk that ends, as a step from far
// above the root takes off about 1/n of the estimate; never more than the
// cut and one turn of a cycle. A step near the root forms the power, n - 2
// multiplications; a walk that bounces near an overflowing power forms some
// 10 to 15 * n of them before its cycle: 10 to 15 * n^2 multiplications.
double NthRoot(double x, int n) {
  if (n <= 0 || x < 0.0) {
    return -1.0;
  }
  if (n == 1) {
    return x;
  }
  // The first step would divide 0 by 0.
  // Register D12: the root of 0 is 0
  if (x == 0.0) {
    return 0.0;
  }
  return wordsift::internal::NewtonWalk(x, n);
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
