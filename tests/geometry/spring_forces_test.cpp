/*
 * Checks the force law of a spring, its inverse from force to displacement, the limits of the
 * portion tables, and the texts that describe them. Springs are built from short portion lists and
 * asked for a force, which comes back together with the governing portion and rate through
 * reference arguments. The forward law, the listing and the inverse are compared with one another
 * as well as with hand-worked numbers, so a change to one of them has to be matched in the others.
 * An index of -1 means that no portion applies or that a table is empty.
 */
#include "geometry/spring_forces.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;

namespace {

// Filled by position from brace lists, so the field order matters: {1, 2, 400} runs from
// displacement 1 to 2 at a rate of 400.
struct tPortionSpec {
  double zero, target, rate;
};

// Portions are stored in list order, so the place in the list is the index the tests expect back.
// They share the name p, which turns up in the expected listing and edit texts.
tSpringForces CompoundSpring(double simpleRate, std::initializer_list<tPortionSpec> portions, double offset = 0) {
  tSpringForces spring = NamedSpring("Test spring");
  spring.SetSimpleRate(simpleRate);
  spring.SetAdjustOffset(offset);
  spring.UseCompound = true;
  for (const auto& p : portions) spring.StoreSpringPortion("p", p.zero, p.target, p.rate);
  return spring;
}

// The expected portion is -1 where the simple rate governs, and the expected rate is then the
// simple rate.
struct tForceCase {
  const char* what;
  tSpringForces spring;
  double displacement;
  double force;
  int portion;
  double rate;
};

}  // namespace

// The simple rate fills the spans that no portion covers. At 1.75 with a free span, portion 0
// gives 1 * 200, the gap from 1 to 1.5 gives 0.5 * 100 and portion 1 gives 0.25 * 400, together
// 350. A portion lying across zero counts from zero, so {-0.5, 1, 200} gives 100 at 0.5, not 200.
// A displacement exactly on the last target still belongs to the portion ending there.
TEST(SpringForce, ForceAndPortionAcrossPortionsFreeSpansAndBothSides) {
  const tSpringForces example = CompoundSpring(100, {{0, 1, 200}, {1, 2, 400}});
  const tSpringForces freeSpan = CompoundSpring(100, {{0, 1, 200}, {1.5, 2, 400}});
  const tSpringForces acrossZero = CompoundSpring(100, {{-0.5, 1, 200}});
  const tForceCase cases[] = {
      {"new spring", NamedSpring("New"), 0.25, 250, -1, 1000},
      {"inside portion 0", example, 0.5, 100, 0, 200},
      {"inside portion 1", example, 1.5, 400, 1, 400},
      {"beyond the last portion", example, 3, 700, -1, 100},
      {"no compression portions", example, -0.5, -50, -1, 100},
      {"exactly at the last target", example, 2.0, 600, 1, 400},
      {"offset shifts the compound law", CompoundSpring(100, {{0, 1, 200}, {1, 2, 400}}, 0.5), 0, 100, 0, 200},
      {"portion across zero counts from zero", acrossZero, 0.5, 100, 0, 200},
      {"portion across zero, passed", acrossZero, 1.5, 200 + 50, -1, 100},
      {"inside a free span", freeSpan, 1.25, 225, -1, 100},
      {"after a free span", freeSpan, 1.75, 200 + 50 + 100, 1, 400},
      {"beyond a free span", freeSpan, 2.5, 200 + 50 + 200 + 50, -1, 100},
      {"at the end of a portion before a free span", freeSpan, 1.0, 200, 0, 200},
      {"compression free span", CompoundSpring(100, {{0, -1, 200}, {-1.5, -2, 400}}), -2.5, -200 - 50 - 200 - 50, -1,
       100},
      {"compression inside", CompoundSpring(100, {{0, -1, 200}}), -0.5, -100, 0, 200},
  };
  for (const auto& c : cases) {
    // Neither 99 nor a rate of 0 is an expected result, so an output the call failed to set would
    // be noticed.
    int portion = 99;
    double rate = 0;
    EXPECT_NEAR(c.spring.GetSpringForce(false, c.displacement, portion, rate), c.force, 1e-9) << c.what;
    EXPECT_EQ(portion, c.portion) << c.what;
    EXPECT_DOUBLE_EQ(rate, c.rate) << c.what;
  }
}

