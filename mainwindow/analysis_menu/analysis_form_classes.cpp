// The frame's table of form classes. Each row is what its form's window shows and does
// beyond the common behaviour; the layouts are the rectangles the form's ResizeForm puts
// its memo and paint boxes in, as sums in the form's width W and height H. Layouts that
// hang on the size of a panel the form fills itself (the spring-motion and the kingpin
// explanation forms, the bump-steer form's panels inside) are the form's own.

#include "mainwindow/analysis_menu/analysis_form_classes.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/form_state_strings.h"

namespace {

using W = tFrameWhen;
using S = tFrameShow;
using K = tMultipleKind;
using R = tMultipleRange;

// A length holds no pixels until FrameLayout resolves it: a left or a width is worked out from the
// form's width, a top or a height from its height. The same D(...) in the wrong column of a
// rectangle therefore compiles and quietly follows the other dimension.
constexpr tFrameLength F(int v) { return FixedLength(v); }
constexpr tFrameLength L(int v) { return Less(v); }
// Times × ((D + add) div divide) + plus.
constexpr tFrameLength D(int times, int add, int divide, int plus) { return {times, add, divide, plus}; }

// A control placed and shown, placed and hidden, placed only, or only shown or hidden.
constexpr tFrameRect Shown(const char* c, W when, tFrameLength l, tFrameLength t, tFrameLength w, tFrameLength h) {
  return {c, when, true, l, t, w, h, S::Show};
}
constexpr tFrameRect Hidden(const char* c, W when, tFrameLength l, tFrameLength t, tFrameLength w, tFrameLength h) {
  return {c, when, true, l, t, w, h, S::Hide};
}
// Keep leaves the control's visibility out of the rule. It suits a box that no state of its form
// hides, such as Memo1, which only changes size when the graph goes on or off.
constexpr tFrameRect At(const char* c, W when, tFrameLength l, tFrameLength t, tFrameLength w, tFrameLength h) {
  return {c, when, true, l, t, w, h, S::Keep};
}
// The lengths stay empty because FrameLayout resolves them only for rules that place. Hiding a box
// this way says nothing of its bounds, so the rule for the opposite state has to give them again
// when it shows the box.
constexpr tFrameRect Visible(const char* c, W when, bool shown) {
  return {c, when, false, {}, {}, {}, {}, shown ? S::Show : S::Hide};
}

// ---- right-hand columns ----
constexpr tColumnControl kHalfshaftColumn[] = {{"DoneButton", 96},    {"FontButton", 96},    {"PrintButton", 96},
                                               {"HelpButton", 96},    {"GraphCheckBox", 96}, {"SideRadioGroup", 96},
                                               {"MultipleLabel", 96}, {"MultipleEdit", 96}};
constexpr tColumnControl kDriveshaftColumn[] = {{"DoneButton", 96}, {"FontButton", 96},    {"PrintButton", 96},
                                                {"HelpButton", 96}, {"GraphCheckBox", 96}, {"MultiplePanel", 96}};
constexpr tColumnControl kSpringLowerLinkColumn[] = {
    {"DoneButton", 96}, {"DetailButton", 96}, {"HelpButton", 96}, {"PlotPanel", 96}};
// The number is the distance from the form's right edge to the control's left edge: 80 in a form
// 800 wide puts DoneButton at 720. Tops and sizes are not given, so the column only slides
// sideways as the form is resized.
constexpr tColumnControl kWattsColumn[] = {
    {"DoneButton", 80}, {"HelpButton", 80}, {"ViewRadioGroup", 80}, {"EstimateButton", 80}};
constexpr tColumnControl kPanhardColumn[] = {{"DoneButton", 80}, {"HelpButton", 80}};
constexpr tColumnControl kAuxiliaryColumn[] = {{"DoneButton", 96}, {"HelpButton", 96}, {"DrawPanel", 96}};
constexpr tColumnControl kRotationColumn[] = {{"ComputeButton", 88}, {"CancelButton", 88}, {"HelpButton", 88}};
constexpr tColumnControl kThirdColumn[] = {{"DoneButton", 112},   {"FontButton", 112}, {"PrintButton", 112},
                                           {"HelpButton", 112},   {"ShowButton", 112}, {"TbarButton", 112},
                                           {"MultiplePanel", 112}};
constexpr tColumnControl kPitchColumn[] = {{"DoneButton", 96},        {"FontButton", 96},  {"PrintButton", 96},
                                           {"HelpButton", 96},        {"RightButton", 96}, {"LeftButton", 96},
                                           {"ViewSideRadioGroup", 96}};
constexpr tColumnControl kAckermannColumn[] = {{"DoneButton", 96},       {"HelpButton", 96},     {"SpellingButton", 96},
                                               {"JeantaudCheckBox", 96}, {"NetSteerButton", 96}, {"CalculusButton", 96},
                                               {"MultiplePanel", 96},    {"DesignPanel", 96}};
constexpr tColumnControl kLoadColumn[] = {{"DoneButton", 96},    {"FontButton", 96},       {"PrintButton", 96},
                                          {"HelpButton", 96},    {"TireDeflCheckBox", 96}, {"DetailCheckBox", 96},
                                          {"ForcesCheckBox", 96}};
// The panel moves as one control. The rows that use this column also name it as their ColumnPanel,
// and FrameControlNames then lists it once.
constexpr tColumnControl kButtonPanelColumn[] = {{"ButtonPanel", 88}};
constexpr tColumnControl kSpringMotionColumn[] = {{"DoneButton", 88}, {"HelpButton", 88}};
constexpr tColumnControl kTierodColumn[] = {{"AcceptButton", 96},   {"CancelButton", 96},      {"HelpButton", 96},
                                            {"SideRadioGroup", 96}, {"ThreeViewCheckBox", 96}, {"MultipleLabel", 88},
                                            {"MultipleEdit", 96}};
constexpr tColumnControl kBumpSteerColumn[] = {{"AcceptButton", 88},  {"CancelButton", 88},  {"SideRadioGroup", 88},
                                               {"MultiplePanel", 88}, {"SweepCheckBox", 88}, {"RackCheckBox", 88}};
constexpr tColumnControl kSteerAxisColumn[] = {{"DoneButton", 96},       {"GraphCheckBox", 96}, {"TierodCheckBox", 96},
                                               {"AckermanCheckBox", 96}, {"FontButton", 96},    {"PrintButton", 96},
                                               {"HelpButton", 96}};

// ---- memo and paint boxes ----
constexpr tFrameRect kHalfshaftLayout[] = {
    Shown("PaintBox1", W::GraphOn, F(8), F(96), L(127), L(143)),
    At("Memo1", W::GraphOn, F(8), F(8), L(127), F(73)),
    Visible("PaintBox1", W::GraphOff, false),
    At("Memo1", W::GraphOff, F(8), F(8), L(127), L(56)),
};
// Top and height belong together: the box starts at 216 and is 263 less than the form's height, so
// it ends 47 above the bottom edge (553 in a height of 600). Moving the top down by 10 means
// taking 10 more off the height. With the graph off the memo takes over the box's space, which is
// why both states size the memo.
constexpr tFrameRect kDriveshaftLayout[] = {
    Shown("PaintBox1", W::GraphOn, F(8), F(216), L(127), L(263)),
    At("Memo1", W::GraphOn, F(8), F(8), L(127), F(193)),
    Visible("PaintBox1", W::GraphOff, false),
    At("Memo1", W::GraphOff, F(8), F(8), L(127), L(56)),
};
constexpr tFrameRect kSpringLowerLinkLayout[] = {At("PaintBox1", W::Always, F(8), F(168), L(119), L(215))};
// Both the Watts link and the Panhard rows use this layout, so a change here moves the box in both
// forms. The box ends 23 short of the right edge, beyond the left edge of their columns at 80, so
// the column has only the 200 pixels above the box to itself.
constexpr tFrameRect kLinkLayout[] = {At("PaintBox1", W::Always, F(8), F(200), L(31), L(255))};
constexpr tFrameRect kAuxiliaryLayout[] = {At("PaintBox1", W::Always, F(8), F(296), L(31), L(343))};
constexpr tFrameRect kRotationLayout[] = {At("PaintBox1", W::Always, F(8), F(136), L(31), L(183))};
constexpr tFrameRect kThirdLayout[] = {
    At("Memo1", W::Always, F(8), F(8), L(135), F(217)),
    At("PaintBox1", W::Always, F(8), F(240), L(135), L(287)),
};
constexpr tFrameRect kPitchLayout[] = {
    At("Memo1", W::Always, F(8), F(8), L(127), F(217)),
    At("PaintBox1", W::Always, F(8), F(240), L(127), L(287)),
};
// w = (W - 127) div 2 - 8 and h = (H - 287) div 2 - 8.
constexpr tFrameLength kAckW = D(1, -127, 2, -8), kAckH = D(1, -287, 2, -8);
// Each mode states the visibility of both side boxes, so going from any of the three modes to
// another leaves none behind. In a form 800 by 700, mode 3 gives kAckW = 673 div 2 - 8 = 328 and
// kAckH = 413 div 2 - 8 = 198. PaintBox1 spans 8 to 336 and the other two start at 352; the right
// box spans 240 to 438 in height and the left one 454 to 652, so every gap is 16.
constexpr tFrameRect kAckermannLayout[] = {
    At("Memo1", W::Always, F(8), F(8), L(127), F(217)),
    At("PaintBox1", W::Mode1, F(8), F(240), L(127), L(287)),
    Visible("RightPaintBox", W::Mode1, false),
    Visible("LeftPaintBox", W::Mode1, false),
    At("PaintBox1", W::Mode2, F(8), F(240), kAckW, L(287)),
    Shown("RightPaintBox", W::Mode2, D(1, -127, 2, 16), F(240), kAckW, L(287)),
    Visible("LeftPaintBox", W::Mode2, false),
    At("PaintBox1", W::Mode3, F(8), F(240), kAckW, L(287)),
    Shown("RightPaintBox", W::Mode3, D(1, -127, 2, 16), F(240), kAckW, kAckH),
    Shown("LeftPaintBox", W::Mode3, D(1, -127, 2, 16), D(1, -287, 2, 248), kAckW, kAckH),
};
// h = (H - 47) div 3 - 8; the boxes in three columns with the tire deflections, else two.
constexpr tFrameLength kLoadTop = D(2, -47, 3, 8), kLoadH = D(1, -47, 3, -8);
// In a height of 647 a third is 200: the memo spans 8 to 392 and the boxes 408 to 600. Three
// columns in a width of 644 are 200 wide and start at 8, 216 and 424; two columns in a width of
// 636 are 300 wide and start at 8 and 316. Widths and lefts must keep the same divisor and offset,
// or the gaps of 8 drift with the form's size.
constexpr tFrameRect kLoadLayout[] = {
    At("Memo1", W::Always, F(8), F(8), L(127), D(2, -47, 3, -16)),
    At("PaintBox1", W::CheckOn, F(8), kLoadTop, D(1, -44, 3, 0), kLoadH),
    At("PaintBox2", W::CheckOn, D(1, -44, 3, 16), kLoadTop, D(1, -44, 3, 0), kLoadH),
    Shown("PaintBox3", W::CheckOn, D(2, -44, 3, 24), kLoadTop, D(1, -44, 3, 0), kLoadH),
    At("PaintBox1", W::CheckOff, F(8), kLoadTop, D(1, -36, 2, 0), kLoadH),
    At("PaintBox2", W::CheckOff, D(1, -36, 2, 16), kLoadTop, D(1, -36, 2, 0), kLoadH),
    Hidden("PaintBox3", W::CheckOff, L(96), kLoadTop, F(75), kLoadH),
};
// In a width of 800 the left box spans 8 to 385 and the right one 400 to 777. The tire plane,
// caster and kingpin layouts share these two lengths, so a change shifts the pairs in all three.
constexpr tFrameLength kHalfW = D(1, 0, 2, -23), kHalfLeft = D(1, 0, 2, 0);
constexpr tFrameRect kTirePlaneLayout[] = {
    At("PaintBox1", W::Always, F(8), F(280), kHalfW, L(327)),
    At("PaintBox2", W::Always, kHalfLeft, F(280), kHalfW, L(327)),
};
// The data box starts at a fixed 560 and is 664 less than the form's width, so it is 136 wide at
// the row's WideFrom of 800 and would have no width left at 664. The Narrow rule hides it well
// before that; lowering WideFrom eats into this margin.
constexpr tFrameRect kCasterLayout[] = {
    At("PlanViewPaintBox", W::Always, F(8), F(304), kHalfW, L(351)),
    At("SideViewPaintBox", W::Always, kHalfLeft, F(304), kHalfW, L(351)),
    Visible("DataPaintBox", W::Narrow, false),
    Shown("DataPaintBox", W::Wide, F(560), F(8), L(664), F(273)),
};
// RangeRadioGroup is written out in full because its last field, Resize, must be false: the group
// is moved to 544, 8 but keeps its own size, and its empty width and height are not meant to be
// applied. At a width of 800 the data box is only 40 wide, as it starts at 656, while the scroll
// bar below it is 136.
constexpr tFrameRect kKingpinTheoryLayout[] = {
    At("RearViewPaintBox", W::Always, F(8), F(304), kHalfW, L(351)),
    At("SideViewPaintBox", W::Always, kHalfLeft, F(304), kHalfW, L(351)),
    Visible("DataViewPaintBox", W::Narrow, false),
    Visible("SteerScrollBar", W::Narrow, false),
    Visible("RangeRadioGroup", W::Narrow, false),
    Shown("DataViewPaintBox", W::Wide, F(656), F(8), L(760), F(249)),
    Shown("SteerScrollBar", W::Wide, F(560), F(264), L(664), F(17)),
    {"RangeRadioGroup", W::Wide, true, F(544), F(8), {}, {}, S::Show, false},
};
constexpr tFrameRect kTierodLayout[] = {At("PaintBox1", W::Always, F(8), F(240), L(31), L(287))};
// w = (W - 29) div 2 - 8; the panels' insides are the form's own.
constexpr tFrameLength kBumpW = D(1, -29, 2, -8);
// In a width of 829 kBumpW is 392, so the panels span 8 to 400 and 416 to 808. CorrelPanel gets
// bounds in the Narrow state too, though it is hidden there, so it does not keep those of the last
// wide layout.
constexpr tFrameRect kBumpSteerLayout[] = {
    At("VehiclePanel", W::Always, F(8), F(416), kBumpW, L(460)),
    At("BumpSteerPanel", W::Always, D(1, -29, 2, 16), F(416), kBumpW, L(460)),
    Shown("CorrelPanel", W::Wide, F(552), F(8), L(656), F(401)),
    Hidden("CorrelPanel", W::Narrow, F(264), F(328), F(337), F(105)),
};
// The two check boxes are in this form's column as well, so FrameLayout returns two entries for
// each: one that sets the left edge and one that only shows or hides. Neither entry replaces the
// other.
constexpr tFrameRect kSteerAxisLayout[] = {
    Shown("GraphPanel", W::GraphOn, L(96), F(260), F(75), F(345)),
    Visible("TierodCheckBox", W::GraphOn, true),
    Visible("AckermanCheckBox", W::GraphOn, true),
    Shown("PaintBox1", W::GraphOn, F(8), F(96), L(127), L(143)),
    At("Memo1", W::GraphOn, F(8), F(8), L(127), F(73)),
    Visible("GraphPanel", W::GraphOff, false),
    Visible("TierodCheckBox", W::GraphOff, false),
    Visible("AckermanCheckBox", W::GraphOff, false),
    Visible("PaintBox1", W::GraphOff, false),
    At("Memo1", W::GraphOff, F(8), F(8), L(127), L(56)),
};

using C = tClosingButtons;
using Side = tSideChoice;

// Fills in what each form has to state; every other field keeps the default of tFrameClass until
// the row's lambda in MakeClasses changes it. Column and layout are passed as spans, which do not
// own their elements, so they must refer to arrays that outlive the table, as the constexpr ones
// above do.
tFrameClass Row(const char* cls, const char* caption, int help, std::span<const tColumnControl> column,
                std::span<const tFrameRect> layout) {
  tFrameClass row;
  row.Class = cls;
  row.CaptionPrefix = caption;
  row.HelpContext = help;
  row.Column = column;
  row.Layout = layout;
  return row;
}

// Builds the rows in the order FrameClasses hands them out. A class name should occur once, since
// FindFrameClass stops at the first match and a second row of that name would never be found.
std::vector<tFrameClass> MakeClasses() {
  std::vector<tFrameClass> rows;
  // The row is taken by value, so each lambda changes its own copy. The lambda has to run before
  // push_back, which copies the row; a change made afterwards would not reach the table.
  auto add = [&rows](tFrameClass row, auto&& more) {
    more(row);
    rows.push_back(row);
  };
  add(Row("THalfshaftForm", "Halfshaft Angle Analysis of ", 1234, kHalfshaftColumn, kHalfshaftLayout),
      [](tFrameClass& r) {
        r.Multiple = K::Real, r.MultipleText = " 100.0", r.MultipleRange = R::Positive;
        r.Side = Side::Shown, r.SideRelayout = true;
        r.Graph = r.Font = r.Print = true, r.UncheckGraph = true;
      });
  add(Row("TDriveshaftForm", "Driveshaft Angle Analysis of ", 3920, kDriveshaftColumn, kDriveshaftLayout),
      [](tFrameClass& r) {
        // SteppedMultiple takes and returns an int, so a multiple such as 0.5 could not go through
        // it. The rows with UpDown all pair K::Integer with AtLeastOne.
        r.Multiple = K::Integer, r.MultipleText = "100", r.MultipleRange = R::AtLeastOne, r.UpDown = true;
        r.Graph = r.Font = r.Print = true;
      });
  add(Row("TGeoSpringLowerLinkForm", "Spring attached to Lower Link analysis for ", 1229, kSpringLowerLinkColumn,
          kSpringLowerLinkLayout),
      [](tFrameClass& r) {
        r.Multiple = K::IntegerAsReal, r.MultipleText = " 100", r.MultipleRange = R::Positive;
        r.Side = Side::Shown;
      });
  add(Row("TGeoWattsLinkForm", "Watts Link analysis of ", 4150, kWattsColumn, kLinkLayout), [](tFrameClass&) {});
  add(Row("TGeoPanhardForm", "Panhard rod analysis of ", 4100, kPanhardColumn, kLinkLayout), [](tFrameClass&) {});
  add(Row("TAuxiliaryForm", "Auxiliary Analysis of ", 1219, kAuxiliaryColumn, kAuxiliaryLayout), [](tFrameClass& r) {
    r.MinWidth = 720;
    r.Multiple = K::Real, r.MultipleText = " 100", r.MultipleRange = R::Positive;
    r.Side = Side::Shown, r.ViewFont = false;
  });
  add(Row("TRotationPointForm", "Rotation Point Analysis for ", 5200, kRotationColumn, kRotationLayout),
      [](tFrameClass& r) { r.StateKey = "GeoSetupParms", r.Closing = C::ComputeCancel, r.ViewFont = false; });
  add(Row("TGeoThird", "Third Spring calculations of ", 1221, kThirdColumn, kThirdLayout), [](tFrameClass& r) {
    r.StateKey = "GeoThirdParms", r.FittedNotice = "Geo3rd uses ProgramPosition";
    r.Multiple = K::Integer, r.MultipleText = "100", r.MultipleRange = R::AtLeastOne, r.UpDown = true;
    r.Font = r.Print = true;
  });
  add(Row("TGeoPitchCenterForm", "Pitch Center Analysis of ", 1213, kPitchColumn, kPitchLayout), [](tFrameClass& r) {
    r.StateKey = "GeoPitchParms";
    r.Font = r.Print = true;
  });
  add(Row("TAckermanForm", "Ackermann Analysis of ", 3820, kAckermannColumn, kAckermannLayout), [](tFrameClass& r) {
    r.Multiple = K::Integer, r.MultipleText = " 100", r.MultipleRange = R::AtLeastOne;
    r.UpDown = r.ZeroTest = true;
  });
  add(Row("TGeoLoadAnalysisForm", "Load Analysis of ", 1224, kLoadColumn, kLoadLayout),
      [](tFrameClass& r) { r.Font = r.Print = true, r.ViewFont = false; });
  add(Row("TGeoTirePlaneForm", "Tire Plane Analysis of ", 1257, kButtonPanelColumn, kTirePlaneLayout),
      [](tFrameClass& r) {
        r.Multiple = K::Real, r.MultipleText = "  100", r.MultipleRange = R::Any;
        r.Side = Side::Shown, r.ReadyFirst = true, r.ColumnPanel = "ButtonPanel";
      });
  // A help context of 0 goes with a Help kind set in the lambda, here and in the two NoButton
  // rows. The empty layout makes FrameLayout return the column alone.
  add(Row("TGeoSpringMotionForm", "Spring Motion Analysis of ", 0, kSpringMotionColumn, {}),
      [](tFrameClass& r) { r.Help = tHelpKind::NotBuilt, r.ReadyFirst = true; });
  add(Row("TGeoCasterTheoryForm", "Caster Analysis of ", 1262, kButtonPanelColumn, kCasterLayout), [](tFrameClass& r) {
    r.Multiple = K::Real, r.MultipleText = "  100", r.MultipleRange = R::Any;
    // WideFrom is the width at which the layout's Wide rules take over from the Narrow ones, so a
    // row whose layout uses either needs it set.
    r.Side = Side::AsymmetricOnly, r.ReadyFirst = true, r.ColumnPanel = "ButtonPanel", r.WideFrom = 800;
  });
  add(Row("TGeoKingpinExplainForm", "Explain Kingpin for ", 0, kButtonPanelColumn, {}), [](tFrameClass& r) {
    r.StateKept = false, r.Help = tHelpKind::NoButton, r.ReadyFirst = true, r.ColumnPanel = "ButtonPanel";
  });
  add(Row("TGeoKingpinTheoryForm", "Kingpin Analysis of ", 1263, kButtonPanelColumn, kKingpinTheoryLayout),
      [](tFrameClass& r) {
        r.Multiple = K::Real, r.MultipleText = "  100", r.MultipleRange = R::Any;
        r.Side = Side::AsymmetricOnly, r.ReadyFirst = true, r.ColumnPanel = "ButtonPanel", r.WideFrom = 800;
      });
  add(Row("TTierodAnalysisForm", "Steering Tierod Analysis of ", 3550, kTierodColumn, kTierodLayout),
      [](tFrameClass& r) {
        r.MinWidth = 680, r.Closing = C::AcceptCancel;
        r.Multiple = K::Real, r.MultipleText = "  100.0", r.MultipleRange = R::Positive;
        r.Side = Side::AsymmetricOnly, r.SideRelayout = r.SideConfirms = true;
      });
  add(Row("TGeoIndepBumpSteerForm", "Total Bump Steer for ", 0, kBumpSteerColumn, kBumpSteerLayout),
      [](tFrameClass& r) {
        r.Closing = C::AcceptCancel, r.Help = tHelpKind::NoButton;
        r.Multiple = K::IntegerAsReal, r.MultipleText = " 100", r.MultipleRange = R::Any;
        r.Side = Side::AsymmetricOnly, r.ViewFont = false, r.WideFrom = 880;
      });
  add(Row("TSteerAxisForm", "Steering Axis Analysis of ", 3800, kSteerAxisColumn, kSteerAxisLayout),
      [](tFrameClass& r) {
        r.Side = Side::Shown, r.SideRelayout = true;
        r.Graph = r.Font = r.Print = true, r.UncheckGraph = true;
      });
  return rows;
}

// The table is built on the first call, which C++ makes happen once even with several threads, and
// is const from then on. That is what lets FindFrameClass hand out pointers into it: the vector
// never grows, so its rows never move.
const std::vector<tFrameClass>& Classes() {
  static const std::vector<tFrameClass> classes = MakeClasses();
  return classes;
}

// Decides whether a rule holds in the present state. Wide and Narrow are exact opposites around
// WideFrom: with 800, a width of 800 is wide and 799 is narrow. A DrawMode other than 1, 2 or 3
// matches no mode rule, which leaves just the Always ones. The parameter W hides the alias of that
// name, so the cases spell out tFrameWhen.
bool Applies(const tFrameRect& rect, const tFrameClass& frame, int W, const tFrameLayoutState& state) {
  switch (rect.When) {
    case tFrameWhen::Always: return true;
    case tFrameWhen::GraphOn: return state.GraphOn;
    case tFrameWhen::GraphOff: return !state.GraphOn;
    case tFrameWhen::Mode1: return state.DrawMode == 1;
    case tFrameWhen::Mode2: return state.DrawMode == 2;
    case tFrameWhen::Mode3: return state.DrawMode == 3;
    case tFrameWhen::CheckOn: return state.CheckOn;
    case tFrameWhen::CheckOff: return !state.CheckOn;
    case tFrameWhen::Wide: return W >= frame.WideFrom;
    case tFrameWhen::Narrow: return W < frame.WideFrom;
  }
  return false;
}

}  // namespace

