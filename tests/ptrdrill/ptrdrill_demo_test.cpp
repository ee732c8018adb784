// The demonstration run end to end: the built ptrdrill program, its whole
// output and its exit status.
#include <string>

#include <gtest/gtest.h>

#include "run_program.h"

namespace {

const std::string kOutput = "Lenght: gjsklgjklj\n";

TEST(PtrdrillRunTest, PrintsTheTextLeftAndExitsZero) {
  const ProgramRun run = RunProgram(PTRDRILL_PROGRAM, "");
  EXPECT_EQ(run.output, kOutput);  // byte for byte, the one line feed included
  EXPECT_EQ(run.exit_status, 0);
}

TEST(PtrdrillRunTest, ReadsNothing) {
  // Whatever waits on standard input, the run is the same.
  const ProgramRun run = RunProgram(PTRDRILL_PROGRAM, "xyab\nab\n");
  EXPECT_EQ(run.output, kOutput);
  EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
