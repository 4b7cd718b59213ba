/*
 * Runs a curve-fit dialog around one least-squares object, fit_, and opens it for the feature
 * file. A control's handler passes the choice to fit_, which accepts or refuses it, and Refit then
 * shows the texts and draws the plot. Drawing is more than display: it rewrites the error line,
 * empties the evaluation and stores fitted values in a chosen results channel. The fitReady_ flag
 * holds the handlers off while activation or a mouse drag fills the edits. The caller sets FitData
 * before showing the form and reads ResultsVar afterwards, where a negative number means no
 * results channel.
 */
#include "dataanalysis/forms/curve_fit_form.h"
#include "dataanalysis/forms/analysis_controls.h"

#include <algorithm>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRubberBand>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_plot_control.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

using namespace analysis_controls;

// The opening size, the least size given to SetMinimumSizeWarning, and the size the "Standard form
// size" item returns to.
constexpr int kFormWidth = 640, kFormHeight = 480;
// The index is the value of fit_.FitSmoothing; above 0, entry k smooths over 2k + 1 points, so
// entry 3 is the 7-point one and entry 10 the 21-point one.
constexpr const char* kSmoothCaptions[] = {"&None",
                                           "&3-point smoothing",
                                           "&5-point smoothing",
                                           "&7-point smoothing",
                                           "&9-point smoothing",
                                           "11-point smoothing",
                                           "13-point smoothing",
                                           "&15-point smoothing",
                                           "17-point smoothing",
                                           "19-point smoothing",
                                           "&21-point smoothing"};

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// A choice's text shown white when taken, red when not.
void ShowValid(QComboBox* combo, bool valid) {
  // A chooser that is not editable has no line edit, and there is then nothing to paint.
  if (QLineEdit* edit = combo->lineEdit()) platform::PaintBackground(*edit, valid ? Qt::white : Qt::red);
}

// The text shown without its change event.
void ShowText(QComboBox* combo, const QString& text) {
  // The text is painted as valid in every case, so a caller that shows an empty or unknown choice
  // must call ShowValid after this, not before.
  const QSignalBlocker quiet(combo);
  combo->setEditText(text);
  ShowValid(combo, true);
}

void ShowChecked(QCheckBox* box, bool checked) {
  // Silences toggled; the box handlers of this form listen to clicked, which setChecked does not
  // raise in any case.
  const QSignalBlocker quiet(box);
  box->setChecked(checked);
}

QString Integer(std::int32_t n) { return QString::number(n); }

}  // namespace

