// The substring search, count and removal of every occurrence against their
// defined loops (support/ptrdrill_string_loops.h) on a whole domain: every
// text of 0 to 12 characters over {a, b, c} and every pattern of 1 to 4
// characters over the same letters, 797,161 texts by 120 patterns. Each
// routine runs in a 16-byte buffer that holds the text, its terminator and
// copies of the pattern after it; its result and all 16 bytes after the
// call must be what the loop gives and leaves in a buffer made the same way.
// Its own executable: it takes longer than the module's other tests.
#include <ptrdrill/VeskStringPointersLib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "ptrdrill_string_loops.h"

namespace {

using case_names::Quoted;

constexpr std::size_t kLongestText = 12;
constexpr std::size_t kLongestPattern = 4;
constexpr std::size_t kBufferSize = 16;  // the text, its NUL, 3 bytes more
using Buffer = std::array<char, kBufferSize>;
constexpr char kLetters[] = {'a', 'b', 'c'};

// The `length` characters whose letters are the base-3 digits of `code`,
// the lowest first.
std::string Word(std::size_t length, std::size_t code) {
  std::string word(length, 'a');
  for (char& letter : word) {
    letter = kLetters[code % 3];
    code /= 3;
  }
  return word;
}

std::size_t PowerOf3(std::size_t exponent) {
  std::size_t power = 1;
  for (std::size_t i = 0; i < exponent; ++i) {
    power *= 3;
  }
  return power;
}

// Steps `text` to the next text of its length in base-3 order; false after
// the last one (every letter 'c'), which wraps to every letter 'a'.
bool NextText(std::string& text) {
  for (char& letter : text) {
    if (letter != 'c') {
      ++letter;
      return true;
    }
    letter = 'a';
  }
  return false;
}

// `text`, its terminator, then the pattern repeated to the end of the
// buffer: a search that looked past the terminator would find it there.
Buffer MakeBuffer(const std::string& text, const std::string& pattern) {
  Buffer buffer{};
  std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
  for (std::size_t i = text.size() + 1, k = 0; i < kBufferSize; ++i, ++k) {
    buffer[i] = pattern[k % pattern.size()];
  }
  return buffer;
}

// The first input where a routine departs from its loop, and how many do.
struct Departures {
  std::size_t count = 0;
  std::string first;

