/*
 * Shows the birdcage analysis of one axle record as a grid of labels above two side-view paint
 * boxes. Activation checks the axle type, prepares the drawing unit, computes Results, fills the
 * labels and only then permits painting. The paint handlers read Record, Results and unit_
 * directly whenever a paint event arrives, so drawing_ may be true only while all three belong
 * together. Deactivation withdraws that permission before it releases the unit.
 */
#include "tables/reports/forms/birdcage_form.h"

#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tables/reports/forms/report_form_states.h"

namespace {

constexpr int kFormWidth = 720, kFormHeight = 480;
constexpr int kHelpContext = 3760;
// Column c starts at 130 + 80c, so the sixth runs from 530 to 610 and just fits the 617 wide
// DataPanel. A wider column needs a wider panel.
constexpr int kRowHeadWidth = 130, kColumnWidth = 80, kRowHeight = 18;

// Joined with a column name and "Label" to form object names: r = 1 and c = 2 give
// "LeftDynDriveRollLabel". These arrays, the headings below and the cells of the result texts
// share the same r and c, so their orders must change together.
constexpr std::array<const char*, 4> kRowNames{"LeftSta", "LeftDyn", "RightSta", "RightDyn"};
constexpr std::array<const char*, 6> kColumnNames{"DriveAngle", "DriveRide", "DriveRoll",
                                                  "SVSAlength", "SVSAride",  "SVSAroll"};
constexpr std::array<const char*, 4> kRowHeads{"Left Static", "Left Dynamic", "Right Static", "Right Dynamic"};
constexpr std::array<std::array<const char*, 2>, 6> kColumnHeads{{{"Drive angle", "degrees"},
                                                                  {"Fore=Aft Steer", "per unit Ride"},
                                                                  {"Fore-Aft Steer", "per degree roll"},
                                                                  {"SVSA length", "inches or mm"},
                                                                  {"Index rate", ""},
                                                                  {"Index Rate", ""}}};

// The parent owns the new label and the position is relative to it. Fixed headings are passed an
// empty object name.
QLabel* NewLabel(QWidget* parent, const std::string& name, const char* caption, int left, int top, int width,
                 bool bold = false) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromStdString(name));
  label->setGeometry(left, top, width, kRowHeight);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

}  // namespace

