// Arithmetic and date routines of wordsift.
//
// Integers are 32-bit ints passed through pointers; only ExchangeNumbers
// writes through them. IntegerPower and NthRoot take a double and an int by
// value. Yes/no answers are flags: a short unsigned int holding 0 or 1. Sums,
// differences and products wrap modulo 2^32 like two's-complement ints; no
// routine checks its arguments or reports an error, and every one of them
// ends for every argument.
#ifndef WORDSIFT_ARITH_H
#define WORDSIFT_ARITH_H

// Returns a + b, wrapping modulo 2^32.
//   AddNumbers(&a = 2147483647, &b = 1) == -2147483648
int AddNumbers(const int* a, const int* b);

// Exchanges the values of *a and *b. Given the same pointer twice, the value
// is unchanged.
//   a = 3, b = 7; ExchangeNumbers(&a, &b);  // a == 7, b == 3
void ExchangeNumbers(int* a, int* b);

// Returns 1 when *n is even, else 0; negative numbers are classed by their
// value.
//   IsEven(&n = -4) == 1, IsEven(&n = -3) == 0, IsEven(&n = 0) == 1
short unsigned int IsEven(const int* n);

// Returns 1 when *n is odd, else 0 (the opposite of IsEven).
//   IsOdd(&n = -3) == 1, IsOdd(&n = -2147483648) == 0
short unsigned int IsOdd(const int* n);

// Subtracts *divisor from *dividend while the dividend stays strictly greater
// than the divisor, and returns the number of subtractions, counted in 16
// bits (a count above 32767 wraps to a negative value). An exact multiple
// stops one subtraction early. A divisor of 0 or less makes no subtraction:
// the quotient is 0. The count is computed directly, in constant time.
//   QuotientBySubtraction(&a = 11, &b = 5) == 2
//   QuotientBySubtraction(&a = 10, &b = 5) == 1
//   QuotientBySubtraction(&a = 100000, &b = 1) == -31073  // 99999 wrapped
//   QuotientBySubtraction(&a = 2147483647, &b = 1) == -2  // 2147483646
int QuotientBySubtraction(const int* dividend, const int* divisor);

// Returns what is left of *dividend after the subtractions that
// QuotientBySubtraction counts: the dividend itself when it is at or below
// the divisor, otherwise a value from 1 to the divisor. A divisor of 0 or
// less makes no subtraction: the remainder is the dividend. Computed
// directly, in constant time.
//   RemainderBySubtraction(&a = 11, &b = 5) == 1
//   RemainderBySubtraction(&a = 10, &b = 5) == 5
//   RemainderBySubtraction(&a = -7, &b = 5) == -7
int RemainderBySubtraction(const int* dividend, const int* divisor);

// Starts at the larger value L of *a and *b and doubles it once for each
// unit of the smaller value S beyond the first: L * 2^(S - 1), wrapping
// modulo 2^32. When S is 1 or less the result is L.
//   DoubleLargerBySmaller(&a = 3, &b = 5) == 20
//   DoubleLargerBySmaller(&a = 40, &b = 40) == 0  // 40 * 2^39 wraps to 0
//   DoubleLargerBySmaller(&a = -3, &b = 4) == 4
int DoubleLargerBySmaller(const int* a, const int* b);

// Returns 1 when no candidate from 2 to *n / 2 divides *n, else 0. Numbers
// below 2 have no candidate and give 1. Only the candidates up to the square
// root are tried, which decide the same: at most 46339 candidates.
//   IsPrime(&n = 97) == 1, IsPrime(&n = 4) == 0, IsPrime(&n = -7) == 1
//   IsPrime(&n = 2147483647) == 1
short unsigned int IsPrime(const int* n);

// Returns 1 when the divisors of *n from 1 to *n / 2, half included, add up
// to *n, else 0: 1 exactly for the perfect numbers and for 0, which has no
// divisor to add. Negative numbers give 0. The candidate divisor counts in
// 32 bits, so the answer holds over the whole int range (33550336 is the one
// perfect number from 65534 up). The divisors are found in pairs, i and
// *n / i for i up to the square root: at most 46339 candidates.
//   DivisorSumEqualsNumber(&n = 28) == 1
//   DivisorSumEqualsNumber(&n = 24) == 0
//   DivisorSumEqualsNumber(&n = 0) == 1
short unsigned int DivisorSumEqualsNumber(const int* n);

