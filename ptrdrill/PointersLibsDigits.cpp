// Digit routines. A walk takes value % 10 and goes on with value / 10 until
// the value is 0; for a negative value the digits are 0 or negative. A value
// built from digits wraps in unsigned 32-bit arithmetic, so no argument makes
// a signed operation overflow.
#include "PointersLibs.h"
#include "Truncate.h"

using ptrdrill::internal::TruncateToInt;

namespace {

// value * 10 + digit, keeping the low 32 bits.
int AppendDigit(int value, int digit) {
  return static_cast<int>(static_cast<unsigned int>(value) * 10U +
                          static_cast<unsigned int>(digit));
}

// The digits of `num` that `keep` accepts, least significant first, each
// appended as value * 10 + digit: the first kept becomes the most
// significant. One walk for OppositeNumber (every digit) and the odd and
// even pickers.
template <typename Keep>
int CollectDigits(int num, Keep keep) {
  int new_num = 0;
  for (int temp = num; temp != 0; temp = temp / 10) {
    const int digit = temp % 10;
    if (keep(digit)) {
      new_num = AppendDigit(new_num, digit);
    }
  }
  return new_num;
}

// 1 when `digit` equals a digit of `value`, else 0; the walk stops at the
// first match. A negative `value` has digits from -9 to 0.
short unsigned int HasDigit(int value, int digit) {
  short unsigned int answer = 0;
  while (value != 0 && answer == 0) {
    answer = Equality(value % 10, digit);
    value = value / 10;
  }
  return answer;
}

// The digits of `value` as digits of `base`, the lowest weighted base^pow.
// Each term is formed in double and the running sum rounded back to single
// precision at every step.
float ReadInBase(int value, float base, short int pow) {
  float sum = 0.0F;
  while (value != 0) {
    const int digit = value % 10;
    sum = static_cast<float>(static_cast<double>(sum) +
                             static_cast<double>(digit) * Power(base, pow));
    pow = static_cast<short int>(pow + 1);
    value = value / 10;
  }
  return sum;
}

// The digits of `number` down to its sixth decimal as one `int`,
// truncated(Power(10, 6) * number), the truncation saturating.
int SixPlaceValue(double number) {
  return TruncateToInt(Power(10.0F, 6) * number);
}

}  // namespace

short unsigned int EvenNumber(int num) {
  const auto answer = static_cast<short unsigned int>(
      (static_cast<unsigned int>(num) & 1U) == 0U);
  return answer;
}

int OppositeNumber(int num) {
  return CollectDigits(num, [](int) { return true; });
}

int OddDigitsInNumber(int num) {
  return CollectDigits(num, [](int digit) { return EvenNumber(digit) == 0; });
}

int EvenDigitsInNumber(int num) {
  return CollectDigits(num, [](int digit) { return EvenNumber(digit) == 1; });
}

int SumOfNumberWithPositiveDigitsAndNumberWithNegativeDigits(int num) {
  const int temp_num = OppositeNumber(num);
  const int new_num =
      static_cast<int>(static_cast<unsigned int>(EvenDigitsInNumber(temp_num)) +
                       static_cast<unsigned int>(OddDigitsInNumber(temp_num)));
  return new_num;
}

short unsigned int CountDigits(int num) {
  short unsigned int count = 0;
  while (num != 0) {
    num = num / 10;
    count = static_cast<short unsigned int>(count + 1);
  }
  return count;
}

float ConvertBaseToDeciaml(float num, float base,
                           short unsigned int rest_size) {
  const int temp_num = TruncateToInt(num);
  const int rest = GetRest(static_cast<double>(num),
                           static_cast<short unsigned int>(rest_size % 10));
  const float new_num = ReadInBase(temp_num, base, 0);
  // The lowest fraction digit read gets -CountDigits(rest): zeros right
  // after the point are not in `rest` and do not move it.
  const auto pow = static_cast<short int>(-static_cast<int>(CountDigits(rest)));
  const float new_rest = ReadInBase(rest, base, pow);
  // The two sums are added in single precision. Each digit read forms a
  // Power of as many multiplications as its place: fewer than 100 in all.
  return new_num + new_rest;
}

