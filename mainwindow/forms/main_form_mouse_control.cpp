// The mouse control panel's widgets: the field's paint and mouse, the ride and roll
// scroll bars, and the trail a drag leaves on the field until it is drawn afresh. What
// they do is in mainwindow/compute/mouse_control.h.

#include <QEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QScrollBar>
#include <vector>

#include "core/forms/paint_box.h"
#include "mainwindow/compute/mouse_control.h"
#include "mainwindow/forms/main_form.h"
#include "platform/canvas.h"

namespace {

// Takes the field's mouse events and keeps the trail of the drag.
class tMouseFieldDriver : public QObject {
public:
  tMouseFieldDriver(TMainForm& form, TPaintBox& field) : QObject(&field), form_(form), field_(field) {
    field.installEventFilter(this);
  }
  std::vector<QPoint> trail;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &field_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
      return false;
    // Only a mouse event may be taken as one: the field also gets paint, resize and show events.
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    switch (type) {
      case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton) return false;
        MouseFieldDown(FieldVisible());
        trail.assign(1, mouse->position().toPoint());
        return true;
      case QEvent::MouseMove: {
        const QPoint at = mouse->position().toPoint();
        if (MouseFieldMove(at.x(), at.y(), FieldVisible(), form_)) {
          trail.push_back(at);
          field_.update();
        }
        return true;
      }
      case QEvent::MouseButtonRelease: {
        if (mouse->button() != Qt::LeftButton) return false;
        const QPoint at = mouse->position().toPoint();
        MouseFieldUp(at.x(), at.y(), FieldVisible(), form_);
        return true;
      }
      default: return false;
    }
  }

private:
  // The field is visible only while its panel is.
  bool FieldVisible() const { return field_.isVisible(); }

  TMainForm& form_;
  TPaintBox& field_;
};

}  // namespace

void TMainForm::ConnectMouseControl() {
  auto* field = qobject_cast<TPaintBox*>(ControlWidget("MousePaintBox"));
  auto* rideBar = qobject_cast<QScrollBar*>(ControlWidget("MouseRideScrollBar"));
  auto* rollBar = qobject_cast<QScrollBar*>(ControlWidget("MouseRollScrollBar"));
  auto* driver = new tMouseFieldDriver(*this, *field);
  field->OnPaint = [driver, rideBar, rollBar](platform::Canvas& canvas) {
    const std::optional<tMouseBarPositions> bars = DrawMouseField(canvas);
    if (bars) {
      // Showing the position on the bars is not a move of them.
      bool& live = MainWindowState.EditsLive;
      const bool wasLive = live;
      live = false;
      rideBar->setValue(bars->Ride);
      rollBar->setValue(bars->Roll);
      live = wasLive;
    }
    if (!MainWindowState.MouseControlOn || driver->trail.size() < 2) return;
    canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
    canvas.MoveTo(driver->trail.front().x(), driver->trail.front().y());
    for (const QPoint& at : driver->trail) canvas.LineTo(at.x(), at.y());
  };
  const auto panelVisible = [panel = ControlWidget("MouseControlPanel")] { return panel->isVisible(); };
  for (QScrollBar* bar : {rideBar, rollBar}) bar->setRange(-100, 100);
  connect(rideBar, &QScrollBar::valueChanged, this,
          [this, panelVisible](int p) { MouseRideBarChange(p, panelVisible(), *this); });
  connect(rollBar, &QScrollBar::valueChanged, this,
          [this, panelVisible](int p) { MouseRollBarChange(p, panelVisible(), *this); });
}

void TMainForm::DrawMousePanel() {
  QWidget* field = ControlWidget("MousePaintBox");
  // A fresh drawing of the field wipes the trail of the last drag.
  for (QObject* child : field->children())
    if (auto* driver = dynamic_cast<tMouseFieldDriver*>(child)) driver->trail.clear();
  field->update();
}
