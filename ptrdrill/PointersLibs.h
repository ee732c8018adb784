// The names and spellings in this file are the fixed interface callers use.
//
// PointersLibs: the number module of ptrdrill. NumBBiggerThenNumA and
// ConvertBaseToDeciaml are spelled so on purpose, like every name here.
//
// Plain routines over integers, packed dates and floating-point numbers.
// Widths are part of each definition: `int` is signed 32-bit, `short int`
// signed 16-bit, `short unsigned int` unsigned 16-bit; a value cut to a width
// keeps its low bits, read in that type. Where a routine is said to wrap, it
// keeps the low bits of two's-complement arithmetic; division truncates
// toward zero and a remainder takes the sign of its dividend. Yes/no answers
// are 16-bit flags holding 0 or 1. Every result is defined for every
// argument and every routine ends: outside a contract, a value truncated to
// `int` saturates to the `int` range (NaN gives 0) instead of being
// undefined. A running sum is whole when its truncation, cut to 16 bits and
// converted to float, equals its narrowing to float: a whole sum in the
// 16-bit range, or one so close beyond a whole number, away from zero, that
// narrowing rounds it back; a sum just short of one, toward zero, is not.
// Cost: constant time unless a contract or section says otherwise; a
// routine that forms Power(x, k) makes its |k| multiplications.
#ifndef PTRDRILL_POINTERSLIBS_H
#define PTRDRILL_POINTERSLIBS_H

// ---------------------------------------------------------------------------
// Swaps and branch-free predicates
// ---------------------------------------------------------------------------

// Exchanges the two integers. Both pointers may name the same integer, which
// then keeps its value.
// Example:
//   int a = 1;
//   int b = 2;
//   SwapNumbers(&a, &b);
//   assert(a == 2 && b == 1);
void SwapNumbers(int* ptr_number1, int* ptr_number2);

// Exchanges the two characters. Both pointers may name the same character.
// Called twice with a local NUL and a position in a string, it cuts the
// string there for a moment and then restores it.
// Example:
//   char text[] = "abcd";
//   char temp = '\0';
//   SwapChars(&temp, text + 2);
//   assert(std::strcmp(text, "ab") == 0 && temp == 'c');
//   SwapChars(&temp, text + 2);
//   assert(std::strcmp(text, "abcd") == 0 && temp == '\0');
void SwapChars(char* ptr_char1, char* ptr_char2);

// Returns the lowest bit of `bool1` + 1, taken in 16 bits: 1 for an even
// `bool1`, 0 for an odd one, so the negation of a flag.
// Examples:
//   assert(ChangeBool(0) == 1);
//   assert(ChangeBool(1) == 0);
short unsigned int ChangeBool(short unsigned int bool1);

// Returns 1 when the two numbers are equal, else 0, for every pair of `int`
// values, computed by arithmetic alone, without a comparison or a branch.
// Examples:
//   assert(Equality(5, 5) == 1);
//   assert(Equality(INT_MIN, INT_MAX) == 0);
short unsigned int Equality(int number1, int number2);

// Returns 1 when `b` is greater than `a`, else 0, computed by arithmetic
// alone. The answer is the comparison while a - b lies between -(2^30 + 1)
// and 2^30 - 2; outside that range it is what the wrapping steps give.
// Defined for every pair of `int` values.
// Examples:
//   assert(NumBBiggerThenNumA(7, 8) == 1);
//   assert(NumBBiggerThenNumA(7, 7) == 0);
//   assert(NumBBiggerThenNumA(1073741823, 0) == 1);  // a - b is 2^30 - 1
short unsigned int NumBBiggerThenNumA(int a, int b);