TCurveFitForm::TCurveFitForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("CurveFitForm");
  setWindowTitle("Least Squares Curve Fit");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(FitPlacements.CurveFit);

  FeaturePanel = new QWidget(this);
  FeaturePanel->setObjectName("FeaturePanel");
  FeaturePanel->setGeometry(8, 8, kFormWidth - 119, 36);
  Feature1Label = NewLabel(FeaturePanel, "Feature1Label", "", {4, 2, 400, 16});
  Feature2Label = NewLabel(FeaturePanel, "Feature2Label", "", {4, 18, 400, 16});

  ChannelPanel = new QWidget(this);
  ChannelPanel->setObjectName("ChannelPanel");
  // The rectangles below are relative to this panel. Those of the evaluation and sieve controls
  // and of most choosers are starting values, which LayoutControls changes with the window's
  // width.
  QWidget* p = ChannelPanel;
  // Each caption's letter is the mnemonic of the chooser beside it, never a "&" shown.
  QLabel* depen = NewLabel(p, "DepenLabel", "&Variable", {8, 8, 60, 17});
  DepenComboBox = NewCombo(p, "DepenComboBox", {72, 4, 105, 24}, "Choose a dependent variable");
  depen->setBuddy(DepenComboBox);
  QLabel* indep = NewLabel(p, "IndepLabel", "&Indep var", {8, 32, 60, 17});
  IndepComboBox = NewCombo(p, "IndepComboBox", {72, 28, 105, 24}, "Choose primary independent variable");
  indep->setBuddy(IndepComboBox);
  QLabel* second = NewLabel(p, "SecondIndepLabel", "Seco&nd var", {8, 56, 60, 17});
  SecondIndepComboBox = NewCombo(p, "SecondIndepComboBox", {72, 52, 105, 24}, "Choose second independent variable");
  second->setBuddy(SecondIndepComboBox);
  QLabel* sieve = NewLabel(p, "SieveVarLabel", "&Sieve var", {8, 80, 60, 17});
  SieveVarComboBox = NewCombo(p, "SieveVarComboBox", {72, 76, 81, 24});
  sieve->setBuddy(SieveVarComboBox);
  SieveSignButton = new QPushButton(">=", p);
  SieveSignButton->setObjectName("SieveSignButton");
  SieveSignButton->setGeometry(160, 76, 24, 24);
  QLabel* results = NewLabel(p, "ResultsVarLabel", "&Results var", {8, 104, 60, 17});
  ResultsVarComboBox = NewCombo(p, "ResultsVarComboBox", {72, 100, 105, 24});
  results->setBuddy(ResultsVarComboBox);
  IndepEdit = NewEdit(p, "IndepEdit", {184, 28, 41, 24});
  SecondEdit = NewEdit(p, "SecondEdit", {184, 52, 41, 24});
  SieveValueEdit = NewEdit(p, "SieveValueEdit", {184, 76, 41, 24});
  EvaluateLabel = NewLabel(p, "EvaluateLabel", "", {188, 104, 60, 17});
  TimeIntLabel = NewLabel(p, "TimeIntLabel", "", {8, 128, 100, 17});
  RangeLabel = NewLabel(p, "RangeLabel", "", {110, 128, 120, 17});
  QLabel* begin = NewLabel(p, "BeginLabel", "&Begin", {8, 152, 40, 17});
  BeginEdit = NewEdit(p, "BeginEdit", {52, 148, 56, 24}, TNumberEdit::Kind::WholeNumber);
  begin->setBuddy(BeginEdit);
  EndEdit = NewEdit(p, "EndEdit", {112, 148, 56, 24}, TNumberEdit::Kind::WholeNumber);
  BeginTimeLabel = NewLabel(p, "BeginTimeLabel", "", {8, 174, 220, 17});
  StartEdit = NewEdit(p, "StartEdit", {52, 194, 56, 24}, TNumberEdit::Kind::WholeNumber);
  FinishEdit = NewEdit(p, "FinishEdit", {112, 194, 56, 24}, TNumberEdit::Kind::WholeNumber);
  StartTimeLabel = NewLabel(p, "StartTimeLabel", "", {8, 220, 220, 17});
  QuadraticCheckBox = NewCheck(p, "QuadraticCheckBox", "Q&uadratic", {8, 242, 80, 17}, "Fit with Quadratic term");
  CubicCheckBox = NewCheck(p, "CubicCheckBox", "&Cubic", {92, 242, 60, 17}, "Fit with Cubic term");
  ConstantCheckBox = NewCheck(p, "ConstantCheckBox", "&Constant", {156, 242, 76, 17}, "Fit with constant term");
  PlotCheckBox = NewCheck(p, "PlotCheckBox", "&Plot by points", {8, 264, 110, 17});
  SmoothComboBox = NewCombo(p, "SmoothComboBox", {120, 262, 110, 24});
  // Together with the loop this gives eleven entries in the order of the smoothing menu, but the
  // handler passes on the text and not the position.
  SmoothComboBox->addItem("No smoothing");
  for (int n = 3; n <= 21; n += 2) SmoothComboBox->addItem(QString::number(n) + "-point smoothing");
  Results1label = NewLabel(p, "Results1label", "", {8, 290, 330, 17});
  Results2Label = NewLabel(p, "Results2Label", "", {8, 308, 330, 17});
  Results3Label = NewLabel(p, "Results3Label", "", {8, 326, 330, 17});
  ResultsCLabel = NewLabel(p, "ResultsCLabel", "", {8, 344, 330, 17});
  ErrorLabel = NewLabel(p, "ErrorLabel", "", {8, 362, 330, 17});

  FormulaLabel = NewLabel(this, "FormulaLabel", "", {241, 96, 380, 17});
  FormulaLabel->setWordWrap(true);  // the whole equation, on as many lines as it takes
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    fit_.DrawFit(canvas, PaintBox1->width(), PaintBox1->height());
    // The redraw wrote the error line and emptied the evaluation.
    ErrorLabel->setText(Q(fit_.ErrorText));
    EvaluateLabel->setText(Q(fit_.EvaluateText));
  };
  // Sends the box's mouse events through eventFilter, where a drag across the plot becomes a fit
  // range.
  PaintBox1->installEventFilter(this);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFont(platform::FixedPitchFont());
  DoneButton = NewBoldButton("DoneButton", "&Done", "Leave the Curve Fit analysis");
  CancelButton = NewButton("CancelButton", "Cancel");
  VerifyButton = NewButton("VerifyButton", "&Verify");
  FontButton = NewButton("FontButton", "Font");
  // Escape is given to Cancel, whose handler sets ResultsVar to -1, the answer for no results
  // channel.
  SetEscapeButton(CancelButton);
  BuildMenu();
  ConnectControls();
  LayoutControls();
}

