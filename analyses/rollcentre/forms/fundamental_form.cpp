/*
 * Fills a window of point labels, a picture and an optional report from one analysis object.
 * FormActivate starts that object on Record, runs the analyses and copies their results into the
 * labels; after that the controls write a setting into the analysis and ask the paint box to draw
 * again. Two flags hold this together: initialised_ says that Analysis.Init has been called and
 * its Done not yet, and userControl_ lets the handlers act only while the window is open and
 * filled. ShowCalculation decides whether CheckFormSize shares the height between the picture and
 * the report.
 */
#include "analyses/rollcentre/forms/fundamental_form.h"

#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 1300, kFormHeight = 900;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
// The point panels start at 8 and are 16 less than this in height, so they end at 224, 8 above the
// picture. A Dynamic panel has the most rows, twelve of 14, which take 168 of its 216.
constexpr int kPictureTop = 232;
constexpr int kPanelWidth = 236, kRow = 14;
constexpr int kHelpTopic = 1258;

// A point a row, by the label name's part.
constexpr const char* kPointRows[] = {"LowBJ", "LowInn", "UppBJ", "UppInn", "Contact", "InsCen", "UnderCG"};
// Rows of the Dynamic panels alone. ShowPoints spells these names out again, so a name changed
// here must be changed there too.
constexpr const char* kDesiredRows[] = {"WantKinematic", "WantUpperInner", "WantLength"};

}  // namespace

TGeoRCfundamentalForm::TGeoRCfundamentalForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCfundamentalForm");
  HelpContext = kHelpTopic;
  setWindowTitle("Roll Center Fundamental analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  QFont fixed = platform::FixedPitchFont();
  fixed.setPointSize(8);
  // The four point panels stand side by side whatever the side shown.
  const auto panel = [&](const char* name, const char* caption, int column, bool dynamic) {
    QWidget* p = NewPanel(this, name, {8 + column * (kPanelWidth + 7), 8, kPanelWidth, kPictureTop - 16});
    // Cuts "Panel" off the name: "StaticLeftPanel" gives "StaticLeft", and its first point row is
    // then kept as "StaticLeftLowBJLabel", the name ShowPoints puts together.
    const std::string prefix = std::string(name).substr(0, std::string(name).size() - 5);
    int y = 0;
    const auto row = [&](const std::string& label, const QString& text = {}) {
      QLabel* l = NewLabel(p, QString::fromStdString(label), text, {2, y, kPanelWidth - 4, kRow});
      l->setFont(fixed);
      // The caption row has no name and stays out of the map.
      if (!label.empty()) labels_[label] = l;
      y += kRow;
    };
    row("", caption);
    for (const char* r : kPointRows) row(prefix + r + "Label");
    row(prefix + "UpperLengthLabel");
    if (dynamic)
      for (const char* r : kDesiredRows) row(prefix + r + "Label");
    return p;
  };
  StaticLeftPanel = panel("StaticLeftPanel", "Static Left", 0, false);
  StaticRightPanel = panel("StaticRightPanel", "Static Right", 1, false);
  DynamicLeftPanel = panel("DynamicLeftPanel", "Dynamic Left", 2, true);
  DynamicRightPanel = panel("DynamicRightPanel", "Dynamic Right", 3, true);

  ViewPanel = NewPanel(this, "ViewPanel", {0, 8, 80, 200});
  // The index of the chosen item goes to Analysis.DrawOption as it is, so the order of the
  // captions carries meaning: Rear is 0 and 3-View is 3. The Side group below feeds
  // Analysis.ShowSide in the same way.
  ViewRadioGroup = NewGroup(ViewPanel, "ViewRadioGroup", "View", {"Rear", "Side", "Plan", "3-View"}, {0, 0, 80, 92}, 1);
  SideRadioGroup = NewGroup(ViewPanel, "SideRadioGroup", "Side", {"Both", "Left", "Right"}, {0, 96, 80, 72}, 1);
  MultipleEdit = NewEdit(ViewPanel, "MultipleEdit", {0, 172, 80, 22});
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 89, 200});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 89, 33});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 40, 89, 33});
  ZoomButton = PlaceButton(ButtonPanel, NewButton("ZoomButton", "&Zoom"), {0, 80, 89, 33});
  DetailCheckBox = NewCheckBox(ButtonPanel, "DetailCheckBox", "&Detail", {0, 120, 89, 20});
  CalculateCheckBox = NewCheckBox(ButtonPanel, "CalculateCheckBox", "&Calculate", {0, 144, 89, 20});
  SetEscapeButton(DoneButton);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint may come before the first activation or after closing, when no analysis is started.
    if (!initialised_) return;
    tPaintMessages quiet;
    if (Analysis.ShowDetail) Analysis.DrawFundamentalDetail(canvas.Width(), canvas.Height(), canvas);
    else Analysis.DrawRCFundamentals(canvas.Width(), canvas.Height(), canvas);
  };
  Memo1 = NewReportMemo(this);
  Memo1->hide();

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!userControl_) return;
    Analysis.ShowSide = SideRadioGroup->ItemIndex();
    PaintBox1->update();
  });
  // Qt sends clicked for a user's click and not for setChecked, so FormActivate can untick this
  // box and Calculate without running their handlers.
  connect(DetailCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!userControl_) return;
    Analysis.ShowDetail = checked;
    PaintBox1->update();
  });
  connect(CalculateCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (userControl_) CalculateCheckBoxClick(checked);
  });
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!userControl_) return;
    Analysis.DrawOption = ViewRadioGroup->ItemIndex();
    PaintBox1->update();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    // A multiple of zero or less is not taken over: the picture keeps the last good one.
    if (value <= 0.0) return MultipleEdit->SetBackground(Qt::red);
    Analysis.DrawMultiple = value;
    PaintBox1->update();
  });
  connect(ZoomButton, &QPushButton::clicked, this, [this] {
    if (!userControl_) return;
    // The factor is close to the square root of 2, so two clicks about double the multiple: 100
    // becomes 141.4, then 199.94. The product goes back into the edit to keep the two in step.
    Analysis.DrawMultiple *= 1.414;
    MultipleEdit->ShowValue(Analysis.DrawMultiple, QString::fromStdString(R10(Analysis.DrawMultiple)));
    PaintBox1->update();
  });
  CheckFormSize();
}

