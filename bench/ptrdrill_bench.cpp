// Benchmarks of ptrdrill's hot loops: the substring count and removal, the
// floating-point routines computed by repetition and the digit routines.
//
// Each floating-point loop routine (Power, Sqrt, Module, Divide,
// GetDenominator) comes with a calibration chain, benchmarked beside it under
// the name BM_<routine>_chain: the dependent floating-point operations that
// the routine's steps are made of, in the same number, with nothing else. The
// routine's counter `ratio` is its time per step as a multiple of its chain's
// (see bench_support.h), over a table of varied inputs that the routine and
// its chain share (below). The chains:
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
//                        comparison and the choice of the half to keep are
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
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <ptrdrill/PointersLibs.h>
#include <ptrdrill/VeskStringPointersLib.h>
#include "bench_support.h"

namespace {

using bench_support::Keep;
using bench_support::Opaque;
using bench_support::SetTableRatioCounters;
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
//
// Each routine and its chain go through the same table of varied inputs, one
// entry a call (bench_support::MedianTableTimeRatio), so that the branch
// predictor cannot learn the routine's decisions (Sqrt's choice of a half,
// the binade steps of Module and Divide, where a search ends) as it would
// for one input repeated. The tables are drawn from fixed seeds.
// ---------------------------------------------------------------------------

// Goes through `entries` one call at a time: the timed loop of a row.
template <typename Entry, typename Call>
void RunOverTable(benchmark::State& state, const std::vector<Entry>& entries,
                  const Call& call) {
  std::size_t next = 0;
  for (auto _ : state) {
    call(Opaque(entries[next]));
    if (++next == entries.size()) {
      next = 0;
    }
  }
}

// The mean of `steps` over the entries.
template <typename Entry, typename Steps>
double MeanSteps(const std::vector<Entry>& entries, const Steps& steps) {
  double total = 0.0;
  for (const Entry& entry : entries) {
    total += static_cast<double>(steps(entry));
  }
  return total / static_cast<double>(entries.size());
}

// Stops the suite when a table does not hold what it claims.
void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "ptrdrill_bench: %s\n", what);
    std::exit(1);
  }
}

// Factors from 0.9999 to 1.0001 keep the 32768 products normal (at most
// 1.0001^32768, about 26.5, and at least its reciprocal): a product that
// overflowed or went subnormal would time something else.
std::vector<float> PowerFactors() {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> factor(0.9999F, 1.0001F);
  std::vector<float> factors(256);
  for (float& f : factors) {
    f = factor(random);
  }
  return factors;
}

int Magnitude(int pow) { return pow < 0 ? -pow : pow; }

void BM_Power_chain(benchmark::State& state) {
  const auto pow = static_cast<int>(state.range(0));
  const std::vector<float> factors = PowerFactors();
  RunOverTable(state, factors, [pow](float factor) {
    Keep(PowerChain(Opaque(static_cast<double>(factor)), Opaque(1.0),
                    Opaque(Magnitude(pow)), Opaque(pow < 0)));
  });
  SetStepCounters(state, Magnitude(pow));
}

void BM_Power(benchmark::State& state) {
  const auto pow = static_cast<short int>(state.range(0));
  const std::vector<float> factors = PowerFactors();
  const auto call_routine = [pow](float factor) {
    Keep(Power(Opaque(factor), Opaque(pow)));
  };
  RunOverTable(state, factors, call_routine);
  SetTableRatioCounters(state, Magnitude(pow), factors, call_routine,
                        [pow](float factor) {
                          Keep(PowerChain(Opaque(static_cast<double>(factor)),
                                          Opaque(1.0), Opaque(Magnitude(pow)),
                                          Opaque(pow < 0)));
                        });
}

BENCHMARK(BM_Power_chain)->Arg(32767)->Arg(-32768);
BENCHMARK(BM_Power)->Arg(32767)->Arg(-32768);

struct SqrtEntry {
  double number;
  int passes;
};

// The passes of the bisection of Sqrt(number, 2), counted on the loop as
// defined (with Sqrt's stop where a pass would change nothing); its end is
// checked against Sqrt.
int BisectionPasses(double number) {
  const double target = number;
  double max = number;
  double min = 0.0;
  int passes = 0;
  while (Power(static_cast<float>(min), 2) != number) {
    const double difference = (max - min) / 2.0;
    const double temp_min = min + difference;
    const double power_min = Power(static_cast<float>(temp_min), 2);
    if (static_cast<float>(temp_min) == static_cast<float>(min)) {
      number = power_min;
    }
    ++passes;
    if (power_min <= number) {
      min = temp_min;
    } else if (temp_min == max) {
      break;
    } else {
      max = temp_min;
    }
  }
  Require(min == Sqrt(target, 2), "the counted bisection ends where Sqrt does");
  return passes;
}