TEST(SpringForce, OffsetDoesNotShiftTheSimpleLawAndBumpRubbersTakePrecedence) {
  tSpringForces spring = NamedSpring("Right spring");
  spring.SetSimpleRate(100);
  spring.SetAdjustOffset(0.5);
  int portion;
  double rate;
  // With the simple law the offset of 0.5 is ignored: 1 * 100 gives 100, not 150.
  EXPECT_DOUBLE_EQ(spring.GetSpringForce(false, 1, portion, rate), 100);

  spring.UseCompound = true;
  spring.StoreSpringPortion("coil", 0, 10, 300);
  spring.UseBumpRubbers = true;
  spring.CreateBumpSteer();
  spring.StoreBumpRubber("bump", 0, 1, 50);
  // The offset does count here: 0.25 + 0.5 is 0.75, times the bump rate 50 gives 37.5. The
  // compound portion, also switched on, would have given 0.75 * 300 = 225. The index 0 checked
  // next therefore refers to the bump table.
  EXPECT_DOUBLE_EQ(spring.GetSpringForce(false, 0.25, portion, rate), (0.75) * 50);
  EXPECT_EQ(portion, 0);
}

// At displacement 0 the two routines name different portions, -1 against 0, for a portion that
// ends at zero. The force is 0 in both, and only the force has to agree.
TEST(SpringForce, ListingCountsAPortionEndingAtZeroOnBothSides) {
  ScopedScriptedMessages script;
  const tSpringForces spring = CompoundSpring(100, {{-1, 0, 200}});
  int portion;
  double rate;
  tStringList list;
  EXPECT_DOUBLE_EQ(spring.GetSpringForce(false, 0, portion, rate), 0);
  EXPECT_EQ(portion, -1);
  EXPECT_DOUBLE_EQ(spring.GetSpringForceListing(true, false, &list, 0, portion, rate), 0);
  EXPECT_EQ(portion, 0);
  EXPECT_EQ(list,
            (tStringList{"", "Spring displacement      0.000 of Test spring",
                         "       0.0 portion  0 from   -1.000 to    0.000  force    200.0  p", "       0.0 force."}));
  // Both routines give one law, so the cursor finds nothing to report.
  tSpringForces cursor = spring;
  for (const double d : {-0.5, 0.0, 0.5}) cursor.SetCursorDisplacement(d);
  EXPECT_TRUE(script->Messages().empty());
}

