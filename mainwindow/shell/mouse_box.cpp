/*
 * Turns a mouse drag on the paint box into an action: choosing parts to edit, moving the picture,
 * or opening the point dialog. The drag is kept as two corners in MainWindowState, set by start,
 * drag and finish in that order, and the finish step chooses the action from the settings. Picking
 * converts the corners into point numbers and view-plane coordinates in the same state, where -1
 * stands for no point, and the edit steps read them from there. PickPoints must therefore run
 * before ProcessEditOption. Files that are not solved have no assembly and yield no picks.
 */
#include "mainwindow/shell/mouse_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/analysis_menu/part_editors.h"
#include "mainwindow/state/graphic_notes_windows.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "views/point_picking.h"

namespace {

std::string N(int value) { return std::to_string(value); }

// Compares without wrapping the angle, so 360 does not count as 0. That is why CurrentViewKind
// tests both 180 and -180.
bool Near(double angle, double target) { return std::fabs(angle - target) <= 0.001; }

// The current front file's solved vehicle, or null.
tGeometryUnit* CurrentFile() {
  auto& st = MainWindowState;
  // The check against MaxGeoFiles keeps the slot number within the array even if the count of open
  // files were larger.
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles || st.nGeoFeature > MaxGeoFiles) return nullptr;
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  return file.InUse() ? &file : nullptr;
}

// A result other than null also proves that there is a current file with a Model, and PickPoints
// relies on this. The pointer is borrowed from the Model and must not be kept or deleted.
t3Dbody* CurrentAssembly() {
  tGeometryUnit* file = CurrentFile();
  if (!file || !file->Geometry().Model) return nullptr;
  return file->Geometry().Model->pVehicle.get();
}

// The coordinates of a point in the plane of a rear, side or plan view.
void InViewPlane(tViewKind kind, double x, double y, double z, double& h, double& v) {
  // Rear shows y across and z up, side shows x and z, plan shows x and y.
  h = kind == tViewKind::Rear ? y : x;
  v = kind == tViewKind::Plan ? y : z;
}

// Tests the lower limits alone; ValidMouseBox adds the upper ones, for which it needs the size of
// the paint box.
bool CornersOnPaintBox() {
  const auto& st = MainWindowState;
  return st.MouseBoxStartX >= 0 && st.MouseBoxStartY >= 0 && st.MouseBoxEndX >= 0 && st.MouseBoxEndY >= 0;
}

// The corner (x, y) in the plane of the view and the solved point drawn under it (none
// when no point is drawn near: a corner in empty space names no point).
void PickCorner(const t3Dbody& body, const TSuspensionGeometryRecord& g, tViewKind kind, int x, int y,
                int& point, double& h, double& v) {
  // On an early return the outputs keep what the caller put in them, so a point preset to -1 goes
  // on meaning none.
  const tPlotFrame frame = body.PlotFrame();
  if (!frame.InUse) return;
  if (kind == tViewKind::Rear || kind == tViewKind::Side || kind == tViewKind::Plan) {
    if (!frame.Inside(x - frame.Left, y - frame.Top) || frame.PlotFactor == 0.0) return;
    double X = 0.0, Y = 0.0, Z = 0.0;
    // Window pixels become offsets from the middle of the frame, with up positive. With Left 10, W
    // 400 and x 260 the point lies 260 - 10 - 200 = 50 to the right of the middle. DrawnOnPaintBox
    // does the opposite conversion, and the two must stay in step.
    body.UnprojectPoint(true, 0.0, x - frame.Left - frame.W / 2, frame.Top + frame.H / 2 - y, X, Y, Z);
    InViewPlane(kind, X, Y, Z, h, v);
  }
  // Runs for every view kind, since it compares positions on the screen and needs no view plane.
  point = NearestDrawnPoint(g, {x, y}, [&](const t3Dpoint& p) { return DrawnOnPaintBox(body, p); });
}

// A group of parts the mouse can choose: its right-side points (the left twins are
// these plus 100, unless the group has none).
struct tPartGroup {
  std::vector<int> Right;
  bool HasLeftTwins = true;
};

