/*
 * Shows the four-bar analysis of a suspension as panels of text labels beside four stacked
 * pictures. FormActivate initialises Analysis from Record, runs it, and copies its named texts
 * into the labels through ShowLabels, which finds them by object name in labels_. The pictures are
 * drawn later, when Qt paints, from the same Analysis object with the current scale and detail
 * level. Three flags keep the order: initialised_ pairs Init with Done, ready_ permits drawing,
 * and activated_ lets the edit handlers act. The trial upper lengths are kept in the shared
 * RollCentreState.
 */
#include "analyses/rollcentre/forms/four_bar_theory_form.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>

#include "analyses/rollcentre/rollcentre_state.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/file_name_labels.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 1280, kFormHeight = 900;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
// Height of one line of labels. Panel heights are a number of rows times this plus 4, so a panel
// with a new row needs its row count raised as well.
constexpr int kRow = 14;
constexpr int kTitleWidth = 296;  // the file name's label
// Two point panels with a gap of 8 between them: 344 + 8 + 344 = 696.
constexpr int kLeftWidth = 696;              // the value panels' column
constexpr int kPointPanelWidth = 344;
// The column of panels starts at 8 and is 696 wide, so the pictures begin 8 beyond its right edge,
// at 712.
constexpr int kPictureLeft = 712, kPictureTop = 48;

// The rows of a point panel: the control name's middle part and its caption.
constexpr const char* kPointRows[][2] = {{"LowerBJLabel", "Lower BJ"},     {"LowerInnerLabel", "Lower inner"},
                                         {"UpperBJLabel", "Upper BJ"},     {"UpperInnerLabel", "Upper inner"},
                                         {"ContactLabel", "Contact"},      {"KinematicLabel", "Ins. center"},
                                         {"KineUCGLabel", "Under CG"}};

// The analysis panel: static, dynamic and difference label of each row.
constexpr const char* kAnalysisRows[][3] = {
    {"StaticInsCenLabel", "DynamicInsCenLabel", ""},
    {"StaticICtoLowerBJLabel", "DynamicICtoLowerBJLabel", "ICtoLowerBJdifferLabel"},
    {"StaticICtoLowerInnerLabel", "DynamicICtoLowerInnerLabel", "ICtoLowerInnerDifferLabel"},
    {"StaticDesiredInsCenLabel", "DynamicDesiredInsCenLabel", ""},
    {"StaticDesiredICtoLowerBJLabel", "DynamicDesiredICtoLowerBJLabel", "DesiredICdifferLabel"},
    {"StaticICanglesLabel", "DynamicICanglesLabel", ""},
    {"StaticICperpLabel", "DynamicICperpLabel", ""},
    {"StaticICestimateLabel", "DynamicICestimateLabel", "ICestimateDifferLabel"},
    {"StaticInsCenAngleLabel", "DynamicInsCenAngleLabel", ""},
};

// The four-bar panels: each row a label and, where the analysis writes one, a second
// label to its right.
struct tPanelRow {
  const char* first;
  const char* second;
};
constexpr tPanelRow kChassisRows[] = {
    {"ChassisInsCenLabel", ""}, {"ChassisAnglesLabel", ""},    {"ChassisEstLngLabel", ""},
    {"ChassisEst4barLabel", ""}, {"ChassisLowerPerpLabel", ""}, {"ChassisGuessLabel", ""},
    {"ChassisCamberLabel", ""}, {"CrudLabel", ""},              {"CrudDistanceLabel", ""},
    {"CrapLabel", ""},          {"CrapDistanceLabel", ""}};
constexpr tPanelRow kLowerAarmRows[] = {{"LowerAarmInsCenLabel", ""},
                                        {"LowerAarmAnglesLabel", ""},
                                        {"LowerAarmAngleXLabel", ""},
                                        {"LowerAarmEst4barLabel", "LowerAarmEst4barDifferLabel"},
                                        {"LowerAarmLengthLabel", "LowerAarmLengthDifferLabel"},
                                        {"LowerAarmEstimateLabel", ""}};
