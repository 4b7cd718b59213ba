/*
 * Checks the help texts that ShowGeometryDefinition writes into a list of lines for a given
 * definition number. Headings are compared whole, opening paragraphs by their beginning and the
 * closing pointers from the end, while a separate count covers the layout in between. That layout
 * alternates: a heading or paragraph is one line followed by an empty one, and the closing
 * pointers stand together at the end. Unknown numbers give a placeholder, and each call replaces
 * the previous content of the list.
 */
#include "core/geometry_definitions.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Starts from an empty list, so what comes back is the output of exactly one call.
Lines Definition(int number) {
  Lines lines;
  ShowGeometryDefinition(number, lines);
  return lines;
}

// Headings are indented with a fixed number of blanks that differs from one to another, and the
// comparisons include those blanks.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The size has to be tested first, because lines.end() - tail.size() would otherwise point before
// the beginning. An empty tail matches any list.
bool EndsWith(const Lines& lines, const Lines& tail) {
  return lines.size() >= tail.size() && std::equal(tail.begin(), tail.end(), lines.end() - tail.size());
}

}  // namespace

TEST(GeometryDefinitions, HeadingsOpeningsAndClosingLines) {
  // Definition 21 has the same sentence as its opening and as the first of its closing lines: its
  // text is stored as several short lines, so the tail covers all of it after the heading. The
  // closing of definition 13 carries a worked example: 0.89234 - 0.88642 = 0.00592, divided by
  // 0.01 is 0.592, and 100 * 0.592 * 0.592 = 35.0464.
  const struct {
    int number;
    std::string heading;
    std::string opening;  // the first paragraph's beginning ("" when there is none)
    Lines closing;
  } cases[] = {
      {2, Blanks(30) + "CAMBER", "Camber is the inclination of the tires from vertical, as viewed from the front of the tire.",
       {"use Tutorial: Camber for a visual display of Camber.", "See Help: Values: Camber."}},
      {3, Blanks(30) + "SCRUB", "SCRUB refers to the horizontal movement of the tire contact patch.",
       {"use Tutorial: Scrub for a visual display of Scrub and Net Scrub.", "See Help: Values: Scrub and Net Scrub."}},
      {4, Blanks(15) + "VIRTUAL SWING AXLE or INSTANT CENTER", "The Instant Center is a conceptual point",
       {"(See Analysis: Fundamental Analysis of Virtual Swing Arm Length).", "",
        "use Tutorial: Instant Center for a visual display of Instant Center.", "See Help: Values: Instant Center."}},
      {5, Blanks(30) + "ROLL CENTER", "If each suspension rotates about the Instant Center, then the entire chassis",
       {"use Tutorial: Roll Center for a visual display of Roll Center.", "See Help: Values: Roll Center"}},
      {6, Blanks(30) + "KINGPIN AXIS", "The Kingpin Axis is a line drawn through the Upper and Lower ball joints",
       {"use Tutorial: Kingpin for a visual display of Instant Center.", "See Help: Values: Kingpin."}},
      {7, Blanks(30) + "CASTER", "Caster is the side view of the Kingpin Axis.",
       {"use Tutorial: Caster for a visual display of Caster and Caster Trail.",
        "See Help: Values: Caster and Caster Trail."}},
      {8, Blanks(30) + "STEER", "STEER refers to the steering movement of the wheels",
       {"use Tutorial: Toe Steer for a visual display of Instant Center.", "See Help: Values: Toe Steer and Net steer."}},
      {10, Blanks(26) + "SIDE VIEW SWING ARM", "The Side View Swing Arm is used to understand the vertical motion",
       {"use Tutorial: SVSA for a graphical display of Side View Ssing Arm.", "See Help: Values: SVSA."}},
      {11, Blanks(16) + "OUTBOARD ANTI-DIVE, ANTI-LIFT and ANTI-SQUAT",
       "Outboard Anti analysis applies to situations where the braking or acceleration force is applied at the "
       "contact patch",
       {"See Help: Values: Outboard Anti."}},
      {12, Blanks(16) + "INBOARD ANTI-DIVE, ANTI-LIFT and ANTI-SQUAT",
       "Inboard Anti analysis applies to situations where the braking or acceleration force is applied at the wheel "
       "center",
       {"See Help: Values: Inboard Anti."}},
      {13, Blanks(26) + "SPRING TRAVEL", "Spring Travel is the distance the spring expands or compresses",
       {"                   Spring Travel at Ride=1.01 is 0.89234",
        "                   Spring Travel at Ride=1.00 is 0.88642",
        "                   The difference is             0.00592",
        "                   The Motion Ratio is 0.00592/0.01 = 0.592", "",
        "     A 100 lb/inch spring would have a Wheel Rate of 100 * 0.592 * 0.592",
        "                                                       = 35.0464 lb/inch.", "",
        "See Help: Values: Spring and Motion Ratio."}},
      {14, Blanks(26) + "SHOCK TRAVEL", "Same as Spring travel except for the Shock.",
       {"", "See Help: Values: Shock and Motion Ratio."}},
      {15, Blanks(22) + "DATA POT TRAVEL", "Same as Spring travel except for the Data Pot.",
       {"", "See Help: Values: Data Pot and Motion Ratio."}},
      {16, Blanks(26) + "SWAYBAR TWIST", "Swaybar Twist is the angle of twist in the swaybar",
       {"     Torsional Stiffness = (Pi/32) * G * d**4 / length",
        "     where G = Torsional Modulus, or 11.5 x 10**6 lb/in**2 for steel", "",
        "     For a Tube the Torsional Stiffness is proportional to (d**4 - i**4)",
        "     where d is the outer diameter and i the inner diameter, or i = d - 2.0 * thickness of the tube.", "",
        "Please note that the Torsional Stiffness is expressed in radians and Swaybar Twist is in Degrees.  The "
        "conversion factor is Pi/180 or 57.3.",
        "", "See Help: Values: Swaybar."}},
      {17, Blanks(26) + "THIRD SPRING", "", {"", "See Help: Values: 3rd Spring."}},
      {18, Blanks(26) + "HALFSHAFT PLUNGE", "Halfshaft plunge measures the movement of CV Joints",
       {"See Help: Values: Halfshaft."}},
      {19, Blanks(26) + "JACKING FORCE", "", {"", "See Help: Values: Jacking Incline and Jacking CG."}},
      {20, Blanks(26) + "FAP and JACKING CG", "",
       {"", "See Help: Values: Jacking Incline and Jacking CG.", "and Help: Force-Based Roll Centers"}},
      {21, Blanks(29) + "Drive Angle", "Drive Angle is the angle between the SVSA (Side-View Swing-Arm) point",
       {"Drive Angle is the angle between the SVSA (Side-View Swing-Arm) point",
        "and the center of the axle. It relates to the Anti-Squat percentage",
        "but in degrees rather than percentage. This value is independent of", "the Center of Gravity height.", "",
        "See Help: Values: Drive Angle.", "and Help: Values: Anti-Inboard"}},
      {-9, Blanks(30) + "NET STEER", "Net Steer is the difference between Loaded and Unloaded Steer.", {}},
  };
  for (const auto& c : cases) {
    const Lines lines = Definition(c.number);
    ASSERT_GE(lines.size(), 3u) << c.number;
    EXPECT_EQ(lines[0], c.heading) << c.number;
    EXPECT_EQ(lines[1], "") << c.number;
    // Some definitions go on with something other than a paragraph, and for these the third line
    // is left unchecked.
    if (!c.opening.empty()) {
      EXPECT_EQ(lines[2].rfind(c.opening, 0), 0u) << c.number << ": " << lines[2];
    }
    // Definition -9 has an empty closing list, so this check passes for it whatever its last line
    // is.
    EXPECT_TRUE(EndsWith(lines, c.closing)) << c.number << ": " << lines.back();
  }
}

