// Helpers of the benchmark suites.
//
// Opaque and Keep hide a benchmark's inputs and results from the optimiser.
// They stand in for benchmark::DoNotOptimize on a non-const variable, whose
// two-alternative constraint "+m,r" GCC 12 can compile into a read of a
// different stack slot than the one written: the routine under test then
// receives an uninitialised argument.
//
// MedianTimeRatio pairs a floating-point loop routine with its calibration
// chain: the bare sequence of dependent floating-point operations that the
// routine's steps are made of, written out with nothing else (no test, no
// bookkeeping).
//
// Each routine benchmark times the routine itself as usual, then times the
// routine and its chain alternately, in batches of equal call counts with a
// fence between calls, and reports the median over the rounds of routine
// time / chain time, the cost of an empty call taken off both. Every chain
// takes exactly as many steps per call as the routine does, so this is the
// routine's time per step as a multiple of the chain's, on the machine that
// runs it: both are timed in the same process within milliseconds of each
// other, so a slow or busy moment weighs on both sides, but another
// processor may run the two at other speeds and give another ratio.
//
// MedianTableTimeRatio does the same over a table of varied inputs: every
// batch goes through the table's entries in order, the routine's and the
// chain's alike, so that the branch predictor cannot learn the decisions
// that one fixed input would repeat.
#ifndef BENCH_BENCH_SUPPORT_H
#define BENCH_BENCH_SUPPORT_H

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench_support {

// Returns `value`, passed through an empty asm statement that may have
// changed it: the compiler can neither fold nor hoist what follows from it.
template <typename T>
[[nodiscard]] inline T Opaque(T value) {
  asm volatile("" : "+m"(value));
  return value;
}

// Makes `value` count as used, so the computation of it stays.
template <typename T>
inline void Keep(const T& value) {
  asm volatile("" : : "m"(value) : "memory");
}


// Lets no later instruction start before every earlier one has completed
// (lfence on x86; elsewhere only the compiler is held back). Between two
// timed calls it keeps the next call from overlapping the one before: a
// short chain of a few dozen operations would otherwise run alongside the
// next call's, and time at a fraction of its latency.
inline void Fence() {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("lfence" : : : "memory");
#else
  asm volatile("" : : : "memory");
#endif
}

// A call that does nothing, timed like the routines to take the cost of a
// call and of the fence off both sides of a ratio.
[[gnu::noinline]] inline double EmptyCall(double value) { return value; }

// Seconds taken by `calls` fenced calls of `fn`.
template <typename Fn>
double BatchSeconds(const Fn& fn, long calls) {
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < calls; ++i) {
    Fence();
    fn();
  }
  Fence();
  const auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(stop - start).count();
}

// Seconds taken by `calls` fenced calls of `fn`, the k-th with entry
// k % entries.size() of `entries`, read through Opaque.
template <typename Entry, typename Fn>
double TableBatchSeconds(const std::vector<Entry>& entries, const Fn& fn,
                         long calls) {
  std::size_t next = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < calls; ++i) {
    Fence();
    fn(Opaque(entries[next]));
    if (++next == entries.size()) {
      next = 0;
    }
  }
  Fence();
  const auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(stop - start).count();
}

// The median over 15 rounds of (time of a batch of routine calls) / (time of
// as many chain calls), each less the time of as many empty calls;
// `seconds(side, calls)` times a batch of one side. A batch lasts at least
// 200 microseconds of the routine, so the clock's own cost stays below a
// thousandth of it. The order of the pair alternates from one round to the
// next, so that a slow drift of the clock rate weighs on both sides alike.
enum class Side { kRoutine, kChain, kEmpty };

template <typename Seconds>
double MedianRatioOfBatches(const Seconds& seconds) {
  long calls = 1;
  while (calls < (1L << 30) && seconds(Side::kRoutine, calls) < 200e-6) {
    calls *= 2;
  }
  constexpr int kRounds = 15;
  std::array<double, kRounds> ratios{};
  for (int round = 0; round < kRounds; ++round) {
    double routine_seconds = 0.0;
    double chain_seconds = 0.0;
    if (round % 2 == 0) {
      routine_seconds = seconds(Side::kRoutine, calls);
      chain_seconds = seconds(Side::kChain, calls);
    } else {
      chain_seconds = seconds(Side::kChain, calls);
      routine_seconds = seconds(Side::kRoutine, calls);
    }
    const double empty_seconds = seconds(Side::kEmpty, calls);
    ratios[static_cast<std::size_t>(round)] =
        (routine_seconds - empty_seconds) / (chain_seconds - empty_seconds);
  }
  std::sort(ratios.begin(), ratios.end());
  return ratios[kRounds / 2];
}

