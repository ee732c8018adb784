// Doubles compared by their bits, for the results a routine must give to
// the last bit: -0.0 is apart from 0.0, and a NaN equals a NaN of the same
// bits. Free of any test framework, so that the fuzz harnesses take it as
// it is; the unit tests take it as an assertion (same_bits.h).
#ifndef TESTS_SUPPORT_BITS_EQUAL_H
#define TESTS_SUPPORT_BITS_EQUAL_H

#include <bit>
#include <cstdint>

namespace doubles {

// True when `actual` has the bits of `expected`.
inline bool BitsEqual(double expected, double actual) {
  return std::bit_cast<std::uint64_t>(expected) ==
         std::bit_cast<std::uint64_t>(actual);
}

}  // namespace doubles

#endif  // TESTS_SUPPORT_BITS_EQUAL_H