void TCurveFitForm::BuildMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* options = MainMenu1->addMenu("&Options");
  QMenu* colors = options->addMenu("&Colors ...");
  // Makes a handler for one colour of fit_. The handler keeps a reference, which holds because
  // fit_ is a member and lives as long as the form and its menu.
  const auto chooseColor = [this](tColorValue& color) {
    return [this, &color] {
      // The colour is packed with red in the lowest byte, then green, then blue: red 255, green
      // 128 and blue 0 are 255 + 128 × 256 = 33023. The packing after the dialog must keep the
      // same order.
      QColorDialog dialog(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF), this);
      dialog.setObjectName("ColorDialog1");
      if (platform::ShowModal(dialog) != QDialog::Accepted) return;
      const QColor chosen = dialog.selectedColor();
      if (!chosen.isValid()) return;
      color = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
      PaintBox1->update();
    };
  };
  colors->addAction("&Data color", this, chooseColor(fit_.DataColor))->setObjectName("OptionsColorsData");
  colors->addAction("&Fit curve", this, chooseColor(fit_.FitColor))->setObjectName("OptionsColorsFit");
  colors->addAction("&Correlation curve", this, chooseColor(fit_.CorrelColor))->setObjectName("OptionsColorsCorrel");
  QMenu* widths = options->addMenu("Line &Width ...");
  // Each item copies its own pointer out of this array, since the array is gone by the time an
  // item is clicked. The pointers lead to fields of fit_, which stay.
  std::int32_t* wide[] = {&fit_.WideData, &fit_.WideFit, &fit_.WideCorrel};
  const char* widthNames[] = {"OptionsWidthData", "OptionsWidthFit", "OptionsWidthCorrel"};
  const char* widthCaptions[] = {"&Data width", "&Fit curve", "&Correlation curve"};
  for (int k = 0; k < 3; ++k) {
    widthItems_[k] = widths->addAction(widthCaptions[k], this, [this, value = wide[k]] {
      // A width is a switch between 0 and 1, flipped by taking it from 1; another starting value
      // would not settle on either. UpdateMenuChecks ticks the item for 1.
      if (!fitReady_) return;
      *value = 1 - *value;
      UpdateMenuChecks();
      PaintBox1->update();
    });
    widthItems_[k]->setObjectName(widthNames[k]);
    widthItems_[k]->setCheckable(true);
  }
  showCorrelation_ = options->addAction("S&how Correlation", this, [this] {
    if (!fitReady_) return;
    fit_.ShowCorrelation = !fit_.ShowCorrelation;
    UpdateMenuChecks();
    PaintBox1->update();
  });
  showCorrelation_->setObjectName("OptionsCorrel");
  showCorrelation_->setCheckable(true);
  options
      ->addAction("Standard form si&ze", this,
                  [this] {
                    resize(kFormWidth, kFormHeight);
                    CentreOnScreen();
                    // resize() to the size the window already has brings no resize event, so the
                    // layout is run here directly.
                    LayoutControls();
                  })
      ->setObjectName("OptionsFormSize");
  QMenu* smooth = MainMenu1->addMenu("S&mooth");
  for (int k = 0; k <= 10; ++k) {
    smoothItems_[k] = smooth->addAction(kSmoothCaptions[k], this, [this, k] {
      // The index k is stored as it is. ComputeFit must come before Refit, which shows and draws
      // but does not call it.
      fit_.FitSmoothing = k;
      UpdateMenuChecks();
      fit_.ComputeFit();
      Refit();
    });
    // The name carries the index and not the number of points, so the 7-point item is Smooth3. The
    // temporary string lives to the end of the statement, long enough for Qt to copy it.
    smoothItems_[k]->setObjectName(k == 0 ? "SmoothNone" : ("Smooth" + std::to_string(k)).c_str());
    smoothItems_[k]->setCheckable(true);
  }
  QMenu* lines = MainMenu1->addMenu("&Lines");
  const char* lineCaptions[] = {"&Lines", "&Points", "&X-cross", "&Box"};
  const char* lineNames[] = {"LinesLine", "LinesPoint", "LinesXcross", "LinesBox"};
  for (int k = 0; k < 4; ++k) {
    lineItems_[k] = lines->addAction(lineCaptions[k], this, [this, k] {
      // The four styles exclude one another: a single number is stored, and UpdateMenuChecks
      // clears the marks of the other three.
      fit_.FitLineStyle = k;
      UpdateMenuChecks();
      fit_.ComputeFit();
      Refit();
    });
    lineItems_[k]->setObjectName(lineNames[k]);
    lineItems_[k]->setCheckable(true);
  }
  MainMenu1->addMenu("&Help")
      ->addAction("&Help", this, [] { platform::ShowMessage("CurveFit  Help: Help  NYI"); })
      ->setObjectName("HelpHelp");
  // Closes as Done does, so a chosen results channel is kept.
  MainMenu1->addMenu("&Quit")
      ->addAction("&Quit", this, [this] { CloseForm(QDialog::Accepted); })
      ->setObjectName("QuitQuit");
}