// 4096 square roots of numbers spread evenly over the exponents from 1 to
// 2^40, each its own run of decisions: 26 to 46 passes.
std::vector<SqrtEntry> SqrtTable() {
  std::mt19937_64 random(2);
  std::uniform_real_distribution<double> exponent(0.0, 40.0);
  std::vector<SqrtEntry> entries(4096);
  for (SqrtEntry& entry : entries) {
    entry.number = std::exp2(exponent(random));
    entry.passes = BisectionPasses(entry.number);
  }
  return entries;
}

// The chain starts every call from 0.5 and 1.0, where its values stay
// normal (they approach 1.0), and takes the entry's passes.
void CallBisectionChain(const SqrtEntry& entry) {
  Keep(BisectionChain(Opaque(0.5), Opaque(1.0), Opaque(1.0), Opaque(2),
                      Opaque(entry.passes)));
}

void CallSqrt(const SqrtEntry& entry) {
  Keep(Sqrt(Opaque(entry.number), Opaque(static_cast<short int>(2))));
}

double SqrtSteps(const std::vector<SqrtEntry>& entries) {
  return MeanSteps(entries, [](const SqrtEntry& e) { return e.passes; });
}

void BM_Sqrt_chain(benchmark::State& state) {
  const std::vector<SqrtEntry> entries = SqrtTable();
  RunOverTable(state, entries, CallBisectionChain);
  SetStepCounters(state, SqrtSteps(entries));
}

void BM_Sqrt(benchmark::State& state) {
  const std::vector<SqrtEntry> entries = SqrtTable();
  RunOverTable(state, entries, CallSqrt);
  SetTableRatioCounters(state, SqrtSteps(entries), entries, CallSqrt,
                        CallBisectionChain);
}

BENCHMARK(BM_Sqrt_chain);
BENCHMARK(BM_Sqrt);

struct SubtractionEntry {
  double number;
  double div;
  int subtractions;
};

// 1024 pairs: divisors of every kind (exact, rounding, below and above 1)
// and quotients from 20000 to 100000 with a rest, so that both Module
// (while above div) and Divide (while at least div) make the same
// subtractions: Divide's count, where Module does not stop on div itself.
std::vector<SubtractionEntry> SubtractionTable() {
  constexpr double kDivisors[] = {1.0, 0.1, 3.0, 0.75, 2.5, 7.0 / 3, 1e-3, 1e3};
  std::mt19937_64 random(3);
  std::uniform_int_distribution<int> quotient(20000, 100000);
  std::uniform_real_distribution<double> rest(0.1, 0.9);
  std::vector<SubtractionEntry> entries;
  while (entries.size() < 1024) {
    const double div = kDivisors[entries.size() % std::size(kDivisors)];
    const double number = (quotient(random) + rest(random)) * div;
    const double count = Divide(number, div);
    if (Module(number, div) != div) {
      entries.push_back({number, div, static_cast<int>(count)});
    }
  }
  return entries;
}

double SubtractionSteps(const std::vector<SubtractionEntry>& entries) {
  return MeanSteps(entries,
                   [](const SubtractionEntry& e) { return e.subtractions; });
}

void CallSubtractionChain(const SubtractionEntry& entry) {
  Keep(SubtractionChain(Opaque(entry.number), Opaque(entry.div),
                        Opaque(entry.subtractions)));
}

void CallCountedSubtractionChain(const SubtractionEntry& entry) {
  Keep(CountedSubtractionChain(Opaque(entry.number), Opaque(entry.div),
                               Opaque(1.0), Opaque(entry.subtractions)));
}

void CallModule(const SubtractionEntry& entry) {
  Keep(Module(Opaque(entry.number), Opaque(entry.div)));
}

void CallDivide(const SubtractionEntry& entry) {
  Keep(Divide(Opaque(entry.number), Opaque(entry.div)));
}

void BM_Module_chain(benchmark::State& state) {
  const std::vector<SubtractionEntry> entries = SubtractionTable();
  RunOverTable(state, entries, CallSubtractionChain);
  SetStepCounters(state, SubtractionSteps(entries));
}

