/*
 * Builds the spot edit controls on the given panel and shows SpotEditState in them. The chooser,
 * Undo, the arrows and the boxes each pass the user's action to a spot edit handler, and Apply
 * then redraws the controls from the state. The start of an edit is reported separately, before
 * any value, and leaving a box is caught by an event filter. The state holds the texts and
 * colours, so the controls never decide what is in force.
 */
#include "mainwindow/results/forms/spot_edit_widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "core/forms/number_edit.h"
#include "core/forms/up_down.h"
#include "mainwindow/results/forms/entry_color.h"
#include "mainwindow/results/spot_edit.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/value_entry.h"

namespace {

constexpr const char* kAxisNames[] = {"X", "Y", "Z"};
constexpr const char* kCaptions[] = {"X fore-aft", "Y width", "Z height"};
// The row is not the point number: 7 is left out, so row 6 shows point 8.
const QStringList kPoints{"1 Lower forward",    "2 Lower ball joint", "3 Lower rearward",  "4 upper forward",
                          "5 upper ball joint", "6 upper rearward",   "8 Steering tierod", "9 Steering rack"};

}  // namespace

TSpotEditWidgets::TSpotEditWidgets(QWidget* panel, tMainWindowHooks& hooks) : QObject(panel), hooks_(hooks) {
  const auto keep = [this](QWidget* widget, const std::string& name) {
    widget->setObjectName(QString::fromStdString(name));
    controls_[name] = widget;
  };
  combo_ = new QComboBox(panel);
  keep(combo_, "SpotEditComboBox");
  combo_->setEditable(true);
  combo_->addItems(kPoints);
  combo_->setCurrentIndex(-1);
  combo_->setGeometry(8, 20, 150, 21);
  // The chooser is editable, so this runs at each key typed in it as well as for a pick from the
  // list. It is connected after the list is filled and the selection cleared, so neither of these
  // reaches the handler.
  connect(combo_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    SpotEditComboChosen(text.toStdString(), hooks_);
    Apply();
  });
  auto* undo = new QPushButton("Undo", panel);
  keep(undo, "SpotEditUndoButton");
  undo->setGeometry(170, 20, 60, 21);
  connect(undo, &QPushButton::clicked, this, [this] {
    SpotEditUndoButtonClick(hooks_);
    Apply();
  });
  for (int axis = 0; axis < 3; ++axis) {
    const std::string letter = kAxisNames[axis];
    // The three rows start at 48, 76 and 104.
    const int top = 48 + 28 * axis;
    auto* caption = new QLabel(kCaptions[axis], panel);
    caption->setGeometry(8, top + 4, 60, 13);
    auto* edit = new TNumberEdit(panel);
    edit->AcceptFractions();
    keep(edit, "Spot" + letter + "Edit");
    edit->setGeometry(72, top, 65, 21);
    edit->installEventFilter(this);
    edits_[static_cast<std::size_t>(axis)] = edit;
    connect(edit, &TNumberEdit::EditBegan, this, [] {
      if (MainWindowState.EditsLive) SpotEditBegin();
    });
    connect(edit, &TNumberEdit::ValueEdited, this, [this, axis, edit] {
      // A text that reads as a number is taken as a change. For a refused one, the text still in
      // force goes back to the state instead of what was typed.
      const std::string text = edit->TextInForce().toStdString();
      if (edit->HoldsNumber()) SpotEditChange(axis, text, hooks_);
      else SpotEditGiveBack(axis, text, hooks_);
      Apply();
    });
    auto* upDown = new TUpDown(Qt::Vertical, panel);
    keep(upDown, "Spot" + letter + "UpDown");
    upDown->setGeometry(138, top, 17, 21);
    connect(upDown, &TUpDown::Click, this, [this, axis](bool up) {
      SpotUpDownClick(axis, up, hooks_);
      Apply();
    });
    auto* orig = new QLabel(panel);
    keep(orig, "Spot" + letter + "origLabel");
    orig->setGeometry(162, top + 4, 80, 13);
    origLabels_[static_cast<std::size_t>(axis)] = orig;
  }
}

// A refused text is passed over before the colouring, so its red stays. A box that already shows
// the right text is not written again, only coloured.
void TSpotEditWidgets::Apply() {
  const tSpotEditState& s = SpotEditState;
  ShowEntryColor(*combo_, s.ComboColor);
  for (std::size_t k = 0; k < 3; ++k) {
    origLabels_[k]->setText(QString::fromStdString(s.OrigText[k]));
    TNumberEdit* edit = edits_[k];
    const QString text = QString::fromStdString(s.Text[k]);
    // A refused text stays as typed, red, while the panel holds the value before it.
    if (!edit->HoldsNumber() && edit->TextInForce() == text) continue;
    // The state is read as text here, so the number for the box is worked out from it, fractions
    // included, as these boxes accept them.
    if (edit->text() != text) edit->ShowValue(ValFraction(s.Text[k]).value, text);
    ShowEntryColor(*edit, s.Color[k]);
  }
}

// Finds the widgets registered by the constructor; the axis captions are not among them and have
// no name.
QWidget* TSpotEditWidgets::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

// A filter sees the event before the box does, so SpotEditExit and Apply are done before the box's
// own handling of the lost focus. The event is then passed on, as the box still needs it.
bool TSpotEditWidgets::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    for (int axis = 0; axis < 3; ++axis)
      if (watched == edits_[static_cast<std::size_t>(axis)]) {
        SpotEditExit(axis, hooks_);
        Apply();
      }
  return QObject::eventFilter(watched, event);
}
