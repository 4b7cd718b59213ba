/*
 * Runs the geometry method for a stable roll centre on a copy of the record and lets the user walk
 * through it step by step, with a picture and an optional linkage report. FormActivate starts the
 * analysis, computes and fills the panels; later handlers change a setting in Analysis, lay the
 * form out again where needed and call DrawPlot. Init and Done of the analysis must pair up, which
 * initialised_ tracks, while paintEnabled_ holds back drawing during changes. Accept writes the
 * result into Record, and Cancel leaves with Accepted false.
 */
#include "analyses/rollcentre/forms/stable_geometry_form.h"

#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "analyses/rollcentre/rc_explain.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 1280, kFormHeight = 900;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
// The picture and the report both start at or below this height, leaving the space above for the
// panels.
constexpr int kPictureTop = 272;
// "Explain All" jumps straight to this step number.
constexpr int kLastExplainStep = 14;

}  // namespace

// Builds the controls and connects them. Analysis is not started until FormActivate, so
// userControl_, initialised_ and paintEnabled_ keep the handlers and the painting idle until then.
TGeoRCstableGeometryForm::TGeoRCstableGeometryForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCstableGeometryForm");
  setWindowTitle("Stable Roll Center: Geometry method");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  Panels.Build(this, true);

  // The explanation, scale, debug level, side and the ride derivatives.
  ExplainPanel = NewPanel(this, "ExplainPanel", {0, 8, 170, 256});
  ExplainNumberEdit = new TNumberEdit(ExplainPanel, TNumberEdit::Kind::WholeNumber);
  ExplainNumberEdit->setObjectName("ExplainNumberEdit");
  ExplainNumberEdit->setGeometry(0, 0, 40, 24);
  ExplainNextButton = NewButton("ExplainNextButton", "Next");
  ExplainNextButton->setParent(ExplainPanel);
  ExplainNextButton->setGeometry(44, 0, 50, 24);
  ExplainAllButton = NewButton("ExplainAllButton", "Explain &All");
  ExplainAllButton->setParent(ExplainPanel);
  ExplainAllButton->setGeometry(96, 0, 74, 24);
  NewLabel(ExplainPanel, "", "Multiple", {0, 32, 60, 16});
  MultipleEdit = NewEdit(ExplainPanel, "MultipleEdit", {64, 28, 60, 24});
  AnalysisComboBox = new QComboBox(ExplainPanel);
  AnalysisComboBox->setObjectName("AnalysisComboBox");
  // The item index is stored as the debug level, so the order of the items is the scale from 0 to
  // 3. The handler is connected later, so the index change caused by adding the items does not
  // reach it.
  AnalysisComboBox->addItems({"No debug", "Some", "More", "Debug"});
  AnalysisComboBox->setGeometry(0, 56, 170, 24);
  // The index goes directly into Analysis.ShowSide: 0 for both, 1 for left and 2 for right.
  SideRadioGroup = NewGroup(ExplainPanel, "SideRadioGroup", "Side", {"Both", "Left", "Right"}, {0, 84, 170, 44}, 3);
  DerivPanel = NewPanel(ExplainPanel, "DerivPanel", {0, 132, 170, 5 * tRcPointPanels::kRow + 4});
  QFont small = platform::FixedPitchFont();
  small.setPointSize(7);
  int y = 0;
  // FormActivate finds these labels by object name from the pairs in Analysis.DerivativeLabels; a
  // pair whose name has no label here is passed over.
  for (const char* name : {"DerivIClengthLabel", "DerivWantLengthLabel", "DerivOrigInclineLabel",
                           "DerivCurrInclineLabel", "DerivWantInclineLabel"}) {
    NewLabel(DerivPanel, name, "", {0, y, 170, tRcPointPanels::kRow})->setFont(small);
    y += tRcPointPanels::kRow;
  }

  // The view and the four-bar details.
  FourBarPanel = NewPanel(this, "FourBarPanel", {0, 8, 300, 200});
  // The index becomes Analysis.DrawOption. Items 0 to 3 are views of the vehicle and items 4 to 7
  // are the linkages in Analysis.FourBars[0] to [3], so the order has to agree with DrawView.
  ViewRadioGroup = NewGroup(FourBarPanel, "ViewRadioGroup", "View",
                            {"Rear", "Side", "Plan", "3-View", "Chassis 4-bar", "Lower A-arm", "Lower Contact",
                             "Upper Contact"},
                            {0, 0, 300, 110}, 2);
  FourBarRedrawButton = NewButton("FourBarRedrawButton", "Redraw 4-bar");
  FourBarRedrawButton->setParent(FourBarPanel);
  FourBarRedrawButton->setGeometry(0, 116, 100, 26);
  FourBarDetailEdit = new TNumberEdit(FourBarPanel, TNumberEdit::Kind::WholeNumber);
  FourBarDetailEdit->setObjectName("FourBarDetailEdit");
  FourBarDetailEdit->setGeometry(106, 116, 40, 26);
  FourBarNextButton = NewButton("FourBarNextButton", "Next");
  FourBarNextButton->setParent(FourBarPanel);
  FourBarNextButton->setGeometry(150, 116, 50, 26);
  FourBarSideBySideCheckBox = new QCheckBox("Side-by-Side", FourBarPanel);
  FourBarSideBySideCheckBox->setObjectName("FourBarSideBySideCheckBox");
  FourBarSideBySideCheckBox->setGeometry(0, 148, 150, 24);

  // The buttons.
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 89, 160});
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  int top = 0;
  // Buttons 33 high at a step of 40 stand at 0, 40, 80 and 120, so the last ends at 153 inside the
  // panel's 160.
  for (QPushButton* button : {AcceptButton, CancelButton, PrintButton, HelpButton}) {
    button->setParent(ButtonPanel);
    button->setGeometry(0, top, 89, 33);
    top += 40;
  }
  SetEscapeButton(CancelButton);

  VehiclePaintBox = new TPaintBox(this);
  VehiclePaintBox->setObjectName("VehiclePaintBox");
  VehiclePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // Both flags are needed: one says that drawing is allowed now, the other that the analysis has
    // been started.
    if (paintEnabled_ && initialised_) DrawView(canvas, canvas.Width(), canvas.Height(), false);
  };
  DetailsMemo = NewReportMemo(this);
  DetailsMemo->setObjectName("DetailsMemo");
  DetailsMemo->hide();

  connect(AcceptButton, &QPushButton::clicked, this, &TGeoRCstableGeometryForm::AcceptButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(PrintButton, &QPushButton::clicked, this, &TGeoRCstableGeometryForm::PrintButtonClick);
  connect(SideRadioGroup, &TRadioGroup::Click, this, &TGeoRCstableGeometryForm::SideRadioGroupClick);
  connect(ExplainNumberEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    Analysis.ExplainNumber = static_cast<int>(value);
    platform::InOneBox([this] { DoExplainNumber(); });
  });
  connect(ExplainNextButton, &QPushButton::clicked, this, [this] {
    if (!userControl_) return;
    // The number is raised and shown before the step runs, so the edit agrees with the step that
    // is drawn.
    ++Analysis.ExplainNumber;
    ShowExplainNumber();
    platform::InOneBox([this] { DoExplainNumber(); });
  });
  connect(ExplainAllButton, &QPushButton::clicked, this, [this] {
    if (!userControl_) return;
    Analysis.ExplainNumber = kLastExplainStep;
    ShowExplainNumber();
    platform::InOneBox([this] { DoExplainNumber(); });
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    // A multiple of zero or less turns the field red and goes no further: the last good multiple
    // stays in use and the picture is not redrawn.
    if (value <= 0.0) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    Analysis.DrawMultiple = value;
    DrawPlot();
  });
  connect(AnalysisComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!userControl_) {
      platform::ShowMessage("UserControl is FALSE");
      return;
    }
    Analysis.DebugLevel = index;
    DrawPlot();
  });
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!userControl_) return;
    Analysis.DrawOption = ViewRadioGroup->ItemIndex();
    DrawPlot();
  });
  connect(FourBarRedrawButton, &QPushButton::clicked, this, [this] { DrawPlot(); });
  connect(FourBarDetailEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    // Zero is allowed here, unlike for the multiple, because it is the value that hides the
    // report.
    if (value < 0.0) {
      FourBarDetailEdit->SetBackground(Qt::red);
      return;
    }
    FourBarDetail = static_cast<int>(value);
    // The layout is run again because whether the report is visible, and how much room the picture
    // gets, depends on FourBarDetail.
    PrepareForm(FormLayout);
    DrawPlot();
  });
  connect(FourBarNextButton, &QPushButton::clicked, this, [this] {
    if (!userControl_) return;
    ++FourBarDetail;
    FourBarDetailEdit->ShowValue(FourBarDetail, QString::fromStdString(" " + std::to_string(FourBarDetail)));
    PrepareForm(FormLayout);
    DrawPlot();
  });
  connect(FourBarSideBySideCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!userControl_) return;
    SideBySide = checked;
    PrepareForm(FormLayout);
  });
  CheckFormSize();
}

