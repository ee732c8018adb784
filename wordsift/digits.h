// The names and spellings in this file are the fixed interface callers use.
//
// Digit routines of wordsift: counts, sums, reversal, membership, joining,
// keeping one parity, reading a numeral in another base, and decimal text.
//
// Numbers are 32-bit ints passed through const pointers (only the digit of
// NumberHasDigit comes by value); no routine writes through them. Digits are
// taken least significant first: a digit is the remaining value modulo 10 and
// the walk goes on with the value divided by 10, while the value is greater
// than 0. So 0 and every negative number have no digits, except in
// BaseDigitsToDecimal, which reads its numeral as unsigned. Yes/no answers
// are flags: a short unsigned int holding 0 or 1. Results that leave the int
// range wrap modulo 2^32; no routine checks its arguments. Cost: a walk of
// the digits takes a step a digit, at most 10. A routine walks its number
// once, except KeepEvenDigits, KeepOddDigits and NumberToText (twice, and
// NumberToText writes 100 characters) and NumbersShareDigit (each digit of
// *m against the digits of *n: at most 100 comparisons).
#ifndef WORDSIFT_DIGITS_H
#define WORDSIFT_DIGITS_H

// Returns the number of decimal digits of *n (0 to 10); 0 for 0 or less.
// Examples:
//   int n = 100;
//   assert(DigitCount(&n) == 3);
//   n = -5;
//   assert(DigitCount(&n) == 0);
int DigitCount(const int* n);

// Returns the sum of the digits of *n; 0 for 0 or less.
// Example:
//   int n = 123456;
//   assert(DigitSum(&n) == 21);
int DigitSum(const int* n);

// Returns the sum of the even digits (0, 2, 4, 6, 8) of *n.
// Example:
//   int n = 123456;
//   assert(EvenDigitSum(&n) == 12);
int EvenDigitSum(const int* n);

// Returns the sum of the odd digits (1, 3, 5, 7, 9) of *n.
// Example:
//   int n = 123456;
//   assert(OddDigitSum(&n) == 9);
int OddDigitSum(const int* n);

// Returns the digits of *n in reverse order; trailing zeros become leading
// zeros and vanish. A reversal above 2147483647 wraps modulo 2^32.
// Examples:
//   int n = 120;
//   assert(ReverseDigits(&n) == 21);
//   n = 2147483647;
//   assert(ReverseDigits(&n) == -1126087180);  // 7463847412 wrapped
int ReverseDigits(const int* n);

// Returns 1 when `d` is one of the digits of *n, else 0. A `d` outside 0 to
// 9 never matches, and 0 has no digit 0. The walk stops at the first match.
// Examples:
//   int n = 105;
//   assert(NumberHasDigit(&n, 0) == 1);
//   n = 0;
//   assert(NumberHasDigit(&n, 0) == 0);
short unsigned int NumberHasDigit(const int* n, int d);

// Returns 1 when some digit of *m is one of the digits of *n, else 0; 0
// when either number is 0 or less. It stops at the first match.
// Example:
//   int n = 10;
//   int m = 20;
//   assert(NumbersShareDigit(&n, &m) == 1);  // the shared 0
short unsigned int NumbersShareDigit(const int* n, const int* m);

// Returns *n multiplied by 10 once per digit of *m, plus *m, wrapping modulo
// 2^32. An *m of 0 or less has no digits, so the result is *n + *m.
// Examples:
//   int n = 12;
//   int m = 34;
//   assert(JoinNumbers(&n, &m) == 1234);
//   m = -3;
//   assert(JoinNumbers(&n, &m) == 9);
int JoinNumbers(const int* n, const int* m);

// Returns the number made of the even digits of *n in their order, with the
// trailing zeros of that digit sequence dropped; the digits taken in reverse
// order wrap modulo 2^32 before they are put back in order.
// Examples:
//   int n = 1234;
//   assert(KeepEvenDigits(&n) == 24);
//   n = 1020;
//   assert(KeepEvenDigits(&n) == 2);  // not 20
int KeepEvenDigits(const int* n);

// Returns the number made of the odd digits of *n in their order, built as
// KeepEvenDigits builds its result.
// Examples:
//   int n = 105;
//   assert(KeepOddDigits(&n) == 15);
//   n = 2468;
//   assert(KeepOddDigits(&n) == 0);
int KeepOddDigits(const int* n);

// Returns the value of the decimal digits of *v read as digits of base *b.
// The numeral is read as unsigned 32-bit (-1 stands for 4294967295). Digits
// are not checked against the base, and the place value is kept in 16 bits:
// after each digit it becomes (place value * *b) modulo 65536.
// Example:
//   int b = 10;
//   int v = 123456;
//   assert(BaseDigitsToDecimal(&b, &v) == 57920);  // the sixth weight 34464
int BaseDigitsToDecimal(const int* b, const int* v);

// Clears all 100 characters of the caller's buffer `a` to NUL, writes the
// decimal digits of *n into it and returns `a`; for 0 and less it is empty.
// Open case: the text lives in the caller's buffer.
// Open case: it holds every digit of *n, trailing zeros included.
// Example:
//   int n = 120;
//   char a[100];
//   assert(NumberToText(&n, a) == a && std::strcmp(a, "120") == 0);
char* NumberToText(const int* n, char* a);

#endif  // WORDSIFT_DIGITS_H
