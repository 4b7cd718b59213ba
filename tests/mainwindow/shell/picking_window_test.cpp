// Picks name the point the user clicked: on the inch sample and on its metric twin, every
// solved point is clicked where the picture draws it, in each view box of the shaded
// 3-D window turned to each view of its View menu, and in the main paint box in each fixed
// view of the main View menu; the name given is that of the point drawn there. A click
// away from every point names none. The places clicked are checked against the painted
// picture, so that a pick cannot agree with a projection the picture does not use.

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <map>
#include <regex>
#include <utility>
#include <set>
#include <sstream>

#include "body/vehicle_assembly.h"
#include "geometry/geometry_record.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/shell/mouse_box.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/recording_canvas.h"
#include "suspension/solver_model.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/forms/process_point_form.h"
#include "views/forms/render_form.h"
#include "views/point_picking.h"

using testing_support::Child;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;

namespace {

const char* const kCars[] = {"CoilDemo.gem", "CoilDemoMetric.gem"};

void Mouse(QWidget& box, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), box.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&box, &event);
}
void ClickAt(QWidget& box, QPoint at) {
  Mouse(box, QEvent::MouseButtonPress, at);
  Mouse(box, QEvent::MouseButtonRelease, at);
}

QPoint Rounded(const tScreenPoint& p) {
  return {static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
}

// The number a "Closest point is N ..." message names, or -1.
int NamedIn(const std::vector<std::string>& messages) {
  if (messages.empty()) return -1;
  static const std::regex named("^Closest point is ([0-9]+) ");
  std::smatch m;
  return std::regex_search(messages.back(), m, named) ? std::stoi(m[1]) : -1;
}

// Whether `named` is the point drawn at `clicked`: the point itself, or one the picture
// draws on the same pixel.
bool DrawnThere(int named, int clicked, const std::function<std::optional<tScreenPoint>(int)>& at) {
  if (named == clicked) return true;
  const auto a = at(named), b = at(clicked);
  return named >= 0 && a && b && std::hypot(a->X - b->X, a->Y - b->Y) <= 1.0;
}

// The vertices of every polygon painted on the canvas ("Polygon x,y x,y ... pen=...").
std::set<std::pair<int, int>> PaintedCorners(const platform::RecordingCanvas& canvas) {
  std::set<std::pair<int, int>> corners;
  for (const std::string& call : canvas.calls) {
    if (call.rfind("Polygon ", 0) != 0) continue;
    std::istringstream points(call.substr(8, call.find(" pen=") - 8));
    std::string point;
    while (points >> point) {
      const auto comma = point.find(',');
      if (comma == std::string::npos) continue;
      corners.insert({std::stoi(point.substr(0, comma)), std::stoi(point.substr(comma + 1))});
    }
  }
  return corners;
}

class PickingTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenSample(const char* name) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", std::string(ZARIRIZ_PROGRAM_FOLDER) + "/" + name);
    window->showNormal();
    window->resize(1100, 800);
    QApplication::processEvents();
    messages->log.clear();
    return window;
  }
};