TGeoRCstableGeometryForm::~TGeoRCstableGeometryForm() {
  // FormDeactivate clears the flag after its own Done, so a form that was deactivated first is not
  // finished twice.
  if (initialised_) Analysis.Done();
}

// Brings the form to its opening state and runs the analysis. Handlers are off until the last
// line, so the values set here are not taken for the user's input.
void TGeoRCstableGeometryForm::FormActivate() {
  userControl_ = false;
  paintEnabled_ = false;
  Accepted = false;
  setWindowTitle(QString::fromStdString("Stable Roll Center: Geometry method analysis of " + Record.Description));
  // What the opening has to say comes in one box.
  platform::InOneBox([this] {
    // This only informs; the opening goes on whatever the record holds.
    SayIfNotDoubleAarm(Record);
    // If the form is activated again without a deactivation between, the earlier analysis is
    // finished before a new one starts.
    if (initialised_) Analysis.Done();
    Analysis.Init(tRcForm::Geometry, Record);
    initialised_ = true;
    VehiclePaintBox->CanvasFont = Font;
    {
      // The blocked combo box matters most: its handler answers a change made while userControl_
      // is false with a message box.
      const QSignalBlocker side(SideRadioGroup), view(ViewRadioGroup), combo(AnalysisComboBox);
      SideRadioGroup->SetItemIndex(0);
      ViewRadioGroup->SetItemIndex(0);
      AnalysisComboBox->setCurrentIndex(0);
    }
    ExplainNumberEdit->ShowValue(0, "  0");
    MultipleEdit->ShowValue(100.0, "  100");
    MemoShown = false;
    SideBySide = false;
    // Needs no blocker, since Qt does not emit clicked when the state is set from code.
    FourBarSideBySideCheckBox->setChecked(false);
    FourBarDetail = 0;
    FourBarDetailEdit->ShowValue(0, " 0");
    CheckFormSize();
    PrepareForm(0);
    paintEnabled_ = true;
    // Must precede the derivative texts, the point panels and the desired lengths below, which all
    // show its results.
    Analysis.PerformAnalysis(Record);
    Analysis.ShowRideDerivatives();
    for (const auto& [name, text] : Analysis.DerivativeLabels)
      if (auto* label = DerivPanel->findChild<QLabel*>(QString::fromStdString(name)))
        label->setText(QString::fromStdString(text));
    Panels.ShowStaticPoints(Analysis);
    Panels.ShowDynamicPoints(Analysis);
    DoExplainNumber();
    Panels.SetText("LeftDesiredLengthLabel", "Desired upper" + ResultText10(Analysis.Left.WantUpperLength));
    Panels.SetText("LeftDesiredUppInnLabel", "Up Inner" + ResultVectorText10(Analysis.Left.WantUpperInner));
    Panels.SetText("RightDesiredLengthLabel", "Desired upper" + ResultText10(Analysis.Right.WantUpperLength));
    Panels.SetText("RightDesiredUppInnLabel", ResultVectorText10(Analysis.Right.WantUpperInner));
  });
  userControl_ = true;
}

