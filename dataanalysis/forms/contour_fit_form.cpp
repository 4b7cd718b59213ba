/*
 * Runs a dialog that edits one contour-fit object, fit_, and draws a plot and an orientation cube
 * from it. A user's change writes a field of fit_, recomputes what depends on it, copies the
 * resulting texts to the labels and redraws both pictures; Refresh is the usual form of that
 * chain. Data must be set before the form is activated, as activation hands it to fit_ and fills
 * the choosers from it. The formReady_ flag is down while the program itself fills controls, so
 * the handlers that test it neither write to fit_ nor start a fit.
 */
#include "dataanalysis/forms/analysis_controls.h"
#include "dataanalysis/forms/contour_fit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/printed_page.h"
#include "core/small_dialogs.h"
#include "core/text_routines.h"
#include "dataanalysis/curve_fit.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

using namespace analysis_controls;

// The opening size, and the least size given to SetMinimumSizeWarning at activation.
constexpr int kFormWidth = 800, kFormHeight = 480;
constexpr int kHelpContext = 5441;
// One click beside the angle edit adds or takes away this much. StepAngle does not wrap, so 355
// goes on to 360 and then 365.
constexpr double kAngleStep = 5.0;
// Entry k here and in the captions below belongs to fit_.FitTerm[k], TermCheckBoxes[k] and
// termItems_[k]; another order would tie a menu item to the wrong term.
constexpr const char* kTermItems[ContourFitTerms] = {"FitConstantTerm", "FitFirstLinear", "FitSecondLinear",
                                                     "FitFirstSquare", "FitSecondSquare", "FitCrossProduct"};
constexpr const char* kTermCaptions[ContourFitTerms] = {"&Constant",     "&1st linear",  "&2nd linear",
                                                        "1st &Square",   "2nd Sq&uare", "Cross &Product"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The rectangle is relative to the parent: the angle pair sits on the form itself, the cursor
// pairs move along with CursorPanel.
QPushButton* NewSmallButton(QWidget* parent, const char* name, const QString& caption, QRect at) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(at);
  return button;
}

// The value a cursor edit shows: 8 characters, 3 decimals.
QString CursorText(double value) { return Q(FixedPointText(value, 8, 3)); }

}  // namespace

