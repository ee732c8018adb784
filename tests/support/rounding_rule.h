// A second count of the repeated subtractions of Module and Divide, and of
// the repeated additions of GetDenominator below 1, independent of the
// library's: inside a binade it takes the amount of each step from the bits
// of the step (step / unit rounded to nearest, a tie by the parity of the
// value) and counts the steps of one amount in closed form; a step that
// leaves the binade is the defined operation itself. Checked against the
// defined loops where they can run, it counts where they cannot (10^16 steps
// and more). Test-only.
#ifndef TESTS_SUPPORT_ROUNDING_RULE_H
#define TESTS_SUPPORT_ROUNDING_RULE_H

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rounding_rule {

// The value a walk reached and its number of steps.
struct Walk {
  double value;
  std::uint64_t steps;
};

// A step of size `step` in units 2^unit_exponent: step / unit = q + r / 2^shift,
// with half = 2^(shift - 1). `too_large` when step / unit is 2^53 or more.
struct Units {
  std::uint64_t q;
  std::uint64_t r;
  std::uint64_t half;
  bool too_large;
};

inline Units UnitsOf(double step, int unit_exponent) {
  int step_exponent = 0;
  const auto mantissa = static_cast<std::uint64_t>(
      std::ldexp(std::frexp(step, &step_exponent), 53));
  const int shift = unit_exponent - (step_exponent - 53);
  if (shift <= 0) {
    if (shift < -10) {
      return {0, 0, 1, true};
    }
    return {mantissa << -shift, 0, 1, false};
  }
  if (shift >= 64) {
    return {0, mantissa, ~std::uint64_t{0}, false};
  }
  return {mantissa >> shift, mantissa & ((std::uint64_t{1} << shift) - 1),
          std::uint64_t{1} << (shift - 1), false};
}

// The units a step moves a value of `m` units by: step / unit rounded to
// nearest, at a tie to the neighbour that leaves m -/+ amount even (`up`
// for an addition).
inline std::uint64_t Amount(const Units& units, std::uint64_t m, bool up) {
  if (units.r != units.half) {
    return units.r < units.half ? units.q : units.q + 1;
  }
  return ((up ? m + units.q : m - units.q) % 2 == 0) ? units.q : units.q + 1;
}

// The unit exponent of the binade of a positive double t: t is a whole
// number of units 2^UnitExponent(t).
inline int UnitExponent(double t) {
  int e = 0;
  std::frexp(t, &e);  // t lies in [2^(e-1), 2^e)
  return std::max(e - 53, -1074);
}

// The subtractions of Module (`strict`: while the value is above `div`) and
// Divide (while it is at least `div`), stopping before one that would not
// change the value.
inline Walk CountSteps(double number, double div, bool strict) {
  double t = number;
  std::uint64_t steps = 0;
  while (strict ? t > div : t >= div) {
    const double next = t - div;
    if (next == t) {
      break;
    }
    const int unit_exponent = UnitExponent(t);
    const std::uint64_t low = unit_exponent == -1074 ? 0 : std::uint64_t{1} << 52;
    const auto m = static_cast<std::uint64_t>(std::ldexp(t, -unit_exponent));
    const Units units = UnitsOf(div, unit_exponent);
    if (units.too_large) {  // no step stays inside
      t = next;
      ++steps;
      continue;
    }
    // A step from value stays inside while value * unit - div >= low * unit;
    // at the bottom binade Module's test asks for value > div / unit.
    const std::uint64_t least = strict && low == 0
                                    ? units.q + 1
                                    : low + units.q + (units.r != 0 ? 1 : 0);
    if (m < least) {
      t = next;
      ++steps;
      continue;
    }
    const std::uint64_t first = Amount(units, m, false);
    const std::uint64_t after = m - first;
    ++steps;
    const std::uint64_t fall = Amount(units, after, false);
    std::uint64_t end = after;
    if (after >= least && fall != 0 && Amount(units, after - fall, false) == fall) {
      const std::uint64_t taken = (after - least) / fall + 1;
      end = after - taken * fall;
      steps += taken;
    }
    t = std::ldexp(static_cast<double>(end), unit_exponent);
  }
  return {t, steps};
}

// Divide by the rule: the count, a double that stays at 2^53 once there.
inline double Divide(double number, double div) {
  const std::uint64_t steps = CountSteps(number, div, false).steps;
  return static_cast<double>(std::min(steps, std::uint64_t{1} << 53));
}

// The sums of a positive `step` (`step`, step + step, ...) up to the first
// that is at least 1: that sum and the number of copies in it. `stalled`
// when the sums stop growing below 1 first; the walk then ends there.
struct Sums {
  double sum;
  std::uint64_t copies;
  bool stalled;
};

inline Sums SumsToOne(double step) {
  double s = step;
  std::uint64_t copies = 1;
  while (s < 1.0) {
    const int unit_exponent = UnitExponent(s);
    const std::uint64_t top = unit_exponent == -1074 ? std::uint64_t{1} << 52
                                                     : std::uint64_t{1} << 53;
    const auto m = static_cast<std::uint64_t>(std::ldexp(s, -unit_exponent));
    const Units units = UnitsOf(step, unit_exponent);
    // A step from value stays below the top while top - value > step / unit.
    const std::uint64_t least = units.q + 1;
    if (units.too_large || top - m < least) {
      const double next = s + step;
      if (next == s) {
        return {s, copies, true};
      }
      s = next;
      ++copies;
      continue;
    }
    const std::uint64_t first = Amount(units, m, true);
    if (first == 0) {
      return {s, copies, true};
    }
    const std::uint64_t after = m + first;
    ++copies;
    const std::uint64_t rise = Amount(units, after, true);
    std::uint64_t end = after;
    if (top - after >= least && rise != 0 && Amount(units, after + rise, true) == rise) {
      const std::uint64_t taken = (top - after - least) / rise + 1;
      end = after + taken * rise;
      copies += taken;
    }
    s = std::ldexp(static_cast<double>(end), unit_exponent);
  }
  return {s, copies, false};
}

}  // namespace rounding_rule

#endif  // TESTS_SUPPORT_ROUNDING_RULE_H
