/*
 * Lets the user choose where a value's label stands, on a picture that mirrors it about a vertical
 * centre line. The caller's ValueCode is decoded into column_ and row_ when the form is activated,
 * the number edits change that pair, and Accept encodes it back or stores 1 for the standard
 * place. A picture and a conflict list share one rectangle, with pictureMode_ saying which is up.
 * formArmed_ separates the user's edits from the form's own filling of its fields.
 */
#include "mainwindow/controls/forms/geo2_value_form.h"

#include <QMouseEvent>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "body/values_store.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

constexpr int kHelpTopic = 6100;
constexpr int kPictureLeft = 8, kPictureTop = 80;
constexpr int kTick = 10;
constexpr double kPlacedScale = 0.8;
constexpr platform::Color kRed{255, 0, 0};

// lround takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3; a bare cast would cut the
// fraction off.
int Round(double value) { return static_cast<int>(std::lround(value)); }

// The labels already placed, drawn as the main window draws them into a box the size
// of the picture; the view's first box lends its place meanwhile.
void DrawPlacedValues(t3Dvalues& store, int width, int height, platform::Canvas& canvas) {
  // This is a reference to the shared box, so the writes below change it for other users of
  // ViewPlots too. The copy in kept has to go back after the drawing and before the function
  // returns.
  tPlotBox& box = *ViewPlots.Box(1);
  const tPlotBox kept = box;
  box = tPlotBox{};
  box.RightX = box.InnerRight = width;
  box.BottomY = box.InnerBottom = height;
  box.InUse = true;
  tValuesView view;
  view.ViewScale = kPlacedScale;
  store.Draw3dValues(view, canvas);
  box = kept;
}

}  // namespace

