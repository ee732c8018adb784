// Every number routine of ptrdrill (predicates, floating-point, digit and
// date routines) with arguments from any bit pattern. Loops whose length is
// by design proportional to an argument (the subtractions of Module and
// Divide, the additions of GetDenominator for a tiny fraction, the powers of
// a high root in Sqrt) get arguments that keep that count small; the cases
// that must end by themselves (a divisor of 0 or below, NaN, infinities, a
// subtraction that no longer changes the value, a running sum that leaves
// the 16-bit range) are left unrestricted. Sqrt, Module, Divide,
// GetDenominator and GetCounter are compared bit for bit with their defined
// loops wherever those end within a budget of steps.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <ptrdrill/PointersLibs.h>
#include "fuzz_support.h"
#include "ptrdrill_loops.h"
#include "rounding_rule.h"

namespace {

// Steps a defined loop may take per call: enough for every restricted
// argument below, small enough to keep the harness fast.
constexpr std::int64_t kLoopBudget = 1 << 18;

// Where the defined loop of GetDenominator ends, the library gives its count
// and sum; where the library gives up instead, it is at the first sum
// narrowed beyond the 16-bit range, reached by the loop's own additions with
// no whole sum before it.
void CheckFractionAgainstLoop(double number) {
  const int denominator = GetDenominator(number);
  const short int counter = GetCounter(number);
  defined_loops::Fraction loop = defined_loops::AddUntilWhole(number, kLoopBudget);
  if (!loop.finished) {
    if (denominator > kLoopBudget) {
      return;
    }
    loop = defined_loops::AddUntilWhole(number, denominator - 1);
    const float narrowed = static_cast<float>(loop.sum);
    Require(!loop.finished && !(narrowed >= -32768.0F && narrowed <= 32767.0F),
            "GetDenominator stops only past the 16-bit range");
    if (denominator > 1) {
      const float before =
          static_cast<float>(defined_loops::AddUntilWhole(number, denominator - 2).sum);
      Require(before >= -32768.0F && before <= 32767.0F,
              "GetDenominator stops at the first sum past the 16-bit range");
    }
    if (!defined_loops::TruncatesToInt(loop.sum)) {
      Require(loop.denominator == denominator, "GetDenominator as the loop");
      return;
    }
  }
  Require(loop.denominator == denominator, "GetDenominator as the loop");
  Require(defined_loops::Counter(loop) == counter, "GetCounter as the loop");
}

void CheckPredicates(int a, int b, short unsigned int h, short unsigned int k) {
  Require(Equality(a, b) == (a == b ? 1 : 0), "Equality");
  const long long difference = static_cast<long long>(a) - b;
  if (difference >= -(1LL << 30) - 1 && difference <= (1LL << 30) - 2) {
    Require(NumBBiggerThenNumA(a, b) == (b > a ? 1 : 0), "NumBBiggerThenNumA");
  } else {
    Require(NumBBiggerThenNumA(a, b) <= 1, "NumBBiggerThenNumA gives a flag");
  }
  Require(ChangeBool(h) == ((h + 1U) & 1U), "ChangeBool");
  (void)CreateMask(h, k);
}

void CheckFloatingPoint(double x, double y, float f, short int p, int n,
                        const int* array, unsigned int count) {
  Require(Power(f, 0) == 1.0, "Power to 0 is 1");
  if (p > 0) {
    const double negative = Power(f, static_cast<short int>(-p));
    const double reciprocal = 1.0 / Power(f, p);
    Require(negative == reciprocal || (std::isnan(negative) && std::isnan(reciprocal)),
            "a negative power divides 1 by the product");
  }
  (void)GetRest(x, static_cast<short unsigned int>(p));
  (void)Sum(x, y);

  // Each bisection pass takes two powers of |root| multiplications.
  const auto root = static_cast<short int>(p % 64);
  const defined_loops::Outcome bisection = defined_loops::Sqrt(x, root, 3000);
  const double sqrt = Sqrt(x, root);
  // A NaN or an infinity is returned as it is, by choice.
  if (bisection.finished && std::isfinite(x)) {
    Require(doubles::BitsEqual(bisection.value, sqrt), "Sqrt as the loop");
  }
  if (std::isnan(x)) {
    Require(std::isnan(Sqrt(x, 2)), "Sqrt of NaN is NaN");
  }
  if (std::isinf(x)) {
    Require(Sqrt(x, 2) == x, "Sqrt of an infinity is itself");
  }
  (void)PrimeNumber(n);
  (void)Multiplication(p, static_cast<short int>(n));

  // Module and Divide count their subtractions a binade at a time, so any
  // pair ends at once. The loop is compared where it is short: a quotient
  // brought below 2^17 by a remainder.
  Require(Divide(x, y) >= 0.0, "Divide counts");
  (void)Module(x, y);
  double number = x;
  if (y > 0 && std::isfinite(x) && std::isfinite(y) && x / y > 0x1p17) {
    number = std::fmod(x, 0x1p17 * y);
  }
  const defined_loops::Outcome module_loop =
      defined_loops::Module(number, y, kLoopBudget);
  if (module_loop.finished) {
    Require(doubles::BitsEqual(module_loop.value, Module(number, y)),
            "Module as the loop");
  }
  const defined_loops::Outcome divide_loop =
      defined_loops::Divide(number, y, kLoopBudget);
  if (divide_loop.finished) {
    Require(doubles::BitsEqual(divide_loop.value, Divide(number, y)),
            "Divide as the loop");
  }
  (void)Module(x, -std::fabs(y));  // a divisor at or below 0 ends at once
  (void)Divide(x, -std::fabs(y));

  // GetDenominator ends for any number: below 1 its sums are counted a
  // binade at a time, and above 1 a sum is whole or past the range within
  // 2^25 additions. The loop is compared on numbers of at least 2^-10; for
  // |x| up to 2^-24 the first sum of at least 1 is whole, and the count
  // (up to 2^54, wrapped to 32 bits) is the rounding rule's.
  const int denominator = GetDenominator(x);
  (void)GetCounter(x);
  if (std::fabs(x) <= 0x1p-24 && static_cast<float>(x) != 0.0F) {
    const rounding_rule::Sums rule = rounding_rule::SumsToOne(std::fabs(x));
    Require(denominator == (rule.stalled ? INT_MAX
                                         : static_cast<int>(static_cast<std::uint32_t>(rule.copies))),
            "GetDenominator as the rounding rule");
    Require(GetCounter(x) == (rule.stalled ? 0 : (x < 0 ? -1 : 1)),
            "GetCounter as the rounding rule");
  }
  double fraction = x;
  if (std::isfinite(x) && std::fabs(x) < 0x1p-10 && static_cast<float>(x) != 0.0F) {
    fraction = std::copysign(0x1p-10, x) + x;
  }
  CheckFractionAgainstLoop(fraction);
  if (std::isnan(x)) {
    Require(GetCounter(x) == 0, "GetCounter of NaN is 0");
  }

  (void)SumInArray(array, count, n);
}

void CheckDigits(int a, int b, double x, double y, float f, float base,
                 short int s, short int t, short unsigned int h) {
  Require(EvenNumber(a) == ((a & 1) == 0 ? 1 : 0), "EvenNumber");
  (void)OppositeNumber(a);
  (void)OddDigitsInNumber(a);
  (void)EvenDigitsInNumber(a);
  (void)SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(a);
  int digits = 0;
  for (int v = a; v != 0; v /= 10) {
    ++digits;
  }
  Require(CountDigits(a) == digits, "CountDigits");
  (void)ConvertBaseToDeciaml(f, base, h);
  (void)SumOfDigitsNumber(x);
  (void)SumEvenDigits(x);
  (void)SumOddDigits(x);
  (void)CommonDigitsInTwoNumbers(x, y);
  (void)DigitInNumber(x, h);
  (void)ConcatenationNumbers(s, t);
  (void)CountADigitInNumber(a, h);
  (void)GetDigit(a, h);
  (void)CountOfIdenticalDigitsInSomeIndex(a, b);
  (void)CountOfIdenticalDigits(a, b);
  (void)ForeignDigits(a);
}

void CheckDates(int a, int b, short int s) {
  short int months16 = 0;
  ChangeYearsToMonths(&a, &months16);
  int days = 0;
  ChangeMonthsToDays(&s, &days);
  int months = 0;
  ChangeDaysToMonths(&a, &months);
  int years = 0;
  ChangeMonthsToYears(&a, &years);

  int date = a;
  ChangeDateToDays(&date, &days);
  int back = 0;
  ChangeDaysToDate(&days, &back);
  const int day = a / 1000000;
  const int month = a / 10000 % 100;
  const int year = a % 10000;
  if (day >= 0 && day <= 29 && month >= 0 && month <= 11 && year >= 0 &&
      year <= 2729) {
    Require(back == a, "a valid date comes back from its day count");
  }

  int date1 = a;
  int date2 = b;
  int different = 0;
  Require(DifferentDates(&date1, &date2, &different) == 0, "DifferentDates gives 0");
  int same = a;
  (void)DifferentDates(&same, &same, &different);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int a = Take<int>(data, size);
  const int b = Take<int>(data, size);
  const double x = Take<double>(data, size);
  const double y = Take<double>(data, size);
  const float f = Take<float>(data, size);
  const float base = Take<float>(data, size);
  const short int s = Take<short int>(data, size);
  const short int t = Take<short int>(data, size);
  const auto h = Take<short unsigned int>(data, size);
  // The rest of the input is the array of SumInArray: count + 1 values.
  int array[64] = {};
  unsigned int count = 0;
  while (size >= sizeof(int) && count < 64) {
    array[count++] = Take<int>(data, size);
  }
  CheckPredicates(a, b, h, static_cast<short unsigned int>(t));
  CheckFloatingPoint(x, y, f, s, a, array, count > 0 ? count - 1 : 0);
  CheckDigits(a, b, x, y, f, base, s, t, h);
  CheckDates(a, b, s);
  return 0;
}
