/*
 * Builds the design panel's lines, buttons and slider and keeps them in step with
 * DesignPanelState. A user's edit is written to that state, a handler is called, and Apply() then
 * copies the state back onto the controls; a line's own value box takes back only its colour.
 * applying_ keeps those copies from being taken for edits. Arrange() lays the controls out for the
 * panel's width, and arranging_ stops the events of its own moves from starting it again. Controls
 * are looked up by object name in controls_, where an optional one may be absent.
 */
#include "mainwindow/editing/forms/design_panel_widgets.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "core/forms/number_edit.h"
#include "core/forms/up_down.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/design_slider.h"
#include "mainwindow/state/form_controls.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/screen_modes.h"
#include "mainwindow/state/value_entry.h"

namespace {

// A step of 23 for boxes 21 high leaves 2 pixels between lines.
constexpr int kLineHeight = 21, kLineStep = 23, kTop = 18;
// A caption line holds up to 31 characters ("Stagger Camber   -0.119 degrees"); its value box,
// spin button and start value follow it on the line without covering it.
constexpr int kLabelWidth = 200, kEditLeft = 212, kEditWidth = 64, kOrigLeft = 298, kOrigWidth = 170;
// A panel narrower than one whole line (a narrow window, or a wide one just over the
// limit) puts each caption on a row of its own above the line's boxes.
constexpr int kWideWidth = kOrigLeft + kOrigWidth + 8;
// The sum is 298 + 170 + 8 = 476. A change to the start value's place or width has to be matched
// in kDesignLineWidth.
static_assert(kWideWidth == kDesignLineWidth, "the edit screen's layout sizes the editor by it");
constexpr int kCaptionRow = 16, kButtonWidth = 90, kButtonHeight = 25, kSliderHeight = 49;

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string N(int k) { return std::to_string(k); }

// A value box of a line: the line's height, or the height its text needs in its font.
int BoxHeight(const QWidget* box) { return box ? std::max(kLineHeight, box->minimumSizeHint().height()) : kLineHeight; }

// A box whose text it refused stays as typed, red, until the user mends it.
void ApplyColor(TNumberEdit& box, tBoxColor color) {
  // Indexed by the number of the tBoxColor value, so the order here must follow that enumeration.
  const QColor colors[] = {Qt::white, Qt::yellow, Qt::red};
  if (box.HoldsNumber()) box.SetBackground(colors[static_cast<int>(color)]);
}

void SetText(TNumberEdit& box, const std::string& text) {
  // Leaves a refused text for the user to mend, and does not rewrite a box that already shows the
  // text. The number is read from the same text, so value and display agree.
  if (box.HoldsNumber() && box.text().toStdString() != text) box.ShowValue(ValFraction(text).value, Q(text));
}

// A box of the panel: it takes what a designer types, fractions of an inch among it.
TNumberEdit* NewValueBox(QWidget* parent) {
  auto* box = new TNumberEdit(parent);
  box->AcceptFractions();
  return box;
}

}  // namespace

// The object belongs to designPanel and goes with it. hooks is kept by reference and used by the
// click handlers, so it must outlive the panel.
TDesignPanelWidgets::TDesignPanelWidgets(QWidget* designPanel, QWidget* sliderPanel, QWidget* scaleEdit,
                                         tMainWindowHooks& hooks)
    : QObject(designPanel), hooks_(hooks), designPanel_(designPanel) {
  // Comes first because Arrange() and Apply() use each line's label without testing for null.
  for (int k = 1; k <= kDesignLines; ++k) BuildLine(k, designPanel);
  const int buttonTop = kTop + kLineStep * kDesignLines + 4;
  auto* implement = new QPushButton("&Implement", designPanel);
  implement->setObjectName("ImplementButton");
  implement->setGeometry(8, buttonTop, 90, 25);
  controls_["ImplementButton"] = implement;
  connect(implement, &QPushButton::clicked, this, [this] { ImplementButtonClick(hooks_); });
  auto* cancel = new QPushButton("Cancel", designPanel);
  cancel->setObjectName("CancelDesignButton");
  cancel->setGeometry(104, buttonTop, 90, 25);
  controls_["CancelDesignButton"] = cancel;
  connect(cancel, &QPushButton::clicked, this, [this] { CancelDesignButtonClick(hooks_); });
  if (sliderPanel) BuildSlider(sliderPanel, scaleEdit);
  designPanel->installEventFilter(this);
  for (const char* name : {"DesignSliderPanel", "DesignTimingLabel", "DesignScaleEdit"})
    if (QWidget* placed = designPanel->findChild<QWidget*>(name)) {
      // These controls are placed by other code too. Registering them lets Arrange() move them,
      // and the filter lets it put them back when they are moved from elsewhere.
      controls_[name] = placed;
      placed->installEventFilter(this);
    }
  Arrange();
}

