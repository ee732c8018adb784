#include <ptrdrill/PointersLibs.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "ptrdrill_loops.h"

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

// size 4: the five values kValues[0] to kValues[4].
constexpr int kValues[5] = {1, 2, 4, 7, 11};
constexpr int kTwins[2] = {5, 5};
constexpr int kHigh[2] = {1, INT_MAX};
constexpr int kLow[2] = {INT_MIN, -1};
constexpr int kEnds[3] = {INT_MIN, 0, INT_MAX};

struct SumCase {
  const char* name;
  const int* array;
  unsigned int size;
  int sum;
  short unsigned int answer;
};

// The array as the routine reads it: array[0] to array[size], none for a
// size of 0.
void PrintTo(const SumCase& c, std::ostream* out) {
  *out << "SumInArray({";
  for (unsigned int i = 0; c.size > 0 && i <= c.size; ++i) {
    *out << (i == 0 ? "" : ", ") << c.array[i];
  }
  *out << "}, " << c.size << ", " << c.sum << ") gives " << c.answer;
}

class SumInArrayTest : public ::testing::TestWithParam<SumCase> {};

// Every array of the table is ascending: the stated answer is also the
// answer from every pair.
TEST_P(SumInArrayTest, FindsPairsOfDifferentPositions) {
  const SumCase& c = GetParam();
  ASSERT_EQ(every_pair::SumInArray(c.array, c.size, c.sum), c.answer);
  EXPECT_EQ(SumInArray(c.array, c.size, c.sum), c.answer);
}

// Ascending arrays of 1 to 8 values, drawn close together so that sums
// repeat, with equal neighbours and both ends of the int range among them.
TEST(SumInArrayTest, SweepOfAscendingArraysEqualsEveryPair) {
  std::mt19937_64 random(12);
  for (int round = 0; round < 20000; ++round) {
    const unsigned int size = static_cast<unsigned int>(random() % 8);
    std::vector<int> values(size + 1);
    for (int& v : values) {
      const std::uint64_t kind = random() % 16;
      v = kind == 0 ? INT_MIN : kind == 1 ? INT_MAX : static_cast<int>(random() % 21) - 10;
    }
    std::sort(values.begin(), values.end());
    for (int pick = 0; pick < 8; ++pick) {
      // A pair's sum or one next to it, held to the int range.
      const long long near = static_cast<long long>(values[random() % values.size()]) +
                             values[random() % values.size()] +
                             static_cast<long long>(random() % 3) - 1;
      const int sum = static_cast<int>(std::clamp<long long>(near, INT_MIN, INT_MAX));
      ASSERT_EQ(SumInArray(values.data(), size, sum),
                every_pair::SumInArray(values.data(), size, sum))
          << "size " << size << ", sum " << sum << ", from " << values.front() << " to "
          << values.back();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, SumInArrayTest,
    ::testing::Values(
        SumCase{"TwoAndSeven", kValues, 4, 9, 1},
        SumCase{"OneAndEleven", kValues, 4, 12, 1},
        SumCase{"OneAndSeven", kValues, 4, 8, 1},
        SumCase{"OneAndTwo", kValues, 4, 3, 1},
        SumCase{"SevenAndEleven", kValues, 4, 18, 1},
        // A value is never paired with itself; two equal values at
        // different positions are a pair.
        SumCase{"NoPairMakesTen", kValues, 4, 10, 0},
        SumCase{"ElevenTwiceIsNoPair", kValues, 4, 22, 0},
        SumCase{"OneTwiceIsNoPair", kValues, 4, 2, 0},
        SumCase{"NoPairMakesZero", kValues, 4, 0, 0},
        SumCase{"TwinsArePaired", kTwins, 1, 10, 1},
        // Size 0 reads nothing.
        SumCase{"SizeZeroReadsNothing", nullptr, 0, 0, 0},
        // Pair sums beyond 32 bits do not wrap.
        SumCase{"OnePlusIntMaxIsNotIntMin", kHigh, 1, INT_MIN, 0},
        SumCase{"IntMinMinusOneIsNotIntMax", kLow, 1, INT_MAX, 0},
        SumCase{"IntMinAndIntMax", kEnds, 2, -1, 1},
        SumCase{"ZeroAndIntMax", kEnds, 2, INT_MAX, 1}),
    case_names::ByName());

// ---------------------------------------------------------------------------
// CreateMask

struct MaskCase {
  short unsigned int size;
  short unsigned int digit;
  unsigned int mask;
};

void PrintTo(const MaskCase& c, std::ostream* out) {
  *out << "CreateMask(" << c.size << ", " << c.digit << ") gives " << c.mask;
}

class CreateMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(CreateMaskTest, RepeatsTheDigit) {
  EXPECT_EQ(CreateMask(GetParam().size, GetParam().digit), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CreateMaskTest,
    ::testing::Values(MaskCase{3, 7, 777U}, MaskCase{0, 5, 5U},
                      MaskCase{1, 5, 5U}, MaskCase{4, 0, 0U},
                      MaskCase{2, 12, 132U}, MaskCase{9, 9, 999999999U},
                      // The low 32 bits.
                      MaskCase{10, 9,
                               static_cast<unsigned int>(9999999999U %
                                                         4294967296U)}),
    [](const ::testing::TestParamInfo<MaskCase>& info) {
      return "Size" + Number(info.param.size) + "Digit" +
             Number(info.param.digit);
    });

}  // namespace
