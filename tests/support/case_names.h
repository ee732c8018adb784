// Names and printed forms for the cases of the parameterised tests: a test
// name says in plain words which case it runs, and a failure prints the
// case's arguments as numbers and quoted text. Test-only.
#ifndef TESTS_SUPPORT_CASE_NAMES_H
#define TESTS_SUPPORT_CASE_NAMES_H

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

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

// The same, with its exact bits: "0.5 (0x1p-1)".
inline std::string Double(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
  return text;
}

// Bytes as they stand between double quotes, the quote, the backslash and
// every byte outside printable ASCII escaped as C++ source would write them:
// a\tb, \xE9" "a (a hex escape before a hex digit closes the literal there).
inline std::string Escaped(std::string_view text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      escaped += '\\';
      escaped += text[i];
    } else if (byte == '\t') {
      escaped += "\\t";
    } else if (byte == '\n') {
      escaped += "\\n";
    } else if (byte == '\r') {
      escaped += "\\r";
    } else if (byte >= 32 && byte < 127) {
      escaped += text[i];
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      escaped += escape;
      const char next = i + 1 < text.size() ? text[i + 1] : '\0';
      if ((next >= '0' && next <= '9') || (next >= 'a' && next <= 'f') ||
          (next >= 'A' && next <= 'F')) {
        escaped += "\" \"";
      }
    }
  }
  return escaped;
}

// Bytes in double quotes, escaped as Escaped has them: "a\tb", "\xE9" "a".
// A text of more than 40 bytes is shown by its start, its end and its
// length, so that a failure in a table of cases stays readable.
inline std::string Quoted(std::string_view text) {
  if (text.size() > 40) {
    return Quoted(text.substr(0, 16)) + "..." +
           Quoted(text.substr(text.size() - 8)) + " (" +
           std::to_string(text.size()) + " characters)";
  }
  std::string quoted = "\"";
  quoted += Escaped(text);
  quoted += '"';
  return quoted;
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
  std::string quoted = "'";
  quoted += shown;
  quoted += "' (";
  quoted += std::to_string(code);
  quoted += ')';
  return quoted;
}

// Bytes as a program reads or writes them, whole: every byte is shown, and
// a run of 8 or more equal bytes stands as its length and the byte, so that
// a 99-space buffer reads "Origin String: " + 99 x ' ' (32) + "\n". The
// pieces between runs are escaped as Escaped has them.
inline std::string QuotedFoldingRuns(std::string_view bytes) {
  constexpr std::size_t kShortestRun = 8;
  std::string shown;
  std::size_t piece_start = 0;
  const auto end_piece = [&](std::size_t piece_end) {
    if (piece_end > piece_start) {
      shown += shown.empty() ? "\"" : " + \"";
      shown += Escaped(bytes.substr(piece_start, piece_end - piece_start));
      shown += '"';
    }
  };
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t run = 1;
    while (i + run < bytes.size() && bytes[i + run] == bytes[i]) {
      ++run;
    }
    if (run >= kShortestRun) {
      end_piece(i);
      shown += shown.empty() ? "" : " + ";
      shown += std::to_string(run);
      shown += " x ";
      shown += Quoted(bytes[i]);
      piece_start = i + run;
    }
    i += run;
  }
  end_piece(bytes.size());
  return shown.empty() ? "\"\"" : shown;
}

// A text as it may stand in a test name: its letters and digits, a space
// as an underscore, other bytes as xHH, "Empty" for the empty text. Meant
// for short texts of letters, digits and spaces; cases with other bytes
// carry a name of their own.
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

}  // namespace case_names

#endif  // TESTS_SUPPORT_CASE_NAMES_H
