// Every digit, arithmetic and date routine of wordsift, with arguments from
// any bit pattern. The quotient, remainder and trial division take any int.
// Loops whose length is by design proportional to an argument (a power by
// repeated multiplication, Newton steps of a high degree) get arguments that
// keep that count small; the cases that must end by themselves (divisors of
// 0 or below, NaN, infinities, zero) are left unrestricted.
//
// Each routine that computes its result other than step by step, or through
// a helper shared with another routine, is compared with its defined loop
// (wordsift_loops.h), bit for bit, on arguments whose loop runs within a
// millisecond or so.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <wordsift/arith.h>
#include <wordsift/digits.h>
#include "fuzz_support.h"
#include "wordsift_loops.h"

namespace {

void CheckDigits(int n, int m, int d) {
  (void)DigitCount(&n);
  (void)JoinNumbers(&n, &m);
  (void)BaseDigitsToDecimal(&m, &n);
  // The walks that share a helper or stop early, against the walks as
  // defined. The digit looked for lies from -9 to 9 most of the time, so
  // that it is found; now and then it is any int.
  const int digit = d % 12 == 11 ? d : d % 10;
  Require(DigitSum(&n) == defined_loops::DigitSum(n, -1) &&
              EvenDigitSum(&n) == defined_loops::DigitSum(n, 0) &&
              OddDigitSum(&n) == defined_loops::DigitSum(n, 1),
          "the digit sums equal their walks");
  Require(ReverseDigits(&n) == defined_loops::ReverseDigits(n) &&
              KeepEvenDigits(&n) == defined_loops::KeepDigits(n, 0) &&
              KeepOddDigits(&n) == defined_loops::KeepDigits(n, 1),
          "ReverseDigits and KeepEvenDigits / KeepOddDigits equal their walks");
  Require(NumberHasDigit(&n, digit) == defined_loops::NumberHasDigit(n, digit),
          "NumberHasDigit equals its walk");
  Require(NumbersShareDigit(&n, &m) == defined_loops::NumbersShareDigit(n, m),
          "NumbersShareDigit equals its walk");

  char text[100];
  std::memset(text, 'x', sizeof text);
  Require(NumberToText(&n, text) == text, "NumberToText returns the buffer");
  char expected[16] = "";
  if (n > 0) {
    std::snprintf(expected, sizeof expected, "%d", n);
  }
  Require(std::strcmp(text, expected) == 0, "NumberToText gives the decimal digits");
  Require(DigitCount(&n) == static_cast<int>(std::strlen(expected)),
          "DigitCount counts the digits");
}

void CheckArithmetic(int a, int b, double x, int e) {
  (void)AddNumbers(&a, &b);
  int first = a;
  int second = b;
  ExchangeNumbers(&first, &second);
  Require(first == b && second == a, "ExchangeNumbers");
  ExchangeNumbers(&first, &first);
  Require(first == b, "ExchangeNumbers with one variable");
  Require(IsOdd(&a) == 1 - IsEven(&a), "IsOdd is the opposite of IsEven");
  // Ends once the doubling reaches 0; the loop takes the smaller value's
  // steps.
  const int doubled = DoubleLargerBySmaller(&a, &b);
  if ((a < b ? a : b) < 100000) {
    Require(doubled == defined_loops::DoubleLargerBySmaller(a, b),
            "DoubleLargerBySmaller equals its loop");
  }

  // The quotient and remainder come in constant time for any pair. For a
  // positive divisor the rest lies from 1 to b, and the count is that of
  // the subtractions down to it, cut to 16 bits.
  const int q = QuotientBySubtraction(&a, &b);
  const int r = RemainderBySubtraction(&a, &b);
  if (b > 0 && a > b) {
    const long long count = (static_cast<long long>(a) - r) / b;
    Require(r >= 1 && r <= b && (static_cast<long long>(a) - r) % b == 0 &&
                static_cast<short int>(count) == q,
            "quotient and remainder agree");
  } else {
    Require(q == 0 && r == a, "no subtraction at or below the divisor");
  }
  // The loop itself, on a dividend it runs down within 140000 steps, past
  // the wrap of the count.
  if (b > 0) {
    int dividend = a;
    if (a > b && a / b >= 140000) {
      dividend = b + a % (140000 * (b > 15000 ? 15000 : b));
    }
    Require(QuotientBySubtraction(&dividend, &b) ==
                    defined_loops::QuotientBySubtraction(dividend, b) &&
                RemainderBySubtraction(&dividend, &b) ==
                    defined_loops::RemainderBySubtraction(dividend, b),
            "quotient and remainder equal their loop");
  }

  // Trial division up to the square root, for any int; the loop walks up
  // to the half, so it is run on numbers below 200000.
  (void)IsPrime(&a);
  (void)DivisorSumEqualsNumber(&a);
  const int small = a % 200000;
  Require(IsPrime(&small) == defined_loops::IsPrime(small), "IsPrime equals its loop");
  Require(DivisorSumEqualsNumber(&small) == defined_loops::DivisorSumEqualsNumber(small),
          "DivisorSumEqualsNumber equals its loop");
  const int negative = a < 0 ? a : -a - 1;
  Require(IsPrime(&negative) == 1, "numbers below 2 are prime here");
  Require(DivisorSumEqualsNumber(&negative) == 0, "negative numbers give 0");

  // Powers and roots: the exponent and the degree bound the work. A root
  // of a positive x is compared with its loop, or where that loop goes
  // round for ever, with the smallest value of its cycle; the routine's
  // answer for x == 0 is its own.
  const int exponent = e % 2000;
  const int degree = e % 40;
  const std::int64_t budget = 4 * (1100 * 40 + 2000);
  if (exponent >= 0) {
    Require(
        doubles::BitsEqual(defined_loops::PowerByMultiplication(x, exponent),
                           IntegerPower(x, exponent)),
        "IntegerPower equals its loop");
  }
  if (x != 0.0) {
    const defined_loops::Run root =
        x > 0.0 && degree >= 2 ? defined_loops::NthRootToEndOrCycle(x, degree, budget)
                               : defined_loops::NthRoot(x, degree, budget);
    Require(root.steps != -1, "the root's loop ends or repeats within its budget");
    Require(doubles::BitsEqual(root.value, NthRoot(x, degree)),
            "NthRoot equals its loop");
    Require(doubles::BitsEqual(
                degree > 0 ? root.value
                           : defined_loops::PowerByMultiplication(x, -degree),
                IntegerPower(x, -degree)),
            "IntegerPower of a negative exponent is the root");
  }
  const double nan = NthRoot(std::nan(""), 2);
  Require(nan != nan, "NthRoot of NaN is NaN");
  Require(NthRoot(0.0, degree > 1 ? degree : 2) == 0.0, "NthRoot of 0 is 0");
  Require(IntegerPower(x, -2147483647 - 1) == -1.0, "the most negative exponent");

  Require(DateDifference(&a, &b) == DateDifference(&b, &a),
          "DateDifference does not depend on the order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int a = Take<int>(data, size);
  const int b = Take<int>(data, size);
  const int d = Take<int>(data, size);
  const int e = Take<int>(data, size);
  const double x = Take<double>(data, size);
  CheckDigits(a, b, d);
  CheckArithmetic(a, b, x, e);
  return 0;
}
