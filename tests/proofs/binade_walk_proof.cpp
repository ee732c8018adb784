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
//      and every step counted passes the walk's test. The sums keep the
//      same books from 1 up to 2^15 (the search by fraction of
//      WholeSums.cpp): C covers every value they walk, up to 2^15.
//   D. The inductive step, the lemmas chained in one query: from a value v0
//      where the walk counts its steps at once, "v is in v0's binade,
//      settled, and has at least the least room" is kept by one compiled
//      step, which moves v by the units the code reads off v0's step and
//      passes the walk's test. Without `settled` it is refuted.
//
// The composition: WalkByBinades takes steps one at a time until a step
// stays inside (it is then `settled`: by B, m even or no tie). From there,
// by induction on D, the j-th further step that keeps the least room
// reaches bits(v0) -/+ j * k and passes the test; the count (CountTest)
// takes exactly those, and StepsInside moves the value as they would. The
// step after them leaves the binade (or fails the test) and is taken one at
// a time again. A step that does not move the value ends the walk, as it
// ends the loop.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// StepsInside, BinadeOf and the walk's other pieces come from the library's
// internal headers. The proof's own Room and LeastRoom, of solver terms,
// overload the code's.
#include "BinadeWalk.h"
#include "DoubleBits.h"
#include "case_names.h"
#include "proof_support.h"