enum class tSideMatch { None, Right, Left };

// Both picks are tried on the right side before either is tried on the left. For the group 27, 28
// a pick of 127 gives 127 - 100 = 27 and so Left, but 127 together with 28 gives Right. A pick of
// -1 matches neither side.
tSideMatch Match(const tPartGroup& group) {
  const auto& st = MainWindowState;
  for (int picked : {st.PickedStartPoint, st.PickedEndPoint})
    if (std::find(group.Right.begin(), group.Right.end(), picked) != group.Right.end()) return tSideMatch::Right;
  if (!group.HasLeftTwins) return tSideMatch::None;
  for (int picked : {st.PickedStartPoint, st.PickedEndPoint})
    if (std::find(group.Right.begin(), group.Right.end(), picked - kLeftTwinOffset) != group.Right.end())
      return tSideMatch::Left;
  return tSideMatch::None;
}

bool FileIsAsymmetric() {
  bool dataAsymmetric = false;
  tGeometryUnit* file = CurrentFile();
  return file && file->IsAsymmetric(dataAsymmetric);
}

// A side chosen with the mouse is edited alone only where the sides differ.
void TakeSide(tSideMatch side) {
  // For a symmetric file EditSides keeps its value, whichever side was clicked.
  if (side == tSideMatch::None || !FileIsAsymmetric()) return;
  // 1 is right and 2 is left; 0, set for the lateral link, stands for no single side.
  MainWindowState.Display.EditSides = side == tSideMatch::Right ? 1 : 2;
}

// The edit number the edit panel works on; the panel is prepared by the caller.
void SelectEditNumber(int n) { MainWindowState.EditNumber = n; }

// Three pairs share one edit number here. ProcessEditJigPoints takes them apart again: 27 and 28
// are the spring, 61 and 62 the shock, 63 and 64 the data pot.
const tPartGroup kAuxiliary{{27, 28, 61, 62, 63, 64}};
const tPartGroup kSuspension{{1, 2, 3, 4, 5, 6, 7, 10, 11, 12}};
const tPartGroup kTieRod{{8, 9}};
const tPartGroup kDragLink{{51, 52, 53, 54, 55, 56}};
const tPartGroup kSwaybar{{33, 34, 35, 36}};
const tPartGroup kPivot{{29, 30, 31, 32}};
const tPartGroup kHalfshaft{{37, 38}};
// One link serves the whole axle, so there are no twins to look for on the left.
const tPartGroup kLateralLink{{71, 72}, false};
const tPartGroup kClearance{{41, 42, 43, 44}};
const tPartGroup kThirdSpring{{39, 40}};

// The order decides when several flags are set: a rear axle wins over a strut, and a strut over a
// five-link. Anything else is edited under number 1.
int SuspensionEditNumber(const TSuspensionGeometryRecord& g) {
  if (g.RearAxle_Type) return 12;
  if (g.MacPherson_Type) return g.MultiLinkStrut_Type ? 21 : 11;
  if (g.FiveLink_Type) return 15;
  return 1;
}

// A two-point member (spring, shock, data pot) chosen in the parts modes opens its
// editor on the side picked where the sides differ, on both where they do not.
bool OpenTwoPointMember(tSideMatch side, tTwoPointMember member, tMainWindowHooks& hooks) {
  if (side == tSideMatch::None) return false;
  // A left pick of 127 opens the left spring (2) in an asymmetric file and both springs (0) in a
  // symmetric one.
  const int sides = !FileIsAsymmetric() ? 0 : side == tSideMatch::Right ? 1 : 2;
  EditTwoPointMember(member, sides, hooks);
  return true;
}

}  // namespace

std::optional<tScreenPoint> DrawnOnPaintBox(const t3Dbody& body, const t3Dpoint& point) {
  const tPlotFrame frame = body.PlotFrame();
  if (!frame.InUse) return std::nullopt;
  double depth = 0.0, horizontal = 0.0, vertical = 0.0;
  body.ProjectPoint(point, depth, horizontal, vertical);
  // A point that projects to infinity or to no number counts as not drawn, which keeps it out of
  // the search for the nearest point.
  if (!std::isfinite(horizontal) || !std::isfinite(vertical)) return std::nullopt;
  return tScreenPoint{frame.Left + frame.W / 2 + horizontal, frame.Top + frame.H / 2 - vertical};
}