// Only watches: the event is passed on, so the controls still handle it themselves.
bool TDesignPanelWidgets::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show) Arrange();
  return QObject::eventFilter(watched, event);
}

// Does nothing for an absent control, which is how a panel without a slider is laid out by the
// same code. An unchanged position is skipped, sparing needless move and resize events.
void TDesignPanelWidgets::Place(const char* name, int left, int top, int width, int height) {
  QWidget* control = Control(name);
  if (control && control->geometry() != QRect(left, top, width, height)) control->setGeometry(left, top, width, height);
}

// Wide panels give line k a fixed place; narrow ones stack what is shown and move the buttons and
// the slider up beneath it.
void TDesignPanelWidgets::Arrange() {
  // Moving a watched control sends its event back through eventFilter to this method; without the
  // flag it would call itself again in the middle of the layout.
  if (arranging_) return;
  arranging_ = true;
  const int width = designPanel_->width();
  const bool wide = width >= kWideWidth;
  int top = kTop;
  for (int k = 1; k <= kDesignLines; ++k) {
    const std::string line = "Design" + N(k);
    QWidget* label = Control(line + "Label");
    QWidget* edit = Control(line + "Edit");
    QWidget* upDown = Control(line + "UpDown");
    QWidget* orig = Control(line + "origLabel");
    if (wide) {
      const int at = kTop + kLineStep * (k - 1);
      label->setGeometry(8, at, kLabelWidth, kLineHeight);
      // Lines after kDesignValueLines have a caption only. BuildLine makes the box, spin button
      // and start value together, so testing the box covers all three.
      if (edit) {
        edit->setGeometry(kEditLeft, at, kEditWidth, BoxHeight(edit));
        upDown->setGeometry(kEditLeft + kEditWidth + 2, at, 16, kLineHeight);
        orig->setGeometry(kOrigLeft, at, kOrigWidth, kLineHeight);
      }
      continue;
    }
    label->setGeometry(8, top, width - 12, kCaptionRow);
    if (!label->isHidden()) top += kCaptionRow;
    if (!edit) continue;
    edit->setGeometry(8, top, kEditWidth, BoxHeight(edit));
    upDown->setGeometry(8 + kEditWidth + 2, top, 16, kLineHeight);
    orig->setGeometry(8 + kEditWidth + 24, top, width - kEditWidth - 32, kLineHeight);
    if (!edit->isHidden() || !upDown->isHidden() || !orig->isHidden()) top += kLineStep;
  }
  const int buttonTop = wide ? kTop + kLineStep * kDesignLines + 4 : top + 4;
  Place("ImplementButton", 8, buttonTop, kButtonWidth, kButtonHeight);
  Place("CancelDesignButton", 8 + kButtonWidth + 6, buttonTop, kButtonWidth, kButtonHeight);
  if (wide) {
    for (const char* name : {"DesignSliderPanel", "DesignTimingLabel"}) {
      // Returns to the designed places, which a narrow layout may have changed before.
      const tBounds b = DesignedBounds(name);
      Place(name, b.Left, b.Top, b.Width, b.Height);
    }
  } else {
    const int sliderTop = buttonTop + kButtonHeight + 4;
    // The slider is 16 narrower than the panel, and its caption decides the height: 49 for two
    // rows, or 49 + 23 + 1 = 73 when the caption needs its own.
    const int sliderHeight = SliderCaptionBesideScale(width - 16) ? kSliderHeight : kSliderHeight + kLineStep + 1;
    Place("DesignSliderPanel", 8, sliderTop, width - 16, sliderHeight);
    Place("DesignTimingLabel", 8, sliderTop + sliderHeight + 4, width - 16, 13);
  }
  // Has to follow the placing of the slider panel, since the narrow layout reads that panel's new
  // width.
  ArrangeSlider(wide);
  arranging_ = false;
}

