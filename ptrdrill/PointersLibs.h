// The names and spellings in this file are the fixed interface callers use.
//
// PointersLibs: the number module of ptrdrill. NumBBiggerThenNumA and
// ConvertBaseToDeciaml are spelled so on purpose, like every name here.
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
//
// Each takes constant time, except SumOfTimesCharsArray1InCharsArray2.
// ---------------------------------------------------------------------------

// Exchanges the two integers. Both pointers may name the same integer, which
// then keeps its value.
// Example:
//   int a = 1;
//   int b = 2;
//   SwapNumbers(&a, &b);  // a == 2, b == 1
void SwapNumbers(int* ptr_number1, int* ptr_number2);

// Exchanges the two characters. Both pointers may name the same character.
// Called twice with a local NUL and a position in a string, it cuts the
// string there for a moment and then restores it.
// Example:
//   char text[] = "abcd";
//   char temp = '\0';
//   SwapChars(&temp, text + 2);  // text holds "ab", temp == 'c'
//   SwapChars(&temp, text + 2);  // text holds "abcd", temp == '\0'
void SwapChars(char* ptr_char1, char* ptr_char2);

// Returns the lowest bit of `bool1` + 1, taken in 16 bits: 1 for an even
// `bool1`, 0 for an odd one, so the negation of a flag.
// Examples:
//   ChangeBool(0);  // 1
//   ChangeBool(1);  // 0
short unsigned int ChangeBool(short unsigned int bool1);

// Returns 1 when the two numbers are equal, else 0, for every pair of `int`
// values, computed by arithmetic alone, without a comparison or a branch.
// Examples:
//   Equality(5, 5);              // 1
//   Equality(INT_MIN, INT_MAX);  // 0
short unsigned int Equality(int number1, int number2);

// Returns 1 when `b` is greater than `a`, else 0, computed by arithmetic
// alone. The answer is the comparison while a - b lies between -(2^30 + 1)
// and 2^30 - 2; outside that range it is what the wrapping steps give
// (NumBBiggerThenNumA(1073741823, 0) is 1: a - b is 2^30 - 1). Defined for
// every pair of `int` values.
// Examples:
//   NumBBiggerThenNumA(7, 8);  // 1
//   NumBBiggerThenNumA(7, 7);  // 0
short unsigned int NumBBiggerThenNumA(int a, int b);

// Returns the number of positions of `array2` at which all of `array1`
// occurs; overlapping occurrences each count. Both are sized character
// arrays, not strings: a NUL compares like any other character. An empty
// `array1` occurs at every position, so it counts `array2_size`.
// Cost: O(array1_size * array2_size) comparisons.
// Examples:
//   SumOfTimesCharsArray1InCharsArray2("aa", 2, "aaaa", 4);  // 3
//   SumOfTimesCharsArray1InCharsArray2("", 0, "abc", 3);     // 3
unsigned int SumOfTimesCharsArray1InCharsArray2(const char* array1,
                                                unsigned int array1_size,
                                                const char* array2,
                                                unsigned int array2_size);

// ---------------------------------------------------------------------------
// Integer routines
// ---------------------------------------------------------------------------

// Returns 1 when no counter from 2 up to, but not including, the bound
// truncated(1 + Sqrt(number, 2)) cut to 16 bits divides `number`, else 0.
// A square whose Sqrt comes back just short of its root is not caught: 49
// and 169 give 1, while 4, 9, 25 and 1073676289 (32767 squared, which 7
// divides) give 0. 0 to 3 and every negative number give 1, and so does
// every number from 1073676290 on, where the bound reaches 32768 and its cut
// is negative: no counter runs for them.
// Cost: one Sqrt, then one division for every counter, up to 32765: there is
// no early exit.
// Examples:
//   PrimeNumber(97);  // 1
//   PrimeNumber(49);  // 1: Sqrt(49, 2) is 6.999999947845936
short unsigned int PrimeNumber(int number);

