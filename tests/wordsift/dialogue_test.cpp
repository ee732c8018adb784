#include <wordsift/dialogue.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "filler.h"
#include "run_program.h"

namespace {

using case_names::QuotedFoldingRuns;

const std::string kPrompts = "Enter source string: Enter replace string: ";
const std::string kSpaces99(99, ' ');

std::string Report(const std::string& origin, const std::string& words,
                   const std::string& left, int changes) {
  return kPrompts + "Origin String: " + origin + "\n" + "Sub string: " + words +
         "\n" + "New string: " + left + "\n" +
         "Number of changes: " + std::to_string(changes) + "\n";
}

// A stream that holds `bytes`, read from its start.
std::FILE* StreamOf(const std::string& bytes) {
  std::FILE* stream = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::rewind(stream);
  return stream;
}

// What is left to read on `stream`.
std::string Rest(std::FILE* stream) {
  std::string rest;
  int c = 0;
  while ((c = std::getc(stream)) != EOF) {
    rest.push_back(static_cast<char>(c));
  }
  return rest;
}

struct DialogueCase {
  const char* name;
  std::string input;
  std::string output;
};

void PrintTo(const DialogueCase& c, std::ostream* os) {
  *os << "input " << QuotedFoldingRuns(c.input) << ", output "
      << QuotedFoldingRuns(c.output);
}

class WordsiftRunTest : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(WordsiftRunTest, PrintsTheReportAndExitsZero) {
  const ProgramRun run = RunProgram(WORDSIFT_PROGRAM, GetParam().input);
  EXPECT_EQ(run.output, GetParam().output);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.exit_status, 0);
}

const std::string kLine99 = std::string(49, 'a') + " " + std::string(49, 'b');
const std::string kLine300 = std::string(99, 'x') + std::string(201, 'y');

INSTANTIATE_TEST_SUITE_P(
    Inputs, WordsiftRunTest,
    ::testing::Values(
        DialogueCase{"WorkedExample", "the cat and the hat\nthe hat\n",
                     Report("the cat and the hat", "the hat", " cat and  ", 3)},
        DialogueCase{"WorkedExampleAndAKey", "the cat and the hat\nthe hat\nq",
                     Report("the cat and the hat", "the hat", " cat and  ", 3)},
        DialogueCase{"NoListedWord", "hello world\nxyz\n",
                     Report("hello world", "xyz", "hello world", 0)},
        DialogueCase{"SpacesInTheWordLine", "abc\n b  \n",
                     Report("abc", " b  ", "ac", 1)},
        DialogueCase{"Line99", kLine99 + "\nb\n",
                     Report(kLine99, "b", std::string(49, 'a') + " ", 49)},
        // A longer line keeps its first 99 characters; the rest of it is
        // dropped and the next line answers the second prompt.
        DialogueCase{"LongLine", kLine300 + "\ny\n",
                     Report(std::string(99, 'x'), "y", std::string(99, 'x'), 0)},
        DialogueCase{"LongWordLine", "abcabc\n" + std::string(150, 'c') + "\n",
                     Report("abcabc", std::string(99, 'c'), "abcabc", 0)},
        // An empty text line leaves both buffers as 99 spaces: the second
        // read meets the same line feed.
        DialogueCase{"EmptyTextLine", "\nthe\n",
                     Report(kSpaces99, kSpaces99, kSpaces99, 0)},
        DialogueCase{"EmptyWordLine", "abc\n\n",
                     Report("abc", kSpaces99, "abc", 0)},
        DialogueCase{"NoInput", "",
                     Report(kSpaces99, kSpaces99, kSpaces99, 0)},
        DialogueCase{"NoFinalLineFeed", "aXbX\nX",
                     Report("aXbX", "X", "ab", 2)},
        // CR LF line ends read as LF ones: the same report, byte for byte.
        DialogueCase{"WorkedExampleCrLf", "the cat and the hat\r\nthe hat\r\n",
                     Report("the cat and the hat", "the hat", " cat and  ", 3)},
        DialogueCase{"EmptyTextLineCrLf", "\r\nthe\r\n",
                     Report(kSpaces99, kSpaces99, kSpaces99, 0)},
        // A CR inside a line is a character like any other, in the text and
        // in a word.
        DialogueCase{"CrInsideALine", "ab\rcd\r\nb\rc\r\n",
                     Report("ab\rcd", "b\rc", "ad", 1)}),
    case_names::ByName());