// testSpin matters for the side view alone; the other named views always need a spin of 0. An
// angle off by more than 0.001 makes the view General.
tViewKind CurrentViewKind(bool testSpin) {
  const tView3d& view = MainWindowState.View;
  const double e = view.Elevation, r = view.Rotation, s = view.Spin;
  if (Near(e, 0) && Near(r, 0) && Near(s, 0)) return tViewKind::Rear;
  if (Near(e, 0) && (Near(r, 180) || Near(r, -180)) && Near(s, 0)) return tViewKind::Front;
  if (Near(e, 0) && Near(r, 90) && (!testSpin || Near(s, 0))) return tViewKind::Side;
  if (Near(e, 90) && Near(r, 0) && Near(s, 0)) return tViewKind::Plan;
  return tViewKind::General;
}

std::optional<platform::CanvasRect> ValidMouseBox(int paintWidth, int paintHeight) {
  const auto& st = MainWindowState;
  if (!CornersOnPaintBox()) return std::nullopt;
  if (std::max(st.MouseBoxStartX, st.MouseBoxEndX) > paintWidth ||
      std::max(st.MouseBoxStartY, st.MouseBoxEndY) > paintHeight)
    return std::nullopt;
  // The corners are sorted, so the direction of the drag does not matter: a drag from (50, 80) to
  // (20, 30) gives the box 20, 30, 50, 80.
  return platform::CanvasRect{std::min(st.MouseBoxStartX, st.MouseBoxEndX), std::min(st.MouseBoxStartY, st.MouseBoxEndY),
                              std::max(st.MouseBoxStartX, st.MouseBoxEndX),
                              std::max(st.MouseBoxStartY, st.MouseBoxEndY)};
}

std::string MouseBoxSizeText() {
  const auto& st = MainWindowState;
  return platform::Lines({"The clipboard mouse box is " + N(st.MouseBoxStartX - st.MouseBoxEndX) + " by " +
                              N(st.MouseBoxStartY - st.MouseBoxEndY),
                          "Start corner " + N(st.MouseBoxStartX) + " " + N(st.MouseBoxStartY),
                          "Finish corner " + N(st.MouseBoxEndX) + " " + N(st.MouseBoxEndY)});
}

void StartMouseBox(int x, int y) {
  auto& st = MainWindowState;
  st.MouseBoxActive = true;
  st.MouseBoxDrawn = false;
  // Both corners start at the same place, so a click without a drag is a box of no size.
  st.MouseBoxStartX = st.MouseBoxEndX = x;
  st.MouseBoxStartY = st.MouseBoxEndY = y;
}

void DragMouseBox(int x, int y) {
  auto& st = MainWindowState;
  // Mouse moves without a started box must not disturb the corners of the last one.
  if (!st.MouseBoxActive) return;
  st.MouseBoxEndX = x;
  st.MouseBoxEndY = y;
  st.MouseBoxDrawn = true;
}

void FinishMouseBox(int x, int y, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.MouseBoxEndX = x;
  st.MouseBoxEndY = y;
  const int mode = MainWindowSettings.PermitProcessMouseEdit;
  // A release outside the paint box only ends the drag.
  if (CornersOnPaintBox()) {
    // The point dialog goes before part picking when both are switched on. The move of mode 4 is
    // tested separately further down.
    if (MainWindowSettings.ProcessMouse) {
      ProcessMouseClick(hooks);
    } else if (mode >= 1 && mode <= 3) {
      // Mode 3 selects edit numbers 201 to 203, so while one of these is being edited a further
      // pick is refused with this message.
      if (st.EditNumber > 200) {
        platform::ShowMessage(platform::Lines({"Do not select parts when editing", "EditNumber is " + N(st.EditNumber),
                                               "EditJigMode is " + N(st.EditJigMode)}));
      } else {
        PickPoints();
        ProcessEditOption(hooks);
      }
    }
    if (mode == 4) MoveCenters(hooks);
  }
  // Reached on every path, so a drag that did nothing also ends. The corners are kept and can
  // still be read afterwards.
  st.MouseBoxActive = st.MouseBoxDrawn = false;
}