// Returns the number of positions of `array2` at which all of `array1`
// occurs; overlapping occurrences each count. Both are sized character
// arrays, not strings: a NUL compares like any other character. Cost:
// O(array1_size * array2_size) comparisons. Open case: an empty `array1`
// occurs at every position, so it counts `array2_size`.
// Examples:
//   assert(SumOfTimesCharsArray1InCharsArray2("aa", 2, "aaaa", 4) == 3);
//   assert(SumOfTimesCharsArray1InCharsArray2("", 0, "abc", 3) == 3);
unsigned int SumOfTimesCharsArray1InCharsArray2(const char* array1,
                                                unsigned int array1_size,
                                                const char* array2,
                                                unsigned int array2_size);

// ---------------------------------------------------------------------------
// Integer routines
// ---------------------------------------------------------------------------

// Returns 1 when no counter from 2 up to, not including, the bound
// truncated(1 + Sqrt(number, 2)) cut to 16 bits divides `number`, else 0.
// A square whose Sqrt comes short of its root passes (49, 169); 0 to 3, the
// negatives and every number from 1073676290 on, whose cut bound is
// negative, give 1. Cost: one division a counter, up to 32765, no early exit.
// Examples:
//   assert(PrimeNumber(97) == 1);
//   assert(PrimeNumber(49) == 1 && Sqrt(49, 2) == 6.999999947845936);
//   assert(PrimeNumber(1073676289) == 0);  // 32767 squared, which 7 divides
short unsigned int PrimeNumber(int number);

// Returns `number1` added `multiply` times to 0 in 32 bits (the sum always
// fits); 0 when `multiply` is 0 or below, not the signed product.
// Cost: O(multiply) additions, up to 32767.
// Examples:
//   assert(Multiplication(-7, 3) == -21);
//   assert(Multiplication(7, -3) == 0);
int Multiplication(short int number1, short int multiply);

// Returns 1 when two different positions of the ascending `array[0]` to
// `array[size]` (size + 1 values) hold values that add up to `sum`, else 0;
// pair sums are exact. A `size` of 0 reads nothing and gives 0. Cost: O(size)
// pair sums. Open case: nothing checks the order; for values out of order
// the answer is that of the defined walk from both ends toward the middle.
// Examples:
//   const int a[] = {1, 2, 4, 7, 11};
//   assert(SumInArray(a, 4, 9) == 1);  // 2 + 7
//   assert(SumInArray(a, 4, 10) == 0);
short unsigned int SumInArray(const int* array, unsigned int size, int sum);

// Returns `digit_of_mask` written `size` times in decimal, built as
// mask * 10 + digit in unsigned 32-bit arithmetic (a longer result keeps its
// low 32 bits), whatever the digit (CreateMask(2, 12) is 132). Cost: O(size)
// steps. Open case: a size of 0 gives the digit once, like a size of 1.
// Examples:
//   assert(CreateMask(3, 7) == 777);
//   assert(CreateMask(0, 5) == 5);
unsigned int CreateMask(short unsigned int size,
                        short unsigned int digit_of_mask);

// ---------------------------------------------------------------------------
// Floating-point routines
//
// Each is defined by its loop, every rounding of every step included; no
// closed-form library call stands in for one. The subtraction loops, Module
// and Divide, and the sums of GetDenominator and GetCounter take a few
// operations for each binade the value passes (at most about 2100),
// whatever the count. Sqrt halves its interval about 25 + log2(number /
// result) times, never more than about 1200, each with |root|
// multiplications.
// ---------------------------------------------------------------------------

// Returns `num` (single precision, widened) multiplied into 1.0 |`pow`|
// times, each product rounded to double; for a negative `pow`, 1.0 divided
// by the finished product. 1.0 for `pow` 0, whatever `num` is.
// Cost: |pow| multiplications, up to 32768.
// Examples:
//   assert(Power(2.0F, 10) == 1024.0);
//   assert(Power(2.0F, -2) == 0.25);
//   assert(Power(0.1F, 1) == 0.10000000149011612);  // the float 0.1, widened
double Power(float num, short int pow);