// Joins each control to fit_. Handlers that change the fit test fitReady_ first, because the edits
// and lists are also filled by the program.
void TCurveFitForm::ConnectControls() {
  // A list's text: a change taken refits and redraws, one not taken turns it red.
  const auto choice = [this](QComboBox* combo, bool (tLeastSquaresFit::*choose)(const std::string&), bool refit) {
    connect(combo, &QComboBox::currentTextChanged, this, [this, combo, choose, refit](const QString& text) {
      // Text typed into an editable list arrives at each change, so a name turns red while
      // unfinished and white again once the choose method takes it.
      if (!fitReady_) return;
      const bool taken = (fit_.*choose)(S(text));
      ShowValid(combo, taken);
      if (taken && refit) Refit();
    });
  };
  choice(DepenComboBox, &tLeastSquaresFit::ChooseDependent, true);
  choice(IndepComboBox, &tLeastSquaresFit::ChooseIndependent, true);
  // The sieve and results lists pass false, so this handler does not redraw for them; the results
  // list has a second handler below that does.
  choice(SieveVarComboBox, &tLeastSquaresFit::ChooseSieveVariable, false);
  choice(ResultsVarComboBox, &tLeastSquaresFit::ChooseResultsVariable, false);
  // Not made with the choice helper because the quadratic and cubic boxes depend on whether there
  // is a second variable and must be renewed before the plot.
  connect(SecondIndepComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!fitReady_) return;
    const bool taken = fit_.ChooseSecond(S(text));
    ShowValid(SecondIndepComboBox, taken);
    if (!taken) return;
    ShowTermBoxes();
    Refit();
  });
  connect(SmoothComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!fitReady_) return;
    const bool valid = fit_.ChooseSmoothing(S(text));
    // Text that is refused turns red just when it contains a hyphen; a number still being typed,
    // without its "-point" ending, leaves the colour as it was. The redraw follows in either case.
    if (valid || text.contains('-')) ShowValid(SmoothComboBox, valid);
    Refit();
  });
  // The fitted values go into the chosen channel as the plot is drawn: draw it now, so that
  // the channel holds them whatever closes the dialog next.
  connect(ResultsVarComboBox, &QComboBox::currentTextChanged, this, [this] {
    // Qt calls handlers in the order they were connected, so the choice handler above has already
    // set fit_.ResultsVar. Connected earlier, this one would copy the previous channel.
    ResultsVar = fit_.ResultsVar;
    if (fitReady_ && ResultsVar >= 0) Refit();
  });
  connect(SieveValueEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    // Kept in fit_ without a redraw; the same goes for the sieve sign.
    if (fitReady_) fit_.FitSieveValue = v;
  });
  // One helper for the four range edits, told by a member pointer which end of the plot or fit
  // range to write. The time labels are renewed before the fit, as they depend on the point
  // numbers alone.
  const auto range = [this](TNumberEdit* edit, std::int32_t tLeastSquaresFit::*field) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, field](double v) {
      if (!fitReady_) return;
      fit_.*field = static_cast<std::int32_t>(v);
      ShowRanges();
      fit_.ComputeFit();
      Refit();
    });
  };
  range(BeginEdit, &tLeastSquaresFit::PlotBegin);
  range(EndEdit, &tLeastSquaresFit::PlotEnd);
  range(StartEdit, &tLeastSquaresFit::FitStart);
  range(FinishEdit, &tLeastSquaresFit::FitFinish);
  // Evaluates the present equation at the typed value; neither this edit nor the second one causes
  // a new fit or a redraw.
  connect(IndepEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!fitReady_) return;
    fit_.EvaluateX = v;
    fit_.Evaluate();
    EvaluateLabel->setText(Q(fit_.EvaluateText));
  });
  connect(SecondEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!fitReady_) return;
    fit_.EvaluateSecond = v;
    fit_.Evaluate();
    EvaluateLabel->setText(Q(fit_.EvaluateText));
  });
  connect(SieveSignButton, &QPushButton::clicked, this, [this] {
    if (!fitReady_) return;
    // The sign flips between plus and minus, and the button shows the comparison now in force.
    fit_.FitSieveSign = -fit_.FitSieveSign;
    SieveSignButton->setText(fit_.FitSieveSign > 0 ? ">=" : "<=");
  });
  connect(QuadraticCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (!fitReady_) return;
    fit_.SetQuadratic(on);
    // Setting the quadratic term can leave fit_ without a second variable, and the list must then
    // say so. ShowText keeps the change event back, which would otherwise choose and redraw again
    // from within this handler.
    if (fit_.SecondVar < 0) ShowText(SecondIndepComboBox, "None");
    ShowTermBoxes();
    Refit();
  });
  connect(CubicCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (!fitReady_) return;
    fit_.SetCubic(on);
    ShowTermBoxes();
    Refit();
  });
  connect(ConstantCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (!fitReady_) return;
    fit_.SetConstant(on);
    Refit();
  });
  connect(PlotCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (!fitReady_) return;
    fit_.SetPlotByPoints(on);
    Refit();
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    // Set before closing, because the caller reads ResultsVar whichever way the form was left.
    ResultsVar = -1;
    CloseForm(QDialog::Rejected);
  });
  connect(VerifyButton, &QPushButton::clicked, this, [this] {
    // The outcome is read from the texts of fit_, so they are shown again; the plot is not
    // redrawn.
    fit_.Verify();
    ShowTexts();
  });
  connect(FontButton, &QPushButton::clicked, this, [this] {
    QFontDialog dialog(Memo1->font(), this);
    dialog.setObjectName("FontDialog1");
    if (platform::ShowModal(dialog) != QDialog::Accepted) return;
    const QFont font = dialog.selectedFont();
    // ChannelPanel hands the font on to its child controls. The layout must follow, since the
    // equation's height, and with it the top of the plot, depends on the font.
    for (QWidget* w : {static_cast<QWidget*>(Memo1), ChannelPanel, static_cast<QWidget*>(FormulaLabel)})
      w->setFont(font);
    LayoutControls();
  });
}