TEST(GeometryDefinitions, ParagraphsAreSingleLinesEachFollowedByAnEmptyLine) {
  // Number of paragraphs per definition (headings excluded) for the plain ones.
  const struct {
    // The closing lines are counted apart because no empty lines stand between them. Definition 2
    // has one heading and three paragraphs, 2 * (1 + 3) = 8 lines, and two closing lines, 10 in
    // all.
    int number, headings, paragraphs, closingLines;
  } cases[] = {{2, 1, 3, 2}, {3, 1, 3, 2}, {4, 1, 3, 2}, {5, 1, 4, 2}, {6, 2, 4, 2}, {7, 2, 2, 2}, {8, 1, 3, 2},
               {10, 1, 3, 2}, {11, 1, 4, 1}, {12, 1, 4, 1}, {18, 1, 2, 1}, {-9, 1, 1, 0}};
  for (const auto& c : cases) {
    const Lines lines = Definition(c.number);
    EXPECT_EQ(lines.size(), 2u * (c.headings + c.paragraphs) + c.closingLines) << c.number;
    // Text sits at even positions and empty lines at odd ones. The loop stops before the closing
    // lines, where the alternation ends; for definition 2 it looks at 1, 3, 5 and 7.
    for (std::size_t i = 1; i < lines.size() - c.closingLines; i += 2) EXPECT_EQ(lines[i], "") << c.number << " " << i;
  }
  // With two lines per entry, position 8 is the fifth entry: the first heading, three paragraphs,
  // then this second heading.
  EXPECT_EQ(Definition(6)[8], Blanks(30) + "KINGPIN OFFSET");
  EXPECT_EQ(Definition(7)[4], Blanks(30) + "CASTER TRAIL");
  // Definition 13 is missing from the table above, because the lines of its worked example do not
  // alternate with empty ones; single positions are checked instead.
  EXPECT_EQ(Definition(13)[6], Blanks(26) + "MOTION RATIO");
  EXPECT_EQ(Definition(13)[12], "See the following Graphic for an example of the Motion Ratio computation.");
  // Outboard and inboard anti share their second paragraph; only inboard measures above the wheel center.
  EXPECT_EQ(Definition(11)[4], Definition(12)[4]);
  // Position 8 holds the fourth paragraph, after the heading at 0 and the paragraphs at 2, 4 and
  // 6.
  EXPECT_NE(Definition(12)[8].find("ABOVE the wheel center"), std::string::npos);
  EXPECT_EQ(Definition(8)[6].rfind("Net Steer is the sum of Loaded and Unloaded Steer.", 0), 0u);
}

// Compared as a whole list, so a paragraph added between the empty line and the pointers would
// fail here.
TEST(GeometryDefinitions, AckermanHasOnlyItsHeadingAndPointers) {
  EXPECT_EQ(Definition(9), (Lines{Blanks(30) + "ACKERMAN", "",
                                  "use Tutorial: Ackerman for a graphical display of Ackerman.",
                                  "See Help: Values: Ackerman."}));
}

// The numbers lie just outside the defined range on both sides, between -9 and 2, and at the
// largest int. The placeholder repeats the number and is followed by an empty line like any
// heading.
TEST(GeometryDefinitions, OtherNumbersAreUndefined) {
  for (int number : {0, 1, 22, -1, 2147483647})
    EXPECT_EQ(Definition(number), (Lines{"Geometry Definition( " + std::to_string(number) + " ) is undefined", ""}));
}

// Definition 2 has ten lines and definition 9 only four, so appending, or overwriting just the
// front, would leave old lines behind and fail the comparison.
TEST(GeometryDefinitions, ReplacesWhatTheMemoHeld) {
  Lines memo{"old line"};
  ShowGeometryDefinition(2, memo);
  ShowGeometryDefinition(9, memo);
  EXPECT_EQ(memo, Definition(9));
}
