// The whole wordsift dialogue with arbitrary bytes as its standard input:
// NULs, 0xFF, carriage returns, lines of any length, no line feed at all.
// Beside the sanitizers, checks the shape of the report, and that input with
// CR LF line ends gives the report of its LF version.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <wordsift/dialogue.h>

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

// Checks that `line` starts with `prefix` and ends with a line feed; stores
// the length of the text between them in `*length` and returns the next
// line.
const char* Field(const char* line, const char* prefix, std::size_t* length) {
  const std::size_t n = std::strlen(prefix);
  Require(std::strncmp(line, prefix, n) == 0, prefix);
  const char* start = line + n;
  const char* end = std::strchr(start, '\n');
  Require(end != nullptr, "report line without line feed");
  *length = static_cast<std::size_t>(end - start);
  return end + 1;
}

// Runs the dialogue on `size` bytes of input. Returns the number of
// removals and leaves the whole output in `*report` (to be freed).
int Run(const std::uint8_t* data, std::size_t size, char** report,
        std::size_t* report_size) {
  std::FILE* in = size == 0
                      ? std::fopen("/dev/null", "rb")
                      : fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  *report = nullptr;
  std::FILE* out = open_memstream(report, report_size);
  Require(in != nullptr && out != nullptr, "streams open");
  const int changes = RunDialogue(in, out);
  std::fclose(in);
  std::fclose(out);
  return changes;
}

// The input as a stream opened in text mode delivers it: each CR LF as LF.
std::vector<std::uint8_t> AsTextMode(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> text;
  for (std::size_t i = 0; i < size; ++i) {
    if (!(data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')) {
      text.push_back(data[i]);
    }
  }
  return text;
}

bool HasCrLf(const std::vector<std::uint8_t>& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n') {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char* report = nullptr;
  std::size_t report_size = 0;
  const int changes = Run(data, size, &report, &report_size);

  Require(changes >= 0 && changes <= 99, "removal count within 0..99");
  Require(std::strlen(report) == report_size, "no NUL in the report");
  std::size_t origin = 0;
  std::size_t words = 0;
  std::size_t left = 0;
  std::size_t count = 0;
  const char* line = report;
  line = Field(line, "Enter source string: Enter replace string: Origin String: ",
               &origin);
  line = Field(line, "Sub string: ", &words);
  line = Field(line, "New string: ", &left);
  line = Field(line, "Number of changes: ", &count);
  Require(*line == '\0', "exactly four report lines");
  Require(origin <= 99 && words <= 99, "texts fit their buffers");
  Require(left <= origin, "a removal never lengthens the text");
  // The last line's text is the `count` bytes before its line feed, which
  // ends the report.
  char expected[16];
  std::snprintf(expected, sizeof expected, "%d\n", changes);
  Require(std::strcmp(line - count - 1, expected) == 0, "count printed as returned");

  // The LF version must hold no CR LF of its own (a CR before a CR LF leaves
  // one), or it would not be read as LF input.
  const std::vector<std::uint8_t> text = AsTextMode(data, size);
  if (text.size() != size && !HasCrLf(text)) {
    char* text_report = nullptr;
    std::size_t text_report_size = 0;
    Require(Run(text.data(), text.size(), &text_report, &text_report_size) ==
                changes,
            "CR LF and LF input remove alike");
    Require(text_report_size == report_size &&
                std::memcmp(text_report, report, report_size) == 0,
            "CR LF and LF input report alike");
    std::free(text_report);
  }
  std::free(report);
  return 0;
}
