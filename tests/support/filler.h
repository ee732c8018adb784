// Buffers filled with one byte before a routine writes into them, so that a
// write outside the text shows. Test-only.
#ifndef TESTS_SUPPORT_FILLER_H
#define TESTS_SUPPORT_FILLER_H

#include <cstddef>

#include <gtest/gtest.h>

#include "filler_byte.h"

namespace filler {

// Expects buffer[from] up to, not including, buffer[to] to hold the filler
// still.
inline void ExpectUntouched(const char* buffer, std::size_t from,
                            std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    EXPECT_EQ(buffer[i], kFiller) << "index " << i;
  }
}

}  // namespace filler

#endif  // TESTS_SUPPORT_FILLER_H