// Returns `number1` added `multiply` times to 0 in 32 bits (the sum always
// fits); 0 when `multiply` is 0 or below, not the signed product.
// Cost: O(multiply) additions, up to 32767.
// Examples:
//   Multiplication(-7, 3);  // -21
//   Multiplication(7, -3);  // 0
int Multiplication(short int number1, short int multiply);

// Returns 1 when two different positions of the ascending `array[0]` to
// `array[size]` (size + 1 values) hold values that add up to `sum`, else 0.
// Nothing checks the order: for values out of order the answer is that of
// the defined walk, a left index from 0 and a right index from `size`
// moving toward each other, the left while the pair sum is below `sum`, the
// right while it is above; the two never name the same position. Pair sums
// are exact, so a pair beyond the `int` range never equals `sum`. A `size`
// of 0 reads nothing and gives 0.
// Cost: O(size) pair sums.
// Examples:
//   const int a[] = {1, 2, 4, 7, 11};
//   SumInArray(a, 4, 9);   // 1: 2 + 7
//   SumInArray(a, 4, 10);  // 0
short unsigned int SumInArray(const int* array, unsigned int size, int sum);

// Returns `digit_of_mask` written `size` times in decimal, built as
// mask * 10 + digit in unsigned 32-bit arithmetic (a longer result keeps its
// low 32 bits), whatever the digit (CreateMask(2, 12) is 132). A size of 0
// gives the digit once, like a size of 1.
// Cost: O(size) steps.
// Examples:
//   CreateMask(3, 7);  // 777
//   CreateMask(0, 5);  // 5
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
// by the finished product (Power(2.0F, -2) is 0.25). 1.0 for `pow` 0,
// whatever `num` is.
// Cost: |pow| multiplications, up to 32768.
// Examples:
//   Power(2.0F, 10);  // 1024.0
//   Power(0.1F, 1);   // 0.10000000149011612: the float 0.1, widened
double Power(float num, short int pow);

// Returns the first `count_digits` digits after the decimal point of `num`
// as an integer with the sign of `num`: truncated(10^count_digits * num)
// modulo 10^count_digits, the product rounded before it is truncated
// (GetRest(0.29, 2) is 28: 100 * 0.29 is 28.999999999999996).
// Contract: `count_digits` from 0 to 9 and |num| * 10^count_digits < 2^31.
// Outside it the result is still defined: each truncation saturates to the
// `int` range, so from 10 to 32767 digits the modulus is 2147483647, and from
// 32768 on (where the power of ten is a reciprocal and truncates to 0) the
// result is 0.
// Cost: the multiplications of Power(10, count_digits), at most 32768.
// Examples:
//   GetRest(3.14159, 2);  // 14
//   GetRest(-3.75, 2);    // -75
int GetRest(double num, short unsigned int count_digits);

// Returns number1 + number2 in double precision. Constant time.
// Example:
//   Sum(0.1, 0.2);  // 0.30000000000000004
double Sum(double number1, double number2);

// Returns the `root`-th root of `number` as the defined bisection of the
// interval from 0 to `number` finds it, bit for bit. The search ends at
// single precision, so the result is a double near the root, not the
// nearest double to it (Sqrt(4, 2) is 2.0 exactly). A root outside the
// interval is not found: for 0 < number < 1, a `root` of 1 or less, or a
// negative `number`, the result lies next to an end of the interval. A NaN
// or infinite `number` is returned as it is. Where the defined loop would
// never end (the interval down to two neighbouring doubles with a float
// boundary between them, the power at the upper one above `number`), the
// result is the lower one: Sqrt(0x1.fffffefffffffp+127, 2) is
// 0x1.fffffefffffffp+63.
// Cost: about 25 + log2(number / result) halvings of the interval, never
// more than about 1200, each of |root| multiplications.
// Examples:
//   Sqrt(2, 2);     // 1.4142135679721832
//   Sqrt(0.25, 2);  // 0.2499999962747097: 0.5 is outside [0, 0.25]
double Sqrt(double number, short int root);

