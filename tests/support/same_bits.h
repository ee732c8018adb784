// Doubles compared by their bits (bits_equal.h) as a GoogleTest assertion,
// for the results a routine must give to the last bit. Test-only.
#ifndef TESTS_SUPPORT_SAME_BITS_H
#define TESTS_SUPPORT_SAME_BITS_H

#include <gtest/gtest.h>

#include "bits_equal.h"
#include "case_names.h"

namespace doubles {

// Passes when `actual` has the bits of `expected`. A failure shows both with
// every digit and their bits; a caller adds what was computed.
inline ::testing::AssertionResult SameBits(double expected, double actual) {
  if (BitsEqual(expected, actual)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "expected " << case_names::Double(expected) << ", got "
         << case_names::Double(actual);
}

}  // namespace doubles

#endif  // TESTS_SUPPORT_SAME_BITS_H