constexpr tPanelRow kLowerInsCenRows[] = {{"LowerAarmInsCenTanCenLabel", ""},
                                          {"LowerAarmInsCen4barAnglesLabel", ""},
                                          {"LowerAarmInsCen4barAngleXLabel", ""},
                                          {"LowerAarmInsCen4barEstimateLabel", "LowerAarmInsCenEst4barLabel"},
                                          {"LowerAarmInsCen4barLengthLabel", ""},
                                          {"LowerAarmInsCenEstimateLabel", ""}};
// Left edge of the second label in a four-bar row; the first label is cut to end 2 before it.
constexpr int kSecondColumn = 480;

// With a fixed pitch, the padded numbers in labels that stand under each other keep their columns.
QFont LabelFont() {
  QFont font = platform::FixedPitchFont();
  font.setPointSize(8);
  return font;
}

}  // namespace

// Builds the panels from top to bottom, each placed from the position and height of the one above,
// so the order of creation matters. Only the parts that depend on the window size or on the
// finished column are left to LayoutControls.
TGeoRC_4barTheoryForm::TGeoRC_4barTheoryForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRC_4barTheoryForm");
  setWindowTitle("Roll Center 4-bar Theory analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  const QFont fixed = LabelFont();
  const auto label = [&](QWidget* parent, const std::string& name, const QString& caption, int x, int y, int w) {
    QLabel* l = NewLabel(parent, QString::fromStdString(name), caption, {x, y, w, kRow});
    l->setFont(fixed);
    // Only named labels enter the map. Captions pass an empty name and can't be reached by
    // ShowLabels. A name used twice would leave the map pointing to the later label alone.
    if (!name.empty()) labels_[name] = l;
    return l;
  };

  // The four point panels: design and solved corners, left and right.
  const auto pointPanel = [&](const char* name, const char* caption, const std::string& prefix, bool length) {
    // Nine rows: the caption, seven points and the upper length. The dynamic panels leave the last
    // row empty but keep the height, so all four line up.
    QWidget* panel = NewPanel(this, name, {0, 0, kPointPanelWidth, 9 * kRow + 4});
    label(panel, "", caption, 2, 0, 200);
    int y = kRow;
    for (const auto& row : kPointRows) {
      label(panel, "", row[1], 2, y, 86);
      // The prefix makes the shared row names unique: "DynLeft" and "LowerBJLabel" give
      // "DynLeftLowerBJLabel", the key under which the analysis text must arrive.
      label(panel, prefix + row[0], "", 90, y, kPointPanelWidth - 92);
      y += kRow;
    }
    if (length) label(panel, prefix + "UpperLengthLabel", "", 2, y, kPointPanelWidth - 4);
    return panel;
  };
  StaticLeftPanel = pointPanel("StaticLeftPanel", "Static Left", "Left", true);
  StaticRightPanel = pointPanel("StaticRightPanel", "Static Right", "Right", true);
  DynamicLeftPanel = pointPanel("DynamicLeftPanel", "Dynamic Left", "DynLeft", false);
  DynamicRightPanel = pointPanel("DynamicRightPanel", "Dynamic Right", "DynRight", false);
  // Static panels are 130 high and start at 8, so the dynamic ones start at 146, which leaves a
  // gap of 8.
  DynamicLeftPanel->move(8, 16 + 9 * kRow + 4);
  DynamicRightPanel->move(16 + kPointPanelWidth, 16 + 9 * kRow + 4);

  // The analysis panel: static beside dynamic.
  const int analysisTop = DynamicLeftPanel->y() + DynamicLeftPanel->height() + 8;
  // Eleven rows: the captions, the title with the ride, and the nine rows of kAnalysisRows. A row
  // added to that table needs a larger count here.
  AnalysisPanel = NewPanel(this, "AnalysisPanel", {8, analysisTop, kLeftWidth, 11 * kRow + 4});
  label(AnalysisPanel, "", "Static", 2, 0, 120);
  label(AnalysisPanel, "", "Dynamic", 304, 0, 120);
  label(AnalysisPanel, "TitleLabel", "", 2, kRow, kTitleWidth);
  label(AnalysisPanel, "dRideLabel", "", 304, kRow, 150);
  AnalysisComboBox = new QComboBox(AnalysisPanel);
  AnalysisComboBox->setObjectName("AnalysisComboBox");
  AnalysisComboBox->addItems({"None", "Some", "More", "Debug"});
  AnalysisComboBox->setGeometry(568, 0, 126, 2 * kRow);
  int y = 2 * kRow;
  for (const auto& row : kAnalysisRows) {
    label(AnalysisPanel, row[0], "", 2, y, 300);
    label(AnalysisPanel, row[1], "", 304, y, 262);
    // An empty third name means the row has no difference to show, so no label is made.
    if (*row[2]) label(AnalysisPanel, row[2], "", 568, y, 126);
    y += kRow;
  }

  // The four-bar panels.
  const auto fourBarPanel = [&](const char* name, const char* caption, std::span<const tPanelRow> rows, int top) {
    // The height follows the table: eleven chassis rows and the caption give 12 * 14 + 4 = 172.
    // Added rows therefore push down the panels built after this one.
    QWidget* panel = NewPanel(this, name, {8, top, kLeftWidth, (static_cast<int>(rows.size()) + 1) * kRow + 4});
    label(panel, "", caption, 2, 0, 300);
    int rowTop = kRow;
    for (const tPanelRow& row : rows) {
      // A first label with a neighbour is 476 wide, one that stands alone takes 692.
      label(panel, row.first, "", 2, rowTop, *row.second ? kSecondColumn - 4 : kLeftWidth - 4);
      if (*row.second) label(panel, row.second, "", kSecondColumn, rowTop, kLeftWidth - kSecondColumn - 2);
      rowTop += kRow;
    }
    return panel;
  };
  Chassis4barPanel = fourBarPanel("Chassis4barPanel", "Chassis / Upright 4-bar", kChassisRows,
                                  AnalysisPanel->y() + AnalysisPanel->height() + 8);
  LowerAarm4barPanel = fourBarPanel("LowerAarm4barPanel", "Lower A-arm / Upper A-arm 4-bar", kLowerAarmRows,
                                    Chassis4barPanel->y() + Chassis4barPanel->height() + 8);
  LowerInsCenPanel = fourBarPanel("LowerInsCenPanel", "Lower A-arm / InsCen-CP 4-bar", kLowerInsCenRows,
                                  LowerAarm4barPanel->y() + LowerAarm4barPanel->height() + 8);

  // The trial of the upper A-arm lengths.
  AdjustmentPanel = NewPanel(this, "AdjustmentPanel", {8, 0, kLeftWidth, 2 * kRow + 12});
  label(AdjustmentPanel, "", "Left Upper", 2, 6, 80);
  DesiredUpperLengthLeftEdit = NewEdit(AdjustmentPanel, "DesiredUpperLengthLeftEdit", {84, 2, 80, 24});
  SolveLeftButton = NewButton("SolveLeftButton", "Solve left");
  SolveLeftButton->setParent(AdjustmentPanel);
  SolveLeftButton->setGeometry(170, 0, 90, 28);
  label(AdjustmentPanel, "", "Right Upper", 300, 6, 84);
  DesiredUpperLengthRightEdit = NewEdit(AdjustmentPanel, "DesiredUpperLengthRightEdit", {388, 2, 80, 24});
  SolveRightButton = NewButton("SolveRightButton", "Solve right");
  SolveRightButton->setParent(AdjustmentPanel);
  SolveRightButton->setGeometry(474, 0, 90, 28);
  // The edit reports typed values by signal, but a click in it has to be caught by eventFilter.
  DesiredUpperLengthRightEdit->installEventFilter(this);

  // The drawing scale and the buttons.
  GraphicsPanel = NewPanel(this, "GraphicsPanel", {0, 8, 112, 32});
  MultipleEdit = NewEdit(GraphicsPanel, "MultipleEdit", {0, 4, 50, 24});
  GraphicsRedrawButton = NewButton("GraphicsRedrawButton", "Redraw");
  GraphicsRedrawButton->setParent(GraphicsPanel);
  GraphicsRedrawButton->setGeometry(54, 2, 58, 28);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DoneButton->setGeometry(0, 8, 89, 33);
  SetEscapeButton(DoneButton);

  // The four pictures.
  const char* boxNames[kFourBarBoxes] = {"ChassisPaintBox", "LowerUpperPaintBox", "LowerIC_CP_PaintBox",
                                         "UpperIC_CP_PaintBox"};
  for (int n = 0; n < kFourBarBoxes; ++n) {
    auto* box = new TPaintBox(this);
    box->setObjectName(boxNames[n]);
    // n is captured by value, since the loop variable is gone when a paint comes. It serves both
    // as index into boxes_ and as the tFourBarBox to draw, so the names above must keep that
    // enum's order.
    box->OnPaint = [this, n](platform::Canvas& canvas) {
      // Both flags are needed: ready_ drops during setup and layout, and initialised_ tells that
      // Analysis stands between Init and Done.
      if (ready_ && initialised_) DrawFourBarBox(static_cast<tFourBarBox>(n), canvas, canvas.Width(), canvas.Height());
    };
    boxes_[static_cast<std::size_t>(n)] = box;
  }
  ChassisPaintBox = boxes_[kChassisBox];
  LowerUpperPaintBox = boxes_[kLowerUpperBox];
  LowerIC_CP_PaintBox = boxes_[kLowerContactBox];
  UpperIC_CP_PaintBox = boxes_[kUpperContactBox];

  connect(DoneButton, &QPushButton::clicked, this, [this] {
    // Stops drawing before the form begins to close.
    ready_ = false;
    CloseForm();
  });
  connect(GraphicsRedrawButton, &QPushButton::clicked, this, [this] {
    if (ready_) DrawAllFourBars();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoRC_4barTheoryForm::MultipleEditChange);
  connect(AnalysisComboBox, &QComboBox::currentIndexChanged, this, &TGeoRC_4barTheoryForm::AnalysisComboBoxChange);
  connect(DesiredUpperLengthLeftEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    // The length is passed by reference, so the shared handler writes straight into
    // RollCentreState.
    DesiredUpperLengthEditChange(DesiredUpperLengthLeftEdit, RollCentreState.FourBarTheory.DesiredUpperLengthLeft,
                                 value);
  });
  connect(DesiredUpperLengthRightEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    DesiredUpperLengthEditChange(DesiredUpperLengthRightEdit, RollCentreState.FourBarTheory.DesiredUpperLengthRight,
                                 value);
  });
  LayoutControls();
}

