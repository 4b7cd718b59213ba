// The analysis window's cursor: the steps of the Cursor menu and its keys, the mouse on
// the plot, the maps and the data box. The cursor and the selection rectangles are drawn
// over the pictures as they stand; only a change of the range draws the plot again.

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <optional>

#include "core/forms/paint_box.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_data_box.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_menus.h"
#include "dataanalysis/zep_range.h"
#include "platform/qt/painter_canvas.h"

namespace {

// Turns the mouse and the cursor commands into calls on the model's cursor and range functions,
// lending them canvases to draw on. Events arrive at eventFilter, which picks a handler by the
// widget watched. Plot, map and cursor steps pass through DrawOnCursorSurfaces, which opens
// painters on the standing pictures, runs the given drawing and refreshes the boxes. Handlers that
// may change the range note this while drawing and call PrepareAllMenus and Redraw only after the
// painters are closed. AnalysisState and ZepCursor hold the state shared between one event and the
// next.
tMouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return tMouseButton::Left;
  if (button == Qt::RightButton) return tMouseButton::Right;
  return tMouseButton::Other;
}

std::string N(int n) { return std::to_string(n); }

}  // namespace

// The canvases handed to draw live only during that call, so a callback must not keep the pointers
// in tCursorSurfaces.
void TMultiZep::DrawOnCursorSurfaces(const std::function<void(const tCursorSurfaces&)>& draw) {
  // The cursor is drawn on the maps as they stand once drawn.
  RenderMapsIfStale();
  // A QPainter cannot work on a null image, so the maps take part only when both pictures exist.
  // Otherwise no map canvas is set, and MapMouse tests for that.
  const bool maps = AnalysisState.Window.MapAttached && !MapPaintBox->Picture.isNull() && !SubPaintBox->Picture.isNull();
  PaintBox1->DrawOver([&](platform::Canvas& plot) {
    tCursorSurfaces surfaces;
    surfaces.Plot = &plot;
    // The canvases are declared after the painters they refer to, so they are destroyed first. All
    // of them end when this callback returns, before the boxes are asked to update.
    std::optional<QPainter> mapPainter, subPainter;
    std::optional<platform::PainterCanvas> map, sub;
    if (maps) {
      QImage& mapPicture = MapPaintBox->Picture;
      QImage& subPicture = SubPaintBox->Picture;
      mapPainter.emplace(&mapPicture);
      subPainter.emplace(&subPicture);
      map.emplace(*mapPainter, mapPicture.width(), mapPicture.height(), &mapPicture);
      sub.emplace(*subPainter, subPicture.width(), subPicture.height(), &subPicture);
      surfaces.Map = &*map;
      surfaces.SubMap = &*sub;
    }
    draw(surfaces);
  });
  // Painting into a QImage does not repaint its widget, so both map boxes must be asked to show
  // the changed pictures.
  if (maps) {
    MapPaintBox->update();
    SubPaintBox->update();
  }
  DataPaintBox->update();
  ShowStatus();
}

// Measures text without a paint event: a painter on a scratch image of one pixel is enough to
// carry the font. The font must be the data box's own, or DataBoxVariableAt would turn a click
// into the wrong row.
int TMultiZep::DataBoxLineHeight() const {
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  platform::PainterCanvas canvas(painter, 1, 1);
  canvas.font = DataPaintBox->CanvasFont;
  return DataLineHeight(canvas);
}

// Uses JoinCommand and not ConnectCommand, so a cursor step does not end in RunCommand's full
// redraw. StepCursor gets the step together with the surfaces.
void TMultiZep::ConnectCursorCommand(const std::string& name, std::function<void()> step) {
  JoinCommand(name, [this, step = std::move(step)] {
    DrawOnCursorSurfaces([&](const tCursorSurfaces& s) { StepCursor(step, s); });
  });
}

