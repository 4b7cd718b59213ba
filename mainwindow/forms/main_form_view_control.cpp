// The main window's 3-D panel (an edit and an up-down for each of elevation, rotation,
// scale and the three centre coordinates, the home box and Redraw) and the View menu's
// prompts, fixed views, user views, Redraw and panel switches. The work is in
// mainwindow/compute/view_control.h and user_views.h.

#include <QComboBox>
#include <QPushButton>

#include "core/forms/number_edit.h"
#include "core/forms/up_down.h"
#include "core/text_routines.h"
#include "mainwindow/compute/user_views.h"
#include "mainwindow/compute/view_control.h"
#include "mainwindow/forms/main_form.h"

namespace {

// One row of the table that lets a single loop wire all six pairs of edit and up-down.
struct tViewControls {
  tViewValue value;
  const char *edit, *upDown;
};
// Both strings are object names that ConnectViewControlCommands looks up, so a name here has to
// match the widget's own.
constexpr tViewControls kViewControls[] = {
    {tViewValue::Elevation, "ElevationEdit", "ElevationUpDown"}, {tViewValue::Rotation, "RotationEdit", "RotationUpDown"},
    {tViewValue::Scale, "ScaleEdit", "ScaleUpDown"},             {tViewValue::Xcenter, "XcenterEdit", "XcenterUpDown"},
    {tViewValue::Ycenter, "YcenterEdit", "YcenterUpDown"},       {tViewValue::Zcenter, "ZcenterEdit", "ZcenterUpDown"}};


}  // namespace

void TMainForm::ConnectViewControlCommands() {
  QWidget* panel = ControlWidget("View3dPanel");
  // These three up-downs and the Redraw button are created here and entered in widgets_. The
  // up-downs of the centre coordinates are not, so ControlWidget has to supply them to the loop
  // over kViewControls.
  for (const char* name : {"ElevationUpDown", "RotationUpDown", "ScaleUpDown"}) {
    auto* upDown = new TUpDown(Qt::Vertical, panel);
    upDown->setObjectName(name);
    widgets_[name] = upDown;
  }
  auto* redraw = new QPushButton("Redraw", panel);
  redraw->setObjectName("RedrawButton");
  widgets_["RedrawButton"] = redraw;
  // They stand at their designed places in the panel's first row.
  for (const char* name : {"ElevationUpDown", "RotationUpDown", "ScaleUpDown", "RedrawButton"}) {
    // The bare subscript is there for its effect: it creates the name's entry if there is none
    // yet, before ApplyControl runs for that name.
    controls_[name];
    ApplyControl(name);
  }
  for (const tViewControls& controls : kViewControls) {
    auto* edit = qobject_cast<TNumberEdit*>(ControlWidget(controls.edit));
    // The box judges the text; the program's own writes (a mouse move of the centre) are
    // shown, not typed, and keep their decimals.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, edit, value = controls.value] {
      // ViewEditChange judges the text in force, not the number the signal carries. When it
      // answers false the typed text stays and the box turns red.
      if (!ViewEditChange(value, edit->TextInForce().toStdString(), *this)) edit->SetBackground(Qt::red);
    });
    // The cast is not checked at run time, so the second name in a kViewControls row must belong
    // to a TUpDown.
    connect(static_cast<TUpDown*>(ControlWidget(controls.upDown)), &TUpDown::Click, this,
            [this, value = controls.value](bool up) { ViewUpDownClick(value, up, *this); });
  }
  connect(redraw, &QPushButton::clicked, this, [this] { RedrawButtonClick(*this); });
  // Qt emits activated for a user's choice and not for setCurrentIndex, so ShowViewText can set
  // this box without choosing a view again. The index is cast straight to tFixedView, so the items
  // must stand in the order of that enumeration.
  connect(qobject_cast<QComboBox*>(ControlWidget("HomeComboBox")), &QComboBox::activated, this,
          [this](int index) { ChooseFixedView(static_cast<tFixedView>(index), *this); });

  const std::pair<const char*, tViewValue> prompts[] = {
      {"View3dElevation", tViewValue::Elevation}, {"View3dRotation", tViewValue::Rotation},
      {"View3dSpinAngle", tViewValue::Spin},      {"View3dScaleFactor", tViewValue::Scale},
      {"View3dXcenter", tViewValue::Xcenter},     {"View3dYcenter", tViewValue::Ycenter},
      {"View3dZcenter", tViewValue::Zcenter}};
  // The value is copied into the lambda as v, because the local table is gone by the time the
  // command runs.
  for (const auto& [name, value] : prompts) ConnectCommand(name, [this, v = value] { ViewPromptClick(v, *this); });
  const std::pair<const char*, tFixedView> fixedViews[] = {
      {"View3dStandardView", tFixedView::Standard}, {"View3dRearView", tFixedView::Rear},
      {"View3dFrontView", tFixedView::Front},       {"View3dSideView", tFixedView::Side},
      {"View3dSideTire", tFixedView::SideTire},     {"View3dPlanView", tFixedView::Plan},
      {"View3dOffsetView", tFixedView::Offset}};
  for (const auto& [name, view] : fixedViews) ConnectCommand(name, [this, v = view] { ChooseFixedView(v, *this); });
  // User views count from 1, in the command names as in the calls: View3dDefine1 and View3dUser1
  // both pass n = 1.
  for (int n = 1; n <= kUserViewCount; ++n) {
    ConnectCommand("View3dDefine" + std::to_string(n), [this, n] { DefineUserView(n, *this); });
    ConnectCommand("View3dUser" + std::to_string(n), [this, n] { UseUserView(n, *this); });
  }
  ConnectCommand("View3dControl", [this] { ToggleView3dRotations(*this); });
  ConnectCommand("View3dShowPanel", [this] { ShowView3dPanel(true, *this); });
  ConnectCommand("View3dHidePanel", [this] { ShowView3dPanel(false, *this); });
  ConnectCommand("View3dRedraw", [this] { View3dRedrawClick(*this); });
}

// Writes a view value into whichever kind of control bears the name. An edit gets number and text
// together if the text reads as a number, otherwise the bare text; a widget of another kind is
// left alone.
void TMainForm::ShowViewText(const std::string& control, const std::string& text) {
  QWidget* widget = ControlWidget(control);
  if (auto* edit = qobject_cast<TNumberEdit*>(widget)) {
    double value = 0.0;
    if (TextToReal(text, value)) edit->ShowValue(value, QString::fromStdString(text));
    else edit->setText(QString::fromStdString(text));
  } else if (auto* home = qobject_cast<QComboBox*>(widget)) {
    // findText gives -1 for a text that is not in the list, which leaves the box with nothing
    // selected.
    home->setCurrentIndex(home->findText(QString::fromStdString(text)));
  }
}