// Returns x to the power e for e of 0 or more: 1.0 for e == 0 (also for x of
// 0), x for e == 1, otherwise x multiplied by itself e - 1 times, each
// product rounded to double. A negative exponent gives NthRoot(x, -e), the
// (-e)-th root of x; -2147483648 has no positive counterpart, stays negative
// and gives -1.0. Once a product equals the one before it, sign included, or
// is NaN, the remaining multiplications are skipped: they cannot change it.
// Otherwise every product is rounded on its own and no shortcut gives the
// same bits, so an exponent e costs e - 1 multiplications, one after the
// other: IntegerPower(1 + 2^-52, 2147483647) takes about 1.6 s.
//   IntegerPower(1.5, 3) == 3.375
//   IntegerPower(8.0, -3) == 2.0
//   IntegerPower(-8.0, -3) == -1.0
double IntegerPower(double x, int e);

// Returns the n-th root of x by Newton's method: the estimate starts at
// x / n and each step adds (x / IntegerPower(estimate, n - 1) - estimate) / n,
// until a step lies strictly between -0.000001 and 0.000001 or is NaN; the
// estimate after that step is returned. The tolerance is absolute, so roots
// below 0.000001 come out only roughly. Gives -1.0 for n <= 0 or x < 0.0,
// x for n == 1 (an infinite x included) and 0.0 for x == 0.0 (either sign).
// A NaN or infinite x gives NaN for n >= 2, and so does a power that
// underflows to 0 on the way (a small x / n with a large degree:
// NthRoot(2.0, 2147483647) is NaN).
//
// Near roots of 2^33 and more, neighbouring doubles lie 0.000001 or more
// apart, and the estimate can settle into a cycle, mostly two neighbours
// taken in turn, whose steps never get that small: the loop as written would
// not end. The routine notices when the estimate comes back to a value it
// had and then returns the smallest value of that cycle. Every loop that
// ends by itself gives the estimate it ends with.
//
// Cost grows with the degree. From far above the root a step shrinks the
// estimate by a factor of only about 1 - 1/n, and a walk may start as high
// as DBL_MAX / n and end near 0.000001, so one that ends takes up to about
// n * ln(DBL_MAX / 0.000001), some 725 * n steps, plus a few near the root.
// The walk is cut at 1024 * n + 1024 steps, which only one that never ends
// could reach (it then gives the estimate it has). Near the root a step
// takes up to n - 2 multiplications; far above it, where the power cannot
// change the step, none. Measured: NthRoot(1e300, 2000) takes 1,365,321
// steps in about 7 ms, NthRoot(1e100, 5000) 1,108,369 steps in about 12 ms,
// NthRoot(1e300, 20000) about 0.1 s; a degree of 2147483647 from x = 1e300
// needs some 1.5e12 steps: hours.
//   NthRoot(9.0, 2) == 3.0
//   NthRoot(27.0, 3) == 3.0000000000000013
//   NthRoot(1e300, 2000) == 1.4125375446228985
//   NthRoot(-4.0, 2) == -1.0
double NthRoot(double x, int n);

// Reads two packed dates DDMMYYYY (day = v / 1000000, month = v / 10000 %
// 100, year = v % 10000, not validated), turns each into year * 365 +
// month * 30 + day days and returns the distance between them as a packed
// duration: days * 1000000 + months * 10000 + years, with days from 0 to 29
// and months from 0 to 12. The order of the dates does not matter.
//   DateDifference(&d1 = 15032020, &d2 = 1012000) == 14020020
//   DateDifference(&d1 = 31122020, &d2 = 1012020) == 120000  // 360 days
int DateDifference(const int* date1, const int* date2);

#endif  // WORDSIFT_ARITH_H
