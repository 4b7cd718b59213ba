/*
 * Keeps up to two marked points, one for each side of the car, and draws them over the main
 * picture as text columns with a square and a leader. GEOmarkPointUpdate fills the columns from
 * the current file's geometry and asks for a repaint; DrawEditedPoint later draws from the stored
 * columns without looking at the geometry again. The single-file display is a separate switch that
 * changes the shared display options and must be started before it can be restored.
 */
#include "mainwindow/compute/edited_point.h"

#include <cmath>

#include "body/vehicle_assembly.h"
#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/program_settings.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/solver_model.h"

tEditedPointDisplay EditedPointDisplay;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { EditedPointDisplay.Reset(); });

namespace {

constexpr int kHalfTrackRow = 303, kTrackRow = 300;
constexpr int kHubCentre = 13;
// Twins further apart than this make a symmetric file's point asymmetric.
constexpr double kTwinTolerance = 0.001;
constexpr int kMarkerHalf = 5, kMarkerPen = 3;

bool ShowEditPoint() { return MainWindowSettings.ShowEditPoint; }

// Null when no file is current, when the current number is beyond the open files, or when its slot
// is not in use; callers must test for it.
tGeometryUnit* CurrentFile() {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return nullptr;
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  return file.InUse() ? &file : nullptr;
}

// Files count from 1 and the option entries from 0, so file 1 is entry 0.
bool& FileShownFlag(int k) { return DisplayOptions.GeoDisplayOptions.Data[static_cast<std::size_t>(k - 1)].On; }

// The pixel of a point on the main picture, when the file's vehicle has been drawn.
bool PointPixel(tGeometryUnit& file, const tGeoPoint& p, int& x, int& y) {
  const TSuspensionGeometryRecord& g = file.Geometry();
  if (!g.Model || !g.Model->pVehicle) return false;
  const t3Dbody& body = *g.Model->pVehicle;
  const tPlotFrame frame = body.PlotFrame();
  if (!frame.InUse) return false;
  std::int32_t px = 0, py = 0;
  body.PointToPixel(VectorToPoint(p.X, p.Y, p.Z), px, py);
  // PointToPixel's result is taken relative to the plot frame, so the frame's corner is added to
  // reach picture coordinates.
  x = frame.Left + px;
  y = frame.Top + py;
  return true;
}

// The column shows point `number` at P (Y as the user reads it), marked on the picture.
void ShowPoint(tPointColumn& column, tGeometryUnit& file, int number, tGeoPoint p) {
  // Starting from an empty column drops the track value and marker of whatever was shown before.
  // When no pixel can be found, Marker stays false and only the text is drawn.
  column = tPointColumn{};
  column.Shown = true;
  column.Number = number;
  column.X = p.X, column.Y = p.Y, column.Z = p.Z;
  column.Marker = PointPixel(file, p, column.PixelX, column.PixelY);
}

void ReportAsymmetricTwin(int n, const tGeoPoint& right, const tGeoPoint& left) {
  platform::ShowMessage(platform::Lines({"ERROR  Symmetric file has Asymmetric point " + std::to_string(n),
                                         "X-axis " + R10(right.X) + R10(left.X), "Y-axis " + R10(right.Y) + R10(left.Y),
                                         "Z-axis " + R10(right.Z) + R10(left.Z),
                                         "RazOvuva  GEOmarkPointUpdate  of a Symmetric file"}));
}

bool Differs(const tGeoPoint& a, const tGeoPoint& b) {
  // Each axis is tested by itself: twins 0.0008 apart on all three axes still count as equal.
  return std::fabs(a.X - b.X) > kTwinTolerance || std::fabs(a.Y - b.Y) > kTwinTolerance ||
         std::fabs(a.Z - b.Z) > kTwinTolerance;
}

void DrawColumn(const tPointColumn& column, bool left, int h, int w, platform::Canvas& canvas) {
  if (!column.Shown) return;
  const int x = left ? 2 : canvas.Width() - w;
  const std::array<std::string, 4> lines = PointColumnLines(column);
  // The four lines take rows 5 to 8, which is why the leader starts at row 9, just below them.
  for (int i = 0; i < 4; ++i) canvas.TextOut(x, (5 + i) * h, lines[static_cast<std::size_t>(i)]);
  if (!column.Marker) return;
  // The canvas is shared with the rest of the picture, so the pen is put back after the marker.
  const platform::Pen pen = canvas.pen;
  canvas.pen.width = kMarkerPen;
  const int px = column.PixelX, py = column.PixelY;
  canvas.MoveTo(px - kMarkerHalf, py - kMarkerHalf);
  canvas.LineTo(px + kMarkerHalf, py - kMarkerHalf);
  canvas.LineTo(px + kMarkerHalf, py + kMarkerHalf);
  canvas.LineTo(px - kMarkerHalf, py + kMarkerHalf);
  canvas.LineTo(px - kMarkerHalf, py - kMarkerHalf);
  // The leader runs from the column's inner edge to the side of the square facing it.
  canvas.MoveTo(left ? 2 + w + 4 : x, 9 * h);
  canvas.LineTo(left ? px - kMarkerHalf : px + kMarkerHalf, py);
  canvas.pen = pen;
}

}  // namespace

