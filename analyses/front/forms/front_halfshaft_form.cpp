/*
 * Shows the result of one halfshaft analysis as nine point rows, three value pairs and a drawing.
 * FormActivate first asks whether Record qualifies; if so AnalyseHalfshaft fills shaft_, sets
 * analysed_ and writes the labels, and a change of side repeats that. The labels are found by
 * generated names, so the constructor and the Show methods depend on the same naming scheme. The
 * paint handler draws from shaft_ only while analysed_ is set, and the scale changes the picture
 * without a new analysis.
 */
#include "analyses/front/forms/front_halfshaft_form.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The point rows; the ball joints' and the steer axis's exist only with a kingpin.
constexpr const char* kRows[] = {"E Upper Ball Joint", "B Lower Ball Joint", "N Tire contact point",
                                 "H Hub Center",       "K Steering Axis",    "I Halfshaft inner",
                                 "J Halfshafl outer",  "Intersection / Wheel Axis", "Intersection / Steer Axis"};
// Indexes into kRows, in the same order. They also select the label names, so a row inserted in
// one list has to be inserted in the other.
enum { kE, kB, kN, kH, kK, kI, kJ, kWheel, kSteer };
constexpr const char* kPairs[] = {"Camber Toe", "Length Plunge", "Offset Wheel axis"};

// Label names count from 1: kE, which is 0, gives "Row1", and kSteer, which is 8, gives "Row9".
std::string RowName(int row) { return "Row" + std::to_string(row + 1); }

}  // namespace

TFrontHalfshaftForm::TFrontHalfshaftForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("FrontHalfshaftForm");
  HelpContext = 3950;
  resize(760, 620);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 620, 228});
  DynamicDescripLabel = NewLabel(DataPanel, "DynamicDescripLabel", "", {4, 2, 600, 16});
  // The coordinate columns as wide as their widest head, two spaces apart.
  const char* heads[] = {"X-axis Fore-aft", "Y-axis Horizontal", "Z-axis Vertical"};
  const QFontMetrics text(DataPanel->font());
  int field = 88;
  for (const char* head : heads) field = std::max(field, text.horizontalAdvance(head) + 4);
  // With a widest head of 100 pixels, field is 104; if two spaces take 8, pitch is 112 and the
  // columns start at 180, 292 and 404. With narrow text the floors of 88 and 90 apply.
  const int pitch = std::max(90, field + text.horizontalAdvance("  "));
  for (int c = 0; c < 3; ++c) NewLabel(DataPanel, "", heads[c], {180 + pitch * c, 19, field, 16});
  for (int r = 0; r < 9; ++r) {
    // Nine rows 17 apart have their tops from 36 to 172, so the last ends at 188, just above the
    // pair captions at 192.
    const int top = 36 + 17 * r;
    NewLabel(DataPanel, Q(RowName(r) + "Caption"), kRows[r], {4, top, 174, 16});
    for (int a = 0; a < 3; ++a)
      NewLabel(DataPanel, Q(RowName(r) + "XYZ"[a] + "Label"), "", {180 + pitch * a, top, field, 16}, tLabelFont::Fixed);
  }
  // The value pairs side by side below the points, each under its caption.
  for (int k = 0; k < 3; ++k) {
    NewLabel(DataPanel, "", kPairs[k], {4 + 206 * k, 192, 200, 16});
    NewLabel(DataPanel, Q("Pair" + std::to_string(k + 1) + "Label"), "", {4 + 206 * k, 208, 200, 16},
             tLabelFont::Fixed);
  }

  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  for (QPushButton* b : {DoneButton, HelpButton}) b->setParent(this);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 70, 80, 64});
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    // After a file that does not qualify, analysed_ stays false and changing the side does
    // nothing.
    if (events_ && analysed_) AnalyseHalfshaft();
  });
  ScaleLabel = NewLabel(this, "ScaleLabel", "Scale", {0, 140, 75, 16});
  MultipleEdit = NewEdit(this, "MultipleEdit", {0, 158, 75, 21});
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!events_) return;
    // The test is negated so that NaN is refused with 0 and negative scales.
    if (!(typed > 0.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    multiple_ = typed;
    PaintBox1->update();
  });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (analysed_) {
      DrawHalfshaft(shaft_, multiple_, Record.Metric_Units, Record.Suspension_File_Name, canvas);
    } else {  // nothing analysed (a file that does not qualify): an empty box
      canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
      canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
    }
  };
  FormResize();
}

