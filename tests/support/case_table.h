// The rows of a case table that one check takes. A table states each case
// once, with what is known of it; the checks that apply to only some of its
// rows (a stated value to compare with, a defined loop that ends) take
// those rows from it for ::testing::ValuesIn. Test-only.
#ifndef TESTS_SUPPORT_CASE_TABLE_H
#define TESTS_SUPPORT_CASE_TABLE_H

#include <cstddef>
#include <vector>

namespace case_table {

// The rows of `table` for which `keep` holds, in the table's order.
template <typename Case, std::size_t N, typename Keep>
std::vector<Case> RowsWhere(const Case (&table)[N], Keep keep) {
  std::vector<Case> rows;
  for (const Case& row : table) {
    if (keep(row)) {
      rows.push_back(row);
    }
  }
  return rows;
}

// Keeps the rows whose member `stated`, an optional value, holds one: the
// rows that a check against the stated value takes.
struct Stated {
  template <typename Case>
  bool operator()(const Case& row) const {
    return row.stated.has_value();
  }
};

}  // namespace case_table

#endif  // TESTS_SUPPORT_CASE_TABLE_H
