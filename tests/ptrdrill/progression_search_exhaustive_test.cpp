// The progression search, FirstInWindow(k, m, lo, hi, limit), against its
// defined loop (the least x from 0 to limit with lo <= (k * x) mod m <= hi,
// found by trying x = 0, 1, 2, ...) on a whole domain: every modulus m from
// 1 to 2^8, every k below it, every window [lo, hi] within it, and every
// limit that the search admits (k * limit below 2^63).
//
// The limits are far too many to try one by one, and they need not be: for
// one (k, m, lo, hi), both the defined loop and the search answer as a step
// in the limit, kNoStep below a threshold and one value from it on.
//   - The loop: let L be the least x with (k * x) mod m in [lo, hi]. The
//     loop finds nothing for a limit below L and L for every limit from L
//     on. As (k * (x + m)) mod m = (k * x) mod m, every residue that the
//     progression takes it takes at some x below m: L, if there is one, is
//     below m, and it is found by trying x = 0 to m - 1.
//   - The search: the limit enters a level only in the tests x <= limit and
//     wrapped <= limit, against values that do not depend on it, and in the
//     next level's limit floor((k * limit - lo) / m), which grows with it
//     (k * limit >= k * x > hi >= lo where that level is called). By
//     induction on m (the next level's modulus is k, below m), the next
//     level's answer is a step in its limit, so the limits at which the
//     level answers other than kNoStep are all those from some threshold
//     on, and its answer there is one value.
// Two such steps agree at every limit when they agree at L - 1 and at L, or,
// where the loop finds nothing, at the largest limit: those limits are
// checked, and for the moduli up to 2^6 every limit below m as well, so
// that the reduction is not the only thing standing between the search and
// the loop.
//
// 543,886,016 problems (k, m, lo, hi), 1.7 * 10^9 calls: about 30 s of
// processor time, from 6 to 20 s on 8 threads as the machine is loaded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

// The search comes from the library's internal header.
#include "WholeSums.h"
#include "case_names.h"