// Painting is turned off before the analysis is finished, so no paint can draw from it afterwards.
void TGeoRCstableGeometryForm::FormDeactivate() {
  paintEnabled_ = false;
  if (initialised_) Analysis.Done();
  initialised_ = false;
}

// Places the right-hand panels and the picture for the present window size. At 1280 by 900 the
// buttons go to x = 1184, the explanation to x = 1008, and the picture is 1249 by 573. With the
// report showing, PrepareForm divides the space instead.
void TGeoRCstableGeometryForm::CheckFormSize() {
  const bool was = paintEnabled_;
  paintEnabled_ = false;
  ButtonPanel->move(width() - 96, 8);
  ExplainPanel->move(width() - 272, 8);
  if (!MemoShown) VehiclePaintBox->setGeometry(8, kPictureTop, std::max(0, width() - 31), std::max(0, height() - 327));
  else PrepareForm(FormLayout);
  // Painting comes on once the analysis has been started, even if it was off on entry.
  paintEnabled_ = was || initialised_;
}

// Arranges the form for layout 0, 1 or 2. The first two show the picture alone; layout 2 adds the
// four-bar panel and, when FourBarDetail is above 0, the report. Another number gives a message
// and leaves FormLayout as it was.
void TGeoRCstableGeometryForm::PrepareForm(int n) {
  if (n < 0 || n > 2) {
    platform::ShowMessage("PrepareForm( " + std::to_string(n) + " ) is not defined.");
    return;
  }
  // Remembered so that a change of size, side or detail can run the same layout again.
  FormLayout = n;
  // The x returned is where the four-bar panel goes in layout 2, so the point panels have to be
  // placed first.
  const int x = Panels.Place(n, Analysis.ShowLeft(), Analysis.ShowRight());
  const int w = std::max(0, width() - 31), h = std::max(0, height() - 327);
  if (n < 2) {
    FourBarPanel->hide();
    DetailsMemo->hide();
    MemoShown = false;
    VehiclePaintBox->setGeometry(8, kPictureTop, w, h);
    return;
  }
  FourBarPanel->move(x, 8);
  FourBarPanel->show();
  MemoShown = FourBarDetail > 0;
  DetailsMemo->setVisible(MemoShown);
  if (!MemoShown) {
    VehiclePaintBox->setGeometry(8, kPictureTop, w, h);
  } else if (SideBySide) {
    // At 1280 by 900, w is 1249 and half is 624 by whole-number division: the report covers x = 8
    // to 632 and the picture begins at 632, both 581 high.
    const int half = w / 2, tall = std::max(0, height() - 319);
    DetailsMemo->setGeometry(8, kPictureTop, half, tall);
    VehiclePaintBox->setGeometry(half + 8, kPictureTop, half, tall);
  } else {
    // At 1280 by 900 each half is (900 - 335) / 2 = 282 high. The picture ends at 272 + 282 = 554
    // and the report starts at 282 + 288 = 570, a gap of 16.
    const int half = std::max(0, (height() - 335) / 2);
    VehiclePaintBox->setGeometry(8, kPictureTop, w, half);
    DetailsMemo->setGeometry(8, half + 288, std::max(0, width() - 47), half);
  }
}