// Makes the controls once; most of what they show comes later, from FormActivate. The connections
// and the layout come last because they use the pointers set before them.
TContourFitForm::TContourFitForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("ContourFitForm");
  setWindowTitle("Least Squares Viewing Form");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(FormStateString("ContourFitParms"));

  NewLabel(this, "VariableLabel", "Variable", {8, 30, 60, 17});
  VariableComboBox = NewCombo(this, "VariableComboBox", {70, 26, 100, 24}, "Variable to fit");
  NewLabel(this, "ViewingLabel", "Viewing", {8, 56, 60, 17});
  ViewingComboBox = NewCombo(this, "ViewingComboBox", {70, 52, 100, 24});
  NewLabel(this, "StoreLabel", "Store", {8, 82, 60, 17});
  StoreComboBox = NewCombo(this, "StoreComboBox", {70, 78, 100, 24});
  NewLabel(this, "AngleLabel", "Angle", {180, 30, 40, 17});
  AngleEdit = NewEdit(this, "AngleEdit", {222, 26, 56, 24});
  AngleUpButton = NewSmallButton(this, "AngleUpButton", "+", {280, 26, 20, 12});
  AngleDownButton = NewSmallButton(this, "AngleDownButton", "-", {280, 38, 20, 12});
  BestButton = NewButton("BestButton", "&Best");
  BestButton->setGeometry(180, 52, 60, 25);
  PointsLabel = NewLabel(this, "PointsLabel", "", {180, 82, 120, 17});
  BestViewingLabel = NewLabel(this, "BestViewingLabel", "", {250, 56, 90, 17});
  OtherAngleLabel = NewLabel(this, "OtherAngleLabel", "", {250, 82, 90, 17});
  FormulaLabel = NewLabel(this, "FormulaLabel", "", {8, 108, 600, 17});
  // Two columns of three: k / 3 picks the column and k % 3 the row, so box 4 stands at x = 340 +
  // 170 = 510 and y = 26 + 24 = 50. The boxes have no caption until ShowTexts copies
  // fit_.TermCaptions into them.
  for (int k = 0; k < ContourFitTerms; ++k) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QString("F%1CheckBox").arg(k));
    box->setGeometry(340 + (k / 3) * 170, 26 + (k % 3) * 24, 165, 20);
    TermCheckBoxes[static_cast<std::size_t>(k)] = box;
  }
  FitAllButton = NewButton("FitAllButton", "Fit All &Terms");
  FitAllButton->setGeometry(340, 100, 100, 25);
  ContourButton = NewButton("ContourButton", "Co&ntour");

  // The cursor controls are children of one panel, so ArrangeControls shifts them all with a
  // single move.
  CursorPanel = new QWidget(this);
  CursorPanel->setObjectName("CursorPanel");
  CursorPanel->resize(176, 110);
  NewLabel(CursorPanel, "CursorRideLabel", "Ride", {0, 4, 40, 17});
  CursorRideEdit = NewEdit(CursorPanel, "CursorRideEdit", {42, 0, 80, 24});
  CursorRideUp = NewSmallButton(CursorPanel, "CursorRideUpDownUp", "+", {124, 0, 20, 12});
  CursorRideDown = NewSmallButton(CursorPanel, "CursorRideUpDownDown", "-", {124, 12, 20, 12});
  NewLabel(CursorPanel, "CursorRollLabel", "Roll", {0, 32, 40, 17});
  CursorRollEdit = NewEdit(CursorPanel, "CursorRollEdit", {42, 28, 80, 24});
  CursorRollUp = NewSmallButton(CursorPanel, "CursorRollUpDownUp", "+", {124, 28, 20, 12});
  CursorRollDown = NewSmallButton(CursorPanel, "CursorRollUpDownDown", "-", {124, 40, 20, 12});
  CursorValueLabel = NewLabel(CursorPanel, "CursorValueLabel", "", {0, 60, 176, 17});

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // The size is read at each drawing, so the plot follows the box after a resize.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { fit_.DrawPlot(PaintBox1->width(), PaintBox1->height(), canvas); };
  PaintBox2 = new TPaintBox(this);
  PaintBox2->setObjectName("PaintBox2");
  PaintBox2->OnPaint = [this](platform::Canvas& canvas) {
    // Without a plot in force there is no cube: FormDeactivate clears PlotFlag.
    if (fit_.PlotFlag) DrawOrientationCube(fit_.ViewingAngle, PaintBox2->width(), PaintBox2->height(), canvas);
  };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  // Escape is given to Done, as the form has no Cancel: values the fit has written into the shared
  // array stay there.
  SetEscapeButton(DoneButton);
  BuildMenu();
  ConnectControls();
  ArrangeControls();
}

// Searches the menu bar's whole tree of children, so items in submenus are found too.
// UpdateMenuChecks uses the result without a null test, so a name changed in BuildMenu must be
// changed there as well.
QAction* TContourFitForm::MenuItem(const char* name) const { return MainMenu1->findChild<QAction*>(name); }

