// IsPrime and DivisorSumEqualsNumber against their defined loops for every
// int. Both routines divide only up to the square root, where the loops try
// every candidate up to the half; the loops' answers come here from two
// sieves that share nothing with the routines:
//   - primality: the multiples of every prime up to 46341 are crossed out
//     (below 2 there is no candidate and the answer is 1; from 2 up the
//     loop gives 1 exactly for the primes);
//   - the divisor sum: each d from 1 to the square root adds itself and its
//     partner n / d to every multiple n of d (a square root once), which
//     makes sigma(n), the sum of all divisors; the candidates 1 to n / 2
//     that divide n are the divisors below n, so the loop's sum is
//     sigma(n) - n. The sums are kept modulo 2^32, as the loop's int sum
//     wraps (it leaves the int range for 133,282,007 ints, from 537,213,600
//     up; the routine keeps it whole, which gives the same answers only
//     because no wrapped sum equals its n).
// Where the loops are short, for every negative n (no candidate) and up to
// 2^14, the literal loops are run as well, and the sieves are checked
// against each other: n >= 2 is a prime exactly when its divisor sum is 1.
//
// The check of every int runs under its own ctest label: the routines alone
// take some 18,500 CPU-seconds over the ints (about 9 us an int on a Zen 3
// core), so it needs about an hour on 6 idle cores and hours on 2;
// the quick check, in the default suite, takes every int from -2^16 to
// 2^20, the ends of the range, the ints around the largest perfect number,
// the largest square of a prime and the int whose wrapped sum comes nearest
// to it (1,701,947,520 sums to 2^32 + n - 256), and 2^17 ints in windows
// at seeded random places. The work is spread over EXHAUSTIVE_THREADS threads
// (default: one per core), a block of ints at a time.
#include <wordsift/arith.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "wordsift_loops.h"

namespace {

using Flag = short unsigned int;

constexpr std::int64_t kIntMin = -(std::int64_t{1} << 31);
constexpr std::int64_t kIntEnd = std::int64_t{1} << 31;  // one past INT_MAX
constexpr std::int64_t kNone = kIntEnd;                  // no int

// The ints a worker sieves at once: 1 MiB of sums and 256 KiB of marks, so
// that a block stays in the core's cache while every divisor walks it.
constexpr std::int64_t kBlock = std::int64_t{1} << 18;

// Up to here the literal loops, half a step of trial division for each
// candidate, are run too.
constexpr std::int64_t kLiteralUpTo = std::int64_t{1} << 14;

// The primes up to 46341, past the square root of INT_MAX.
std::vector<std::int64_t> BasePrimes() {
  constexpr std::int64_t kTop = 46341;
  std::vector<bool> crossed(kTop + 1, false);
  std::vector<std::int64_t> primes;
  for (std::int64_t p = 2; p <= kTop; ++p) {
    if (!crossed[static_cast<std::size_t>(p)]) {
      primes.push_back(p);
      for (std::int64_t m = p * p; m <= kTop; m += p) {
        crossed[static_cast<std::size_t>(m)] = true;
      }
    }
  }
  return primes;
}

// What was found over some ints: how many were checked, how many answers
// of each kind were wrong and the smallest int with one.
struct Tally {
  std::int64_t checked = 0;
  std::int64_t prime_wrong = 0;
  std::int64_t perfect_wrong = 0;
  std::int64_t sieves_differ = 0;  // the two sieves, or a sieve and a loop
  std::int64_t first_prime_wrong = kNone;
  std::int64_t first_perfect_wrong = kNone;
  std::int64_t first_sieves_differ = kNone;