// Returns the first `count_digits` digits after the decimal point of `num`
// as an integer with the sign of `num`: truncated(10^count_digits * num)
// modulo 10^count_digits, the product rounded before it is truncated.
// Contract: `count_digits` 0 to 9, |num| * 10^count_digits < 2^31; beyond,
// 10 to 32767 digits take the modulus 2147483647, and 32768 on give 0.
// Examples:
//   assert(GetRest(3.14159, 2) == 14);
//   assert(GetRest(-3.75, 2) == -75);
//   assert(GetRest(0.29, 2) == 28);  // 100 * 0.29 is 28.999999999999996
int GetRest(double num, short unsigned int count_digits);

// Returns number1 + number2 in double precision. Constant time.
// Example:
//   assert(Sum(0.1, 0.2) == 0.30000000000000004);
double Sum(double number1, double number2);

// Returns the `root`-th root of `number` as the defined bisection of [0,
// `number`] finds it, bit for bit: it ends at single precision, near the
// root. A root outside the interval (0 < number < 1, root <= 1, number < 0)
// is missed: the result lies next to an end; a NaN or infinite `number`
// comes back. Open case: where the loop would never end, the lower end.
// Examples:
//   assert(Sqrt(4, 2) == 2.0 && Sqrt(2, 2) == 1.4142135679721832);
//   assert(Sqrt(0.25, 2) == 0.2499999962747097);  // 0.5 is outside [0, 0.25]
//   assert(Sqrt(0x1.fffffefffffffp+127, 2) == 0x1.fffffefffffffp+63);
double Sqrt(double number, short int root);

// Returns what is left of `number` after `div` is subtracted while the value
// is greater than `div`, every rounding kept: an exact multiple leaves `div`
// (Module(6, 3) is 3). A `div` not above 0 (NaN included) returns `number`.
// Open case: the subtractions stop at one that would not change the value,
// which is returned; so a NaN or infinite `number` comes back as it is.
// Examples:
//   assert(Module(7, 3) == 1);
//   assert(Module(0.3, 0.1) == 0.09999999999999998);
//   assert(Module(1e20, 1) == 1e20);  // 1e20 - 1 rounds back to 1e20
double Module(double number, double div);

// Returns how many copies of `number`, added one at a time in double, make
// the first whole running sum: often later than the reduced fraction, and a
// count that wraps modulo 2^32 (2^31 copies give INT_MIN, 2^32 give 0).
// Open case: a sum whose narrowing is outside the 16-bit range (NaN too)
// ends the count. Open case: sums that stop growing below 1 give INT_MAX.
// Examples:
//   assert(GetDenominator(0.75) == 4);
//   assert(GetDenominator(0.1) == 20);  // ten copies give 0.9999999999999999
//   assert(GetDenominator(20000.5) == 2);  // 40001 is past 32767
//   assert(GetDenominator(1e-30) == INT_MAX);
int GetDenominator(double number);

// Returns the running sum at which GetDenominator(number) stops, truncated
// and cut to 16 bits, with its sign: GetCounter(x) / GetDenominator(x) is
// the fraction found (the count modulo 2^32). A sum where the search gives
// up saturates first: NaN, sums below -2^31 and sums that stopped growing
// below 1 give 0, sums of 2^31 or more (+infinity included) give -1.
// Examples:
//   assert(GetCounter(0.1) == 2);  // twenty copies give 2.0000000000000004
//   assert(GetCounter(20000.5) == -25535);  // 40001 cut to 16 bits
//   assert(GetCounter(-0.5) == -1 && GetCounter(1e-30) == 0);
short int GetCounter(double number);

// Returns how many times `div` is subtracted from `number` while the value
// is at least `div`: an exact multiple counts in full (Divide(6, 3) is 2).
// The count is a double that grows by 1.0 a step, so it stays at 2^53. A
// `div` not above 0 (NaN included) gives 0. Open case: the count stops
// before a subtraction that would not change the value, as Module stops.
// Examples:
//   assert(Divide(7, 3) == 2);
//   assert(Divide(0x1p55, 3) == 0x1p53);  // the count stays at 2^53
//   assert(Divide(1e20, 1) == 0);  // 1e20 - 1 rounds back to 1e20
double Divide(double number, double div);