// Starts a new session for FitData. The order matters: handlers off, lists filled, fit_.Start,
// controls set from fit_, handlers on, and the first drawing last. Nothing of an earlier session's
// results channel is kept.
void TCurveFitForm::FormActivate() {
  const tAnalysisState& st = AnalysisState;
  fit_.FitData = FitData;
  ResultsVar = -1;
  fitReady_ = false;
  const std::string name = FitData.GetDataName1();
  setWindowTitle(Q("Least Squares curve fit for " + name));
  Feature1Label->setText(Q(name));
  Feature2Label->setText(Q(FitData.GetDataName2()));
  RangeLabel->setText("Range is  " + Integer(st.Range.RangeStart) + " to " + Integer(st.Range.RangeFinish));
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  for (QComboBox* combo : {DepenComboBox, IndepComboBox, SecondIndepComboBox, SieveVarComboBox, ResultsVarComboBox}) {
    // Without the blocker, clearing a list and adding its first entry would report a change of
    // text.
    const QSignalBlocker quiet(combo);
    combo->clear();
  }
  IndepComboBox->blockSignals(true);
  // These two entries shift the variables by two places, which is why the axis is looked up at
  // GraphBy + 2 below: -2 is "Points", -1 is "Time" and 0 is the array's element 0.
  IndepComboBox->addItems({"Points", "Time"});
  IndepComboBox->blockSignals(false);
  for (QComboBox* combo : {SecondIndepComboBox, SieveVarComboBox, ResultsVarComboBox}) {
    const QSignalBlocker quiet(combo);
    // "None" shifts the variables by one place in these three lists; in the dependent list the
    // position is the element number itself.
    combo->addItem("None");
  }
  // Elements run from 0 to GetVectorLength() inclusive, so a length of 5 adds six names.
  for (std::int32_t k = 0; k <= FitData.GetVectorLength(); ++k) {
    const QString variable = Q(FitData.GetVariableName(k));
    for (QComboBox* combo : {DepenComboBox, IndepComboBox, SecondIndepComboBox, SieveVarComboBox, ResultsVarComboBox}) {
      const QSignalBlocker quiet(combo);
      combo->addItem(variable);
    }
  }
  // The feature variable's element in the feature file, and the window's horizontal axis.
  std::int32_t dependent = -1;
  // The variable may have no record and the feature file number may lie outside 1 to
  // MaxAnalysisFiles; dependent then stays -1, and FileVarIndex is not read at a wrong place.
  if (const tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar))
    if (st.Files.FeatureFile >= 1 && st.Files.FeatureFile <= MaxAnalysisFiles)
      dependent = record->FileVarIndex[st.Files.FeatureFile];
  // Must come before the lines below, which show the interval, the ranges and the terms as fit_
  // holds them.
  fit_.Start({st.Range.RangeStart, st.Range.RangeFinish, st.Plot.GraphBy, dependent});
  TimeIntLabel->setText(Q(RealToText10(fit_.FitTimeInterval)));
  // A feature variable or axis the file lacks leaves its list empty and red until chosen.
  ShowText(DepenComboBox,
           dependent >= 0 && dependent <= FitData.GetVectorLength() ? DepenComboBox->itemText(dependent) : "");
  // ShowText has just painted the list white, so the verdict on the variable has to come after it.
  ShowValid(DepenComboBox, dependent >= 0 && dependent <= FitData.GetVectorLength());
  const int indep = st.Plot.GraphBy + 2;
  ShowText(IndepComboBox, indep >= 0 && indep < IndepComboBox->count() ? IndepComboBox->itemText(indep) : "");
  ShowValid(IndepComboBox, indep >= 0 && indep < IndepComboBox->count());
  for (QComboBox* combo : {SecondIndepComboBox, SieveVarComboBox, ResultsVarComboBox}) ShowText(combo, "None");
  ShowText(SmoothComboBox, "No smoothing");
  SieveSignButton->setText(">=");
  SieveValueEdit->ShowValue(0.0, " 0.0");
  IndepEdit->ShowValue(0.0, " 0.0");
  SecondEdit->ShowValue(0.0, " 0.0");
  ShowChecked(QuadraticCheckBox, false);
  ShowChecked(CubicCheckBox, false);
  ShowChecked(ConstantCheckBox, true);
  ShowChecked(PlotCheckBox, false);
  // Takes the quadratic and cubic marks from fit_ and sets whether the two boxes can be used.
  ShowTermBoxes();
  BeginEdit->ShowValue(fit_.PlotBegin, Integer(fit_.PlotBegin));
  EndEdit->ShowValue(fit_.PlotEnd, Integer(fit_.PlotEnd));
  StartEdit->ShowValue(fit_.FitStart, Integer(fit_.FitStart));
  FinishEdit->ShowValue(fit_.FitFinish, Integer(fit_.FitFinish));
  ShowRanges();
  UpdateMenuChecks();
  dragging_ = false;
  // Raised once every control agrees with fit_; any earlier, a control being filled could write an
  // unfinished state back.
  fitReady_ = true;
  Refit();
}

