// PointersLibs: the number module of ptrdrill.
//
// Plain routines over integers, packed dates and floating-point numbers.
// Widths are part of each definition: `int` is signed 32-bit,
// `short int` signed 16-bit, `short unsigned int` unsigned 16-bit. Where a
// routine is said to wrap, it keeps the low bits of two's-complement
// arithmetic; division truncates toward zero and a remainder takes the sign
// of its dividend. Yes/no answers are 16-bit flags holding 0 or 1.
#ifndef PTRDRILL_POINTERSLIBS_H
#define PTRDRILL_POINTERSLIBS_H

// ---------------------------------------------------------------------------
// Swaps and branch-free predicates
// ---------------------------------------------------------------------------

// Exchanges the two integers. Both pointers may name the same integer, which
// then keeps its value.
//   a = 1, b = 2; SwapNumbers(&a, &b);  // a == 2, b == 1
void SwapNumbers(int* ptr_number1, int* ptr_number2);

// Exchanges the two characters. Both pointers may name the same character.
// Called twice with a local NUL and a position in a string, it cuts the
// string there for a moment and then restores it.
//   SwapChars(&temp, text + 2);  // text ends after 2 characters
void SwapChars(char* ptr_char1, char* ptr_char2);

// Returns the complement of the lowest bit of `bool1` + 1 (in 16 bits): the
// negation of a flag.
//   ChangeBool(0) == 1, ChangeBool(1) == 0, ChangeBool(2) == 1
short unsigned int ChangeBool(short unsigned int bool1);

// Returns 1 when the two numbers are equal, else 0, for every pair of `int`
// values, computed by arithmetic alone: a sign factor from a remainder, then
// 1 divided by the magnitude of the difference plus 1.
//   Equality(5, 5) == 1, Equality(INT_MIN, INT_MAX) == 0
short unsigned int Equality(int number1, int number2);

// Returns 1 when `b` is greater than `a`, else 0, computed by arithmetic
// alone. The answer is the comparison while a - b lies between -(2^30 + 1)
// and 2^30 - 2; outside that range it is what the wrapping steps give
// (a = 2^30 - 1, b = 0 gives 1). Never divides by zero.
//   NumBBiggerThenNumA(7, 8) == 1, NumBBiggerThenNumA(7, 7) == 0
short unsigned int NumBBiggerThenNumA(int a, int b);

// Returns the number of positions of `array2` at which all of `array1`
// occurs; overlapping occurrences each count. Both are sized character
// arrays, not strings: a NUL compares like any other character. An empty
// `array1` occurs at every position.
//   SumOfTimesCharsArray1InCharsArray2("aa", 2, "aaaa", 4) == 3
unsigned int SumOfTimesCharsArray1InCharsArray2(const char* array1,
                                                unsigned int array1_size,
                                                const char* array2,
                                                unsigned int array2_size);

// Returns `digit_of_mask` written `size` times in decimal, built as
// mask * 10 + digit in unsigned 32-bit arithmetic (a longer result keeps its
// low 32 bits). A size of 0 gives the digit once, like a size of 1.
//   CreateMask(3, 7) == 777, CreateMask(2, 12) == 132
unsigned int CreateMask(short unsigned int size,
                        short unsigned int digit_of_mask);

#endif  // PTRDRILL_POINTERSLIBS_H