// ---------------------------------------------------------------------------
// Digit routines
//
// A digit walk takes the remainder by 10 and goes on with the quotient by 10
// until the value is 0: 0 has no digits, and the digits of a negative value
// are 0 or negative (-123 has the digits -3, -2, -1). The routines that take
// a `double` walk its six-place value, truncated(Power(10, 6) * number)
// (12.5 gives 12500000), so their contract is a magnitude below 2147.483648;
// beyond it the six-place value saturates to INT_MAX or INT_MIN, and a NaN
// has none. A value built from digits (reversed, collected or joined) wraps.
// Cost: a walk takes a step a digit, at most 10; a routine walks once unless
// its contract says otherwise.
// ---------------------------------------------------------------------------

// Returns 1 when the lowest bit of `num` is 0, else 0; negative numbers
// follow their two's-complement bit. Constant time.
// Examples:
//   assert(EvenNumber(-4) == 1);
//   assert(EvenNumber(-3) == 0);
short unsigned int EvenNumber(int num);

// Returns the digits of `num` in reverse order, built as value * 10 + digit;
// trailing zeros vanish and negative digits build a negative number. A
// reversal beyond 32 bits keeps its low 32 bits.
// Examples:
//   assert(OppositeNumber(1200) == 21);
//   assert(OppositeNumber(-123) == -321);
//   assert(OppositeNumber(1000000009) == 410065409);  // 9000000001 wrapped
int OppositeNumber(int num);

// Returns the odd digits of `num` collected from the least significant end,
// the first collected becoming the most significant. Wraps like
// OppositeNumber.
// Examples:
//   assert(OddDigitsInNumber(12345) == 531);
//   assert(OddDigitsInNumber(-123) == -31);
int OddDigitsInNumber(int num);

// Returns the even digits of `num` (0 included) collected from the least
// significant end; a zero collected first is a leading zero and vanishes.
// Wraps like OppositeNumber.
// Examples:
//   assert(EvenDigitsInNumber(102) == 20);
//   assert(EvenDigitsInNumber(201) == 2);
int EvenDigitsInNumber(int num);

// Returns the even digits of `num` in their order plus its odd digits in
// their order: both are collected from OppositeNumber(num), so trailing
// zeros are dropped first. The sum wraps in 32 bits.
// Cost: three walks of the digits.
// Examples:
//   assert(SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(1234) == 37);
//   assert(SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(1200) == 3);
int SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(int num);

// Returns how many digits the walk finds: 0 for 0, 10 for INT_MIN.
// Examples:
//   assert(CountDigits(-123) == 3);
//   assert(CountDigits(0) == 0 && CountDigits(INT_MIN) == 10);
short unsigned int CountDigits(int num);

// Reads the decimal digits of the single-precision `num` as digits of base
// `base`, unchecked: the integer part from base^0 up, then the fraction
// GetRest(num, rest_size % 10), its lowest digit weighted
// base^-CountDigits(rest); a negative `num` gives the negative. Contract:
// |num| and |num| * 10^(rest_size % 10) below 2^31.
// Examples:
//   assert(ConvertBaseToDeciaml(255.0F, 16.0F, 0) == 597);
//   assert(ConvertBaseToDeciaml(10.25F, 2.0F, 2) == 4.25F);  // 2 + 2/2 + 5/4
//   assert(ConvertBaseToDeciaml(0.05F, 8.0F, 2) == 0.625F);  // 5 weighted 8^-1
//   assert(ConvertBaseToDeciaml(17.5F, 8.0F, 10) == 15);  // no fraction
float ConvertBaseToDeciaml(float num, float base, short unsigned int rest_size);

