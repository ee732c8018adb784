// Benchmarks of ptrdrill's hot loops: the substring count and removal, the
// floating-point routines computed by repetition and the digit routines.
//
// Each floating-point loop routine (Power, Sqrt, Module, Divide,
// GetDenominator) comes with a calibration chain, benchmarked beside it under
// the name BM_<routine>_chain: the dependent floating-point operations that
// the routine's steps are made of, in the same number, with nothing else. The
// routine's counter `ratio` is its time per step as a multiple of its chain's
// (see bench_support.h). The chains:
//
//   Power(num, pow)      |pow| dependent multiplications p = num * p from
//                        p = 1.0; for a negative pow, one division 1.0 / p
//                        after them. One step is one multiplication.
//   Sqrt(number, root)   per bisection pass, the operations on the
//                        min/midpoint path: difference = (max - min) / 2.0,
//                        midpoint = min + difference, the midpoint narrowed
//                        to float and widened back, and the |root|
//                        multiplications of its power. The power feeds the
//                        next pass's min directly, where the routine goes
//                        through its comparison with the target: that
//                        comparison and the choice of the end to move are
//                        what the routine may add. One step is one pass.
//   Module(number, div)  number / div dependent subtractions t = t - div.
//                        One step is one subtraction. The routine counts
//                        them a binade at a time, so its ratio lies far
//                        below 1 (so does Divide's).
//   Divide(number, div)  the same subtractions, and beside them the count
//                        c = c + 1.0 (a second chain of as many additions,
//                        independent of the first). One step is one of each.
//   GetDenominator(x)    denominator - 1 dependent additions t = t + x.
//                        One step is one addition; the test whether the sum
//                        is whole is what the routine adds.
//
// Every chain is a function of its own, called like the routine, so a call
// weighs on both sides; its inputs pass through Opaque, so the compiler can
// neither fold nor shorten it (without fast-math it may not reassociate
// floating-point operations either).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include <ptrdrill/PointersLibs.h>
#include <ptrdrill/VeskStringPointersLib.h>
#include "bench_support.h"

namespace {

using bench_support::Keep;
using bench_support::Opaque;
using bench_support::SetRatioCounters;
using bench_support::SetStepCounters;

// ---------------------------------------------------------------------------
// Calibration chains
// ---------------------------------------------------------------------------

[[gnu::noinline]] double PowerChain(double factor, double one,
                                    int multiplications, bool reciprocal) {
  double product = one;
  for (int i = 0; i < multiplications; ++i) {
    product = factor * product;
  }
  return reciprocal ? one / product : product;
}

[[gnu::noinline]] double BisectionChain(double min, double max, double one,
                                        int root, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    const double difference = (max - min) / 2.0;
    const double midpoint = min + difference;
    const auto narrowed = static_cast<double>(static_cast<float>(midpoint));
    double power = one;
    for (int i = 0; i < root; ++i) {
      power = narrowed * power;
    }
    min = power;
  }
  return min;
}

[[gnu::noinline]] double SubtractionChain(double number, double div,
                                          int subtractions) {
  for (int i = 0; i < subtractions; ++i) {
    number = number - div;
  }
  return number;
}

[[gnu::noinline]] double CountedSubtractionChain(double number, double div,
                                                 double one,
                                                 int subtractions) {
  double count = 0.0;
  for (int i = 0; i < subtractions; ++i) {
    count = count + one;
    number = number - div;
  }
  return number + count;
}

[[gnu::noinline]] double AdditionChain(double number, int additions) {
  double sum = number;
  for (int i = 0; i < additions; ++i) {
    sum = sum + number;
  }
  return sum;
}

// ---------------------------------------------------------------------------
// Floating-point loops
// ---------------------------------------------------------------------------

// The factor keeps the 32768 products normal: 1.0001^32768 is about 26.5
// (a product that overflowed or went subnormal would time something else).
constexpr float kPowerFactor = 1.0001F;

int Magnitude(int pow) { return pow < 0 ? -pow : pow; }

void CallPowerChain(int pow) {
  Keep(PowerChain(Opaque(static_cast<double>(kPowerFactor)), Opaque(1.0),
                  Opaque(Magnitude(pow)), Opaque(pow < 0)));
}

void BM_Power_chain(benchmark::State& state) {
  const auto pow = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CallPowerChain(pow);
  }
  SetStepCounters(state, Magnitude(pow));
}

