// The library's one guarded float-to-int truncation, tested directly at the
// edges of the int range, where a plain conversion would be undefined.
#include "Truncate.h"

#include <climits>
#include <cstdio>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "case_names.h"

namespace {

using ptrdrill::internal::TruncateToInt;

struct TruncateCase {
  const char* name;
  double value;
  int expected;
};

void PrintTo(const TruncateCase& c, std::ostream* out) {
  char value[64];
  std::snprintf(value, sizeof value, "%.17g (%a)", c.value, c.value);
  *out << "TruncateToInt(" << value << ") gives " << c.expected;
}

class TruncateToIntTest : public ::testing::TestWithParam<TruncateCase> {};

// Toward zero inside the range, saturated outside it.
TEST_P(TruncateToIntTest, TruncatesOrSaturates) {
  EXPECT_EQ(TruncateToInt(GetParam().value), GetParam().expected);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Edges, TruncateToIntTest,
    ::testing::Values(
        TruncateCase{"NegativeFraction", -2.9, -2},
        TruncateCase{"JustInsideTheTop", 2147483647.5, INT_MAX},
        TruncateCase{"TwoToThe31", 2147483648.0, INT_MAX},  // first value out
        TruncateCase{"Huge", 1e10, INT_MAX},
        TruncateCase{"PlusInfinity", kInf, INT_MAX},
        TruncateCase{"JustInsideTheBottom", -2147483648.5, INT_MIN},
        TruncateCase{"MinusTwoToThe31MinusOne", -2147483649.0,
                     INT_MIN},  // first value out
        TruncateCase{"MinusInfinity", -kInf, INT_MIN},
        TruncateCase{"NaN", std::numeric_limits<double>::quiet_NaN(), 0}),
    case_names::ByName());

}  // namespace