// Returns the sum of the digits of the six-place value of `number`, with
// their signs; a six-place value of 0 (SumOfDigitsNumber(0.0000004)) sums 0.
// Beyond the contract the saturated value gives 46 (INT_MAX) or -47
// (INT_MIN); NaN gives 0.
// Examples:
//   assert(SumOfDigitsNumber(12.5) == 8);
//   assert(SumOfDigitsNumber(0.29) == 11);  // six-place value 290000
int SumOfDigitsNumber(double number);

// Returns SumOfDigitsNumber of EvenDigitsInNumber of the six-place value of
// `number`. The collected value is scaled by 10^6 again, so the contract adds
// a collected magnitude of at most 2147; a larger one saturates and sums 46
// or -47. Cost: two walks of the digits.
// Examples:
//   assert(SumEvenDigits(2.148) == 14);  // collected 842
//   assert(SumEvenDigits(24.68) == 46);  // collected 8642
int SumEvenDigits(double number);

// Returns SumOfDigitsNumber of OddDigitsInNumber of the six-place value of
// `number`, with the contract and saturation of SumEvenDigits.
// Cost: two walks of the digits.
// Examples:
//   assert(SumOddDigits(12.5) == 6);
//   assert(SumOddDigits(2.0) == 0);
int SumOddDigits(double number);

// Returns 1 when the six-place values of the two numbers share a digit,
// else 0. Numbers with fewer than six decimals share the zero digits of
// their six-place values, and a six-place value of 0 has no digits. Cost: a
// digit of one against every digit of the other, up to the first match: at
// most 100 comparisons.
// Examples:
//   assert(CommonDigitsInTwoNumbers(12, 34) == 1);  // both end in zeros
//   assert(CommonDigitsInTwoNumbers(0.111111, 0.222222) == 0);
//   assert(CommonDigitsInTwoNumbers(5, 0) == 0);
short unsigned int CommonDigitsInTwoNumbers(double number1, double number2);

// Returns 1 when `digit` is a digit of the whole part of `number` times
// 1000000 plus GetRest(number, 6), else 0: within the contract, the
// six-place value. Only zero digits of a negative value can match. Beyond
// it the whole part saturates and the product and sum wrap: NaN builds 0,
// and +-infinity and 1e10 build values of negative digits: none matches.
// Examples:
//   assert(DigitInNumber(12.5, 5) == 1);
//   assert(DigitInNumber(-12.5, 5) == 0);
//   assert(DigitInNumber(-12.5, 0) == 1);  // -12500000
short unsigned int DigitInNumber(double number, short unsigned int digit);

// Returns number1 * 10^(digits of number2) + number2, signs added as they
// stand; a `number2` of 0 has no digits. The product is truncated to `int`
// (saturating beyond 32 bits) and the sum keeps its low 32 bits.
// Cost: one step a digit of `number2`, and a Power of as many.
// Examples:
//   assert(ConcatenationNumbers(21474, 3647) == 214743647);
//   assert(ConcatenationNumbers(12, -34) == 1166);
//   assert(ConcatenationNumbers(32767, 10000) == -2147473649);  // INT_MAX + 10000
int ConcatenationNumbers(short int number1, short int number2);

// Returns how many digits of `number` equal `digit`, counted in 32 bits and
// returned in 16. Negative digits match nothing.
// Examples:
//   assert(CountADigitInNumber(1211, 1) == 3);
//   assert(CountADigitInNumber(-101, 0) == 1);
short unsigned int CountADigitInNumber(int number, short unsigned int digit);

// Returns the digit of `number` at `location`, counted from 0 at the least
// significant end, with the sign of `number`; 0 beyond the last digit.
// Cost: O(location) divisions, up to 65535.
// Examples:
//   assert(GetDigit(12345, 4) == 1);
//   assert(GetDigit(-123, 0) == -3);
//   assert(GetDigit(12345, 65535) == 0);
short int GetDigit(int number, short unsigned int location);

