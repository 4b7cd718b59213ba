/*
 * Builds the graph edit panel's controls at fixed positions and keeps them in step with
 * GraphEditState. A user's entry goes to a handler, which may change the state, and Apply then
 * copies the whole state back onto the controls. ThenApply ties the two steps together for every
 * signal, so no handler has to refresh the screen itself. The controls made here are registered by
 * name in a map, through which Apply finds its labels and side buttons.
 */
#include "mainwindow/results/forms/graph_edit_widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/forms/combo_choice.h"
#include "core/forms/number_edit.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/forms/entry_color.h"
#include "mainwindow/results/graph_edit.h"
#include "mainwindow/state/main_window_state.h"

namespace {

// The leading number names the point, not the row: there is no 7, so row 6 is point 8 and row 7 is
// point 9.
const QStringList kPoints{"1 Lower A-Arm forward",    "2 Lower Ball Joint",      "3 Lower A-Arm rearward",
                          "4 Upper A-Arm forward",    "5 Upper Ball Joint",      "6 Upper A-Arm rearward",
                          "8 Steering Tie-Rod Outer", "9 Steering Tie-Rod Inner"};
// These letters become part of the object names, such as GraphEditXEdit and GraphEditXScrollBar,
// so changing one changes what Control finds.
constexpr const char* kAxes[] = {"X", "Y", "Z"};
constexpr const char* kAxisCaptions[] = {"X Fore-aft", "Y width", "Z vertical"};
constexpr const char* kSideButtons[] = {"GraphEditLeftButton", "GraphEditRightButton", "GraphEditBothButton"};

void ShowText(QLabel* label, const std::string& text) {
  if (label) label->setText(QString::fromStdString(text));
}

// A handler taking the signal's arguments, then the panel shown as the handler left it.
template <class... Arguments, class Handler>
auto ThenApply(TGraphEditWidgets* panel, Handler handler) {
  // The signal's argument types are given explicitly at each call, as they cannot be deduced from
  // the handler. The panel pointer is captured bare; using the same panel as the context of the
  // connection ends the connection when the panel is destroyed.
  return [panel, handler](Arguments... arguments) {
    handler(arguments...);
    panel->Apply();
  };
}

}  // namespace