// Covers a form destroyed while still active. After FormDeactivate the flag is false, and Done
// isn't called a second time.
TGeoRC_4barTheoryForm::~TGeoRC_4barTheoryForm() {
  if (initialised_) Analysis.Done();
}

// Gives null for an unknown name, which callers must test.
QLabel* TGeoRC_4barTheoryForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

// Order matters here: flags down, defaults set, Analysis initialised, panels placed and shown,
// then the analysis run and its texts copied. activated_ rises last, so the values put into the
// edits and the combo box along the way are not taken for user input.
void TGeoRC_4barTheoryForm::FormActivate() {
  activated_ = false;
  ready_ = false;
  setWindowTitle(QString::fromStdString("Roll Center 4-bar Theory analysis of " + Record.Suspension_File_Name));
  // What the analysis has to say comes in one box.
  platform::InOneBox([this] {
    if (Record.RearAxle_Type || Record.FiveLink_Type)
      platform::ShowMessage(platform::Lines(
          {"This suspension is NOT available for 4-bar Theory", "It must be a double A-arm suspension."}));
    scale_ = 100.0;
    MultipleEdit->ShowValue(scale_, "  100");
    detailLevel_ = 0;
    AnalysisComboBox->setCurrentIndex(0);
    // A second activation without a deactivation between would otherwise call Init on an analysis
    // that is still open.
    if (initialised_) Analysis.Done();
    Analysis.Init(Record);
    initialised_ = true;
    LayoutControls();
    // Has to come before the Show calls below, which ask whether the static panels are visible.
    PrepareForm(0);
    ready_ = true;
    Analysis.PerformAnalysis(Record);
    Analysis.ShowStaticPoints(StaticLeftPanel->isVisible(), StaticRightPanel->isVisible());
    Analysis.ShowDynamicPoints(DynamicLeftPanel->isVisible(), DynamicRightPanel->isVisible());
  });
  // Labels are filled only now, when the analysis and both Show calls have finished with their
  // texts.
  ShowLabels();
  // The trial lengths start where the edits stand: the arms' static lengths.
  tFourBarTheoryKept& kept = RollCentreState.FourBarTheory;
  // Each activation overwrites the kept lengths, so trial values from an earlier visit are not
  // carried over.
  kept.DesiredUpperLengthLeft = Analysis.StaticLeft.UpperLength;
  kept.DesiredUpperLengthRight = Analysis.StaticRight.UpperLength;
  // A length the analysis could not give is shown as the no-value text in place of a number; the
  // kept value itself stays marked as having none.
  DesiredUpperLengthLeftEdit->ShowValue(kept.DesiredUpperLengthLeft,
                                        QString::fromStdString(IsNoValue(kept.DesiredUpperLengthLeft) ? ResultText(kNoFourBarValue, 7, 3) : RealToText7(kept.DesiredUpperLengthLeft)));
  DesiredUpperLengthRightEdit->ShowValue(kept.DesiredUpperLengthRight,
                                         QString::fromStdString(IsNoValue(kept.DesiredUpperLengthRight) ? ResultText(kNoFourBarValue, 7, 3) : RealToText7(kept.DesiredUpperLengthRight)));
  DrawAllFourBars();
  activated_ = true;
}