namespace {

using proof::Bits;
using ptrdrill::internal::Binade;
using ptrdrill::internal::BinadeOf;
using ptrdrill::internal::GoesOn;
using ptrdrill::internal::GoesOnFor;
using ptrdrill::internal::kHiddenBit;
using ptrdrill::internal::kMantissaBits;
using ptrdrill::internal::kMantissaField;
using ptrdrill::internal::LeastRoom;
using ptrdrill::internal::MoreThanStep;
using ptrdrill::internal::Room;
using ptrdrill::internal::StepsInside;
using ptrdrill::internal::Up;
using ptrdrill::internal::Walk;
using ptrdrill::internal::While;

constexpr unsigned kTimeLimit = 1200;
// The inductive step (D) takes the solver minutes a walk, more on a busy
// machine.
constexpr unsigned kInductiveTimeLimit = 3000;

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

// BinadeOf, Room, LeastRoom and StepsInside, step by step as the source
// computes them in 64-bit integers, for a walk with the test `test` at
// `value_bits` whose next step lands on `next_bits`. The count and the move
// use `per_step` where one is given (the proof's free units a step), else
// the units the code reads off the next step. `breaks` are the broken models.
struct Breaks {
  std::uint64_t extra = 0;      // steps added to the count
  bool floor_for_ceil = false;  // a step down needing floor(step / u) units
  bool no_strict_rule = false;  // Module's strict test left out
};

struct CodeTerms {
  z3::expr inside;      // the room is at least the least room
  z3::expr per_step;    // the units of the next step
  z3::expr room;        // 64 bits each
  z3::expr least;
  z3::expr taken;
  z3::expr moved_bits;  // the value after the counted steps
};

CodeTerms Code(const z3::expr& value_bits, const z3::expr& step_bits, const z3::expr& next_bits,
               const z3::expr* per_override, While test, const Breaks& breaks = {}) {
  z3::context& c = value_bits.ctx();
  const auto k = [&](std::uint64_t v) { return Bits(c, v); };
  const bool up = test == While::kBelowOne;
  // BinadeOf
  const z3::expr biased = z3::lshr(value_bits, k(kMantissaBits));
  const z3::expr low = z3::shl(biased, k(kMantissaBits));
  const z3::expr top = low + k(kHiddenBit);
  const z3::expr scale = z3::ite(biased == k(0), k(1), biased);
  // Room
  const z3::expr room = up ? top - value_bits : value_bits - low;
  // LeastRoom
  const z3::expr step_biased = z3::lshr(step_bits, k(kMantissaBits));
  const z3::expr mantissa =
      (step_bits & k(kMantissaField)) | z3::ite(step_biased != k(0), k(kHiddenBit), k(0));
  const z3::expr step_scale = z3::ite(step_biased != k(0), step_biased, k(1));
  const z3::expr coarser = z3::uge(step_scale, scale);
  const z3::expr left = step_scale - scale;
  const z3::expr right = scale - step_scale;
  const z3::expr q = z3::ite(
      coarser, z3::ite(z3::ugt(left, k(7)), k(std::uint64_t{1} << 60), z3::shl(mantissa, left)),
      z3::ite(z3::uge(right, k(64)), k(0), z3::lshr(mantissa, right)));
  const z3::expr fraction =
      !coarser && (z3::uge(right, k(64)) || (mantissa & (z3::shl(k(1), right) - k(1))) != k(0));
  const z3::expr more_than_step =
      up ? c.bool_val(true)
         : (test == While::kAbove && !breaks.no_strict_rule ? low == k(0) : c.bool_val(false));
  const z3::expr least = z3::ite(more_than_step || (fraction && !breaks.floor_for_ceil),
                                 q + k(1), q);
  // StepsInside
  const z3::expr per_from_next = up ? next_bits - value_bits : value_bits - next_bits;
  const z3::expr per_step = per_override != nullptr ? *per_override : per_from_next;
  const z3::expr taken = z3::udiv(room - least, per_step) + k(1 + breaks.extra);
  const z3::expr moved = taken * per_step;
  const z3::expr after = up ? value_bits + moved : value_bits - moved;
  return {z3::uge(room, least), per_from_next, room, least, taken, after};
}

// The walk's test, in doubles: the code's own (GoesOnFor), on solver terms.
z3::expr GoesOnTerm(const z3::expr& value, const z3::expr& step, While test) {
  return GoesOnFor(value, step, value.ctx().fpa_val(1.0), test);
}

// The walk's three tests, as Module, Divide and the sums below 1 use them:
// the rows of every table over the walks.
struct WalkCase {
  const char* name;
  While test;
};

void PrintTo(const WalkCase& t, std::ostream* out) { *out << t.name; }

constexpr WalkCase kWalks[] = {
    {"Module", While::kAbove}, {"Divide", While::kAtLeast}, {"Sums", While::kBelowOne}};

// The parts of lemma C, each a query of its own.
enum class Part { kInside, kPerStep, kRoom, kLeast, kTestPasses };

struct BookkeepingCase {
  const char* name;
  While test;
  Part part;
  Breaks breaks;     // none for the code's model
  bool broken;       // a broken model, to be refuted
};

// The claim of one part of lemma C. The walk is at a value that passes its
// test, its next step stays inside (as the code decides it) and moves it: by
// lemma A it lands on bits(value) -/+ k, with 1 <= k <= the least room
// (lemma B). The sums keep the same books from 1 up to 2^15, where the
// search by fraction reads a binade's progression off them: for the sums,
// every part but the walk's test covers every positive value below 2^15.
z3::expr BookkeepingClaim(const Pair& p, const z3::expr& next_bits, const z3::expr& last_bits,
                          While test, Part part, const Breaks& breaks = {}) {
  z3::context& c = p.value_bits.ctx();
  const bool up = test == While::kBelowOne;
  const bool strict = test == While::kAbove;
  const CodeTerms code = Code(p.value_bits, p.step_bits, next_bits, nullptr, test, breaks);
  const z3::expr room = Room(p.value, up);
  const z3::expr least = LeastRoom(p.value, p.units, up, strict);
  const z3::expr k = StepRule(p.units, p.value.m, up);
  const z3::expr wide_bits = z3::zext(p.value_bits, kWide - 64);
  const z3::expr landing = (up ? wide_bits + k : wide_bits - k).extract(63, 0);
  const z3::expr value = proof::DoubleOf(p.value_bits);
  const z3::expr step = proof::DoubleOf(p.step_bits);
  const z3::expr walked = up && part != Part::kTestPasses ? value < c.fpa_val(0x1p15)
                                                          : GoesOnTerm(value, step, test);
  const z3::expr positive = p.value.positive && p.step.positive && walked;
  const z3::expr at = positive && code.inside && next_bits == landing && z3::uge(k, Wide(c, 1));
  // The stay-inside bound of lemma A.
  const z3::expr needed = up ? p.units.floor + Wide(c, 1) : p.units.ceil;
  switch (part) {
    case Part::kInside:
      // The code's decision is the exact one, and it implies lemma A's.
      return z3::implies(positive, code.inside == z3::uge(room, least) &&
                                       z3::implies(code.inside, z3::uge(room, needed)));
    case Part::kPerStep:
      return z3::implies(at, z3::zext(code.per_step, kWide - 64) == k);
    case Part::kRoom:
      return z3::implies(at, z3::zext(code.room, kWide - 64) == room);
    case Part::kLeast:
      return z3::implies(at, z3::zext(code.least, kWide - 64) == least);
    case Part::kTestPasses: {
      // Every value of the binade with at least the least room left passes
      // the walk's test: so does each step that the count takes.
      const Units last = UnitsOf(last_bits);
      const z3::expr same_binade =
          last.biased == p.value.biased && last_bits.extract(63, 63) == Bits(c, 0, 1);
      return z3::implies(positive && same_binade &&
                             z3::uge(Room(last, up), z3::zext(code.least, kWide - 64)),
                         GoesOnTerm(proof::DoubleOf(last_bits), step, test));
    }
  }
  return c.bool_val(false);
}

void PrintTo(const BookkeepingCase& b, std::ostream* out) { *out << b.name; }

class BookkeepingTest : public ::testing::TestWithParam<BookkeepingCase> {};

TEST_P(BookkeepingTest, ReadsTheRoomAndTheStep) {
  z3::context c;
  const Pair p = MakePair(c);
  const z3::expr next_bits = c.bv_const("next_bits", 64);
  const z3::expr last_bits = c.bv_const("last_bits", 64);
  const BookkeepingCase& bookkeeping = GetParam();
  const z3::expr claim = BookkeepingClaim(p, next_bits, last_bits, bookkeeping.test,
                                          bookkeeping.part, bookkeeping.breaks);
  const std::vector<z3::expr> shown = {p.value_bits, p.step_bits, next_bits, last_bits};
  if (bookkeeping.broken) {
    EXPECT_TRUE(proof::Refuted(claim, shown, kTimeLimit));
  } else {
    EXPECT_TRUE(proof::Proved(claim, shown, kTimeLimit));
  }
}

std::vector<BookkeepingCase> BookkeepingCases() {
  std::vector<BookkeepingCase> cases;
  const struct {
    const char* name;
    Part part;
  } parts[] = {{"Inside", Part::kInside},
               {"PerStep", Part::kPerStep},
               {"Room", Part::kRoom},
               {"Least", Part::kLeast},
               {"TestPasses", Part::kTestPasses}};
  static std::vector<std::string> names;
  names.reserve(15);
  for (const WalkCase& t : kWalks) {
    for (const auto& part : parts) {
      names.push_back(std::string(t.name) + part.name);
      cases.push_back({names.back().c_str(), t.test, part.part, {}, false});
    }
  }
  // Broken models: a step down that needs only floor(step / u) units of
  // room, and Module without its strict test at the subnormal binade.
  cases.push_back({"BrokenDivideFloorForCeil", While::kAtLeast, Part::kInside,
                   Breaks{.floor_for_ceil = true}, true});
  cases.push_back({"BrokenModuleWithoutItsStrictTest", While::kAbove, Part::kTestPasses,
                   Breaks{.no_strict_rule = true}, true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Walks, BookkeepingTest, ::testing::ValuesIn(BookkeepingCases()),
                         case_names::ByName());

// The count of StepsInside, (room - least) / per_step + 1 in unsigned
// integers, as whole numbers: with the room R, the least room L and the
// units a step P as the parts above prove them (P from 1 to L, L at most R,
// all below 2^53, so no step of the unsigned arithmetic wraps), it takes
// exactly the steps i with R - i * P >= L, and moves the value by T * P <= R
// units, which keeps it in the binade. `extra` breaks it.
z3::expr CountClaim(z3::context& c, int extra) {
  const z3::expr room = c.int_const("room");
  const z3::expr least = c.int_const("least");
  const z3::expr per = c.int_const("per_step");
  const z3::expr taken = (room - least) / per + 1 + extra;
  const z3::expr bounds = least <= room && room < c.int_val(std::int64_t{1} << 53) &&
                          per >= 1 && per <= least;
  return z3::implies(bounds, taken >= 1 && room - (taken - 1) * per >= least &&
                                 room - taken * per < least && taken * per <= room);
}

TEST(CountTest, TakesExactlyTheStepsThatStayInside) {
  z3::context c;
  EXPECT_TRUE(proof::Proved(CountClaim(c, 0), {c.int_const("room"), c.int_const("least"),
                                               c.int_const("per_step")}, kTimeLimit));
}

TEST(BrokenWalkModelTest, OneStepTooManyIsRefuted) {
  z3::context c;
  EXPECT_TRUE(proof::Refuted(CountClaim(c, 1), {c.int_const("room"), c.int_const("least"),
                                                c.int_const("per_step")}, kTimeLimit));
}


// ---------------------------------------------------------------------------
// D. The inductive step of the walk, as one query
//
// v0 is where the walk counts its steps at once: its test passes and its
// next step stays inside (as the code decides) and moves it. The code reads
// the units of a step, per_step, off that next step, and the least room off
// LeastRoom. The invariant of the values v on the way: in v0's binade,
// settled, at least the least room. The query: from such a v, the compiled
// step lands on bits(v) -/+ per_step, v passes the walk's test, and the
// invariant holds where it lands if that value has the least room too. How
// this composes into the walk is argued at the top of this file. For the
// sums the query covers every value below 2^15 (the walk below 1 and the
// search by fraction), with the walk's test below 1.

// Whether a value of `units` (in the binade of the step's `s`) is settled:
// no tie, or m even.
z3::expr Settled(const StepUnits& s, const Units& units) {
  z3::context& c = units.m.ctx();
  return !s.tie || units.m.extract(0, 0) == Bits(c, 0, 1);
}

// The claim of the inductive step for the walk with the test `test`, at v0
// (p.value_bits) and v (`v_bits`). The units of v0's step, k0, are lemma A's
// rule (the compiled step, OneStepRuleTest), which is the per_step the code
// reads off it (part C, PerStep); the least room is the code's. `need_settled`
// false leaves `settled` out of the invariant: the broken variant.
z3::expr InductiveStepClaim(const Pair& p, const z3::expr& v_bits, While test,
                            bool need_settled = true) {
  z3::context& c = p.value_bits.ctx();
  const auto k = [&](std::uint64_t v) { return Bits(c, v); };
  const bool up = Up(test);
  const z3::expr step = proof::DoubleOf(p.step_bits);
  // At v0: the walk's test passes, and its next step stays inside (as the
  // code decides) and moves it, by k0 units.
  const z3::expr k0 = StepRule(p.units, p.value.m, up);
  const z3::expr per_step = k0.extract(63, 0);
  const CodeTerms code = Code(p.value_bits, p.step_bits, p.value_bits, &per_step, test);
  const z3::expr domain =
      up ? z3::ult(p.value_bits, k(std::bit_cast<std::uint64_t>(0x1p15))) : c.bool_val(true);
  const z3::expr at_v0 = p.value.positive && p.step.positive && domain &&
                         (up ? c.bool_val(true)
                             : GoesOnTerm(proof::DoubleOf(p.value_bits), step, test)) &&
                         code.inside && z3::uge(k0, Wide(c, 1));
  // The invariant at a value of the binade.
  const z3::expr low = z3::shl(z3::lshr(p.value_bits, k(kMantissaBits)), k(kMantissaBits));
  const z3::expr top = low + k(kHiddenBit);
  const auto invariant = [&](const z3::expr& bits) {
    const Units units = UnitsOf(bits);
    const z3::expr same_binade =
        units.biased == p.value.biased && bits.extract(63, 63) == Bits(c, 0, 1);
    const z3::expr room = up ? top - bits : bits - low;
    const z3::expr settled = need_settled ? Settled(p.units, units) : c.bool_val(true);
    return same_binade && settled && z3::uge(room, code.least);
  };
  const z3::expr settled_v0 = need_settled ? Settled(p.units, p.value) : c.bool_val(true);
  // One compiled step from v.
  const z3::expr v = proof::DoubleOf(v_bits);
  const z3::expr next_bits = (up ? proof::Add(v, step) : proof::Sub(v, step)).mk_to_ieee_bv();
  const z3::expr moved = up ? v_bits + per_step : v_bits - per_step;
  // The walk's test at v: below 1 for the sums where v0 is.
  const z3::expr passes =
      up ? z3::implies(proof::DoubleOf(p.value_bits) < c.fpa_val(1.0), v < c.fpa_val(1.0))
         : GoesOnTerm(v, step, test);
  const z3::expr next_room = up ? top - next_bits : next_bits - low;
  return z3::implies(at_v0 && settled_v0 && invariant(v_bits),
                     next_bits == moved && passes &&
                         z3::implies(z3::uge(next_room, code.least), invariant(next_bits)));
}

class InductiveStepTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(InductiveStepTest, OneStepKeepsTheInvariant) {
  z3::context c;
  const Pair p = MakePair(c);
  const z3::expr v_bits = c.bv_const("v_bits", 64);
  EXPECT_TRUE(proof::Proved(InductiveStepClaim(p, v_bits, GetParam().test),
                            {p.value_bits, p.step_bits, v_bits}, kInductiveTimeLimit));
}

INSTANTIATE_TEST_SUITE_P(Walks, InductiveStepTest, ::testing::ValuesIn(kWalks),
                         case_names::ByName());

// Without `settled` the invariant is not kept: at a tie, a value of odd m
// moves by another number of units than v0 did.
TEST(BrokenWalkModelTest, TheInductiveStepWithoutSettledIsRefuted) {
  z3::context c;
  const Pair p = MakePair(c);
  const z3::expr v_bits = c.bv_const("v_bits", 64);
  EXPECT_TRUE(proof::Refuted(InductiveStepClaim(p, v_bits, While::kAtLeast, false),
                             {p.value_bits, p.step_bits, v_bits}, kInductiveTimeLimit));
}

// ---------------------------------------------------------------------------
// The models against the compiled code

// Pairs of a value and a step that stays in the value's binade, in every
// binade (the subnormals and the highest among them; for the sums, every
// binade below 2^15), with steps of a whole number of units, of a half (a
// tie), just off a half and of any fraction; and, for one pair in four, the
// same step from the values of the binade whose room is the least room, or
// one unit less, with and without the walk's need of more than the step.
struct Input {
  double value;
  double step;
};

// The exponent field of 2^15: the sums walk below it.
constexpr int kSumsTopField = 1023 + 15;

// The values of `value`'s binade with the least room for `step`, and one
// unit less, in the walk's direction.
void AddBoundary(double value, double step, bool up, std::vector<Input>& inputs) {
  const Binade b = BinadeOf(value);
  for (const bool more_than_step : {false, true}) {
    const std::uint64_t least = LeastRoom(step, b, more_than_step);
    for (const std::uint64_t room : {least, least - 1}) {
      if (room == 0 || room >= kHiddenBit) {
        continue;  // no value of the binade has that room
      }
      const double at = proof::DoubleFromBits(up ? b.top - room : b.low + room);
      if (at > 0.0 && (!up || at < 0x1p15)) {
        inputs.push_back({at, step});
      }
    }
  }
}

std::vector<Input> Inputs(bool up) {
  std::mt19937_64 random(up ? 29 : 31);
  std::vector<Input> inputs;
  std::uniform_int_distribution<int> scale(0, up ? kSumsTopField - 1 : 2046);
  std::uniform_int_distribution<int> width(0, 52);
  std::size_t pairs = 0;
  while (inputs.size() < 180000) {
    const int field = pairs % 7 == 0 ? static_cast<int>(pairs % 3) : scale(random);
    const std::uint64_t value_bits =
        (static_cast<std::uint64_t>(field) << 52) | (random() & kMantissaField);
    const double value = proof::DoubleFromBits(value_bits);
    if (value == 0.0) {
      continue;
    }
    const Binade b = BinadeOf(value);
    const std::uint64_t room = up ? b.top - value_bits : value_bits - b.low;
    if (room == 0) {
      continue;
    }
    // step = (q + f) * u with f of `bits` binary digits.
    const int q_width = width(random);
    const std::uint64_t q = random() % std::min<std::uint64_t>(room, std::uint64_t{1} << q_width);
    const int bits = std::uniform_int_distribution<int>(0, 52 - std::min(q_width, 52))(random);
    std::uint64_t f = bits == 0 ? 0 : random() % (std::uint64_t{1} << bits);
    switch (pairs % 4) {
      case 0:
        f = bits == 0 ? 0 : std::uint64_t{1} << (bits - 1);  // a tie
        break;
      case 1:
        f = bits == 0 ? 0 : (std::uint64_t{1} << (bits - 1)) + (random() % 2 == 0 ? 1 : -1);
        break;
      default:
        break;
    }
    const int unit_exponent = static_cast<int>(b.scale) - 1075;
    const double step = std::ldexp(static_cast<double>((q << bits) + f), unit_exponent - bits);
    if (!(step > 0.0) || step != step) {
      continue;
    }
    inputs.push_back({value, step});
    if (pairs % 4 == 3) {
      AddBoundary(value, step, up, inputs);
    }
    ++pairs;
  }
  // Any two doubles, the step below the value.
  for (int i = 0; i < 20000; ++i) {
    const double a = std::fabs(proof::DoubleFromBits(random()));
    const double b = std::fabs(proof::DoubleFromBits(random()));
    if (std::isfinite(a) && std::isfinite(b) && a > 0.0 && b > 0.0 &&
        (!up || std::max(a, b) < 0x1p15)) {
      inputs.push_back({std::max(a, b), std::min(a, b)});
    }
  }
  return inputs;
}

// How many inputs a model check compares, in all and at the boundary.
constexpr std::size_t kCompared = 100000;
constexpr std::size_t kAtTheBoundary = 5000;

// Lemma A's rule against the compiled subtraction and addition, at the
// least room among others.
class OneStepModelTest : public ::testing::TestWithParam<Direction> {};

TEST_P(OneStepModelTest, IsTheCompiledStep) {
  const bool up = GetParam().up;
  const std::vector<Input> inputs = Inputs(up);
  std::atomic<std::size_t> at_least{0};
  const std::size_t compared =
      proof::InParallel(inputs.size(), [&inputs, up, &at_least](std::size_t begin,
                                                                std::size_t end) {
        z3::context c;
        const Pair p = MakePair(c);
        const z3::expr needed = up ? p.units.floor + Wide(c, 1) : p.units.ceil;
        const z3::expr inside = z3::uge(Room(p.value, up), needed);
        const z3::expr k = StepRule(p.units, p.value.m, up);
        const z3::expr wide_bits = z3::zext(p.value_bits, kWide - 64);
        const z3::expr expected = (up ? wide_bits + k : wide_bits - k).extract(63, 0);
        proof::Evaluator at({p.value_bits, p.step_bits});
        std::size_t count = 0;
        for (std::size_t i = begin; i < end; ++i) {
          const Input& input = inputs[i];
          at.Set({proof::BitsOf(input.value), proof::BitsOf(input.step)});
          if (!at.Holds(inside)) {
            continue;
          }
          const double next = up ? input.value + input.step : input.value - input.step;
          EXPECT_EQ(at.Value(expected), proof::BitsOf(next))
              << case_names::Double(input.value) << " and " << case_names::Double(input.step);
          ++count;
          // Lemma A's bound is the least room of a step down of Divide, and
          // of every step up.
          const Binade b = BinadeOf(input.value);
          if (Room(input.value, b, up) == LeastRoom(input.step, b, up)) {
            ++at_least;
          }
        }
        return count;
      });
  EXPECT_GE(compared, kCompared);
  EXPECT_GE(at_least.load(), kAtTheBoundary);
}

INSTANTIATE_TEST_SUITE_P(Walks, OneStepModelTest,
                         ::testing::Values(Direction{"Down", false}, Direction{"Up", true}),
                         case_names::ByName());

// Lemma C's model of the code against the compiled Room, LeastRoom and
// StepsInside, for each test of the walk.
class BookkeepingModelTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(BookkeepingModelTest, IsTheCompiledStepsInside) {
  const While test = GetParam().test;
  const bool up = Up(test);
  const std::vector<Input> inputs = Inputs(up);
  std::atomic<std::size_t> at_least{0};
  std::atomic<std::size_t> one_below{0};
  const std::size_t compared = proof::InParallel(inputs.size(), [&](std::size_t begin,
                                                                    std::size_t end) {
    z3::context c;
    const z3::expr value_bits = c.bv_const("value_bits", 64);
    const z3::expr step_bits = c.bv_const("step_bits", 64);
    const z3::expr next_bits = c.bv_const("next_bits", 64);
    const CodeTerms code = Code(value_bits, step_bits, next_bits, nullptr, test);
    proof::Evaluator at({value_bits, step_bits, next_bits});
    std::size_t count = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const Input& input = inputs[i];
      // The sums: the walk below 1 and the search from 1 up to 2^15.
      if (up ? !(input.value < 0x1p15) : !GoesOn(input.value, input.step, test)) {
        continue;
      }
      const double next = up ? input.value + input.step : input.value - input.step;
      at.Set({proof::BitsOf(input.value), proof::BitsOf(input.step), proof::BitsOf(next)});
      const Binade b = BinadeOf(input.value);
      const std::uint64_t room = Room(input.value, b, up);
      const std::uint64_t least = LeastRoom(input.step, b, MoreThanStep(test, b));
      const bool inside = room >= least;
      EXPECT_EQ(at.Holds(code.inside), inside)
          << case_names::Double(input.value) << " and " << case_names::Double(input.step);
      EXPECT_EQ(at.Value(code.room), room)
          << case_names::Double(input.value) << " and " << case_names::Double(input.step);
      EXPECT_EQ(at.Value(code.least), least)
          << case_names::Double(input.value) << " and " << case_names::Double(input.step);
      if (room == least) {
        ++at_least;
      } else if (room + 1 == least) {
        ++one_below;
      }
      if (!inside || next == input.value) {
        continue;
      }
      const Walk run = StepsInside(input.value, next, input.step, b, test);
      EXPECT_EQ(at.Value(code.taken), run.steps)
          << case_names::Double(input.value) << " and " << case_names::Double(input.step);
      EXPECT_EQ(at.Value(code.moved_bits), proof::BitsOf(run.value))
          << case_names::Double(input.value) << " and " << case_names::Double(input.step);
      ++count;
    }
    return count;
  });
  EXPECT_GE(compared, kCompared);
  EXPECT_GE(at_least.load(), kAtTheBoundary);
  EXPECT_GE(one_below.load(), kAtTheBoundary);
}

INSTANTIATE_TEST_SUITE_P(Walks, BookkeepingModelTest, ::testing::ValuesIn(kWalks),
                         case_names::ByName());

// ---------------------------------------------------------------------------
// Broken models

TEST(BrokenWalkModelTest, TiesToOddAreRefuted) {
  z3::context c;
  const Pair p = MakePair(c);
  EXPECT_TRUE(proof::Refuted(OneStepClaim(p, false, true), {p.value_bits, p.step_bits}, kTimeLimit));
  EXPECT_TRUE(proof::Refuted(OneStepClaim(p, true, true), {p.value_bits, p.step_bits}, kTimeLimit));
}

TEST(BrokenWalkModelTest, AStepOutOfTheBinadeIsRefuted) {
  z3::context c;
  const Pair p = MakePair(c);
  EXPECT_TRUE(proof::Refuted(OneStepClaim(p, false, false, true), {p.value_bits, p.step_bits},
                             kTimeLimit));
  EXPECT_TRUE(proof::Refuted(OneStepClaim(p, true, false, true), {p.value_bits, p.step_bits},
                             kTimeLimit));
}

}  // namespace
