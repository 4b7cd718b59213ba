/*
 * Ties a value-row code and a box to a field of the geometry record and turns that field into the
 * text the panel shows. ValueRowField chooses the field; ValueRowShown reads through it and
 * adjusts the track and contact patch values, which are not shown as stored. TrackShown supplies
 * the track of code 300, taking it from HubHalfTrack when it is measured at the hubs.
 * RefreshTrackCells writes the track again, because rows 7 and 9 can show the same stored field.
 */
#include "mainwindow/editing/edit_row_values.h"

#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/sketch_parameters.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"

namespace {

using R = TSuspensionGeometryRecord;

// The two rows a code may stand in; a code with a single place repeats it, so 302 is accepted in
// row 8 only, while 300 is accepted in rows 1 and 7.
struct tRowsOfCode {
  int code, row1, row2;
};
constexpr tRowsOfCode kRowsOfCodes[] = {
    {300, 1, 7}, {301, 2, 8}, {302, 8, 8}, {303, 9, 9}, {310, 1, 1}, {311, 2, 2}, {312, 3, 3},
    {313, 4, 4}, {314, 5, 5}, {315, 6, 6}, {401, 5, 5}, {402, 7, 7}, {403, 8, 8}, {411, 1, 1},
    {412, 2, 2}, {413, 3, 3}, {414, 4, 4},
};

// FIX_Extra[side, k], k 1 to 12: rows 1 and 2 hold the right side, 3 and 4 the left.
double& FixExtra(R& g, bool left, int k) { return g.FIX_Extra[(left ? 3 : 1) + (k - 1) / 6][(k - 1) % 6 + 1]; }

double& Coordinate(tGeoPoint& p, int box) { return box == 0 ? p.X : box == 1 ? p.Y : p.Z; }

// Reads the same two settings as TrackShown, so the caption and the number beside it must be
// changed together.
std::string WheelbaseTrackLabel(bool left) {
  const auto& s = MainWindowSettings;
  const char* track = s.Theight ? (s.Track ? "half-track/hub, tire diam" : "track/hub, tire diam")
                                : (s.Track ? "half-track, tire diam" : "track, tire diameter");
  return std::string(left ? "Wheelbase_Offset, " : "Wheelbase, ") + track;
}

const char* FixedLabel(int code) {
  switch (code) {
    case 301: return "Camber, Toesteer, Toe span";
    case 302: return "Toe-inch span, Steering Box";
    case 303: return "Tire contact patch";
    case 310: return "Rim width, wheel offset, spacer";
    case 311: return "Aspect ratio, Spacer Diam";
    case 312: return "Hub length, Diameter";
    case 313: return "Upright, Lower, Upper size";
    case 314: return "Steering Tie-rod, Rack";
    case 315: return "Frame rails, DriveShaft";
    case 401: return "Offsets and Spacer";
    case 402: return "Upper A-arm checks";
    case 403: return "Lower A-arm checks";
    case 411: return "Upper A-Arm Fixture location";
    case 412: return "Lower A-Arm Fixture location";
    case 413: return "Steering Tie-rod FIX location";
    case 414: return "Half-track and Radius";
    default: return "";
  }
}

}  // namespace

bool IsValueRowOf(int row, int code) {
  for (const tRowsOfCode& rows : kRowsOfCodes)
    if (rows.code == code) return row == rows.row1 || row == rows.row2;
  return false;
}

// The pointer goes into the caller's record, so writing through it changes the file's data.
// Several boxes share a field: 300 and 303 both reach the track, and 301 Z and 302 X both reach
// Toe_Inch_Span.
double* ValueRowField(R& g, int code, int box, bool left) {
  const auto side = [left](double& right, double& leftValue) { return left ? &leftValue : &right; };
  const auto size = [&g](int p) { return &SolidModelSize(g.SKP, p); };
  const auto pick = [box](double* x, double* y, double* z) { return box == 0 ? x : box == 1 ? y : z; };
  switch (code) {
    case 300:
      return pick(side(g.Wheelbase, g.Wheelbase_Offset), side(g.Track_Loaded, g.Track_Unload),
                  side(g.Tire_Diameter_Loaded, g.Tire_Diameter_Unload));
    case 301:
      return pick(side(g.Camber_Setting_Loaded, g.Camber_Setting_Unload),
                  side(g.Toe_Setting_Loaded, g.Toe_Setting_Unload), &g.Toe_Inch_Span);
    // The steering box's ratio and its sense: the left side has no second box of its own.
    case 302: return pick(left ? nullptr : &g.Toe_Inch_Span, &g.Steering_BoxRatio, left ? nullptr : &g.Steering_Box_Sign);
    case 303:
      return pick(side(g.Wheelbase_Loaded, g.Wheelbase_Offset), side(g.Track_Loaded, g.Track_Unload),
                  side(g.TireBottom_Loaded, g.TireBottom_Unload));
    case 310:
      return pick(side(g.Rim_Width_Loaded, g.Rim_Width_Unload), side(g.Wheel_Offset_Loaded, g.Wheel_Offset_Unload),
                  side(g.Wheel_Spacer_Loaded, g.Wheel_Spacer_Unload));
    // The solid model's sizes, by their place in the table of sizes.
    case 311: return pick(&g.Tire_Aspect_Ratio, nullptr, size(0));
    // Codes 311 to 315 ignore the side: left and right reach the same sizes, so a change made on
    // one side shows on the other.
    case 312: return pick(nullptr, size(2), size(1));
    case 313: return pick(size(3), size(4), size(5));
    case 314: return pick(size(6), size(7), nullptr);
    case 315: return pick(size(9), size(10), nullptr);
    // The fixture rows split k 1 to 9 without overlap: 401 takes 1, 2 and 9, 402 takes 3 to 5, 403
    // takes 6 to 8. For k 9 the right side reads FIX_Extra[2][3] and the left FIX_Extra[4][3].
    case 401: return pick(&FixExtra(g, left, 1), &FixExtra(g, left, 2), &FixExtra(g, left, 9));
    case 402: return &FixExtra(g, left, 3 + box);
    case 403: return &FixExtra(g, left, 6 + box);
    case 411:
    case 412:
    case 413:
    // The code less 410 is the column, 1 to 4: code 413 on the left side is FIXcoords[2][3].
    case 414: return &Coordinate(g.FIXcoords[left ? 2 : 1][code - 410], box);
    default: return nullptr;
  }
}