// In the shaded 3-D window: the plan and side boxes name the point in a message, the rear
// box hands the points at a measured box's corners to the point dialog.
TEST_F(PickingTest, EveryPointClickedInEachBoxOfTheShadedWindowInEachViewIsTheOneNamed) {
  for (const char* car : kCars) {
    SCOPED_TRACE(car);
    auto window = OpenSample(car);
    MainWindowState.GeoFile(1).Geometry().Prime3D_Wanted = true;
    int clicks = 0;
    std::pair<int, int> pointDialog{-2, -2};
    ScopedFormScript script([&](QDialog& dialog) {
      if (auto* point = dynamic_cast<TProcessPointForm*>(&dialog)) {
        pointDialog = {point->PointOne, point->PointTwo};
        testing_support::Click(*point, "DoneButton");
        return;
      }
      auto* form = dynamic_cast<TDavOraviv3aForm*>(&dialog);
      if (!form) return;
      form->resize(1000, 760);
      const TSuspensionGeometryRecord& g = form->Geometry;
      for (const char* layout : {"LayoutEditThreeMenu", "LayoutPlanOnlyMenu"}) {
        Child<QAction>(*form, layout).trigger();
        for (const tRenderPreset& preset : kRenderPresets) {
          Child<QAction>(*form, preset.MenuName).trigger();
          for (std::size_t b = 0; b < kRenderBoxes.size(); ++b) {
            TPaintBox& box = *form->ViewBoxes[b];
            if (!box.isVisible()) continue;
            SCOPED_TRACE(std::string(layout) + " " + preset.MenuName + " " + box.objectName().toStdString());
            const int w = box.width(), h = box.height();
            const auto at = [&](int n) {
              const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
              return form->Scene.DrawnAt(kRenderBoxes[b], {p.X, p.Y, p.Z, n}, w, h);
            };
            // The places are those of the picture: the painted panels' corners lie there (in
            // the turned offset view, once a box).
            if (std::string(preset.MenuName) == "ViewOffsetMenu") {
            platform::RecordingCanvas canvas(w, h);
            form->PaintBox(kRenderBoxes[b], canvas);
            const auto painted = PaintedCorners(canvas);
            const t3DsurfaceDraw& prime = *form->Scene.Prime;
            int inside = 0, found = 0;
            for (std::int32_t e = 0; e <= prime.GetNumberElements() && inside < 400; e += 7)
              for (const t3Dpoint& corner : std::span(prime.Elements[static_cast<std::size_t>(e)].Points).first(4)) {
                const auto p = form->Scene.DrawnAt(kRenderBoxes[b], corner, w, h);
                if (!p || p->X < 0 || p->Y < 0 || p->X > w || p->Y > h) continue;
                ++inside;
                const QPoint q = Rounded(*p);
                for (int dx = -1; dx <= 1; ++dx)
                  for (int dy = -1; dy <= 1; ++dy)
                    if (painted.count({q.x() + dx, q.y() + dy})) {
                      ++found, dx = dy = 2;
                    }
              }
            ASSERT_GT(inside, 20);
            EXPECT_GT(found, inside * 3 / 4) << found << " of " << inside;
            }

            std::vector<int> drawn;
            for (int n = 0; n <= MaxPointNumber; ++n) {
              const auto p = IsPickablePoint(g, n) ? at(n) : std::nullopt;
              if (p && p->X >= 1 && p->Y >= 1 && p->X <= w - 1 && p->Y <= h - 1) drawn.push_back(n);
            }
            if (kRenderBoxes[b] != tRenderBox::Rear) {
              for (const int n : drawn) {
                messages->log.clear();
                ClickAt(box, Rounded(*at(n)));
                ++clicks;
                const int named = NamedIn(messages->Messages());
                EXPECT_TRUE(DrawnThere(named, n, at)) << "clicked " << n << ", named " << named;
              }
            } else {
              // A box measured from one point to the next hands both to the dialog.
              for (std::size_t k = 0; k < drawn.size(); k += 2) {
                const int n = drawn[k], m = drawn[std::min(k + 1, drawn.size() - 1)];
                pointDialog = {-2, -2};
                Mouse(box, QEvent::MouseButtonPress, Rounded(*at(n)));
                Mouse(box, QEvent::MouseMove, Rounded(*at(m)));
                Mouse(box, QEvent::MouseButtonRelease, Rounded(*at(m)));
                clicks += 2;
                EXPECT_TRUE(DrawnThere(pointDialog.first, n, at)) << "from " << n << ", named " << pointDialog.first;
                EXPECT_TRUE(DrawnThere(pointDialog.second, m, at)) << "to " << m << ", named " << pointDialog.second;
              }
            }
            // A corner of the box, away from every point drawn, names none.
            messages->log.clear();
            pointDialog = {-2, -2};
            const QPoint corner(w - 3, 3);
            for (int n = 0; n <= MaxPointNumber; ++n) {
              if (const auto p = IsPickablePoint(g, n) ? at(n) : std::nullopt) {
                ASSERT_GT(std::hypot(p->X - corner.x(), p->Y - corner.y()), kPickReach + 1) << n;
              }
            }
            ClickAt(box, corner);
            if (kRenderBoxes[b] == tRenderBox::Rear) EXPECT_EQ(pointDialog, std::make_pair(-1, -1));
            else EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
          }
        }
      }
      testing_support::Click(*form, "CancelButton");
    });
    Run(*window, "AnalysisRender3D");
    EXPECT_GT(clicks, 400);
  }
}

