/*
 * Checks integer conversions between years, months, days and packed dates in a calendar of 30-day
 * months and 360-day years. A packed date is day * 1000000 + month * 10000 + year, so 1012020 is
 * day 1, month 1 of 2020. Parameterised suites pass a row's input through a pointer, let the
 * conversion overwrite a stale output and compare it with the row. Plain tests then chain the
 * conversions to check round trips, and pass one variable for two arguments to pin the order of
 * reads and writes.
 */
#include <ptrdrill/PointersLibs.h>

#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"

namespace {

using case_names::Number;

// Every output starts with a stale value: the conversions overwrite it.
constexpr int kStale = 12345;

// ---------------------------------------------------------------------------
// Unit conversions
// ---------------------------------------------------------------------------

struct YearsCase {
  int years;
  short int months;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the row when
// a test fails, so it must stay in the namespace of YearsCase.
void PrintTo(const YearsCase& c, std::ostream* out) {
  *out << c.years << " years give " << c.months << " months";
}

class ChangeYearsToMonthsTest : public ::testing::TestWithParam<YearsCase> {};

// The product 12 * years is cut to a 16-bit short: 2730 years give 32760, which fits, while 2731
// give 32772, which wraps to 32772 - 65536 = -32764.
TEST_P(ChangeYearsToMonthsTest, KeepsTheLow16Bits) {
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
                      YearsCase{INT_MAX, -12}, YearsCase{INT_MIN, 0}),
    [](const ::testing::TestParamInfo<YearsCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique within the suite, so a number of years can have one row only.
      return "Years" + Number(info.param.years);
    });

struct MonthsCase {
  short int months;
  int days;
};

void PrintTo(const MonthsCase& c, std::ostream* out) {
  *out << c.months << " months give " << c.days << " days";
}

class ChangeMonthsToDaysTest : public ::testing::TestWithParam<MonthsCase> {};

TEST_P(ChangeMonthsToDaysTest, MultipliesBy30) {
  const short int months = GetParam().months;
  int days = kStale;
  ChangeMonthsToDays(&months, &days);
  EXPECT_EQ(days, GetParam().days);
}

// The extremes of short show that the product is formed and stored as an int: 32767 * 30 = 983010
// is far beyond 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Months, ChangeMonthsToDaysTest,
    ::testing::Values(MonthsCase{0, 0}, MonthsCase{1, 30}, MonthsCase{-1, -30},
                      MonthsCase{SHRT_MAX, 983010},
                      MonthsCase{SHRT_MIN, -983040}),
    [](const ::testing::TestParamInfo<MonthsCase>& info) {
      return "Months" + Number(info.param.months);
    });

// ChangeDaysToMonths and ChangeMonthsToYears share one shape.
struct DivisionCase {
  const char* name;  // the conversion, short: DaysToMonths, MonthsToYears
  // Lets one test body run both conversions; a function that reads or writes a short does not
  // match this type.
  void (*convert)(const int*, int*);
  int input;
  int output;
};

void PrintTo(const DivisionCase& c, std::ostream* out) {
  *out << "Change" << c.name << " of " << c.input << " gives " << c.output;
}

class TruncatingConversionTest
    : public ::testing::TestWithParam<DivisionCase> {};

// Negative rows tell truncation from rounding down: -59 / 30 must give -1, where a floor would
// give -2.
TEST_P(TruncatingConversionTest, TruncatesTowardZero) {
  const int input = GetParam().input;
  int output = kStale;
  GetParam().convert(&input, &output);
  EXPECT_EQ(output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, TruncatingConversionTest,
    ::testing::Values(
        DivisionCase{"DaysToMonths", ChangeDaysToMonths, 0, 0},
        DivisionCase{"DaysToMonths", ChangeDaysToMonths, 29, 0},
        DivisionCase{"DaysToMonths", ChangeDaysToMonths, 59, 1},
        DivisionCase{"DaysToMonths", ChangeDaysToMonths, -59, -1},
        DivisionCase{"DaysToMonths", ChangeDaysToMonths, INT_MAX,
                     71582788},
        DivisionCase{"DaysToMonths", ChangeDaysToMonths, INT_MIN,
                     -71582788},
        DivisionCase{"MonthsToYears", ChangeMonthsToYears, 23, 1},
        DivisionCase{"MonthsToYears", ChangeMonthsToYears, 24, 2},
        DivisionCase{"MonthsToYears", ChangeMonthsToYears, -13, -1},
        DivisionCase{"MonthsToYears", ChangeMonthsToYears, INT_MAX,
                     178956970},
        DivisionCase{"MonthsToYears", ChangeMonthsToYears, INT_MIN,
                     -178956970}),
    [](const ::testing::TestParamInfo<DivisionCase>& info) {
      // The conversion's name is needed as a prefix because both conversions have rows for INT_MAX
      // and INT_MIN, which would otherwise share a test name.
      return info.param.name + Number(info.param.input);
    });

// ---------------------------------------------------------------------------
// Day counts and packed dates
// ---------------------------------------------------------------------------

struct CountCase {
  int days;
  int date;
};

void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.days << " days give the date " << c.date;
}

