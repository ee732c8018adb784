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
// range wrap modulo 2^32; no routine checks its arguments.
#ifndef WORDSIFT_DIGITS_H
#define WORDSIFT_DIGITS_H

// Returns the number of decimal digits of *n (0 to 10); 0 for 0 or less.
//   DigitCount(&n = 100) == 3, DigitCount(&n = -5) == 0
int DigitCount(const int* n);

// Returns the sum of the digits of *n; 0 for 0 or less.
//   DigitSum(&n = 123456) == 21
int DigitSum(const int* n);

// Returns the sum of the even digits (0, 2, 4, 6, 8) of *n.
//   EvenDigitSum(&n = 123456) == 12
int EvenDigitSum(const int* n);

// Returns the sum of the odd digits (1, 3, 5, 7, 9) of *n.
//   OddDigitSum(&n = 123456) == 9
int OddDigitSum(const int* n);

// Returns the digits of *n in reverse order; trailing zeros become leading
// zeros and vanish. A reversal above 2147483647 wraps modulo 2^32.
//   ReverseDigits(&n = 120) == 21
//   ReverseDigits(&n = 2147483647) == -1126087180  // 7463847412 wrapped
int ReverseDigits(const int* n);

// Returns 1 when `d` is one of the digits of *n, else 0. A `d` outside 0 to
// 9 never matches, and 0 has no digit 0.
//   NumberHasDigit(&n = 105, 0) == 1, NumberHasDigit(&n = 0, 0) == 0
short unsigned int NumberHasDigit(const int* n, int d);

// Returns 1 when some digit of *m is one of the digits of *n, else 0; 0
// when either number is 0 or less.
//   NumbersShareDigit(&n = 10, &m = 20) == 1  // the shared 0
short unsigned int NumbersShareDigit(const int* n, const int* m);

// Returns *n multiplied by 10 once per digit of *m, plus *m, wrapping modulo
// 2^32. An *m of 0 or less has no digits, so the result is *n + *m.
//   JoinNumbers(&n = 12, &m = 34) == 1234, JoinNumbers(&n = 12, &m = -3) == 9
//   JoinNumbers(&n = 123456, &m = 78901) == -539222987
int JoinNumbers(const int* n, const int* m);

// Returns the number made of the even digits of *n in their order, with the
// trailing zeros of that digit sequence dropped. The kept digits are first
// gathered in reverse into a 32-bit accumulator (wrapping) and then reversed
// with ReverseDigits.
//   KeepEvenDigits(&n = 1234) == 24, KeepEvenDigits(&n = 1020) == 2
int KeepEvenDigits(const int* n);

// Returns the number made of the odd digits of *n in their order, built as
// KeepEvenDigits builds its result.
//   KeepOddDigits(&n = 105) == 15, KeepOddDigits(&n = 2468) == 0
int KeepOddDigits(const int* n);

// Returns the value of the decimal digits of *v read as digits of base *b.
// The numeral is read as unsigned 32-bit (-1 stands for 4294967295). Digits
// are not checked against the base, and the place value is kept in 16 bits:
// after each digit it becomes (place value * *b) modulo 65536.
//   BaseDigitsToDecimal(&b = 2, &v = 101) == 5
//   BaseDigitsToDecimal(&b = 10, &v = 123456) == 57920  // 10^5 -> 34464
//   BaseDigitsToDecimal(&b = 0, &v = 123) == 3
//   BaseDigitsToDecimal(&b = -1, &v = 111) == 65537  // weights 1, 65535, 1
//   BaseDigitsToDecimal(&b = 3, &v = -1) == 117365
int BaseDigitsToDecimal(const int* b, const int* v);

// Clears all 100 characters of the caller's buffer `a` to NUL, writes the
// decimal digits of *n into it, trailing zeros included, and returns `a`.
// For 0 and negative numbers the text is empty.
//   NumberToText(&n = 120, a) == a  // a holds "120"
//   NumberToText(&n = -5, a)        // a holds ""
char* NumberToText(const int* n, char* a);

#endif  // WORDSIFT_DIGITS_H