void BM_Power(benchmark::State& state) {
  const auto pow = static_cast<short int>(state.range(0));
  const auto call_routine = [pow] {
    Keep(Power(Opaque(kPowerFactor), Opaque(pow)));
  };
  for (auto _ : state) {
    call_routine();
  }
  SetRatioCounters(state, Magnitude(pow), call_routine,
                   [pow] { CallPowerChain(pow); });
}

BENCHMARK(BM_Power_chain)->Arg(32767)->Arg(-32768);
BENCHMARK(BM_Power)->Arg(32767)->Arg(-32768);

// Sqrt(1000000, 2) takes 34 bisection passes. The chain starts from 0.5 and
// 1.0, where its values stay normal (they approach 1.0).
constexpr int kSqrtPasses = 34;

void CallBisectionChain() {
  Keep(BisectionChain(Opaque(0.5), Opaque(1.0), Opaque(1.0), Opaque(2),
                      Opaque(kSqrtPasses)));
}

void CallSqrt() {
  Keep(Sqrt(Opaque(1000000.0), Opaque(static_cast<short int>(2))));
}

void BM_Sqrt_chain(benchmark::State& state) {
  for (auto _ : state) {
    CallBisectionChain();
  }
  SetStepCounters(state, kSqrtPasses);
}

void BM_Sqrt(benchmark::State& state) {
  for (auto _ : state) {
    CallSqrt();
  }
  SetRatioCounters(state, kSqrtPasses, CallSqrt, CallBisectionChain);
}

BENCHMARK(BM_Sqrt_chain);
BENCHMARK(BM_Sqrt);

// 100000.5 less 100000 subtractions of 1.0 is 0.5: both Module (while above
// 1.0) and Divide (while at least 1.0) make exactly 100000 subtractions.
constexpr double kDividend = 100000.5;
constexpr double kDivisor = 1.0;
constexpr int kSubtractions = 100000;

void CallSubtractionChain() {
  Keep(SubtractionChain(Opaque(kDividend), Opaque(kDivisor),
                        Opaque(kSubtractions)));
}

void CallCountedSubtractionChain() {
  Keep(CountedSubtractionChain(Opaque(kDividend), Opaque(kDivisor),
                               Opaque(1.0), Opaque(kSubtractions)));
}

void CallModule() { Keep(Module(Opaque(kDividend), Opaque(kDivisor))); }

void CallDivide() { Keep(Divide(Opaque(kDividend), Opaque(kDivisor))); }

void BM_Module_chain(benchmark::State& state) {
  for (auto _ : state) {
    CallSubtractionChain();
  }
  SetStepCounters(state, kSubtractions);
}

void BM_Module(benchmark::State& state) {
  for (auto _ : state) {
    CallModule();
  }
  SetRatioCounters(state, kSubtractions, CallModule, CallSubtractionChain);
}

void BM_Divide_chain(benchmark::State& state) {
  for (auto _ : state) {
    CallCountedSubtractionChain();
  }
  SetStepCounters(state, kSubtractions);
}

void BM_Divide(benchmark::State& state) {
  for (auto _ : state) {
    CallDivide();
  }
  SetRatioCounters(state, kSubtractions, CallDivide,
                   CallCountedSubtractionChain);
}

BENCHMARK(BM_Module_chain);
BENCHMARK(BM_Module);
BENCHMARK(BM_Divide_chain);
BENCHMARK(BM_Divide);

// GetDenominator(1.0 / 7) adds 35 copies: 34 additions.
constexpr int kSevenths = 34;

void CallAdditionChain() {
  Keep(AdditionChain(Opaque(1.0 / 7), Opaque(kSevenths)));
}

void CallGetDenominator() { Keep(GetDenominator(Opaque(1.0 / 7))); }

void BM_GetDenominator_chain(benchmark::State& state) {
  for (auto _ : state) {
    CallAdditionChain();
  }
  SetStepCounters(state, kSevenths);
}

void BM_GetDenominator(benchmark::State& state) {
  for (auto _ : state) {
    CallGetDenominator();
  }
  SetRatioCounters(state, kSevenths, CallGetDenominator, CallAdditionChain);
}

BENCHMARK(BM_GetDenominator_chain);
BENCHMARK(BM_GetDenominator);

// ---------------------------------------------------------------------------
// Worst cases
// ---------------------------------------------------------------------------

// Calls whose loops take 10^15 steps or more, or 2^31 additions, answered a
// binade at a time. Each shows its result in the label and reports
// `vs_chain`, its time per call as a multiple of one dependent chain of 10
// million additions timed in the same process (the median of five runs,
// `chain_ms`); the target is at most 5.
constexpr int kLongChainAdditions = 10'000'000;

