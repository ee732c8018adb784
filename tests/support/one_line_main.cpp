// The main of every test executable: GoogleTest with a result printer that
// gives each test one line, so a whole run reads as a list of what was
// checked. A failing test's line is followed by its failure messages, and
// the summary names every failed test in GoogleTest's own "[  FAILED  ]"
// form, which tools that read test output look for.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class OneLinePrinter : public ::testing::EmptyTestEventListener {
 public:
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (result.failed()) {
      char where[32];
      std::snprintf(where, sizeof where, ":%d\n", result.line_number());
      messages_.append("    ")
          .append(result.file_name() != nullptr ? result.file_name() : "?")
          .append(where)
          .append(Indent(result.message()))
          .append("\n");
    }
  }

  void OnTestEnd(const ::testing::TestInfo& info) override {
    std::string name = info.test_suite_name();
    name.append(".").append(info.name());
    const ::testing::TestResult& result = *info.result();
    const char* verdict = result.Skipped()  ? "SKIP"
                          : result.Failed() ? "FAIL"
                                            : "ok  ";
    std::printf("%s %s (%lld ms)\n", verdict, name.c_str(),
                static_cast<long long>(result.elapsed_time()));
    if (result.Failed()) {
      std::fputs(messages_.c_str(), stdout);
      failed_.push_back(name);
    }
    messages_.clear();
    std::fflush(stdout);
  }

  void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
    std::printf("%d tests, %d failed, %lld ms\n", unit.test_to_run_count(),
                unit.failed_test_count(),
                static_cast<long long>(unit.elapsed_time()));
    for (const std::string& name : failed_) {
      std::printf("[  FAILED  ] %s\n", name.c_str());
    }
    std::fflush(stdout);
  }

 private:
  static std::string Indent(const char* text) {
    std::string out = "      ";
    for (const char* c = text; *c != '\0'; ++c) {
      out += *c;
      if (*c == '\n' && c[1] != '\0') {
        out += "      ";
      }
    }
    return out;
  }

  std::string messages_;
  std::vector<std::string> failed_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::TestEventListeners& listeners =
      ::testing::UnitTest::GetInstance()->listeners();
  // Asked for a listing, GoogleTest prints it itself and runs nothing.
  if (!::testing::GTEST_FLAG(list_tests)) {
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new OneLinePrinter);
  }
  return RUN_ALL_TESTS();
}