// Shows point numbers as times by multiplying with the interval: with 0.02, the points 100 to 500
// read as 2 to 10. The upper label is for the plotted range, the lower one for the fitted range.
void TCurveFitForm::ShowRanges() {
  const double t = fit_.FitTimeInterval;
  BeginTimeLabel->setText(Q(RealToText10(fit_.PlotBegin * t) + " to " + RealToText10(fit_.PlotEnd * t)));
  StartTimeLabel->setText(Q(RealToText10(fit_.FitStart * t) + " to " + RealToText10(fit_.FitFinish * t)));
}

// Quadratic and cubic terms are offered just while there is no second variable, that is while
// SecondVar is negative.
void TCurveFitForm::ShowTermBoxes() {
  ShowChecked(QuadraticCheckBox, fit_.QuadraticTerm);
  ShowChecked(CubicCheckBox, fit_.CubicTerm);
  const bool terms = fit_.SecondVar < 0;
  QuadraticCheckBox->setEnabled(terms);
  CubicCheckBox->setEnabled(terms);
}

// Shows and draws the state of fit_; a handler that needs ComputeFit calls it beforehand.
// ShowTexts comes first because it also lays out the form, and the picture must be drawn at the
// box's final size.
void TCurveFitForm::Refit() {
  ShowTexts();
  PaintBox1->PaintPicture();
  PaintBox1->update();
  // Read again after the drawing, which rewrote both texts; the values ShowTexts put up are out of
  // date by now.
  ErrorLabel->setText(Q(fit_.ErrorText));
  EvaluateLabel->setText(Q(fit_.EvaluateText));
  // Keeps the public field current, so the caller finds the right channel however the dialog is
  // closed.
  ResultsVar = fit_.ResultsVar;
}

