#include <ptrdrill/PointersLibs.h>

#include <climits>

#include <gtest/gtest.h>

namespace {

// Every output starts with a stale value: the conversions overwrite it.
constexpr int kStale = 12345;

// ---------------------------------------------------------------------------
// Unit conversions
// ---------------------------------------------------------------------------

struct YearsCase {
  int years;
  short int months;
};

class ChangeYearsToMonthsTest : public ::testing::TestWithParam<YearsCase> {};

TEST_P(ChangeYearsToMonthsTest, KeepsTheLow16BitsOfTheProduct) {
  const int years = GetParam().years;
  short int months = kStale;
  ChangeYearsToMonths(&years, &months);
  EXPECT_EQ(months, GetParam().months);
}

INSTANTIATE_TEST_SUITE_P(
    Years, ChangeYearsToMonthsTest,
    ::testing::Values(YearsCase{0, 0}, YearsCase{1, 12}, YearsCase{-1, -12},
                      YearsCase{2730, 32760}, YearsCase{-2730, -32760},
                      YearsCase{2731, -32764}, YearsCase{-2731, 32764},
                      // 12 * INT_MAX is -12 modulo 2^32; 12 * INT_MIN is 0.
                      YearsCase{INT_MAX, -12}, YearsCase{INT_MIN, 0}));

struct MonthsCase {
  short int months;
  int days;
};

class ChangeMonthsToDaysTest : public ::testing::TestWithParam<MonthsCase> {};

TEST_P(ChangeMonthsToDaysTest, MultipliesBy30) {
  const short int months = GetParam().months;
  int days = kStale;
  ChangeMonthsToDays(&months, &days);
  EXPECT_EQ(days, GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(
    Months, ChangeMonthsToDaysTest,
    ::testing::Values(MonthsCase{0, 0}, MonthsCase{1, 30}, MonthsCase{-1, -30},
                      MonthsCase{SHRT_MAX, 983010},
                      MonthsCase{SHRT_MIN, -983040}));

// ChangeDaysToMonths and ChangeMonthsToYears share one shape.
struct DivisionCase {
  const char* name;
  void (*convert)(const int*, int*);
  int input;
  int output;
};

class TruncatingConversionTest
    : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(TruncatingConversionTest, TruncatesTowardZero) {
  const int input = GetParam().input;
  int output = kStale;
  GetParam().convert(&input, &output);
  EXPECT_EQ(output, GetParam().output) << GetParam().name << "(" << input << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Counts, TruncatingConversionTest,
    ::testing::Values(
        DivisionCase{"ChangeDaysToMonths", ChangeDaysToMonths, 0, 0},
        DivisionCase{"ChangeDaysToMonths", ChangeDaysToMonths, 29, 0},
        DivisionCase{"ChangeDaysToMonths", ChangeDaysToMonths, 59, 1},
        DivisionCase{"ChangeDaysToMonths", ChangeDaysToMonths, -59, -1},
        DivisionCase{"ChangeDaysToMonths", ChangeDaysToMonths, INT_MAX,
                     71582788},
        DivisionCase{"ChangeDaysToMonths", ChangeDaysToMonths, INT_MIN,
                     -71582788},
        DivisionCase{"ChangeMonthsToYears", ChangeMonthsToYears, 23, 1},
        DivisionCase{"ChangeMonthsToYears", ChangeMonthsToYears, 24, 2},
        DivisionCase{"ChangeMonthsToYears", ChangeMonthsToYears, -13, -1},
        DivisionCase{"ChangeMonthsToYears", ChangeMonthsToYears, INT_MAX,
                     178956970},
        DivisionCase{"ChangeMonthsToYears", ChangeMonthsToYears, INT_MIN,
                     -178956970}));

// ---------------------------------------------------------------------------
// Day counts and packed dates
// ---------------------------------------------------------------------------

struct CountCase {
  int days;
  int date;
};

class ChangeDaysToDateTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ChangeDaysToDateTest, PacksDaysMonthsAndYears) {
  const int days = GetParam().days;
  int date = kStale;
  ChangeDaysToDate(&days, &date);
  EXPECT_EQ(date, GetParam().date);
  EXPECT_EQ(days, GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ChangeDaysToDateTest,
    ::testing::Values(CountCase{0, 0}, CountCase{29, 29000000},
                      CountCase{30, 10000}, CountCase{359, 29110000},
                      CountCase{360, 1}, CountCase{-1, -1000000},
                      CountCase{-360, -1}, CountCase{-359, -29110000},
                      CountCase{727591, 1012021},
                      // 10000 years no longer fit four digits.
                      CountCase{3600000, 10000},
                      CountCase{INT_MAX, 13005232},
                      CountCase{INT_MIN, -14005232}));

struct DateCase {
  int date;
  int days;
  int day_part;  // what the date variable is left holding
};

class ChangeDateToDaysTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ChangeDateToDaysTest, CountsDaysAndLeavesTheDayPart) {
  int date = GetParam().date;
  int days = kStale;
  ChangeDateToDays(&date, &days);
  EXPECT_EQ(days, GetParam().days);
  EXPECT_EQ(date, GetParam().day_part);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ChangeDateToDaysTest,
    ::testing::Values(
        DateCase{0, 0, 0}, DateCase{1012020, 727231, 1},
        DateCase{-1012020, -727231, -1},
        // Parts of 0 count as they stand.
        DateCase{1000000, 1, 1}, DateCase{10000, 30, 0}, DateCase{1, 360, 0},
        // Day 31 of month 12 counts on into the next year.
        DateCase{31122020, 727591, 31},
        // Month 7 of 2730 is the last the 16-bit month count holds.
        DateCase{31072730, 983041, 31}, DateCase{1082730, -983039, 1},
        DateCase{INT_MAX, -649573, 2147}, DateCase{INT_MIN, 649213, -2147}));

TEST(DateRoundTripTest, ValidDatesComeBackUnchanged) {
  for (const int year : {0, 1, 999, 2020, 2729}) {
    for (int month = 0; month < 12; ++month) {
      for (int day = 0; day < 30; ++day) {
        const int packed = day * 1000000 + month * 10000 + year;
        for (const int original : {packed, -packed}) {
          int date = original;
          int days = 0;
          ChangeDateToDays(&date, &days);
          ChangeDaysToDate(&days, &date);
          EXPECT_EQ(date, original);
        }
      }
    }
  }
}

TEST(DateRoundTripTest, CarriedPartsComeBackNormalised) {
  int date = 31122020;
  int days = 0;
  ChangeDateToDays(&date, &days);
  ChangeDaysToDate(&days, &date);
  EXPECT_EQ(date, 1012021);
}

TEST(SharedVariableTest, OneVariableForCountAndDate) {
  int value = 1012020;
  ChangeDateToDays(&value, &value);
  EXPECT_EQ(value, 727231);
  ChangeDaysToDate(&value, &value);
  EXPECT_EQ(value, 1012020);
}

// ---------------------------------------------------------------------------
// Differences of dates
// ---------------------------------------------------------------------------

struct DifferenceCase {
  int date1;
  int date2;
  int different;
};

class DifferentDatesTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(DifferentDatesTest, PacksTheDifferenceAndLeavesTheDayParts) {
  int date1 = GetParam().date1;
  int date2 = GetParam().date2;
  int different = kStale;
  EXPECT_EQ(DifferentDates(&date1, &date2, &different), 0);
  EXPECT_EQ(different, GetParam().different);
  EXPECT_EQ(date1, GetParam().date1 / 1000000);
  EXPECT_EQ(date2, GetParam().date2 / 1000000);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, DifferentDatesTest,
    ::testing::Values(DifferenceCase{15062020, 1012020, 14050000},
                      DifferenceCase{1012020, 15062020, -14050000},
                      DifferenceCase{1012020, 1012020, 0},
                      DifferenceCase{1012020, 1012019, 1},
                      DifferenceCase{INT_MIN, INT_MAX, 26083607},
                      DifferenceCase{INT_MAX, INT_MIN, -26083607}));

TEST(DifferentDatesSameVariableTest, SecondCountSeesTheDayPart) {
  // The second conversion reads 15, the day part the first one left: year
  // 15 of the 360-day calendar.
  int date = 15062020;
  int different = kStale;
  EXPECT_EQ(DifferentDates(&date, &date, &different), 0);
  EXPECT_EQ(different, 15062005);
  EXPECT_EQ(date, 0);
}

}  // namespace