// Covers a window destroyed while still active. FormDeactivate clears the flag after its own Done,
// so one Init never gets two.
TGeoRCfundamentalForm::~TGeoRCfundamentalForm() {
  if (initialised_) Analysis.Done();
}

QLabel* TGeoRCfundamentalForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

// Needs Record and Font set beforehand and puts the controls back to their opening state whatever
// the last use left. The double A-arm check decides nothing here: the analysis goes on after it.
void TGeoRCfundamentalForm::FormActivate() {
  userControl_ = false;
  setWindowTitle(QString::fromStdString("Roll Center Fundamental analysis of " + Record.Description));
  platform::InOneBox([this] {
    SayIfNotDoubleAarm(Record, "Fundamental Analysis");
    if (initialised_) Analysis.Done();
    Analysis.Init(tRcForm::Fundamental, Record);
    initialised_ = true;
    PaintBox1->CanvasFont = Font;
    {
      const QSignalBlocker side(SideRadioGroup), view(ViewRadioGroup);
      SideRadioGroup->SetItemIndex(0);
      ViewRadioGroup->SetItemIndex(0);
    }
    DetailCheckBox->setChecked(false);
    CalculateCheckBox->setChecked(false);
    ShowCalculation = false;
    MultipleEdit->ShowValue(100.0, "  100");
    Memo1->clear();
    // The analyses come before ShowPoints, which reads its values from Analysis.Left and
    // Analysis.Right.
    Analysis.PerformAnalysis(Record);
    Analysis.TheoryJigAnalysis(true, false);
    Analysis.TheorySolvedAnalysis(true, false, false);
    // What the analyses wrote on opening is not shown: Calculate writes the report.
    Analysis.Memo.clear();
    ShowPoints();
  });
  // ShowCalculation was reset above, so this also hides a report left from the last opening. The
  // handlers are let loose only once everything is filled.
  CheckFormSize();
  userControl_ = true;
}

