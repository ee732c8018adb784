// Floating-point routines, each defined by its loop.
#include "PointersLibs.h"
#include "Truncate.h"

double Power(float num, short int pow) {
  double new_num = 1.0;
  // -((2 * pow + 1) % 2): -1 for pow >= 0, +1 for pow < 0, the step that
  // brings pow to 0. 2 * pow + 1 fits in 32 bits for every 16-bit pow.
  const auto sign = static_cast<short int>(-((2 * pow + 1) % 2));
  while (pow != 0) {
    new_num = static_cast<double>(num) * new_num;
    pow = static_cast<short int>(pow + sign);
  }
  return sign == -1 ? new_num : 1.0 / new_num;
}

int GetRest(double num, short unsigned int count_digits) {
  const int tens =
      TruncateToInt(Power(10.0F, static_cast<short int>(count_digits)));
  if (tens == 0) {
    return 0;  // a negative power of ten: no digits to take
  }
  return TruncateToInt(static_cast<double>(tens) * num) % tens;
}

double Sum(double number1, double number2) {
  const double result = number1 + number2;
  return result;
}