// The mouse box's clicks given to the point dialog, which reads the points picked; the
// dialog itself is seen once a view, the other clicks go to the same routine without it.
class tPointRequests : public tMainWindowHooks {
public:
  tPointDialogAnswer ProcessPointDialog(const tPointDialogRequest& request) override {
    Point = request.PointOne;
    return {};
  }
  int Point = -2;
};

// The main paint box with its clicks given to the point dialog: each fixed view of the
// View menu, every solved point clicked where the box draws it.
TEST_F(PickingTest, EveryPointClickedOnTheMainPictureInEachFixedViewIsTheOneTheDialogNames) {
  std::vector<std::string> views;
  bool block = false, inView = false;
  for (const tMenuEntry& e : ViewMenuTable()) {
    if (e.Level == 0) inView = std::string(e.Name) == "View3dSubMenu";
    if (!inView || e.Level != 1) continue;
    if (IsSeparator(e)) {
      if (block) break;
      block = true;
    } else if (block) {
      views.push_back(e.Name);
    }
  }
  ASSERT_EQ(views.size(), 7u);
  for (const char* car : kCars) {
    SCOPED_TRACE(car);
    auto window = OpenSample(car);
    MainWindowSettings.ProcessMouse = true;
    int dialogPoint = -2, clicks = 0;
    ScopedFormScript script([&](QDialog& dialog) {
      if (auto* point = dynamic_cast<TProcessPointForm*>(&dialog)) {
        dialogPoint = point->PointOne;
        testing_support::Click(*point, "DoneButton");
      }
    });
    tPointRequests requests;
    for (const std::string& view : views) {
      SCOPED_TRACE(view);
      Run(*window, view.c_str());
      window->PaintBox1->repaint();
      const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
      const t3Dbody& body = *g.Model->pVehicle;
      const tPlotFrame frame = body.PlotFrame();
      const auto at = [&](int n) {
        const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
        return DrawnOnPaintBox(body, {p.X, p.Y, p.Z, n});
      };
      bool first = true;
      for (int n = 0; n <= MaxPointNumber; ++n) {
        const auto p = IsPickablePoint(g, n) ? at(n) : std::nullopt;
        if (!p || p->X < frame.Left + 1 || p->Y < frame.Top + 1 || p->X > frame.Left + frame.W - 1 ||
            p->Y > frame.Top + frame.H - 1)
          continue;
        const QPoint q = Rounded(*p);
        int named = -2;
        if (first) {
          dialogPoint = -2;
          ClickAt(*window->PaintBox1, q);
          named = dialogPoint;
          first = false;
        } else {
          requests.Point = -2;
          StartMouseBox(q.x(), q.y());
          FinishMouseBox(q.x(), q.y(), requests);
          named = requests.Point;
        }
        ++clicks;
        EXPECT_TRUE(DrawnThere(named, n, at)) << "clicked " << n << ", named " << named;
      }
      // Away from every point the dialog names none.
      for (int n = 0; n <= MaxPointNumber; ++n) {
        if (const auto p = IsPickablePoint(g, n) ? at(n) : std::nullopt) {
          ASSERT_GT(std::hypot(p->X - frame.Left - 3, p->Y - frame.Top - 3), kPickReach + 1) << n;
        }
      }
      requests.Point = -2;
      StartMouseBox(frame.Left + 3, frame.Top + 3);
      FinishMouseBox(frame.Left + 3, frame.Top + 3, requests);
      EXPECT_EQ(requests.Point, -1);
    }
    EXPECT_GT(clicks, 200);
    EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
  }
}

}  // namespace