tValueRowShown ValueRowShown(const R& g, int code, bool left) {
  tValueRowShown shown;
  shown.Label = code == kWheelbaseTrackRow ? WheelbaseTrackLabel(left) : FixedLabel(code);
  auto& record = const_cast<R&>(g);  // only read
  for (int box = 0; box < 3; ++box) {
    const double* field = ValueRowField(record, code, box, left);
    if (!field) continue;
    double value = *field;
    if (code == kWheelbaseTrackRow && box == 1) value = TrackShown(g, left);
    // The contact patch is stored relative to the origin, so X and Z get the origin added. Y is
    // halved whatever the half-track setting says: a track of 1500 shows as 750.
    if (code == kContactPatchRow)
      value = box == 0 ? g.Points[0].X + value : box == 1 ? value * 0.5 : g.Points[0].Z + value;
    shown.Text[static_cast<std::size_t>(box)] = BoxText(value);
  }
  // Box Z has no field on the left side, so the loop has left it blank for this text.
  if (code == kToeSpanBoxRow && left) shown.Text[2] = "not used";
  return shown;
}

// The hub calculation fills two points, and only the lateral coordinate of the first is used. Its
// last input is the contact patch's X field, Wheelbase_Loaded or Wheelbase_Offset, not Wheelbase.
double HubHalfTrack(const R& g, bool left) {
  double hubX = 0, hubY = 0, hubZ = 0, extX = 0, extY = 0, extZ = 0;
  if (left)
    GeoMath::DetermineHubPoints(ProgramOptions.UseNewSteer, g.Track_Unload, g.Tire_Diameter_Unload,
                                g.Camber_Setting_Unload, g.Toe_Setting_Unload, g.Wheelbase_Offset, hubX, hubY, hubZ,
                                extX, extY, extZ);
  else
    GeoMath::DetermineHubPoints(ProgramOptions.UseNewSteer, g.Track_Loaded, g.Tire_Diameter_Loaded,
                                g.Camber_Setting_Loaded, g.Toe_Setting_Loaded, g.Wheelbase_Loaded, hubX, hubY, hubZ,
                                extX, extY, extZ);
  return hubY;
}

double TrackShown(const R& g, bool left) {
  const auto& s = MainWindowSettings;
  // The hub value is already a half and is doubled for a whole track, while the stored ground
  // track is whole and is halved: a hub half of 700 shows as 700 or 1400, a stored 1500 as 750 or
  // 1500.
  if (s.Theight) {
    const double half = HubHalfTrack(g, left);
    return s.Track ? half : 2.0 * half;
  }
  const double track = left ? g.Track_Unload : g.Track_Loaded;
  return s.Track ? track * 0.5 : track;
}

void RefreshTrackCells(int editedRow, const std::string& /*caller*/) {
  if (!VerifyEditFileOpen()) return;
  auto& st = MainWindowState;
  // The flag is saved and put back rather than set to true, so a caller that had already turned
  // the handlers off still finds them off afterwards.
  const bool live = st.EditsLive;
  st.EditsLive = false;
  const R& g = st.GeoFile(st.nGeoFeature).Geometry();
  const bool left = st.Display.EditSides == 2;
  auto& panel = EditPanelState;
  // An editedRow of 0 refreshes both rows. The code check keeps the track out of a row that now
  // shows something else.
  if (editedRow != 1 && panel.RowVariable[7] == kWheelbaseTrackRow)
    panel.Row(7).BoxText(tAxis::Y) = BoxText(TrackShown(g, left));
  if (editedRow != 2 && panel.RowVariable[9] == kContactPatchRow)
    panel.Row(9).BoxText(tAxis::Y) = BoxText((left ? g.Track_Unload : g.Track_Loaded) * 0.5);
  st.EditsLive = live;
}
