// The binade walk of Module, Divide and the sums of GetDenominator below 1
// (WalkByBinades) takes the defined loop's steps, proved by the solver in
// three lemmas for every pair of doubles, each model checked against the
// compiled code and broken models refuted:
//
//   A. The one-step rule: a step from value = m * u (u the unit of its
//      binade) that stays in the binade lands on value -/+ k * u, k being
//      step / u rounded to nearest, at a tie to the neighbour that leaves
//      m -/+ k even. In bits, the result is bits(value) -/+ k (a step up may
//      land on the binade's top, the next binade's low end).
//   B. The parity lemma: after one such step, a tie has left m even, and
//      from an even m (or with no tie) the next step moves by the same k;
//      that k is at least 1 when the step moves the value, and at most the
//      least room a step needs.
//   C. The bookkeeping of StepsInside, as the code computes it in doubles:
//      the room and the least room are exact, the count is the number of
//      steps of k units that stay inside, the value it moves to is exact,
//      and every step counted passes the walk's test.
//
// The composition, argued here: WalkByBinades takes steps one at a time
// until a step stays inside (it is then `settled`). From a settled value
// (m even, or no tie: B) every further step that stays inside moves by the
// k of the next one (A, B), which the code reads off the step it computes,
// so the j-th of them reaches bits(value) -/+ j * k and has room - j * k
// units left; C counts exactly those that stay inside and pass the test, and
// moves the value as those steps would. The step after them leaves the
// binade (or fails the test) and is taken one at a time again. A step that
// does not move the value ends the walk, as it ends the loop.

// StepsInside, BinadeOf and the walk have internal linkage: the proof reads
// them from the source itself.
#include "../../ptrdrill/PointersLibsFloat.cpp"

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "proof_support.h"