void TCurveFitForm::ShowTexts() {
  Results1label->setText(Q(fit_.Results1));
  Results2Label->setText(Q(fit_.Results2));
  // The second and third result lines are hidden when the fit has nothing to say in them.
  Results2Label->setVisible(fit_.Results2Shown);
  Results3Label->setText(Q(fit_.Results3));
  Results3Label->setVisible(fit_.Results3Shown);
  ResultsCLabel->setText(Q(fit_.ResultsC));
  ErrorLabel->setText(Q(fit_.ErrorText));
  FormulaLabel->setText(Q(fit_.Formula));
  LayoutControls();  // the equation's lines decide where the plot begins
  QStringList lines;
  for (const std::string& line : fit_.Memo) lines << Q(line);
  Memo1->setPlainText(lines.join('\n'));
}

// Sets every mark from fit_, which also undoes the flip Qt makes on a click: choosing the style
// already in force leaves it checked.
void TCurveFitForm::UpdateMenuChecks() {
  showCorrelation_->setChecked(fit_.ShowCorrelation);
  const std::int32_t wide[] = {fit_.WideData, fit_.WideFit, fit_.WideCorrel};
  for (int k = 0; k < 3; ++k) widthItems_[k]->setChecked(wide[k] == 1);
  for (int k = 0; k <= 10; ++k) smoothItems_[k]->setChecked(fit_.FitSmoothing == k);
  for (int k = 0; k < 4; ++k) lineItems_[k]->setChecked(fit_.FitLineStyle == k);
}

// Places everything for the present size and is run again after a change of font or equation, not
// just after a resize.
void TCurveFitForm::LayoutControls() {
  const int W = width(), H = height();
  const int menu = MainMenu1 ? MainMenu1->sizeHint().height() : 0;
  FeaturePanel->setGeometry(8, 8 + menu, std::max(W - 119, 40), 36);
  DoneButton->setGeometry(W - 96, 8 + menu, 80, 25);
  CancelButton->setGeometry(W - 96, 36 + menu, 80, 25);
  VerifyButton->setGeometry(W - 96, 64 + menu, 80, 25);
  FontButton->setGeometry(W - 184, 64 + menu, 80, 25);
  // L is the left edge of the plot column and takes a quarter of the width beyond 640; T is the
  // top of the memo and takes half of the height beyond 480. A window of 1040 by 680 gives 241 +
  // 100 = 341 and 304 + 100 = 404.
  const int L = 241 + std::max(0, (W - 640) / 4);
  const int T = 304 + std::max(0, (H - 480) / 2);
  ChannelPanel->setGeometry(8, 48 + menu, L - 16, std::max(H - 119, 40));
  // The panel is L - 16 wide, so this turns true from a window width of 944 on: L = 241 + 76 = 317
  // and the panel is 301. The choosers and edits then take their longer sizes.
  const bool wide = ChannelPanel->width() > 300;
  const int editLeft = wide ? 244 : 184, editWidth = wide ? 65 : 41;
  IndepEdit->setGeometry(editLeft, 28, editWidth, 24);
  SecondEdit->setGeometry(editLeft, 52, editWidth, 24);
  SieveValueEdit->setGeometry(editLeft, 76, editWidth, 24);
  EvaluateLabel->move(wide ? 248 : 188, EvaluateLabel->y());
  for (QComboBox* combo : {IndepComboBox, SecondIndepComboBox, ResultsVarComboBox}) combo->resize(wide ? 145 : 105, 24);
  SieveVarComboBox->resize(wide ? 121 : 81, 24);
  SieveSignButton->move(wide ? 200 : 160, SieveSignButton->y());
  // The equation below the buttons, as wide as the plot and as tall as its lines; the
  // plot under it.
  const int right = std::max(W - L - 22, 20);
  const int formulaTop = 92 + menu;
  // The height is asked for at the width the label is about to get, since wrapping depends on it;
  // 17 is the least, one line.
  FormulaLabel->setGeometry(L, formulaTop, right, std::max(FormulaLabel->heightForWidth(right), 17));
  const int plotTop = formulaTop + FormulaLabel->height() + 4;
  // A longer equation takes its room from the plot, while the memo below stays put. At a height of
  // 480 a one-line equation leaves the plot 304 - 7 - 113 = 184 pixels.
  PaintBox1->setGeometry(L, plotTop, right, std::max(T + menu - 7 - plotTop, 20));
  Memo1->setGeometry(L, T + menu, std::max(W - L - 22, 20), std::max(H - T - 69, 20));
}