void TGeoRCfundamentalForm::FormDeactivate() {
  userControl_ = false;
  if (initialised_) Analysis.Done();
  initialised_ = false;
}

// Keeps both panels at the right edge and shares out the height below the point panels. At 900
// high the picture alone gets 613 (232 to 845); with the report each gets 613 / 2 - 8 = 298, the
// picture ending at 530 and the memo starting at 546. The max calls keep a very small window from
// giving negative sizes.
void TGeoRCfundamentalForm::CheckFormSize() {
  ButtonPanel->move(width() - 96, 8);
  ViewPanel->move(width() - 176, 8);
  const int w = std::max(0, width() - 31);
  if (ShowCalculation) {
    const int h = std::max(0, (height() - 287) / 2 - 8);
    Memo1->setGeometry(8, h + 248, w, h);
    Memo1->show();
    PaintBox1->setGeometry(8, kPictureTop, w, h);
  } else {
    Memo1->hide();
    PaintBox1->setGeometry(8, kPictureTop, w, std::max(0, height() - 287));
  }
}

void TGeoRCfundamentalForm::ShowPoints() {
  const auto set = [this](const std::string& name, const std::string& text) {
    if (QLabel* l = LabelNamed(name)) l->setText(QString::fromStdString(text));
  };
  for (const auto& [prefix, s] : {std::pair{std::string("Left"), &Analysis.Left}, std::pair{std::string("Right"), &Analysis.Right}}) {
    for (const bool solved : {false, true}) {
      const std::string panel = (solved ? "Dynamic" : "Static") + prefix;
      // The order must follow kPointRows, since the loop pairs the two by index: a new row needs
      // its point at the same place here.
      const t3Dpoint points[] = {solved ? s->CurrBlowerBJ : s->OrigBlowerBJ, solved ? s->CurrLowerInner : s->OrigLowerInner,
                                 solved ? s->CurrEupperBJ : s->OrigEupperBJ, solved ? s->CurrUpperInner : s->OrigUpperInner,
                                 solved ? s->CurrContact : s->OrigContact,   solved ? s->CurrKinematic : s->OrigKinematic,
                                 solved ? s->CurrKineUCG : s->OrigKineUCG};
      for (std::size_t k = 0; k < std::size(kPointRows); ++k)
        set(panel + kPointRows[k] + "Label", ResultVectorText10(points[k]));
      set(panel + "UpperLengthLabel", "Upper length " + ResultText10(s->OrigUpperLength));
    }
    set("Dynamic" + prefix + "WantKinematicLabel", ResultVectorText10(s->WantKinematic));
    set("Dynamic" + prefix + "WantUpperInnerLabel", ResultVectorText10(s->WantUpperInner));
    set("Dynamic" + prefix + "WantLengthLabel", ResultText15(s->WantUpperLength));
  }
}

// ShowCalculation is set first because CheckFormSize reads it. Unticking only hides the memo, and
// each new tick runs the report again. The labels are refilled after the report because it works
// on the same analysis object they are read from.
void TGeoRCfundamentalForm::CalculateCheckBoxClick(bool checked) {
  ShowCalculation = checked;
  CheckFormSize();
  if (checked) {
    platform::InOneBox([this] { Analysis.FundamentalReport(Record); });
    ShowLines(*Memo1, Analysis.Memo);
    ShowPoints();
  }
  PaintBox1->update();
}

#include "moc_fundamental_form.cpp"
