#include <wordsift/arith.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "case_table.h"
#include "same_bits.h"
#include "wordsift_loops.h"

namespace {

using case_names::ByName;
using case_names::Double;
using case_names::Number;
using case_table::RowsWhere;
using doubles::SameBits;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Names a case of two ints by both: 2And3, IntMaxAndMinus1.
template <typename Case>
std::string BothNumbers(const ::testing::TestParamInfo<Case>& info) {
  return Number(info.param.a) + "And" + Number(info.param.b);
}

// Names a case of one int by it: 97, Minus7, IntMin.
template <typename Case>
std::string OneNumber(const ::testing::TestParamInfo<Case>& info) {
  return Number(info.param.n);
}

struct PairCase {
  int a;
  int b;
  int result;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.a << " and " << c.b << " give " << c.result;
}

class AddNumbersTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(AddNumbersTest, AddsAndWraps) {
  const PairCase& c = GetParam();
  EXPECT_EQ(AddNumbers(&c.a, &c.b), c.result);
}

INSTANTIATE_TEST_SUITE_P(Sums, AddNumbersTest,
                         ::testing::Values(PairCase{2, 3, 5},
                                           PairCase{-5, 5, 0},
                                           PairCase{INT_MAX, 1, INT_MIN},
                                           PairCase{INT_MIN, -1, INT_MAX},
                                           PairCase{INT_MIN, INT_MIN, 0}),
                         BothNumbers<PairCase>);

TEST(ExchangeNumbersTest, ExchangesTheTwoValues) {
  int a = 3;
  int b = 7;
  ExchangeNumbers(&a, &b);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 3);
}

TEST(ExchangeNumbersTest, SamePointerTwiceKeepsTheValue) {
  int a = 3;
  ExchangeNumbers(&a, &a);
  EXPECT_EQ(a, 3);
}

struct ParityCase {
  int n;
  unsigned short even;
};

void PrintTo(const ParityCase& c, std::ostream* out) {
  *out << c.n << (c.even == 1 ? " is even" : " is odd");
}

class ParityTest : public ::testing::TestWithParam<ParityCase> {};

TEST_P(ParityTest, EvenAndOddAreOpposites) {
  const ParityCase& c = GetParam();
  EXPECT_EQ(IsEven(&c.n), c.even);
  EXPECT_EQ(IsOdd(&c.n), c.even == 1 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ParityTest,
                         ::testing::Values(ParityCase{0, 1}, ParityCase{1, 0},
                                           ParityCase{-3, 0}, ParityCase{-4, 1},
                                           ParityCase{INT_MIN, 1},
                                           ParityCase{INT_MAX, 0}),
                         OneNumber<ParityCase>);

struct DateCase {
  int a;
  int b;
  int duration;
};

void PrintTo(const DateCase& c, std::ostream* out) {
  *out << "dates " << c.a << " and " << c.b << " are " << c.duration
       << " apart";
}

class DateDifferenceTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateDifferenceTest, SameInEitherOrder) {
  const DateCase& c = GetParam();
  EXPECT_EQ(DateDifference(&c.a, &c.b), c.duration);
  EXPECT_EQ(DateDifference(&c.b, &c.a), c.duration);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateDifferenceTest,
    ::testing::Values(DateCase{15032020, 1012000, 14020020},
                      DateCase{15032020, 15032020, 0},
                      // 360 days are 12 months and no year.
                      DateCase{31122020, 1012020, 120000},
                      DateCase{1012021, 31122020, 5000000},
                      DateCase{1012020, 1012021, 1},
                      // Parts out of their ranges are used as they are: a
                      // month 00, all parts negative, the int range's ends.
                      DateCase{15002020, 1012000, 19110019},
                      DateCase{1008500, 15002020, 21116479},
                      DateCase{-15032020, 1012000, 16044020},
                      // The day's division decides: 31 of month 00 in year
                      // 15, and -1 of month -99 in year -9999.
                      DateCase{31000015, 0, 1010015},
                      DateCase{-1999999, 0, 21020007},
                      DateCase{INT_MAX, INT_MIN, 29077314}),
    BothNumbers<DateCase>);

// ---------------------------------------------------------------------------
// The routines that compute their results another way than their defined
// loops (wordsift_loops.h). Each has one table of cases and one test a row:
// it checks the stated value where the row states one, and the loop where
// the loop runs quickly, where the loop must also give the stated value, so
// that it can be trusted on its own as the measure of the routine on the
// rows and in the sweeps that state none.
// ---------------------------------------------------------------------------