class ChangeDaysToDateTest : public ::testing::TestWithParam<CountCase> {};

// Day and month parts count from 0, and a negative count makes the parts negative. For example,
// 727591 is 2021 * 360 + 31, so 2021 years, 1 month and 1 day, packed as 1012021.
TEST_P(ChangeDaysToDateTest, PacksDaysMonthsAndYears) {
  const int days = GetParam().days;
  int date = kStale;
  ChangeDaysToDate(&days, &date);
  EXPECT_EQ(date, GetParam().date);
  // The count is input only and must survive the call.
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
                      CountCase{INT_MIN, -14005232}),
    [](const ::testing::TestParamInfo<CountCase>& info) {
      return "Days" + Number(info.param.days);
    });

// For 1012020 the count is 2020 * 360 + 1 * 30 + 1 = 727231. The month count passes through 16
// bits: 1082730 has 2730 * 12 + 8 = 32768 months, which wrap to -32768 and give -983040 + 1 =
// -983039 days.
struct DateCase {
  int date;
  int days;
  int day_part;  // what the date variable is left holding
};

void PrintTo(const DateCase& c, std::ostream* out) {
  *out << "the date " << c.date << " counts " << c.days
       << " days and leaves " << c.day_part;
}

class ChangeDateToDaysTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ChangeDateToDaysTest, CountsAndLeavesTheDayPart) {
  // Not const, since the conversion writes the day part back into it.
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
        DateCase{INT_MAX, -649573, 2147}, DateCase{INT_MIN, 649213, -2147}),
    [](const ::testing::TestParamInfo<DateCase>& info) {
      return "Date" + Number(info.param.date);
    });

TEST(DateRoundTripTest, ValidDatesComeBackUnchanged) {
  // Year 2729 with month 11 makes 32759 months, still within 16 bits, so no date here wraps.
  for (const int year : {0, 1, 999, 2020, 2729}) {
    for (int month = 0; month < 12; ++month) {
      // Months stop at 11 and days at 29: a larger part would carry and come back as a different
      // date.
      for (int day = 0; day < 30; ++day) {
        const int packed = day * 1000000 + month * 10000 + year;
        for (const int original : {packed, -packed}) {
          // Works on a copy because the first conversion reduces the date to its day part before
          // the second rebuilds it.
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

// With both pointers on one variable, the first call passes only if the count is written after the
// day part, and the second only if the count is no longer needed once the date is stored.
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

void PrintTo(const DifferenceCase& c, std::ostream* out) {
  *out << c.date1 << " minus " << c.date2 << " gives " << c.different;
}

class DifferentDatesTest : public ::testing::TestWithParam<DifferenceCase> {};

// Both dates become day counts, and their difference is packed like a date: 727395 - 727231 = 164
// days, so 5 months and 14 days, 14050000. Each date variable is left with its day part.
TEST_P(DifferentDatesTest, PacksTheDifference) {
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
                      DifferenceCase{INT_MAX, INT_MIN, -26083607}),
    [](const ::testing::TestParamInfo<DifferenceCase>& info) {
      // Both dates are in the name, in order, so a pair and its swapped twin stay distinct.
      return Number(info.param.date1) + "Minus" + Number(info.param.date2);
    });

TEST(DifferentDatesTest, SameVariableSecondCountSeesTheDayPart) {
  // The second conversion reads 15, the day part the first one left: year
  // 15 of the 360-day calendar.
  int date = 15062020;
  // The counts are 727395 and 15 * 360 = 5400; their difference, 721995, is 2005 years, 6 months
  // and 15 days. The second conversion then leaves 15 / 1000000 = 0 in date.
  int different = kStale;
  EXPECT_EQ(DifferentDates(&date, &date, &different), 0);
  EXPECT_EQ(different, 15062005);
  EXPECT_EQ(date, 0);
}

}  // namespace