// The division comes before the multiplication and drops the remainder, so multiples of a third
// stay in step with the third itself: {2, -47, 3, 8} at 649 is 2 * (602 div 3) + 8 = 408, not 409.
// Nothing is clamped here: {1, -127, 2, -8} at 100 gives -13 - 8 = -21.
int tFrameLength::Of(int D) const {
  // Without a multiple of the form's size the length is a fixed one, whatever D is.
  if (Times == 0) return Plus;
  return Times * ((D + Add) / (Divide == 0 ? 1 : Divide)) + Plus;
}

std::span<const tFrameClass> FrameClasses() { return Classes(); }

// Compares the whole name, case included, and returns null for a class without a row, so the
// result needs a test before use. A pointer that is found stays valid as long as the table, until
// the program ends.
const tFrameClass* FindFrameClass(std::string_view className) {
  const auto& classes = Classes();
  const auto found = std::ranges::find_if(classes, [className](const tFrameClass& c) { return c.Class == className; });
  return found == classes.end() ? nullptr : &*found;
}

// Turns a form's tables into concrete positions for one size and state, column first and then the
// rules that apply, in table order. It touches no window and keeps nothing between calls, so it
// has to be called again after a resize or a change of graph, mode or check box.
std::vector<tPlacedControl> FrameLayout(const tFrameClass& frame, int W, int H, const tFrameLayoutState& state) {
  std::vector<tPlacedControl> placed;
  for (const tColumnControl& c : frame.Column) {
    tPlacedControl p;
    p.Control = c.Control;
    p.Place = true;
    // Only Left is worked out for a column control; Top, Width and Height keep their defaults and
    // carry no meaning here.
    p.Resize = false;
    p.Column = true;
    p.Left = W - c.FromRight;
    placed.push_back(p);
  }
  for (const tFrameRect& rect : frame.Layout) {
    if (!Applies(rect, frame, W, state)) continue;
    tPlacedControl p;
    p.Control = rect.Control;
    p.Place = rect.Place;
    p.Resize = rect.Resize;
    p.Show = rect.Show;
    // A rule that only shows or hides leaves the four numbers at their defaults, so they may be
    // read only when Place is set.
    if (rect.Place) {
      p.Left = rect.Left.Of(W);
      p.Top = rect.Top.Of(H);
      p.Width = rect.Width.Of(W);
      p.Height = rect.Height.Of(H);
    }
    placed.push_back(p);
  }
  return placed;
}