// The law is the integral of one rate from zero: continuous and, with rates above zero,
// rising; each portion starts from the force the stretch before it reached, on both sides;
// and the displacement of a force is the one the law maps to it.
TEST(SpringForce, EveryPortionLayoutGivesAContinuousRisingLawAndItsInverse) {
  // Forty touching rubbers, each 0.05 wide, cover 0.5 to 2.5 with rates rising from 100 to 1075.
  // The simple rate of 80 governs from -0.2 to 0.5 and beyond the outer ends.
  tSpringForces bumps = NamedSpring("Bumps");
  bumps.SetSimpleRate(80);
  bumps.UseBumpRubbers = true;
  bumps.CreateBumpSteer();
  for (int i = 0; i < 40; ++i) bumps.StoreBumpRubber("b", 0.5 + 0.05 * i, 0.55 + 0.05 * i, 100 + 25 * i);
  bumps.StoreBumpRubber("c", -0.2, -1.5, 300);
  struct tLayout {
    const char* what;
    tSpringForces spring;
  } const layouts[] = {
      {"a portion after a free span", CompoundSpring(100, {{0.5, 1, 200}})},
      {"contiguous portions", CompoundSpring(100, {{0, 1, 200}, {1, 2, 400}})},
      {"free spans on both sides",
       CompoundSpring(100, {{0.5, 1, 200}, {1.5, 2, 400}, {-0.5, -1, 300}, {-1.5, -2, 50}})},
      {"a portion across zero", CompoundSpring(100, {{-0.5, 1, 200}, {0.2, -1, 300}})},
      {"portions out of order", CompoundSpring(100, {{1, 2, 400}, {0, 1, 200}})},
      {"overlapping portions", CompoundSpring(100, {{0, 1.5, 200}, {1, 2, 400}})},
      {"an adjusting offset", CompoundSpring(100, {{0, 1, 200}, {1, 2, 400}, {0, -1, 150}}, 0.3)},
      {"a portion without rate", CompoundSpring(100, {{0.5, 1, 0}})},
      {"bump rubbers", bumps},
  };
  constexpr double h = 1e-3;
  for (const tLayout& layout : layouts) {
    const tSpringForces& spring = layout.spring;
    // Starts from the simple rate, because free spans run at it and it may be the highest. No step
    // of the law may rise by more than this rate times h. For the overlapping portions that also
    // rules out adding the rates 200 and 400 between 1 and 1.5.
    double highestRate = spring.SimpleRate;
    for (int i = 0; i <= spring.LastPortion; ++i) highestRate = std::max(highestRate, spring.Portions[i].Rate);
    for (int i = 0; i <= spring.LastBumpPortion; ++i)
      highestRate = std::max(highestRate, spring.BumpPortions[static_cast<std::size_t>(i)].Rate);
    int portion;
    double rate;
    // Only the force matters here; portion and rate are captured because the call needs somewhere
    // to write them.
    const auto law = [&](double d) { return spring.GetSpringForce(false, d, portion, rate); };
    for (double d = -3.0; d < 3.0; d += h) {
      const double f = law(d), next = law(d + h);
      ASSERT_GE(next, f - 1e-9) << layout.what << " falls after " << d;
      ASSERT_LE(next - f, highestRate * h + 1e-9) << layout.what << " jumps after " << d;
      const double back = spring.GetSpringDisplacement(f);
      ASSERT_NEAR(law(back), f, 1e-9) << layout.what << " at " << d;
      // The displacement itself can be compared only where the law rises on both sides of d. In
      // the portion without rate the force stays at 50 from 0.5 to 1, so any displacement there is
      // a valid answer, and only the force it maps to is checked.
      if (next > f && law(d - h) < f) {
        ASSERT_NEAR(back, d, 1e-9) << layout.what;
      }
    }
    // The force is zero where displacement plus offset is zero, so with an offset of 0.3 the law
    // passes through zero at -0.3.
    EXPECT_NEAR(law(-spring.AdjustOffset), 0.0, 1e-12) << layout.what;
    // The listing's law is the same law.
    tStringList list;
    // Compared without a tolerance, so the listing has to arrive at the very same double, not just
    // a close one.
    for (const double d : {-1.2, 0.0, 0.75, 1.5})
      EXPECT_EQ(spring.GetSpringForceListing(true, false, &list, d, portion, rate), law(d)) << layout.what;
  }
  // The fault this guards: after a free span at 100, a portion from 0.5 at 200 starts from 50.
  const tSpringForces issue = CompoundSpring(100, {{0.5, 1, 200}});
  int portion;
  double rate;
  // At 0.49 the simple rate gives 49. At 0.51 the force is 50 from the free span plus 0.01 * 200,
  // which is 52.
  EXPECT_NEAR(issue.GetSpringForce(false, 0.49, portion, rate), 49, 1e-9);
  EXPECT_NEAR(issue.GetSpringForce(false, 0.51, portion, rate), 52, 1e-9);
  EXPECT_NEAR(issue.GetSpringDisplacement(25), 0.25, 1e-12);
  // Going back from 150, the free span accounts for 50 and the other 100 at a rate of 200 takes
  // 0.5 more, ending at 1.0.
  EXPECT_NEAR(issue.GetSpringDisplacement(150), 1.0, 1e-12);
}

