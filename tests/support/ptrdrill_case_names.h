// Names and printed forms for the cases of ptrdrill's parameterised tests:
// a test name says in plain words which case it runs, and a failure prints
// the case's arguments as numbers and quoted text. Test-only.
#ifndef TESTS_SUPPORT_PTRDRILL_CASE_NAMES_H
#define TESTS_SUPPORT_PTRDRILL_CASE_NAMES_H

#include <climits>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace case_names {

// An integer as it may stand in a test name, which holds only letters,
// digits and underscores: "1234", "Minus7", "IntMin", "IntMax".
inline std::string Number(long long value) {
  if (value == INT_MIN) {
    return "IntMin";
  }
  if (value == INT_MAX) {
    return "IntMax";
  }
  return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value);
}

// A floating-point value with every digit that tells it apart (%.17g).
inline std::string Digits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A string in double quotes with non-printable bytes escaped. A long one is
// shown by its start, its end and its length, so a failure stays readable.
inline std::string Quoted(const std::string& text) {
  if (text.size() <= 40) {
    return ::testing::PrintToString(text);
  }
  return ::testing::PrintToString(text.substr(0, 16)) + "..." +
         ::testing::PrintToString(text.substr(text.size() - 8)) + " (" +
         std::to_string(text.size()) + " characters)";
}

// A character in single quotes, escaped where it is not printable, with
// its code as the signed 8-bit value the routines take: 'a' (97),
// '\xFF' (-1).
inline std::string Quoted(char c) {
  const int code = static_cast<signed char>(c);
  char shown[8];
  if (c == '\0') {
    std::snprintf(shown, sizeof shown, "\\0");
  } else if (c == '\'' || c == '\\') {
    std::snprintf(shown, sizeof shown, "\\%c", c);
  } else if (code >= 32 && code < 127) {
    std::snprintf(shown, sizeof shown, "%c", c);
  } else {
    std::snprintf(shown, sizeof shown, "\\x%02X",
                  static_cast<unsigned int>(static_cast<unsigned char>(c)));
  }
  return "'" + std::string(shown) + "' (" + std::to_string(code) + ")";
}

// The name generator of a suite whose cases carry their own `name`.
struct ByName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace case_names

#endif  // TESTS_SUPPORT_PTRDRILL_CASE_NAMES_H
