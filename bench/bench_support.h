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
// routine's time per step as a multiple of the chain's. Both are timed in the
// same process within milliseconds of each other, which makes the ratio hold
// from one machine to another where a time would not.
#ifndef BENCH_BENCH_SUPPORT_H
#define BENCH_BENCH_SUPPORT_H

#include <algorithm>
#include <array>
#include <chrono>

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

// The median over 15 rounds of (time of a batch of `routine` calls) / (time
// of as many `chain` calls), each less the time of as many empty calls. A
// batch lasts at least 200 microseconds of the routine, so the clock's own
// cost stays below a thousandth of it. The order of the pair alternates from
// one round to the next, so that a slow drift of the clock rate weighs on
// both sides alike.
template <typename Routine, typename Chain>
double MedianTimeRatio(const Routine& routine, const Chain& chain) {
  const auto empty = [] { Keep(EmptyCall(Opaque(1.0))); };
  long calls = 1;
  while (calls < (1L << 30) && BatchSeconds(routine, calls) < 200e-6) {
    calls *= 2;
  }
  constexpr int kRounds = 15;
  std::array<double, kRounds> ratios{};
  for (int round = 0; round < kRounds; ++round) {
    double routine_seconds = 0.0;
    double chain_seconds = 0.0;
    if (round % 2 == 0) {
      routine_seconds = BatchSeconds(routine, calls);
      chain_seconds = BatchSeconds(chain, calls);
    } else {
      chain_seconds = BatchSeconds(chain, calls);
      routine_seconds = BatchSeconds(routine, calls);
    }
    const double empty_seconds = BatchSeconds(empty, calls);
    ratios[static_cast<std::size_t>(round)] =
        (routine_seconds - empty_seconds) / (chain_seconds - empty_seconds);
  }
  std::sort(ratios.begin(), ratios.end());
  return ratios[kRounds / 2];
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

}  // namespace bench_support

#endif  // BENCH_BENCH_SUPPORT_H
