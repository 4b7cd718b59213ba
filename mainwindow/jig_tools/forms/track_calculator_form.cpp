/*
 * Shows track, camber and toe for one wheel side as linked number boxes with a rear and a plan
 * drawing. All state sits in calc_: LoadSide fills it from Record, EditChanged stores a typed
 * value in it, and EditExit lets the other values follow. ShowValues then writes calc_ back to the
 * boxes and asks for both drawings again. The caller sets Record and FileName before showing the
 * form, because FormActivate reads them.
 */
#include "mainwindow/jig_tools/forms/track_calculator_form.h"

#include <QColor>
#include <algorithm>

#include "core/forms/form_controls.h"

namespace {

constexpr int kWidth = 680, kHeight = 520;

struct tEditPlace {
  const char* name;
  tTrackEdit edit;
  QRect bounds;
};
constexpr int kTrackColumn = 112, kHalfColumn = 208, kEditWidth = 89, kEditHeight = 21;
// Both the constructor and ShowValues walk this table. Edits is indexed by the enum value and not
// by the row, so rows may change order, but an enum value without a row would leave its Edits
// entry without a box.
const tEditPlace kEdits[] = {
    {"TrackGroundEdit", tTrackEdit::TrackGround, {kTrackColumn, 32, kEditWidth, kEditHeight}},
    {"HalfTrackGroundEdit", tTrackEdit::HalfTrackGround, {kHalfColumn, 32, kEditWidth, kEditHeight}},
    {"TrackHubEdit", tTrackEdit::TrackHub, {kTrackColumn, 64, kEditWidth, kEditHeight}},
    {"HalfTrackHubEdit", tTrackEdit::HalfTrackHub, {kHalfColumn, 64, kEditWidth, kEditHeight}},
    {"CamberEdit", tTrackEdit::Camber, {kTrackColumn, 104, kEditWidth, kEditHeight}},
    {"ToeDegreeEdit", tTrackEdit::ToeDegree, {kTrackColumn, 136, kEditWidth, kEditHeight}},
    {"ToeInchEdit", tTrackEdit::ToeInch, {kTrackColumn, 168, kEditWidth, kEditHeight}},
    {"ToeSpanEdit", tTrackEdit::ToeSpan, {392, 168, kEditWidth, kEditHeight}},
};

}  // namespace

TGeoTrackCalculatorForm::TGeoTrackCalculatorForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoTrackCalculatorForm");
  resize(kWidth, kHeight);
  HelpContext = 650;
  NewLabel(this, "TrackLabel", "Track", {kTrackColumn, 12, kEditWidth, 17});
  NewLabel(this, "HalfTrackLabel", "Half-Track", {kHalfColumn, 12, kEditWidth, 17});
  NewLabel(this, "GroundLabel", "Ground level", {8, 34, 100, 17});
  NewLabel(this, "GroundNoteLabel", "Tire contact patch", {304, 34, 200, 17});
  NewLabel(this, "HubLabel", "Hub height", {8, 66, 100, 17});
  NewLabel(this, "HubNoteLabel", "As sanctioning bodies measure track", {304, 66, 260, 17});
  NewLabel(this, "CamberLabel", "Camber", {8, 106, 100, 17});
  NewLabel(this, "ToeLabel", "Toe", {8, 138, 100, 17});
  NewLabel(this, "ToeDegreeLabel", "degrees", {208, 138, 80, 17});
  NewLabel(this, "ToeInchLabel", "Inches based on Toe-Span of ", {208, 170, 180, 17});
  for (const tEditPlace& place : kEdits) {
    TNumberEdit* edit = NewEdit(this, place.name, place.bounds);
    Edits[static_cast<size_t>(place.edit)] = edit;
    // The enum value is copied into the handler because the loop variable no longer exists when
    // the edit fires.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, e = place.edit](double v) { EditChanged(e, v); });
    connect(edit, &TNumberEdit::EditEnded, this, [this, e = place.edit] { EditExit(e); });
  }
  // The toe is measured over a span: a span of nothing measures nothing.
  Edits[static_cast<size_t>(tTrackEdit::ToeSpan)]->SetRange(PositiveNumber("The toe span"));
  // The camber box takes its range by its name, as in every tool that has one.
  Edits[static_cast<size_t>(tTrackEdit::ToeDegree)]->SetRange(WheelAngle("The toe"));
  TrackPaintBox = new TPaintBox(this);
  TrackPaintBox->setObjectName("TrackPaintBox");
  // The drawing reads calc_ at paint time, so an update() after a change is enough to bring it up
  // to date.
  TrackPaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawRearView(calc_, canvas); };
  ToePaintBox = new TPaintBox(this);
  ToePaintBox->setObjectName("ToePaintBox");
  ToePaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawPlanView(calc_, canvas); };
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"&Right", "&Left"}, {kWidth - 96, 80, 81, 65});
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (eventsEnabled_) LoadSide();
  });
  QuitButton = NewBoldButton("QuitButton", "&Done");
  connect(QuitButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  HelpButton = NewButton("HelpButton", "&Help");
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  SetEscapeButton(QuitButton);
  SetCancelButton(QuitButton);
  SetMinimumSizeWarning(640, 480);
}

