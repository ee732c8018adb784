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
  if (!wordsift::internal::Subtracts(a, b)) {
    return 0;
  }
  // The count is 16-bit: keep its low 16 bits, as its increments would.
  return static_cast<short int>((a - 1) / b);
}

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
  return wordsift::internal::RepeatedProduct(x, e);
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
