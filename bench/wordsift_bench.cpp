// Benchmarks of wordsift's hot loops: the word-list removal that the program
// runs, and the n-th root by Newton steps; and the worst cases of the
// arithmetic routines.
//
// NthRoot comes with a calibration chain, benchmarked beside it under the
// name BM_NthRoot_chain: per Newton step, the n - 2 dependent
// multiplications of the power g^(n - 1), the division x / power, the
// subtraction of g, the division by n and the addition of the step to g, in
// that order and with nothing else (no test of a product, of the step's size
// or of the step count). Both go through the same table of 64 varied
// arguments, one argument a call, so that the branch predictor cannot learn
// the routine's decisions (the number of multiplications, the step that ends
// the walk, the steps that leave out the power). For each argument the chain
// takes as many steps as NthRoot does, counted once before the timing by the
// chain itself with the loop's stopping rule and checked against NthRoot's
// result, so a turn of the table takes as many steps on either side. The
// routine's counter `ratio` is its time as a multiple of the chain's over
// whole turns of the table (see bench_support.h), which is its time per step
// as a multiple of the chain's. The chain is a function of its own, called
// like the routine, and its inputs pass through Opaque, so the compiler can
// neither fold nor shorten it.
//
// The WorstCase group times the calls whose defined loops run for millions
// or billions of steps, each against one chain of 10 million dependent
// additions timed in the same process; its counter `ratio` is the call's
// time divided by the chain's, and its label shows the result.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include <benchmark/benchmark.h>

#include <wordsift/arith.h>
#include "bench_support.h"
#include <wordsift/words.h>