double MedianLongChainSeconds() {
  const auto call_chain = [] {
    Keep(AdditionChain(Opaque(1e-9), Opaque(kLongChainAdditions)));
  };
  std::array<double, 5> seconds{};
  for (double& run : seconds) {
    run = bench_support::BatchSeconds(call_chain, 1);
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[2];
}

template <typename Call>
void SetWorstCaseCounters(benchmark::State& state, const char* result,
                          const Call& call) {
  state.SetLabel(result);
  long calls = 1;
  while (calls < (1L << 20) && bench_support::BatchSeconds(call, calls) < 1e-3) {
    calls *= 2;
  }
  const double per_call =
      bench_support::BatchSeconds(call, calls) / static_cast<double>(calls);
  const double chain = MedianLongChainSeconds();
  state.counters["chain_ms"] = chain * 1e3;
  state.counters["vs_chain"] = per_call / chain;
}

void BM_WorstCase_Module(benchmark::State& state, double number, double div) {
  const auto call = [number, div] { Keep(Module(Opaque(number), Opaque(div))); };
  for (auto _ : state) {
    call();
  }
  char result[64];
  std::snprintf(result, sizeof result, "Module = %.17g", Module(number, div));
  SetWorstCaseCounters(state, result, call);
}

void BM_WorstCase_Divide(benchmark::State& state, double number, double div) {
  const auto call = [number, div] { Keep(Divide(Opaque(number), Opaque(div))); };
  for (auto _ : state) {
    call();
  }
  char result[64];
  std::snprintf(result, sizeof result, "Divide = %.17g", Divide(number, div));
  SetWorstCaseCounters(state, result, call);
}

void BM_WorstCase_GetDenominator(benchmark::State& state, double number) {
  const auto call = [number] { Keep(GetDenominator(Opaque(number))); };
  for (auto _ : state) {
    call();
  }
  char result[64];
  std::snprintf(result, sizeof result, "GetDenominator = %d, GetCounter = %d",
                GetDenominator(number), GetCounter(number));
  SetWorstCaseCounters(state, result, call);
}

BENCHMARK_CAPTURE(BM_WorstCase_Module, 1e15_by_1, 1e15, 1.0);
BENCHMARK_CAPTURE(BM_WorstCase_Divide, 1e15_by_1, 1e15, 1.0);
BENCHMARK_CAPTURE(BM_WorstCase_Module, 1e15_by_0.1, 1e15, 0.1);
BENCHMARK_CAPTURE(BM_WorstCase_Divide, 1e15_by_0.1, 1e15, 0.1);
BENCHMARK_CAPTURE(BM_WorstCase_Module, 2pow60_by_200, 0x1p60, 200.0);
BENCHMARK_CAPTURE(BM_WorstCase_GetDenominator, 1e-30, 1e-30);
BENCHMARK_CAPTURE(BM_WorstCase_GetDenominator, 1e-9, 1e-9);

// ---------------------------------------------------------------------------
// Integer loops
// ---------------------------------------------------------------------------

// 1073676289 is 32767 squared: after Sqrt the bound is 32768 and 32766
// counters are tried, every one of them (there is no early exit).
void BM_PrimeNumber(benchmark::State& state) {
  for (auto _ : state) {
    Keep(PrimeNumber(Opaque(1073676289)));
  }
  SetStepCounters(state, 32766);
}
BENCHMARK(BM_PrimeNumber);

void BM_Multiplication(benchmark::State& state) {
  for (auto _ : state) {
    Keep(Multiplication(Opaque(static_cast<short int>(7)),
                        Opaque(static_cast<short int>(32767))));
  }
  SetStepCounters(state, 32767);
}
BENCHMARK(BM_Multiplication);

// Ten digits each: 100 pairs of digits compared.
void BM_CountOfIdenticalDigits(benchmark::State& state) {
  for (auto _ : state) {
    Keep(CountOfIdenticalDigits(Opaque(1234567890), Opaque(2147483647)));
  }
}
BENCHMARK(BM_CountOfIdenticalDigits);

// Ten different digits: each digit is counted over the rest of the number
// and the walk runs to the end.
void BM_ForeignDigits(benchmark::State& state) {
  for (auto _ : state) {
    Keep(ForeignDigits(Opaque(1023456789)));
  }
}
BENCHMARK(BM_ForeignDigits);

// ---------------------------------------------------------------------------
// Substring count and removal on a 99-character text
// ---------------------------------------------------------------------------

// The demonstration's text, continued to 99 characters: 29 occurrences of
// "ab" among near misses.
constexpr char kText[] =
    "abgjskababababablgjkljababgjskababababablgjkljababgjskababababablgjklj"
    "ababgjskababababablgjkljababg";
static_assert(sizeof kText == 100, "a 99-character text");

// The text is left as it was, so it needs no restoring.
void BM_CountStringBInStringA(benchmark::State& state) {
  char text[100];
  std::memcpy(text, kText, sizeof text);
  const char pattern[] = "ab";
  for (auto _ : state) {
    Keep(CountStringBInStringA(Opaque(&text[0]), pattern));
  }
  SetStepCounters(state, 98);  // windows tried
}
BENCHMARK(BM_CountStringBInStringA);

// The text is restored before every call (a copy of 100 bytes, timed with
// it): the removal leaves it without the pattern.
void BM_RemoveAllStringBFromStringA(benchmark::State& state) {
  char text[100];
  const char pattern[] = "ab";
  for (auto _ : state) {
    std::memcpy(text, kText, sizeof text);
    RemoveAllStringBFromStringA(Opaque(&text[0]), pattern);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RemoveAllStringBFromStringA);

}  // namespace

// ---------------------------------------------------------------------------
// Worst cases of the string walks: a text of 70,000 characters
//
// Each call walks the whole text: what it looks for is at the very end (or,
// for the parentheses, the text balances only there), 4,464 characters past
// the 65,536 that a 16-bit index can reach. Reported like the worst cases
// above: the result in the label, `vs_chain` against the chain of 10 million
// additions.
// ---------------------------------------------------------------------------

namespace {

constexpr std::size_t kLongTextLength = 70000;

// kLongTextLength characters: `first`, then `fill`, then `last`.
std::string LongText(char first, char fill, const char* last) {
  std::string text(kLongTextLength, fill);
  text.front() = first;
  text.replace(kLongTextLength - std::strlen(last), std::strlen(last), last);
  return text;
}

// Times `call`, shows `name = result` and reports it against the chain.
template <typename Call>
void RunLongTextWalk(benchmark::State& state, const char* name,
                     long long result, const Call& call) {
  for (auto _ : state) {
    call();
  }
  char label[64];
  std::snprintf(label, sizeof label, "%s = %lld", name, result);
  SetWorstCaseCounters(state, label, call);
}

void BM_WorstCase_CharInString(benchmark::State& state) {
  const std::string text = LongText('a', 'a', "b");
  RunLongTextWalk(state, "CharInString", CharInString(text.c_str(), 'b'),
                  [&text] { Keep(CharInString(Opaque(text.c_str()), Opaque('b'))); });
}
BENCHMARK(BM_WorstCase_CharInString);

void BM_WorstCase_IndexCharInString(benchmark::State& state) {
  const std::string text = LongText('a', 'a', "b");
  RunLongTextWalk(state, "IndexCharInString",
                  IndexCharInString(text.c_str(), 'b'), [&text] {
                    Keep(IndexCharInString(Opaque(text.c_str()), Opaque('b')));
                  });
}
BENCHMARK(BM_WorstCase_IndexCharInString);

void BM_WorstCase_ValidParenthesesTemplate(benchmark::State& state) {
  const std::string text = LongText('(', 'x', ")");
  RunLongTextWalk(state, "ValidParenthesesTemplate",
                  ValidParenthesesTemplate(text.c_str()), [&text] {
                    Keep(ValidParenthesesTemplate(Opaque(text.c_str())));
                  });
}
BENCHMARK(BM_WorstCase_ValidParenthesesTemplate);

// The search and count cut the text after every window and restore it, so
// the text is left as it was and needs no copy between calls.
void BM_WorstCase_IndexStringBInStringA(benchmark::State& state) {
  std::string text = LongText('a', 'a', "ab");
  const long long index = IndexStringBInStringA(text.data(), "ab") - text.data();
  RunLongTextWalk(state, "index of IndexStringBInStringA", index, [&text] {
    Keep(IndexStringBInStringA(Opaque(text.data()), "ab"));
  });
}
BENCHMARK(BM_WorstCase_IndexStringBInStringA);

void BM_WorstCase_CountStringBInStringA(benchmark::State& state) {
  std::string text = LongText('a', 'a', "ab");
  RunLongTextWalk(state, "CountStringBInStringA",
                  CountStringBInStringA(text.data(), "ab"), [&text] {
                    Keep(CountStringBInStringA(Opaque(text.data()), "ab"));
                  });
}
BENCHMARK(BM_WorstCase_CountStringBInStringA);

}  // namespace

BENCHMARK_MAIN();
