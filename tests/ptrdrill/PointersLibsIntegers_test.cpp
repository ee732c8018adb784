/*
 * Pins down the integer results of four routines, mostly at the edges of their ranges. PrimeNumber
 * and Multiplication are driven by tables: each row carries the arguments and the expected answer,
 * PrintTo describes a failing row, and a lambda builds the test name from the arguments, so
 * arguments must not repeat within a table. SumInArray and CreateMask are checked by direct calls
 * instead.
 */
#include <ptrdrill/PointersLibs.h>

#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"

namespace {

using case_names::Number;

// ---------------------------------------------------------------------------
// PrimeNumber

struct PrimeCase {
  int number;
  short unsigned int answer;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// PrimeCase; elsewhere a failure would fall back to a generic dump.
void PrintTo(const PrimeCase& c, std::ostream* out) {
  *out << "PrimeNumber(" << c.number << ") gives " << c.answer;
}

class PrimeNumberTest : public ::testing::TestWithParam<PrimeCase> {};

TEST_P(PrimeNumberTest, TriesEveryCounterBelowTheBound) {
  EXPECT_EQ(PrimeNumber(GetParam().number), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrimeNumberTest,
    ::testing::Values(
        PrimeCase{-5, 1}, PrimeCase{0, 1}, PrimeCase{1, 1}, PrimeCase{2, 1},
        PrimeCase{3, 1}, PrimeCase{4, 0}, PrimeCase{9, 0}, PrimeCase{25, 0},
        PrimeCase{97, 1}, PrimeCase{1000001, 0},
        // Sqrt comes back just short of 7 and of 13: neither is tried.
        PrimeCase{49, 1}, PrimeCase{169, 1},
        // 32767 squared still has a positive bound; one more and the bound
        // cut to 16 bits is negative.
        PrimeCase{1073676289, 0}, PrimeCase{1073676290, 1},
        PrimeCase{2147483646, 1}, PrimeCase{INT_MIN, 1}),
    [](const ::testing::TestParamInfo<PrimeCase>& info) {
      // Test names may hold only letters, digits and underscores, so a minus sign cannot appear in
      // one.
      return Number(info.param.number);
    });

// ---------------------------------------------------------------------------
// Multiplication

struct MultiplicationCase {
  short int number1;
  short int multiply;
  int expected;
};

void PrintTo(const MultiplicationCase& c, std::ostream* out) {
  *out << "Multiplication(" << c.number1 << ", " << c.multiply << ") gives "
       << c.expected;
}

class MultiplicationTest : public ::testing::TestWithParam<MultiplicationCase> {};

TEST_P(MultiplicationTest, AddsWhilePositive) {
  EXPECT_EQ(Multiplication(GetParam().number1, GetParam().multiply),
            GetParam().expected);
}

// A multiplier of zero or less adds nothing, hence 0 for 7 and -3. The extreme products, such as
// -32768 * 32767 = -1073709056, still fit in a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiplicationTest,
    ::testing::Values(MultiplicationCase{7, 3, 21}, MultiplicationCase{-7, 3, -21},
                      MultiplicationCase{7, 0, 0}, MultiplicationCase{7, -3, 0},
                      MultiplicationCase{0, 5, 0},
                      MultiplicationCase{32767, 32767, 1073676289},
                      MultiplicationCase{-32768, 32767, -1073709056}),
    [](const ::testing::TestParamInfo<MultiplicationCase>& info) {
      return Number(info.param.number1) + "Times" + Number(info.param.multiply);
    });

// ---------------------------------------------------------------------------
// SumInArray

class SumInArrayTest : public ::testing::Test {
 protected:
  // size 4: the five values array[0] to array[4].
  const int values_[5] = {1, 2, 4, 7, 11};
};

TEST_F(SumInArrayTest, FindsPairsOfDifferentPositions) {
  EXPECT_EQ(SumInArray(values_, 4, 9), 1);   // 2 + 7
  EXPECT_EQ(SumInArray(values_, 4, 12), 1);  // 1 + 11
  EXPECT_EQ(SumInArray(values_, 4, 8), 1);   // 1 + 7
  EXPECT_EQ(SumInArray(values_, 4, 3), 1);   // 1 + 2
  EXPECT_EQ(SumInArray(values_, 4, 18), 1);  // 7 + 11
}

TEST_F(SumInArrayTest, NeverPairsAValueWithItself) {
  EXPECT_EQ(SumInArray(values_, 4, 10), 0);
  // 22 could only be 11 + 11, and the 2 below only 1 + 1.
  EXPECT_EQ(SumInArray(values_, 4, 22), 0);
  EXPECT_EQ(SumInArray(values_, 4, 2), 0);
  EXPECT_EQ(SumInArray(values_, 4, 0), 0);
  const int twins[2] = {5, 5};
  // Equal values at two positions do form a pair: size 1 covers twins[0] and twins[1].
  EXPECT_EQ(SumInArray(twins, 1, 10), 1);
}

TEST_F(SumInArrayTest, SizeZeroReadsNothing) {
  // Size 0 names array[0] alone, which has no partner, so even a null array must not be read.
  EXPECT_EQ(SumInArray(nullptr, 0, 0), 0);
}

TEST_F(SumInArrayTest, PairSumsBeyondThirtyTwoBitsDoNotWrap) {
  const int high[2] = {1, INT_MAX};
  EXPECT_EQ(SumInArray(high, 1, INT_MIN), 0);  // wrapped, 1 + INT_MAX
  const int low[2] = {INT_MIN, -1};
  EXPECT_EQ(SumInArray(low, 1, INT_MAX), 0);  // wrapped, INT_MIN - 1
  const int ends[3] = {INT_MIN, 0, INT_MAX};
  // INT_MIN + INT_MAX is -1 without overflow.
  EXPECT_EQ(SumInArray(ends, 2, -1), 1);
  EXPECT_EQ(SumInArray(ends, 2, INT_MAX), 1);
}

// ---------------------------------------------------------------------------
// CreateMask

TEST(CreateMaskTest, RepeatsTheDigit) {
  EXPECT_EQ(CreateMask(3, 7), 777U);
  EXPECT_EQ(CreateMask(0, 5), 5U);
  EXPECT_EQ(CreateMask(1, 5), 5U);
  EXPECT_EQ(CreateMask(4, 0), 0U);
  // The second argument may exceed 9: 12 * 10 + 12 = 132.
  EXPECT_EQ(CreateMask(2, 12), 132U);
  EXPECT_EQ(CreateMask(9, 9), 999999999U);
  // 9999999999 - 2 * 4294967296 = 1410065407.
  EXPECT_EQ(CreateMask(10, 9), 9999999999U % 4294967296U);  // low 32 bits
}

}  // namespace