// The exit status and standard error of runs whose streams fail. The
// worked example's input unless the input is a directory.
struct StatusCase {
  const char* name;
  Output output;
  Input from;
  std::string stdout_bytes;  // what a test's pipe receives ("" elsewhere)
  std::string errors;
  int exit_status;  // -1 when a signal ends the run
  int signal;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << "errors " << QuotedFoldingRuns(c.errors) << ", status "
      << c.exit_status << ", signal " << c.signal;
}

std::string WriteError(int error) {
  return std::string("wordsift: write error: ") + std::strerror(error) + "\n";
}
std::string ReadError(int error) {
  return std::string("wordsift: read error: ") + std::strerror(error) + "\n";
}

class WordsiftStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(WordsiftStatusTest, ReportsEachFailedStream) {
  const StatusCase& c = GetParam();
  const ProgramRun run = RunProgram(
      WORDSIFT_PROGRAM, "the cat and the hat\nthe hat\n", c.output, c.from);
  EXPECT_EQ(run.output, c.stdout_bytes);
  EXPECT_EQ(run.errors, c.errors);
  EXPECT_EQ(run.exit_status, c.exit_status);
  EXPECT_EQ(run.signal, c.signal);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, WordsiftStatusTest,
    ::testing::Values(
        StatusCase{"WrittenInFull", Output::kPipe, Input::kPipe,
                   Report("the cat and the hat", "the hat", " cat and  ", 3),
                   "", 0, 0},
        StatusCase{"FullDisk", Output::kDevFull, Input::kPipe, "",
                   WriteError(ENOSPC), 1, 0},
        StatusCase{"ClosedOutput", Output::kClosed, Input::kPipe, "",
                   WriteError(EBADF), 1, 0},
        // The run goes on as at the end of input.
        StatusCase{"ReadError", Output::kPipe, Input::kDirectory,
                   Report(kSpaces99, kSpaces99, kSpaces99, 0),
                   ReadError(EISDIR), 1, 0},
        StatusCase{"ReadAndWriteErrors", Output::kDevFull, Input::kDirectory,
                   "", ReadError(EISDIR) + WriteError(ENOSPC), 1, 0},
        // Both lines are read; only the key wait's read fails.
        StatusCase{"ReadErrorAtTheKey", Output::kPipe, Input::kNonBlockingPipe,
                   Report("the cat and the hat", "the hat", " cat and  ", 3),
                   ReadError(EAGAIN), 1, 0},
        // SIGPIPE keeps its default action: the run ends at the first
        // prompt, silently.
        StatusCase{"BrokenPipe", Output::kBrokenPipe, Input::kPipe, "", "", -1,
                   SIGPIPE}),
    case_names::ByName());

// ReadTextLine into a buffer of filler with 8 more past its 100 bytes,
// which must stay filler.
struct LineRead {
  std::string stored;  // all 100 bytes of the buffer afterwards
  std::string rest;    // what is left unread
};

LineRead ReadFrom(const std::string& input) {
  std::FILE* in = StreamOf(input);
  char buffer[100 + 8];
  for (char& c : buffer) {
    c = filler::kFiller;
  }
  ReadTextLine(in, buffer);
  filler::ExpectUntouched(buffer, 100, sizeof buffer);
  const LineRead read{std::string(buffer, 100), Rest(in)};
  std::fclose(in);
  return read;
}

// The 100 bytes of a buffer that held filler and had `text` stored in it.
std::string Stored(const std::string& text) {
  return text + '\0' + std::string(100 - text.size() - 1, filler::kFiller);
}
const std::string kUntouched(100, filler::kFiller);

