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
// that loop's result exactly, also where it computes it another way. A
// routine takes constant time unless its comment gives its cost.
#ifndef WORDSIFT_ARITH_H
#define WORDSIFT_ARITH_H

// Returns *a + *b, wrapping modulo 2^32.
// Example:
//   int a = 2147483647;
//   int b = 1;
//   AddNumbers(&a, &b);  // -2147483648
int AddNumbers(const int* a, const int* b);

// Exchanges the values of *a and *b. Given the same pointer twice, the value
// is unchanged.
// Example:
//   int a = 3;
//   int b = 7;
//   ExchangeNumbers(&a, &b);  // a == 7, b == 3
void ExchangeNumbers(int* a, int* b);

// Returns 1 when *n is even, else 0; negative numbers are classed by their
// value.
// Examples:
//   int n = -4;
//   IsEven(&n);  // 1
//   n = -3;
//   IsEven(&n);  // 0
short unsigned int IsEven(const int* n);

// Returns 1 when *n is odd, else 0: the opposite of IsEven.
// Example:
//   int n = -3;
//   IsOdd(&n);  // 1
short unsigned int IsOdd(const int* n);

// Subtracts *divisor from *dividend while the dividend stays strictly greater
// than the divisor, and returns the number of subtractions, counted in 16
// bits: a count above 32767 wraps (100000 and 1 give -31073, 99999
// wrapped). An exact multiple stops one subtraction early. A divisor of 0 or
// less makes no subtraction, so the quotient is 0. Constant time, whatever
// the count.
// Example:
//   int a = 10;
//   int b = 5;
//   QuotientBySubtraction(&a, &b);  // 1, not 2
int QuotientBySubtraction(const int* dividend, const int* divisor);

// Returns what is left of *dividend after the subtractions that
// QuotientBySubtraction counts: the dividend itself when it is at or below
// the divisor, otherwise a value from 1 to the divisor. A divisor of 0 or
// less makes no subtraction, so the remainder is the dividend. Constant
// time, whatever the count.
// Example:
//   int a = 10;
//   int b = 5;
//   RemainderBySubtraction(&a, &b);  // 5: an exact multiple keeps the divisor
int RemainderBySubtraction(const int* dividend, const int* divisor);

// Starts at the larger value L of *a and *b and doubles it once for each
// unit of the smaller value S beyond the first: L * 2^(S - 1), wrapping
// modulo 2^32 (40 and 40 give 0). When S is 1 or less the result is L.
// Cost: at most 32 doublings: after them every bit has left.
// Example:
//   int a = 3;
//   int b = 5;
//   DoubleLargerBySmaller(&a, &b);  // 20
int DoubleLargerBySmaller(const int* a, const int* b);

// Returns 1 when no candidate from 2 to *n / 2 divides *n, else 0. Numbers
// below 2 have no candidate and give 1.
// Cost: O(sqrt(*n)) divisions, at most 46339.
// Examples:
//   int n = 97;
//   IsPrime(&n);  // 1
//   n = -7;
//   IsPrime(&n);  // 1: no candidate
short unsigned int IsPrime(const int* n);

// Returns 1 when the divisors of *n from 1 to *n / 2 add up to *n, else 0.
// Negative numbers give 0. The half itself is one of the candidates, so the
// answer is 1 exactly for the perfect numbers and for 0, which has no
// divisor to add. The candidate counts in 32 bits, so that holds over the
// whole int range (33550336 is the one perfect number from 65534 up).
// Cost: O(sqrt(*n)) divisions, at most 46339.
// Examples:
//   int n = 28;
//   DivisorSumEqualsNumber(&n);  // 1
//   n = 24;
//   DivisorSumEqualsNumber(&n);  // 0
short unsigned int DivisorSumEqualsNumber(const int* n);

// Returns x to the power e for e of 0 or more: 1.0 for e == 0 (also for x of
// 0), x for e == 1, otherwise x multiplied by itself e - 1 times, each
// product rounded to double. A negative exponent gives NthRoot(x, -e), the
// (-e)-th root of x; -2147483648 has no positive counterpart, stays negative
// and gives -1.0.
// Cost: e - 1 multiplications, up to 2147483646, fewer where a product
// equals the one before it (every later one would too); for a negative e,
// the cost of NthRoot.
// Examples:
//   IntegerPower(1.5, 3);    // 3.375
//   IntegerPower(8.0, -3);   // 2.0, the cube root
//   IntegerPower(-8.0, -3);  // -1.0
double IntegerPower(double x, int e);

// Returns the n-th root of x by Newton's method: the estimate starts at
// x / n and each step adds (x / IntegerPower(estimate, n - 1) - estimate) / n,
// until a step lies strictly between -0.000001 and 0.000001 or is NaN; the
// estimate after that step is returned. The tolerance is absolute, so roots
// below 0.000001 come out only roughly. Gives -1.0 for n <= 0 or x < 0.0 and
// x for n == 1 (an infinite x included). A NaN or infinite x gives NaN for
// n >= 2, and so does a power that underflows to 0 on the way (a small x / n
// with a large degree: NthRoot(2.0, 2147483647) is NaN).
// Open cases:
//   - x == 0.0 (either sign) gives 0.0, where the first step would divide 0
//     by 0.
//   - A walk that comes back to an estimate it had goes round for ever with
//     no step small enough to end it; the routine then returns the smallest
//     value of that cycle. This happens near roots of 2^33 and more, where
//     neighbouring doubles lie 0.000001 or more apart (mostly two neighbours
//     in turn), and where the power overflows just above the root: x in the
//     top binade with n from about 2,700 to 300,000, where the walk bounces
//     between an estimate below the root and one whose power overflows.
//   - The walk is cut after 2048 * n steps, more than a walk that ends takes
//     or than the cycle test needs, unless a cycle is hundreds of times n
//     long. A walk cut there gives the estimate it has.
// Cost: up to about 724 * n steps for a walk that ends, as a step from far
// above the root takes off about 1/n of the estimate; never more than the
// cut and one turn of a cycle. A step near the root forms the power, n - 2
// multiplications; a walk that bounces near an overflowing power forms some
// 10 to 15 * n of them before its cycle: 10 to 15 * n^2 multiplications.
// Examples:
//   NthRoot(9.0, 2);   // 3.0
//   NthRoot(27.0, 3);  // 3.0000000000000013
double NthRoot(double x, int n);

// Reads two packed dates DDMMYYYY (day = v / 1000000, month = v / 10000 %
// 100, year = v % 10000, not validated), turns each into year * 365 +
// month * 30 + day days and returns the distance between them as a packed
// duration: days * 1000000 + months * 10000 + years, with days from 0 to 29
// and months from 0 to 12. The order of the dates does not matter.
// Examples:
//   int d1 = 15032020;
//   int d2 = 1012000;
//   DateDifference(&d1, &d2);  // 14020020: 20 years, 2 months, 14 days
int DateDifference(const int* date1, const int* date2);

#endif  // WORDSIFT_ARITH_H