// Lowers ready_ first so that no paint reaches Analysis after Done, then clears initialised_ so
// that neither the destructor nor the next activation closes it again.
void TGeoRC_4barTheoryForm::FormDeactivate() {
  ready_ = false;
  if (initialised_) Analysis.Done();
  initialised_ = false;
}

void TGeoRC_4barTheoryForm::LayoutControls() {
  // The old value is put back at the end instead of plain true: FormActivate calls this while
  // ready_ is still false, and drawing must not be allowed early.
  const bool wasReady = ready_;
  ready_ = false;
  DoneButton->move(width() - 96, 8);
  GraphicsPanel->move(DoneButton->x() - 120, 8);
  AdjustmentPanel->move(8, LowerInsCenPanel->y() + LowerInsCenPanel->height() + 15);
  // The four pictures stand one above the other right of the value panels.
  const int h = std::max(0, (height() - kPictureTop - 8 - 3 * 8) / 4);
  const int w = std::max(0, width() - kPictureLeft - 23);
  // At the starting size of 1280 by 900 each picture is 545 wide and (900 - 48 - 8 - 24) / 4 = 205
  // high, with tops at 48, 261, 474 and 687. The last one ends at 892, 8 above the bottom.
  for (int n = 0; n < kFourBarBoxes; ++n)
    boxes_[static_cast<std::size_t>(n)]->setGeometry(kPictureLeft, kPictureTop + n * (h + 8), w, h);
  ready_ = wasReady;
}

