#include "views/solved_vehicle_display.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "core/file_path.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/part_display.h"
#include "platform/canvas.h"
#include "suspension/solver_model.h"
#include "views/display_panel_routing.h"
#include "views/sketch_vehicle.h"
#include "views/solved_position_values.h"
#include "views/solved_vehicle_marks.h"
#include "views/surface_generation.h"

namespace {

constexpr std::int32_t kTwoFileLayout = 121;  // box 1 above box 2, one file in each
constexpr std::int32_t kStaticLayout = 13;
constexpr std::int32_t kBorder = 3;
constexpr std::int32_t kWhite = 0;
constexpr std::int32_t kStaticBackground = 16;
constexpr platform::Color kSilver{192, 192, 192}, kYellow{255, 255, 0};

// The view of the file's seven 3-D values, in one plot box.
t3DviewPlotSettings FileView(const TSuspensionGeometryRecord& g, std::int32_t colour, std::int32_t plot) {
  const auto& v = g.View3D_Values;
  t3DviewPlotSettings view;
  view.PartColor = colour;
  view.ElevPass = v[1], view.RotPass = v[2], view.SpinPass = v[3];
  view.ViewCenterX = v[4], view.ViewCenterY = v[5], view.ViewCenterZ = v[6];
  view.ViewScale = v[7];
  view.LineStyle = 0;
  view.PassNplot = plot;
  return view;
}

// The model keeps a Panhard rod, and a line of the axle to it, for every axle with
// lateral location, a Watt's linkage too; without the rod's points they would be drawn
// from the origin.
bool IsAbsentPoint(const TSuspensionGeometryRecord& g, std::int32_t id) {
  constexpr std::int32_t kPanhardAxle = 71, kPanhardChassis = 72, kLeftTwin = 100;
  const std::int32_t n = id >= kLeftTwin ? id - kLeftTwin : id;
  return g.RearAxle_Type && !HasPanhardRod(g) && (n == kPanhardAxle || n == kPanhardChassis);
}

bool ReachesAbsentPoint(const TSuspensionGeometryRecord& g, const t3Dpart& part, const t3Dline& line) {
  const auto absent = [&](std::int32_t n) {
    return n >= 0 && static_cast<std::size_t>(n) < part.CurrentPoints.size() &&
           IsAbsentPoint(g, part.CurrentPoints[static_cast<std::size_t>(n)].ID);
  };
  return absent(line.Point1) || absent(line.Point2);
}

// Draws part i without the lines that reach a point the car does not have; a part left
// with no line is not drawn. The model's lines are as before afterwards.
void DrawPart(const TSuspensionGeometryRecord& g, t3Dbody& body, std::int32_t i, platform::Canvas& canvas,
              tViewPointNames& names) {
  t3Dpart* part = body.Parts[static_cast<std::size_t>(i)];
  if (part == nullptr) return;
  const std::int32_t count = part->NumberLines;
  std::vector<t3Dline> lines = part->Lines;
  const auto end = lines.begin() + (count + 1 > 0 ? count + 1 : 0);
  const auto kept = std::stable_partition(lines.begin(), end, [&](const t3Dline& line) {
    return !ReachesAbsentPoint(g, *part, line);
  });
  if (kept == end) {
    Draw3DviewPlot(body, i, canvas, &names);
    return;
  }
  if (kept == lines.begin()) return;
  // Counted before the swap: afterwards `kept` points into the part's own lines.
  const auto keptCount = static_cast<std::int32_t>(kept - lines.begin());
  std::swap(part->Lines, lines);
  part->NumberLines = keptCount - 1;
  Draw3DviewPlot(body, i, canvas, &names);
  std::swap(part->Lines, lines);
  part->NumberLines = count;
}

// The parts' point names, each once, go to `names` to be written over all the parts' lines.
void DrawParts(const TSuspensionGeometryRecord& g, t3Dbody& body, platform::Canvas& canvas, tViewPointNames& names) {
  for (std::int32_t i = 0; i <= body.NumberParts; ++i) DrawPart(g, body, i, canvas, names);
  names.TakeStyle();
}

// The colour number of a corner that did not close (red).
constexpr std::int32_t kFailureColour = 4;

// A part the corner of that side carries with its upright: the upright, its arms and the
// members on them.
bool CarriedByOpenCorner(const tKinematicModel& model, const t3Dpart* part) {
  const tPositionFailure& failure = model.Failure;
  const auto side = [&](bool right, std::initializer_list<const tPartSlot*> slots) {
    if (!failure.CornerMember[right ? 0 : 1]) return false;
    for (const tPartSlot* slot : slots)
      if (slot->get() == part) return true;
    return false;
  };
  return side(true, {&model.pUprightR, &model.pUpperR, &model.pLowerR, &model.pSpringR, &model.pShockR,
                     &model.pHalfsR}) ||
         side(false, {&model.pUprightL, &model.pUpperL, &model.pLowerL, &model.pSpringL, &model.pShockL,
                      &model.pHalfsL});
}

// The solved parts, a corner that did not close in the failure colour.
void DrawSolvedParts(const TSuspensionGeometryRecord& g, const tKinematicModel& model, t3Dbody& body,
                     const t3DviewPlotSettings& view, platform::Canvas& canvas, tViewPointNames& names) {
  if (!model.Failure.Failed()) {
    DrawParts(g, body, canvas, names);
    return;
  }
  t3DviewPlotSettings failed = view;
  failed.PartColor = kFailureColour;
  failed.UsePartColor = true;
  for (std::int32_t i = 0; i <= body.NumberParts; ++i) {
    const bool open = CarriedByOpenCorner(model, body.Parts[static_cast<std::size_t>(i)]);
    if (open) body.Set3DviewPlot(failed);
    DrawPart(g, body, i, canvas, names);
    if (open) body.Set3DviewPlot(view);
  }
  names.TakeStyle();
}

// Before a motion is computed: the design position, each part in a colour of its own.
void DrawStaticAssembly(TSuspensionGeometryRecord& g, const tSolidModelDrawing& d, int width, int height,
                        platform::Canvas& canvas) {
  ViewPlots.DefineViewPlots({kStaticLayout, kWhite, width, height, kBorder}, canvas);
  if (d.Primary) ViewPlots.ClearViewPlotArea(0, width, height, canvas);
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, width - 1, height - 1});
  t3Dbody* body = g.Model ? g.Model->pVehicleX.get() : nullptr;
  if (body == nullptr) return;
  tViewPointNames names(canvas);
  for (std::int32_t i = 0; i <= body->NumberParts; ++i) {
    t3DviewPlotSettings view = FileView(g, i % 15 + 1, 1);
    view.SecondColor = kStaticBackground;
    view.LabelColor = 4;
    view.UsePartColor = DisplayOptions.GeoDisplayOptions.pByFile;
    view.ShowGlobalNames = true;
    body->Set3DviewPlot(view);
    DrawPart(g, *body, i, canvas, names);
  }
  names.Draw();
}

