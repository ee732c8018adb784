// The defined loops of wordsift's routines, written out step for step with
// no shortcut: the routines that compute their result another way (a closed
// form, a bound, a skip of steps that cannot change it, an early return, a
// shared helper in place of the loop as written) are compared with these by
// the tests and the fuzz harnesses, bit for bit where the result is a double.
//
// The arithmetic loops take as long as the loops they spell out: trial
// division up to the half, one subtraction per unit of the quotient, one
// multiplication per unit of the exponent. Callers choose arguments on which
// they are quick. The Newton loop of NthRoot need not end at all; it runs
// within a step budget and reports whether it ended by itself.
#ifndef TESTS_SUPPORT_WORDSIFT_LOOPS_H
#define TESTS_SUPPORT_WORDSIFT_LOOPS_H

#include <bit>
#include <cstdint>
#include <unordered_set>

namespace defined_loops {

// QuotientBySubtraction for a divisor of at least 1: while a is strictly
// greater than b, subtract b and count one, in 16 bits.
inline int QuotientBySubtraction(int a, int b) {
  short int count = 0;
  while (a > b) {
    a = a - b;
    count = static_cast<short int>(count + 1);
  }
  return count;
}

// RemainderBySubtraction for a divisor of at least 1: what the same loop
// leaves of a.
inline int RemainderBySubtraction(int a, int b) {
  while (a > b) {
    a = a - b;
  }
  return a;
}

// DoubleLargerBySmaller: the larger value, added to itself for each counter
// value from 1 while below the smaller one, wrapping modulo 2^32.
inline int DoubleLargerBySmaller(int a, int b) {
  const int larger = a > b ? a : b;
  const int smaller = a > b ? b : a;
  unsigned int result = static_cast<unsigned int>(larger);
  for (int i = 1; i < smaller; ++i) {
    result = result + result;
  }
  return static_cast<int>(result);
}

// IsPrime: the flag drops to 0 for every candidate from 2 to n / 2 that
// divides n; every candidate is tried.
inline short unsigned int IsPrime(int n) {
  short unsigned int flag = 1;
  const int half = n / 2;
  for (int i = 2; i <= half; ++i) {
    if (n % i == 0) {
      flag = 0;
    }
  }
  return flag;
}

// DivisorSumEqualsNumber, half included: the divisors of n among the
// candidates 1 to n / 2 are added up, and the answer is whether they make n.
// The candidate is an int, which walks as a 16-bit one would for every n
// below 65534 and goes on where that one could not; the sum is an int and
// wraps modulo 2^32 (the sums of the largest ints leave its range).
inline short unsigned int DivisorSumEqualsNumber(int n) {
  const int half = n / 2;
  unsigned int sum = 0;
  for (int i = 1; i <= half; ++i) {
    if (n % i == 0) {
      sum = sum + static_cast<unsigned int>(i);
    }
  }
  return static_cast<int>(sum) == n ? 1 : 0;
}

// IntegerPower for an exponent of 0 or more: 1.0 for 0, x for 1, else x
// multiplied by x, e - 1 times, each product rounded.
inline double PowerByMultiplication(double x, int e) {
  if (e == 0) {
    return 1.0;
  }
  double result = x;
  for (int i = 1; i < e; ++i) {
    result = result * x;
  }
  return result;
}

// A run of a loop that may not end: the value it gives (or has reached when
// the budget ran out), whether it ended by itself, and the steps it took.
struct Run {
  double value;
  bool ended;
  std::int64_t steps;
};

// NthRoot: -1.0 for n <= 0 or x < 0.0, x for n == 1; otherwise Newton steps
// from x / n, step = (x / g^(n - 1) - g) / n and g = g + step, until a step
// lies strictly between -0.000001 and 0.000001 or is not a number. At most
// `budget` steps are taken; a run that reaches it has not ended. For x == 0
// the first step is 0 / 0 and the loop ends on it with NaN.
inline Run NthRoot(double x, int n, std::int64_t budget) {
  if (n <= 0 || x < 0.0) {
    return {-1.0, true, 0};
  }
  if (n == 1) {
    return {x, true, 0};
  }
  const double degree = static_cast<double>(n);
  double g = x / degree;
  for (std::int64_t steps = 1; steps <= budget; ++steps) {
    const double step = (x / PowerByMultiplication(g, n - 1) - g) / degree;
    g = g + step;
    if ((step > -0.000001 && step < 0.000001) || step != step) {
      return {g, true, steps};
    }
  }
  return {g, false, budget};
}

// The NthRoot loop above for x > 0 and n >= 2, run until it ends or its
// estimate comes back to a value it had, which it then does for ever (each
// step depends on the estimate alone). Every estimate of the walk, the
// start x / n included, is remembered by its bits, so a repeat is seen at
// the first step that makes one, with no schedule of its own to share
// faults with the routine's. A loop that ends gives its Run; one that goes
// round a cycle gives ended == false and the smallest estimate of the cycle
// as its value. `steps` counts the steps to the end or to the first repeat;
// a budget that runs out first gives steps == -1. The set grows by one
// estimate a step: a budget of millions takes some hundred megabytes.
inline Run NthRootToEndOrCycle(double x, int n, std::int64_t budget) {
  const double degree = static_cast<double>(n);
  double g = x / degree;
  std::unordered_set<std::uint64_t> seen;
  seen.insert(std::bit_cast<std::uint64_t>(g));
  for (std::int64_t steps = 1; steps <= budget; ++steps) {
    const double step = (x / PowerByMultiplication(g, n - 1) - g) / degree;
    g = g + step;
    if ((step > -0.000001 && step < 0.000001) || step != step) {
      return {g, true, steps};
    }
    if (!seen.insert(std::bit_cast<std::uint64_t>(g)).second) {
      double smallest = g;
      double h = g;
      do {
        h = h + (x / PowerByMultiplication(h, n - 1) - h) / degree;
        if (h < smallest) {
          smallest = h;
        }
      } while (h != g);
      return {smallest, false, steps};
    }
  }
  return {g, false, -1};
}

// IntegerPower for any exponent: a negative one takes the (-e)-th root,
// with -e wrapped in 32 bits (-2147483648 stays negative, a degree below 1).
inline Run IntegerPower(double x, int e, std::int64_t root_budget) {
  if (e < 0) {
    return NthRoot(x, static_cast<int>(0u - static_cast<unsigned int>(e)),
                   root_budget);
  }
  return {PowerByMultiplication(x, e), true, 0};
}

// ---------------------------------------------------------------------------
// Digit walks: a digit is the remaining value modulo 10, and the walk goes on
// with the quotient by 10 while the value is greater than 0.
// ---------------------------------------------------------------------------

// The sum of the digits whose remainder modulo 2 is `parity`, or of every
// digit for a `parity` of -1.
inline int DigitSum(int n, int parity) {
  int sum = 0;
  while (n > 0) {
    const int digit = n % 10;
    if (parity == -1 || digit % 2 == parity) {
      sum = sum + digit;
    }
    n = n / 10;
  }
  return sum;
}

// ReverseDigits: result * 10 + digit for each digit, wrapping modulo 2^32.
inline int ReverseDigits(int n) {
  unsigned int result = 0;
  while (n > 0) {
    result = result * 10u + static_cast<unsigned int>(n % 10);
    n = n / 10;
  }
  return static_cast<int>(result);
}

// NumberHasDigit: the flag becomes 1 at the first digit equal to d, and the
// walk ends there.
inline short unsigned int NumberHasDigit(int n, int d) {
  short unsigned int flag = 0;
  while (n > 0) {
    if (n % 10 == d) {
      flag = 1;
      break;
    }
    n = n / 10;
  }
  return flag;
}

// NumbersShareDigit: every digit of m is looked up in n, and any answer of 1
// sets the flag, which stays 1.
inline short unsigned int NumbersShareDigit(int n, int m) {
  short unsigned int flag = 0;
  while (m > 0) {
    if (NumberHasDigit(n, m % 10) == 1) {
      flag = 1;
    }
    m = m / 10;
  }
  return flag;
}

// KeepEvenDigits (parity 0) and KeepOddDigits (parity 1): the kept digits
// gathered as accumulator * 10 + digit, wrapping in 32 bits, then reversed.
inline int KeepDigits(int n, int parity) {
  unsigned int kept = 0;
  while (n > 0) {
    const int digit = n % 10;
    if (digit % 2 == parity) {
      kept = kept * 10u + static_cast<unsigned int>(digit);
    }
    n = n / 10;
  }
  return ReverseDigits(static_cast<int>(kept));
}

// ---------------------------------------------------------------------------
// Text loops
// ---------------------------------------------------------------------------

inline int TextLength(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    length = length + 1;
  }
  return length;
}