  void Add(const Tally& other) {
    checked += other.checked;
    prime_wrong += other.prime_wrong;
    perfect_wrong += other.perfect_wrong;
    sieves_differ += other.sieves_differ;
    first_prime_wrong = std::min(first_prime_wrong, other.first_prime_wrong);
    first_perfect_wrong =
        std::min(first_perfect_wrong, other.first_perfect_wrong);
    first_sieves_differ =
        std::min(first_sieves_differ, other.first_sieves_differ);
  }
};

void Count(std::int64_t n, std::int64_t* wrong, std::int64_t* first) {
  ++*wrong;
  *first = std::min(*first, n);
}

// Compares the routines at n with the loops' answers.
void Compare(int n, Flag prime, Flag perfect, Tally* tally) {
  ++tally->checked;
  if (IsPrime(&n) != prime) {
    Count(n, &tally->prime_wrong, &tally->first_prime_wrong);
  }
  if (DivisorSumEqualsNumber(&n) != perfect) {
    Count(n, &tally->perfect_wrong, &tally->first_perfect_wrong);
  }
}

// The sieves of one block [lo, hi), 0 <= lo < hi <= 2^31: the marks of the
// numbers with a prime factor below them, and sigma modulo 2^32.
struct Sieves {
  std::vector<unsigned char> crossed;
  std::vector<std::uint32_t> sigma;
};

void Sieve(std::int64_t lo, std::int64_t hi,
           const std::vector<std::int64_t>& primes, Sieves* s) {
  const auto size = static_cast<std::size_t>(hi - lo);
  s->crossed.assign(size, 0);
  s->sigma.assign(size, 0);
  for (const std::int64_t p : primes) {
    if (p * p >= hi) {
      break;
    }
    // From p * p: a smaller multiple has a smaller prime factor too.
    for (std::int64_t m = std::max(p * p, (lo + p - 1) / p * p); m < hi;
         m += p) {
      s->crossed[static_cast<std::size_t>(m - lo)] = 1;
    }
  }
  for (std::int64_t d = 1; d * d < hi; ++d) {
    // The multiples q * d with q >= d: the pair d, q, or d alone when
    // q == d. Every divisor pair of n has its smaller member at most the
    // square root, so each divisor of n is added once.
    std::int64_t q = std::max(d, (lo + d - 1) / d);
    for (std::int64_t m = q * d; m < hi; m += d, ++q) {
      std::uint32_t& sum = s->sigma[static_cast<std::size_t>(m - lo)];
      sum += static_cast<std::uint32_t>(d);
      if (q != d) {
        sum += static_cast<std::uint32_t>(q);
      }
    }
  }
}

// Checks every n of [lo, hi), which lies on one side of 0 and, from 0 up,
// within one block.
void CheckPiece(std::int64_t lo, std::int64_t hi,
                const std::vector<std::int64_t>& primes, Sieves* sieves,
                Tally* tally) {
  if (hi <= 0) {
    // No candidate: both loops end at once.
    for (std::int64_t wide = lo; wide < hi; ++wide) {
      const int n = static_cast<int>(wide);
      Compare(n, defined_loops::IsPrime(n),
              defined_loops::DivisorSumEqualsNumber(n), tally);
    }
    return;
  }
  Sieve(lo, hi, primes, sieves);
  for (std::int64_t wide = lo; wide < hi; ++wide) {
    const int n = static_cast<int>(wide);
    const auto at = static_cast<std::size_t>(wide - lo);
    const bool is_prime = n >= 2 && sieves->crossed[at] == 0;
    // 0 has no candidate and sums to 0; from 1 up the loop sums the
    // divisors below n.
    const std::uint32_t below =
        sieves->sigma[at] - static_cast<std::uint32_t>(n);
    const Flag prime = n < 2 || is_prime ? 1 : 0;
    const Flag perfect =
        n == 0 || (n >= 1 && below == static_cast<std::uint32_t>(n)) ? 1 : 0;
    const bool agree = (n < 2 || is_prime == (below == 1)) &&
                       (wide > kLiteralUpTo ||
                        (defined_loops::IsPrime(n) == prime &&
                         defined_loops::DivisorSumEqualsNumber(n) == perfect));
    if (!agree) {
      Count(n, &tally->sieves_differ, &tally->first_sieves_differ);
    }
    Compare(n, prime, perfect, tally);
  }
}

unsigned Threads() {
  const char* asked = std::getenv("EXHAUSTIVE_THREADS");
  if (asked != nullptr && std::atoi(asked) >= 1) {
    return static_cast<unsigned>(std::atoi(asked));
  }
  return std::max(1U, std::thread::hardware_concurrency());
}

struct Range {
  std::int64_t lo;
  std::int64_t hi;
};

// Cuts each range at 0 and into blocks, and checks the pieces on every
// thread, each taking the next piece as it finishes one.
Tally CheckRanges(const std::vector<Range>& ranges) {
  std::vector<Range> pieces;
  for (const Range& r : ranges) {
    for (std::int64_t lo = r.lo; lo < r.hi;) {
      std::int64_t hi = std::min(r.hi, lo + kBlock);
      if (lo < 0 && hi > 0) {
        hi = 0;
      }
      pieces.push_back({lo, hi});
      lo = hi;
    }
  }
  const std::vector<std::int64_t> primes = BasePrimes();
  std::atomic<std::size_t> next{0};
  std::mutex merge;
  Tally total;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < Threads(); ++t) {
    pool.emplace_back([&] {
      Sieves sieves;
      Tally tally;
      for (std::size_t i = next++; i < pieces.size(); i = next++) {
        CheckPiece(pieces[i].lo, pieces[i].hi, primes, &sieves, &tally);
      }
      const std::lock_guard<std::mutex> lock(merge);
      total.Add(tally);
    });
  }
  for (std::thread& thread : pool) {
    thread.join();
  }
  return total;
}