void TGeoRCstableGeometryForm::ShowExplainNumber() {
  ExplainNumberEdit->ShowValue(Analysis.ExplainNumber, QString::fromStdString(" " + std::to_string(Analysis.ExplainNumber)));
}

// Runs the step now in Analysis.ExplainNumber, then refreshes the panels and the picture.
void TGeoRCstableGeometryForm::DoExplainNumber() {
  int layout = FormLayout;
  // ExplainStep works on a local copy of the layout number, so the form is rearranged only if the
  // step returns true and asks for a different layout.
  if (ExplainStep(Analysis, layout) && layout != FormLayout) PrepareForm(layout);
  if (Analysis.ExplainNumber > 0) Panels.ShowDynamicPoints(Analysis);
  // Step 3, for instance, refreshes only the dynamic points, while step 8 and later refresh the
  // desired points as well.
  if (Analysis.ExplainNumber > 7) Panels.ShowDesiredPoints(Analysis);
  DrawPlot();
}

// Serves both the screen and the printer, so the two show the same view; printing only changes the
// flag passed on and the font size of the linkage views.
void TGeoRCstableGeometryForm::DrawView(platform::Canvas& canvas, int width, int height, bool printing) {
  // A drawing says what it meets to the trace: a paint shows no box.
  tPaintMessages quiet;
  const int option = Analysis.DrawOption;
  if (option >= 0 && option <= 3) {
    Analysis.DrawRCMovement(width, height, canvas, printing);
    return;
  }
  // Options 4 to 7 map to linkages 0 to 3, so option 5 draws FourBars[1]. Outside that range
  // nothing is drawn, which also keeps the array index in bounds.
  if (option < 4 || option > 7) return;
  tFourBarViewInputs inputs;
  inputs.DebugLevel = Analysis.DebugLevel;
  inputs.Scale = Analysis.DrawMultiple;
  inputs.LargeFont = printing;
  inputs.CurrRide = Analysis.CurrRide;
  DrawFourBarView(tRcForm::Geometry, option - 4, Analysis.FourBars[static_cast<std::size_t>(option - 4)], inputs,
                  canvas, width, height);
}