void TContourFitForm::BuildMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* files = MainMenu1->addMenu("&Files");
  QMenu* option = files->addMenu("Plot &Option ...");
  // Qt flips a checkable item before its handler runs. A click on the already checked carpet item
  // would thus leave it unchecked, which is why the handlers end by letting UpdateMenuChecks set
  // the marks again from fit_.
  const auto item = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> act) {
    QAction* action = menu->addAction(caption, this, std::move(act));
    action->setObjectName(name);
    action->setCheckable(true);
    return action;
  };
  item(option, "FilesOptionCarpet", "&Carpet plot", [this] {
    fit_.ContourMode = false;
    UpdateMenuChecks();
    Refresh();
  });
  item(option, "FilesOptionContour", "Co&ntour plot", [this] {
    fit_.ContourMode = true;
    UpdateMenuChecks();
    Refresh();
  });
  files->addAction("E&xit", this, [this] { CloseForm(QDialog::Accepted); })->setObjectName("FilesExit");
  QMenu* lines = MainMenu1->addMenu("&Lines");
  QMenu* draw = lines->addMenu("&Draw contour lines ...");
  item(draw, "LinesShow", "&Show contour lines", [this] {
    fit_.ShowContourLines = true;
    UpdateMenuChecks();
    Refresh();
  });
  item(draw, "LinesHide", "&Hide contour lines", [this] {
    fit_.ShowContourLines = false;
    UpdateMenuChecks();
    Refresh();
  });
  QMenu* specific = lines->addMenu("&Specific contour line ...");
  item(specific, "LinesSpecificShow", "&Show specific", [this] {
    fit_.ShowSpecific = true;
    UpdateMenuChecks();
    Refresh();
  });
  item(specific, "LinesSpecificHide", "&Hide specific", [this] {
    fit_.ShowSpecific = false;
    UpdateMenuChecks();
    Refresh();
  });
  // Made without the item helper, so it carries no check mark; UpdateMenuChecks enables it while
  // ShowSpecific is on and puts the value into its caption.
  specific->addAction("&Specific value", this, [this] {
    double value = fit_.SpecificValue;
    // FitVariable may be no element of the array; the prompt then goes without a name instead of
    // asking for one out of range. Elements run from 0 to GetVectorLength() inclusive.
    const std::string name =
        fit_.FitVariable >= 0 && fit_.FitVariable <= fit_.Data.GetVectorLength() ? fit_.Data.GetVariableName(fit_.FitVariable) : "";
    if (InputRealDialog("Get Contour line value", "For variable " + name, value)) fit_.SpecificValue = value;
    UpdateMenuChecks();
    Refresh();
  })->setObjectName("LinesSpecificValue");
  QMenu* formula = MainMenu1->addMenu("&Fit formula");
  for (int k = 0; k < ContourFitTerms; ++k)
    termItems_[static_cast<std::size_t>(k)] = item(formula, kTermItems[k], kTermCaptions[k], [this, k] {
      // Marks the term without fitting, so several can be changed before "Perform Fit" is chosen.
      // The check box for the same term, in contrast, fits at once.
      if (!formReady_) return;
      fit_.FitTerm[static_cast<std::size_t>(k)].Use = !fit_.FitTerm[static_cast<std::size_t>(k)].Use;
      UpdateMenuChecks();
    });
  formula->addSeparator();
  formula->addAction("Perform &Fit", this, [this] {
    fit_.PerformFit(true);
    ShowTexts();
    RedrawPlot();
  })->setObjectName("FitPerformFit");
}