namespace {

using bench_support::BatchSeconds;
using bench_support::Keep;
using bench_support::Opaque;
using bench_support::SetRatioCounters;
using bench_support::SetStepCounters;

// ---------------------------------------------------------------------------
// NthRoot and its calibration chain
// ---------------------------------------------------------------------------

// One Newton step of the chain: g + (x / g^(n - 1) - g) / n, the power made
// of n - 2 multiplications. Writes the step to `*step`.
inline double NewtonStep(double x, double degree, int n, double g,
                         double* step) {
  double power = g;
  for (int i = 2; i < n; ++i) {
    power = power * g;
  }
  *step = (x / power - g) / degree;
  return g + *step;
}

[[gnu::noinline]] double NewtonChain(double x, int n, int steps) {
  const double degree = static_cast<double>(n);
  double g = x / degree;
  double step = 0.0;
  for (int i = 0; i < steps; ++i) {
    g = NewtonStep(x, degree, n, g, &step);
  }
  return g;
}

// The number of steps NthRoot(x, n) takes, for x > 0 and n >= 2 and a walk
// that ends by itself: the chain's steps until one lies inside
// (-0.000001, 0.000001). Writes the root reached to `*root`.
int NewtonSteps(double x, int n, double* root) {
  const double degree = static_cast<double>(n);
  double step = 0.0;
  double g = NewtonStep(x, degree, n, x / degree, &step);
  int steps = 1;
  while (step <= -0.000001 || step >= 0.000001) {
    g = NewtonStep(x, degree, n, g, &step);
    ++steps;
  }
  *root = g;
  return steps;
}

// One argument of the table, with the steps its walk takes.
struct RootArguments {
  double x;
  int n;
  int steps;
};

// A power of two: the batches of MedianTimeRatio, powers of two of at least
// a few hundred calls here, then hold whole turns of the table on both
// sides.
constexpr std::size_t kRootTableSize = 64;
using RootTable = std::array<RootArguments, kRootTableSize>;

// kRootTableSize arguments with x from `lowest_x` to `highest_x` and degrees
// from `lowest_n` to `highest_n`, drawn from a fixed seed, each with its
// step count. Returns false when a walk does not take the chain's steps.
bool FillRootTable(RootTable* table, double lowest_x, double highest_x,
                   int lowest_n, int highest_n) {
  std::mt19937_64 rng(0x5eed);
  for (RootArguments& arguments : *table) {
    const double fraction = static_cast<double>(rng() >> 11) * 0x1p-53;
    arguments.x = lowest_x + (highest_x - lowest_x) * fraction;
    arguments.n = lowest_n + static_cast<int>(
                                 rng() % static_cast<std::uint64_t>(
                                             highest_n - lowest_n + 1));
    double root = 0.0;
    arguments.steps = NewtonSteps(arguments.x, arguments.n, &root);
    if (root != NthRoot(arguments.x, arguments.n) ||
        root != NewtonChain(arguments.x, arguments.n, arguments.steps)) {
      return false;
    }
  }
  return true;
}

// The steps of a turn of the table, per argument.
double MeanSteps(const RootTable& table) {
  double steps = 0.0;
  for (const RootArguments& arguments : table) {
    steps += arguments.steps;
  }
  return steps / static_cast<double>(table.size());
}

// The tables. NearTheRoot: x from 0.5 to 1000 and degrees 2 to 5, walks of
// 5 to 20 steps that start near the root and form the power at every step.
// FromBelow: x from 1.5 to 10 and degrees 8 to 16; the first estimate x / n
// lies below the root, the first step jumps far above it, and the walk comes
// down by a factor of about 1 - 1/n a step, a hundred steps and more, most
// of them far enough above the root that NthRoot leaves out the power,
// which the chain forms: there the routine runs below its chain.
enum class RootTableKind { kNearTheRoot, kFromBelow };

bool FillRootTable(RootTable* table, RootTableKind kind) {
  return kind == RootTableKind::kNearTheRoot
             ? FillRootTable(table, 0.5, 1000.0, 2, 5)
             : FillRootTable(table, 1.5, 10.0, 8, 16);
}

void BM_NthRoot(benchmark::State& state, RootTableKind kind) {
  RootTable table{};
  if (!FillRootTable(&table, kind)) {
    state.SkipWithError("the chain does not take NthRoot's steps");
    return;
  }
  std::size_t next = 0;
  const auto call_routine = [&table, &next] {
    const RootArguments& arguments = table[next];
    next = (next + 1) % kRootTableSize;
    Keep(NthRoot(Opaque(arguments.x), Opaque(arguments.n)));
  };
  for (auto _ : state) {
    call_routine();
  }
  std::size_t chain_next = 0;
  const auto call_chain = [&table, &chain_next] {
    const RootArguments& arguments = table[chain_next];
    chain_next = (chain_next + 1) % kRootTableSize;
    Keep(NewtonChain(Opaque(arguments.x), Opaque(arguments.n),
                     Opaque(arguments.steps)));
  };
  SetRatioCounters(state, MeanSteps(table), call_routine, call_chain);
}

void BM_NthRoot_chain(benchmark::State& state, RootTableKind kind) {
  RootTable table{};
  if (!FillRootTable(&table, kind)) {
    state.SkipWithError("the chain does not take NthRoot's steps");
    return;
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const RootArguments& arguments = table[next];
    next = (next + 1) % kRootTableSize;
    Keep(NewtonChain(Opaque(arguments.x), Opaque(arguments.n),
                     Opaque(arguments.steps)));
  }
  SetStepCounters(state, MeanSteps(table));
}

BENCHMARK_CAPTURE(BM_NthRoot_chain, near_the_root, RootTableKind::kNearTheRoot);
BENCHMARK_CAPTURE(BM_NthRoot, near_the_root, RootTableKind::kNearTheRoot);
BENCHMARK_CAPTURE(BM_NthRoot_chain, from_below, RootTableKind::kFromBelow);
BENCHMARK_CAPTURE(BM_NthRoot, from_below, RootTableKind::kFromBelow);

// ---------------------------------------------------------------------------
// Word-list removal on a 99-character text
// ---------------------------------------------------------------------------

// A sentence of 99 characters and a list of 25 words in 99 characters, of
// which 19 occur in it (some inside longer words).
constexpr char kSentence[] =
    "the cat and the hat sat on the mat and the rat ran at the bat that ate "
    "the fat gnat in the flat hut";
constexpr char kSentenceWords[] =
    "the hat at an cat rat gnat flat hut sat on mat bat fat ate that in and "
    "ran dog cow pig hen owl bees";
static_assert(sizeof kSentence == 100, "a 99-character text");
static_assert(sizeof kSentenceWords == 100, "a 99-character word list");

// 99 'a's and a word list of near misses, "aab" to "aaaaaaaaaaab" and a
// word of 14: every word matches all but its last character at every
// position, the most comparisons a word can cost. Nothing is removed.
void FillNearMisses(char* text, char* words) {
  std::memset(text, 'a', 99);
  text[99] = '\0';
  char* out = words;
  for (int length = 3; length <= 14; ++length) {
    if (length == 13) {
      continue;
    }
    if (out != words) {
      *out++ = ' ';
    }
    std::memset(out, 'a', static_cast<std::size_t>(length - 1));
    out += length - 1;
    *out++ = 'b';
  }
  *out = '\0';
}

// RemoveWords works in place: the text is restored before every call (a
// copy of 100 bytes, timed with it).
void BM_RemoveWords_sentence(benchmark::State& state) {
  char text[100];
  char result[100];
  int removals = 0;
  for (auto _ : state) {
    std::memcpy(text, kSentence, sizeof text);
    removals = RemoveWords(Opaque(&text[0]), kSentenceWords, result);
    Keep(removals);
    benchmark::ClobberMemory();
  }
  state.counters["removals"] = removals;
}
BENCHMARK(BM_RemoveWords_sentence);

// Nothing is removed, so the text needs no restoring.
void BM_RemoveWords_near_misses(benchmark::State& state) {
  char text[100];
  char words[100];
  char result[100];
  FillNearMisses(text, words);
  for (auto _ : state) {
    Keep(RemoveWords(Opaque(&text[0]), words, result));
    benchmark::ClobberMemory();
  }
  state.counters["list_length"] = TextLength(words);
}
BENCHMARK(BM_RemoveWords_near_misses);

void BM_RemoveWord_sentence(benchmark::State& state) {
  char result[100];
  for (auto _ : state) {
    Keep(RemoveWord(Opaque(&kSentence[0]), "the", result));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RemoveWord_sentence);

void BM_RemoveWord_near_miss(benchmark::State& state) {
  char text[100];
  char words[100];
  char result[100];
  FillNearMisses(text, words);
  const char* longest = words + TextLength(words) - 14;  // the word of 14
  for (auto _ : state) {
    Keep(RemoveWord(text, Opaque(longest), result));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RemoveWord_near_miss);

// ---------------------------------------------------------------------------
// Worst cases, against a chain of 10 million dependent additions
// ---------------------------------------------------------------------------

constexpr int kChainAdditions = 10000000;

[[gnu::noinline]] double AdditionChain(double start, double increment,
                                       int additions) {
  double sum = start;
  for (int i = 0; i < additions; ++i) {
    sum = sum + increment;
  }
  return sum;
}

void CallAdditionChain() {
  Keep(AdditionChain(Opaque(0.0), Opaque(1.0), Opaque(kChainAdditions)));
}

// The median over 9 rounds of (time of one call) / (time of one chain). A
// round times as many back-to-back calls as last 2 ms, so that a call of a
// few nanoseconds is measured as well as one of 10 ms, and one chain.
template <typename Call>
double MedianRatioToChain(const Call& call) {
  long calls = 1;
  while (calls < (1L << 30) && BatchSeconds(call, calls) < 2e-3) {
    calls *= 2;
  }
  constexpr int kRounds = 9;
  std::array<double, kRounds> ratios{};
  for (int round = 0; round < kRounds; ++round) {
    const double call_seconds =
        BatchSeconds(call, calls) / static_cast<double>(calls);
    const double chain_seconds = BatchSeconds(CallAdditionChain, 1);
    ratios[static_cast<std::size_t>(round)] = call_seconds / chain_seconds;
  }
  std::sort(ratios.begin(), ratios.end());
  return ratios[kRounds / 2];
}

void BM_WorstCase_chain(benchmark::State& state) {
  for (auto _ : state) {
    CallAdditionChain();
  }
  state.counters["additions"] = kChainAdditions;
}
BENCHMARK(BM_WorstCase_chain)->Unit(benchmark::kMillisecond);

// Times `call`, shows `what` = its result as the label and adds `ratio`.
template <typename Call>
void TimeWorstCase(benchmark::State& state, const char* what,
                   const Call& call) {
  double result = 0.0;
  for (auto _ : state) {
    result = call();
    Keep(result);
  }
  char label[96];
  std::snprintf(label, sizeof label, "%s = %.17g", what, result);
  state.SetLabel(label);
  state.counters["ratio"] = MedianRatioToChain([&call] { Keep(call()); });
}

void BM_WorstCase_IsPrime(benchmark::State& state) {
  TimeWorstCase(state, "IsPrime(2147483647)", [] {
    const int n = Opaque(INT_MAX);
    return static_cast<double>(IsPrime(&n));
  });
}

void BM_WorstCase_DivisorSumEqualsNumber(benchmark::State& state) {
  TimeWorstCase(state, "DivisorSumEqualsNumber(2147483647)", [] {
    const int n = Opaque(INT_MAX);
    return static_cast<double>(DivisorSumEqualsNumber(&n));
  });
}

void BM_WorstCase_QuotientBySubtraction(benchmark::State& state) {
  TimeWorstCase(state, "QuotientBySubtraction(2147483647, 1)", [] {
    const int a = Opaque(INT_MAX);
    const int b = Opaque(1);
    return static_cast<double>(QuotientBySubtraction(&a, &b));
  });
}

void BM_WorstCase_RemainderBySubtraction(benchmark::State& state) {
  TimeWorstCase(state, "RemainderBySubtraction(2147483647, 1)", [] {
    const int a = Opaque(INT_MAX);
    const int b = Opaque(1);
    return static_cast<double>(RemainderBySubtraction(&a, &b));
  });
}

// 2^31 - 1 doublings by the loop; after 32 of them every bit has left.
void BM_WorstCase_DoubleLargerBySmaller(benchmark::State& state) {
  TimeWorstCase(state, "DoubleLargerBySmaller(2147483647, 2147483647)", [] {
    const int a = Opaque(INT_MAX);
    const int b = Opaque(INT_MAX);
    return static_cast<double>(DoubleLargerBySmaller(&a, &b));
  });
}

// 1,365,321 and 1,108,369 Newton steps; and a walk that bounces near a root
// whose power overflows, 4,391,467 steps of which 93,109 form a power of
// 5,998 multiplications, before its cycle of four.
void BM_WorstCase_NthRoot(benchmark::State& state, double x, int n,
                          const char* what) {
  TimeWorstCase(state, what, [x, n] { return NthRoot(Opaque(x), Opaque(n)); });
}

BENCHMARK(BM_WorstCase_IsPrime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCase_DivisorSumEqualsNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCase_QuotientBySubtraction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCase_RemainderBySubtraction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCase_DoubleLargerBySmaller)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorstCase_NthRoot, 1e300_2000, 1e300, 2000,
                  "NthRoot(1e300, 2000)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorstCase_NthRoot, 1e100_5000, 1e100, 5000,
                  "NthRoot(1e100, 5000)")
    ->Unit(benchmark::kMillisecond);
// A second a call: one timed call a repetition, besides the ratio's rounds.
BENCHMARK_CAPTURE(BM_WorstCase_NthRoot, bounce_0x1.fp1023_6000, 0x1.fp+1023,
                  6000, "NthRoot(0x1.fp+1023, 6000)")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// The largest degree: the walk from 2 meets the power's nearer threshold at
// once, where the power is left out.
BENCHMARK_CAPTURE(BM_WorstCase_NthRoot, 2_2147483647, 0x1p+1, 2147483647,
                  "NthRoot(2, 2147483647)")
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// One call of a worst case, counted
//
// `wordsift_bench --worst_case=NAME` runs one of the cases below, counted
// (bench_support::BenchMain, CountedCall).
// ---------------------------------------------------------------------------

using bench_support::CountedCall;
using bench_support::CountedCase;

// One call of a routine that takes two ints by address.
double CountedPair(int (*routine)(const int*, const int*), int a, int b) {
  return CountedCall([routine, a, b] {
    const int first = Opaque(a);
    const int second = Opaque(b);
    return routine(&first, &second);
  });
}

double CountedNthRoot(double x, int n) {
  return CountedCall([x, n] { return NthRoot(Opaque(x), Opaque(n)); });
}

const CountedCase kCountedCases[] = {
    {"IsPrime",
     [] {
       return CountedCall([] {
         const int n = Opaque(INT_MAX);
         return IsPrime(&n);
       });
     }},
    {"DivisorSumEqualsNumber",
     [] {
       return CountedCall([] {
         const int n = Opaque(INT_MAX);
         return DivisorSumEqualsNumber(&n);
       });
     }},
    {"QuotientBySubtraction",
     [] { return CountedPair(QuotientBySubtraction, INT_MAX, 1); }},
    {"RemainderBySubtraction",
     [] { return CountedPair(RemainderBySubtraction, INT_MAX, 1); }},
    {"DoubleLargerBySmaller",
     [] { return CountedPair(DoubleLargerBySmaller, INT_MAX, INT_MAX); }},
    {"NthRoot/1e300_2000", [] { return CountedNthRoot(1e300, 2000); }},
    {"NthRoot/1e100_5000", [] { return CountedNthRoot(1e100, 5000); }},
    {"NthRoot/bounce_0x1.fp1023_6000", [] { return CountedNthRoot(0x1.fp+1023, 6000); }},
    {"NthRoot/2_2147483647", [] { return CountedNthRoot(0x1p+1, 2147483647); }},
};

}  // namespace

int main(int argc, char** argv) {
  return bench_support::BenchMain(argc, argv, kCountedCases);
}
