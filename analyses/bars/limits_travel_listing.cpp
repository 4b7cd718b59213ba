// The listing of the travel sweep's current state: the static points, the solved corner,
// the strut's projection, and on request the drag link and the auxiliary parts.

#include <initializer_list>
#include <utility>

#include "analyses/bars/limits_travel.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace bars {

namespace {

// Closes the boxes built by Box unless the caller passes foot as false, as both drag-link boxes
// do; the auxiliary boxes add it themselves.
constexpr const char* kFoot = "LimitsTravel  DetailValues (ResultsButton)";
constexpr const char* kDashes = "-----------------------------------------";

using tItem = std::pair<const char*, std::string>;

std::string P(const t3Dpoint& p) { return VectorToText10(p); }
std::string R(double v) { return RealToText10(v); }

// Joins each label directly to its value, so the blanks inside a label are what line up the
// columns. The head may itself hold a line break, and an item with an empty value, such as the row
// of dashes, becomes a plain separator line.
void Box(const std::string& head, std::initializer_list<tItem> items, bool foot = true) {
  std::vector<std::string> lines{head};
  for (const auto& [label, value] : items) lines.push_back(label + value);
  if (foot) lines.emplace_back(kFoot);
  platform::ShowMessage(platform::Lines(lines));
}

// Where the line through two points reaches the height z; -99 each when it runs level.
std::string Projection(const t3Dpoint& a, const t3Dpoint& b, double z) {
  // The exact comparison guards the division below; a line that is only nearly level is still
  // projected.
  if (a.Z == b.Z) return R(-99.0) + R(-99.0);
  // The fraction t is not limited to 0..1, so a height beyond either point extrapolates the line.
  // With a = (0, 10, 0), b = (2, 20, 10) and z = 5, t is 0.5 and the text holds 1 and 15.
  const double t = (z - a.Z) / (b.Z - a.Z);
  return R(a.X + t * (b.X - a.X)) + R(a.Y + t * (b.Y - a.Y));
}

// The value at z on the straight line through (z0, v0) and (z1, v1).
double Between(double z0, double v0, double z1, double v1, double z) { return v0 + (z - z0) / (z1 - z0) * (v1 - v0); }

}  // namespace

