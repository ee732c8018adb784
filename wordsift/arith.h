// The names and spellings in this file are the fixed interface callers use.
//
// Arithmetic and date routines of wordsift.
//
// Integers are 32-bit ints passed through pointers; only ExchangeNumbers
// writes through them. IntegerPower and NthRoot take a double and an int by
// value. Yes/no answers are flags: a short unsigned int holding 0 or 1. Sums,
// differences and products wrap modulo 2^32 like two's-complement ints; no
// routine checks its arguments or reports an error, and every one of them
// ends for every argument. Where a routine is defined by a loop, it gives
// that loop's result exactly, also where it computes it another way.
// Cost: constant time, the subtraction loops whatever their count, except
// DoubleLargerBySmaller (at most 32 doublings), IsPrime and
// DivisorSumEqualsNumber (O(sqrt(*n)) divisions, at most 46339),
// IntegerPower (O(e) multiplications) and NthRoot (O(n) Newton steps of at
// most n - 2 multiplications: O(n^2)).
#ifndef WORDSIFT_ARITH_H
#define WORDSIFT_ARITH_H

// Returns *a + *b, wrapping modulo 2^32.
// Example:
//   int a = 2147483647;
//   int b = 1;
//   assert(AddNumbers(&a, &b) == INT_MIN);
int AddNumbers(const int* a, const int* b);

// Exchanges the values of *a and *b. Given the same pointer twice, the value
// is unchanged.
// Example:
//   int a = 3;
//   int b = 7;
//   ExchangeNumbers(&a, &b);
//   assert(a == 7 && b == 3);
void ExchangeNumbers(int* a, int* b);

// Returns 1 when *n is even, else 0; negative numbers are classed by their
// value.
// Examples:
//   int n = -4;
//   assert(IsEven(&n) == 1);
//   n = -3;
//   assert(IsEven(&n) == 0);
short unsigned int IsEven(const int* n);

// Returns 1 when *n is odd, else 0: the opposite of IsEven.
// Example:
//   int n = -3;
//   assert(IsOdd(&n) == 1);
short unsigned int IsOdd(const int* n);

// Subtracts *divisor from *dividend while the dividend stays strictly greater
// than the divisor, and returns the number of subtractions, counted in 16
// bits (100000 and 1 give -31073, 99999 wrapped). An exact multiple stops one
// subtraction early. A divisor of 0 or less makes no subtraction: 0.
// Example:
//   int a = 10;
//   int b = 5;
//   assert(QuotientBySubtraction(&a, &b) == 1);  // not 2
int QuotientBySubtraction(const int* dividend, const int* divisor);

// Returns what is left of *dividend after the subtractions that
// QuotientBySubtraction counts: the dividend itself when it is at or below
// the divisor, otherwise a value from 1 to the divisor. A divisor of 0 or
// less makes no subtraction, so the remainder is the dividend.
// Example:
//   int a = 10;
//   int b = 5;
//   assert(RemainderBySubtraction(&a, &b) == 5);  // an exact multiple
int RemainderBySubtraction(const int* dividend, const int* divisor);

// Starts at the larger value L of *a and *b and doubles it once for each
// unit of the smaller value S beyond the first: L * 2^(S - 1), wrapping
// modulo 2^32 (40 and 40 give 0). When S is 1 or less the result is L.
// Example:
//   int a = 3;
//   int b = 5;
//   assert(DoubleLargerBySmaller(&a, &b) == 20);
int DoubleLargerBySmaller(const int* a, const int* b);

// Returns 1 when no candidate from 2 to *n / 2 divides *n, else 0. Numbers
// below 2 have no candidate and give 1.
// Examples:
//   int n = 97;
//   assert(IsPrime(&n) == 1);
//   n = -7;
//   assert(IsPrime(&n) == 1);  // no candidate
short unsigned int IsPrime(const int* n);

// Returns 1 when the divisors of *n from 1 to *n / 2 add up to *n, else 0.
// Negative numbers give 0. The answer is 1 exactly for the perfect numbers
// and for 0, which has no divisor to add, over the whole int range
// (33550336 is the one perfect number from 65534 up).
// Examples:
//   int n = 28;
//   assert(DivisorSumEqualsNumber(&n) == 1);
//   n = 24;
//   assert(DivisorSumEqualsNumber(&n) == 0);
short unsigned int DivisorSumEqualsNumber(const int* n);

// Returns x to the power e for e >= 0: 1.0 for e == 0 (also for x of 0), x
// for e == 1, otherwise x multiplied by itself e - 1 times, each product
// rounded to double. A negative e gives NthRoot(x, -e); -2147483648 has no
// positive counterpart, stays negative and gives -1.0.
// Examples:
//   assert(IntegerPower(1.5, 3) == 3.375);
//   assert(IntegerPower(8.0, -3) == 2.0);  // the cube root
//   assert(IntegerPower(-8.0, -3) == -1.0);
double IntegerPower(double x, int e);

// Returns the n-th root of x by Newton's method from x / n: the estimate
// after the first step that is NaN or below 0.000001 in size (so tiny roots
// come out rough). -1.0 for n <= 0 or x < 0.0; x for n == 1; NaN for n >= 2
// and a NaN or infinite x. Open case: x == 0.0 gives 0.0. Open case: a walk
// in a cycle gives its least value. Open case: 2048 * n steps end a walk.
// Examples:
//   assert(NthRoot(9.0, 2) == 3.0);
//   assert(NthRoot(27.0, 3) == 3.0000000000000013);
//   assert(std::isnan(NthRoot(2.0, 2147483647)));  // the power underflows
double NthRoot(double x, int n);

// Reads two packed dates DDMMYYYY (day = v / 1000000, month = v / 10000 %
// 100, year = v % 10000, not validated), turns each into year * 365 +
// month * 30 + day days and returns the distance between them as a packed
// duration: days * 1000000 + months * 10000 + years, with days from 0 to 29
// and months from 0 to 12. The order of the dates does not matter.
// Example:
//   int d1 = 15032020;
//   int d2 = 1012000;
//   assert(DateDifference(&d1, &d2) == 14020020);  // 20 y, 2 m, 14 days
int DateDifference(const int* date1, const int* date2);

#endif  // WORDSIFT_ARITH_H