// Returns what is left of `number` after `div` is subtracted while the value
// is greater than `div`, every rounding accumulated: the defined loop's
// result exactly. The test is strict, so an exact multiple leaves `div`
// itself (Module(6, 3) is 3). A `div` not greater than 0 (NaN included)
// returns `number` unchanged. The subtractions also stop at one that would
// not change the value, and the value reached is returned: Module(1e20, 1)
// is 1e20, as 1e20 - 1 rounds back to 1e20, and a NaN or infinite `number`
// comes back as it is.
// Cost: a few operations for each binade that the value passes, at most
// about 2100 binades, whatever the quotient.
// Examples:
//   Module(7, 3);      // 1
//   Module(0.3, 0.1);  // 0.09999999999999998
double Module(double number, double div);

// Returns how many copies of `number`, added one at a time in double, make
// the first running sum that is whole at single precision: its truncation,
// cut to 16 bits and converted to float, equals its narrowing. That holds
// for a whole sum in the 16-bit range, or one so close beyond a whole
// number, away from zero, that narrowing rounds it back; a sum just short of
// one, toward zero, does not hold. So sums built by addition often end later
// than the reduced fraction. The count is the defined loop's exactly, an
// `int` that wraps modulo 2^32 as the loop's count does: 2^31 copies give
// INT_MIN (GetDenominator(0x1p-31)), 2^32 copies give 0. The additions stop
// at a sum whose narrowing lies outside the 16-bit range (NaN included), as
// every later sum lies as far out, and the count reached is returned
// (GetDenominator(20000.5) is 2: 40001 is past 32767). Where the sums stop
// growing below 1 before any of them is whole (|number| at most about
// 2^-54, and not so small that it narrows to 0, which is whole at once),
// the defined loop never ends; the routine returns INT_MAX
// (GetDenominator(1e-30)).
// Cost: a few operations for each binade that the sums pass, whatever the
// count.
// Examples:
//   GetDenominator(0.75);  // 4
//   GetDenominator(0.1);   // 20: ten copies give 0.9999999999999999
int GetDenominator(double number);

// Returns the running sum at which GetDenominator(number) stops, truncated
// and cut to 16 bits, with its sign (GetCounter(-0.5) is -1):
// GetCounter(x) / GetDenominator(x) is the fraction found (with the count
// taken modulo 2^32). A sum where the search gives up is truncated with
// saturation and then cut: a NaN gives 0, a sum of 2^31 or more (+infinity
// included) gives -1, one below -2^31 (-infinity included) gives 0. Where
// the sums stop growing below 1 (GetDenominator gives INT_MAX), the sum is
// below 1 and gives 0 (GetCounter(1e-30)).
// Cost: that of GetDenominator.
// Examples:
//   GetCounter(0.1);      // 2: twenty copies give 2.0000000000000004
//   GetCounter(20000.5);  // -25535: 40001 cut to 16 bits
short int GetCounter(double number);

// Returns how many times `div` is subtracted from `number` while the value
// is at least `div`, the defined loop's count exactly. The test is not
// strict, so an exact multiple counts in full (Divide(6, 3) is 2, where
// Module leaves `div`). The count is a double that grows by 1.0 a step, so
// it stays at 2^53 once there. A `div` not greater than 0 (NaN included)
// gives 0; the count stops before a subtraction that would not change the
// value (Divide(1e20, 1) is 0: 1e20 - 1 rounds back to 1e20).
// Cost: that of Module, a few operations for each binade.
// Examples:
//   Divide(7, 3);       // 2
//   Divide(0x1p55, 3);  // 0x1p53: the count reaches 2^53 and stays there
double Divide(double number, double div);

// ---------------------------------------------------------------------------
// Digit routines
//
// A digit walk takes the remainder by 10 and goes on with the quotient by 10
// until the value is 0: 0 has no digits, and the digits of a negative value
// are 0 or negative (-123 has the digits -3, -2, -1). The routines that take
// a `double` walk its six-place value, truncated(Power(10, 6) * number)
// (12.5 gives 12500000), so their contract is a magnitude below 2147.483648.
// Outside the contracts every result is still defined and every routine
// ends: a value built from digits (reversed, collected or joined) keeps the
// low 32 bits of its two's-complement arithmetic, and a truncation to `int`
// saturates (NaN gives 0), so a six-place value beyond the range is INT_MAX
// or INT_MIN and a NaN has none. Unless its comment gives another cost, a
// routine walks the digits once: a step a digit, at most 10.
// ---------------------------------------------------------------------------