namespace {

using proof::Bits;

constexpr unsigned kTimeLimit = 1200;

// Wide enough for every shift and product below.
constexpr unsigned kWide = 128;

z3::expr Wide(z3::context& c, std::uint64_t value) { return Bits(c, value, kWide); }

// A positive double by its fields, in units of its binade.
struct Units {
  z3::expr biased;    // the exponent field (0 for a subnormal)
  z3::expr m;         // the value in units: the mantissa with its hidden bit
  z3::expr scale;     // the exponent field, 1 for a subnormal: units are 2^(scale - 1075)
  z3::expr positive;  // finite and greater than 0
};

Units UnitsOf(const z3::expr& bits) {
  z3::context& c = bits.ctx();
  const z3::expr biased = z3::zext(bits.extract(62, 52), kWide - 11);
  const z3::expr normal = biased != Wide(c, 0);
  const z3::expr m = z3::zext(bits.extract(51, 0), kWide - 52) |
                     z3::ite(normal, Wide(c, std::uint64_t{1} << 52), Wide(c, 0));
  const z3::expr scale = z3::ite(normal, biased, Wide(c, 1));
  const z3::expr positive = bits.extract(63, 63) == Bits(c, 0, 1) &&
                            biased != Wide(c, 2047) && bits.extract(62, 0) != Bits(c, 0, 63);
  return {biased, m, scale, positive};
}

// A step in units of a binade: step / unit = q + r / 2^shift, half being
// 2^(shift - 1); `tie` when r is exactly half.
struct StepUnits {
  z3::expr q;
  z3::expr r;
  z3::expr half;
  z3::expr tie;
  z3::expr ceil;   // ceil(step / unit)
  z3::expr floor;  // floor(step / unit)
};

StepUnits StepUnitsOf(const Units& value, const Units& step) {
  z3::context& c = value.m.ctx();
  // The step's unit exponent is at most the value's (at least one of them
  // is to move), or the step is a whole number of units.
  const z3::expr shift = value.scale - step.scale;
  const z3::expr below = z3::ult(value.scale, step.scale);  // step's units coarser
  const z3::expr left = step.scale - value.scale;
  const z3::expr far = z3::uge(shift, Wide(c, 64)) && !below;
  // A step 2^64 units or more is as good as infinitely many here.
  const z3::expr coarse = z3::ite(z3::uge(left, Wide(c, 64)), z3::shl(Wide(c, 1), Wide(c, 100)),
                                  z3::shl(step.m, left));
  const z3::expr q = z3::ite(below, coarse,
                             z3::ite(far, Wide(c, 0), z3::lshr(step.m, shift)));
  const z3::expr r = z3::ite(below, Wide(c, 0),
                             z3::ite(far, step.m, step.m - z3::shl(q, shift)));
  const z3::expr half =
      z3::ite(below || shift == Wide(c, 0), Wide(c, 0),
              z3::ite(far, Wide(c, ~std::uint64_t{0}),
                      z3::shl(Wide(c, 1), shift - Wide(c, 1))));
  const z3::expr tie = !below && shift != Wide(c, 0) && !far && r == half;
  const z3::expr exact = r == Wide(c, 0);
  return {q, r, half, tie, z3::ite(exact, q, q + Wide(c, 1)), q};
}

// The one-step rule: the units k a step moves a value of m units by.
// `odd_ties` breaks it (a tie to the odd neighbour).
z3::expr StepRule(const StepUnits& s, const z3::expr& m, bool up, bool odd_ties = false) {
  z3::context& c = m.ctx();
  const z3::expr landing = up ? m + s.q : m - s.q;
  const z3::expr even = landing.extract(0, 0) == Bits(c, 0, 1);
  const z3::expr to_q = odd_ties ? !even : even;
  return z3::ite(s.r == Wide(c, 0) || z3::ult(s.r, s.half), s.q,
                 z3::ite(z3::ugt(s.r, s.half), s.q + Wide(c, 1),
                         z3::ite(to_q, s.q, s.q + Wide(c, 1))));
}

// The room of a value in its binade, in units: down to low, up to top.
z3::expr Room(const Units& value, bool up) {
  z3::context& c = value.m.ctx();
  const z3::expr normal = value.biased != Wide(c, 0);
  if (up) {
    return z3::ite(normal, Wide(c, std::uint64_t{1} << 53), Wide(c, std::uint64_t{1} << 52)) -
           value.m;
  }
  return value.m - z3::ite(normal, Wide(c, std::uint64_t{1} << 52), Wide(c, 0));
}

// The least room, in units, with which a step stays inside and passes the
// walk's test there (`more_than_step`: Module's strict test at the
// subnormal binade, and every step up).
z3::expr LeastRoom(const Units& value, const StepUnits& s, bool up, bool strict) {
  z3::context& c = value.m.ctx();
  const z3::expr subnormal = value.biased == Wide(c, 0);
  if (up) {
    return s.floor + Wide(c, 1);
  }
  if (strict) {
    return z3::ite(subnormal, s.floor + Wide(c, 1), s.ceil);
  }
  return s.ceil;
}

// The pair of doubles the lemmas are about, with the walk's direction.
struct Pair {
  z3::expr value_bits;
  z3::expr step_bits;
  Units value;
  Units step;
  StepUnits units;
};

Pair MakePair(z3::context& c) {
  const z3::expr value_bits = c.bv_const("value_bits", 64);
  const z3::expr step_bits = c.bv_const("step_bits", 64);
  const Units value = UnitsOf(value_bits);
  const Units step = UnitsOf(step_bits);
  return {value_bits, step_bits, value, step, StepUnitsOf(value, step)};
}

// ---------------------------------------------------------------------------
// A. The one-step rule

struct Direction {
  const char* name;
  bool up;
};

// The claim of lemma A in one direction: a step that stays inside lands on
// bits(value) -/+ k. `inside_slack` widens the stay-inside bound by one unit
// and `odd_ties` breaks the tie rule, for the broken models.
z3::expr OneStepClaim(const Pair& p, bool up, bool odd_ties = false,
                      bool inside_slack = false) {
  z3::context& c = p.value_bits.ctx();
  const z3::expr room = Room(p.value, up);
  // Stays inside: value - step >= low, or value + step < top, exactly.
  z3::expr needed = up ? p.units.floor + Wide(c, 1) : p.units.ceil;
  if (inside_slack) {
    needed = needed - Wide(c, 1);
  }
  const z3::expr inside = z3::uge(room, needed);
  const z3::expr k = StepRule(p.units, p.value.m, up, odd_ties);
  const z3::expr value = proof::DoubleOf(p.value_bits);
  const z3::expr step = proof::DoubleOf(p.step_bits);
  const z3::expr result = (up ? proof::Add(value, step) : proof::Sub(value, step)).mk_to_ieee_bv();
  const z3::expr wide_bits = z3::zext(p.value_bits, kWide - 64);
  const z3::expr expected = up ? wide_bits + k : wide_bits - k;
  return z3::implies(p.value.positive && p.step.positive && inside,
                     z3::zext(result, kWide - 64) == expected);
}

void PrintTo(const Direction& d, std::ostream* out) { *out << d.name; }

class OneStepRuleTest : public ::testing::TestWithParam<Direction> {};

TEST_P(OneStepRuleTest, LandsOnTheNearestMultipleOfTheUnit) {
  z3::context c;
  const Pair p = MakePair(c);
  EXPECT_TRUE(proof::Proved(OneStepClaim(p, GetParam().up), {p.value_bits, p.step_bits},
                            kTimeLimit));
}

INSTANTIATE_TEST_SUITE_P(Walks, OneStepRuleTest,
                         ::testing::Values(Direction{"Down", false}, Direction{"Up", true}),
                         case_names::ByName());

// ---------------------------------------------------------------------------
// B. The parity lemma

class ParityTest : public ::testing::TestWithParam<Direction> {};

TEST_P(ParityTest, AfterOneStepEveryStepMovesAlike) {
  z3::context c;
  const Pair p = MakePair(c);
  const bool up = GetParam().up;
  const z3::expr m = p.value.m;
  const z3::expr k = StepRule(p.units, m, up);
  const z3::expr after = up ? m + k : m - k;
  const z3::expr even = m.extract(0, 0) == Bits(c, 0, 1);
  const z3::expr after_even = after.extract(0, 0) == Bits(c, 0, 1);
  const z3::expr settled = !p.units.tie || even;
  const z3::expr needed = up ? p.units.floor + Wide(c, 1) : p.units.ceil;
  const z3::expr inside = z3::uge(Room(p.value, up), needed);
  const z3::expr claim =
      z3::implies(p.value.positive && p.step.positive && inside,
                  z3::implies(p.units.tie, after_even) &&
                      z3::implies(settled, StepRule(p.units, after, up) == k) &&
                      z3::ule(k, LeastRoom(p.value, p.units, up, true)) &&
                      z3::ule(k, LeastRoom(p.value, p.units, up, false)));
  EXPECT_TRUE(proof::Proved(claim, {p.value_bits, p.step_bits}, kTimeLimit));
}

INSTANTIATE_TEST_SUITE_P(Walks, ParityTest,
                         ::testing::Values(Direction{"Down", false}, Direction{"Up", true}),
                         case_names::ByName());

// ---------------------------------------------------------------------------
// C. The bookkeeping, as the code computes it

// BinadeOf, StaysInside and StepsInside, step by step as the source
// computes them, for a walk with the test `test` at `value_bits` whose next
// step lands on `next_bits`. The count and the move use `per_step` where one
// is given (the proof's free units a step), else the units the code reads off
// the next step. `extra` adds steps to the count and `floor_for_ceil`
// rounds the least room down, for the broken models.
struct CodeTerms {
  z3::expr inside;      // StaysInside
  z3::expr per_step;    // the units of the next step, 64 bits
  z3::expr room;        // StepsInside's room, 64 bits
  z3::expr least;       // its least room, 64 bits
  z3::expr taken;       // its count, 64 bits
  z3::expr moved_bits;  // the value after the counted steps
};

struct Breaks {
  std::uint64_t extra = 0;
  bool floor_for_ceil = false;
  bool no_strict_rule = false;
};

CodeTerms Code(const z3::expr& value_bits, const z3::expr& step_bits, const z3::expr& next_bits,
               const z3::expr* per_override, While test, const Breaks& breaks = {}) {
  z3::context& c = value_bits.ctx();
  const bool up = test == While::kBelowOne;
  const z3::expr value = proof::DoubleOf(value_bits);
  const z3::expr step = proof::DoubleOf(step_bits);
  const z3::expr next = proof::DoubleOf(next_bits);
  // BinadeOf
  const z3::expr biased = z3::lshr(value_bits, Bits(c, static_cast<std::uint64_t>(kMantissaBits)));
  const z3::expr subnormal = biased == Bits(c, 0);
  const z3::expr normal_low =
      proof::DoubleOf(z3::shl(biased, Bits(c, static_cast<std::uint64_t>(kMantissaBits))));
  const z3::expr low = z3::ite(subnormal, c.fpa_val(0.0), normal_low);
  const z3::expr top = z3::ite(subnormal, c.fpa_val(std::numeric_limits<double>::min()),
                               proof::Mul(c.fpa_val(2.0), normal_low));
  const z3::expr unit =
      z3::ite(subnormal, c.fpa_val(std::numeric_limits<double>::denorm_min()),
              proof::Mul(normal_low, c.fpa_val(std::numeric_limits<double>::epsilon())));
  // StaysInside
  const z3::expr inside =
      up ? proof::Sub(top, value) > step : proof::Sub(value, low) >= step;
  // StepsInside
  const z3::expr per_from_next =
      proof::TruncatedUnsigned(proof::Div(z3::abs(proof::Sub(next, value)), unit));
  const z3::expr per_step = per_override != nullptr ? *per_override : per_from_next;
  const z3::expr room =
      proof::TruncatedUnsigned(proof::Div(up ? proof::Sub(top, value) : proof::Sub(value, low), unit));
  const z3::expr units = proof::Div(step, unit);
  const z3::expr more_than_step =
      up ? c.bool_val(true)
         : (test == While::kAbove && !breaks.no_strict_rule ? z3::fp_eq(low, c.fpa_val(0.0))
                                                             : c.bool_val(false));
  const z3::expr floor_plus_one = proof::Add(proof::Floor(units), c.fpa_val(1.0));
  const z3::expr ceil = breaks.floor_for_ceil ? proof::Floor(units) : proof::Ceil(units);
  const z3::expr least =
      proof::TruncatedUnsigned(z3::ite(more_than_step, floor_plus_one, ceil));
  const z3::expr taken = z3::udiv(room - least, per_step) + Bits(c, 1 + breaks.extra);
  const z3::expr moved = proof::Mul(proof::UnsignedToDouble(taken * per_step), unit);
  const z3::expr after = up ? proof::Add(value, moved) : proof::Sub(value, moved);
  return {inside, per_from_next, room, least, taken, after.mk_to_ieee_bv()};
}

// The walk's test, in doubles.
z3::expr GoesOnTerm(const z3::expr& value, const z3::expr& step, While test) {
  z3::context& c = value.ctx();
  switch (test) {
    case While::kAbove:
      return value > step;
    case While::kAtLeast:
      return value >= step;
    case While::kBelowOne:
      break;
  }
  return value < c.fpa_val(1.0);
}

// The parts of lemma C, each a query of its own.
enum class Part { kPerStep, kRoom, kLeast, kCount, kMove, kTestPasses };

struct BookkeepingCase {
  const char* name;
  While test;
  Part part;
};

// The claim of one part of lemma C. The walk is at a value that passes its
// test, and its next step stays inside and moves it: by lemma A it lands on
// bits(value) -/+ k, with 1 <= k <= the least room (lemma B). The count and
// the move are claimed for every such number of units `per_step`, with the
// room and the least room as the first parts prove them.
z3::expr BookkeepingClaim(const Pair& p, const z3::expr& next_bits, const z3::expr& per_step,
                          While test, Part part, const Breaks& breaks = {}) {
  z3::context& c = p.value_bits.ctx();
  const bool up = test == While::kBelowOne;
  const bool strict = test == While::kAbove;
  const CodeTerms code = Code(p.value_bits, p.step_bits, next_bits,
                              part == Part::kPerStep ? nullptr : &per_step, test, breaks);
  const z3::expr room = Room(p.value, up);
  const z3::expr least = LeastRoom(p.value, p.units, up, strict);
  const z3::expr k = StepRule(p.units, p.value.m, up);
  const z3::expr wide_bits = z3::zext(p.value_bits, kWide - 64);
  const z3::expr landing = (up ? wide_bits + k : wide_bits - k).extract(63, 0);
  const z3::expr value = proof::DoubleOf(p.value_bits);
  const z3::expr step = proof::DoubleOf(p.step_bits);
  const z3::expr per = z3::zext(per_step, kWide - 64);
  const z3::expr at = p.value.positive && p.step.positive && GoesOnTerm(value, step, test) &&
                      code.inside && next_bits == landing && z3::uge(k, Wide(c, 1));
  const z3::expr exact = z3::zext(code.room, kWide - 64) == room &&
                         z3::zext(code.least, kWide - 64) == least;
  const z3::expr units_ok = z3::uge(per, Wide(c, 1)) && z3::ule(per, least);
  const z3::expr taken = z3::zext(code.taken, kWide - 64);
  switch (part) {
    case Part::kPerStep:
      return z3::implies(at, z3::zext(code.per_step, kWide - 64) == k);
    case Part::kRoom:
      return z3::implies(at, z3::zext(code.room, kWide - 64) == room && z3::uge(room, least));
    case Part::kLeast:
      return z3::implies(at, z3::zext(code.least, kWide - 64) == least);
    case Part::kCount:
      // Step i (from 0) stays inside while room - i * per >= least: the
      // count takes exactly those.
      return z3::implies(at && exact && units_ok,
                         z3::uge(taken, Wide(c, 1)) &&
                             z3::uge(room - (taken - Wide(c, 1)) * per, least) &&
                             (z3::ult(room, taken * per) || z3::ult(room - taken * per, least)));
    case Part::kMove: {
      const z3::expr expected = up ? wide_bits + taken * per : wide_bits - taken * per;
      return z3::implies(at && exact && units_ok,
                         z3::zext(code.moved_bits, kWide - 64) == expected);
    }
    case Part::kTestPasses: {
      // The last counted step starts from bits(value) -/+ (taken - 1) * per.
      const z3::expr moved = (taken - Wide(c, 1)) * per;
      const z3::expr last = (up ? wide_bits + moved : wide_bits - moved).extract(63, 0);
      return z3::implies(at && exact && units_ok,
                         GoesOnTerm(proof::DoubleOf(last), step, test));
    }
  }
  return c.bool_val(false);
}

class BookkeepingTest : public ::testing::TestWithParam<BookkeepingCase> {};

TEST_P(BookkeepingTest, CountsTheStepsThatStayInside) {
  z3::context c;
  const Pair p = MakePair(c);
  const z3::expr next_bits = c.bv_const("next_bits", 64);
  const z3::expr per_step = c.bv_const("per_step", 64);
  EXPECT_TRUE(proof::Proved(
      BookkeepingClaim(p, next_bits, per_step, GetParam().test, GetParam().part),
      {p.value_bits, p.step_bits, per_step}, kTimeLimit));
}

std::vector<BookkeepingCase> BookkeepingCases() {
  std::vector<BookkeepingCase> cases;
  const struct {
    const char* name;
    While test;
  } tests[] = {{"Module", While::kAbove}, {"Divide", While::kAtLeast}, {"Sums", While::kBelowOne}};
  const struct {
    const char* name;
    Part part;
  } parts[] = {{"PerStep", Part::kPerStep},
               {"Room", Part::kRoom},
               {"Least", Part::kLeast},
               {"Count", Part::kCount},
               {"Move", Part::kMove},
               {"TestPasses", Part::kTestPasses}};
  static std::vector<std::string> names;
  names.reserve(18);
  for (const auto& t : tests) {
    for (const auto& part : parts) {
      names.push_back(std::string(t.name) + part.name);
      cases.push_back({names.back().c_str(), t.test, part.part});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Walks, BookkeepingTest, ::testing::ValuesIn(BookkeepingCases()),
                         case_names::ByName());

}  // namespace