// Follows a drag over the plot from press to release. Events are watched and not consumed: each
// goes on to the base class, whose answer is returned.
bool TCurveFitForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PaintBox1) {
    if (event->type() == QEvent::MouseButtonPress) {
      // The position is relative to PaintBox1, the same coordinates PointAtPixel is later given
      // together with the box's size.
      pressAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
      dragging_ = true;
    } else if (event->type() == QEvent::MouseMove && dragging_) {
      // Made at the first movement and then reused. As a child of the box it shares its
      // coordinates and is deleted with it.
      if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, PaintBox1);
      // normalized() swaps the corners of a drag to the left or upwards, which would otherwise
      // have a negative width or height.
      band_->setGeometry(QRect(pressAt_, static_cast<QMouseEvent*>(event)->position().toPoint()).normalized());
      band_->show();
    } else if (event->type() == QEvent::MouseButtonRelease && dragging_) {
      PaintBoxMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
  }
  return TDialogForm::eventFilter(watched, event);
}

// Does a whole drag from two given points, with no mouse events and no band shown, through the
// same release step as a real one.
void TCurveFitForm::DragBand(QPoint press, QPoint release) {
  pressAt_ = press;
  dragging_ = true;
  PaintBoxMouseUp(release);
}

// Turns the two ends of a drag into data points and offers them as the new fit range. A click
// without movement gives the same pixel for both ends.
void TCurveFitForm::PaintBoxMouseUp(QPoint release) {
  dragging_ = false;
  if (band_) band_->hide();
  // Without a valid plot or a dependent variable, pixels cannot be matched to points; the drag has
  // already been ended and its band hidden.
  if (!fit_.PlotValid || fit_.DependentVar < 0) return;
  const int w = PaintBox1->width(), h = PaintBox1->height();
  const std::int32_t graphBy = AnalysisState.Plot.GraphBy;
  const std::int32_t a = fit_.PointAtPixel(pressAt_.x(), pressAt_.y(), w, h, graphBy);
  const std::int32_t b = fit_.PointAtPixel(release.x(), release.y(), w, h, graphBy);
  // Keeps the range handlers quiet while both edits are set; a handler running after the first
  // would fit with one new and one old end shown.
  fitReady_ = false;
  // A refused band leaves the edits, the label and the plot as they were.
  if (fit_.OfferBandAsFitRange(a, b)) {
    StartEdit->ShowValue(fit_.FitStart, Integer(fit_.FitStart));
    FinishEdit->ShowValue(fit_.FitFinish, Integer(fit_.FitFinish));
    StartTimeLabel->setText(Q(RealToText10(fit_.FitStart * fit_.FitTimeInterval)));
    Refit();
  }
  fitReady_ = true;
}

// Opens the dialog for the feature file, then brings the limits of affected variables up to date.
// It needs an open file and a feature array, and returns early without them.
void ViewLeastSquaresFitClick() {
  tAnalysisState& st = AnalysisState;
  if (st.Files.FileCount == 0) {
    platform::ShowMessage("DERuvir:  You must Open a data file before doing Least Squares curve fit.");
    return;
  }
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return;
  std::int32_t results = -1;
  {
    // The inner block destroys the form before the limits are worked out, so the channel number is
    // copied out first.
    TCurveFitForm form;
    form.FitData = *feature;
    platform::ShowModal(form);
    results = form.ResultsVar;
  }
  // Negative after Cancel or when no results channel was chosen: there are then no limits to
  // renew.
  if (results < 0) return;
  // The results channel is an element of the feature file: its variable's limits anew.
  for (std::int32_t v = 0; v <= st.Variables.VarLast; ++v)
    if (const tPlotControlRecord* record = st.Variables.Record(v))
      if (record->FileVarIndex[st.Files.FeatureFile] == results) DetermineVariableMinMax(v);
}

#include "moc_curve_fit_form.cpp"
