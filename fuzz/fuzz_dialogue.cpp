// The whole wordsift dialogue with arbitrary bytes as its standard input:
// NULs, 0xFF, carriage returns, lines of any length, no line feed at all.
// Beside the sanitizers, checks the shape of the report.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <wordsift/dialogue.h>

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

// Returns the text after `prefix` up to the line feed, checking the prefix.
const char* Field(const char* line, const char* prefix, std::size_t* length) {
  const std::size_t n = std::strlen(prefix);
  Require(std::strncmp(line, prefix, n) == 0, prefix);
  const char* start = line + n;
  const char* end = std::strchr(start, '\n');
  Require(end != nullptr, "report line without line feed");
  *length = static_cast<std::size_t>(end - start);
  return end + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* in = size == 0
                      ? std::fopen("/dev/null", "rb")
                      : fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  char* report = nullptr;
  std::size_t report_size = 0;
  std::FILE* out = open_memstream(&report, &report_size);
  Require(in != nullptr && out != nullptr, "streams open");

  const int changes = RunDialogue(in, out);
  std::fclose(in);
  std::fclose(out);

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
  char expected[16];
  std::snprintf(expected, sizeof expected, "%d\n", changes);
  Require(std::strcmp(line - count - 1, expected) == 0, "count printed as returned");
  std::free(report);
  return 0;
}