namespace {

using ptrdrill::internal::FirstInWindow;
using ptrdrill::internal::kNoStep;

constexpr std::uint64_t kLargestModulus = 256;        // 2^8
constexpr std::uint64_t kEveryLimitUpTo = 64;         // 2^6: every limit below m
constexpr std::uint64_t kProductBound = std::uint64_t{1} << 63;  // k * limit below it

// The largest limit the search admits for this k.
std::uint64_t LargestLimit(std::uint64_t k) {
  return k == 0 ? ~std::uint64_t{0} : (kProductBound - 1) / k;
}

// A disagreement between the search and the loop.
struct Departure {
  std::uint64_t k, m, lo, hi, limit, found, expected;
};

std::string Describe(const Departure& d) {
  return "FirstInWindow(" + std::to_string(d.k) + ", " + std::to_string(d.m) + ", " +
         std::to_string(d.lo) + ", " + std::to_string(d.hi) + ", " + std::to_string(d.limit) +
         ") = " + std::to_string(d.found) + ", the loop gives " + std::to_string(d.expected);
}

// One thread's share: the moduli m with m % threads == share, each with
// every k, window and checked limit. Keeps the first few departures and
// counts the calls.
struct Share {
  std::vector<Departure> departures;
  std::uint64_t calls = 0;
};

constexpr std::size_t kDeparturesKept = 10;

void CheckShare(std::uint64_t share, std::uint64_t threads, Share& out) {
  // first[v]: the least x below m with (k * x) mod m = v, or kNoStep where
  // the progression never takes the value v.
  std::vector<std::uint64_t> first(kLargestModulus);
  for (std::uint64_t m = 1 + share; m <= kLargestModulus; m += threads) {
    for (std::uint64_t k = 0; k < m; ++k) {
      std::fill(first.begin(), first.end(), kNoStep);
      // The loop itself: x = 0, 1, ..., m - 1, with t = (k * x) mod m.
      std::uint64_t t = 0;
      for (std::uint64_t x = 0; x < m; ++x) {
        if (first[t] == kNoStep) {
          first[t] = x;
        }
        t = (t + k) % m;
      }
      for (std::uint64_t lo = 0; lo < m; ++lo) {
        std::uint64_t least = kNoStep;  // L of the window [lo, hi]
        for (std::uint64_t hi = lo; hi < m; ++hi) {
          least = std::min(least, first[hi]);
          const auto check = [&](std::uint64_t limit) {
            const std::uint64_t expected = least <= limit ? least : kNoStep;
            const std::uint64_t found = FirstInWindow(k, m, lo, hi, limit);
            ++out.calls;
            if (found != expected && out.departures.size() < kDeparturesKept) {
              out.departures.push_back({k, m, lo, hi, limit, found, expected});
            }
          };
          if (least != kNoStep) {
            if (least > 0) {
              check(least - 1);
            }
            check(least);
          }
          check(LargestLimit(k));
          if (m <= kEveryLimitUpTo) {
            for (std::uint64_t limit = 0; limit < m; ++limit) {
              check(limit);
            }
          }
        }
      }
    }
  }
}

TEST(ProgressionSearchExhaustive, EveryModulusUpTo256IsTheLoop) {
  // The moduli are independent: a few threads share them, so that the run
  // stays short under the sanitizers too.
  const std::uint64_t threads = std::clamp<std::uint64_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<Share> shares(threads);
  {
    std::vector<std::jthread> workers;
    for (std::uint64_t t = 0; t < threads; ++t) {
      workers.emplace_back(CheckShare, t, threads, std::ref(shares[t]));
    }
  }
  std::uint64_t calls = 0;
  for (const Share& share : shares) {
    calls += share.calls;
    for (const Departure& d : share.departures) {
      ADD_FAILURE() << Describe(d);
    }
  }
  std::printf("    %llu calls compared\n", static_cast<unsigned long long>(calls));
}

// The edge of the domain: lo + k = 2^64, where ceil(lo / k) is computed as
// (lo + k - 1) / k without wrapping (one more and it wraps to 0). Where m is
// above 2^63, k * x stays below 2^63 for every x up to the limit, so no
// multiple wraps and a window from past 2^63 is never reached.
struct EdgeCase {
  const char* name;
  std::uint64_t k, m, lo, hi, limit;
};

class ProgressionSearchEdge : public ::testing::TestWithParam<EdgeCase> {};

// The least x from 0 to limit in the window by trying each, with 128-bit
// products (the limits here are small).
std::uint64_t ByTrying(const EdgeCase& c) {
  __extension__ using Product = unsigned __int128;
  for (std::uint64_t x = 0; x <= c.limit; ++x) {
    const auto t = static_cast<std::uint64_t>(static_cast<Product>(c.k) * x % c.m);
    if (t >= c.lo && t <= c.hi) {
      return x;
    }
  }
  return kNoStep;
}

TEST_P(ProgressionSearchEdge, IsTheLoop) {
  const EdgeCase& c = GetParam();
  ASSERT_EQ(c.lo, 0 - c.k);                  // lo + k = 2^64
  ASSERT_LE(c.limit, LargestLimit(c.k));     // k * limit below 2^63
  EXPECT_EQ(FirstInWindow(c.k, c.m, c.lo, c.hi, c.limit), ByTrying(c));
}

constexpr std::uint64_t kTop = ~std::uint64_t{0};  // 2^64 - 1
constexpr std::uint64_t kHalf = kProductBound;    // 2^63

INSTANTIATE_TEST_SUITE_P(
    Domain, ProgressionSearchEdge,
    ::testing::Values(EdgeCase{"LargestModulus", kTop - 2, kTop, 3, kTop - 3, 0},
                      EdgeCase{"LargestK", kTop - 1, kTop, 2, kTop - 1, 0},
                      EdgeCase{"HalfAndHalf", kHalf, kHalf + 1, kHalf, kHalf, 0},
                      EdgeCase{"QuarterStepOnce", kHalf / 2, kTop, 3 * (kHalf / 2), kTop - 1, 1},
                      EdgeCase{"SmallStepLongLimit", std::uint64_t{1} << 44, kTop - 4,
                               0 - (std::uint64_t{1} << 44), kTop - 5,
                               (kHalf - 1) >> 44}),
    case_names::ByName());

}  // namespace