void TContourFitForm::ConnectControls() {
  connect(AngleEdit, &TNumberEdit::ValueEdited, this, [this](double angle) {
    if (!formReady_) return;
    fit_.ViewingAngle = angle;
    Refresh();
  });
  connect(AngleUpButton, &QPushButton::clicked, this, [this] { StepAngle(kAngleStep); });
  connect(AngleDownButton, &QPushButton::clicked, this, [this] { StepAngle(-kAngleStep); });
  connect(BestButton, &QPushButton::clicked, this, [this] {
    fit_.ViewingAngle = fit_.OtherAngle;
    // The angle keeps its fraction and just the text is rounded, halves to even by default: 37.6
    // is shown as 38 and 42.5 as 42.
    AngleEdit->ShowValue(fit_.ViewingAngle, QString::number(static_cast<long>(std::nearbyint(fit_.OtherAngle))));
    Refresh();
  });
  // An editable chooser reports each typed character, so unfinished names reach FindVariable too.
  // The steps are those of Refresh with the cursor reading renewed before ShowTexts copies it.
  connect(VariableComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!formReady_) return;
    fit_.FitVariable = fit_.FindVariable(text.toStdString());
    fit_.ComputeViewing();
    fit_.AnalyzeTerms();
    fit_.ShowCursorValue();
    ShowTexts();
    RedrawPlot();
  });
  connect(ViewingComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!formReady_) return;
    fit_.ViewingVariable = fit_.FindVariable(text.toStdString());
    Refresh();
  });
  connect(StoreComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!formReady_) return;
    fit_.StoreVariable = fit_.FindVariable(text.toStdString());
    Refresh();
  });
  connect(ContourButton, &QPushButton::clicked, this, [this] {
    fit_.ContourMode = !fit_.ContourMode;
    UpdateMenuChecks();
    Refresh();
  });
  for (int k = 0; k < ContourFitTerms; ++k)
    connect(TermCheckBoxes[static_cast<std::size_t>(k)], &QCheckBox::toggled, this, [this, k](bool on) {
      // The toggled signal also comes from setChecked, so without this test UpdateMenuChecks would
      // start a fit for each box it changes.
      if (!formReady_) return;
      fit_.FitTerm[static_cast<std::size_t>(k)].Use = on;
      UpdateMenuChecks();
      fit_.PerformFit();
      ShowTexts();
      RedrawPlot();
    });
  connect(FitAllButton, &QPushButton::clicked, this, [this] {
    // All terms are switched on before the one fit below; UpdateMenuChecks then ticks the boxes
    // with their handlers held off.
    for (auto& term : fit_.FitTerm) term.Use = true;
    UpdateMenuChecks();
    fit_.PerformFit();
    ShowTexts();
    RedrawPlot();
  });
  // A cursor typed: taken at each change with the "UpOnChange" setting, else on leaving.
  const auto cursorEdit = [this](TNumberEdit* edit, double tContourFit::*field) {
    // The member pointer picks CursorRide or CursorRoll, so one handler serves both edits. It is
    // also connected to EditEnded, so with UpOnChange off the value is still taken on leaving.
    const auto take = [this, edit, field] {
      if (!formReady_) return;
      fit_.*field = edit->Value();  // the value in force: the one from before the edit while it is red
      fit_.ShowCursorValue();
      ShowTexts();
      RedrawPlot();
    };
    connect(edit, &TNumberEdit::ValueEdited, this, [take] {
      if (MainWindowSettings.UpOnChange) take();
    });
    connect(edit, &TNumberEdit::EditEnded, this, take);
  };
  cursorEdit(CursorRideEdit, &tContourFit::CursorRide);
  cursorEdit(CursorRollEdit, &tContourFit::CursorRoll);
  connect(CursorRideUp, &QPushButton::clicked, this, [this] { StepCursor(true, 1.0); });
  connect(CursorRideDown, &QPushButton::clicked, this, [this] { StepCursor(true, -1.0); });
  connect(CursorRollUp, &QPushButton::clicked, this, [this] { StepCursor(false, 1.0); });
  connect(CursorRollDown, &QPushButton::clicked, this, [this] { StepCursor(false, -1.0); });
  connect(PrintButton, &QPushButton::clicked, this, &TContourFitForm::PrintButtonClick);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