// Gathers the controls of every state, not just the present one, so a box that is hidden now is
// named too. The halfshaft form gives ten names: eight from the column, then PaintBox1 and Memo1,
// each of which has two rules.
std::vector<std::string> FrameControlNames(const tFrameClass& frame) {
  std::vector<std::string> names;
  const auto add = [&names](const char* name) {
    // Compares the text rather than the pointers, because the same control is named by separate
    // literals in the column and the layout.
    if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
  };
  if (frame.ColumnPanel) add(frame.ColumnPanel);
  for (const tColumnControl& c : frame.Column) add(c.Control);
  for (const tFrameRect& r : frame.Layout) add(r.Control);
  return names;
}

// One step up is half as much again and one step down two thirds, cut to a whole number: 100 goes
// up to 150 and down to 66. Because of the cut a step back need not return to the start, as 66
// goes up to 99. The result is not held to any tMultipleRange; MultipleInRange tests that
// separately.
int SteppedMultiple(int multiple, bool up) {
  // Wide enough that no typed whole number overflows on its way up.
  const long long m = multiple;
  // Multiplying first keeps the fraction until the division. The largest int, 2147483647, steps up
  // to 3221225470, which fits a long long and is then clamped back to the largest int.
  const long long stepped = up ? m * 15 / 10 : m * 10 / 15;
  return static_cast<int>(
      std::clamp<long long>(stepped, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// 0.5 passes Positive but not AtLeastOne, and 0 passes only Any. A value that is not a number
// fails both comparisons, yet Any lets it through.
bool MultipleInRange(tMultipleRange range, double value) {
  switch (range) {
    case tMultipleRange::Positive: return value > 0.0;
    case tMultipleRange::AtLeastOne: return value >= 1.0;
    case tMultipleRange::Any: return true;
  }
  return false;
}

// Returns a reference, so an assignment through it changes the stored string itself, and forms
// with the same StateKey share one string.
std::string& FrameFormState(const tFrameClass& frame) { return FormStateString(frame.StateKey); }