  void Note(bool same, const char* what, const std::string& text,
            const std::string& pattern) {
    if (same) {
      return;
    }
    if (count == 0) {
      first = std::string(what) + " on " + Quoted(text) + " and " +
              Quoted(pattern);
    }
    ++count;
  }
};

// What the loops did across the domain, to show the domain reaches the
// cases that matter for the removal of every occurrence.
struct Reach {
  std::size_t counted_left = 0;  // the count ran out with an occurrence left
  std::size_t surplus = 0;       // counted removals that found nothing
  std::size_t pattern_block = 0;  // a block that is not the text's own tail
};

// The removal's blocks after the text it leaves (of `left` characters):
// true when one of them, after its NUL, is not the old text's last
// len(B) - 1 characters, so that it comes from the pattern's end.
bool HasPatternBlock(const Buffer& after, const std::string& text,
                     std::size_t pattern_length, std::size_t left) {
  const char* const tail = text.data() + text.size() - (pattern_length - 1);
  for (std::size_t at = left; at < text.size(); at += pattern_length) {
    if (std::memcmp(after.data() + at + 1, tail, pattern_length - 1) != 0) {
      return true;
    }
  }
  return false;
}

void CheckPair(const std::string& text, const std::string& pattern,
               Departures& departures, Reach& reach) {
  const Buffer made = MakeBuffer(text, pattern);
  const char* const b = pattern.c_str();

  Buffer loop = made;
  Buffer routine = made;
  const string_loops::IndexLoopResult found =
      string_loops::IndexLoop(loop.data(), b);
  const char* const index = IndexStringBInStringA(routine.data(), b);
  const std::ptrdiff_t loop_index =
      found.flag == 1 ? found.last_window - loop.data() : -1;
  const std::ptrdiff_t routine_index =
      index == nullptr ? -1 : index - routine.data();
  departures.Note(routine_index == loop_index, "IndexStringBInStringA's result",
                  text, pattern);
  departures.Note(routine == loop, "IndexStringBInStringA's buffer", text,
                  pattern);

  const unsigned int loop_count = string_loops::CountLoop(loop.data(), b);
  departures.Note(CountStringBInStringA(routine.data(), b) == loop_count,
                  "CountStringBInStringA's result", text, pattern);
  departures.Note(routine == loop, "CountStringBInStringA's buffer", text,
                  pattern);

  string_loops::RemoveAllLoop(loop.data(), b);
  RemoveAllStringBFromStringA(routine.data(), b);
  departures.Note(routine == loop, "RemoveAllStringBFromStringA's buffer",
                  text, pattern);

  const std::size_t left = std::strlen(loop.data());
  const std::size_t removals = (text.size() - left) / pattern.size();
  reach.counted_left += std::strstr(loop.data(), b) != nullptr;
  reach.surplus += removals < loop_count;
  reach.pattern_block +=
      removals > 0 && HasPatternBlock(loop, text, pattern.size(), left);
}

// Every pattern of the domain, the shortest first.
std::vector<std::string> Patterns() {
  std::vector<std::string> patterns;
  for (std::size_t length = 1; length <= kLongestPattern; ++length) {
    for (std::size_t code = 0; code < PowerOf3(length); ++code) {
      patterns.push_back(Word(length, code));
    }
  }
  return patterns;
}

// One thread's share of the domain: every text against the patterns from
// `first` on, every `step`-th.
struct Share {
  Departures departures;
  Reach reach;
  std::size_t pairs = 0;
};

void CheckShare(const std::vector<std::string>& patterns, std::size_t first,
                std::size_t step, Share& share) {
  for (std::size_t p = first; p < patterns.size(); p += step) {
    for (std::size_t length = 0; length <= kLongestText; ++length) {
      std::string text(length, 'a');
      do {
        CheckPair(text, patterns[p], share.departures, share.reach);
        ++share.pairs;
      } while (NextText(text));
    }
  }
}

TEST(ExhaustiveStringTest, SearchCountAndRemovalMatchTheDefinedLoops) {
  const std::vector<std::string> patterns = Patterns();
  ASSERT_EQ(patterns.size(), 3U + 9U + 27U + 81U);
  // The pairs are independent: a few threads share them, so that the run
  // stays short under the sanitizers too.
  const std::size_t threads =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<Share> shares(threads);
  {
    std::vector<std::jthread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
      workers.emplace_back(CheckShare, std::cref(patterns), t, threads,
                           std::ref(shares[t]));
    }
  }
  Share all;
  for (const Share& share : shares) {
    if (all.departures.count == 0) {
      all.departures.first = share.departures.first;
    }
    all.departures.count += share.departures.count;
    all.reach.counted_left += share.reach.counted_left;
    all.reach.surplus += share.reach.surplus;
    all.reach.pattern_block += share.reach.pattern_block;
    all.pairs += share.pairs;
  }
  EXPECT_EQ(all.pairs, std::size_t{797161} * patterns.size());
  EXPECT_EQ(all.departures.count, 0U) << "first: " << all.departures.first;
  // The domain holds texts where the count runs out before the occurrences
  // do, where a self-overlapping pattern leaves removals that find nothing,
  // and where a block after the text left ends in the pattern's last
  // characters instead of the old text's (as "abaababababb" without "abab"
  // leaves "\0bab\0abb\0abb\0").
  EXPECT_GT(all.reach.counted_left, 0U);
  EXPECT_GT(all.reach.surplus, 0U);
  EXPECT_GT(all.reach.pattern_block, 0U);
}

}  // namespace
