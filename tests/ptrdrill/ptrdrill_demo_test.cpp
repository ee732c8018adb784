// The demonstration run end to end: the built ptrdrill program, its whole
// output, its standard error and its exit status, also when its output
// fails.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "run_program.h"

namespace {

using case_names::QuotedFoldingRuns;

const std::string kOutput = "Lenght: gjsklgjklj\n";

TEST(PtrdrillRunTest, PrintsTheTextLeftAndExitsZero) {
  const ProgramRun run = RunProgram(PTRDRILL_PROGRAM, "");
  EXPECT_EQ(run.output, kOutput);  // byte for byte, the one line feed included
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.exit_status, 0);
}

TEST(PtrdrillRunTest, ReadsNothing) {
  // Whatever waits on standard input, the run is the same.
  const ProgramRun run = RunProgram(PTRDRILL_PROGRAM, "xyab\nab\n");
  EXPECT_EQ(run.output, kOutput);
  EXPECT_EQ(run.exit_status, 0);
}

struct FailedOutputCase {
  const char* name;
  Output output;
  std::string errors;
  int exit_status;  // -1 when a signal ends the run
  int signal;
};

void PrintTo(const FailedOutputCase& c, std::ostream* os) {
  *os << "errors " << QuotedFoldingRuns(c.errors) << ", status "
      << c.exit_status << ", signal " << c.signal;
}

std::string WriteError(int error) {
  return std::string("ptrdrill: write error: ") + std::strerror(error) + "\n";
}

class PtrdrillFailedOutputTest
    : public ::testing::TestWithParam<FailedOutputCase> {};

TEST_P(PtrdrillFailedOutputTest, ReportsTheLostLine) {
  const FailedOutputCase& c = GetParam();
  const ProgramRun run = RunProgram(PTRDRILL_PROGRAM, "", c.output);
  EXPECT_EQ(run.errors, c.errors);
  EXPECT_EQ(run.exit_status, c.exit_status);
  EXPECT_EQ(run.signal, c.signal);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, PtrdrillFailedOutputTest,
    ::testing::Values(
        FailedOutputCase{"FullDisk", Output::kDevFull, WriteError(ENOSPC), 1, 0},
        FailedOutputCase{"ClosedOutput", Output::kClosed, WriteError(EBADF), 1, 0},
        // SIGPIPE keeps its default action: the run ends silently.
        FailedOutputCase{"BrokenPipe", Output::kBrokenPipe, "", -1, SIGPIPE}),
    case_names::ByName());

}  // namespace
