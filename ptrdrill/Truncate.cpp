#include "Truncate.h"

#include <climits>

namespace ptrdrill::internal {

// Register D22: the truncation saturates
int TruncateToInt(double value) {
  // Both bounds are exact doubles: 2^31 and -2^31 - 1. Every double strictly
  // between them truncates into the int range (down to -2^31 itself).
  if (value >= 2147483648.0) {
    return INT_MAX;
  }
  if (value > -2147483649.0) {
    return static_cast<int>(value);  // in range: -2^31 - 1 < value < 2^31
  }
  if (value != value) {
    return 0;  // NaN
  }
  return INT_MIN;
}

}  // namespace ptrdrill::internal