// The point chooser and the smart scaling box must exist, as both are used without a null test.
// This object and the controls it makes are children of the panel, which deletes them.
TGraphEditWidgets::TGraphEditWidgets(QWidget* panel, QComboBox* pointCombo, QAbstractButton* smartBox,
                                     tMainWindowHooks& hooks)
    : QObject(panel), hooks_(hooks), combo_(pointCombo) {
  combo_->setEditable(true);
  combo_->addItems(kPoints);
  // Starts with no point chosen. It is done before the handler is connected, so that filling the
  // list does not count as a choice.
  combo_->setCurrentIndex(-1);
  // A point picked from the list is taken at once; a number typed, when the user leaves the
  // box or presses Enter: a point the panel does not edit is said once, not at every key.
  TakeChoiceOrTypedText(
      *combo_, *this,
      ThenApply<const QString&>(this, [this](const QString& text) { GraphEditComboBoxChange(text.toStdString(), hooks_); }),
      true);
  connect(smartBox, &QAbstractButton::clicked, this,
          ThenApply<bool>(this, [this](bool checked) { GraphEditSmartCheckBoxClick(checked, hooks_); }));

  NewLabel(panel, "GraphEditScaleLabel", "Scale", 310, 12, 40);
  scaleEdit_ = new TNumberEdit(panel);
  Keep(scaleEdit_, "GraphEditScaleEdit");
  scaleEdit_->setGeometry(352, 8, 65, 21);
  // The bars' step in per cent of their travel: any figure, a negative one turns them round.
  scaleEdit_->SetRange(tNumberRange{});
  // The box judges the text; a refused one gives back the value from before the typing.
  connect(scaleEdit_, &TNumberEdit::ValueEdited, this, ThenApply<double>(this, [this](double scale) {
            GraphEditScaleEditChange(scale, scaleEdit_->TextInForce().toStdString());
          }));

  for (int axis = 0; axis < 3; ++axis) {
    const std::string letter = kAxes[axis];
    // The columns are 100 apart: the boxes start at 8, 108 and 208, and the bars below them at 40,
    // 140 and 240, with the length bar at 340.
    const int left = 8 + 100 * axis;
    NewLabel(panel, "GraphEdit" + letter + "Label", kAxisCaptions[axis], left, 40, 90);
    auto* edit = new TNumberEdit(panel);
    Keep(edit, "GraphEdit" + letter + "Edit");
    edit->setGeometry(left, 56, 80, 21);
    edits_[static_cast<std::size_t>(axis)] = edit;
    connect(edit, &TNumberEdit::ValueEdited, this, ThenApply<double>(this, [axis, edit](double value) {
              GraphEditCoordinateChange(axis, value, edit->TextInForce().toStdString());
            }));
  }
  // The length bar comes last, so the bound is inclusive. Apply goes through all four slots of
  // bars_ without a null test, so this loop has to fill each of them and go no further. kAxes is
  // read only for the bars before the length bar.
  for (int bar = 0; bar <= kGraphEditLengthBar; ++bar) {
    auto* scroll = new QScrollBar(Qt::Vertical, panel);
    Keep(scroll, bar < kGraphEditLengthBar ? "GraphEdit" + std::string(kAxes[bar]) + "ScrollBar"
                                           : std::string("GraphEditLengthScrollBar"));
    // In a vertical scroll bar the minimum is at the top, so -100 is the upper end and 100 the
    // lower; a new bar rests at 0, halfway.
    scroll->setRange(-100, 100);
    scroll->setGeometry(40 + 100 * bar, 84, 17, 200);
    bars_[static_cast<std::size_t>(bar)] = scroll;
    connect(scroll, &QScrollBar::valueChanged, this,
            ThenApply<int>(this, [this, bar](int position) { GraphEditScrollBarChange(bar, position, hooks_); }));
  }
  NewLabel(panel, "GraphEditLengthLabel", "", 310, 60, 100);
  NewLabel(panel, "GraphEditCheckTitleLabel", "Check Value", 430, 40, 120);
  NewLabel(panel, "GraphEditCheckValueLabel", "", 430, 56, 120);
  NewLabel(panel, "GraphEditVarLabel", "", 430, 84, 160);
  NewLabel(panel, "GraphEditCounterLabel", "0 count", 430, 104, 160);
  NewLabel(panel, "GraphEditTimerLabel", "", 430, 124, 160);
  // The smart scaling's notes under the counts, left of the buttons, so that a window
  // narrower than the panel's design still holds them.
  for (int k = 1; k <= 4; ++k)
    NewLabel(panel, "GraphEditDebug" + std::to_string(k) + "Label", "", 430, 130 + 20 * k, 160);

  const char* captions[] = {"Left", "Right", "BOTH"};
  // The side buttons have to exist before the connections below look them up by name. Their tops
  // are 40, 72 and 104.
  for (int k = 0; k < 3; ++k) NewButton(panel, kSideButtons[k], captions[k], 600, 40 + 32 * k, 75);
  // The static cast relies on NewButton having registered a QPushButton under this very name; a
  // misspelt name would give null here.
  connect(static_cast<QPushButton*>(Control("GraphEditLeftButton")), &QPushButton::clicked, this,
          ThenApply<>(this, [this] { GraphEditLeftButtonClick(hooks_); }));
  connect(static_cast<QPushButton*>(Control("GraphEditRightButton")), &QPushButton::clicked, this,
          ThenApply<>(this, [this] { GraphEditRightButtonClick(hooks_); }));
  connect(static_cast<QPushButton*>(Control("GraphEditBothButton")), &QPushButton::clicked, this,
          ThenApply<>(this, [this] { GraphEditBothButtonClick(hooks_); }));
  connect(NewButton(panel, "GraphEditResetButton", "Reset", 600, 150, 75), &QPushButton::clicked, this,
          ThenApply<>(this, [] {
            // While edits are not live the click resets nothing, though Apply still runs after it.
            if (MainWindowState.EditsLive) ResetGraphEdit(true);
          }));
  connect(NewButton(panel, "GraphEditIterationButton", "&Iterative limits", 600, 182, 120), &QPushButton::clicked, this,
          ThenApply<>(this, [this] { GraphEditIterationButtonClick(hooks_); }));
}