void TMultiZep::ConnectCursorCommands() {
  const std::pair<const char*, void (*)()> steps[] = {{"CursorAdvanceOne", &CursorAdvanceOne},
                                                      {"CursorRetreatOne", &CursorRetreatOne},
                                                      {"CursorAdvanceToEnd", &CursorAdvanceToEnd},
                                                      {"CursorMoveToMiddle", &CursorMoveToMiddle},
                                                      {"CursorRetreatToBegin", &CursorRetreatToBegin},
                                                      {"CursorFeatureMax", &CursorToFeatureMax},
                                                      {"CursorFeatureMin", &CursorToFeatureMin}};
  for (const auto& [name, step] : steps) ConnectCursorCommand(name, step);
  // The number is both the end of the item's name and the argument: CursorRetreat20 calls
  // CursorRetreat(20).
  for (int divisor : {100, 20, 4}) {
    ConnectCursorCommand("CursorAdvance" + N(divisor), [divisor] { CursorAdvance(divisor); });
    ConnectCursorCommand("CursorRetreat" + N(divisor), [divisor] { CursorRetreat(divisor); });
  }
  // The markers stay until the next drawing: only an accepted range draws again.
  const auto marker = [this](void (*fromCursor)(const tCursorSurfaces&)) {
    return [this, fromCursor] {
      // The range is copied before the call, as comparing it afterwards is the only sign here that
      // a marker completed a range.
      const std::int32_t start = AnalysisState.Range.RangeStart, finish = AnalysisState.Range.RangeFinish;
      DrawOnCursorSurfaces([&](const tCursorSurfaces& s) { fromCursor(s); });
      if (AnalysisState.Range.RangeStart != start || AnalysisState.Range.RangeFinish != finish) {
        PrepareAllMenus();
        Redraw();
      }
    };
  };
  JoinCommand("RangeStartView", marker(&RangeStartFromCursor));
  JoinCommand("RangeFinishView", marker(&RangeFinishFromCursor));
  // Cursor width and colour change the cursor alone.
  const std::pair<const char*, int> widths[] = {
      {"UtilityCursorWidthFull", 0}, {"UtilityCursorWidthPartial", 1}, {"UtilityCursorWidthNone", -1}};
  // The width is copied into the handler, which runs long after this loop has ended.
  for (const auto& [name, width] : widths)
    JoinCommand(name, [this, w = width] {
      // The new width is set inside the step, so StepCursor controls when it takes effect relative
      // to the drawing on the surfaces.
      DrawOnCursorSurfaces([&](const tCursorSurfaces& s) { StepCursor([w] { AnalysisState.View.CursorWidth = w; }, s); });
      PrepareAllMenus();
    });
  connect(DataScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
    AnalysisState.View.DataBoxScroll = value;
    DataPaintBox->update();
  });
}

// Events from other widgets go to the base class. The handlers for the plot and the two maps
// return true in every case, so those boxes do not process the mouse events themselves.
bool TMultiZep::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      if (watched == PaintBox1) return PlotMouse(event);
      if (watched == MapPaintBox) return MapMouse(false, event);
      if (watched == SubPaintBox) return MapMouse(true, event);
      if (watched == DampPaintBox) return DampMapMouse(event);
      if (watched == DataPaintBox) return DataBoxMouse(event);
      break;
    // Qt delivers an ordinary press before the double click, so DataBoxMouse has already acted on
    // the row when this case is reached.
    case QEvent::MouseButtonDblClick:
      if (watched == DataPaintBox) return DataBoxDoubleClick(event);
      break;
    default: break;
  }
  return TDialogForm::eventFilter(watched, event);
}

namespace {
// A move matters only while it places the cursor or drags a rectangle.
bool MoveMatters(QEvent* event) {
  // Presses and releases always pass. Ignoring idle moves spares the map check, the box updates
  // and the status line that every DrawOnCursorSurfaces call brings.
  return event->type() != QEvent::MouseMove || AnalysisState.Window.LiveMouse || ZepCursor.MouseButtonDown ||
         ZepCursor.SelectionActive;
}
}  // namespace