void BM_Module(benchmark::State& state) {
  const std::vector<SubtractionEntry> entries = SubtractionTable();
  RunOverTable(state, entries, CallModule);
  SetTableRatioCounters(state, SubtractionSteps(entries), entries, CallModule,
                        CallSubtractionChain);
}

void BM_Divide_chain(benchmark::State& state) {
  const std::vector<SubtractionEntry> entries = SubtractionTable();
  RunOverTable(state, entries, CallCountedSubtractionChain);
  SetStepCounters(state, SubtractionSteps(entries));
}

void BM_Divide(benchmark::State& state) {
  const std::vector<SubtractionEntry> entries = SubtractionTable();
  RunOverTable(state, entries, CallDivide);
  SetTableRatioCounters(state, SubtractionSteps(entries), entries, CallDivide,
                        CallCountedSubtractionChain);
}

BENCHMARK(BM_Module_chain);
BENCHMARK(BM_Module);
BENCHMARK(BM_Divide_chain);
BENCHMARK(BM_Divide);

struct FractionEntry {
  double number;
  int additions;
};

// 1024 fractions a / b of both signs with b from 2 to 64, at least 2^-10 in
// magnitude, so that every sum is tested as it comes, whose search ends
// within 512 additions: each search ends after its own count.
std::vector<FractionEntry> FractionTable() {
  std::mt19937_64 random(4);
  std::uniform_int_distribution<int> denominator(2, 64);
  std::vector<FractionEntry> entries;
  while (entries.size() < 1024) {
    const int b = denominator(random);
    const int a = std::uniform_int_distribution<int>(1, 4 * b)(random);
    const double number = (entries.size() % 2 == 0 ? a : -a) / static_cast<double>(b);
    const int copies = GetDenominator(number);
    if (copies <= 513) {
      entries.push_back({number, copies - 1});
    }
  }
  return entries;
}

double FractionSteps(const std::vector<FractionEntry>& entries) {
  return MeanSteps(entries, [](const FractionEntry& e) { return e.additions; });
}

void CallAdditionChain(const FractionEntry& entry) {
  Keep(AdditionChain(Opaque(entry.number), Opaque(entry.additions)));
}

void CallGetDenominator(const FractionEntry& entry) {
  Keep(GetDenominator(Opaque(entry.number)));
}

void BM_GetDenominator_chain(benchmark::State& state) {
  const std::vector<FractionEntry> entries = FractionTable();
  RunOverTable(state, entries, CallAdditionChain);
  SetStepCounters(state, FractionSteps(entries));
}