// The map only refers to the widget; the Qt parent owns it. A name used twice would leave the
// later widget in the map and the earlier one out of reach of Control.
void TGraphEditWidgets::Keep(QWidget* widget, const std::string& name) {
  widget->setObjectName(QString::fromStdString(name));
  controls_[name] = widget;
}

QLabel* TGraphEditWidgets::NewLabel(QWidget* panel, const std::string& name, const char* caption, int left, int top,
                                    int width) {
  auto* label = new QLabel(caption, panel);
  Keep(label, name);
  label->setGeometry(left, top, width, 17);
  return label;
}

QPushButton* TGraphEditWidgets::NewButton(QWidget* panel, const std::string& name, const char* caption, int left,
                                          int top, int width) {
  auto* button = new QPushButton(caption, panel);
  Keep(button, name);
  button->setGeometry(left, top, width, 25);
  return button;
}

// Finds only what went through Keep. The point chooser and the smart scaling box belong to the
// window and are not registered here, so their names give null.
QWidget* TGraphEditWidgets::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

// Needs the constructor to have finished, as it uses the boxes, bars and side buttons without null
// tests. Of the point chooser only the colour is shown; its text stays as the user left it.
void TGraphEditWidgets::Apply() {
  const tGraphEditState& s = GraphEditState;
  const auto label = [this](const char* name) { return static_cast<QLabel*>(Control(name)); };
  ShowEntryColor(*combo_, s.ComboColor);
  const auto showEdit = [](TNumberEdit* edit, double value, const std::string& text, tEntryColor color) {
    // The early return below also skips the colouring, which would paint the state's colour over
    // the red of the refused text. The value is compared as well as the text, because two
    // different numbers can be shown by the same rounded text.
    const QString shown = QString::fromStdString(text);
    // A refused text stays as typed, red, while the panel holds the value before it; a
    // value the panel moves on (a bar, a reset) replaces it.
    if (!edit->HoldsNumber() && edit->TextInForce() == shown && edit->Value() == value) return;
    if (edit->text() != shown || edit->Value() != value) edit->ShowValue(value, shown);
    ShowEntryColor(*edit, color);
  };
  // The scale's number lives in the main window's display settings, while its text and colour are
  // in the graph edit state.
  showEdit(scaleEdit_, MainWindowState.Display.GraphEditFactor, s.ScaleText, s.ScaleColor);
  for (std::size_t k = 0; k < 3; ++k) showEdit(edits_[k], s.Current[k], s.Text[k], s.Color[k]);
  for (std::size_t k = 0; k < bars_.size(); ++k) {
    // Without the blocker, moving a bar here would emit valueChanged, run GraphEditScrollBarChange
    // as if the user had dragged it, and come back into Apply. A position outside -100 to 100 is
    // shown at the nearer end.
    const QSignalBlocker quiet(bars_[k]);
    bars_[k]->setValue(s.Bars[k]);
  }
  ShowText(label("GraphEditLengthLabel"), s.LengthText);
  ShowText(label("GraphEditCheckValueLabel"), s.CheckValueText);
  ShowText(label("GraphEditVarLabel"), s.VarText);
  ShowText(label("GraphEditCounterLabel"), s.CounterText);
  ShowText(label("GraphEditTimerLabel"), s.TimerText);
  // The label names count from 1 and the texts from 0. With only two texts, labels 3 and 4 are
  // emptied, so notes from an earlier graph do not linger.
  for (std::size_t k = 0; k < 4; ++k)
    ShowText(label(("GraphEditDebug" + std::to_string(k + 1) + "Label").c_str()),
             k < DataGraphs.SmartScaleTexts.size() ? DataGraphs.SmartScaleTexts[k] : std::string());
  // From the first Apply on, the state's captions replace the ones given when the buttons were
  // made.
  for (std::size_t k = 0; k < 3; ++k)
    static_cast<QPushButton*>(Control(kSideButtons[k]))->setText(QString::fromStdString(s.SideCaptions[k]));
}