struct LineCase {
  const char* name;
  std::string input;
  std::string stored;  // all 100 bytes of the buffer afterwards
  std::string rest;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << "input " << QuotedFoldingRuns(c.input) << ", stored "
      << QuotedFoldingRuns(c.stored) << ", rest " << QuotedFoldingRuns(c.rest);
}

class ReadTextLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadTextLineTest, StoresTheLineAndLeavesTheRest) {
  const LineRead read = ReadFrom(GetParam().input);
  EXPECT_EQ(read.stored, GetParam().stored);
  EXPECT_EQ(read.rest, GetParam().rest);
}

const std::string kA98(98, 'a');
const std::string kA99(99, 'a');

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadTextLineTest,
    ::testing::Values(
        LineCase{"LineFeed", "abc\nnext\n", Stored("abc"), "next\n"},
        LineCase{"EmptyLine", "\nnext\n", kUntouched, "\nnext\n"},
        LineCase{"LongLine", kA99 + "bbbb\nnext\n", Stored(kA99), "next\n"},
        LineCase{"LongLineNoLineFeed", std::string(500, 'a'), Stored(kA99),
                 ""},
        LineCase{"CrLf", "abc\r\nnext\r\n", Stored("abc"), "next\r\n"},
        // The CR is consumed; the line feed stays as after an empty LF line.
        LineCase{"EmptyCrLfLine", "\r\nnext\r\n", kUntouched, "\nnext\r\n"},
        LineCase{"CrFirst", "\rx\n", Stored("\rx"), ""},
        LineCase{"CrInside", "a\rb\r\nnext", Stored("a\rb"), "next"},
        LineCase{"CrBeforeCrLf", "a\r\r\n", Stored("a\r"), ""},
        LineCase{"CrAtEndOfInput", "a\r", Stored("a\r"), ""},
        // At the cut the line end's CR is not counted, an ordinary CR is.
        LineCase{"Line99CrLf", kA99 + "\r\nnext", Stored(kA99), "next"},
        LineCase{"Line100CrLf", kA99 + "b\r\nnext", Stored(kA99), "next"},
        LineCase{"Line99AndCrCrLf", kA99 + "\r\r\nnext", Stored(kA99), "next"},
        LineCase{"Line98AndCrCrLf", kA98 + "\r\r\nnext", Stored(kA98 + "\r"),
                 "next"}),
    case_names::ByName());

TEST(RunDialogueTest, ReturnsTheRemovalsAndWritesTheReport) {
  std::FILE* in = StreamOf("the cat and the hat\nthe hat\n");
  std::FILE* out = std::tmpfile();
  EXPECT_EQ(RunDialogue(in, out), 3);
  std::rewind(out);
  EXPECT_EQ(Rest(out),
            Report("the cat and the hat", "the hat", " cat and  ", 3));
  std::fclose(in);
  std::fclose(out);
}

TEST(RunDialogueTest, GivesTheErrorOfEachFailedStream) {
  std::FILE* in = std::fopen("/", "r");  // every read fails: EISDIR
  std::FILE* out = std::fopen("/dev/full", "w");
  ASSERT_NE(in, nullptr);
  ASSERT_NE(out, nullptr);
  int read_error = -1;
  int write_error = -1;
  EXPECT_EQ(RunDialogue(in, out, &read_error, &write_error), 0);
  EXPECT_EQ(read_error, EISDIR);
  EXPECT_EQ(write_error, ENOSPC);
  std::fclose(in);
  std::fclose(out);
}

TEST(RunDialogueTest, GivesZeroForStreamsThatDidNotFail) {
  std::FILE* in = StreamOf("abc\nb\n");
  std::FILE* out = std::tmpfile();
  int read_error = -1;
  int write_error = -1;
  EXPECT_EQ(RunDialogue(in, out, &read_error, &write_error), 1);
  EXPECT_EQ(read_error, 0);
  EXPECT_EQ(write_error, 0);
  std::fclose(in);
  std::fclose(out);
}

}  // namespace