// The picture is only scheduled for repainting, while the report text is rebuilt at once, and only
// if it is showing.
void TGeoRCstableGeometryForm::DrawPlot() {
  if (!paintEnabled_ || !initialised_) return;
  VehiclePaintBox->update();
  if (!MemoShown) return;
  // The report of the linkage shown (the chassis one under the vehicle views).
  const int project = Analysis.DrawOption >= 4 ? Analysis.DrawOption - 4 : kChassisFourBar;
  std::vector<std::string> lines;
  Analysis.FourBars[static_cast<std::size_t>(project)].Show4barDetails(
      lines, FourBarReportGoal(tRcForm::Geometry, Analysis.WantRate));
  ShowLines(*DetailsMemo, lines);
}

void TGeoRCstableGeometryForm::SideRadioGroupClick() {
  if (!userControl_) return;
  Analysis.ShowSide = SideRadioGroup->ItemIndex();
  // The layout asks the analysis whether left and right are to be shown, so ShowSide has to be set
  // before this call.
  PrepareForm(FormLayout);
  DrawPlot();
}

// The form closes whether or not the result could be taken into Record; Accepted and the dialog
// result tell the caller which it was.
void TGeoRCstableGeometryForm::AcceptButtonClick() {
  Accepted = AcceptIntoRecord(Analysis, Record);
  CloseForm(Accepted ? QDialog::Accepted : QDialog::Rejected);
}

void TGeoRCstableGeometryForm::PrintButtonClick() {
  const bool was = paintEnabled_;
  // Keeps the screen picture from drawing from the same analysis while the printer does.
  paintEnabled_ = false;
  PrintRollCentrePicture(this, *DetailsMemo, MemoShown, Font,
                         [this](platform::Canvas& canvas, int w, int h) { DrawView(canvas, w, h, true); });
  paintEnabled_ = was;
  // Brings the screen up to date, since repaints that came during printing drew nothing.
  if (was) DrawPlot();
}

#include "moc_stable_geometry_form.cpp"
