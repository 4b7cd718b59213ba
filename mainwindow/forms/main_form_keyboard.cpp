// The keyboard panel of the main window: its value edits and up-downs, the Zero and
// Compute buttons and the need-solve panel, and the paint boxes that show the computed
// files. The work itself is in mainwindow/compute/keyboard_panel.h and compute_files.h.

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRubberBand>
#include <algorithm>
#include <functional>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/up_down.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/forms/main_form.h"
#include "platform/qt/readable_colours.h"

namespace {

// One control that BuildKeyboardPanel creates. The bounds are in the keyboard panel's own
// coordinates: SteerEdit starts at 430 and is 57 wide, so it ends at 487 and its up-down at 489
// leaves two pixels between them. The caption is used for labels and buttons only.
struct tKeyboardControl {
  const char* name;
  enum { Label, Edit, UpDown, Button } kind;
  const char* caption;
  QRect bounds;
};

// The keyboard panel's controls beyond those the screen layouts place.
const tKeyboardControl kKeyboardControls[] = {
    {"SteerLabel", tKeyboardControl::Label, "Steer", {397, 4, 33, 13}},
    {"SteerEdit", tKeyboardControl::Edit, "", {430, 0, 57, 21}},
    {"SteerUpDown", tKeyboardControl::UpDown, "", {489, 0, 16, 24}},
    {"ZeroButton", tKeyboardControl::Button, "&Zero", {400, 25, 49, 25}},
};

// Ties an edit and its up-down to the value that both change. The names must match those
// registered in widgets_, since the controls are looked up by them.
struct tValueControls {
  const char *edit, *upDown;
  tKeyboardValue value;
  const char* hint;
};
// BuildKeyboardPanel uses the controls of each row without a null check, so a row may be added
// only if its edit and up-down exist by then.
constexpr tValueControls kValueControls[] = {
    {"RideEdit", "RideUpDown", tKeyboardValue::Ride, "Change ride height (bounce)"},
    {"RollEdit", "RollUpDown", tKeyboardValue::Roll, "Change body roll"},
    {"SteerEdit", "SteerUpDown", tKeyboardValue::Steer, "Change steering input"},
    {"PitchEdit", "PitchUpDown", tKeyboardValue::Pitch, "Change chassis pitch attitude"},
    {"RearRideEdit", "RearRideUpDown", tKeyboardValue::RearRide, "Change rear ride height"},
    {"RearRollEdit", "RearRollUpDown", tKeyboardValue::RearRoll, "Change rear body roll"},
};

// Finds the row by either of its two control names, comparing the text and not the pointers. The
// result points into the constant table and stays valid; an unknown name gives null.
const tValueControls* ValueControlsOf(const std::string& name) {
  for (const tValueControls& controls : kValueControls)
    if (name == controls.edit || name == controls.upDown) return &controls;
  return nullptr;
}

}  // namespace

// Needs the controls of BuildControls to exist already, since it looks up the panels and most of
// the edits by name. It adds the steer controls and the Zero and Compute buttons, then connects
// everything.
void TMainForm::BuildKeyboardPanel() {
  QWidget* panel = ControlWidget("KeyboardPanel");
  // The value row keeps its designed places in every layout.
  for (const char* name : {"RideLabel", "RideEdit", "RideUpDown", "RollLabel", "RollEdit", "RollUpDown", "PitchLabel",
                           "PitchEdit"}) {
    const tBounds b = DesignedBounds(name);
    ControlWidget(name)->setGeometry(b.Left, b.Top, b.Width, b.Height);
  }
  for (const tKeyboardControl& entry : kKeyboardControls) {
    QWidget* widget = nullptr;
    switch (entry.kind) {
      case tKeyboardControl::Label: widget = new QLabel(entry.caption, panel); break;
      case tKeyboardControl::Edit: widget = new TNumberEdit(panel); break;
      case tKeyboardControl::UpDown: widget = new TUpDown(Qt::Vertical, panel); break;
      case tKeyboardControl::Button: widget = new QPushButton(entry.caption, panel); break;
    }
    widget->setObjectName(entry.name);
    widget->setGeometry(entry.bounds);
    // Registering the widget lets ControlWidget find it. The lookup of ZeroButton just below and
    // the SteerEdit row of the connecting loop depend on this.
    widgets_[entry.name] = widget;
  }
  ControlWidget("ZeroButton")->setToolTip("Zero suspension (ride, roll, steer and pitch)");
  auto* compute = new QPushButton("Co&mpute", ControlWidget("NeedSolvePanel"));
  compute->setObjectName("ComputeButton");
  compute->setGeometry(2, 2, 77, 21);
  widgets_["ComputeButton"] = compute;
  // Makes the panel paint its own Window colour, the palette role that ShowPanelRed changes behind
  // the Compute button.
  ControlWidget("NeedSolvePanel")->setAutoFillBackground(true);
  // Runs after the steer controls are registered, as one row names them. The lambdas copy the
  // value and the name, so they hold no reference to the loop variable.
  for (const tValueControls& controls : kValueControls) {
    auto* edit = qobject_cast<TNumberEdit*>(ControlWidget(controls.edit));
    auto* upDown = static_cast<TUpDown*>(ControlWidget(controls.upDown));
    edit->setToolTip(controls.hint);
    upDown->setToolTip(controls.hint);
    // The box judges the text: a refused one is red and the value from before the edit stays in force.
    connect(edit, &TNumberEdit::ValueEdited, this,
            [this, value = controls.value](double typed) { ::KeyboardValueTyped(value, typed, *this); });
    // The up-down passes its name rather than its value, because the handler also needs the
    // control's orientation, which is stored under that name.
    connect(upDown, &TUpDown::Click, this, [this, name = controls.upDown](bool up) { KeyboardUpDownClick(name, up); });
  }
  connect(static_cast<QPushButton*>(ControlWidget("ZeroButton")), &QPushButton::clicked, this,
          &TMainForm::ZeroButtonClick);
  connect(compute, &QPushButton::clicked, this, &TMainForm::ComputeButtonClick);
  // The special-display boxes and the edit views draw the computed files.
  static constexpr const char* kSpecialBoxes[] = {"MapPaintBox", "SubPaintBox", "DampPaintBox"};
  // Boxes are numbered from 1 for DrawSpecialDisplayBox, while the array counts from 0. A name
  // that is missing or is no paint box is skipped by the cast.
  for (int k = 1; k <= 3; ++k)
    if (auto* box = qobject_cast<TPaintBox*>(ControlWidget(kSpecialBoxes[k - 1])))
      box->OnPaint = [k](platform::Canvas& canvas) {
        // The flag is read at each painting, not when the handler is set, so turning
        // PermitAutoPaint off stops the drawing at once.
        if (MainWindowState.PermitAutoPaint) DrawSpecialDisplayBox(k, canvas);
      };
  for (const bool plan : {true, false})
    if (auto* box = qobject_cast<TPaintBox*>(ControlWidget(plan ? "PlanViewPaintBox" : "SideViewPaintBox")))
      box->OnPaint = [plan](platform::Canvas& canvas) {
        if (MainWindowState.PermitAutoPaint) DrawEditView(plan, canvas);
      };
}