void ExpectAllRight(const Tally& tally, std::int64_t ints) {
  EXPECT_EQ(tally.checked, ints);
  EXPECT_EQ(tally.sieves_differ, 0)
      << "the sieves or the loops differ first at "
      << tally.first_sieves_differ;
  EXPECT_EQ(tally.prime_wrong, 0)
      << "IsPrime is wrong first at " << tally.first_prime_wrong;
  EXPECT_EQ(tally.perfect_wrong, 0)
      << "DivisorSumEqualsNumber is wrong first at "
      << tally.first_perfect_wrong;
}

TEST(TrialDivisionExhaustiveTest, QuickRangesEqualTheLoops) {
  constexpr std::int64_t kLastPerfect = 33550336;        // 2^12 * 8191
  constexpr std::int64_t kLastPrimeSquare = 2147117569;  // 46337^2
  constexpr std::int64_t kNearestWrap = 1701947520;      // 2^32 + n - 256
  std::vector<Range> ranges = {
      {-(1 << 16), (1 << 20) + 1},     // every int from -2^16 to 2^20
      {kIntMin, kIntMin + (1 << 12)},  // the ends of the range
      {kIntEnd - (1 << 12), kIntEnd},
      {kLastPerfect - (1 << 11), kLastPerfect + (1 << 11)},
      {kLastPrimeSquare - (1 << 11), kLastPrimeSquare + (1 << 11)},
      {kNearestWrap - (1 << 11), kNearestWrap + (1 << 11)},
  };
  std::int64_t ints = ranges[0].hi - ranges[0].lo + (5 << 12);
  // 2^17 ints in windows of 32 at seeded places across the range: a window
  // costs its sieve one pass over the divisors up to the square root.
  std::mt19937_64 rng(0x5eed1e55);
  for (int i = 0; i < 4096; ++i) {
    const auto lo = kIntMin + static_cast<std::int64_t>(
                                  rng() % ((std::uint64_t{1} << 32) - 32));
    ranges.push_back({lo, lo + 32});
    ints += 32;
  }
  ExpectAllRight(CheckRanges(ranges), ints);
}

// Every int; about an hour on 6 idle cores, run by its own ctest test.
TEST(TrialDivisionExhaustiveTest, DISABLED_EveryIntEqualsTheLoops) {
  ExpectAllRight(CheckRanges({{kIntMin, kIntEnd}}), std::int64_t{1} << 32);
}

}  // namespace