void PickPoints() {
  auto& st = MainWindowState;
  // Cleared before the early return below, so that an unsolved file does not leave the picks of an
  // earlier drag in place.
  st.PickedStartPoint = st.PickedEndPoint = st.PickedValue = -1;
  const tViewKind kind = CurrentViewKind();
  t3Dbody* body = CurrentAssembly();
  if (!body) return;
  const TSuspensionGeometryRecord& g = CurrentFile()->Geometry();
  PickCorner(*body, g, kind, st.MouseBoxStartX, st.MouseBoxStartY, st.PickedStartPoint, st.PickStartH, st.PickStartV);
  PickCorner(*body, g, kind, st.MouseBoxEndX, st.MouseBoxEndY, st.PickedEndPoint, st.PickEndH, st.PickEndV);
  if (const t3Dvalues* values = g.Model->pValues.get())
    st.PickedValue = values->ValueAtPixel(st.MouseBoxStartX, st.MouseBoxStartY);
}

void ProcessEditOption(tMainWindowHooks& hooks) {
  const int mode = MainWindowSettings.PermitProcessMouseEdit;
  if (mode == 1) {
    // The panel is prepared only after a successful choice. On false, a message has been shown or
    // the member has opened its own editor.
    if (ProcessEditCarPoints()) hooks.PrepareEditPanel();
  } else if (mode == 2 || mode == 3) {
    if (ProcessEditJigPoints(mode, hooks)) hooks.PrepareEditPanel();
  } else {
    platform::ShowMessage("ProcessEditOption has PermitProcessMouseEdit= " + N(mode) + " undefined");
  }
}

bool ProcessEditCarPoints() {
  auto& st = MainWindowState;
  tGeometryUnit* file = CurrentFile();
  // Tries one group and, on a match, sets the side and the edit number. The calls are joined with
  // ||, so the first matching group wins: a box from point 27 to point 1 selects the auxiliary
  // parts, number 3, not the suspension.
  const auto choose = [](const tPartGroup& group, int editNumber) {
    const tSideMatch side = Match(group);
    if (side == tSideMatch::None) return false;
    TakeSide(side);
    SelectEditNumber(editNumber);
    return true;
  };
  if (file) {
    const TSuspensionGeometryRecord& g = file->Geometry();
    if (choose(kAuxiliary, 3) || choose(kSuspension, SuspensionEditNumber(g)) || choose(kTieRod, 2)) return true;
    // The match is tested apart from choose so that a file without drag-link steering gets its own
    // message and its edit number stays unchanged.
    if (Match(kDragLink) != tSideMatch::None) {
      if (!g.DragLink_Type) {
        platform::ShowMessage("This suspension does not have Drag-Link steering");
        return false;
      }
      return choose(kDragLink, 2);
    }
    if (choose(kSwaybar, 4) || choose(kPivot, 5) || choose(kHalfshaft, 6)) return true;
    if (Match(kLateralLink) != tSideMatch::None) {
      SelectEditNumber(13);
      // Has no sides to choose between, so the side left by an earlier pick is cleared.
      st.Display.EditSides = 0;
      return true;
    }
    if (choose(kClearance, 8) || choose(kThirdSpring, 10)) return true;
  }
  platform::ShowMessage(platform::Lines({"ProcessEditCarPoints undefined event", "PointP1 " + N(st.PickedStartPoint),
                                         "PointP2 " + N(st.PickedEndPoint)}));
  return false;
}