void TGeoTrackCalculatorForm::FormActivate() {
  // Selecting the right side by code must not load it through the Click handler as well; LoadSide
  // runs once below, after the layout is set.
  eventsEnabled_ = false;
  CentreOnScreen();
  setWindowTitle(QString::fromStdString("Track Calculator for " + FileName));
  SideRadioGroup->SetItemIndex(0);
  FormResize();
  LoadSide();
  eventsEnabled_ = true;
}

void TGeoTrackCalculatorForm::FormResize() {
  const int w = width(), h = height();
  QuitButton->setGeometry(w - 96, 8, 81, 25);
  HelpButton->setGeometry(w - 96, 40, 81, 25);
  SideRadioGroup->move(w - 96, 80);
  // At the starting 680 by 520 each box is (680 - 52) / 2 = 314 wide and 520 - 255 = 265 high; the
  // second starts at 314 + 23 = 337, 15 pixels after the first ends. The lower limit of 1 keeps
  // the height positive in a very low window.
  const int boxWidth = (w - 52) / 2, boxHeight = std::max(h - 255, 1);
  TrackPaintBox->setGeometry(8, 208, boxWidth, boxHeight);
  ToePaintBox->setGeometry(boxWidth + 23, 208, boxWidth, boxHeight);
}

void TGeoTrackCalculatorForm::LoadSide() {
  // Index 1 is the left side; any other index counts as right.
  LoadSideValues(calc_, Record, SideRadioGroup->ItemIndex() != 1);
  // Refusals belong to the values just replaced, and a flag left set would block the conversion
  // when that box is next left.
  refused_.fill(false);
  ShowValues();
}

void TGeoTrackCalculatorForm::ShowValues() {
  // The earlier state is restored instead of simply switching events on, because FormActivate also
  // comes through here with events off and they must stay off until it ends.
  const bool events = eventsEnabled_;
  eventsEnabled_ = false;
  for (const tEditPlace& place : kEdits) {
    TNumberEdit* edit = Edits[static_cast<size_t>(place.edit)];
    edit->ShowValue(TrackValue(calc_, place.edit), QString::fromStdString(TrackShown(calc_, place.edit)));
    // Clears the red of an earlier refusal, since the box now shows a stored value again.
    edit->SetBackground(Qt::white);
  }
  eventsEnabled_ = events;
  TrackPaintBox->update();
  ToePaintBox->update();
}

void TGeoTrackCalculatorForm::EditChanged(tTrackEdit edit, double value) {
  if (!eventsEnabled_) return;
  const size_t i = static_cast<size_t>(edit);
  // A refused value is remembered so that leaving the box does not convert from it. The boxes are
  // not rewritten here, which would reformat the text while the user is still typing.
  refused_[i] = !StoreTrackValue(calc_, edit, value);
  if (refused_[i]) Edits[i]->SetBackground(Qt::red);
}

// A text that is no number has coloured its edit red and kept the value; it is not left
// with a conversion either.
void TGeoTrackCalculatorForm::EditExit(tTrackEdit edit) {
  const size_t i = static_cast<size_t>(edit);
  // Leaving a refused or unreadable box returns before ShowValues, so its text and colour stay for
  // the user to correct.
  if (!eventsEnabled_ || refused_[i] || !Edits[i]->HoldsNumber()) return;
  LeaveTrackEdit(calc_, edit);
  ShowValues();
}

#include "moc_track_calculator_form.cpp"