void TDesignPanelWidgets::ArrangeSlider(bool wide) {
  const QWidget* slider = Control("DesignSliderPanel");
  if (!slider) return;
  if (wide) {
    const tBounds scale = DesignedBounds("DesignScaleEdit");
    // The designed height is only a minimum; a larger font makes the box taller.
    Place("DesignScaleEdit", scale.Left, scale.Top, scale.Width, std::max(scale.Height, BoxHeight(Control("DesignScaleEdit"))));
    Place("DesignSliderLabel", 4, 2, 150, 20);
    Place("DesignScaleLabel", 160, 2, 40, 20);
    Place("DesignSliderEdit", 4, 24, 70, BoxHeight(Control("DesignSliderEdit")));
    Place("DesignSliderUpDown", 76, 24, 16, kLineHeight);
    Place("DesignSliderScrollBar", 96, 24, 160, kLineHeight);
    Place("DesignResetButton", 260, 22, 60, 25);
    return;
  }
  // The scale box and Reset keep to the slider's right edge; the bar takes what is left.
  // A slider too narrow for its caption beside the scale box gives the caption a row of
  // its own, the scale box and Reset the next and the value and its bar the last.
  const int width = slider->width();
  // Measured from the right edge. At a width of 260 the scale caption is at 163, its box at 199
  // and Reset at 196, while the bar runs from 96 to 192 and stops 4 pixels before Reset.
  if (SliderCaptionBesideScale(width)) {
    Place("DesignSliderLabel", 4, 2, std::min(150, width - 101), 20);
    Place("DesignScaleEdit", width - 61, 0, 57, BoxHeight(Control("DesignScaleEdit")));
    Place("DesignScaleLabel", width - 97, 2, 34, 20);
    Place("DesignResetButton", width - 64, 22, 60, 25);
    Place("DesignSliderEdit", 4, 24, 70, BoxHeight(Control("DesignSliderEdit")));
    Place("DesignSliderUpDown", 76, 24, 16, kLineHeight);
    Place("DesignSliderScrollBar", 96, 24, width - 164, kLineHeight);
    return;
  }
  Place("DesignSliderLabel", 4, 2, width - 8, 20);
  Place("DesignScaleLabel", 4, 26, 34, 20);
  Place("DesignScaleEdit", 40, 24, 57, BoxHeight(Control("DesignScaleEdit")));
  Place("DesignResetButton", width - 64, 22, 60, 25);
  Place("DesignSliderEdit", 4, 48, 70, BoxHeight(Control("DesignSliderEdit")));
  Place("DesignSliderUpDown", 76, 48, 16, kLineHeight);
  // Reset is in the row above, so the bar may run to 4 pixels from the right edge.
  Place("DesignSliderScrollBar", 96, 48, width - 100, kLineHeight);
}

// The caption with 4 pixels on either side must end before the scale caption at width - 97. At a
// width of 220 the limit is 123, so a caption of up to 115 pixels fits. Without a caption control
// there is nothing to fit, and the answer is true.
bool TDesignPanelWidgets::SliderCaptionBesideScale(int width) const {
  const auto* caption = static_cast<const QLabel*>(Control("DesignSliderLabel"));
  return !caption || 4 + caption->fontMetrics().horizontalAdvance(caption->text()) + 4 <= width - 97;
}