TGeo2valueForm::TGeo2valueForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("Geo2valueForm");
  setWindowTitle("Value by Location");
  HelpContext = kHelpTopic;
  DefaultCheckBox = new QCheckBox("Standard place", this);
  DefaultCheckBox->setObjectName("DefaultCheckBox");
  HorizLabel = new QLabel("Horizontal", this);
  HorizLabel->setObjectName("HorizLabel");
  HorizEdit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
  HorizEdit->setObjectName("HorizEdit");
  // The label stands as far right of the centre as left of it; a column below 0 would
  // make a code that reads as the value switched off.
  HorizEdit->SetWholeNumberRange(0, 90);
  VertLabel = new QLabel("Vertical", this);
  VertLabel->setObjectName("VertLabel");
  VertEdit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
  VertEdit->setObjectName("VertEdit");
  VertEdit->SetWholeNumberRange(0, 99);
  ValueLabel = new QLabel(this);
  ValueLabel->setObjectName("ValueLabel");
  TestLabel = new QLabel(this);
  TestLabel->setObjectName("TestLabel");
  MouseLabel = new QLabel(this);
  MouseLabel->setObjectName("MouseLabel");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { PaintBox1Paint(canvas); };
  // The form watches the paint box's mouse events through eventFilter, which is where dragging is
  // handled.
  PaintBox1->installEventFilter(this);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFont(platform::FixedPitchFont());
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  AcceptButton = NewBoldButton("AcceptButton", "Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  ConflictsButton = NewButton("ConflictsButton", "Conflicts");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);

  DefaultCheckBox->setGeometry(8, 8, 110, 24);
  HorizLabel->setGeometry(128, 8, 64, 24);
  HorizEdit->setGeometry(196, 8, 48, 24);
  VertLabel->setGeometry(260, 8, 56, 24);
  VertEdit->setGeometry(320, 8, 48, 24);
  ValueLabel->setGeometry(8, 44, 110, 24);
  TestLabel->setGeometry(196, 44, 100, 24);
  MouseLabel->setGeometry(320, 44, 100, 24);

  connect(HorizEdit, &TNumberEdit::ValueEdited, this, &TGeo2valueForm::HorizEditChange);
  connect(VertEdit, &TNumberEdit::ValueEdited, this, &TGeo2valueForm::VertEditChange);
  connect(DefaultCheckBox, &QCheckBox::toggled, this, &TGeo2valueForm::DefaultCheckBoxClick);
  connect(ConflictsButton, &QPushButton::clicked, this, &TGeo2valueForm::ConflictsButtonClick);
  connect(AcceptButton, &QPushButton::clicked, this, &TGeo2valueForm::AcceptButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    // ValueCode is left as it was, so a cancelled form still holds the caller's code.
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
}

// ValueName and ValueCode must be set beforehand, as the title and the starting position come from
// them.
void TGeo2valueForm::FormActivate() {
  // Disarmed while the fields are filled; otherwise an edit's handler could run PositionChanged
  // and clear the standard-place tick set here.
  formArmed_ = false;
  dragging_ = false;
  setWindowTitle(QString::fromStdString("Value by Location: " + ValueName));
  ShowPicture(true);
  setWindowState(windowState() | Qt::WindowMaximized);
  PlaceControls();
  // A remembered location (negative) opens where it was; the standard place and "off"
  // open in the middle of the left edge.
  if (ValueCode >= 2) {
    DecodeValueLocation(ValueCode, column_, row_);
  } else if (ValueCode < -1) {
    // The sign only marks the value as off, so -1250 is decoded as 1250.
    DecodeValueLocation(-ValueCode, column_, row_);
  } else {
    column_ = 0;
    row_ = 50;
  }
  // Codes -1, 0 and 1 carry no location and tick the box. Accepting the form unchanged for a value
  // that was off (0) therefore returns 1 and turns it on.
  DefaultCheckBox->setChecked(ValueCode >= -1 && ValueCode <= 1);
  HorizEdit->ShowValue(column_, QString::number(column_).rightJustified(3));
  VertEdit->ShowValue(row_, QString::number(row_).rightJustified(3));
  ValueLabel->setText(QString::fromStdString("Value is " + std::to_string(ValueCode)));
  TestLabel->clear();
  formArmed_ = true;
  PaintBox1->update();
}

void TGeo2valueForm::FormResize() { PlaceControls(); }

// The buttons keep their distance from the right edge, so this runs again at each resize. Picture
// and memo get the same rectangle because ShowPicture leaves just one of them visible.
void TGeo2valueForm::PlaceControls() {
  const int right = width();
  AcceptButton->setGeometry(right - 88, 8, 80, 28);
  CancelButton->setGeometry(right - 88, 44, 80, 28);
  ConflictsButton->setGeometry(right - 168, 8, 72, 28);
  HelpButton->setGeometry(right - 168, 44, 72, 28);
  const QRect picture(kPictureLeft, kPictureTop, PictureWidth, PictureHeight);
  PaintBox1->setGeometry(picture);
  Memo1->setGeometry(picture);
}

// The full height stands for 107.5 rows, and 40/43 of it is 100 of them, so row 0 is at the base
// and row 100 at the top edge. A height of 430 gives a base of 400 and 4 pixels per row.
int TGeo2valueForm::BaseY() const { return Round(PictureHeight * 40.0 / 43.0); }

void TGeo2valueForm::HorizEditChange(double value) {
  if (!formArmed_) return;
  column_ = static_cast<int>(value);
  PositionChanged();
}

void TGeo2valueForm::VertEditChange(double value) {
  if (!formArmed_) return;
  row_ = static_cast<int>(value);
  PositionChanged();
}

// A typed position must win over the standard place, or Accept would return 1 and drop it; hence
// the tick is cleared.
void TGeo2valueForm::PositionChanged() {
  TestLabel->setText(QString::number(EncodeValueLocation(column_, row_)));
  DefaultCheckBox->setChecked(false);
  // Clearing a tick already brings the picture back through DefaultCheckBoxClick, but toggled is
  // not sent when the box was clear before, so this covers that case.
  if (!pictureMode_) ShowPicture(true);
  PaintBox1->update();
}

void TGeo2valueForm::DefaultCheckBoxClick() {
  if (formArmed_ && !pictureMode_) ShowPicture(true);
}

// The flag and the two visibilities change together here; PaintBox1Paint and the edit handlers
// rely on the flag alone.
void TGeo2valueForm::ShowPicture(bool picture) {
  pictureMode_ = picture;
  PaintBox1->setVisible(picture);
  Memo1->setVisible(!picture);
}

void TGeo2valueForm::ConflictsButtonClick() {
  ShowPicture(false);
  // Yes lists all the values, No just those in conflict with the current column and row.
  const bool all = platform::AskYesNo("Do you want to list ALL values or only those with conflicts?");
  std::vector<std::string> lines{"Value Conflicts:"};
  // Without a store the memo shows the heading alone.
  if (ValueStore) ValueStore->ListValueConflicts(column_, row_, ValueName, lines, all);
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  Memo1->setPlainText(text.join('\n'));
}

void TGeo2valueForm::AcceptButtonClick() {
  // The tick decides: with it set, column and row are ignored. Code and flag are stored before
  // CloseForm, so they are in place when the form closes.
  ValueCode = DefaultCheckBox->isChecked() ? 1 : EncodeValueLocation(column_, row_);
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

// Columns are measured from the centre line in units of 0.005 of the width, so column 100 would
// reach the side edges; rows count upwards from BaseY.
void TGeo2valueForm::PaintBox1Paint(platform::Canvas& canvas) {
  if (!pictureMode_) return;
  const int width = PictureWidth, height = PictureHeight;
  const int centre = CentreX(), base = BaseY();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.Rectangle({0, 0, width, height});
  canvas.MoveTo(centre, 0);
  canvas.LineTo(centre, height);
  // The labels already placed go first, so that the scales and the red label are drawn over them.
  if (ValueStore) DrawPlacedValues(*ValueStore, width, height, canvas);

  // The store has drawn on this same canvas, so the colours are set again rather than taken as
  // still black and white.
  canvas.pen.color = canvas.font.color = platform::colors::Black;
  canvas.brush.color = platform::colors::White;
  const int textHeight = canvas.TextHeight("X");
  for (int i = 1; i <= 9; ++i) {
    const int offset = Round(width * 10 * i * 0.005);
    const std::string label = std::to_string(i * 10 - 5);
    // Both sides get the same marks, because one column number stands for a place to the left and
    // to the right.
    for (int x : {centre - offset, centre + offset}) {
      canvas.MoveTo(x, 0);
      canvas.LineTo(x, kTick);
      canvas.MoveTo(x, height - kTick);
      canvas.LineTo(x, height);
      canvas.TextOut(x, kTick, label);
      canvas.TextOut(x, height - kTick - textHeight, label);
    }
  }
  for (int i = 0; i <= 19; ++i) {
    const int y = base - Round(height * (5 * i - 1) / 107.5);
    const std::string label = std::to_string(5 * i);
    canvas.MoveTo(0, y);
    canvas.LineTo(kTick, y);
    canvas.MoveTo(width - kTick, y);
    canvas.LineTo(width, y);
    canvas.TextOut(kTick + 2, y, label);
    // The label's own width is taken off, so one digit or two, it ends 2 pixels short of the tick.
    canvas.TextOut(width - kTick - 2 - canvas.TextWidth(label), y, label);
  }

  // The label being placed, on both sides of the car.
  const std::string label = ValueName.size() <= 7 ? "  " + ValueName : ValueName;
  const std::string place = " " + std::to_string(column_) + " x " + std::to_string(row_);
  // With 800 by 430 pixels, column 50 and row 25 give x 200 right of the centre and y 300, which
  // is the base of 400 less 100.
  const int x = centre + Round(width * column_ * 0.005), y = base - Round(height * row_ / 107.5);
  canvas.font.color = kRed;
  const auto write = [&](int left) {
    canvas.TextOut(left, y, label);
    canvas.TextOut(left, y + textHeight, place);
  };
  if (column_ != 0) {
    write(x);
    // Text is drawn from its left end, so the mirrored copy is moved left by eight X widths to
    // leave room for the label before the mirrored point.
    write(centre - Round(width * column_ * 0.005) - canvas.TextWidth("XXXXXXXX"));
  } else {
    // In column 0 both copies would meet at the centre, so one is written, moved left by half of
    // the eight-character room to straddle the line.
    write(x - canvas.TextWidth("XXXX"));
  }
  canvas.font.color = platform::colors::Black;
}

bool TGeo2valueForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != PaintBox1) return TDialogForm::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    // A press while the form is filling its fields starts no drag.
    if (formArmed_) dragging_ = true;
  } else if (event->type() == QEvent::MouseButtonRelease) {
    dragging_ = false;
  } else if (event->type() == QEvent::MouseMove && dragging_ && PictureWidth > 0 && PictureHeight > 0) {
    // The edits show where the mouse is; the label moves when they are next typed in.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // Disarmed around setText, so that a handler it might set off returns at once and leaves
    // column_ and row_ alone.
    formArmed_ = false;
    // The distance from the centre counts on either side: in a picture 800 wide, 100 pixels left
    // or right both give column 25. The integer division drops the fraction.
    HorizEdit->setText(QString::number(std::abs(at.x() - CentreX()) * 200 / PictureWidth));
    VertEdit->setText(QString::number(100 - at.y() * 105 / PictureHeight));
    formArmed_ = true;
  }
  // Paint box events are passed on too, so watching the mouse does not swallow them.
  return TDialogForm::eventFilter(watched, event);
}

#include "moc_geo2_value_form.cpp"