// The rows of a table that its test takes: those that state a result and
// those on which the defined loop runs.
template <typename Case, std::size_t N, typename LoopRuns>
std::vector<Case> StatedOrLoopRows(const Case (&table)[N], LoopRuns loop_runs) {
  return RowsWhere(table, [loop_runs](const Case& c) {
    return c.stated.has_value() || loop_runs(c);
  });
}

// A stated result: equal to `stated` (0.0 and -0.0 alike), or a NaN of any
// bits where a NaN is stated.
::testing::AssertionResult AsStated(double stated, double actual) {
  if (std::isnan(stated) ? std::isnan(actual) : actual == stated) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "stated " << Double(stated) << ", got " << Double(actual);
}

// ---------------------------------------------------------------------------
// QuotientBySubtraction and RemainderBySubtraction, in closed form
// ---------------------------------------------------------------------------

struct Division {
  int quotient;
  int remainder;
};

struct DivisionCase {
  const char* name;
  int dividend;
  int divisor;
  std::optional<Division> stated = {};  // none: the loop is the measure
};

void PrintTo(const DivisionCase& c, std::ostream* out) {
  *out << c.dividend << " by " << c.divisor;
  if (c.stated) {
    *out << " gives quotient " << c.stated->quotient << " and remainder "
         << c.stated->remainder;
  }
}

const DivisionCase kDivisionCases[] = {
    // An exact multiple stops one subtraction early.
    {"ExactMultiple", 10, 5, Division{1, 5}},
    {"WithRest", 11, 5, Division{2, 1}},
    {"DivisorOne", 10, 1, Division{9, 1}},
    {"EqualToDivisor", 5, 5, Division{0, 5}},
    {"OneAboveDivisor", 6, 5},
    {"BelowDivisor", 4, 5, Division{0, 4}},
    {"Zero", 0, 5, Division{0, 0}},
    {"Negative", -7, 5, Division{0, -7}},
    {"IntMin", INT_MIN, 1},
    {"LargestDivisor", INT_MAX, INT_MAX - 1, Division{1, 1}},
    {"LargestDividend", INT_MAX, 65536},
    {"IntMinByIntMin", INT_MIN, INT_MIN, Division{0, INT_MIN}},
    // The count is kept in 16 bits.
    {"Count32767", 32768, 1, Division{32767, 1}},
    {"CountWrapsToMinus32768", 32769, 1, Division{-32768, 1}},
    {"CountWrapsToZero", 65537, 1},
    {"CountWrapsToOne", 65538, 1},
    {"100000By1", 100000, 1, Division{-31073, 1}},
    {"WrapWithRest", 210002, 3},
    {"WrapWithLargeDivisor", INT_MAX, 30000},
    // 2147483646 subtractions.
    {"IntMaxBy1", INT_MAX, 1, Division{-2, 1}},
    // Subtracting 0 never ends and a negative divisor would climb out of the
    // int range: no subtraction is made.
    {"7By0", 7, 0, Division{0, 7}},
    {"7ByMinus3", 7, -3, Division{0, 7}},
    {"IntMaxByMinus1", INT_MAX, -1, Division{0, INT_MAX}},
    {"Minus1ByIntMin", -1, INT_MIN, Division{0, -1}},
    {"Minus7ByMinus3", -7, -3, Division{0, -7}},
};

// The loop is defined for a divisor of at least 1, and run where it makes
// fewer than 2^20 subtractions.
bool SubtractionLoopRuns(const DivisionCase& c) {
  return c.divisor >= 1 && c.dividend / c.divisor < (1 << 20);
}

class SubtractionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(SubtractionTest, QuotientAndRemainder) {
  const DivisionCase& c = GetParam();
  const int quotient = QuotientBySubtraction(&c.dividend, &c.divisor);
  const int remainder = RemainderBySubtraction(&c.dividend, &c.divisor);
  if (c.stated) {
    EXPECT_EQ(quotient, c.stated->quotient);
    EXPECT_EQ(remainder, c.stated->remainder);
  }
  if (SubtractionLoopRuns(c)) {
    const int loop_quotient =
        defined_loops::QuotientBySubtraction(c.dividend, c.divisor);
    const int loop_remainder =
        defined_loops::RemainderBySubtraction(c.dividend, c.divisor);
    EXPECT_EQ(quotient, loop_quotient);
    EXPECT_EQ(remainder, loop_remainder);
    if (c.stated) {
      EXPECT_EQ(loop_quotient, c.stated->quotient);
      EXPECT_EQ(loop_remainder, c.stated->remainder);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, SubtractionTest,
                         ::testing::ValuesIn(StatedOrLoopRows(
                             kDivisionCases, SubtractionLoopRuns)),
                         ByName());

TEST_F(SubtractionTest, SweepEqualsTheLoop) {
  std::mt19937_64 rng(0x51ab);
  for (int i = 0; i < 2000; ++i) {
    // Divisors of every size; counts up to 70000, past the 16-bit wrap.
    const std::int64_t divisor =
        1 +
        static_cast<std::int64_t>(rng() % (std::uint64_t{1} << (rng() % 31)));
    const std::int64_t count = static_cast<std::int64_t>(rng() % 70001);
    const std::int64_t rest =
        static_cast<std::int64_t>(rng() %
                                  static_cast<std::uint64_t>(2 * divisor + 1)) -
        divisor;
    const std::int64_t wide = count * divisor + rest;
    if (wide < INT_MIN || wide > INT_MAX) {
      continue;
    }
    const int a = static_cast<int>(wide);
    const int b = static_cast<int>(divisor);
    SCOPED_TRACE(::testing::PrintToString(DivisionCase{"", a, b}));
    ASSERT_EQ(QuotientBySubtraction(&a, &b),
              defined_loops::QuotientBySubtraction(a, b));
    ASSERT_EQ(RemainderBySubtraction(&a, &b),
              defined_loops::RemainderBySubtraction(a, b));
  }
}

// ---------------------------------------------------------------------------
// DoubleLargerBySmaller, which stops doubling once the result is 0
// ---------------------------------------------------------------------------

struct DoublingCase {
  const char* name;
  int a;
  int b;
  std::optional<int> stated = {};  // none: the loop is the measure
};

void PrintTo(const DoublingCase& c, std::ostream* out) {
  *out << c.a << " and " << c.b;
  if (c.stated) {
    *out << " give " << *c.stated;
  }
}

const DoublingCase kDoublingCases[] = {
    {"3And5", 3, 5, 20},
    {"5And3", 5, 3, 20},
    {"3And3", 3, 3, 12},
    {"1And9", 1, 9, 9},
    {"2And4", 2, 4, 8},
    {"OneDoubling", 7, 2},
    {"SmallerIsOne", 5, 1, 5},
    {"5And0", 5, 0, 5},
    {"Minus3And4", -3, 4, 4},
    {"Minus3AndMinus4", -3, -4, -3},
    {"LargerIsZero", 0, -5},
    // The result wraps in 32 bits.
    {"32And27", 32, 27, INT_MIN},
    {"35And31", 35, 31, -1073741824},
    {"33And31", 33, 31, 1073741824},
    {"LastBitLeft", 33, 32},
    {"ZeroAtTheLastDoubling", 33, 33},
    {"ZeroHalfWay", 40, 40, 0},
    {"ZeroLongBeforeTheEnd", 100000, 70000},
    {"IntMaxAndIntMax", INT_MAX, INT_MAX, 0},
    {"BothIntMin", INT_MIN, INT_MIN},
};

// The loop doubles once for each counter value below the smaller number: it
// is run where that is below 2^20.
bool DoublingLoopRuns(const DoublingCase& c) {
  return std::min(c.a, c.b) < (1 << 20);
}

class DoubleLargerBySmallerTest
    : public ::testing::TestWithParam<DoublingCase> {};

TEST_P(DoubleLargerBySmallerTest, DoublesPerUnitBeyondOne) {
  const DoublingCase& c = GetParam();
  const int doubled = DoubleLargerBySmaller(&c.a, &c.b);
  if (c.stated) {
    EXPECT_EQ(doubled, *c.stated);
  }
  if (DoublingLoopRuns(c)) {
    const int loop = defined_loops::DoubleLargerBySmaller(c.a, c.b);
    EXPECT_EQ(doubled, loop);
    if (c.stated) {
      EXPECT_EQ(loop, *c.stated);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DoubleLargerBySmallerTest,
                         ::testing::ValuesIn(StatedOrLoopRows(
                             kDoublingCases, DoublingLoopRuns)),
                         ByName());

TEST_F(DoubleLargerBySmallerTest, SweepEqualsTheLoop) {
  std::mt19937_64 rng(0xd0b1e);
  for (int i = 0; i < 2000; ++i) {
    const int a = static_cast<int>(static_cast<std::uint32_t>(rng()));
    // Mostly the first few dozen doublings, where the bits run out.
    const int b = i % 10 == 0 ? static_cast<int>(rng() % 100000)
                              : static_cast<int>(rng() % 80) - 10;
    SCOPED_TRACE(::testing::PrintToString(DoublingCase{"", a, b}));
    ASSERT_EQ(DoubleLargerBySmaller(&a, &b),
              defined_loops::DoubleLargerBySmaller(a, b));
  }
}

// ---------------------------------------------------------------------------
// IsPrime and DivisorSumEqualsNumber, which divide up to the square root
// ---------------------------------------------------------------------------

using Flag = short unsigned int;

struct TrialDivisionCase {
  const char* name;
  int n;
  std::optional<Flag> prime = {};    // IsPrime, where stated
  std::optional<Flag> perfect = {};  // DivisorSumEqualsNumber, where stated
};

void PrintTo(const TrialDivisionCase& c, std::ostream* out) {
  *out << c.n;
  if (c.prime) {
    *out << ", IsPrime gives " << *c.prime;
  }
  if (c.perfect) {
    *out << ", DivisorSumEqualsNumber gives " << *c.perfect;
  }
}

const TrialDivisionCase kTrialDivisionCases[] = {
    // Below 2 there is no candidate: IsPrime gives 1.
    {"IntMin", INT_MIN, 1, 0},
    {"Minus7", -7, 1},
    {"MinusSix", -6, {}, 0},
    {"MinusOne", -1, 1, 0},
    {"Zero", 0, 1, 1},
    {"One", 1, 1, 0},
    {"Two", 2, 1, 0},
    {"Three", 3, 1},
    {"Four", 4, 0},
    {"5", 5, 1},
    // The half is summed: 6 = 1 + 2 + 3, while 24 falls short of
    // 1 + ... + 12.
    {"Perfect6", 6, 0, 1},
    {"7", 7, 1},
    {"Eight", 8},
    {"Nine", 9, 0},
    {"12", 12, {}, 0},
    {"Abundant24", 24, {}, 0},
    {"25", 25, 0},
    {"Perfect28", 28, {}, 1},
    {"97", 97, 1},
    {"Perfect496", 496, {}, 1},
    {"Perfect8128", 8128, {}, 1},
    {"BelowASquare", 32760},
    {"SquareOfAPrime", 32761},  // 181 * 181
    {"AboveASquare", 32762},
    {"Prime", 65521, 1},
    // From 65534 up the half no longer fits a 16-bit candidate.
    {"HalfAbove16Bits", 65534, {}, 0},
    {"Odd65535", 65535, {}, 0},
    {"65536", 65536, {}, 0},
    {"Abundant720720", 720720},
    {"LargePrime", 1000003, 1},
    {"ProductOfClosePrimes", 1052651},  // 1021 * 1031
    {"33550335", 33550335, {}, 0},
    {"Perfect33550336", 33550336, {}, 1},
    {"33550337", 33550337, {}, 0},
    {"2147483646", INT_MAX - 1, 0},
    {"IntMax", INT_MAX, 1, 0},
};

// The loops try every candidate up to the half: they are run up to 2^25.
bool TrialDivisionLoopsRun(const TrialDivisionCase& c) {
  return c.n <= (1 << 25);
}

// The rows one of the two routines takes: those that state its flag, in
// `stated`, and those on which the loops run.
std::vector<TrialDivisionCase> TrialDivisionRows(
    std::optional<Flag> TrialDivisionCase::*stated) {
  return RowsWhere(kTrialDivisionCases, [stated](const TrialDivisionCase& c) {
    return (c.*stated).has_value() || TrialDivisionLoopsRun(c);
  });
}

// One of the two routines on a row: its `flag` against the flag the row
// states in `stated`, where there is one, and against its defined `loop`,
// where the loops run.
void ExpectTrialDivision(const TrialDivisionCase& c,
                         std::optional<Flag> TrialDivisionCase::*stated,
                         Flag flag, Flag (*loop)(int)) {
  if (c.*stated) {
    EXPECT_EQ(flag, *(c.*stated));
  }
  if (TrialDivisionLoopsRun(c)) {
    const Flag by_loop = loop(c.n);
    EXPECT_EQ(flag, by_loop);
    if (c.*stated) {
      EXPECT_EQ(by_loop, *(c.*stated));
    }
  }
}

class IsPrimeTest : public ::testing::TestWithParam<TrialDivisionCase> {};

TEST_P(IsPrimeTest, NoCandidateUpToHalfDivides) {
  const TrialDivisionCase& c = GetParam();
  ExpectTrialDivision(c, &TrialDivisionCase::prime, IsPrime(&c.n),
                      defined_loops::IsPrime);
}

INSTANTIATE_TEST_SUITE_P(
    , IsPrimeTest,
    ::testing::ValuesIn(TrialDivisionRows(&TrialDivisionCase::prime)),
    ByName());

class DivisorSumEqualsNumberTest
    : public ::testing::TestWithParam<TrialDivisionCase> {};

TEST_P(DivisorSumEqualsNumberTest, SumsUpToTheHalf) {
  const TrialDivisionCase& c = GetParam();
  ExpectTrialDivision(c, &TrialDivisionCase::perfect,
                      DivisorSumEqualsNumber(&c.n),
                      defined_loops::DivisorSumEqualsNumber);
}

INSTANTIATE_TEST_SUITE_P(
    , DivisorSumEqualsNumberTest,
    ::testing::ValuesIn(TrialDivisionRows(&TrialDivisionCase::perfect)),
    ByName());

// Calls `check` on the same 1500 numbers from -100 to 59999 for each of
// the two routines, until a check fails.
template <typename Check>
void SweepTrialDivision(Check check) {
  std::mt19937_64 rng(0x9e3779b9);
  for (int i = 0; i < 1500; ++i) {
    const int n = static_cast<int>(rng() % 60100) - 100;
    SCOPED_TRACE(n);
    check(n);
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
  }
}

TEST_F(IsPrimeTest, SweepEqualsTheLoop) {
  SweepTrialDivision(
      [](const int n) { ASSERT_EQ(IsPrime(&n), defined_loops::IsPrime(n)); });
}

TEST_F(DivisorSumEqualsNumberTest, SweepEqualsTheLoop) {
  SweepTrialDivision([](const int n) {
    ASSERT_EQ(DivisorSumEqualsNumber(&n),
              defined_loops::DivisorSumEqualsNumber(n));
  });
}

// ---------------------------------------------------------------------------
// IntegerPower, which stops multiplying once a product repeats or is NaN
// ---------------------------------------------------------------------------

struct PowerCase {
  const char* name;
  double x;
  int e;
  std::optional<double> stated = {};  // none: the loop is the measure
};

void PrintTo(const PowerCase& c, std::ostream* out) {
  *out << "IntegerPower(" << Double(c.x) << ", " << c.e << ")";
  if (c.stated) {
    *out << " gives " << Double(*c.stated);
  }
}

const PowerCase kPowerCases[] = {
    {"TwoToThe0", 2.0, 0, 1.0},
    {"ZeroToThe0", 0.0, 0, 1.0},
    {"ExponentZero", 2.5, 0},
    {"ExponentOne", 2.5, 1, 2.5},
    {"TwoToThe10", 2.0, 10, 1024.0},
    {"OneAndAHalfCubed", 1.5, 3, 3.375},
    {"NegativeBaseCubed", -8.0, 3, -512.0},
    // Each product is rounded on its own.
    {"EachProductRounded", 1.1, 3, 1.3310000000000004},
    {"EveryProductRounds", 1.1, 30},
    {"NearOne", 1.0 + 0x1p-52, 100000},
    {"BaseOne", 1.0, 100000},
    {"BaseMinusOne", -1.0, 99999},
    {"BaseZero", 0.0, 100000},
    // -0 * -0 is +0: equal, but of the other sign.
    {"NegativeZeroBase", -0.0, 100001},
    {"OverflowToInfinity", 2.0, 2000, kInf},
    {"OverflowToMinusInfinity", -2.0, 2001, -kInf},
    {"UnderflowToZero", 0.5, 2000, 0.0},
    {"UnderflowToSignedZeros", -0.5, 2001},
    {"StuckAtASubnormal", 0.9, 10000},
    {"InfiniteBase", kInf, 50},
    {"InfinityTimesZero", 1e300, 3},
    {"NanBase", kNan, 50},
    {"NanBaseSquared", kNan, 2, kNan},
    {"NanBaseToTheIntMax", kNan, INT_MAX, kNan},
    {"OneToTheIntMax", 1.0, INT_MAX, 1.0},
    {"ZeroToTheIntMax", 0.0, INT_MAX, 0.0},
    // A negative exponent takes the root, not the reciprocal.
    {"CubeRootOf8", 8.0, -3, 2.0},
    {"SquareRootOf9", 9.0, -2, 3.0},
    {"MinusOneGivesX", 5.5, -1, 5.5},
    {"MinusOneOfZero", 0.0, -1, 0.0},
    {"RootOfNegativeX", -8.0, -3, -1.0},
    {"MinusOneOfNegativeX", -5.5, -1, -1.0},
    {"IntMin", 3.0, INT_MIN, -1.0},
    {"IntMinOfZero", 0.0, INT_MIN, -1.0},
};

// The loop makes e multiplications for an exponent e of 0 or more: it is
// run up to 100001. A negative exponent is a root, whose walk is run within
// a budget of steps.
bool PowerLoopRuns(const PowerCase& c) { return c.e <= 100001; }

class IntegerPowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(IntegerPowerTest, GivesPowerOrRoot) {
  const PowerCase& c = GetParam();
  const double power = IntegerPower(c.x, c.e);
  if (c.stated) {
    EXPECT_TRUE(AsStated(*c.stated, power));
  }
  if (PowerLoopRuns(c)) {
    const defined_loops::Run run =
        defined_loops::IntegerPower(c.x, c.e, 100000);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(SameBits(run.value, power));
    if (c.stated) {
      EXPECT_TRUE(AsStated(*c.stated, run.value));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, IntegerPowerTest,
                         ::testing::ValuesIn(StatedOrLoopRows(kPowerCases,
                                                              PowerLoopRuns)),
                         ByName());

TEST_F(IntegerPowerTest, SweepEqualsTheLoop) {
  std::mt19937_64 rng(0xb0b);
  for (int i = 0; i < 2000; ++i) {
    double x = 0.0;
    switch (i % 3) {
      case 0:  // any double: NaNs, infinities, subnormals
        x = std::bit_cast<double>(rng());
        break;
      case 1:  // within a few units of +-1
        x = (i % 2 == 0 ? 1.0 : -1.0) +
            static_cast<double>(static_cast<int>(rng() % 17) - 8) * 0x1p-52;
        break;
      default:  // up to +-4 in steps of 1/64
        x = static_cast<double>(static_cast<int>(rng() % 513) - 256) / 64.0;
        break;
    }
    const int e = static_cast<int>(rng() % 3000);
    SCOPED_TRACE(::testing::PrintToString(PowerCase{"", x, e}));
    ASSERT_TRUE(SameBits(defined_loops::PowerByMultiplication(x, e),
                         IntegerPower(x, e)));
  }
}

// ---------------------------------------------------------------------------
// NthRoot: the power left out far above the root, and the cycles found
// ---------------------------------------------------------------------------

struct RootCase {
  const char* name;
  double x;
  int n;
  std::optional<double> stated = {};  // none: the loop is the measure
};

void PrintTo(const RootCase& c, std::ostream* out) {
  *out << "NthRoot(" << Double(c.x) << ", " << c.n << ")";
  if (c.stated) {
    *out << " gives " << Double(*c.stated);
  }
}

const RootCase kRootCases[] = {
    {"SquareRootOf9", 9.0, 2, 3.0},
    {"CubeRootOf8", 8.0, 3, 2.0},
    {"SquareRootOf2", 2.0, 2, 1.414213562373095},
    {"CubeRootOf27", 27.0, 3, 3.0000000000000013},
    {"SquareRootOf1", 1.0, 2, 1.000000000000001},
    {"FourthRootOf16", 16.0, 4, 2.0},
    {"DegreeOne", 5.5, 1, 5.5},
    {"DegreeOneOfInfinity", kInf, 1, kInf},
    {"SquareRootOfAHalf", 0.5, 2, 0.70710678118654746},
    {"CubeRootOf1eMinus10", 1e-10, 3, 0.00046415888368037632},
    // Starts below the root, jumps far above it and walks down.
    {"TenthRootOfTwo", 2.0, 10},
    // Outside the domain.
    {"DegreeZero", 9.0, 0, -1.0},
    {"NegativeDegree", 9.0, -2, -1.0},
    {"DegreeIntMin", 9.0, INT_MIN, -1.0},
    {"NegativeX", -4.0, 2, -1.0},
    {"TinyNegativeX", -1e-300, 2, -1.0},
    {"MinusInfinity", -kInf, 2, -1.0},
    // Newton's first step from 0 would divide 0 by 0.
    {"PlusZero", 0.0, 2, 0.0},
    {"MinusZero", -0.0, 3, 0.0},
    {"DegreeIntMax", 0.0, INT_MAX, 0.0},
    // Breakdowns give NaN.
    {"SquareRootOfNan", kNan, 2, kNan},
    {"DegreeOneOfNan", kNan, 1, kNan},
    {"NanX", kNan, 3},
    {"InfiniteX", kInf, 2, kNan},
    // The power of the first estimate underflows to 0, and the estimate to
    // infinity.
    {"SquareRootOfSubnormal", 4.9e-324, 2, kNan},
    {"SubnormalX", 4.9e-324, 3},
    {"PowerUnderflows", 1e-20, 50, kNan},
    {"DegreeIntMaxOfTwo", 2.0, INT_MAX, kNan},
    // Roots of 2^33 and more: where the estimate goes round a cycle whose
    // steps stay at the spacing of the doubles, the smallest value of the
    // cycle.
    {"SquareRootOf2To33", 8589934592.0, 2, 92681.900023683149},
    {"JustAbove2To33", 0x1p+67, 2},
    // An end by a step of 0, and a cycle of one estimate.
    {"EndsFarAbove2To33", 0x1.0000000002p+997, 7},
    {"CycleOfOne", 0x1p+997, 7},
    // Two neighbours in turn: the smaller, whichever of them the walk meets
    // first.
    {"CycleOfTwo", 0x1.0000000026p+997, 7, 0x1.588cea3f108a4p+142},
    {"CycleOfTwoAgain", 0x1.0000000045p+997, 7, 0x1.588cea3f16802p+142},
    {"SquareRootOf2To66", 73786976294838206464.0, 2, 8589934592.0},
    {"SquareRootOf1e300", 1e300, 2, 9.9999999999999998e+149},
    {"FifthRootOf1e300", 1e300, 5, 9.9999999999999995e+59},
    {"TenthRootOf1e300", 1e300, 10, 1e30},
    {"SquareRootOfDblMax", DBL_MAX, 2, 1.3407807929942597e+154},
    {"CubeRootOfDblMax", DBL_MAX, 3, 5.6438030941223623e+102},
    {"TenthRootOfDblMax", DBL_MAX, 10, 6.6906999803886252e+30},
    // The tolerance is absolute: a root below it comes out only roughly.
    {"SquareRootOf1eMinus300", 1e-300, 2, 9.5367431640625e-07},
    {"CubeRootOf1eMinus20", 1e-20, 3, 1.73659433270043e-06},
    {"TinyRootOfDegree7", 1e-5, 7},
    // Its 2484th step is exactly -0.000001, not strictly inside the
    // tolerance: the walk goes on for one more step.
    {"StepOfExactlyTheTolerance", 0x1.a268578b80751p-157, 6},
    // From far above the root a large degree shrinks the estimate slowly,
    // some 700 * n steps, and none of them is cut.
    {"Degree1000OfDblMax", DBL_MAX, 1000, 2.0335493465839125},
    {"Degree2000OfDblMax", DBL_MAX, 2000, 1.4260257173642319},
    // 1,365,321 and 1,108,369 steps.
    {"Degree2000Of1e300", 1e300, 2000, 1.4125375446228985},
    {"Degree5000Of1e100", 1e100, 5000, 1.0471285480686894},
    // Each walk crosses the point where the power starts to count.
    {"FarAbove", 0x1p200, 2},
    {"LongWalk", DBL_MAX, 100},
    {"LongWalkBelowTwo", 3.0, 40},
    {"BelowTwoToThe56", 0x1p-60, 3},
    // Passes estimates from 0.5 to 1, where the power still counts.
    {"PowerCountsBelowOne", 0x1.8b382bf0e9aa1p-56, 3},
    // From 2^e with e * n >= ilogb(x) + 55 up, a Newton step is -g / n
    // whatever the power, and the power is left out there. With a smaller
    // margin it would be left out where it still counts: these walks, whose
    // absolute tolerance ends them before they settle, then end elsewhere.
    // Each row has e = 0 at the margins it catches, so every smaller margin
    // catches it too: the first from 50 down, the second from 52 down, the
    // third from 53 down. A margin of 54 is wrong only at an estimate of
    // exactly 2^e (for n = 2 one whose quotient x / g lies strictly between
    // 2^(e - 54) and 2^(e - 53)); a walk from below meets 1 when e = 0,
    // where the rounding of the next estimate to 0.5 hides the difference
    // for n = 2, and it meets an exact power of two no other way that a
    // search found.
    {"MarginOf50", 0x1.b0e79908e300ep-50, 2, 0x1.0024124881cf6p-20},
    {"MarginOf52", 0x1.ba17f5edc320ep-52, 2, 0x1.000935c428888p-20},
    {"MarginOf53", 0x1.96444e7e00c8dp-53, 3, 0x1.83297682c17d4p-18},
    // Within a factor 2 below that power of two the nearer estimate
    // 2^((ilogb(x) + 56) / n) is tried, and the power is left out from
    // there: walks from below the root (x / n is below it) and from above,
    // and one whose nearer estimate is the power of two itself.
    {"NearerFromBelow", 5.0, 12},
    {"NearerFromAbove", 1e30, 3},
    {"NearerIsThePowerOfTwo", 1e20, 2},
    {"NearerOfDegree200", 1e300, 200},
    // Its first step is exactly +0.000001, not strictly inside the
    // tolerance: the walk goes on.
    {"FirstStepOfExactlyTheTolerance", 0x1.f408844c0887fp+19, 1024055,
     0x1.0000e37bd3033p+0},
    // The power overflows just above the root: the walk bounces between an
    // estimate below the root and one whose power overflows (which forms no
    // power once one has overflowed), and after 93,109 steps that form a
    // power (4,391,467 steps in all) it goes round a cycle of four. The
    // smallest value of that cycle, as the defined loop gives it, run once
    // to its first repeat.
    {"BounceNearAnOverflowingPower", 0x1.fp+1023, 6000, 1.1254424969503174},
};

// The loop is run where its walk is short, below a degree of 1000 (from far
// above the root it takes some 700 * n steps of n multiplications), and off
// x = 0, where its first step is 0 / 0 and the routine's answer is its own.
bool NewtonLoopRuns(const RootCase& c) { return c.x != 0.0 && c.n < 1000; }

class NthRootTest : public ::testing::TestWithParam<RootCase> {};

// Against the loop: a walk that ends gives its last estimate, as the loop as
// written does; one that goes round a cycle, the smallest value of the cycle.
TEST_P(NthRootTest, GivesTheNewtonEstimate) {
  const RootCase& c = GetParam();
  const double root = NthRoot(c.x, c.n);
  if (c.stated) {
    EXPECT_TRUE(AsStated(*c.stated, root));
  }
  if (!NewtonLoopRuns(c)) {
    return;
  }
  const bool walks = c.x > 0.0 && c.n >= 2;
  const defined_loops::Run run =
      walks ? defined_loops::NthRootToEndOrCycle(c.x, c.n, 10000000)
            : defined_loops::NthRoot(c.x, c.n, 10000000);
  ASSERT_TRUE(walks ? run.steps != -1 : run.ended)
      << "the loop neither ended nor repeated";
  EXPECT_TRUE(SameBits(run.value, root));
  if (walks && run.ended) {
    const defined_loops::Run as_written =
        defined_loops::NthRoot(c.x, c.n, run.steps);
    EXPECT_TRUE(as_written.ended);
    EXPECT_TRUE(SameBits(run.value, as_written.value));
  }
  if (c.stated) {
    EXPECT_TRUE(AsStated(*c.stated, run.value));
  }
}

INSTANTIATE_TEST_SUITE_P(, NthRootTest,
                         ::testing::ValuesIn(StatedOrLoopRows(kRootCases,
                                                              NewtonLoopRuns)),
                         ByName());

TEST(DefinedLoopsSelfTest, NewtonLoopEndsTheRootOf9InFiveSteps) {
  const defined_loops::Run nine = defined_loops::NthRoot(9.0, 2, 100);
  EXPECT_TRUE(nine.ended);
  EXPECT_EQ(nine.steps, 5);
}

TEST(DefinedLoopsSelfTest, NewtonLoopNearLargeRootsGoesRoundForEver) {
  // The square root of DBL_MAX lies just below 2^512, and the walk settles
  // there with a step of the spacing of the doubles.
  EXPECT_FALSE(defined_loops::NthRoot(DBL_MAX, 2, 100000).ended);
  const defined_loops::Run run =
      defined_loops::NthRootToEndOrCycle(DBL_MAX, 2, 100000);
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(run.value, 0x1p512);
}

TEST_F(NthRootTest, SweepEqualsTheLoop) {
  std::mt19937_64 rng(0x2007);
  for (int i = 0; i < 2000; ++i) {
    // Every positive finite double is as likely, so every binade is as
    // likely: subnormal x, tiny roots, and roots of 2^33 and more.
    const double x = std::bit_cast<double>(1 + rng() % 0x7fefffffffffffff);
    const int n = 2 + static_cast<int>(rng() % 23);
    const defined_loops::Run run =
        defined_loops::NthRootToEndOrCycle(x, n, 100000);
    ASSERT_NE(run.steps, -1);
    SCOPED_TRACE(::testing::PrintToString(RootCase{"", x, n}));
    ASSERT_TRUE(SameBits(run.value, NthRoot(x, n)));
  }
}

// Larger degrees walk longer between the nearer estimate and the power of
// two above it, and take more multiplications a power.
TEST_F(NthRootTest, SweepOfLargerDegreesEqualsTheLoop) {
  std::mt19937_64 rng(0x2017);
  for (int i = 0; i < 100; ++i) {
    const double x = std::bit_cast<double>(1 + rng() % 0x7fefffffffffffff);
    const int n = 25 + static_cast<int>(rng() % 76);
    const defined_loops::Run run =
        defined_loops::NthRootToEndOrCycle(x, n, 200000);
    ASSERT_NE(run.steps, -1);
    SCOPED_TRACE(::testing::PrintToString(RootCase{"", x, n}));
    ASSERT_TRUE(SameBits(run.value, NthRoot(x, n)));
  }
}

}  // namespace