// Turns the name into its value and hands on the direction and the stored orientation. The leading
// :: is needed to reach the free function, which this method of the same name would otherwise
// hide.
void TMainForm::KeyboardUpDownClick(const char* upDownName, bool up) {
  const tValueControls* controls = ValueControlsOf(upDownName);
  if (!controls) return;
  ::KeyboardUpDownClick(controls->value, up, controls_[upDownName].Vertical, *this);
}

// Writes the six computed positions into their edits. It leaves EditsLive as the caller set it,
// unlike ShowRearKeyboardValues.
void TMainForm::ShowKeyboardValues() {
  const tComputeState& values = MainWindowState.Compute;
  const std::pair<const char*, double> shown[] = {{"RideEdit", values.Ride},         {"RollEdit", values.Roll},
                                                  {"SteerEdit", values.Steer},       {"PitchEdit", values.Pitch},
                                                  {"RearRideEdit", values.RearRide}, {"RearRollEdit", values.RearRoll}};
  for (const auto& [name, value] : shown)
    if (auto* edit = qobject_cast<TNumberEdit*>(ControlWidget(name)))
      edit->ShowValue(value, QString::fromStdString(KeyboardEditText(value)));
}

void TMainForm::ShowRearKeyboardValues() {
  const tComputeState& values = MainWindowState.Compute;
  // The former flag is kept and put back, rather than set to true, so a caller that had already
  // turned EditsLive off still finds it off afterwards.
  const bool live = MainWindowState.EditsLive;
  MainWindowState.EditsLive = false;
  for (const auto& [name, value] : {std::pair{"RearRideEdit", values.RearRide}, std::pair{"RearRollEdit", values.RearRoll}})
    if (auto* edit = qobject_cast<TNumberEdit*>(ControlWidget(name)))
      edit->ShowValue(value, QString::fromStdString(KeyboardEditText(value)));
  MainWindowState.EditsLive = live;
}

void TMainForm::ZeroButtonClick() { ZeroPosition(*this); }

void TMainForm::ComputeButtonClick() { ::ComputeButtonClick(*this); }

// The order matters: ApplyControl puts the text on the label, PlaceZeroButton measures that text
// to place the button after it, and KeyboardLineHolds then checks the button's new place. In a
// one-line panel, a button ending at 470 needs a width of at least 474, or the screen is laid out
// again.
void TMainForm::SetProblemLabel(const std::string& text) {
  controls_["KeyboardProblemLabel"].Caption = text;
  ApplyControl("KeyboardProblemLabel");
  PlaceZeroButton();
  if (!KeyboardLineHolds()) RequestLayout();
}

// Reads the stored caption, not the widget's text.
std::string TMainForm::ProblemLabel() const { return controls_["KeyboardProblemLabel"].Caption; }

void TMainForm::SetNeedSolve(bool need) { ShowPanelRed("NeedSolvePanel", need); }

void TMainForm::SetNeedDataUpdate(bool need) { ShowPanelRed("DataUpdatePanel", need); }

// Shared by the two need panels: red while work is pending, otherwise the background is cleared. A
// panel that the window lacks is ignored.
void TMainForm::ShowPanelRed(const char* name, bool red) {
  QWidget* panel = ControlWidget(name);
  if (!panel) return;
  if (red) platform::PaintBackground(*panel, Qt::red, QPalette::Window);
  else platform::ClearBackground(*panel, QPalette::Window);
}

// Uses repaint, which draws each visible box before it returns, where update would wait for the
// event loop. Boxes whose handlers test PermitAutoPaint still draw nothing while that flag is off.
void TMainForm::PaintFiles() {
  // The last mouse box stays on the picture until the picture is drawn anew.
  if (mouseBand_) mouseBand_->hide();
  // The rear files are drawn with the front ones, in the same view.
  for (const char* name : {"PaintBox1", "PaintBox2", "PlanViewPaintBox", "SideViewPaintBox", "MapPaintBox",
                           "SubPaintBox", "DampPaintBox"})
    if (QWidget* box = ControlWidget(name); box && box->isVisible()) box->repaint();
  // Comes after the boxes, so the preview follows a main view that has already been redrawn.
  FollowMainViewInPreview();
}