void BM_GetDenominator(benchmark::State& state) {
  const std::vector<FractionEntry> entries = FractionTable();
  RunOverTable(state, entries, CallGetDenominator);
  SetTableRatioCounters(state, FractionSteps(entries), entries,
                        CallGetDenominator, CallAdditionChain);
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
// 24,156,417 additions, most of them from 1 up to 32, where the first whole
// sum of each binade is found by its fraction.
BENCHMARK_CAPTURE(BM_WorstCase_GetDenominator, 1.3246998097418292e-06,
                  1.3246998097418292e-06);
// 2^31 copies: the count wraps to INT_MIN.
BENCHMARK_CAPTURE(BM_WorstCase_GetDenominator, 2pow-31, 0x1p-31);
// A unit past the tie of 1's narrowing, in 1024ths: no sum of a binade's
// progression is whole until far up, so the search by fraction decides
// each binade at once; and a number whose sums below 1 are counted a binade
// at a time and whose first whole sum lies a few binades above 1.
BENCHMARK_CAPTURE(BM_WorstCase_GetDenominator, 0x1.0000010000001p-10,
                  0x1.0000010000001p-10);
BENCHMARK_CAPTURE(BM_WorstCase_GetDenominator, -0x1.2eed410897fffp-22,
                  -0x1.2eed410897fffp-22);

// ---------------------------------------------------------------------------
// Integer loops
// ---------------------------------------------------------------------------

// 1073676289 is 32767 squared: Sqrt gives 32766.999969483353, so the bound
// is 32767 and the 32765 counters from 2 to 32766 are tried, every one of
// them (there is no early exit).
void BM_PrimeNumber(benchmark::State& state) {
  for (auto _ : state) {
    Keep(PrimeNumber(Opaque(1073676289)));
  }
  SetStepCounters(state, 32765);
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

// 30,000 "ab"s, all counted and all removed: as many removals as the text
// has pairs. The text is restored before every call (a copy of 60,001
// bytes, timed with it).
void BM_WorstCase_RemoveAllStringBFromStringA(benchmark::State& state) {
  std::string original;
  for (int pair = 0; pair < 30000; ++pair) {
    original += "ab";
  }
  std::string text = original;
  const auto call = [&text, &original] {
    std::memcpy(text.data(), original.c_str(), original.size() + 1);
    RemoveAllStringBFromStringA(Opaque(text.data()), "ab");
    benchmark::ClobberMemory();
  };
  call();
  const long long left = static_cast<long long>(std::strlen(text.c_str()));
  RunLongTextWalk(state, "length after RemoveAllStringBFromStringA",
                  left, call);
}
BENCHMARK(BM_WorstCase_RemoveAllStringBFromStringA);

// ---------------------------------------------------------------------------
// One call of a worst case, counted
//
// `ptrdrill_bench --worst_case=NAME` runs one of the cases below, counted
// (bench_support::BenchMain, CountedCall).
// ---------------------------------------------------------------------------

using bench_support::CountedCall;
using bench_support::CountedCase;

// The string walks' texts, and the count or index each call gives.
double CountedLongTextWalk(char first, char fill, const char* last,
                           long long (*walk)(char* text)) {
  std::string text = LongText(first, fill, last);
  return CountedCall([&text, walk] { return walk(Opaque(text.data())); });
}

const CountedCase kCountedCases[] = {
    {"Module/1e15_by_1",
     [] { return CountedCall([] { return Module(Opaque(1e15), Opaque(1.0)); }); }},
    {"Divide/1e15_by_1",
     [] { return CountedCall([] { return Divide(Opaque(1e15), Opaque(1.0)); }); }},
    {"Module/1e15_by_0.1",
     [] { return CountedCall([] { return Module(Opaque(1e15), Opaque(0.1)); }); }},
    {"Divide/1e15_by_0.1",
     [] { return CountedCall([] { return Divide(Opaque(1e15), Opaque(0.1)); }); }},
    {"Module/2pow60_by_200",
     [] { return CountedCall([] { return Module(Opaque(0x1p60), Opaque(200.0)); }); }},
    {"GetDenominator/1e-30",
     [] { return CountedCall([] { return GetDenominator(Opaque(1e-30)); }); }},
    {"GetDenominator/1e-9",
     [] { return CountedCall([] { return GetDenominator(Opaque(1e-9)); }); }},
    {"GetDenominator/1.3246998097418292e-06",
     [] {
       return CountedCall([] { return GetDenominator(Opaque(1.3246998097418292e-06)); });
     }},
    {"GetDenominator/2pow-31",
     [] { return CountedCall([] { return GetDenominator(Opaque(0x1p-31)); }); }},
    {"GetDenominator/0x1.0000010000001p-10",
     [] {
       return CountedCall([] { return GetDenominator(Opaque(0x1.0000010000001p-10)); });
     }},
    {"GetDenominator/-0x1.2eed410897fffp-22",
     [] {
       return CountedCall([] { return GetDenominator(Opaque(-0x1.2eed410897fffp-22)); });
     }},
    {"CharInString",
     [] {
       return CountedLongTextWalk('a', 'a', "b", [](char* text) -> long long {
         return CharInString(text, Opaque('b'));
       });
     }},
    {"IndexCharInString",
     [] {
       return CountedLongTextWalk('a', 'a', "b", [](char* text) -> long long {
         return IndexCharInString(text, Opaque('b'));
       });
     }},
    {"ValidParenthesesTemplate",
     [] {
       return CountedLongTextWalk('(', 'x', ")", [](char* text) -> long long {
         return ValidParenthesesTemplate(text);
       });
     }},
    {"IndexStringBInStringA",
     [] {
       return CountedLongTextWalk('a', 'a', "ab", [](char* text) -> long long {
         return IndexStringBInStringA(text, "ab") - text;
       });
     }},
    {"CountStringBInStringA",
     [] {
       return CountedLongTextWalk('a', 'a', "ab", [](char* text) -> long long {
         return CountStringBInStringA(text, "ab");
       });
     }},
    // The length left: 0.
    {"RemoveAllStringBFromStringA",
     [] {
       std::string text;
       for (int pair = 0; pair < 30000; ++pair) {
         text += "ab";
       }
       return CountedCall([&text] {
         RemoveAllStringBFromStringA(Opaque(text.data()), "ab");
         return std::strlen(text.c_str());
       });
     }},
};

}  // namespace

int main(int argc, char** argv) {
  return bench_support::BenchMain(argc, argv, kCountedCases);
}