// The scan of RemoveWord and CountOccurrences: at each position the text is
// compared with the word position by position from 0, until the text ends,
// the word ends, two characters differ or the position reaches the word's
// length (held in 16 bits). A whole match is skipped and counted; any other
// character is written to `result` when there is one. An empty word, which
// as written would match for ever, counts nothing and has every character
// written. Returns the 16-bit count.
inline int ScanForWord(const char* text, const char* word, char* result) {
  const short int length = static_cast<short int>(TextLength(word));
  short int count = 0;
  while (*text != '\0') {
    int position = 0;
    while (position != length && text[position] != '\0' &&
           word[position] != '\0' && text[position] == word[position]) {
      position = position + 1;
    }
    if (length > 0 && position == length) {
      text = text + length;
      count = static_cast<short int>(count + 1);
    } else {
      if (result != nullptr) {
        *result = *text;
        result = result + 1;
      }
      text = text + 1;
    }
  }
  if (result != nullptr) {
    *result = '\0';
  }
  return count;
}

// RemoveWord: the scan, writing what it keeps.
inline int RemoveWord(const char* text, const char* word, char* result) {
  return ScanForWord(text, word, result);
}

// CountOccurrences: the same scan without writing.
inline int CountOccurrences(const char* text, const char* pattern) {
  return ScanForWord(text, pattern, nullptr);
}

