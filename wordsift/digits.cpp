#include "digits.h"

namespace {

// Gathers the digits of `value` whose remainder modulo 2 is `parity`, least
// significant first, so that they stand in reverse order; then reverses.
// The accumulator wraps like a 32-bit int: unsigned, converted back.
int KeepDigits(int value, int parity) {
  unsigned int kept = 0;
  for (; value > 0; value /= 10) {
    const int digit = value % 10;
    if (digit % 2 == parity) {
      kept = kept * 10u + static_cast<unsigned int>(digit);
    }
  }
  const int reversed = static_cast<int>(kept);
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

int DigitSum(const int* n) {
  int sum = 0;  // at most ten nines: no wrap
  for (int value = *n; value > 0; value /= 10) {
    sum += value % 10;
  }
  return sum;
}

int EvenDigitSum(const int* n) {
  int sum = 0;
  for (int value = *n; value > 0; value /= 10) {
    if (value % 10 % 2 == 0) {
      sum += value % 10;
    }
  }
  return sum;
}

int OddDigitSum(const int* n) {
  int sum = 0;
  for (int value = *n; value > 0; value /= 10) {
    if (value % 10 % 2 != 0) {
      sum += value % 10;
    }
  }
  return sum;
}

int ReverseDigits(const int* n) {
  unsigned int result = 0;  // wraps like a 32-bit int, without overflow
  for (int value = *n; value > 0; value /= 10) {
    result = result * 10u + static_cast<unsigned int>(value % 10);
  }
  return static_cast<int>(result);
}

short unsigned int NumberHasDigit(const int* n, int d) {
  short unsigned int flag = 0;
  for (int value = *n; value > 0; value /= 10) {
    if (value % 10 == d) {
      flag = 1;
      break;
    }
  }
  return flag;
}

short unsigned int NumbersShareDigit(const int* n, const int* m) {
  short unsigned int flag = 0;
  for (int value = *m; value > 0; value /= 10) {
    if (NumberHasDigit(n, value % 10) == 1) {
      flag = 1;
    }
  }
  return flag;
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

int KeepEvenDigits(const int* n) { return KeepDigits(*n, 0); }

int KeepOddDigits(const int* n) { return KeepDigits(*n, 1); }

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

char* NumberToText(const int* n, char* a) {
  for (int i = 0; i < 100; ++i) {
    a[i] = '\0';
  }
  // The walk yields the digits least significant first: fill from the back.
  int position = DigitCount(n);
  for (int value = *n; value > 0; value /= 10) {
    a[--position] = static_cast<char>('0' + value % 10);
  }
  return a;
}