// The solved parts in the file's view, with the view's axis triad and directions, and
// the design parts of the base car over them when it is shown. The solved parts' point
// names go to `names`, to be written once the values are.
void DrawWireViews(const TSuspensionGeometryRecord& g, tKinematicModel& model, std::int32_t colour,
                   std::int32_t plot, const tSolvedVehicleLabels& labels, platform::Canvas& canvas,
                   tViewPointNames& names) {
  const TGeoDisplayOptionsRecord& options = DisplayOptions.GeoDisplayOptions;
  t3DviewPlotSettings view = FileView(g, colour, plot);
  view.SecondColor = options.Back;
  view.LabelColor = labels.LabelColour;
  if (model.pVehicle) {
    view.UsePartColor = options.pByFile;
    // "ID points": the solved parts carry their point names.
    view.ShowGlobalNames = options.pShowID;
    model.pVehicle->Set3DviewPlot(view);
    DrawSolvedParts(g, model, *model.pVehicle, view, canvas, names);
    model.pVehicle->DrawAxisTriad(canvas);
    model.pVehicle->DrawViewDirections(canvas);
  }
  if (model.pVehicleX && options.pBaseCar.On) {
    view.PartColor = options.pBaseCar.Color;
    view.UsePartColor = true;
    view.ShowGlobalNames = false;
    model.pVehicleX->Set3DviewPlot(view);
    tViewPointNames none(canvas);
    DrawParts(g, *model.pVehicleX, canvas, none);
    none.Draw();
  }
}