// Sets which static panels are seen: 0 and 1 place and show them, 2 hides them, and another number
// only brings a message. The dynamic panels are not touched.
void TGeoRC_4barTheoryForm::PrepareForm(int n) {
  switch (n) {
    case 0:
    case 1:
      StaticLeftPanel->move(8, 8);
      StaticRightPanel->move(16 + kPointPanelWidth, 8);
      StaticLeftPanel->show();
      StaticRightPanel->show();
      break;
    case 2:
      StaticLeftPanel->hide();
      StaticRightPanel->hide();
      break;
    default: platform::ShowMessage("PrepareForm( " + std::to_string(n) + " ) is not defined.");
  }
}

// Copies each text of Analysis.Labels to the label of the same name and skips names that have none
// here. A label without an entry in the map keeps its old text.
void TGeoRC_4barTheoryForm::ShowLabels() {
  for (const auto& [name, text] : Analysis.Labels)
    if (QLabel* l = LabelNamed(name)) l->setText(QString::fromStdString(text));
  // The file's path keeps to the title's width.
  if (QLabel* title = LabelNamed("TitleLabel")) platform::SetFileNameText(*title, Analysis.FileName, kTitleWidth);
}

void TGeoRC_4barTheoryForm::DrawFourBarBox(tFourBarBox box, platform::Canvas& canvas, int width, int height) {
  // A drawing says what it meets to the trace: a paint shows no box.
  tPaintMessages quiet;
  // Level and scale are handed over at each paint, which is why changing them needs a repaint but
  // no new analysis.
  Analysis.DrawBox(box, detailLevel_, scale_, canvas, width, height);
}