int SumOfDigitsNumber(double number) {
  int new_num = SixPlaceValue(number);
  int sum = 0;
  while (new_num != 0) {
    sum += new_num % 10;
    new_num = new_num / 10;
  }
  return sum;
}

int SumEvenDigits(double number) {
  const int new_num = SixPlaceValue(number);
  return SumOfDigitsNumber(static_cast<double>(EvenDigitsInNumber(new_num)));
}

int SumOddDigits(double number) {
  const int new_num = SixPlaceValue(number);
  return SumOfDigitsNumber(static_cast<double>(OddDigitsInNumber(new_num)));
}

short unsigned int CommonDigitsInTwoNumbers(double number1, double number2) {
  const int new_number1 = SixPlaceValue(number1);
  const int new_number2 = SixPlaceValue(number2);
  short unsigned int answer = 0;
  // Both walks stop at the first equal pair.
  for (int temp_number1 = new_number1; temp_number1 != 0 && answer == 0;
       temp_number1 = temp_number1 / 10) {
    const auto num1_digit = static_cast<short int>(temp_number1 % 10);
    answer = HasDigit(new_number2, num1_digit);
  }
  return answer;
}

short unsigned int DigitInNumber(double number, short unsigned int digit) {
  // Whole part * 10^6 plus the six fraction digits: the six-place value
  // within the contract; outside it the product and the sum wrap.
  const unsigned int whole = static_cast<unsigned int>(TruncateToInt(number));
  const int new_num = static_cast<int>(
      whole * 1000000U + static_cast<unsigned int>(GetRest(number, 6)));
  return HasDigit(new_num, digit);
}

int ConcatenationNumbers(short int number1, short int number2) {
  int new_number = number1;
  new_number =
      TruncateToInt(static_cast<double>(new_number) *
                    Power(10.0F, static_cast<short int>(CountDigits(number2))));
  new_number = static_cast<int>(static_cast<unsigned int>(new_number) +
                                static_cast<unsigned int>(number2));
  return new_number;
}

short unsigned int CountADigitInNumber(int number, short unsigned int digit) {
  int temp_num = number;
  unsigned int count = 0;
  while (temp_num != 0) {
    count += Equality(temp_num % 10, digit);
    temp_num = temp_num / 10;
  }
  return static_cast<short unsigned int>(count);
}

short int GetDigit(int number, short unsigned int location) {
  int temp_num = number;
  while (location != 0) {
    temp_num = temp_num / 10;
    location = static_cast<short unsigned int>(location - 1);
  }
  const auto digit = static_cast<short int>(temp_num % 10);
  return digit;
}

short unsigned int CountOfIdenticalDigitsInSomeIndex(int number1, int number2) {
  short unsigned int count = 0;
  int temp_num1 = number1 < number2 ? number1 : number2;
  int temp_num2 = number1 < number2 ? number2 : number1;
  while (temp_num1 != 0) {
    count = static_cast<short unsigned int>(
        count + Equality(temp_num1 % 10, temp_num2 % 10));
    temp_num1 = temp_num1 / 10;
    temp_num2 = temp_num2 / 10;
  }
  return count;
}

short unsigned int CountOfIdenticalDigits(int number1, int number2) {
  short unsigned int count = 0;
  for (int temp_num1 = number1; temp_num1 != 0; temp_num1 = temp_num1 / 10) {
    // A negative digit d becomes 65536 + d here and matches no digit.
    const auto digit_num1 = static_cast<short unsigned int>(temp_num1 % 10);
    // The pairs of this digit with every digit of number2: at most 10, so
    // adding them at once wraps as adding them one by one would.
    // Register S20: a digit's matches added at once
    count = static_cast<short unsigned int>(
        count + CountADigitInNumber(number2, digit_num1));
  }
  return count;
}

short unsigned int ForeignDigits(int number) {
  int temp_num = number;
  short unsigned int answer = 1;
  while (temp_num != 0) {
    // The digit is counted from itself to the most significant end; the
    // factor is 1 while that count is below 2.
    const short unsigned int count = CountADigitInNumber(
        temp_num, static_cast<short unsigned int>(temp_num % 10));
    answer =
        static_cast<short unsigned int>(answer * NumBBiggerThenNumA(count, 2));
    temp_num = temp_num / 10;
  }
  return answer;
}