// The labelled values of the solved position; a later file in the same box writes its
// values on the rows below the first file's, under the first file's labels.
// Gives back the blocks the values took.
std::vector<platform::CanvasRect> DrawValues(const TSuspensionGeometryRecord& g, t3Dvalues& store,
                                             std::int32_t colour, std::int32_t plot, std::int32_t passes,
                                             platform::Canvas& canvas) {
  const auto& v = g.View3D_Values;
  tValuesView values;
  values.PassNumber = ViewPlots.DrawCounts[static_cast<std::size_t>(plot - 1)];
  values.PlotNumber = plot;
  values.ElevPass = v[1], values.RotPass = v[2], values.SpinPass = v[3];
  values.CenterX = v[4], values.CenterY = v[5], values.CenterZ = v[6];
  values.ViewScale = v[7];
  values.ColorNumber = colour;
  values.Passes = std::max(passes, 1);
  return store.Draw3dValues(values, canvas);
}

// The file's name on a yellow label at the top right: of box 1, of box 2 for a later
// file of the two-file layout, or stacked by file number below the first file's label over
// a picture of another file; its right end stops short of a smaller box laid over the
// picture there (the 3-D views' insets). A glyph marked in its rows (the steering wheel)
// leaves it the wider room beside it. The label shows the name with its folders where that
// fits between its box's left edge and that right end, else the file's own name, else
// nothing. Gives back the label's rectangle (an empty one where nothing is drawn).
platform::CanvasRect DrawNameLabel(const TSuspensionGeometryRecord& g, const tSolidModelDrawing& d, bool nameOnly,
                                   int width, std::int32_t colour, platform::Canvas& canvas) {
  const std::int32_t layout = DisplayOptions.GeoDisplayOptions.Layout;
  const int h = canvas.TextHeight("X") + 2;
  std::int32_t own = 1;
  int y = ViewPlots.Box(1)->TopY + 2;
  int bottom = y + h + 2;
  if (d.Primary || layout == kTwoFileLayout) {
    if (d.FileNumber >= 2 && layout == kTwoFileLayout) {
      own = 2;
      y = ViewPlots.Box(2)->TopY + 2;
      bottom = y + h + 2;
    }
  } else {
    y += (std::max(d.FileNumber, 1) - 1) * (h + 4);
    bottom = y + h + 2;
  }
  int right = width;
  for (std::int32_t n = tViewPlots::kFirstBox; n <= tViewPlots::kLastBox; ++n) {
    const tPlotBox& other = *ViewPlots.Box(n);
    if (n == own || !other.InUse || other.LeftX <= ViewPlots.Box(own)->LeftX) continue;
    if (other.TopY < bottom && y - 2 < other.BottomY && other.LeftX < right) right = other.LeftX;
  }
  int left = std::max(ViewPlots.Box(own)->LeftX, 0);
  // The label's box runs 8 pixels left of its text; its ink keeps a clean pixel from a glyph.
  for (const platform::CanvasRect& glyph : canvas.MarkedGlyphs()) {
    if (!(glyph.top < bottom && y - 2 < glyph.bottom && glyph.left < right && left < glyph.right)) continue;
    if (right - glyph.right >= glyph.left - left) left = glyph.right + 1;
    else right = glyph.left - 1;
  }
  const auto fits = [&](const std::string& text) { return canvas.TextWidth(text) + 16 <= right - left; };
  const std::string ownName = FileNamePart(g.Suspension_File_Name);
  std::string label = nameOnly ? WithExtension(ownName, "") : g.Suspension_File_Name;
  if (!fits(label) && !nameOnly) label = ownName;
  if (!fits(label)) return {};
  const int x = right - 8 - canvas.TextWidth(label);
  canvas.pen.color = kYellow;
  canvas.brush = {kYellow, platform::BrushStyle::Solid};
  canvas.font.color = ColorOfNumber(colour);
  const platform::CanvasRect rect{x - 8, y - 2, right, bottom};
  canvas.Rectangle(rect);
  canvas.TextOut(x, y, label);
  return rect;
}

// What the point names keep clear of besides the values and the label: the smaller boxes
// laid over the plot box and box 1's axis triad.
void KeepClearOfTheBoxes(std::int32_t plot, bool triad, platform::Canvas& canvas, tViewPointNames& names) {
  const tPlotBox& box = *ViewPlots.Box(plot);
  for (std::int32_t n = tViewPlots::kFirstBox; n <= tViewPlots::kLastBox; ++n) {
    const tPlotBox& other = *ViewPlots.Box(n);
    if (n == plot || !other.InUse) continue;
    if (other.LeftX < box.RightX && box.LeftX < other.RightX && other.TopY < box.BottomY && box.TopY < other.BottomY)
      names.KeepClear({other.LeftX, other.TopY, other.RightX + 1, other.BottomY + 1});
  }
  if (triad && plot == 1) names.KeepClear(t3Dbody::AxisTriadArea(box, canvas));
}

}  // namespace