// FirstRisesSecondFalls (rising first) and FirstFallsSecondRises: the flag
// starts at 1 and drops at every pair out of order, over all pairs of both
// texts, characters read as signed 8-bit values.
inline short unsigned int OrderCheck(const char* first, const char* second,
                                     bool first_rises) {
  const int first_length = TextLength(first);
  const int second_length = TextLength(second);
  short unsigned int flag = 1;
  for (int i = 0; i < first_length - 1; ++i) {
    const signed char a = static_cast<signed char>(first[i]);
    const signed char b = static_cast<signed char>(first[i + 1]);
    if (first_rises ? a > b : a < b) {
      flag = 0;
    }
  }
  for (int j = 0; j < second_length - 1; ++j) {
    const signed char a = static_cast<signed char>(second[j]);
    const signed char b = static_cast<signed char>(second[j + 1]);
    if (first_rises ? a < b : a > b) {
      flag = 0;
    }
  }
  return flag;
}

// LongestRun: for every position, the equal characters after it, while the
// next one is not the terminator and equals it; a strictly greater count
// replaces the best and writes the character. Returns the best count + 1.
inline int LongestRun(const char* text, char* run_char) {
  short int best = 0;
  for (const char* position = text; *position != '\0'; ++position) {
    short int count = 0;
    const char* next = position + 1;
    while (*next != '\0' && *next == *position) {
      count = static_cast<short int>(count + 1);
      next = next + 1;
    }
    if (count > best) {
      best = count;
      *run_char = *position;
    }
  }
  return best + 1;
}

}  // namespace defined_loops

#endif  // TESTS_SUPPORT_WORDSIFT_LOOPS_H