// Returns 1 when the lowest bit of `num` is 0, else 0; negative numbers
// follow their two's-complement bit. Constant time.
// Examples:
//   EvenNumber(-4);  // 1
//   EvenNumber(-3);  // 0
short unsigned int EvenNumber(int num);

// Returns the digits of `num` in reverse order, built as value * 10 + digit;
// trailing zeros vanish and negative digits build a negative number. A
// reversal beyond 32 bits keeps its low 32 bits (OppositeNumber(1000000009)
// is 410065409: 9000000001 wrapped).
// Examples:
//   OppositeNumber(1200);  // 21
//   OppositeNumber(-123);  // -321
int OppositeNumber(int num);

// Returns the odd digits of `num` collected from the least significant end,
// the first collected becoming the most significant. Wraps like
// OppositeNumber.
// Examples:
//   OddDigitsInNumber(12345);  // 531
//   OddDigitsInNumber(-123);   // -31
int OddDigitsInNumber(int num);

// Returns the even digits of `num` (0 included) collected from the least
// significant end; a zero collected first is a leading zero and vanishes.
// Wraps like OppositeNumber.
// Examples:
//   EvenDigitsInNumber(102);  // 20
//   EvenDigitsInNumber(201);  // 2
int EvenDigitsInNumber(int num);

// Returns the even digits of `num` in their order plus its odd digits in
// their order: both are collected from OppositeNumber(num), so trailing
// zeros are dropped first. The sum wraps in 32 bits.
// Cost: three walks of the digits.
// Examples:
//   SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(1234);  // 37
//   SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(1200);  // 3
int SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(int num);

// Returns how many digits the walk finds: 0 for 0, 10 for INT_MIN.
// Examples:
//   CountDigits(-123);  // 3
//   CountDigits(0);     // 0
short unsigned int CountDigits(int num);

// Reads the decimal digits of the single-precision `num` as digits of base
// `base`: the integer part from base^0 up, and the first `rest_size` % 10
// fraction digits, GetRest(num, rest_size % 10), with the lowest one weighted
// base^-CountDigits(rest), so zeros right after the point do not shift the
// fraction (ConvertBaseToDeciaml(0.05F, 8.0F, 2) is 0.625: rest 5, weighted
// 8^-1). A `rest_size` of 10 reads no fraction (ConvertBaseToDeciaml(17.5F,
// 8.0F, 10) is 15). Each digit * power is formed in double and each running sum
// rounded to single precision; the two sums are added in single precision.
// Digits are not checked against the base; a negative `num` gives the
// negative of the positive result. Contract: |num| below 2^31 and
// |num| * 10^(rest_size % 10) below 2^31. Outside it the integer part
// saturates to INT_MAX or INT_MIN (NaN reads 0) and the fraction digits are
// GetRest's saturated ones.
// Cost: for each digit read, a Power of as many multiplications as its
// place, fewer than 100 multiplications in all.
// Examples:
//   ConvertBaseToDeciaml(255.0F, 16.0F, 0);  // 597
//   ConvertBaseToDeciaml(10.25F, 2.0F, 2);   // 4.25: 2 + 2/2 + 5/4
float ConvertBaseToDeciaml(float num, float base, short unsigned int rest_size);

// Returns the sum of the digits of the six-place value of `number`, with
// their signs. A six-place value of 0 (SumOfDigitsNumber(0.0000004)) sums 0.
// Beyond the contract the saturated value gives 46 (INT_MAX) or -47
// (INT_MIN); NaN gives 0.
// Examples:
//   SumOfDigitsNumber(12.5);  // 8
//   SumOfDigitsNumber(0.29);  // 11: six-place value 290000
int SumOfDigitsNumber(double number);