void Show3dGeometry(TSuspensionGeometryRecord& g, const tSolidModelDrawing& d, const tSolvedVehicleLabels& labels) {
  if (d.Canvas == nullptr) return;
  Trace("O_RivUze  Show3dGeometry");
  platform::Canvas& canvas = *d.Canvas;
  const int width = d.Width > 0 ? d.Width : canvas.Width();
  const int height = d.Height > 0 ? d.Height : canvas.Height();
  if (g.Prepared_Compute_Case < 1) {
    DrawStaticAssembly(g, d, width, height, canvas);
    return;
  }
  const TGeoDisplayOptionsRecord& options = DisplayOptions.GeoDisplayOptions;
  if (d.Primary) canvas.pen.color = platform::colors::Black;

  ViewPlots.DefineViewPlots({options.Layout, options.Back, width, height, kBorder}, canvas);
  if (d.ClearBox && d.Primary) {
    ViewPlots.ClearViewPlotArea(0, width, height, canvas);
  } else if (options.Layout == kTwoFileLayout) {
    // The band between the two files' boxes.
    const tPlotBox& top = *ViewPlots.Box(1);
    canvas.pen.color = kSilver;
    canvas.brush = {kSilver, platform::BrushStyle::Solid};
    canvas.Rectangle({top.LeftX, top.BottomY, top.RightX, ViewPlots.Box(2)->TopY});
    canvas.brush.color = ColorOfNumber(options.Back);
    canvas.pen.color = platform::colors::Black;
  }

  const std::size_t file = static_cast<std::size_t>(d.FileNumber >= 1 && d.FileNumber <= 5 ? d.FileNumber - 1 : 0);
  // The file's colour, unless it is the background's: its lines would not be seen.
  const std::int32_t colour = PartDisplayOptions.Visible(options.Data[file].Color);
  const std::int32_t plot = d.FileNumber >= 2 && options.Layout == kTwoFileLayout ? 2 : 1;
  ViewPlots.CountViewPlot(plot);

  tKinematicModel* model = g.Model.get();
  tViewPointNames names(canvas);
  if (model) {
    DrawWireViews(g, *model, colour, plot, labels, canvas, names);
    if (model->pValues) StoreRollCentreMark(g, *model->pValues);
    if (model->pVehicle) SketchRollCentre(g, *model->pVehicle, colour, canvas);
    // The solid model of this position, turned into the view the sketch paints it in.
    GenerateSurfaceSets(g);
  }
  canvas.pen.color = canvas.font.color = ColorOfNumber(colour);
  canvas.brush.color = ColorOfNumber(options.Back);
  if (model && model->pVehicle) DrawTraces(g, *model->pVehicle, colour, canvas);

  const bool sketched = d.Primary || options.Layout == kTwoFileLayout;
  if (sketched) {
    const tSolvedPositionValues solved = SolvedValuesOfRecord(g);
    tSketchInput input{g, solved, RollCentreMarkOf(g)};
    SketchVehicle(input, plot, canvas);
  }
  // The file's label once the drawings it keeps clear of (the sketch's steering wheel) are
  // marked, over the lines it would otherwise lie under.
  names.KeepClear(DrawNameLabel(g, d, labels.ShowFileNames, width, colour, canvas));
  canvas.pen.color = canvas.font.color = ColorOfNumber(colour);
  canvas.brush.color = ColorOfNumber(options.Back);
  // The texts over the drawing, each clear of the ones before it and of the drawings no
  // text may cover (the steering wheel, the axis triad): the values, the point names and
  // the point letters. The two-file layout gives the first file a box of its own and the
  // others the second.
  if (model && d.ShowValues && model->pValues) {
    const int files = std::max(d.FilesInPicture, 1);
    const int passes = options.Layout != kTwoFileLayout ? files : plot == 1 ? 1 : files - 1;
    names.KeepClear(DrawValues(g, *model->pValues, colour, plot, passes, canvas));
  }
  KeepClearOfTheBoxes(plot, model && model->pVehicle, canvas, names);
  names.KeepClear(canvas.MarkedGlyphs());
  names.Draw();
  if (sketched && model && model->pVehicle) {
    canvas.font.color = ColorOfNumber(colour);
    LabelPointLetters(g, *model->pVehicle, options.IDpoint, canvas, names);
  }
  canvas.brush.color = ColorOfNumber(options.Back);
  canvas.pen.color = canvas.font.color = ColorOfNumber(labels.LabelColour);
}