TEST(SpringForce, ShowFlagReportsEachStep) {
  ScopedScriptedMessages script;
  const tSpringForces spring = CompoundSpring(100, {{0, 1, 200}, {1, 2, 400}});
  int portion;
  double rate;
  // Displacement 3 lies past both portions, so there is one message for each portion passed and a
  // last one for the stretch beyond them.
  spring.GetSpringForce(true, 3, portion, rate);
  const auto messages = script->Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find("mid-segment 0"), std::string::npos);
  EXPECT_NE(messages[2].find("Beyond final Extension Compound"), std::string::npos);
  // Searching with rfind from position 0 can match only at the very start, so this tests how the
  // message begins.
  EXPECT_EQ(messages[0].rfind("O_Spring  GetSpringForce(     3.000 )\nAdjustOffset", 0), 0u);
}

TEST(SpringDisplacement, InvertsTheCompoundLaw) {
  ScopedScriptedMessages script;
  const tSpringForces spring = CompoundSpring(100, {{0, 1, 200}, {1, 2, 400}, {0, -1, 300}});
  for (double d : {0.5, 1.5, 3.0, -0.5, -2.0}) {
    int portion;
    double rate;
    const double force = spring.GetSpringForce(false, d, portion, rate);
    EXPECT_NEAR(spring.GetSpringDisplacement(force), d, 1e-9) << d;
    // VerifyForce turns the force back into a displacement and stays silent when it agrees with
    // the one given.
    spring.VerifyForce(force, d);
  }
  EXPECT_TRUE(script->Messages().empty());
  // A force of 100 is reached at 0.5 with the rate of 200, so the claimed 2.0 has to be reported.
  spring.VerifyForce(100, 2.0);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(script->Messages()[0],
            "O_Spring  VerifyForce(   100.000,     2.000 )\nVerify disp     0.500 does not agree");

  tSpringForces noRate = NamedSpring("Zero");
  noRate.SetSimpleRate(0);
  // With no rate at all a force has no displacement; -99 is returned as a marker instead of a
  // division by zero.
  EXPECT_DOUBLE_EQ(noRate.GetSpringDisplacement(10), -99);
  EXPECT_DOUBLE_EQ(NamedSpring("Simple").GetSpringDisplacement(500), 0.5);
}

TEST(SpringPortions, LimitsAreWarnedAndNothingIsStored) {
  ScopedScriptedMessages script;
  tSpringForces spring = NamedSpring("Right spring");
  // Ten portions fit, with indexes 0 to 9. The eleventh is dropped with a single warning, and
  // names are cut to eight characters.
  for (int i = 0; i < 11; ++i) spring.StoreSpringPortion("name-too-long", i, i + 1, 100);
  EXPECT_EQ(spring.LastPortion, 9);
  EXPECT_EQ(spring.Portions[0].PortionName, "name-too");
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(script->Messages()[0],
            "O_SPRING  tSpringForces.StoreSpringPortion  Right spring\nNumber portion is 9\nMaximum portions is 9");

  // No bump array exists yet, so this is refused with a message and the last index stays at -1.
  spring.StoreBumpRubber("early", 0, 1, 10);
  EXPECT_EQ(spring.LastBumpPortion, -1);
  EXPECT_EQ(script->Messages()[1].rfind("The Bump Rubber array has not been created.\nName of Spring Right spring", 0),
            0u);

  spring.CreateBumpSteer();
  // Indexes 0 to 5000 hold 5001 rubbers, so only the last of these 5002 is turned away.
  for (int i = 0; i < 5002; ++i) spring.StoreBumpRubber("b", i, i + 1, 10);
  EXPECT_EQ(spring.LastBumpPortion, 5000);
  EXPECT_EQ(script->Messages().back(),
            "O_SPRING  tSpringForces.StoreBumpRubber  Right spring\nNumber Bump portions  5000\n"
            "Maximum Bump portions 5000");
  spring.CreateBumpSteer();
  EXPECT_EQ(script->Messages().back(), "CreateBumpSteer when the array already exists. Right spring");

  spring.SetLastPortion(40);  // never past the table
  EXPECT_EQ(spring.LastPortion, 9);
}