bool TMultiZep::PlotMouse(QEvent* event) {
  if (!MoveMatters(event)) return true;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  const tMouseButton button = ButtonOf(mouse->button());
  bool drawAgain = false;
  DrawOnCursorSurfaces([&](const tCursorSurfaces& s) {
    if (event->type() == QEvent::MouseButtonPress) drawAgain = PlotMouseDown(button, at.x(), at.y(), s);
    else if (event->type() == QEvent::MouseMove) PlotMouseMove(at.x(), at.y(), s);
    else drawAgain = PlotMouseUp(button, at.x(), at.y(), s);
  });
  // Runs after the surfaces are released, because Redraw must not start while painters are still
  // open on the pictures. A move never sets the flag.
  if (drawAgain) {
    PrepareAllMenus();
    Redraw();
  }
  return true;
}

bool TMultiZep::MapMouse(bool subMap, QEvent* event) {
  if (!MoveMatters(event)) return true;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  const tMouseButton button = ButtonOf(mouse->button());
  bool drawAgain = false;
  if (event->type() == QEvent::MouseButtonPress) {
    // A press gets the surfaces without a check for a map canvas and never asks for a redraw; only
    // a release can.
    DrawOnCursorSurfaces([&](const tCursorSurfaces& s) { MapMouseDown(subMap, button, at.x(), at.y(), s); });
  } else {
    DrawOnCursorSurfaces([&](const tCursorSurfaces& s) {
      platform::Canvas* box = subMap ? s.SubMap : s.Map;
      // Without a canvas for this map a move or release does nothing, and drawAgain stays false.
      if (!box) return;
      if (event->type() == QEvent::MouseMove) MapMouseMove(subMap, at.x(), at.y(), *box, s);
      else drawAgain = MapMouseUp(subMap, button, at.x(), at.y(), *box);
    });
  }
  if (drawAgain) {
    PrepareAllMenus();
    Redraw();
  }
  return true;
}

// Each event needs a different surface: a press draws on the cursor surfaces, a move only over the
// activity map's own box, and a release gets none. MoveMatters is not asked here.
bool TMultiZep::DampMapMouse(QEvent* event) {
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  const tMouseButton button = ButtonOf(mouse->button());
  if (event->type() == QEvent::MouseButtonPress)
    DrawOnCursorSurfaces([&](const tCursorSurfaces& s) { DampMapMouseDown(button, at.x(), at.y(), s); });
  else if (event->type() == QEvent::MouseMove)
    DampPaintBox->DrawOver([&](platform::Canvas& box) { DampMapMouseMove(at.x(), at.y(), box); });
  else
    DampMapMouseUp(button, at.x(), at.y());
  return true;
}

bool TMultiZep::DataBoxMouse(QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return true;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const int y = mouse->position().toPoint().y();
  const std::int32_t row = DataBoxVariableAt(y, DataBoxLineHeight());
  // A negative row means that no variable lies at this height, so the click is swallowed without
  // effect.
  if (row < 0) return true;
  tAnalysisState& st = AnalysisState;
  if (mouse->button() == Qt::LeftButton) {
    const tPlotControlRecord* record = st.Variables.Record(row);
    // Auto locate applies only to a variable that is not yet plotted. With AutoLocate on,
    // Plot_Selection 0 leads to SetAutoLocate, while 3 only makes the row the feature variable.
    if (st.View.AutoLocate && record && record->Plot_Selection <= 0) {
      if (st.Files.FileCount >= 2) st.Plot.Color_Option = true;
      SetAutoLocate(row);
    } else {
      SetFeatureVar(row);
    }
    PrepareAllMenus();
    Redraw();
  } else if (mouse->button() == Qt::RightButton) {
    SetFeatureVar(row);
    const std::int32_t n = st.Files.FileCount;
    Command("DataPopupColorOnly")->setVisible(n == 1);
    Command("DataPopupColorFile")->setVisible(n >= 2);
    // With three files open, items 1 to 3 show and the higher ones are hidden, as is
    // DataPopupColorOnly. The names must be in the popup table, since Command gives null for an
    // unknown one.
    for (int k = 1; k <= MaxAnalysisFiles; ++k) Command("DataPopupColorFile" + N(k))->setVisible(k <= n);
    PrepareAllMenus();
    Redraw();
    // Opened last, so the menu shows items already prepared for the new feature variable.
    DataPopupMenu->popup(DataPaintBox->mapToGlobal(QPoint(20, y + 20)));
  }
  return true;
}