bool ProcessEditJigPoints(int mode, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  tGeometryUnit* file = CurrentFile();
  if (file) {
    // Returns false although something was opened: the member has its own editor, and the caller
    // must not prepare the edit panel for it.
    if (OpenTwoPointMember(Match({{27, 28}}), tTwoPointMember::Spring, hooks) ||
        OpenTwoPointMember(Match({{61, 62}}), tTwoPointMember::Shock, hooks) ||
        OpenTwoPointMember(Match({{63, 64}}), tTwoPointMember::DataPot, hooks))
      return false;
    // Mode 3 uses the same groups with numbers 100 higher. A pick of 105 matches 5 in the second
    // group and selects 102 in mode 2, 202 in mode 3.
    const int jig = mode == 3 ? 100 : 0;
    const std::pair<tPartGroup, int> arms[] = {{{{1, 2, 3}}, 101}, {{{4, 5, 6}}, 102}, {{{10, 11, 12}}, 103}};
    for (const auto& [group, editNumber] : arms) {
      const tSideMatch side = Match(group);
      if (side == tSideMatch::None) continue;
      TakeSide(side);
      SelectEditNumber(editNumber + jig);
      return true;
    }
  }
  // A negative number means no point and must not be looked up, so its description stays empty.
  const auto point = [](const char* label, int n) {
    return label + N(n) + " " + (n >= 0 ? GetPointDescription(n) : std::string());
  };
  platform::ShowMessage(platform::Lines({"ProcessEditJigPoints: ClosestValue" + RealToText10(st.PickedValue),
                                         point("PointP1 ", st.PickedStartPoint),
                                         point("PointP2 ", st.PickedEndPoint)}));
  return false;
}

void MoveCenters(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  t3Dbody* body = CurrentAssembly();
  // Without a solved current file there is no view to move the picture in.
  if (!body || !body->PlotFrame().InUse) {
    platform::ShowMessage("You must compute a geometry file before moving the graphic with the mouse.");
    return;
  }
  double factor = 0.0, width = 0.0, viewScale = 0.0;
  body->GetViewScale(factor, width, viewScale);
  // A view of no scale turns every drag into an infinite move.
  if (!std::isfinite(factor) || std::fabs(factor) < 1e-9) {
    platform::ShowMessage("The view has no scale: the graphic cannot be moved with the mouse.");
    return;
  }
  tViewDerivatives d;
  GetDerivsInverse(*body, d);
  const int dx = st.MouseBoxEndX - st.MouseBoxStartX;
  const int dy = st.MouseBoxStartY - st.MouseBoxEndY;  // upward positive
  // Pixels are turned into space through the inverse derivatives and then divided by the scale.
  // With dx = 100, dy = 0, dXdHoriz = 1 and a factor of 4, x is 25.
  const double x = (dx * d.dXdHoriz + dy * d.dXdVert) / factor;
  const double y = (dx * d.dYdHoriz + dy * d.dYdVert) / factor;
  const double z = (dx * d.dZdHoriz + dy * d.dZdVert) / factor;
  double x2 = 0.0, y2 = 0.0, z2 = 0.0;
  // A second calculation of the same move, shown beside the first in the question for comparison.
  // The move itself uses x, y and z.
  body->ScreenMoveToSpace(dx, dy, x2, y2, z2);
  if (!platform::AskYesNo(platform::Lines({"Move Centers", "Xadjust" + RealToText10(x) + RealToText10(x2),
                                           "Yadjust" + RealToText10(y) + RealToText10(y2),
                                           "Zadjust" + RealToText10(z) + RealToText10(z2),
                                           "Do you want to make this move?"})))
    return;
  // The centre moves against the drag, so the picture follows the mouse.
  st.View.ViewXcenter -= x;
  st.View.ViewYcenter -= y;
  st.View.ViewZcenter -= z;
  hooks.ShowViewValues();
  // The new centre is set even if preparation fails; the suspension is computed again only when
  // there is a current compute to repeat.
  if (GEOprepareCompute(hooks) && st.Compute.CurrentCompute >= 0)
    GEOcomputeSuspension(st.Compute.CurrentCompute, "MoveCenters", hooks);
}

void ProcessMouseClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  tGeometryUnit* file = CurrentFile();
  if (!file) return;
  PickPoints();
  // A side view counts whatever its spin.
  const tViewKind kind = CurrentViewKind(false);
  tPointDialogRequest request;
  if (kind == tViewKind::Rear || kind == tViewKind::Side || kind == tViewKind::Plan) {
    // The code below compares Mode with 1, 2 and 3 for rear, side and plan, so the values of
    // tViewKind must not be renumbered.
    request.Mode = static_cast<int>(kind);
    request.Reals[0] = st.PickStartH, request.Reals[1] = st.PickStartV;
    request.Reals[2] = st.PickEndH, request.Reals[3] = st.PickEndV;
  }
  // The points drawn at the corners are named in every view, a turned one too; only the
  // view-plane coordinates belong to the rear, side and plan views.
  request.PointOne = st.PickedStartPoint;
  request.PointTwo = st.PickedEndPoint;
  request.ValueIndex = st.PickedValue;
  const tPointDialogAnswer answer = hooks.ProcessPointDialog(request);
  // Switching the dialog off does not cancel the answer: its action is still carried out below.
  if (answer.Disable) {
    MainWindowSettings.ProcessMouse = false;
    hooks.PrepareMenus();
  }
  tView3d& view = st.View;
  if (answer.Action == 1) {
    if (request.Mode < 0) {
      platform::ShowMessage("RazOvuva  Unknown Case nAxis=" + N(request.Mode));
      return;
    }
    const double sh = request.Reals[0], sv = request.Reals[1], eh = request.Reals[2], ev = request.Reals[3];
    // The box the view was drawn in gives the picture's shape.
    const t3Dbody* body = CurrentAssembly();
    const tPlotFrame frame = body ? body->PlotFrame() : tPlotFrame{};
    const double w = frame.W > 0 ? frame.W : 1.0, h = frame.H > 0 ? frame.H : 1.0;
    // A side of the box of no size fits nothing: it leaves the scale to the other.
    const auto fit = [](double span, double factor) { return span <= 0.001 ? 100.0 : factor / span; };
    // Mode 3 swaps the two factors because the plan view takes its shape the other way round. In a
    // rear view of 800 by 400, a box 50 across and 20 up gives 100 / 50 = 2 here and 50 / 20 = 2.5
    // below.
    const double across = fit(std::fabs(sh - eh), request.Mode == 3 ? h * 100.0 / w : 100.0);
    const double up = fit(std::fabs(sv - ev), request.Mode == 3 ? 100.0 : h * 100.0 / w);
    // Sets the two coordinates lying in the view plane to the middle of the box; the depth
    // coordinate is left as it was.
    if (request.Mode == 1) view.ViewYcenter = (sh + eh) / 2, view.ViewZcenter = (sv + ev) / 2;
    if (request.Mode == 2) view.ViewXcenter = (sh + eh) / 2, view.ViewZcenter = (sv + ev) / 2;
    if (request.Mode == 3) view.ViewXcenter = (sh + eh) / 2, view.ViewYcenter = (sv + ev) / 2;
    // The smaller scale lets the whole box fit both ways, 2 in the example above. A box of no size
    // gives 100 from both.
    view.ViewScale = std::min(across, up);
    hooks.ShowViewValues();
  } else if (answer.Action == 2) {
    view.ViewScale /= 2;
    hooks.ShowViewValues();
  } else if (answer.Action == 0 &&
             NoteRectangleWanted(st.MouseBoxStartX, st.MouseBoxStartY, st.MouseBoxEndX, st.MouseBoxEndY)) {
    // The editor keeps its own size rather than the main window's.
    st.FitFormsToMain = false;
    st.DisplaySuspTrace = 7;
    OpenNoteOverDrag(st.MouseBoxStartX, st.MouseBoxStartY, st.MouseBoxEndX, st.MouseBoxEndY);
  }
  // A negative action leaves the picture as it is; the others draw it again, including an answer
  // of 0 that opened no note.
  if (answer.Action >= 0 && st.nGeoFiles > 0) hooks.DisplaySuspension(true);
}