// The median ratio of `routine` to `chain`, two callables without arguments
// (MedianRatioOfBatches).
template <typename Routine, typename Chain>
double MedianTimeRatio(const Routine& routine, const Chain& chain) {
  const auto empty = [] { Keep(EmptyCall(Opaque(1.0))); };
  return MedianRatioOfBatches([&](Side side, long calls) {
    switch (side) {
      case Side::kRoutine:
        return BatchSeconds(routine, calls);
      case Side::kChain:
        return BatchSeconds(chain, calls);
      case Side::kEmpty:
        break;
    }
    return BatchSeconds(empty, calls);
  });
}

// The median ratio of `routine` to `chain` over the table `entries`: both
// take an entry and make the call for it, and every batch, of either side,
// goes through the entries from the first in order (TableBatchSeconds). The
// empty calls read the entries too, so the reading is taken off both sides.
template <typename Entry, typename Routine, typename Chain>
double MedianTableTimeRatio(const std::vector<Entry>& entries,
                            const Routine& routine, const Chain& chain) {
  const auto empty = [](const Entry&) { Keep(EmptyCall(Opaque(1.0))); };
  return MedianRatioOfBatches([&](Side side, long calls) {
    switch (side) {
      case Side::kRoutine:
        return TableBatchSeconds(entries, routine, calls);
      case Side::kChain:
        return TableBatchSeconds(entries, chain, calls);
      case Side::kEmpty:
        break;
    }
    return TableBatchSeconds(entries, empty, calls);
  });
}

// Adds the counters of a stepped benchmark: `steps` per call, and the time
// per step (the benchmark's CPU time divided by iterations and steps, in
// seconds; the console shows it with an SI prefix, as in 1.02ns).
inline void SetStepCounters(benchmark::State& state, double steps) {
  state.counters["steps"] = steps;
  state.counters["time_per_step"] = benchmark::Counter(
      steps, benchmark::Counter::kIsIterationInvariantRate |
                 benchmark::Counter::kInvert);
}

// SetStepCounters plus the counter `ratio`: the routine's time per step as a
// multiple of its chain's (MedianTimeRatio). Taken after the timed loop, so
// it does not weigh on the benchmark's own time.
template <typename Routine, typename Chain>
void SetRatioCounters(benchmark::State& state, double steps,
                      const Routine& routine, const Chain& chain) {
  SetStepCounters(state, steps);
  state.counters["ratio"] = MedianTimeRatio(routine, chain);
}

// SetStepCounters with `steps` the mean steps per call over `entries`, plus
// the counter `ratio` of MedianTableTimeRatio. Taken after the timed loop.
template <typename Entry, typename Routine, typename Chain>
void SetTableRatioCounters(benchmark::State& state, double steps,
                           const std::vector<Entry>& entries,
                           const Routine& routine, const Chain& chain) {
  SetStepCounters(state, steps);
  state.counters["ratio"] = MedianTableTimeRatio(entries, routine, chain);
}

// ---------------------------------------------------------------------------
// One call of a worst case, counted
//
// `<suite> --worst_case=NAME` makes one call of the WorstCase benchmark
// BM_WorstCase_NAME, inside CountedCall, prints its result and exits.
// bench/count_instructions.sh counts the instructions of CountedCall alone
// with callgrind and holds each case to a bound: the counts are the same from
// run to run, so a bound can lie a few times above a call of a few
// microseconds, where a time could not tell it from the machine's noise.
// ---------------------------------------------------------------------------

template <typename Call>
[[gnu::noinline]] double CountedCall(const Call& call) {
  return static_cast<double>(call());
}

struct CountedCase {
  const char* name;
  double (*run)();
};

// The suite's main: the counted case of --worst_case=NAME (0, or 2 for a
// name that is none of `cases`), else the benchmarks.
template <std::size_t N>
int BenchMain(int argc, char** argv, const CountedCase (&cases)[N]) {
  constexpr const char* kCountedFlag = "--worst_case=";
  if (argc == 2 &&
      std::strncmp(argv[1], kCountedFlag, std::strlen(kCountedFlag)) == 0) {
    const char* name = argv[1] + std::strlen(kCountedFlag);
    for (const CountedCase& c : cases) {
      if (std::strcmp(c.name, name) == 0) {
        std::printf("%s = %.17g\n", c.name, c.run());
        return 0;
      }
    }
    std::fprintf(stderr, "no worst case named %s\n", name);
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support

#endif  // BENCH_BENCH_SUPPORT_H
