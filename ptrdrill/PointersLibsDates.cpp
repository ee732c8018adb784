// Date and unit conversions on a calendar of 30-day months and 360-day years.
// Only the years-to-months product can leave the 32-bit range; it is done in
// unsigned arithmetic, whose low 16 bits are all that is kept. Every other
// step stays well inside `int` for every argument: a packed date's parts are
// below 10000, and a 16-bit month count times 30 is below 2^20.
#include "PointersLibs.h"

void ChangeYearsToMonths(const int* years, short int* month) {
  const unsigned int product = static_cast<unsigned int>(*years) * 12U;
  *month = static_cast<short int>(product);  // the low 16 bits, signed
}

void ChangeMonthsToDays(const short int* months, int* days) {
  *days = *months * 30;
}

void ChangeDaysToMonths(const int* days, int* months) { *months = *days / 30; }

void ChangeMonthsToYears(const int* months, int* years) {
  *years = *months / 12;
}

// The month count is kept in 16 bits, so from month 8 of year 2730 on the
// day count wraps: day 1, month 8, year 2730 gives -983039.
void ChangeDateToDays(int* date, int* days) {
  int years = *date % 10000;
  *date = *date / 10000;
  short int months = static_cast<short int>(*date % 100);
  *date = *date / 100;  // the day part stays in the caller's variable
  *days = *date;

  short int year_months{};
  ChangeYearsToMonths(&years, &year_months);
  // The month count is 16 bits wide: from month 8 of year 2730 on it wraps.
  months = static_cast<short int>(months + year_months);

  int month_days{};
  ChangeMonthsToDays(&months, &month_days);
  *days = *days + month_days;
}

void ChangeDaysToDate(const int* days, int* date) {
  int months{};
  int years{};
  ChangeDaysToMonths(days, &months);
  ChangeMonthsToYears(&months, &years);
  *date = *days - 30 * months;
  *date = *date * 100;
  *date = *date + (months - 12 * years);
  *date = *date * 10000;
  *date = *date + years;
}

// When both pointers name one variable, the first count leaves its day part
// there, and a day part has no day part of its own: the variable ends 0.
int DifferentDates(int* date1, int* date2, int* different) {
  int days1{};
  int days2{};
  ChangeDateToDays(date1, &days1);
  ChangeDateToDays(date2, &days2);
  // Each count lies within 2147 + 30 * 32768 of 0, so the difference fits.
  int new_date = days1 - days2;
  ChangeDaysToDate(&new_date, different);
  return 0;
}