// Shows its boxes one after another from the shared sweep state, which it only reads: the solved
// points belong to whatever lower and steer angles the state holds at the call.
void DetailValues(const std::string& title, const std::string& side) {
  const tLimitsTravelState& s = LimitsTravelState;
  const std::string head = title + " " + side;
  Box(head, {{"SideSign", R(s.SideSign)},
             {"StaticA", P(s.StaticA)},
             {"StaticB", P(s.StaticB)},
             {"StaticC", P(s.StaticC)},
             {"StaticD", P(s.StaticD)},
             {"StaticE", P(s.StaticE)},
             {"StaticF", P(s.StaticF)},
             {"StaticS", P(s.StaticS)},
             {"StaticT", P(s.StaticT)},
             {"T oppo ", P(s.StaticToppo)},
             {"StaticH", P(s.StaticH)},
             {"StaticK", P(s.StaticK)},
             {"StaticN", P(s.StaticN)},
             {"Tire Diameter", R(s.TireDiameter)}});
  // Each static ball joint stands directly above its solved counterpart, StaticB over LowerBJ and
  // StaticE over UpperBJ, so the movement can be read off pair by pair.
  Box(head, {{"LowerAngle", R(s.LowerAngle)},
             {"SteerAngle", R(s.SteerAngle)},
             {"StaticB/low", P(s.StaticB)},
             {"LowerBJ = ", P(s.LowerBJ)},
             {"StaticE/upp", P(s.StaticE)},
             {"UpperBJ = ", P(s.UpperBJ)},
             {"SolveSteerT ", P(s.SolveSteerT)},
             {"SolveSteerS ", P(s.SolveSteerS)},
             {"SolveContact", P(s.SolveContact)},
             {"Camber and Toe", R(s.Camber) + R(s.Toe)}});
  if (s.HaveMacPherson) {
    // The last row carries the line from SolveUprigG through UpperBJ to the height of StaticE, so
    // its X and Y can be compared with the StaticE row just above it.
    Box("MacPherson Strut analysis\n" + head, {{"LowerAngle", R(s.LowerAngle)},
                                               {"SteerAngle", R(s.SteerAngle)},
                                               {"StaticB/low", P(s.StaticB)},
                                               {"LowerBJ = ", P(s.LowerBJ)},
                                               {"SolveLowerG", P(s.SolveLowerG)},
                                               {"SolveUprigG", P(s.SolveUprigG)},
                                               {"StaticE/upp", P(s.StaticE)},
                                               {"UpperBJ = ", P(s.UpperBJ)},
                                               {"StaticE = ", P(s.StaticE)},
                                               {"ProjX, Y =", Projection(s.SolveUprigG, s.UpperBJ, s.StaticE.Z)}});
    // This box appears only within 0.001 of a lower angle of 10: 10.0005 shows it, 10.01 does not.
    // Its last row uses fixed figures instead of the state, and both interpolations are taken at
    // their own end height, so the fraction is 1 and they give 0 and 21.
    if (std::abs(s.LowerAngle - 10.0) < 0.001)
      Box("MacPherson Strut analysis / Tarvix3 verification\n" + head,
          {{"LowerAngle", R(s.LowerAngle)},
           {"StaticE = ", P(s.StaticE)},
           {"ProjX, Y =",
            R(Between(5.87982, -0.00424, 24.509, 0.0, 24.509)) + R(Between(5.87982, 24.9046, 24.509, 21.0, 24.509))}});
  }
  // Every answer other than Yes counts as a refusal.
  const auto yes = [](const char* question) {
    return platform::AskQuestion(question, platform::Buttons::YesNo, platform::Answer::No) == platform::Answer::Yes;
  };
  // The flag is tested first, so without a drag link the question is never asked.
  if (s.HaveDragLink && yes("Do you want to see DRAG-LINK points?")) {
    Box(head,
        {{"StaticDragP", P(s.StaticDragP)},
         {"StaticDragQ", P(s.StaticDragQ)},
         {"StaticDragX", P(s.StaticDragX)},
         {"StaticDragY", P(s.StaticDragY)},
         {"StaticDragR", P(s.StaticDragR)},
         {"StaticT is ", P(s.StaticT)},
         {kDashes, ""},
         {"SolveDragP ", P(s.SolveDragP)},
         {"SolveDragQ ", P(s.SolveDragQ)},
         {"SolveDragX ", P(s.SolveDragX)},
         {"SolveDragY ", P(s.SolveDragY)},
         {"SolveDragR ", P(s.SolveDragR)},
         {"SolveSteerT ", P(s.SolveSteerT)}},
        false);
    // The idler side shares the drag link's condition and answer; it has no question of its own.
    Box(head,
        {{"StaticIdleP", P(s.StaticIdleP)},
         {"StaticIdleQ", P(s.StaticIdleQ)},
         {"StaticIdleX", P(s.StaticIdleX)},
         {"StaticIdleR", P(s.StaticIdleR)},
         {"StaticToppo", P(s.StaticToppo)},
         {kDashes, ""},
         {"SolveIdleP ", P(s.SolveIdleP)},
         {"SolveIdleQ ", P(s.SolveIdleQ)},
         {"SolveIdleX ", P(s.SolveIdleX)},
         {"SolveIdleR ", P(s.SolveIdleR)},
         {"SteeringBoxRation", R(s.SteeringBoxRation)}},
        false);
  }
  // Asked whether or not the drag link was shown; a refusal ends the listing.
  if (!yes("Do you want to see AUXILIARY points?")) return;
  // The presence test sits inside, so the header and the value texts of an absent part are still
  // formatted by the caller before the call drops them. Each box repeats both angles, which lets
  // it be read apart from the others.
  const auto item = [&](bool present, const std::string& header, std::initializer_list<tItem> items) {
    if (!present) return;
    std::vector<std::string> lines{head, header, "LowerAngle" + R(s.LowerAngle), "SteerAngle" + R(s.SteerAngle)};
    for (const auto& [label, value] : items) lines.push_back(label + value);
    lines.emplace_back(kFoot);
    platform::ShowMessage(platform::Lines(lines));
  };
  // The flag given here is the same one that item tests, so a header that reaches the screen
  // reports it as set; the attach number is the part that varies.
  const auto header = [](const char* name, bool flag, int attach) {
    return name + BooleanToTRUEfalse(flag) + " Attach " + std::to_string(attach);
  };
  // The five parts follow in a fixed order, each with its static points first and then the solved
  // point and the solved angle or distance.
  item(s.Draw_BellCrank, header("Draw_BellCrank ", s.Draw_BellCrank, s.BellCrankAttach),
       {{"StaticP = ", P(s.StaticP)},
        {"StaticQ = ", P(s.StaticQ)},
        {"StaticM = ", P(s.StaticM)},
        {"StaticW = ", P(s.StaticW)},
        {"SolveBellCrankW", P(s.SolveBellCrankW)},
        {"SolveBellCrankAngle", R(s.SolveBellCrankAngle)}});
  item(s.Draw_Spring, header("Draw_Spring ", s.Draw_Spring, s.SpringAttach),
       {{"StaticU = ", P(s.StaticU)},
        {"StaticV = ", P(s.StaticV)},
        {"SolveSpringV", P(s.SolveSpringV)},
        {"SolveSpringDist", R(s.SolveSpringDist)}});
  item(s.Draw_Shock, header("Draw_Shock  ", s.Draw_Shock, s.ShockAttach),
       {{"StaticUshk", P(s.StaticUshk)},
        {"StaticVshk", P(s.StaticVshk)},
        {"SolveShockV", P(s.SolveShockV)},
        {"SolveShockDist", R(s.SolveShockDist)}});
  item(s.Draw_Poten, header("Draw_Poten ", s.Draw_Poten, s.PotenAttach),
       {{"StaticUpot", P(s.StaticUpot)},
        {"StaticVpot", P(s.StaticVpot)},
        {"SolvePotenV", P(s.SolvePotenV)},
        {"SolvePotenDist", R(s.SolvePotenDist)}});
  item(s.Draw_Swaybar, header("Draw_Swaybar ", s.Draw_Swaybar, s.SwaybarAttach),
       {{"StaticX = ", P(s.StaticX)},
        {"StaticY = ", P(s.StaticY)},
        {"StaticZ = ", P(s.StaticZ)},
        {"StaticR = ", P(s.StaticR)},
        {"SolveSwaybarR", P(s.SolveSwaybarR)},
        {"SolveSwaybarAngle", R(s.SolveSwaybarAngle)}});
}

}  // namespace bars