// Returns SumOfDigitsNumber of EvenDigitsInNumber of the six-place value of
// `number`. The collected value is scaled by 10^6 again, so the contract adds
// a collected magnitude of at most 2147; a larger one saturates and sums 46
// or -47 (SumEvenDigits(24.68) is 46: collected 8642).
// Cost: two walks of the digits.
// Example:
//   SumEvenDigits(2.148);  // 14: collected 842
int SumEvenDigits(double number);

// Returns SumOfDigitsNumber of OddDigitsInNumber of the six-place value of
// `number`, with the contract and saturation of SumEvenDigits.
// Cost: two walks of the digits.
// Examples:
//   SumOddDigits(12.5);  // 6
//   SumOddDigits(2.0);   // 0
int SumOddDigits(double number);

// Returns 1 when the six-place values of the two numbers share a digit,
// else 0. Numbers with fewer than six decimals share the zero digits of
// their six-place values, and a six-place value of 0 has no digits
// (CommonDigitsInTwoNumbers(5, 0) is 0).
// Cost: a digit of one against every digit of the other, up to the first
// match: at most 100 comparisons.
// Examples:
//   CommonDigitsInTwoNumbers(12, 34);              // 1: both end in zeros
//   CommonDigitsInTwoNumbers(0.111111, 0.222222);  // 0
short unsigned int CommonDigitsInTwoNumbers(double number1, double number2);

// Returns 1 when `digit` is a digit of the whole part of `number` times
// 1000000 plus GetRest(number, 6), else 0; within the contract that value is
// the six-place value of the other routines. Only zero digits of a negative
// value can match (DigitInNumber(-12.5, 0) is 1: -12500000). Outside the
// contract the whole part saturates, the product and the sum keep their low
// 32 bits: NaN builds 0, and +-infinity and 1e10 build values whose digits
// are all negative, so no digit is found.
// Examples:
//   DigitInNumber(12.5, 5);   // 1
//   DigitInNumber(-12.5, 5);  // 0
short unsigned int DigitInNumber(double number, short unsigned int digit);

// Returns number1 * 10^(digits of number2) + number2, signs added as they
// stand; a `number2` of 0 has no digits. The product is truncated to `int`
// (saturating beyond 32 bits) and the sum keeps its low 32 bits:
// ConcatenationNumbers(32767, 10000) is -2147473649, INT_MAX + 10000.
// Cost: one step a digit of `number2`, and a Power of as many.
// Examples:
//   ConcatenationNumbers(21474, 3647);  // 214743647
//   ConcatenationNumbers(12, -34);      // 1166
int ConcatenationNumbers(short int number1, short int number2);

// Returns how many digits of `number` equal `digit`, counted in 32 bits and
// returned in 16. Negative digits match nothing.
// Examples:
//   CountADigitInNumber(1211, 1);  // 3
//   CountADigitInNumber(-101, 0);  // 1
short unsigned int CountADigitInNumber(int number, short unsigned int digit);

// Returns the digit of `number` at `location`, counted from 0 at the least
// significant end, with the sign of `number`; 0 beyond the last digit
// (GetDigit(12345, 65535) is 0).
// Cost: O(location) divisions, up to 65535.
// Examples:
//   GetDigit(12345, 4);  // 1
//   GetDigit(-123, 0);   // -3
short int GetDigit(int number, short unsigned int location);

// Walks the smaller of the two numbers and the larger alongside it, and
// returns how many positions from the least significant end hold equal
// digits; where the larger has run out its digit is 0. With a negative
// number the walk follows the more negative one.
// Examples:
//   CountOfIdenticalDigitsInSomeIndex(2005, 105);  // 2
//   CountOfIdenticalDigitsInSomeIndex(-1005, 3);   // 2
short unsigned int CountOfIdenticalDigitsInSomeIndex(int number1, int number2);

// Returns how many pairs of a digit of `number1` and a digit of `number2`
// are equal; repeated digits multiply. A negative digit of `number1` is kept
// as 65536 + d and matches nothing, so only zero digits count for it.
// Cost: every digit of one against every digit of the other, at most 100
// comparisons.
// Examples:
//   CountOfIdenticalDigits(112, 21);  // 3
//   CountOfIdenticalDigits(-10, 20);  // 1
short unsigned int CountOfIdenticalDigits(int number1, int number2);

