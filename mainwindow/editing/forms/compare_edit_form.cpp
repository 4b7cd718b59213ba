/*
 * Shows one point's coordinates for editing beside up to two earlier copies of it. FormActivate
 * loads the boxes from Point plus Origin, picks the undo copies that belong to the current file
 * and then raises guard_, which lets the boxes' change reports through. Typed coordinates and the
 * Move button both go through ApplyAxis, which keeps shown_, Point and Result in step and
 * refreshes the difference labels. The undo buttons restore nothing here: they close the dialog
 * with a result that tells the opener which copy to take.
 */
#include "mainwindow/editing/forms/compare_edit_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/text_routines.h"
#include "geometry/compare_geometry.h"
#include "geometry/point_names.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/value_entry.h"
#include "platform/messages.h"

namespace {

constexpr int kHelpContext = 659;
// Two values this close are the same value; a move this small is no move.
constexpr double kSame = 5e-4, kNoMove = 1e-4;
// These letters become part of the object names: "XaxisEdit", "MoveXEdit", "UndoPageXLabel".
const char* const kAxisNames[] = {"X", "Y", "Z"};
const char* const kAxisCaptions[] = {"X-axis / Fore-aft", "Y-axis Lateral", "Z-axis / Vertical"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Any axis other than 0 and 1 reads as Z, so callers keep to 0 to 2.
double& At(tGeoPoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
// The cast only reuses the overload above; the result is returned by value, so the const point
// cannot be written through it.
double At(const tGeoPoint& p, int axis) { return At(const_cast<tGeoPoint&>(p), axis); }

template <class Edit = TNumberEdit>
Edit* NewEdit(QWidget* parent, const std::string& name, int left, int top) {
  auto* edit = new Edit(parent);
  edit->setObjectName(Q(name));
  edit->setGeometry(left, top, 70, 21);
  edit->setAutoFillBackground(true);
  return edit;
}

QLabel* NewLabel(QWidget* parent, const std::string& name, int left, int top, int width = 70) {
  auto* label = new QLabel(parent);
  label->setObjectName(Q(name));
  label->setGeometry(left, top, width, 17);
  return label;
}

}  // namespace

// Only builds and connects the controls. The point, the texts and the undo copies come in with
// FormActivate, because the opener sets the public fields after construction.
TCompEditForm::TCompEditForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("CompEditForm");
  HelpContext = kHelpContext;
  resize(520, 300);
  for (int k = 0; k < 3; ++k) {
    // Columns start at 150, 240 and 330. The undo panels begin at the dialog's left edge and use
    // the same offsets, so each copy's value stands under its axis box.
    const int left = 150 + 90 * k;
    auto* heading = new QLabel(kAxisCaptions[k], this);
    heading->setGeometry(left, 8, 88, 17);
    AxisEdits[static_cast<std::size_t>(k)] = NewEdit(this, std::string(kAxisNames[k]) + "axisEdit", left, 28);
    MoveEdits[static_cast<std::size_t>(k)] = NewEdit(this, std::string("Move") + kAxisNames[k] + "Edit", left, 216);
    // A move is typed as a designer writes inches, fractions among them.
    MoveEdits[static_cast<std::size_t>(k)]->AcceptFractions();
    connect(AxisEdits[static_cast<std::size_t>(k)], &TNumberEdit::ValueEdited, this, [this, k] { AxisEditChange(k); });
    connect(MoveEdits[static_cast<std::size_t>(k)], &TNumberEdit::ValueEdited, this, [this, k] { MoveEditChange(k); });
  }
  BuildUndoPanel(page_, "UndoPage", 60, "Undo most recent change");
  BuildUndoPanel(edit_, "UndoEdit", 136, "Undo to original values");
  UndoPagePanel = page_.panel;
  UndoEditPanel = edit_.panel;
  UndoPageButton = page_.button;
  UndoEditButton = edit_.button;
  UndoPageButton->setText("&Undo");
  UndoEditButton->setText("Undo &All");
  ImportEdit = NewEdit<QLineEdit>(this, "ImportEdit", 150, 248);
  // Widens the box from the 70 pixels NewEdit gives to 250, room for three values on one line.
  ImportEdit->setGeometry(150, 248, 250, 21);
  MoveButton = NewButton("MoveButton", "&Move");
  MoveButton->setGeometry(8, 214, 75, 25);
  ImportButton = NewButton("ImportButton", "Import");
  ImportButton->setGeometry(8, 246, 75, 25);
  DoneButton = NewBoldButton("DoneButton", "&Done", "Accept changes and leave");
  CancelButton = NewButton("CancelButton", "Cancel", "Cancel changes and leave");
  HelpButton = NewButton("HelpButton", "&Help");
  DoneButton->setGeometry(430, 28, 75, 25);
  CancelButton->setGeometry(430, 60, 75, 25);
  HelpButton->setGeometry(430, 92, 75, 25);
  SetEscapeButton(CancelButton);
  connect(MoveButton, &QPushButton::clicked, this, [this] { MoveButtonClick(); });
  connect(ImportButton, &QPushButton::clicked, this, [this] { ImportButtonClick(); });
  // Done passes on the Result already reached: 0 once a coordinate was applied, but still -1 when
  // nothing was changed, which closes the dialog just as Cancel does.
  connect(DoneButton, &QPushButton::clicked, this, [this] { Leave(Result); });
  // Point may already hold edits at this moment. They are dropped only because the opener copies
  // Point back for result 0 alone.
  connect(CancelButton, &QPushButton::clicked, this, [this] { Leave(-1); });
  connect(UndoPageButton, &QPushButton::clicked, this, [this] { Leave(1); });
  connect(UndoEditButton, &QPushButton::clicked, this, [this] { Leave(2); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

void TCompEditForm::BuildUndoPanel(tUndoPanel& undo, const char* name, int top, const QString& hint) {
  const std::string prefix = name;
  undo.panel = new QWidget(this);
  undo.panel->setObjectName(Q(prefix + "Panel"));
  undo.panel->setGeometry(0, top, 420, 72);
  undo.panel->setToolTip(hint);
  undo.dateTime = NewLabel(undo.panel, prefix + "DateTimeLabel", 8, 28, 136);
  for (int k = 0; k < 3; ++k) {
    undo.values[static_cast<std::size_t>(k)] = NewLabel(undo.panel, prefix + kAxisNames[k] + "Label", 150 + 90 * k, 8);
    undo.differences[static_cast<std::size_t>(k)] =
        NewLabel(undo.panel, prefix + kAxisNames[k] + "DiffLabel", 150 + 90 * k, 30, 88);
  }
  undo.button = NewButton((prefix + "Button").c_str(), "", hint);
  // Moved under the panel so that the button hides with it and its position counts from the
  // panel's corner.
  undo.button->setParent(undo.panel);
  undo.button->setGeometry(8, 4, 75, 22);
}

// Prepares the dialog afresh for the point, including the state left from an earlier showing.
void TCompEditForm::FormActivate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // Centred, then raised by 20 pixels and kept on the screen: a height of 300 on a 1080 pixel
    // screen gives a top of (1080 - 300 - 40) / 2 = 370.
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
  }
  // While guard_ is down, reports from the boxes and the Import button are ignored, so filling the
  // boxes cannot count as an edit and turn Result to 0.
  guard_ = false;
  Result = -1;
  // A negative number would index outside the record's points. The return leaves guard_ down and
  // Result at -1, so typing changes nothing and Done leaves as Cancel does.
  if (PointNumber < 0) {
    platform::ShowMessage("CompEdit  has unknown PointNumber " + std::to_string(PointNumber));
    return;
  }
  setWindowTitle(Q("Edit point number " + std::to_string(PointNumber) + " " + GetPointDescription(PointNumber)));
  for (int k = 0; k < 3; ++k) {
    // The boxes show the stored value plus the origin's: 10.5 stored with an origin of 2 appears
    // as 12.5. ApplyAxis subtracts the origin again.
    shown_[static_cast<std::size_t>(k)] = At(Point, k) + At(Origin, k);
    AxisEdits[static_cast<std::size_t>(k)]->ShowValue(shown_[static_cast<std::size_t>(k)],
                                                     Q(BoxText(shown_[static_cast<std::size_t>(k)])));
  }
  // Only copies of the file being edited are offered.
  const auto ofCurrentFile = [](const tUndoSlot& slot) {
    return slot.File == MainWindowState.nGeoFeature ? &slot : nullptr;
  };
  // The slots are pointed to, not copied, so the undo state must stay in place while the dialog is
  // open.
  page_.slot = ofCurrentFile(EditPanelState.UndoPointsEdit);
  edit_.slot = ofCurrentFile(EditPanelState.UndoPointsFile);
  ShowUndoPanel(page_);
  // The copy before editing is offered only when it differs from the most recent one.
  const bool same = !edit_.slot || (page_.slot && CompareFiles(page_.slot->Record, edit_.slot->Record, nullptr, false));
  // Also hidden when there is no such copy for this file. With a copy from before editing but no
  // recent one, the panel is shown.
  edit_.panel->setVisible(!same);
  if (!same) ShowUndoPanel(edit_);
  // Cleared by hand because MoveEditChange ignores the boxes while guard_ is down.
  offsets_ = {};
  for (TNumberEdit* edit : MoveEdits) edit->ShowValue(0.0, "   0.000");
  ImportEdit->setText(" ");
  guard_ = true;
}

// Fills one panel from its slot and shown_. Without a slot the values are blank, the first
// difference label reads "no differences" and the button is disabled.
void TCompEditForm::ShowUndoPanel(tUndoPanel& undo) {
  undo.dateTime->setText(undo.slot ? Q(DateTimeText(undo.slot->Time)) : QString());
  bool differs = false;
  for (int k = 0; k < 3; ++k) {
    QLabel* value = undo.values[static_cast<std::size_t>(k)];
    QLabel* difference = undo.differences[static_cast<std::size_t>(k)];
    if (!undo.slot) {
      value->clear();
      difference->hide();
      continue;
    }
    const double stored = At(undo.slot->Record.Points[static_cast<std::size_t>(PointNumber)], k) + At(Origin, k);
    value->setText(Q(BoxText(stored)));
    // Positive when the current value is the larger: 12.500 shown against 12.250 in the copy gives
    // 0.250.
    const double change = shown_[static_cast<std::size_t>(k)] - stored;
    // Compared with a tolerance, since adding and subtracting the origin can leave rounding
    // residue. A change of 0.0004 stays hidden, one of 0.0006 is shown.
    const bool axisDiffers = std::fabs(change) > kSame;
    difference->setText(Q(BoxText(change)));
    difference->setVisible(axisDiffers);
    differs = differs || axisDiffers;
  }
  // The X difference label doubles as the place for this message. The loop above writes its text
  // anew whenever there is a copy, so the message does not linger after a change.
  if (!differs) {
    undo.differences[0]->setText("no differences");
    undo.differences[0]->show();
  }
  undo.button->setEnabled(differs);
}

// The axis is not used: one axis alone cannot decide whether the button is enabled, so all three
// are compared again.
void TCompEditForm::ShowDifferences(int /*axis*/) {
  ShowUndoPanel(page_);
  if (edit_.panel->isVisible()) ShowUndoPanel(edit_);
}

// shown_ has to be stored before ShowDifferences reads it. Result becomes 0 and stays so even if
// the user types the old value back.
void TCompEditForm::ApplyAxis(int axis, double shown) {
  shown_[static_cast<std::size_t>(axis)] = shown;
  At(Point, axis) = shown - At(Origin, axis);
  Result = 0;
  ShowDifferences(axis);
}

// The boxes judge what is typed: only a number they hold, or the one from before a
// refused edit, reaches the point.
void TCompEditForm::AxisEditChange(int axis) {
  if (guard_) ApplyAxis(axis, AxisEdits[static_cast<std::size_t>(axis)]->Value());
}

// Only remembers the offset; the point moves when the Move button is clicked.
void TCompEditForm::MoveEditChange(int axis) {
  if (guard_) offsets_[static_cast<std::size_t>(axis)] = MoveEdits[static_cast<std::size_t>(axis)]->Value();
}

// Adds each offset to its shown coordinate. The offsets are kept, so a second click moves again:
// 12.5 with an offset of 0.25 becomes 12.75, then 13.
void TCompEditForm::MoveButtonClick() {
  if (std::all_of(offsets_.begin(), offsets_.end(), [](double d) { return std::fabs(d) <= kNoMove; })) {
    platform::ShowMessage("At leasr one of the Move values must be other than zero");
    return;
  }
  // ApplyAxis has already stored the full value, so a report caused by ShowValue must not replace
  // it with the formatted one.
  guard_ = false;
  for (int k = 0; k < 3; ++k) {
    const double offset = offsets_[static_cast<std::size_t>(k)];
    if (std::fabs(offset) <= kNoMove) continue;
    ApplyAxis(k, shown_[static_cast<std::size_t>(k)] + offset);
    AxisEdits[static_cast<std::size_t>(k)]->ShowValue(shown_[static_cast<std::size_t>(k)],
                                                     Q(BoxText(shown_[static_cast<std::size_t>(k)])));
  }
  guard_ = true;
}

// Splits the text at blanks only. "1.5 2 3.25" gives "1.5" and "2" in the loop and leaves "3.25"
// as the third value. The boxes are written after the whole text was split, so a refused text
// leaves them as they were.
void TCompEditForm::ImportButtonClick() {
  if (!guard_) return;
  std::string rest = ImportEdit->text().toStdString();
  std::array<std::string, 3> values;
  for (std::size_t k = 0; k < 2; ++k) {
    // Drops leading blanks, so several between two values count as one. A text of blanks only
    // becomes empty and is refused below.
    rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    const std::size_t blank = rest.find(' ');
    // A value needs at least one character before the blank that ends it.
    if (blank == std::string::npos || blank < 1) {
      platform::ShowMessage("The Import function is intended for three values");
      return;
    }
    values[k] = rest.substr(0, blank);
    rest.erase(0, blank + 1);
  }
  // Whatever remains is the third value, without a check here; the Z box has to judge it.
  values[2] = TrimBlanks(rest);
  for (std::size_t k = 0; k < 3; ++k) AxisEdits[k]->setText(Q(values[k]));
}

// Result is set before closing, as the opener reads it once the dialog is gone. Every result but
// -1 closes as accepted, the two undo results included.
void TCompEditForm::Leave(int result) {
  Result = result;
  CloseForm(result == -1 ? QDialog::Rejected : QDialog::Accepted);
}

#include "moc_compare_edit_form.cpp"