void StartSingleFileDisplay() {
  auto& st = MainWindowState;
  auto& d = EditedPointDisplay;
  // A second start while the display is active must do nothing, or the highlighting already
  // switched off would be saved as the user's setting.
  if (!ShowEditPoint() || st.SingleFileDisplay) return;
  st.SingleFileDisplay = true;
  auto& options = DisplayOptions.GeoDisplayOptions;
  d.SavedSolidHighlight = options.SolidHighlight;
  options.SolidHighlight = false;
  for (int k = 1; k <= st.nGeoFiles; ++k) {
    d.SavedFileShown[static_cast<std::size_t>(k - 1)] = FileShownFlag(k);
    FileShownFlag(k) = k == st.nGeoFeature;
  }
  d.Right = d.Left = tPointColumn{};
}

void RestoreAllFilesDisplay() {
  auto& st = MainWindowState;
  auto& d = EditedPointDisplay;
  if (!ShowEditPoint() || !st.SingleFileDisplay) return;
  st.SingleFileDisplay = false;
  for (int k = 1; k <= st.nGeoFiles; ++k) FileShownFlag(k) = true;
  DisplayOptions.GeoDisplayOptions.SolidHighlight = d.SavedSolidHighlight;
}

// Stores what the edited row should show and then has the files painted. When one side alone is
// edited, the other side's column is cleared first. The two early exits leave the columns
// untouched and paint nothing.
void GEOmarkPointUpdate(int n, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& d = EditedPointDisplay;
  if (!ShowEditPoint() || st.EditJigMode != 0) return;
  const int sides = st.Display.EditSides;
  if (sides == 1) d.Left = tPointColumn{};
  if (sides == 2) d.Right = tPointColumn{};
  tGeometryUnit* file = CurrentFile();
  if (n >= 0 && n < 2 * kLeftTwinOffset && file) {
    const TSuspensionGeometryRecord& g = file->Geometry();
    tGeoPoint p = g.Points[static_cast<std::size_t>(n)];
    // Left-side points are stored with positive Y.
    if (n >= kLeftTwinOffset) p.Y = -p.Y;
    ShowPoint(n >= kLeftTwinOffset ? d.Left : d.Right, *file, n, p);
    // With both sides edited, a right-side point brings its left twin along; a left-side point
    // fills the left column only.
    if (sides == 0 && n >= 1 && n < kLeftTwinOffset) {
      tGeoPoint twin = g.Points[static_cast<std::size_t>(LeftTwin(n))];
      // The comparison uses the stored points, before the twin's Y is negated for display;
      // afterwards every pair off the centre line would differ.
      if (!g.Want_Asymmetric && Differs(g.Points[static_cast<std::size_t>(n)], twin))
        ReportAsymmetricTwin(n, g.Points[static_cast<std::size_t>(n)], twin);
      twin.Y = -twin.Y;
      ShowPoint(d.Left, *file, LeftTwin(n), twin);
    }
  } else if ((n == kTrackRow || n == kHalfTrackRow) && file) {
    const TSuspensionGeometryRecord& g = file->Geometry();
    // Each half-track comes from its own track figure, while the track shown is their mean.
    // Track_Loaded 1500 and Track_Unload 1480 give Y 750 on the right, -740 on the left and a
    // track of 1490. Both row codes are stored as the half-track number, and Marker keeps its
    // default of false.
    const double track = (g.Track_Loaded + g.Track_Unload) / 2.0;
    const tGeoPoint& right = g.Points[kHubCentre];
    const tGeoPoint& left = g.Points[LeftTwin(kHubCentre)];
    d.Right = tPointColumn{true, kHalfTrackRow, right.X, g.Track_Loaded / 2.0, right.Z, track};
    d.Left = tPointColumn{true, kHalfTrackRow, left.X, -g.Track_Unload / 2.0, left.Z, track};
  } else {
    d.Right = d.Left = tPointColumn{};
  }
  hooks.PaintFiles();
}

void RefreshEditPointDudi(int rowVariable, tMainWindowHooks& hooks) {
  // Both columns are cleared here because GEOmarkPointUpdate may return early or fill just one of
  // them.
  EditedPointDisplay.Right = EditedPointDisplay.Left = tPointColumn{};
  GEOmarkPointUpdate(rowVariable, hooks);
}

std::array<std::string, 4> PointColumnLines(const tPointColumn& c) {
  if (c.Number == kHalfTrackRow)
    return {"Half-Track", "Y lateral " + R10(c.Y), "Track     " + R10(c.Track), std::string(20, ' ')};
  if (c.Number >= 0 && c.Number <= 2 * kLeftTwinOffset)
    return {"Point " + std::to_string(c.Number), "X Fore-aft" + R10(c.X), "Y lateral " + R10(c.Y),
            "Z vertical" + R10(c.Z)};
  // An unset column, number -1, gives four empty lines.
  return {};
}

void DrawEditedPoint(platform::Canvas& canvas) {
  const auto& d = EditedPointDisplay;
  if (!d.Right.Shown && !d.Left.Shown) return;
  const int h = canvas.TextHeight("X") + 2;
  // Measuring a fixed sample keeps the right column's edge from moving as the digits change.
  const int w = canvas.TextWidth("Z vertical   XXX.XXX");
  DrawColumn(d.Right, false, h, w, canvas);
  DrawColumn(d.Left, true, h, w, canvas);
}
