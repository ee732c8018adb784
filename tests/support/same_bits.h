// Doubles compared by their bits, for the results a routine must give to
// the last bit: -0.0 is apart from 0.0, and a NaN equals a NaN of the same
// bits. Test-only.
#ifndef TESTS_SUPPORT_SAME_BITS_H
#define TESTS_SUPPORT_SAME_BITS_H

#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include "case_names.h"

namespace doubles {

// Passes when `actual` has the bits of `expected`. A failure shows both with
// every digit and their bits; a caller adds what was computed.
inline ::testing::AssertionResult SameBits(double expected, double actual) {
  if (std::bit_cast<std::uint64_t>(expected) ==
      std::bit_cast<std::uint64_t>(actual)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "expected " << case_names::Double(expected) << ", got "
         << case_names::Double(actual);
}

}  // namespace doubles

#endif  // TESTS_SUPPORT_SAME_BITS_H