// Creates line k with its controls hidden; Apply() shows those the state asks for. The object
// names double as the keys used by Control().
void TDesignPanelWidgets::BuildLine(int k, QWidget* panel) {
  const int top = kTop + kLineStep * (k - 1);
  auto* label = new QLabel(panel);
  label->setObjectName(Q("Design" + N(k) + "Label"));
  label->setGeometry(8, top, kLabelWidth, kLineHeight);
  label->hide();
  controls_["Design" + N(k) + "Label"] = label;
  if (k > kDesignValueLines) return;
  TNumberEdit* edit = NewValueBox(panel);
  edit->setObjectName(Q("Design" + N(k) + "Edit"));
  edit->setGeometry(kEditLeft, top, kEditWidth, kLineHeight);
  edit->hide();
  controls_["Design" + N(k) + "Edit"] = edit;
  // The box judges the text; a refused one gives back the value from before the edit.
  connect(edit, &TNumberEdit::ValueEdited, this, [this, k, edit] {
    // Apply() may change the box itself; that is no edit by the user and must not be written back
    // to the state.
    if (applying_) return;
    DesignPanelState.EditText[static_cast<std::size_t>(k)] = edit->TextInForce().toStdString();
    // Reads the text from the state, so the line above has to come first. Afterwards only this
    // box's colour is copied back, which leaves the text being typed alone.
    DesignEditChange(k);
    ApplyColor(*edit, DesignPanelState.EditColor[static_cast<std::size_t>(k)]);
  });
  auto* upDown = new TUpDown(Qt::Vertical, panel);
  upDown->setObjectName(Q("Design" + N(k) + "UpDown"));
  upDown->setGeometry(kEditLeft + kEditWidth + 2, top, 16, kLineHeight);
  upDown->hide();
  controls_["Design" + N(k) + "UpDown"] = upDown;
  connect(upDown, &TUpDown::Click, this, [this, k](bool up) {
    DesignUpDownClick(k, up);
    Apply();
  });
  auto* orig = new QLabel(panel);
  orig->setObjectName(Q("Design" + N(k) + "origLabel"));
  orig->setGeometry(kOrigLeft, top, kOrigWidth, kLineHeight);
  orig->hide();
  controls_["Design" + N(k) + "origLabel"] = orig;
}

// The same path serves each control: hand the input to its handler, then let Apply() show what the
// handler made of it, so the box, the bar and the lines agree.
void TDesignPanelWidgets::BuildSlider(QWidget* sliderPanel, QWidget* scaleEdit) {
  auto* caption = new QLabel(sliderPanel);
  caption->setObjectName("DesignSliderLabel");
  caption->setGeometry(4, 2, 150, 20);
  controls_["DesignSliderLabel"] = caption;
  TNumberEdit* value = NewValueBox(sliderPanel);
  value->setObjectName("DesignSliderEdit");
  value->setGeometry(4, 24, 70, kLineHeight);
  controls_["DesignSliderEdit"] = value;
  connect(value, &TNumberEdit::ValueEdited, this, [this, value] {
    if (applying_) return;
    DesignPanelState.SliderText = value->TextInForce().toStdString();
    DesignSliderEditChange(hooks_);
    Apply();
  });
  auto* upDown = new TUpDown(Qt::Vertical, sliderPanel);
  upDown->setObjectName("DesignSliderUpDown");
  upDown->setGeometry(76, 24, 16, kLineHeight);
  controls_["DesignSliderUpDown"] = upDown;
  connect(upDown, &TUpDown::Click, this, [this](bool up) {
    DesignSliderUpDownClick(up, hooks_);
    Apply();
  });
  auto* bar = new QScrollBar(Qt::Horizontal, sliderPanel);
  bar->setObjectName("DesignSliderScrollBar");
  // The scroll position in the state is on this scale; setValue would clip anything beyond it.
  bar->setRange(-100, 100);
  bar->setGeometry(96, 24, 160, kLineHeight);
  controls_["DesignSliderScrollBar"] = bar;
  connect(bar, &QScrollBar::valueChanged, this, [this](int position) {
    // A scroll bar reports changes made by setValue as well as by the user. Without this test
    // Apply() would call the handler again.
    if (applying_) return;
    DesignSliderScrollBarChange(position, hooks_);
    Apply();
  });
  auto* scaleLabel = new QLabel("Scale", sliderPanel);
  scaleLabel->setObjectName("DesignScaleLabel");
  scaleLabel->setGeometry(160, 2, 40, 20);
  controls_["DesignScaleLabel"] = scaleLabel;
  // The scale box is made elsewhere and handed in. If it is null or not a TNumberEdit, it gets no
  // handler here.
  if (auto* scale = qobject_cast<TNumberEdit*>(scaleEdit)) {
    scale->AcceptFractions();
    controls_["DesignScaleEdit"] = scale;
    connect(scale, &TNumberEdit::ValueEdited, this, [this, scale] {
      if (applying_) return;
      DesignPanelState.ScaleText = scale->TextInForce().toStdString();
      DesignScaleEditChange(hooks_);
      Apply();
    });
  }
  auto* reset = new QPushButton("Reset", sliderPanel);
  reset->setObjectName("DesignResetButton");
  reset->setGeometry(260, 22, 60, 25);
  controls_["DesignResetButton"] = reset;
  connect(reset, &QPushButton::clicked, this, [this] {
    DesignResetButtonClick(hooks_);
    Apply();
  });
}