TEST(SpringPortions, AccessorsHasSpringAndUnitConversion) {
  tSpringForces spring = NamedSpring("Left spring");
  spring.SetSimpleRate(0.0005);
  EXPECT_FALSE(spring.HasSpring());
  spring.SetSimpleRate(100);
  EXPECT_TRUE(spring.HasSpring());

  spring.StoreSpringPortion("coil", 1, 2, 254);
  // Displacements are multiplied by the factor and rates divided by it: 254 / 25.4 is 10 and 100 /
  // 25.4 is about 3.937. Force, being rate times displacement, is unchanged.
  spring.ConvertUnits(25.4);
  EXPECT_NEAR(spring.GetSimpleRate(), 3.937, 0.0005);
  double zero, target, rate;
  std::string name;
  spring.GetSpringPortion(0, zero, target, rate, name);
  EXPECT_DOUBLE_EQ(zero, 25.4);
  EXPECT_DOUBLE_EQ(target, 50.8);
  EXPECT_DOUBLE_EQ(rate, 10);
  EXPECT_EQ(name, "coil");
  // Index 1 is past the last portion. The variables still hold the values of portion 0, so the
  // call has to overwrite them with zeros and an empty name.
  spring.GetSpringPortion(1, zero, target, rate, name);
  EXPECT_EQ(zero + target + rate, 0);
  EXPECT_EQ(name, "");
  spring.ClearSpringPortions();
  EXPECT_EQ(spring.LastPortion, -1);
}

TEST(SpringTexts, DescribeEditAndCheck) {
  ScopedScriptedMessages script;
  tSpringForces spring = CompoundSpring(100, {{0, 1, 200}, {1, 2, 400}, {-0.5, -1, 300}, {0, -2, 500}});
  std::string range, kind;
  // DescribeSpring also sets RangeStart and RangeEnd, the lowest and highest displacement the
  // portions reach on either side.
  spring.DescribeSpring(range, kind);
  EXPECT_EQ(kind, "Compound spring with 4 elements");
  EXPECT_EQ(range, "Range    -2.000 to     2.000");
  EXPECT_DOUBLE_EQ(spring.RangeStart, -2);
  EXPECT_DOUBLE_EQ(spring.RangeEnd, 2);

  tStringList memo;
  spring.EditSpring(memo);
  ASSERT_EQ(memo.size(), 4u);
  EXPECT_EQ(memo[0], "segment  0      0.000       1.000     200.000  p");

  // The extension portions only touch at 1 and are not reported. On the compression side 0 to -2
  // covers the earlier -0.5 to -1, which gives the overlap message.
  spring.CheckSpringPortions();
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{
                "Spring Extension (positive Displacement) has 2 segments\nfrom     0.000\nto     2.000",
                "Overlapping compression between     0.000\nand    -0.500",
                "Spring Compression (negative Displacement) has 2 segments\nfrom    -0.500\nto    -2.000"}));

  tSpringForces simple = NamedSpring("Simple");
  // The range still holds the text of the compound spring, so it has to be emptied for a simple
  // one.
  simple.DescribeSpring(range, kind);
  EXPECT_EQ(kind, "Simple spring rate  1000.000");
  EXPECT_EQ(range, "");
  // Bump rubbers are switched on without an array, so describing the spring must cope with an
  // empty table.
  simple.UseBumpRubbers = true;
  simple.DescribeSpring(range, kind);
  EXPECT_EQ(kind, "Extended (bump rubber) spring with NO elements");
}
