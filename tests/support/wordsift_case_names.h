// Names and printed forms for the cases of wordsift's parameterised tests:
// a test name says in plain words which case it runs, and a failure prints
// the case's arguments as numbers and quoted text. Test-only.
#ifndef TESTS_SUPPORT_WORDSIFT_CASE_NAMES_H
#define TESTS_SUPPORT_WORDSIFT_CASE_NAMES_H

#include <climits>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace wordsift_cases {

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

// A double with every digit that tells it apart, and its exact bits:
// "0.5 (0x1p-1)".
inline std::string Double(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
  return text;
}

// A text in double quotes, with the quote, the backslash and every byte
// outside printable ASCII escaped: "a\tb", "\xE9" "a".
inline std::string Quoted(const char* text) {
  std::string quoted = "\"";
  for (const char* c = text; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += *c;
    } else if (byte == '\t') {
      quoted += "\\t";
    } else if (byte == '\n') {
      quoted += "\\n";
    } else if (byte >= 32 && byte < 127) {
      quoted += *c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      quoted += escape;
      // A hex escape runs on into a following hex digit: close the
      // literal there, as C++ source would.
      const char next = c[1];
      if ((next >= '0' && next <= '9') || (next >= 'a' && next <= 'f') ||
          (next >= 'A' && next <= 'F')) {
        quoted += "\" \"";
      }
    }
  }
  return quoted + "\"";
}

// A text as it may stand in a test name: its letters and digits, a space
// as an underscore, "Empty" for the empty text. Meant for texts of letters,
// digits and spaces; cases with other bytes carry a name of their own.
inline std::string TextName(const char* text) {
  if (*text == '\0') {
    return "Empty";
  }
  std::string name;
  for (const char* c = text; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
        (byte >= 'A' && byte <= 'Z')) {
      name += *c;
    } else if (byte == ' ') {
      name += '_';
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "x%02X", byte);
      name += escape;
    }
  }
  return name;
}

// The name generator of a suite whose cases carry their own `name`.
struct ByName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace wordsift_cases

#endif  // TESTS_SUPPORT_WORDSIFT_CASE_NAMES_H