// Returns 1 when no digit of `number` occurs twice, else 0: each digit is
// counted from itself to the most significant end. For a negative number
// only repeated zeros are seen (ForeignDigits(-1231) is 1).
// Cost: for each digit, a walk of the digits from it on: at most 55 steps.
// Examples:
//   ForeignDigits(1023456789);  // 1
//   ForeignDigits(-100);        // 0
short unsigned int ForeignDigits(int number);

// ---------------------------------------------------------------------------
// Date and unit conversions
//
// A packed date is DDMMYYYY in one `int`: day = value / 1000000, month =
// value / 10000 % 100, year = value % 10000, none validated. The calendar
// counts 30 days a month and 12 months (360 days) a year; negative values
// pass through with every part negative. Each conversion overwrites its
// output, every one is defined for every `int`, and each takes constant
// time.
// ---------------------------------------------------------------------------

// Writes `*years` * 12 to `*month`, kept in 16 bits: the low 16 bits of the
// 32-bit product, read as signed. Exact from -2730 to 2730 years.
// Example:
//   int years = 2731;
//   short int month = 0;
//   ChangeYearsToMonths(&years, &month);  // month == -32764
void ChangeYearsToMonths(const int* years, short int* month);

// Writes `*months` * 30 to `*days`; exact for every 16-bit count.
// Example:
//   short int months = -1;
//   int days = 0;
//   ChangeMonthsToDays(&months, &days);  // days == -30
void ChangeMonthsToDays(const short int* months, int* days);

// Writes `*days` / 30 to `*months`, truncated toward zero.
// Example:
//   int days = -59;
//   int months = 0;
//   ChangeDaysToMonths(&days, &months);  // months == -1
void ChangeDaysToMonths(const int* days, int* months);

// Writes `*months` / 12 to `*years`, truncated toward zero.
// Example:
//   int months = 23;
//   int years = 0;
//   ChangeMonthsToYears(&months, &years);  // years == 1
void ChangeMonthsToYears(const int* months, int* years);

// Writes the day count of the packed date `*date` to `*days`: day part +
// 30 * (month part + 12 * year part), where the month count in brackets is
// kept in 16 bits as ChangeYearsToMonths keeps it. It is exact up to month 7
// of year 2730; from there on the count wraps (day 1, month 8, year 2730
// gives -983039). Day parts of 30 and more and month parts of 12 and more
// count on. On return `*date` holds only the day part of the date. If both
// pointers name one variable, it ends holding the day count.
// Example:
//   int date = 1012020;
//   int days = 0;
//   ChangeDateToDays(&date, &days);  // days == 727231, date == 1
void ChangeDateToDays(int* date, int* days);

// Writes the packed date of the day count `*days` to `*date`:
// (n % 30) * 1000000 + (n / 30 % 12) * 10000 + n / 360. A negative count
// gives every part negative, the negative of the packed date of -n; counts
// of 3600000 and more have years that run into the month digits. Both
// pointers may name one variable.
// Example:
//   int days = 359;
//   int date = 0;
//   ChangeDaysToDate(&days, &date);  // date == 29110000
void ChangeDaysToDate(const int* days, int* date);

// Writes to `*different` the packed date (days, months, years) of the day
// count of `*date1` minus that of `*date2`, both as ChangeDateToDays counts
// them; it is negative when the first date is the earlier. Always returns 0.
// On return `*date1` and `*date2` hold only their day parts. When both name
// one variable, the second count sees the day part that the first left, and
// the variable ends holding 0 (a day part has no day part of its own).
// Example:
//   int date1 = 15062020;
//   int date2 = 1012020;
//   int diff = 0;
//   DifferentDates(&date1, &date2, &diff);  // diff == 14050000, date1 == 15
int DifferentDates(int* date1, int* date2, int* different);

#endif  // PTRDRILL_POINTERSLIBS_H