// Needs Record filled in beforehand. The handlers are muted, so choosing the right side here
// starts no analysis of its own; the call below does that once.
void TFrontHalfshaftForm::FormActivate() {
  events_ = false;
  setWindowTitle(Q("Front Halfshaft Angle Analysis of " + Record.Suspension_File_Name));
  DynamicDescripLabel->setText(Q(Record.Dynamic_Text));
  SideRadioGroup->SetItemIndex(0);
  multiple_ = 100.0;
  MultipleEdit->ShowValue(100.0, " 100.0");
  // Cleared before the test, so that a form activated again with a file that does not qualify
  // paints an empty box and not the previous shaft.
  analysed_ = false;
  if (HalfshaftAnalysisApplies(Record))
    AnalyseHalfshaft();
  else
    platform::ShowMessage("New Halfshaft Analysis only applies to suspensions with Halfshafts.");
  events_ = true;
}

// Writes one point into its row and shows or hides the caption and the three numbers together. A
// hidden row still gets its text. shaft_ must be set first, because its Closed flag decides
// whether the coordinates are used.
void TFrontHalfshaftForm::ShowRow(int row, const t3Dpoint& p, bool shown) {
  const double v[] = {p.X, p.Y, p.Z};
  findChild<QLabel*>(Q(RowName(row) + "Caption"))->setVisible(shown);
  for (int a = 0; a < 3; ++a) {
    auto* label = findChild<QLabel*>(Q(RowName(row) + "XYZ"[a] + "Label"));
    label->setVisible(shown);
    // ResultText10 turns -99.0 into the N/A text, so an open corner shows no coordinates left over
    // from the solve.
    label->setText(Q(ResultText10(shaft_.Closed ? v[a] : -99.0)));
  }
}

// Joins two numbers in one label, with the suffix after the second only. The row counts from 0, so
// 2 writes to Pair3Label.
void TFrontHalfshaftForm::ShowPair(int row, double first, double second, const std::string& after) {
  const bool closed = shaft_.Closed;
  findChild<QLabel*>(Q("Pair" + std::to_string(row + 1) + "Label"))
      ->setText(Q(ResultText10(closed ? first : -99.0) + ResultText10(closed ? second : -99.0) + after));
}

void TFrontHalfshaftForm::AnalyseHalfshaft() {
  // The leading :: picks the free function. Without it the name would mean this method, which
  // takes no arguments, and the call would not compile.
  shaft_ = ::AnalyseHalfshaft(Record, SideRadioGroup->ItemIndex() == 1);
  analysed_ = true;
  const tFrontHalfshaft& s = shaft_;
  // A corner that did not close at the last solve shows N/A throughout.
  ShowRow(kE, s.E, s.BallJoints);
  // BallJoints hides this row, the upper ball joint's and the steer-axis intersection together;
  // the other six rows are always visible.
  ShowRow(kB, s.B, s.BallJoints);
  ShowRow(kN, s.N, true);
  ShowRow(kH, s.H, true);
  ShowRow(kK, s.K, true);
  ShowRow(kI, s.I, true);
  ShowRow(kJ, s.J, true);
  ShowRow(kWheel, s.WheelAxisPoint, true);
  ShowRow(kSteer, s.SteerAxisPoint, s.BallJoints);
  ShowPair(0, s.Camber, s.Toe);
  ShowPair(1, s.Length, s.Plunge);
  ShowPair(2, s.Offset, s.OffsetAngle, " deg");
  PaintBox1->update();
}

// Moves the controls at the right edge and stretches the drawing. At 760 by 620 the buttons stand
// at x 664 and the box is 729 by 333; the limit of 0 prevents negative sizes.
void TFrontHalfshaftForm::FormResize() {
  const int right = width();
  DoneButton->setGeometry(right - 96, 8, 75, 25);
  HelpButton->setGeometry(right - 96, 38, 75, 25);
  SideRadioGroup->move(right - 96, 70);
  ScaleLabel->move(right - 88, 140);
  MultipleEdit->move(right - 96, 158);
  PaintBox1->setGeometry(8, 240, std::max(0, width() - 31), std::max(0, height() - 287));
}

#include "moc_front_halfshaft_form.cpp"
