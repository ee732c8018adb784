#include "digits.h"

#include "text_buffer.h"

namespace {

// The digits a walk keeps.
enum class Digits { kAll, kEven, kOdd };

// A digit's parity is its remainder modulo 2.
bool Keeps(Digits which, int digit) {
  switch (which) {
    case Digits::kEven:
      return digit % 2 == 0;
    case Digits::kOdd:
      return digit % 2 != 0;
    case Digits::kAll:
      break;
  }
  return true;
}

// The sum of the digits of `value` that `which` keeps; at most ten nines,
// so it cannot wrap.
int SumDigits(int value, Digits which) {
  int sum = 0;
  for (; value > 0; value /= 10) {
    const int digit = value % 10;
    if (Keeps(which, digit)) {
      sum += digit;
    }
  }
  return sum;
}

// The digits of `value` that `which` keeps, gathered least significant
// first as result * 10 + digit, so that they stand in reverse order. The
// result wraps like a 32-bit int: unsigned, converted back.
int GatherReversed(int value, Digits which) {
  unsigned int result = 0;
  for (; value > 0; value /= 10) {
    const int digit = value % 10;
    if (Keeps(which, digit)) {
      result = result * 10u + static_cast<unsigned int>(digit);
    }
  }
  return static_cast<int>(result);
}

// The kept digits in their order: gathered in reverse, then reversed.
int KeepDigits(int value, Digits which) {
  const int reversed = GatherReversed(value, which);
  return ReverseDigits(&reversed);
}

}  // namespace

int DigitCount(const int* n) {
  int count = 0;
  for (int value = *n; value > 0; value /= 10) {
    ++count;
  }
  return count;
}

int DigitSum(const int* n) { return SumDigits(*n, Digits::kAll); }

int EvenDigitSum(const int* n) { return SumDigits(*n, Digits::kEven); }

int OddDigitSum(const int* n) { return SumDigits(*n, Digits::kOdd); }

int ReverseDigits(const int* n) { return GatherReversed(*n, Digits::kAll); }

short unsigned int NumberHasDigit(const int* n, int d) {
  for (int value = *n; value > 0; value /= 10) {
    if (value % 10 == d) {
      return 1;
    }
  }
  return 0;
}

// The defined walk goes on over the remaining digits of m once one is
// found, but no later answer can take the flag back to 0.
// Register S10: the first shared digit decides
short unsigned int NumbersShareDigit(const int* n, const int* m) {
  for (int value = *m; value > 0; value /= 10) {
    if (NumberHasDigit(n, value % 10) == 1) {
      return 1;
    }
  }
  return 0;
}

int JoinNumbers(const int* n, const int* m) {
  const int k = DigitCount(m);
  unsigned int joined = static_cast<unsigned int>(*n);  // wraps modulo 2^32
  for (int i = 0; i < k; ++i) {
    joined *= 10u;
  }
  joined += static_cast<unsigned int>(*m);
  return static_cast<int>(joined);
}

int KeepEvenDigits(const int* n) { return KeepDigits(*n, Digits::kEven); }

int KeepOddDigits(const int* n) { return KeepDigits(*n, Digits::kOdd); }

int BaseDigitsToDecimal(const int* b, const int* v) {
  const unsigned int base = static_cast<unsigned int>(*b);
  short unsigned int place = 1;
  unsigned int sum = 0;  // wraps like a 32-bit int, without overflow
  for (unsigned int value = static_cast<unsigned int>(*v); value != 0;
       value /= 10u) {
    sum += place * (value % 10u);
    // The low 16 bits of the unsigned product are those of place * base.
    place = static_cast<short unsigned int>(place * base);
  }
  return static_cast<int>(sum);
}

// Register D9: the caller's buffer, every digit of n
char* NumberToText(const int* n, char* a) {
  for (int i = 0; i < wordsift::internal::kBufferSize; ++i) {
    a[i] = '\0';
  }
  // The walk yields the digits least significant first: fill from the back.
  int position = DigitCount(n);
  for (int value = *n; value > 0; value /= 10) {
    a[--position] = static_cast<char>('0' + value % 10);
  }
  return a;
}
