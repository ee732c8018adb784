// The fields of a double, as the number module's bit tests read them (the
// binade walk, BinadeWalk.h, and the whole sums, WholeSums.h). No loop is
// departed from here; the proofs that build their models from these fields
// are binade_walk_proof and classify_proof.
// Internal to the ptrdrill library; not installed.
#ifndef PTRDRILL_DOUBLE_BITS_H
#define PTRDRILL_DOUBLE_BITS_H

#include <bit>
#include <cstdint>
#include <limits>

namespace ptrdrill::internal {

// The bit tests read the double format as IEEE 754 binary64 lays it out.
static_assert(std::numeric_limits<double>::is_iec559);

// The bits of a double: sign, 11 exponent bits, 52 mantissa bits.
inline constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1;
inline constexpr std::uint64_t kSignBit = std::bit_cast<std::uint64_t>(-0.0);

// The mantissa field, and the bit above it that a normal double implies.
inline constexpr std::uint64_t kMantissaField = (std::uint64_t{1} << kMantissaBits) - 1;
inline constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kMantissaBits;

// The bits of a double, read as an integer.
inline std::uint64_t BitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }

}  // namespace ptrdrill::internal

#endif  // PTRDRILL_DOUBLE_BITS_H