TBirdcageForm::TBirdcageForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("BirdcageForm");
  setWindowTitle("Birdcage Analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(ReportFormStates.Birdcage);
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  DataPanel = new QWidget(this);
  DataPanel->setObjectName("DataPanel");
  DataPanel->setGeometry(8, 4, 617, 161);
  // Values are set in a fixed-pitch font so that their digits line up down a column.
  const QFont fixed = platform::FixedPitchFont();
  for (std::size_t c = 0; c < kColumnHeads.size(); ++c) {
    const int left = kRowHeadWidth + kColumnWidth * static_cast<int>(c);
    NewLabel(DataPanel, "", kColumnHeads[c][0], left, 2, kColumnWidth, true);
    NewLabel(DataPanel, "", kColumnHeads[c][1], left, 2 + kRowHeight, kColumnWidth, true);
  }
  for (std::size_t r = 0; r < kRowHeads.size(); ++r) {
    // Two heading lines come first, so data row r starts at 2 + 18 * (2 + r): 38 for the first and
    // 92 for the last.
    const int top = 2 + kRowHeight * (2 + static_cast<int>(r));
    NewLabel(DataPanel, "", kRowHeads[r], 2, top, kRowHeadWidth, true);
    for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
      const std::string name = std::string(kRowNames[r]) + kColumnNames[c] + "Label";
      ValueLabels[r][c] =
          NewLabel(DataPanel, name, "", kRowHeadWidth + kColumnWidth * static_cast<int>(c), top, kColumnWidth);
      ValueLabels[r][c]->setFont(fixed);
    }
  }
  // The roll steer lines follow two heading lines and four data rows, which puts them at 110 and
  // 128.
  const int staticRow = 2 + kRowHeight * 6, dynamicRow = staticRow + kRowHeight;
  NewLabel(DataPanel, "", "Roll Steer - Static", 2, staticRow, kRowHeadWidth, true);
  NewLabel(DataPanel, "", "Roll Steer - Dynamic", 2, dynamicRow, kRowHeadWidth, true);
  RollStaSteerLabel = NewLabel(DataPanel, "RollStaSteerLabel", "", kRowHeadWidth, staticRow, kColumnWidth);
  RollStaSteerDegLabel = NewLabel(DataPanel, "RollStaSteerDegLabel", "", kRowHeadWidth + kColumnWidth, staticRow, 160);
  RollDynSteerLabel = NewLabel(DataPanel, "RollDynSteerLabel", "", kRowHeadWidth, dynamicRow, kColumnWidth);
  RollDynSteerDegLabel = NewLabel(DataPanel, "RollDynSteerDegLabel", "", kRowHeadWidth + kColumnWidth, dynamicRow, 160);
  for (QLabel* label : {RollStaSteerLabel, RollStaSteerDegLabel, RollDynSteerLabel, RollDynSteerDegLabel})
    label->setFont(fixed);

  PaintBoxLeft = new TPaintBox(this);
  PaintBoxLeft->setObjectName("PaintBoxLeft");
  PaintBoxRight = new TPaintBox(this);
  PaintBoxRight->setObjectName("PaintBoxRight");
  // Qt may ask for a paint before activation has finished or after deactivation; the flag keeps
  // such a paint away from results and a unit that are not ready.
  PaintBoxLeft->OnPaint = [this](platform::Canvas& canvas) {
    if (!drawing_) return;
    DrawBirdcageSide(Record, Results, false, unit_, canvas);
    // The right side is drawn with the left one, as the two belong together.
    PaintBoxRight->update();
  };
  PaintBoxRight->OnPaint = [this](platform::Canvas& canvas) {
    if (drawing_) DrawBirdcageSide(Record, Results, true, unit_, canvas);
  };

  DoneButton = NewBoldButton("DoneButton", "&Done");
  DrawButton = NewButton("DrawButton", "Draw");
  HelpButton = NewButton("HelpButton", "&Help");
  int top = 8;
  for (QPushButton* button : {DoneButton, DrawButton, HelpButton}) {
    // The left position of 0 is provisional. ArrangeControls later sets it from the form's width
    // and keeps the tops given here: 8, 48 and 88.
    button->setGeometry(0, top, 75, 33);
    top += 40;
  }
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  // Without a valid axle there is nothing to draw, whatever the button is asked.
  connect(DrawButton, &QPushButton::clicked, this, [this] {
    if (valid_) DrawBirdcagePanels();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

void TBirdcageForm::FormActivate() {
  setWindowTitle(QString::fromStdString("Birdcage Analysis of " + Record.Suspension_File_Name));
  // Cleared first, because Record already holds the new file while Results may still be those of
  // the previous one.
  drawing_ = false;
  valid_ = Record.RearAxle_Type;
  ArrangeControls();
  PaintBoxLeft->CanvasFont = PaintBoxRight->CanvasFont = Font;
  // A refused axle leaves before the unit and the results are made. With drawing_ still false the
  // paint handlers draw nothing, and the Draw button is held back by valid_.
  if (!valid_) {
    platform::ShowMessage(kBirdcageRefusal);
    return;
  }
  unit_.Init(Record.Metric_Units);
  Results = ComputeBirdcage(Record);
  ShowLabels();
  // Set only after the unit and Results are complete, and before the repaint request that depends
  // on it.
  drawing_ = true;
  DrawBirdcagePanels();
}

void TBirdcageForm::FormDeactivate() {
  // Painting is barred before the unit is released, so a late paint event cannot use it.
  drawing_ = false;
  unit_.Done();
}

void TBirdcageForm::ArrangeControls() {
  for (QPushButton* button : {DoneButton, DrawButton, HelpButton}) button->move(width() - 88, button->y());
  // The two boxes share what remains after 168 above, a gap of 16 and 47 below. At a height of
  // 480, h is 249 / 2 = 124, so the left box covers 168 to 292 and the right one 308 to 432.
  const int h = (height() - 231) / 2;
  PaintBoxLeft->setGeometry(8, 168, width() - 29, h);
  PaintBoxRight->setGeometry(8, h + 184, width() - 29, h);
}

void TBirdcageForm::ShowLabels() {
  const tBirdcageTexts texts = BirdcageTexts(Results);
  const auto show = [](QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); };
  for (std::size_t r = 0; r < ValueLabels.size(); ++r)
    for (std::size_t c = 0; c < ValueLabels[r].size(); ++c) show(ValueLabels[r][c], texts.Cells[r][c]);
  show(RollStaSteerLabel, texts.RollStaSteer);
  show(RollStaSteerDegLabel, texts.RollStaSteerDeg);
  show(RollDynSteerLabel, texts.RollDynSteer);
  show(RollDynSteerDegLabel, texts.RollDynSteerDeg);
}

void TBirdcageForm::DrawBirdcagePanels() {
  // update() only queues a paint event; the drawing happens later in the OnPaint handlers, with
  // whatever state the form has by then.
  PaintBoxLeft->update();
  PaintBoxRight->update();
}

#include "moc_birdcage_form.cpp"
