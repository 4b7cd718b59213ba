// Members drawn along their lines: where the sections lie, how many panels each shape
// and detail level gives, which lines of a part are drawn, and what bad input adds.

#include "views/solid_line_surfaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/trace.h"
#include "platform/scripted_messages.h"
#include "solid_fixtures.h"

using namespace solid_testing;

namespace {

// Used by the "not a number" case below, which expects a NaN coordinate to be reported as a line
// without length.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Fills what the tests have in common; Extension, EndSize, the caps and PartKind keep their
// defaults until a test sets them. The label is for messages: panels of a surface labelled
// "Member" drawn between two points carry the ID "Axis".
tLineSurface Surface(std::int32_t type, double D1, double D2, std::int32_t level = 0) {
  tLineSurface s;
  s.SurfaceType = type;
  s.D1 = D1;
  s.D2 = D2;
  s.DetailLevel = level;
  s.Color1 = s.Color2 = 0x808080;
  s.Label = "Member";
  return s;
}

// Google Test builds a new fixture for each test, so store and message log start empty. Within one
// test both keep their contents, which is why the loops below clear them between cases.
struct LineSurfaces : ::testing::Test {
  void SetUp() override { store.Init("Prime3D", 5000, 10); }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
};

// The lines run along every axis, both ways, and slanted, ties included.
const std::pair<t3Dpoint, t3Dpoint> kLines[] = {
    {Point(0, 0, 0), Point(10, 0, 0)},   {Point(0, 0, 0), Point(0, -7, 0)},      {Point(1, 2, 3), Point(1, 2, 9)},
    {Point(0, 0, 0), Point(3, 4, 0)},    {Point(5, 5, 5), Point(-1, -1, -1)},    {Point(0, 0, 0), Point(5, 5, 0)},
    {Point(-2, 7, 3), Point(4, -1, 12)}, {Point(10, 30, 8), Point(10.5, 14, 7)},
};

// Distance from the axis alone would accept a tube that is too long, and position along it alone
// would accept a wrong radius, so both are checked at each corner. Running the same lines at two
// levels shows that cutting the panels leaves the geometry unchanged.
TEST_F(LineSurfaces, ATubeKeepsEveryCornerItsRadiusFromTheLineAndEndsSquareAtItsPoints) {
  constexpr double r = 1.5;
  for (const auto& [P1, P2] : kLines)
    for (std::int32_t level : {0, 2}) {
      SCOPED_TRACE(VectorToText10(P1) + " to" + VectorToText10(P2) + " level " + std::to_string(level));
      store.Clear();
      GenerateSurfaceBetweenPoints(P1, P2, Surface(kSurfaceTube, 2 * r, 2 * r, level), store);
      const double length = Distance(P1, P2);
      const std::int32_t cuts = level == 0 ? 1 : 2;  // level 2 cuts a panel in two along the line
      // GetNumberElements gives the index of the last panel, -1 for an empty store, hence the + 1.
      // Level 0 has 12 stations and one cut, so 12 panels; level 2 has 36 stations and two cuts,
      // so 72.
      EXPECT_EQ(store.GetNumberElements() + 1, SectionStations(level) * cuts);
      for (const t3DpanelDefinition& panel : Panels(store)) {
        EXPECT_EQ(panel.IDsurface, "Axis");
        for (const t3Dpoint& corner : panel.Corners) {
          double along = 0;
          EXPECT_NEAR(DistanceFromAxis(corner, P1, P2, &along), r, 1e-9);
          EXPECT_GE(along, -1e-9);
          EXPECT_LE(along, length + 1e-9);
        }
        // Each uncut panel runs from the square section at P1 to the one at P2.
        if (level == 0) {
          // Corner 0 belongs to the section at P1 and corner 1 to the one at P2. At level 2 a
          // panel is half as long, so one of these two would lie at the cut instead.
          double along = 0;
          DistanceFromAxis(panel.Corners[0], P1, P2, &along);
          EXPECT_NEAR(along, 0, 1e-9);
          DistanceFromAxis(panel.Corners[1], P1, P2, &along);
          EXPECT_NEAR(along, length, 1e-9);
        }
      }
    }
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(LineSurfaces, ABoxKeepsItsSectionSquareToTheLineAndReachesPastBothEnds) {
  constexpr double D1 = 2, D2 = 1, E = 0.5;
  for (const auto& [P1, P2] : kLines) {
    SCOPED_TRACE(VectorToText10(P1) + " to" + VectorToText10(P2));
    store.Clear();
    tLineSurface box = Surface(kSurfaceBox, D1, D2);
    box.Extension = E;
    GenerateSurfaceBetweenPoints(P1, P2, box, store);
    ASSERT_EQ(store.GetNumberElements() + 1, 4);
    const double length = Distance(P1, P2);
    for (const t3DpanelDefinition& panel : Panels(store)) {
      for (const t3Dpoint& corner : panel.Corners) {
        double along = 0;
        // The half diagonal of the 2 by 1 section, sqrt(1 + 0.25) = 1.118. It stays the same if D1
        // and D2 change places, so this check doesn't tell which side is which.
        EXPECT_NEAR(DistanceFromAxis(corner, P1, P2, &along), std::hypot(D1 / 2, D2 / 2), 1e-9);
        EXPECT_TRUE(std::fabs(along + E) < 1e-9 || std::fabs(along - length - E) < 1e-9) << along;
      }
      // Every face runs along the line.
      EXPECT_NEAR(Dot(Normal(panel), Unit(P2 - P1)), 0, 1e-9);
    }
  }
}

// Pins down where the stations start and which way they turn, which the radius test leaves open.
// With 12 stations, 30 degrees apart, station 3 stands at 3 * 30 = 90 degrees; the diameter of 2
// puts it at Y = 1, Z = 0.
TEST_F(LineSurfaces, TheWorkedTubeAlongXHasItsQuarterStationAtYOne) {
  GenerateSurfaceBetweenPoints(Point(0, 0, 0), Point(10, 0, 0), Surface(kSurfaceTube, 2, 2), store);
  ASSERT_EQ(store.GetNumberElements() + 1, 12);
  // Panel i joins station i to station i - 1; station 3 is at 90 degrees.
  const t3DpanelDefinition third = Panels(store)[2];
  EXPECT_NEAR(third.Corners[0].Y, 1, 1e-12);
  EXPECT_NEAR(third.Corners[0].Z, 0, 1e-12);
  EXPECT_NEAR(third.Corners[0].X, 0, 1e-12);
  EXPECT_NEAR(third.Corners[1].X, 10, 1e-12);
}

// Panel counts are stations times cuts: 12, 24, 36 and 72 stations at levels 0 to 3 for round
// shapes, four faces for boxes. A half tube is shorter but has as many panels as a whole one. A
// coil has seven turns of stations, 7 * 12 = 84 at level 0.
TEST_F(LineSurfaces, EachShapeAndLevelGivesItsNumberOfPanels) {
  struct Case {
    std::int32_t type, level;
    double caps;
    int panels;
  };
  const Case cases[] = {
      {kSurfaceTube, 1, 0, 24},
      {kSurfaceTube, 3, 0, 72 * 4},
      {kSurfaceFirstHalf, 0, 0, 12},
      {kSurfaceSecondHalf, 2, 0, 36 * 2},
      {kSurfaceTaperedTube, 0, 0, 12},
      {kSurfaceBox, 0, 0, 4},
      {kSurfaceBox, 3, 0, 4 * 6},
      {kSurfaceTaperedBox, 1, 0, 4 * 2},
      {kSurfaceCoil, 0, 0, 84},
      {kSurfaceCoil, 0, 3, 84 + 12 + 12},
      {kSurfaceCoil, 2, 3, 7 * 36 * 2 + 36 + 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " level " + std::to_string(c.level));
    store.Clear();
    tLineSurface s = Surface(c.type, 2, 2, c.level);
    // The tapered rows need an end size. Caps of zero give the coil no seats, while caps of 3 add
    // one fan at each end; at level 2 the band's panels double, but each fan stays at 36.
    s.EndSize = 1;
    s.CapStart = s.CapEnd = c.caps;
    t3Dpart part;
    // Init takes the highest line index and the highest point index, not counts: 0 and 1 here
    // stand for one line and two points.
    part.Init("Spring", 0, 1);
    part.DefineLocalPoint(0, 0, 0, 0);
    part.DefineLocalPoint(1, 0, 0, 10);
    part.DefineLine(0, 1);
    GenerateSurfaceFromLine(&part, -1, -1, s, store);
    EXPECT_EQ(store.GetNumberElements() + 1, c.panels);
    // Drawn from a part, panels carry the part's name instead of "Axis".
    EXPECT_EQ(Panels(store).front().IDsurface, "Spring");
  }
}

TEST_F(LineSurfaces, HalfTubesAndTapersEndWhereAndAsTheyShould) {
  const t3Dpoint P1 = Point(0, 0, 0), P2 = Point(0, 0, 10);
  // The line lies on the Z axis, so Z is the distance along it. The lambda reads the store as it
  // is when called; without the Clear between calls, panels of the first half would stretch the
  // second range to 0 to 10.
  const auto alongRange = [&] {
    double low = 1e9, high = -1e9;
    for (const t3Dpoint& c : Corners(store)) low = std::min(low, c.Z), high = std::max(high, c.Z);
    return std::pair{low, high};
  };
  GenerateSurfaceBetweenPoints(P1, P2, Surface(kSurfaceFirstHalf, 2, 2), store);
  EXPECT_EQ(alongRange(), (std::pair{0.0, 5.0}));
  store.Clear();
  GenerateSurfaceBetweenPoints(P1, P2, Surface(kSurfaceSecondHalf, 2, 2), store);
  EXPECT_EQ(alongRange(), (std::pair{5.0, 10.0}));
  // A tube of 4 tapering to 2 ends with half its section.
  store.Clear();
  tLineSurface taper = Surface(kSurfaceTaperedTube, 4, 4);
  // EndSize is a diameter like D1, so the radius falls from 2 at P1 to 1 at P2.
  taper.EndSize = 2;
  GenerateSurfaceBetweenPoints(P1, P2, taper, store);
  for (const t3DpanelDefinition& panel : Panels(store)) {
    EXPECT_NEAR(DistanceFromAxis(panel.Corners[0], P1, P2), 2, 1e-12);
    EXPECT_NEAR(DistanceFromAxis(panel.Corners[1], P1, P2), 1, 1e-12);
  }
}

// The line is 22 long and is divided into 88 steps of 0.25, four more than the 84 panels. The band
// is four steps wide, so its lower edge ends at 2 + 21 = 23 and its upper edge at 24, the end of
// the line.
TEST_F(LineSurfaces, ACoilTurnsSevenTimesAlongItsLineWithItsSeatsAtBothEnds) {
  tLineSurface coil = Surface(kSurfaceCoil, 4, 4);
  coil.CapStart = coil.CapEnd = 4;
  t3Dpart part;
  part.Init("SpringR", 0, 1);
  part.DefineLocalPoint(0, 0, 0, 2);
  part.DefineLocalPoint(1, 0, 0, 24);
  part.DefineLine(0, 1);
  GenerateSurfaceFromLine(&part, 0, 0, coil, store);
  const std::vector<t3DpanelDefinition> panels = Panels(store);
  // Stops the test here if the count is off, since the loops below index fixed positions: the band
  // first, then the seat at the start, then the seat at the end.
  ASSERT_EQ(panels.size(), 84u + 24u);
  // The band: radius 2 about the line, rising 22 / 7 a turn, one third of the pitch wide.
  for (int i = 0; i < 84; ++i) {
    const auto& c = panels[static_cast<std::size_t>(i)].Corners;
    EXPECT_NEAR(std::hypot(c[0].X, c[0].Y), 2, 1e-12);
    EXPECT_NEAR(c[1].Z - c[0].Z, 22.0 * 4 / 88, 1e-12);
  }
  EXPECT_NEAR(panels[83].Corners[0].Z, 2 + 22.0 * 84 / 88, 1e-12);
  // The seats: fans about each end, 2 across.
  for (int i = 84; i < 108; ++i) {
    // Corner 0 is the fan's centre at the height of its seat, and corner 1 lies on the rim, at
    // half the cap size of 4.
    const auto& c = panels[static_cast<std::size_t>(i)].Corners;
    EXPECT_DOUBLE_EQ(c[0].Z, i < 96 ? 2 : 24);
    EXPECT_NEAR(std::hypot(c[1].X, c[1].Y), 2, 1e-12);
  }
  EXPECT_TRUE(messages->Messages().empty());
}

// The axle runs along Y, so X is fore and aft and Z is height. A radius of 6 is held to 3 in X and
// a radius of 150 to 76.2, while the height keeps the full radius in both cases.
TEST_F(LineSurfaces, AnAxleSectionKeepsItsRingsNearTheLineForeAndAft) {
  for (const auto& [diameter, limit] : {std::pair{12.0, 3.0}, std::pair{300.0, 76.2}}) {
    store.Clear();
    t3Dpart axle;
    axle.Init("Axle", 0, 1);
    axle.DefineLocalPoint(0, 100, 30, 12);
    axle.DefineLocalPoint(1, 100, -30, 12);
    axle.DefineLine(0, 1);
    tLineSurface section = Surface(kSurfaceTaperedTube, diameter, diameter);
    // The taper test above leaves PartKind at its default, and the corners it checks keep their
    // full radius; here the part is marked as a link.
    section.PartKind = kPartKindLink;
    // An end size equal to the diameter keeps the section constant along the line, so both ends
    // reach the same limit.
    section.EndSize = diameter;
    GenerateSurfaceFromLine(&axle, 0, 0, section, store);
    double reach = 0, height = 0;
    for (const t3Dpoint& c : Corners(store)) {
      reach = std::max(reach, std::fabs(c.X - 100));
      height = std::max(height, std::fabs(c.Z - 12));
    }
    EXPECT_NEAR(reach, limit, 1e-12);
    EXPECT_NEAR(height, diameter / 2, 1e-12);  // round from behind
  }
}

// A first pick of -1 draws all four lines. A second pick past the last line is cut back to it
// without a message, as with 1 and 9. Out of range, 5 and 5 fall back to the whole part. With 7
// and -2 both picks are out of range, yet the single message names Pick2.
TEST_F(LineSurfaces, ThePicksChooseTheLinesOfThePartAndABadPickIsSaidOnce) {
  t3Dpart part;
  part.Init("Links", 3, 4);
  // Points stand 10 apart on X, so line n starts at X = 10 * n and the start tells which line was
  // drawn.
  for (int n = 0; n <= 4; ++n) part.DefineLocalPoint(n, 10 * n, 0, 0);
  for (int n = 0; n < 4; ++n) part.DefineLine(n, n + 1);
  struct Case {
    std::int32_t pick1, pick2;
    std::vector<double> startsX;  // where each line drawn starts
    const char* message;
  };
  const Case cases[] = {
      {-1, 0, {0, 10, 20, 30}, nullptr},
      {2, 2, {20}, nullptr},
      {1, 9, {10, 20, 30}, nullptr},
      {5, 5, {0, 10, 20, 30}, "Invalid Pick1 value of 5"},
      {3, 1, {30}, "Invalid Pick2 value of 1"},
      {7, -2, {0, 10, 20, 30}, "Invalid Pick2 value of -2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pick1) + " " + std::to_string(c.pick2));
    store.Clear();
    messages->log.clear();
    GenerateSurfaceFromLine(&part, c.pick1, c.pick2, Surface(kSurfaceTube, 1, 1), store);
    std::vector<double> starts;
    const std::vector<t3DpanelDefinition> panels = Panels(store);
    // At level 0 each tube has 12 panels, and corner 0 of its first panel lies at the line's
    // start. Rounding makes the exact comparison of the starts possible.
    for (std::size_t i = 0; i < panels.size(); i += 12) starts.push_back(std::round(panels[i].Corners[0].X));
    EXPECT_EQ(starts, c.startsX);
    const std::vector<std::string> said = messages->Messages();
    if (!c.message) {
      EXPECT_TRUE(said.empty());
      continue;
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(c.message), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("BodyPart is Links\nMaxLine is 3"), std::string::npos);
  }
}

// Each case is run twice: outside painting, where the fault must show as a message, and inside a
// paint, where it must go to the trace. A length of 0.0001 already counts as none.
TEST_F(LineSurfaces, BadInputAddsNothingAndIsSaidOnce) {
  struct Case {
    const char* what;
    t3Dpoint P1, P2;
    tLineSurface surface;
    const char* message;
  };
  tLineSurface badTaper = Surface(kSurfaceTaperedTube, 2, 2);
  badTaper.EndSize = -1;
  const Case cases[] = {
      {"no length", Point(1, 2, 3), Point(1, 2, 3.0001), Surface(kSurfaceTube, 2, 2), "The line has no length"},
      {"not a number", Point(1, kNaN, 3), Point(4, 2, 3), Surface(kSurfaceBox, 2, 2), "The line has no length"},
      {"no section", Point(0, 0, 0), Point(5, 0, 0), Surface(kSurfaceTube, 0, 2), "section sizes above zero"},
      {"negative section", Point(0, 0, 0), Point(5, 0, 0), Surface(kSurfaceCoil, 2, -1), "section sizes above zero"},
      {"flat section", Point(0, 0, 0), Point(5, 0, 0), Surface(kSurfaceTaperedTube, 4, 0), "section sizes above zero"},
      {"negative end", Point(0, 0, 0), Point(5, 0, 0), badTaper, "section sizes above zero"},
      {"unknown type", Point(0, 0, 0), Point(5, 0, 0), Surface(7, 2, 2), "Unknown SurfaceType=7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages->log.clear();
    GenerateSurfaceBetweenPoints(c.P1, c.P2, c.surface, store);
    // The store isn't cleared between cases, so -1 also shows that no earlier case left a panel
    // behind.
    EXPECT_EQ(store.GetNumberElements(), -1);
    const std::vector<std::string> said = messages->Messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(c.message), std::string::npos) << said[0];
    // The solid model is drawn again at every paint: found while painting, the same is
    // a line of the trace and no box.
    messages->log.clear();
    {
      // The scope ends right after the call, so the checks below run outside painting.
      const platform::ScopedPaint painting;
      GenerateSurfaceBetweenPoints(c.P1, c.P2, c.surface, store);
    }
    EXPECT_EQ(store.GetNumberElements(), -1);
    EXPECT_TRUE(messages->log.empty());
    // The entry at RingPosition is the latest one. It holds at most kTraceMessageLength
    // characters, so the boxed text is cut to the same length before comparing.
    EXPECT_EQ(TraceRingEntry(TraceState.RingPosition), said[0].substr(0, kTraceMessageLength));
  }
}

// The first and third lines start and end at the same Z and have no length; the middle one, from
// 10 to 20, gives the 12 panels. Two faults in one call must give one message.
TEST_F(LineSurfaces, AFaultOnEveryLineOfAPartIsSaidOnceAndTheGoodLinesAreDrawn) {
  t3Dpart part;
  part.Init("Member", 2, 5);
  const double ends[][2] = {{0, 0}, {10, 20}, {30, 30}};  // Z of each line's two points
  for (int n = 0; n < 3; ++n) {
    // Each line has two points of its own, 2n and 2n + 1, so a line without length doesn't affect
    // its neighbours.
    part.DefineLocalPoint(2 * n, 0, 0, ends[n][0]);
    part.DefineLocalPoint(2 * n + 1, 0, 0, ends[n][1]);
    part.DefineLine(2 * n, 2 * n + 1);
  }
  GenerateSurfaceFromLine(&part, -1, -1, Surface(kSurfaceTube, 2, 2), store);
  EXPECT_EQ(store.GetNumberElements() + 1, 12);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("The line has no length"), std::string::npos);
}

TEST_F(LineSurfaces, AMemberBetweenPointsNamesItsLabelAfterThreeStars) {
  // A line without length is used just to bring up the message. The newline after "PushRodL"
  // proves that the label is cut to eight characters, and the text names GenerateSurfaceFromLine
  // although the call came through GenerateSurfaceBetweenPoints.
  GenerateSurfaceBetweenPoints(
      Point(0, 0, 0), Point(0, 0, 0),
      [] {
        tLineSurface s = Surface(kSurfaceTube, 1, 1);
        s.Label = "PushRodLeft";
        return s;
      }(),
      store);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("GenerateSurfaceFromLine ***PushRodL\n"), std::string::npos);
}

// The foot of the perpendicular from (4, 3, 8) on the X axis is (4, 0, 0), so the arm is sqrt(9 +
// 64) = 8.544 long. Corner 2 of each face lies at that far end.
TEST_F(LineSurfaces, AnArmFromAPointReachesTheFootOfItsPerpendicularOnTheLine) {
  GenerateSurfaceFromPointToLine(Point(4, 3, 8), Point(0, 0, 0), Point(10, 0, 0), Surface(kSurfaceBox, 1, 0.5), store);
  ASSERT_EQ(store.GetNumberElements() + 1, 4);
  for (const t3DpanelDefinition& panel : Panels(store)) {
    double along = 0;
    DistanceFromAxis(panel.Corners[2], Point(4, 3, 8), Point(4, 0, 0), &along);
    EXPECT_NEAR(along, std::hypot(3, 8), 1e-12);
    EXPECT_EQ(panel.IDsurface, "Axis");
  }
}

// The second argument is the axis, and 3 gives a post along Z. It runs from the point's height of
// 6 down to 0; at level 2 each of the four faces is cut into four.
TEST_F(LineSurfaces, AClearanceMarkerIsASquarePostDownToTheGround) {
  CreateSurfaceMarker(Point(50, 10, 6), 3, 0, store, 0xFF00FF, 2);
  ASSERT_EQ(store.GetNumberElements() + 1, 4);
  for (const t3DpanelDefinition& panel : Panels(store)) {
    EXPECT_EQ(panel.IDsurface, "DudiPoint");
    EXPECT_EQ(panel.Corners[0].Z, 6);
    EXPECT_EQ(panel.Corners[2].Z, 0);
    for (const t3Dpoint& c : panel.Corners) {
      // The larger of the two offsets equals half the side of 2, so the corner lies on the outline
      // of a square around the point; a round post would fail this.
      EXPECT_EQ(std::max(std::fabs(c.X - 50), std::fabs(c.Y - 10)), 1);
    }
  }
  store.Clear();
  CreateSurfaceMarker(Point(50, 10, 6), 3, 2, store, 0xFF00FF, 2);
  EXPECT_EQ(store.GetNumberElements() + 1, 4 * 4);
  EXPECT_TRUE(messages->Messages().empty());
  // No side, no height or another axis: nothing, said once each.
  store.Clear();
  // In turn: a side of zero, a point already at ground level, and axis 2 in place of 3.
  CreateSurfaceMarker(Point(50, 10, 6), 3, 0, store, 0xFF00FF, 0);
  CreateSurfaceMarker(Point(50, 10, 0), 3, 0, store, 0xFF00FF, 2);
  CreateSurfaceMarker(Point(50, 10, 6), 2, 0, store, 0xFF00FF, 2);
  EXPECT_EQ(store.GetNumberElements(), -1);
  EXPECT_EQ(messages->Messages().size(), 3u);
}

// Each half disc is a fan of n panels, half the stations of a full circle, and two more panels
// fill the space between: 2 * 6 + 2 = 14 at level 0 and 74 at level 3. With unequal YR and YL both
// discs take the larger as radius.
TEST_F(LineSurfaces, TheGroundPlateCoversTwoHalfDiscsAndTheStripsBetweenThem) {
  for (const auto& [level, YR, YL] : {std::tuple{0, 30.0, 30.0}, std::tuple{3, 28.0, 31.0}}) {
    store.Clear();
    CreateSurfaceGround(0x808080, level, store, YR, YL);
    const int n = level == 0 ? 6 : 36;
    ASSERT_EQ(store.GetNumberElements() + 1, 2 * n + 2);
    const double R = std::max(YR, YL);
    double area = 0;
    for (const t3DpanelDefinition& panel : Panels(store)) {
      EXPECT_EQ(panel.IDsurface, "Ground");
      EXPECT_EQ(panel.DrawOption, kDrawOuterSide);
      for (const t3Dpoint& c : panel.Corners) EXPECT_EQ(c.Z, 0);
      const auto& c = panel.Corners;
      // Half the cross product of the diagonals is the area of a flat four-cornered panel, and it
      // also holds for a triangle stored with one corner repeated.
      area += 0.5 * Length(Cross(c[2] - c[0], c[3] - c[1]));
    }
    // Two half discs whose chords are exact polygons, and the rectangle between the centres.
    const double polygonHalfDisc = 0.5 * n * R * R * std::sin(std::numbers::pi / n);
    // At level 0 with R = 30, each half disc is 0.5 * 6 * 900 * sin(30 degrees) = 1350 and the
    // rectangle 60 * 60 = 3600, 6300 together. A missing or doubled panel would change the sum.
    EXPECT_NEAR(area, 2 * polygonHalfDisc + 2 * R * (YR + YL), 1e-9);
  }
  store.Clear();
  CreateSurfaceGround(0x808080, 0, store, 0, 0);
  EXPECT_EQ(store.GetNumberElements(), -1);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

// The shapes stand side by side along Y so that they can be told apart in the picture.
TEST(LineSurfacePicture, EveryShapeAlongALineIsPaintedWhereItStands) {
  t3DsurfaceDraw store;
  store.Init("Picture", 6000, 10);
  // This one surface is changed from shape to shape, so earlier settings carry over: the coil
  // still has the box's Extension of 1. The assignment before the tapered tube resets them.
  tLineSurface s = Surface(kSurfaceTube, 2, 2, 1);
  GenerateSurfaceBetweenPoints(Point(0, -12, 2), Point(0, -12, 14), s, store);
  s.SurfaceType = kSurfaceBox;
  s.Extension = 1;
  s.Color1 = s.Color2 = 0x0000C0;
  GenerateSurfaceBetweenPoints(Point(0, -6, 2), Point(4, -4, 14), s, store);
  s.SurfaceType = kSurfaceCoil;
  s.D1 = s.D2 = 4;
  s.Color1 = s.Color2 = 0x00A000;
  t3Dpart spring;
  spring.Init("Spring", 0, 1);
  spring.DefineLocalPoint(0, 0, 2, 2);
  spring.DefineLocalPoint(1, 0, 2, 14);
  spring.DefineLine(0, 1);
  s.CapStart = s.CapEnd = 4;
  GenerateSurfaceFromLine(&spring, -1, -1, s, store);
  s = Surface(kSurfaceTaperedTube, 4, 4, 1);
  s.EndSize = 1;
  s.Color1 = s.Color2 = 0xC00000;
  GenerateSurfaceBetweenPoints(Point(0, 9, 2), Point(0, 9, 14), s, store);
  CreateSurfaceMarker(Point(0, 14, 6), 3, 1, store, 0xC000C0, 1);
  CreateSurfaceGround(0xC0C0C0, 1, store, 16, 16);
  const QImage image = SavePicture(store, "line_surfaces");
  // The lower bound catches an empty or nearly empty picture, the upper one a picture filled from
  // edge to edge.
  EXPECT_GT(PaintedShare(image), 0.1);
  EXPECT_LT(PaintedShare(image), 0.95);
}

}  // namespace