// Null for a name that was not registered; callers test for that wherever the control is optional.
QWidget* TDesignPanelWidgets::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

// Copies the whole state to the controls. It can be called after any change to the state, and it
// reads the state without writing to it.
void TDesignPanelWidgets::Apply() {
  applying_ = true;
  const tDesignPanelState& p = DesignPanelState;
  for (int k = 1; k <= kDesignLines; ++k) {
    auto* label = static_cast<QLabel*>(Control("Design" + N(k) + "Label"));
    label->setText(Q(p.Label[static_cast<std::size_t>(k)]));
    label->setVisible(p.LabelShown[static_cast<std::size_t>(k)]);
  }
  for (int k = 1; k <= kDesignValueLines; ++k) {
    const auto i = static_cast<std::size_t>(k);
    auto* edit = static_cast<TNumberEdit*>(Control("Design" + N(k) + "Edit"));
    // What a line holds can change, so its range follows: a wheel angle for camber, otherwise the
    // default one. It is set before the text, so the new text meets the range that belongs to it.
    if (const tNumberRange range = DesignLineHoldsCamber(k) ? WheelAngle("The camber") : tNumberRange{};
        edit->Range() != range)
      edit->SetRange(range);
    SetText(*edit, p.EditText[i]);
    ApplyColor(*edit, p.EditColor[i]);
    edit->setVisible(p.EditShown[i]);
    Control("Design" + N(k) + "UpDown")->setVisible(p.UpDownShown[i]);
    auto* orig = static_cast<QLabel*>(Control("Design" + N(k) + "origLabel"));
    orig->setText(Q(p.OrigText[i]));
    orig->setVisible(p.OrigShown[i]);
  }
  Control("ImplementButton")->setVisible(p.ImplementShown);
  Control("CancelDesignButton")->setVisible(p.CancelShown);
  if (auto* caption = static_cast<QLabel*>(Control("DesignSliderLabel"))) caption->setText(Q(p.SliderCaption));
  for (const char* name : {"DesignSliderEdit", "DesignScaleEdit", "DesignSliderScrollBar", "DesignSliderUpDown"})
    if (QWidget* control = Control(name)) control->setVisible(p.SliderControlsShown);
  if (auto* value = static_cast<TNumberEdit*>(Control("DesignSliderEdit"))) {
    SetText(*value, p.SliderText);
    ApplyColor(*value, p.SliderColor);
  }
  // Cast with a check, unlike the slider's value box, because the constructor may have registered
  // a widget of another kind under this name.
  if (auto* scale = qobject_cast<TNumberEdit*>(Control("DesignScaleEdit"))) {
    SetText(*scale, p.ScaleText);
    ApplyColor(*scale, p.ScaleColor);
  }
  // Done while applying_ is still set, because a changed position makes the bar report at once.
  if (auto* bar = static_cast<QScrollBar*>(Control("DesignSliderScrollBar"))) bar->setValue(p.ScrollPosition);
  applying_ = false;
  // Comes last because the shown lines and the slider's caption, both just set, decide the heights
  // in a narrow panel.
  Arrange();
}
