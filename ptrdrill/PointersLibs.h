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

// ---------------------------------------------------------------------------
// Floating-point routines
//
// Each is defined by its loop, every rounding of every step included; no
// closed-form library call stands in for one. Where a value must be
// truncated to `int`, a value outside the `int` range saturates (NaN gives
// 0) instead of being undefined.
// ---------------------------------------------------------------------------

// Returns `num` (single precision, widened) multiplied into 1.0 |`pow`|
// times, each product rounded to double; for a negative `pow`, 1.0 divided
// by the finished product. 1.0 for `pow` 0, whatever `num` is.
//   Power(2, 10) == 1024.0, Power(2, -2) == 0.25
//   Power(0.1, 1) == 0.10000000149011612  // the float 0.1, widened
double Power(float num, short int pow);

// Returns the first `count_digits` digits after the decimal point of `num`
// as an integer with the sign of `num`: truncated(10^count_digits * num)
// modulo 10^count_digits, the product rounded before it is truncated.
// Contract: `count_digits` from 0 to 9 and |num| * 10^count_digits < 2^31.
// Outside it the result is still defined: each truncation saturates to the
// `int` range, so from 10 to 32767 digits the modulus is 2147483647, and from
// 32768 on (where the power of ten is a reciprocal and truncates to 0) the
// result is 0.
//   GetRest(3.14159, 2) == 14, GetRest(-3.75, 2) == -75
//   GetRest(0.29, 2) == 28  // 100 * 0.29 is 28.999999999999996
int GetRest(double num, short unsigned int count_digits);

// Returns number1 + number2 in double precision.
//   Sum(0.1, 0.2) == 0.30000000000000004
double Sum(double number1, double number2);

double Sqrt(double number, short int root);
short unsigned int PrimeNumber(int number);
double Module(double number, double div);
int Multiplication(short int number1, short int multiply);
int GetDenominator(double number);
short int GetCounter(double number);
double Divide(double number, double div);
short unsigned int SumInArray(const int* array, unsigned int size, int sum);

// ---------------------------------------------------------------------------
// Digit routines
//
// A digit walk takes the remainder by 10 and goes on with the quotient by 10
// until the value is 0: 0 has no digits, and the digits of a negative value
// are 0 or negative. The routines that take a `double` walk its six-place
// value, truncated(Power(10, 6) * number), so their contract is a magnitude
// below 2147.483648.
// ---------------------------------------------------------------------------

short unsigned int EvenNumber(int num);
int OppositeNumber(int num);
int OddDigitsInNumber(int num);
int EvenDigitsInNumber(int num);
int SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(int num);
short unsigned int CountDigits(int num);
float ConvertBaseToDeciaml(float num, float base, short unsigned int rest_size);
int SumOfDigitsNumber(double number);
int SumEvenDigits(double number);
int SumOddDigits(double number);
short unsigned int CommonDigitsInTwoNumbers(double number1, double number2);
short unsigned int DigitInNumber(double number, short unsigned int digit);
int ConcatenationNumbers(short int number1, short int number2);
short unsigned int CountADigitInNumber(int number, short unsigned int digit);
short int GetDigit(int number, short unsigned int location);
short unsigned int CountOfIdenticalDigitsInSomeIndex(int number1, int number2);
short unsigned int CountOfIdenticalDigits(int number1, int number2);
short unsigned int ForeignDigits(int number);

// ---------------------------------------------------------------------------
// Date and unit conversions
//
// A packed date is DDMMYYYY in one `int`: day = value / 1000000, month =
// value / 10000 % 100, year = value % 10000, none validated. The calendar
// counts 30 days a month and 12 months (360 days) a year; negative values
// pass through with every part negative.
// ---------------------------------------------------------------------------

// Writes `*years` * 12 to `*month`, kept in 16 bits: the product is taken in
// unsigned 32-bit arithmetic (wrapping for any `int`) and its low 16 bits
// are read as signed. Exact from -2730 to 2730 years.
//   years = 2730; ChangeYearsToMonths(&years, &month);  // month == 32760
//   years = 2731; ChangeYearsToMonths(&years, &month);  // month == -32764
void ChangeYearsToMonths(const int* years, short int* month);

// Writes `*months` * 30 to `*days`; exact for every 16-bit count.
//   months = -1; ChangeMonthsToDays(&months, &days);  // days == -30
void ChangeMonthsToDays(const short int* months, int* days);

// Writes `*days` / 30 to `*months`, truncated toward zero.
//   days = 59 gives months == 1; days = -59 gives months == -1
void ChangeDaysToMonths(const int* days, int* months);

// Writes `*months` / 12 to `*years`, truncated toward zero.
//   months = 23 gives 1, months = 24 gives 2, months = -13 gives -1
void ChangeMonthsToYears(const int* months, int* years);

// Writes the day count of the packed date `*date` to `*days`: day part +
// 30 * (month part + 12 * year part), where the month count in brackets is
// kept in 16 bits as ChangeYearsToMonths keeps it. It is exact up to month 7
// of year 2730; from there on the count wraps (day 1, month 8, year 2730
// gives -983039). Day parts of 30 and more and month parts of 12 and more
// count on. On return `*date` holds only the day part of the date. Defined
// for every `int`. If both pointers name one variable, it ends holding the
// day count.
//   date = 1012020; ChangeDateToDays(&date, &days);  // days == 727231,
//                                                    // date == 1
void ChangeDateToDays(int* date, int* days);

// Writes the packed date of the day count `*days` to `*date`:
// (n % 30) * 1000000 + (n / 30 % 12) * 10000 + n / 360. A negative count
// gives every part negative, the negative of the packed date of -n; counts
// of 3600000 and more have years that run into the month digits. Defined for
// every `int`; both pointers may name one variable.
//   days = 359; ChangeDaysToDate(&days, &date);  // date == 29110000
//   days = -1;  ChangeDaysToDate(&days, &date);  // date == -1000000
void ChangeDaysToDate(const int* days, int* date);

// Writes to `*different` the packed date (days, months, years) of the day
// count of `*date1` minus that of `*date2`, both as ChangeDateToDays counts
// them; it is negative when the first date is the earlier. Always returns 0.
// On return `*date1` and `*date2` hold only their day parts. When both name
// one variable, the second count sees the day part that the first left, and
// the variable ends holding 0 (a day part has no day part of its own).
// Defined for every `int`.
//   date1 = 15062020, date2 = 1012020; DifferentDates(&date1, &date2, &diff);
//   // diff == 14050000, date1 == 15, date2 == 1
//   date = 15062020; DifferentDates(&date, &date, &diff);  // diff == 15062005
int DifferentDates(int* date1, int* date2, int* different);

#endif  // PTRDRILL_POINTERSLIBS_H