// Prepares the form for the array in Data. The handlers are held off first and released last, so
// that filling the controls does not look like a user's choice.
void TContourFitForm::FormActivate() {
  formReady_ = false;
  fit_.Data = Data;
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  setWindowTitle(Q("Contour plot for " + Data.GetDataName1()));
  for (QComboBox* combo : {VariableComboBox, ViewingComboBox, StoreComboBox}) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    // The loop includes GetVectorLength() itself, so a length of 5 gives six entries, 0 to 5. List
    // position and element number are the same, which the show helper below relies on.
    for (std::int32_t k = 0; k <= Data.GetVectorLength(); ++k) combo->addItem(Q(Data.GetVariableName(k)));
  }
  // Comes after Data is handed over and before the choosers read FitVariable and ViewingVariable.
  fit_.Activate();
  const auto show = [](QComboBox* combo, std::int32_t element) {
    const QSignalBlocker quiet(combo);
    // An element outside the list, such as the -1 passed for the store chooser, shows as an empty
    // text.
    combo->setEditText(element >= 0 && element < combo->count() ? combo->itemText(element) : QString());
  };
  show(VariableComboBox, fit_.FitVariable);
  show(ViewingComboBox, fit_.ViewingVariable);
  show(StoreComboBox, -1);
  AngleEdit->ShowValue(0.0, "  0.0");
  CursorRideEdit->ShowValue(0.0, CursorText(0.0));
  CursorRollEdit->ShowValue(0.0, CursorText(0.0));
  UpdateMenuChecks();
  ShowTexts();
  RedrawPlot();
  formReady_ = true;
}

// For changes that alter what is plotted or against what. The viewing values come before the term
// analysis, and both before the texts, which are copied from strings held in fit_. It does not
// itself call PerformFit.
void TContourFitForm::Refresh() {
  fit_.ComputeViewing();
  fit_.AnalyzeTerms();
  ShowTexts();
  RedrawPlot();
}

// Both boxes are redone together because the cube is drawn from the same viewing angle as the
// plot.
void TContourFitForm::RedrawPlot() {
  PaintBox1->PaintPicture();
  PaintBox1->update();
  PaintBox2->PaintPicture();
  PaintBox2->update();
}

// Copies finished strings and computes nothing, so it must follow the fit_ calls whose results it
// is to show.
void TContourFitForm::ShowTexts() {
  PointsLabel->setText(Q(fit_.PointsText));
  BestViewingLabel->setText(Q(fit_.BestViewingText));
  OtherAngleLabel->setText(Q(fit_.OtherAngleText));
  FormulaLabel->setText(Q(fit_.FormulaText));
  CursorValueLabel->setText(Q(fit_.CursorValueText));
  for (int k = 0; k < ContourFitTerms; ++k)
    TermCheckBoxes[static_cast<std::size_t>(k)]->setText(Q(fit_.TermCaptions[static_cast<std::size_t>(k)]));
}

// Brings menu marks and term boxes in line with fit_, which holds the truth; call it after
// changing a mode, a line option or a term.
void TContourFitForm::UpdateMenuChecks() {
  MenuItem("FilesOptionCarpet")->setChecked(!fit_.ContourMode);
  MenuItem("FilesOptionContour")->setChecked(fit_.ContourMode);
  MenuItem("LinesShow")->setChecked(fit_.ShowContourLines);
  MenuItem("LinesHide")->setChecked(!fit_.ShowContourLines);
  MenuItem("LinesSpecificShow")->setChecked(fit_.ShowSpecific);
  MenuItem("LinesSpecificHide")->setChecked(!fit_.ShowSpecific);
  QAction* value = MenuItem("LinesSpecificValue");
  value->setEnabled(fit_.ShowSpecific);
  value->setText(fit_.ShowSpecific ? Q("&Specific value " + TrimLeadingBlanks(RealToText10(fit_.SpecificValue)))
                                   : QString("&Specific value"));
  // The old state is put back, not simply true: FormActivate calls this while its own filling is
  // still under way, and raising the flag here would release the handlers too early.
  const bool ready = formReady_;
  formReady_ = false;
  for (int k = 0; k < ContourFitTerms; ++k) {
    const bool use = fit_.FitTerm[static_cast<std::size_t>(k)].Use;
    termItems_[static_cast<std::size_t>(k)]->setChecked(use);
    TermCheckBoxes[static_cast<std::size_t>(k)]->setChecked(use);
  }
  formReady_ = ready;
}

