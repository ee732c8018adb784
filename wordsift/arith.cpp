#include "arith.h"

#include <cmath>

namespace {

int DayCount(int packed) {
  const int year = packed % 10000;
  const int month = packed / 10000 % 100;
  const int day = packed / 1000000;
  return year * 365 + month * 30 + day;  // |count| < 2^22, no overflow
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

int QuotientBySubtraction(const int* dividend, const int* divisor) {
  int a = *dividend;
  const int b = *divisor;
  // Subtracting 0 never brings a down; a negative divisor would raise it
  // past the int range.
  if (b <= 0) {
    return 0;
  }
  short int count = 0;
  while (a > b) {
    a -= b;  // a > b >= 1, so the difference stays positive
    count = static_cast<short int>(count + 1);
  }
  return count;
}

int RemainderBySubtraction(const int* dividend, const int* divisor) {
  int a = *dividend;
  const int b = *divisor;
  if (b <= 0) {
    return a;
  }
  while (a > b) {
    a -= b;
  }
  return a;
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

short unsigned int IsPrime(const int* n) {
  const int half = *n / 2;
  for (int i = 2; i <= half; ++i) {
    if (*n % i == 0) {
      return 0;
    }
  }
  return 1;
}

short unsigned int DivisorSumEqualsNumber(const int* n) {
  if (*n < 0) {
    return 0;
  }
  const unsigned target = static_cast<unsigned>(*n);
  const int half = *n / 2;
  // The candidate counts in 32 bits: a 16-bit one walks alike up to 32766
  // but could never pass 32767, the half of 65534 and 65535.
  // The sum is at most target + half before the walk stops, below 2^32.
  unsigned sum = 0;
  for (int i = 1; i <= half; ++i) {
    if (*n % i == 0) {
      sum += static_cast<unsigned>(i);
      if (sum > target) {
        return 0;
      }
    }
  }
  return sum == target ? 1 : 0;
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
  // From far above the root each step shrinks the estimate by a factor of
  // only 1 - 1/n: about 700 * n steps for the largest x. The cap leaves every
  // degree up to 1000 untouched and bounds the larger ones.
  constexpr int kMaxSteps = 1000000;
  const double degree = static_cast<double>(n);
  double g = x / degree;
  double step = (x / IntegerPower(g, n - 1) - g) / degree;
  g += step;
  // A NaN step fails both comparisons and ends the loop.
  for (int steps = 1;
       steps < kMaxSteps && (step <= -0.000001 || step >= 0.000001); ++steps) {
    const double previous = step;
    step = (x / IntegerPower(g, n - 1) - g) / degree;
    g += step;
    // Near roots of 2^33 and more the step can stay at the spacing of the
    // doubles while g alternates between two neighbours.
    if (!(std::fabs(step) < std::fabs(previous))) {
      break;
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