// Only asks for repaints. The drawing itself happens later, when Qt delivers the paint events, and
// uses the state as it is by then.
void TGeoRC_4barTheoryForm::DrawAllFourBars() {
  if (!ready_) return;
  for (TPaintBox* box : boxes_) box->update();
}

// A scale of zero or less marks the field red and leaves scale_ and the pictures alone; a good one
// is used at the next paint.
void TGeoRC_4barTheoryForm::MultipleEditChange(double value) {
  if (!activated_) return;
  if (value <= 0.0) {
    MultipleEdit->SetBackground(Qt::red);
    return;
  }
  scale_ = value;
  DrawAllFourBars();
}

void TGeoRC_4barTheoryForm::AnalysisComboBoxChange(int index) {
  if (!activated_) return;
  // The item's position is the level: "None" is 0 and "Debug" is 3, so the order of the items in
  // the constructor must not change by itself.
  detailLevel_ = index;
  DrawAllFourBars();
}

// Serves both upper length edits. It only stores the length, so typing changes neither labels nor
// pictures. A value of zero or less is marked red and the last good length stays in force.
void TGeoRC_4barTheoryForm::DesiredUpperLengthEditChange(TNumberEdit* edit, double& length, double value) {
  if (!activated_) return;
  if (value <= 0.0) {
    edit->SetBackground(Qt::red);
    return;
  }
  length = value;
}

// Solves with the last length accepted by the edit, not with a rejected text still standing in it.
// Right after activation that is the static right length. Labels and pictures are refreshed
// afterwards because both take their content from Analysis.
void TGeoRC_4barTheoryForm::DesiredUpperLengthRightEditClick() {
  if (!activated_ || !ready_) return;
  Analysis.SolveDesiredRight(RollCentreState.FourBarTheory.DesiredUpperLengthRight);
  ShowLabels();
  DrawAllFourBars();
}

// Acts on the mouse press and then passes the event on to the base class, so the edit still gets
// its normal click.
bool TGeoRC_4barTheoryForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DesiredUpperLengthRightEdit && event->type() == QEvent::MouseButtonPress)
    DesiredUpperLengthRightEditClick();
  return TDialogForm::eventFilter(watched, event);
}

#include "moc_four_bar_theory_form.cpp"