// The text is a whole number while the angle keeps its fraction: 12.4 and a step of 5 give 17.4,
// shown as 17, and the next click goes on from 17.4.
void TContourFitForm::StepAngle(double step) {
  fit_.ViewingAngle += step;
  AngleEdit->ShowValue(fit_.ViewingAngle, QString::number(static_cast<long>(std::nearbyint(fit_.ViewingAngle))));
  Refresh();
}

// Here sign is 1 or -1 and the distance comes from fit_: with a RideStep of 0.5, a ride of 2.0 and
// a sign of -1 the cursor goes to 1.5. The viewing values and the term analysis are left alone.
void TContourFitForm::StepCursor(bool ride, double sign) {
  // A reference, so the addition below changes the cursor in fit_ itself.
  double& value = ride ? fit_.CursorRide : fit_.CursorRoll;
  value += sign * (ride ? fit_.RideStep : fit_.RollStep);
  (ride ? CursorRideEdit : CursorRollEdit)->ShowValue(value, CursorText(value));
  fit_.ShowCursorValue();
  ShowTexts();
  RedrawPlot();
}

void TContourFitForm::PrintButtonClick() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName("PrintDialog1");
  if (platform::ShowModal(dialog) == QDialog::Accepted) {
    // Declared after the printer and so destroyed before it; a QPainter must not outlive the
    // device it paints on.
    QPainter painter;
    // A printer or file that refuses the page is said with its name and why.
    if (BeginPrinting(printer, painter)) {
      // The printable area in device pixels at the printer's own resolution, so the plot fills the
      // page whatever its size on screen. The cube is not printed.
      const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
      platform::PainterCanvas canvas(painter, page.width(), page.height());
      fit_.DrawPlot(page.width(), page.height(), canvas);
      EndPrinting(printer, painter);
    }
  }
  // DrawPlot may just have run for the page's size on the same fit_, so the screen pictures are
  // drawn again at theirs; this happens after a cancelled dialog too.
  RedrawPlot();
}

void TContourFitForm::ArrangeControls() {
  const int W = width(), H = height();
  const int menu = MainMenu1 ? MainMenu1->sizeHint().height() : 0;
  DoneButton->setGeometry(W - 88, 8 + menu, 80, 25);
  PrintButton->setGeometry(W - 88, 36 + menu, 80, 25);
  HelpButton->setGeometry(W - 88, 64 + menu, 80, 25);
  ContourButton->setGeometry(W - 160, 8 + menu, 68, 25);
  // The width beyond 640 enlarges the cube until b passes 32, then both are fixed. A width of 664
  // gives a = 24 and b = 16; a width of 800 gives 160 and 106, cut to 48 and 32.
  int a = std::max(0, W - 640), b = a * 2 / 3;
  if (b > 32) {
    b = 32;
    a = 48;
  }
  // A wide window has the cube and the cursor panel above a plot of nearly full width. Otherwise
  // they form a column right of the plot, with the panel 7 pixels below the cube: 272 + a against
  // 152 + a + 113.
  if (W > 1128) {
    PaintBox1->setGeometry(8, 152, W - 32, std::max(H - 224, 40));
    PaintBox2->setGeometry(616, 64 - b + menu, b + 73, a + 113);
    CursorPanel->move(a + 752, 64 - b + menu);
  } else {
    PaintBox1->setGeometry(8, 152, std::max(W - 212, 40), std::max(H - 224, 40));
    PaintBox2->setGeometry(W - 184, 152, b + 73, a + 113);
    CursorPanel->move(W - 184, 272 + a);
  }
  // Redraws at the new size when a plot is in force; with PlotFlag cleared by FormDeactivate, a
  // resize merely places the controls.
  if (fit_.PlotFlag) {
    fit_.AnalyzeTerms();
    RedrawPlot();
  }
}

#include "moc_contour_fit_form.cpp"