// Walks the smaller of the two numbers and the larger alongside it, and
// returns how many positions from the least significant end hold equal
// digits; where the larger has run out its digit is 0. With a negative
// number the walk follows the more negative one.
// Examples:
//   assert(CountOfIdenticalDigitsInSomeIndex(2005, 105) == 2);
//   assert(CountOfIdenticalDigitsInSomeIndex(-1005, 3) == 2);
short unsigned int CountOfIdenticalDigitsInSomeIndex(int number1, int number2);

// Returns how many pairs of a digit of `number1` and a digit of `number2`
// are equal; repeated digits multiply. A negative digit of `number1` is kept
// as 65536 + d and matches nothing, so only zero digits count for it.
// Cost: every digit of one against every digit of the other, at most 100
// comparisons.
// Examples:
//   assert(CountOfIdenticalDigits(112, 21) == 3);
//   assert(CountOfIdenticalDigits(-10, 20) == 1);
short unsigned int CountOfIdenticalDigits(int number1, int number2);

// Returns 1 when no digit of `number` occurs twice, else 0: each digit is
// counted from itself to the most significant end. For a negative number
// only repeated zeros are seen.
// Cost: for each digit, a walk of the digits from it on: at most 55 steps.
// Examples:
//   assert(ForeignDigits(1023456789) == 1);
//   assert(ForeignDigits(-100) == 0 && ForeignDigits(-1231) == 1);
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
//   ChangeYearsToMonths(&years, &month);
//   assert(month == -32764);
void ChangeYearsToMonths(const int* years, short int* month);

// Writes `*months` * 30 to `*days`; exact for every 16-bit count.
// Example:
//   short int months = -1;
//   int days = 0;
//   ChangeMonthsToDays(&months, &days);
//   assert(days == -30);
void ChangeMonthsToDays(const short int* months, int* days);

// Writes `*days` / 30 to `*months`, truncated toward zero.
// Example:
//   int days = -59;
//   int months = 0;
//   ChangeDaysToMonths(&days, &months);
//   assert(months == -1);
void ChangeDaysToMonths(const int* days, int* months);

// Writes `*months` / 12 to `*years`, truncated toward zero.
// Example:
//   int months = 23;
//   int years = 0;
//   ChangeMonthsToYears(&months, &years);
//   assert(years == 1);
void ChangeMonthsToYears(const int* months, int* years);

// Writes the day count of the packed date `*date` to `*days`: day part +
// 30 * (month part + 12 * year part), the month count in brackets kept in 16
// bits as ChangeYearsToMonths keeps it: exact up to month 7 of year 2730,
// then wrapping. Parts past their calendar count on. On return `*date` holds
// its day part; if both pointers name one variable, it holds the count.
// Example:
//   int date = 1012020;
//   int days = 0;
//   ChangeDateToDays(&date, &days);
//   assert(days == 727231 && date == 1);
void ChangeDateToDays(int* date, int* days);

// Writes the packed date of the day count `*days` to `*date`:
// (n % 30) * 1000000 + (n / 30 % 12) * 10000 + n / 360. A negative count
// gives every part negative, the negative of the packed date of -n; counts
// of 3600000 and more have years that run into the month digits. Both
// pointers may name one variable.
// Example:
//   int days = 359;
//   int date = 0;
//   ChangeDaysToDate(&days, &date);
//   assert(date == 29110000);
void ChangeDaysToDate(const int* days, int* date);

// Writes to `*different` the packed date (days, months, years) of the day
// count of `*date1` minus that of `*date2`, as ChangeDateToDays counts them,
// negative when the first date is earlier, and returns 0. On return both
// dates hold their day parts; when both name one variable, the second count
// sees the first's day part and the variable ends holding 0.
// Example:
//   int date1 = 15062020;
//   int date2 = 1012020;
//   int diff = 0;
//   assert(DifferentDates(&date1, &date2, &diff) == 0 && diff == 14050000);
int DifferentDates(int* date1, int* date2, int* different);

#endif  // PTRDRILL_POINTERSLIBS_H
