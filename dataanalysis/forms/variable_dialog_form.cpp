/*
 * Edits the plot record of DialogVariable in place and keeps a snapshot to undo the edits.
 * FormActivate takes the snapshot and fills the controls; the handlers joined in ConnectControls
 * mostly write through Change, which then runs Refresh so that labels, buttons and colour boxes
 * follow the record. While ready_ is false the code itself is filling controls, and the handlers
 * that test it ignore the signals this raises. The colour exclusions take another path: they are
 * edited in exclusions_ and copied to AnalysisState.Plot by Accept.
 */
#include "dataanalysis/forms/variable_dialog_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/forms/combo_choice.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "dataanalysis/forms/analysis_controls.h"
#include "dataanalysis/zep_variable_dialog.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

using namespace analysis_controls;

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpContext = 3100;
// Length at which Refresh cuts the window title. "Variable Dialog for " takes 20 characters, so
// the first 8 of the variable's name are shown.
constexpr std::size_t kCaptionLength = 28;
// Indexed by file number less one. Refresh reads an entry for each file from 1 to
// MaxAnalysisFiles, so that constant must not exceed the five entries here.
constexpr std::array<const char*, 5> kOrdinals = {"1st", "2nd", "3rd", "4th", "5th"};
constexpr std::array<double, 4> kBandLimits = {140.0, 125.0, 110.0, 90.0};
constexpr std::array<std::int32_t, 5> kBandColors = {1, 2, 3, 4, 5};

QString Q(const std::string& text) { return QString::fromStdString(text); }
// The cut holds the text to eight characters when the number needs more: "123456.789" would be
// shown as "123456.7".
QString Eight(double value) { return Q(FixedPointText(value, 8, 3).substr(0, 8)); }

// Changing the edit text raises the combo's signals just as typing does. They are blocked so that
// showing the record's choice is not taken for a new one.
void ShowComboText(QComboBox* combo, const std::string& text) {
  const QSignalBlocker quiet(combo);
  combo->setEditText(Q(text));
}

// Blocks the signals of this one button. Another button of the same exclusive group, unchecked as
// a result, still emits toggled, so callers that check a radio button also rely on ready_ being
// false.
void SetChecked(QAbstractButton* button, bool checked) {
  const QSignalBlocker quiet(button);
  button->setChecked(checked);
}

}  // namespace

TVariableDialogForm::TVariableDialogForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("VariableDialogForm");
  setWindowTitle("Variable Control Dialog");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  // The controls must exist first: ConnectControls uses their pointers and reads the actions of
  // the popup menu.
  BuildControls();
  ConnectControls();
}

void TVariableDialogForm::BuildControls() {
  // The bands, laid out as a picture of the plot: full, halves, thirds, quarters.
  const auto band = [this](const char* name, const char* caption, QRect at) {
    QPushButton* b = NewButton(name, caption);
    b->setGeometry(at);
    return b;
  };
  FullButton = band("FullButton", "&Full", {8, 8, 44, 100});
  UpperButton = band("UpperButton", "&Upper", {54, 8, 52, 49});
  LowerButton = band("LowerButton", "&Lower", {54, 59, 52, 49});
  TopButton = band("TopButton", "&Top", {108, 8, 56, 32});
  MiddleButton = band("MiddleButton", "&Middle", {108, 42, 56, 32});
  BottomButton = band("BottomButton", "&Bottom", {108, 76, 56, 32});
  const char* quarters[] = {"Quarter1Button", "Quarter2Button", "Quarter3Button", "Quarter4Button", "Quarter5Button"};
  const char* quarterCaptions[] = {"&1st", "&2nd", "&3rd", "&4th", "&5th"};
  // The four quarters stand 25 apart, from 8 down to 83. The fifth button goes apart from them, in
  // the row of Remove and Only 4.
  for (int k = 0; k < 4; ++k) QuarterButtons[k] = band(quarters[k], quarterCaptions[k], {166, 8 + 25 * k, 44, 24});
  QuarterButtons[4] = band(quarters[4], quarterCaptions[4], {166, 110, 44, 24});
  RemoveButton = band("RemoveButton", "&Remove", {8, 110, 60, 24});
  Only4Button = band("Only4Button", "&Only 4", {70, 110, 60, 24});
  SpecialButton = band("SpecialButton", "&Special", {212, 8, 60, 24});
  SpecialLocationPopupMenu = new QMenu(this);
  SpecialLocationPopupMenu->setObjectName("SpecialLocationPopupMenu");
  // The order counts: ConnectControls finds these actions by position, the first to switch the
  // special layout off and the next three as layouts 0, 1 and 2.
  const std::pair<const char*, const char*> specials[] = {{"SpecialDefault", "&Default"},
                                                          {"SpecialStandard", "&Standard"},
                                                          {"SpecialOneHighlight", "&One highlight"},
                                                          {"SpecialTwoHighlights", "&Two highlights"}};
  for (const auto& [name, caption] : specials) SpecialLocationPopupMenu->addAction(caption)->setObjectName(name);
  LocationLabel = NewLabel(this, "LocationLabel", "", {8, 138, 260, 17});

  // Colours.
  ColorComboBox = NewCombo(this, "ColorComboBox", {284, 8, 150, 24});
  // These texts are starting values. Refresh rewrites the rows with the colours of the record in
  // hand.
  for (const std::string& item : ColorFileItems) ColorComboBox->addItem(Q(item));
  ColorChoiceBox = new TPaintBox(this);
  ColorChoiceBox->setObjectName("ColorChoiceBox");
  ColorChoiceBox->setGeometry(440, 8, 150, 24);
  ColorChoiceBox->OnPaint = [this](platform::Canvas& canvas) { DrawColorChoice(canvas); };
  // Five boxes to a row, each with its check box just below. Box 7 falls in column 1 of row 1:
  // left 284 + 70 = 354, top 36 + 40 = 76, and its check box at 57 + 40 = 97.
  for (int n = 1; n <= 15; ++n) {
    auto* box = new TPaintBox(this);
    box->setObjectName(QString("PaintBox%1").arg(n));
    box->setGeometry(284 + ((n - 1) % 5) * 70, 36 + ((n - 1) / 5) * 40, 66, 20);
    box->OnPaint = [this, n](platform::Canvas& canvas) { DrawColorBox(n, canvas); };
    // Boxes and check boxes are stored at n - 1, whereas exclusions_ is indexed by n itself, its
    // entry 0 being the "Vivid Colors only" switch.
    ColorBoxes[static_cast<std::size_t>(n - 1)] = box;
    auto* vivid = NewCheck(this, "", "", {284 + ((n - 1) % 5) * 70, 57 + ((n - 1) / 5) * 40, 18, 17});
    vivid->setObjectName(QString("VividCheckBox%1").arg(n));
    VividCheckBoxes[static_cast<std::size_t>(n - 1)] = vivid;
  }
  VividColorsCheckBox = NewCheck(this, "VividColorsCheckBox", "V&ivid Colors only", {284, 156, 140, 17});
  ColorByFileCheckBox = NewCheck(this, "ColorByFileCheckBox", "Color b&y file", {440, 156, 120, 17});

  // The vertical scale.
  YaxisLabel = NewLabel(this, "YaxisLabel", "", {8, 180, 220, 17});
  YaxisCustomRadioButton = new QRadioButton("Custom", this);
  YaxisCustomRadioButton->setObjectName("YaxisCustomRadioButton");
  YaxisCustomRadioButton->setGeometry(8, 200, 80, 17);
  YaxisAutoscaleRadioButton = new QRadioButton("Autoscale", this);
  YaxisAutoscaleRadioButton->setObjectName("YaxisAutoscaleRadioButton");
  YaxisAutoscaleRadioButton->setGeometry(92, 200, 90, 17);
  // Radio buttons with the same parent exclude one another by default. A group for each set keeps
  // the scale buttons apart from Peak, Valley and None; without it, choosing Custom would uncheck
  // None.
  auto* yaxis = new QButtonGroup(this);
  yaxis->addButton(YaxisCustomRadioButton);
  yaxis->addButton(YaxisAutoscaleRadioButton);
  NewLabel(this, "MinimumCaption", "Minimum", {8, 224, 60, 17});
  MinimumEdit = NewEdit(this, "MinimumEdit", {70, 220, 80, 24});
  ValueMinimumLabel = NewLabel(this, "ValueMinimumLabel", "", {156, 224, 70, 17});
  NewLabel(this, "MaximumCaption", "Maximum", {8, 250, 60, 17});
  MaximumEdit = NewEdit(this, "MaximumEdit", {70, 246, 80, 24});
  ValueMaximumLabel = NewLabel(this, "ValueMaximumLabel", "", {156, 250, 70, 17});
  MinMaxGroupComboBox = NewCombo(this, "MinMaxGroupComboBox", {8, 274, 220, 24});
  // The row of an item is its group number: Refresh looks the text up with MinMax_Group as the
  // index.
  for (const std::string& item : GroupItems) MinMaxGroupComboBox->addItem(Q(item));

  // Smoothing, marker, format and line.
  SmoothingComboBox = NewCombo(this, "SmoothingComboBox", {240, 180, 180, 24});
  for (const std::string& item : SmoothingItems) SmoothingComboBox->addItem(Q(item));
  SmoothingLabel = NewLabel(this, "SmoothingLabel", "", {430, 184, 200, 17});
  MarkerValueCheckBox = NewCheck(this, "MarkerValueCheckBox", "Marker Value", {240, 210, 110, 17});
  MarkerEdit = NewEdit(this, "MarkerEdit", {354, 206, 80, 24});
  DataDisplayComboBox = NewCombo(this, "DataDisplayComboBox", {240, 236, 120, 24});
  for (const std::string& item : DisplayFormatItems) DataDisplayComboBox->addItem(Q(item));
  DataDisplayLabel = NewLabel(this, "DataDisplayLabel", "", {366, 240, 260, 17});
  LineStyleComboBox = NewCombo(this, "LineStyleComboBox", {240, 264, 120, 24});
  for (const std::string& item : LineStyleItems) LineStyleComboBox->addItem(Q(item));
  LineStyleLabel = NewLabel(this, "LineStyleLabel", "", {366, 268, 260, 17});
  LineWidthCheckBox = NewCheck(this, "LineWidthCheckBox", "Wide Line", {240, 294, 100, 17});
  PlotOutOfRangeCheckBox = NewCheck(this, "PlotOutOfRangeCheckBox", "Plot Out Of Range", {344, 294, 150, 17});

  // Peaks and valleys.
  PeakRadioButton = new QRadioButton("Peak", this);
  PeakRadioButton->setObjectName("PeakRadioButton");
  PeakRadioButton->setGeometry(8, 306, 60, 17);
  ValleyRadioButton = new QRadioButton("Valley", this);
  ValleyRadioButton->setObjectName("ValleyRadioButton");
  ValleyRadioButton->setGeometry(8, 332, 60, 17);
  NoneRadioButton = new QRadioButton("None", this);
  NoneRadioButton->setObjectName("NoneRadioButton");
  NoneRadioButton->setGeometry(8, 358, 60, 17);
  auto* marks = new QButtonGroup(this);
  for (QRadioButton* b : {PeakRadioButton, ValleyRadioButton, NoneRadioButton}) marks->addButton(b);
  PeakEdit = NewEdit(this, "PeakEdit", {70, 302, 80, 24});
  ValleyEdit = NewEdit(this, "ValleyEdit", {70, 328, 80, 24});
  NewLabel(this, "ResetCaption", "Reset %", {156, 306, 60, 17});
  ResetEdit = NewEdit(this, "ResetEdit", {156, 328, 60, 24});

  ColorBandingPanel = new QWidget(this);
  ColorBandingPanel->setObjectName("ColorBandingPanel");
  ColorBandingPanel->setGeometry(500, 180, 130, 100);
  for (int k = 1; k <= 5; ++k)
    NewLabel(ColorBandingPanel, "", k <= 4 ? QString("Band %1").arg(k) : QString("Other"), {0, (k - 1) * 18, 60, 17});

  StatMemo = new QPlainTextEdit(this);
  StatMemo->setObjectName("StatMemo");
  StatMemo->setReadOnly(true);
  StatMemo->setFont(platform::FixedPitchFont());
  StatMemo->setGeometry(240, 318, 392, 120);

  AcceptButton = NewBoldButton("AcceptButton", "&Accept", "Keep these settings");
  CancelButton = NewButton("CancelButton", "Cancel", "Restore the settings");
  DefaultButton = NewButton("DefaultButton", "&Default", "Default settings of the variable");
  HelpButton = NewButton("HelpButton", "&Help");
  int left = 8;
  // Each button is 72 wide and starts 80 after the one before, at 8, 88, 168 and 248.
  for (QPushButton* b : {AcceptButton, CancelButton, DefaultButton, HelpButton}) {
    b->setGeometry(left, 446, 72, 25);
    left += 80;
  }
  SetEscapeButton(CancelButton);
}

// Looked up afresh at each use. It can be null when DialogVariable names no record, and each
// caller tests for that.
tPlotControlRecord* TVariableDialogForm::Record() const { return AnalysisState.Variables.Record(DialogVariable); }

// Does nothing while controls are being filled or when there is no record. The record is written
// first and shown afterwards. Passing false for refresh suits a field that Refresh does not show,
// such as Plot_OutOfRange.
void TVariableDialogForm::Change(const std::function<void(tPlotControlRecord&)>& change, bool refresh) {
  tPlotControlRecord* record = Record();
  if (!ready_ || !record) return;
  change(*record);
  if (refresh) Refresh();
}

// The function is copied into the handler, which outlives this call. ready_ is tested when a text
// arrives, not when the connection is made.
void TVariableDialogForm::ComboChosen(QComboBox* combo, const std::function<void(const std::string&)>& take) {
  TakeChoiceOrTypedText(*combo, *this, [this, take](const QString& text) {
    if (ready_) take(text.toStdString());
  });
}

void TVariableDialogForm::ConnectControls() {
  // Ties each of the twelve buttons to the code stored in Plot_Selection, from 1 for Full to 11
  // for the fifth quarter, with 0 for Remove. Refresh turns the stored code into words through
  // BandName.
  const std::pair<QPushButton*, std::int32_t> bands[] = {
      {FullButton, 1},        {UpperButton, 2},       {LowerButton, 3},       {TopButton, 4},
      {MiddleButton, 5},      {BottomButton, 6},      {QuarterButtons[0], 7}, {QuarterButtons[1], 8},
      {QuarterButtons[2], 9}, {QuarterButtons[3], 10}, {QuarterButtons[4], 11}, {RemoveButton, 0}};
  // The code is copied into each handler, because the table goes out of scope when this method
  // returns.
  for (const auto& [button, code] : bands)
    connect(button, &QPushButton::clicked, this, [this, c = code] {
      Change([c](tPlotControlRecord& r) {
        r.Plot_Selection = c;
        // Choosing the fifth quarter also switches the special location on, and "Only 4" switches
        // it off again. As part of the change, this is skipped when ready_ is false.
        if (c == 11) AnalysisState.Bands.SpecialLocationUsed = true;
      });
    });
  connect(Only4Button, &QPushButton::clicked, this, [this] {
    if (ready_) AnalysisState.Bands.SpecialLocationUsed = false;
  });
  connect(SpecialButton, &QPushButton::clicked, this, [this] {
    // The menu opens from the button's upper right corner. That point is in the dialog's
    // coordinates, and popup expects a position on the screen.
    SpecialLocationPopupMenu->popup(mapToGlobal(QPoint(SpecialButton->geometry().right(), SpecialButton->y())));
  });
  const QList<QAction*> specials = SpecialLocationPopupMenu->actions();
  // Default lowers the switch without calling SetSpecialLocation; the three other actions raise it
  // and then set a layout.
  connect(specials[0], &QAction::triggered, this, [] { AnalysisState.Bands.SpecialLayoutOn = false; });
  for (int layout = 0; layout <= 2; ++layout)
    connect(specials[layout + 1], &QAction::triggered, this, [layout] {
      AnalysisState.Bands.SpecialLayoutOn = true;
      SetSpecialLocation(layout);
    });

  ComboChosen(ColorComboBox, [this](const std::string& text) {
    // The first character is the file number, so both "3rd color is ..." and a typed "3" choose
    // file 3. The test for empty text comes first because text[0] is read next; a text starting
    // with anything but 1 to 5 leaves the choice alone.
    if (text.empty() || text[0] < '1' || text[0] > '5') return;
    colorFileChoice_ = text[0] - '0';
    Refresh();
  });
  // The file is read at the time of the click, so a colour goes to whichever file the combo last
  // chose: with file 2 chosen, box 7 sets Plot_Color[2] to 7.
  for (int n = 1; n <= 15; ++n)
    connect(ColorBoxes[static_cast<std::size_t>(n - 1)], &TPaintBox::Click, this,
            [this, n] { Change([this, n](tPlotControlRecord& r) { r.Plot_Color[colorFileChoice_] = n; }); });
  // The setting is flipped, not read from the check box. The two stay in step because Refresh sets
  // the box from the setting.
  connect(ColorByFileCheckBox, &QCheckBox::clicked, this, [this] {
    if (ready_) AnalysisState.Plot.Color_Option = !AnalysisState.Plot.Color_Option;
  });
  connect(YaxisCustomRadioButton, &QRadioButton::clicked, this,
          [this] { Change([](tPlotControlRecord& r) { r.Use_Custom = true; }); });
  connect(YaxisAutoscaleRadioButton, &QRadioButton::clicked, this,
          [this] { Change([](tPlotControlRecord& r) { r.Use_Custom = false; }); });
  // Typing a limit also turns the custom scale on, and the radio button follows in Refresh.
  // Refresh does not write to the number edits, so it leaves the text being typed alone. The
  // maximum works in the same way.
  connect(MinimumEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    Change([v](tPlotControlRecord& r) {
      r.Custom_Min = v;
      r.Use_Custom = true;
    });
  });
  connect(MaximumEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    Change([v](tPlotControlRecord& r) {
      r.Custom_Max = v;
      r.Use_Custom = true;
    });
  });
  ComboChosen(MinMaxGroupComboBox, [this](const std::string& text) {
    tPlotControlRecord* record = Record();
    if (!record) return;
    // A text that names no group is reported and the record keeps its group. The steps below still
    // run, and they put the combo's text back in line with the record.
    if (const auto group = GroupOfText(text)) record->MinMax_Group = *group;
    else platform::ShowMessage("Invalid MinMax_Group \"" + text.substr(0, 2) + "\"");
    // When JoinGroup returns true, the edits are loaded again from the record. ready_ is lowered
    // meanwhile so that a ValueEdited raised by this filling is dropped by Change and does not
    // switch Use_Custom on.
    if (JoinGroup(DialogVariable)) {
      ready_ = false;
      MinimumEdit->ShowValue(record->Custom_Min, Eight(record->Custom_Min));
      MaximumEdit->ShowValue(record->Custom_Max, Eight(record->Custom_Max));
      ready_ = true;
    }
    // The items are renamed before Refresh, which copies the combo's text from the item of the
    // record's group.
    RelabelGroups();
    Refresh();
  });
  ComboChosen(SmoothingComboBox, [this](const std::string& text) {
    // A text that gives no factor is passed over without a message, unlike the display format and
    // line style below.
    if (const auto factor = SmoothingOfText(text)) Change([f = *factor](tPlotControlRecord& r) { r.Filter_Factor = f; });
  });
  // The new state comes from the record: 0 or a negative number becomes 1, and a positive one
  // becomes 0.
  connect(MarkerValueCheckBox, &QCheckBox::clicked, this,
          [this] { Change([](tPlotControlRecord& r) { r.Draw_Marker = r.Draw_Marker <= 0 ? 1 : 0; }); });
  connect(MarkerEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    Change([v](tPlotControlRecord& r) {
      r.Marker = v;
      // Typing a marker value switches the marker on if it was at 0. Another value of Draw_Marker,
      // such as 2 or -1, is kept.
      if (r.Draw_Marker == 0) r.Draw_Marker = 1;
    });
  });
  ComboChosen(DataDisplayComboBox, [this](const std::string& text) {
    if (const auto format = FormatOfText(text)) Change([f = *format](tPlotControlRecord& r) { r.Size_Param = f; });
    else platform::ShowMessage("Invalid Data Display Format \"" + text.substr(0, 6) + "\"");
  });
  ComboChosen(LineStyleComboBox, [this](const std::string& text) {
    if (const auto style = LineStyleOfText(text)) Change([s = *style](tPlotControlRecord& r) { r.Line_Style = s; });
    else platform::ShowMessage("Invalid Line Style \"" + text.substr(0, 5) + "\"");
  });
  connect(LineWidthCheckBox, &QCheckBox::clicked, this,
          [this](bool checked) { Change([checked](tPlotControlRecord& r) { r.Line_Width = checked ? 1 : 0; }); });
  connect(PlotOutOfRangeCheckBox, &QCheckBox::clicked, this, [this] {
    Change(
        [](tPlotControlRecord& r) {
          // 1 - x swaps 0 and 1. Other values are reported and kept, since 5, for example, would
          // turn into -4.
          if (r.Plot_OutOfRange == 0 || r.Plot_OutOfRange == 1) r.Plot_OutOfRange = 1 - r.Plot_OutOfRange;
          else platform::ShowMessage("Invalid Plot_OutOfRange " + std::to_string(r.Plot_OutOfRange));
        },
        false);
  });

  // Going from Peak to Valley raises toggled twice, off for Peak and on for Valley. Each handler
  // lowers its own request when it goes off and clears the other one when it comes on, so the two
  // requests are not both left standing.
  connect(PeakRadioButton, &QRadioButton::toggled, this, [this](bool on) {
    if (!ready_) return;
    DudiPeaksRequested = on;
    if (on) DudiValleysRequested = false;
  });
  connect(ValleyRadioButton, &QRadioButton::toggled, this, [this](bool on) {
    if (!ready_) return;
    DudiValleysRequested = on;
    if (on) DudiPeaksRequested = false;
  });
  connect(NoneRadioButton, &QRadioButton::toggled, this, [this](bool on) {
    if (ready_ && on) DudiPeaksRequested = DudiValleysRequested = false;
  });
  // Both edits write PeakValleyValue, and the request flags tell which kind it belongs to. The
  // flags are set here as well as by the button, because setChecked raises no toggled when the
  // button is already on.
  connect(PeakEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    PeakValleyValue = v;
    PeakRadioButton->setChecked(true);
    DudiPeaksRequested = true;
    DudiValleysRequested = false;
  });
  connect(ValleyEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    PeakValleyValue = v;
    ValleyRadioButton->setChecked(true);
    DudiValleysRequested = true;
    DudiPeaksRequested = false;
  });
  connect(ResetEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (ready_) AnalysisState.View.PeakResetPercent = v;
  });

  connect(VividColorsCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (!ready_) return;
    // Entry 0 decides for all fifteen boxes whether excluded colours are struck out, so each is
    // repainted. A single colour's check box below needs just its own box.
    exclusions_[0] = on;
    for (TPaintBox* box : ColorBoxes) box->update();
  });
  for (int n = 1; n <= 15; ++n)
    connect(VividCheckBoxes[static_cast<std::size_t>(n - 1)], &QCheckBox::clicked, this, [this, n](bool on) {
      if (!ready_) return;
      exclusions_[static_cast<std::size_t>(n)] = on;
      ColorBoxes[static_cast<std::size_t>(n - 1)]->update();
    });

  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // The record already holds its changes, so the working copy of the exclusions is what remains
    // to be stored.
    AnalysisState.Plot.ColorExclusions = exclusions_;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    // Restored before the form closes, so that the caller finds the old settings when the modal
    // call returns.
    PutBackAsOpened();
    CloseForm();
  });
  connect(DefaultButton, &QPushButton::clicked, this, [this] {
    if (!Record()) return;
    DefaultVariable(DialogVariable);
    // The window's exclusions are cleared: the working copy follows, or Accept would
    // bring back what Default took away.
    exclusions_ = AnalysisState.Plot.ColorExclusions;
    ShowExclusions();
    Refresh();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

// Restores by copying, so opened_ stays whole. The controls are not updated here; FormActivate
// fills them at the next showing.
void TVariableDialogForm::PutBackAsOpened() {
  AnalysisState.Variables.PlotControlData = opened_.Records;
  AnalysisState.Plot = opened_.Plot;
  AnalysisState.Bands = opened_.Bands;
  AnalysisState.View.PeakResetPercent = opened_.PeakResetPercent;
}

void TVariableDialogForm::FormActivate() {
  CentreOnScreen();
  ready_ = false;
  // Taken anew at each showing, before the user can change anything. Cancel thus undoes this
  // showing and leaves what was accepted earlier.
  opened_ = {AnalysisState.Variables.PlotControlData, AnalysisState.Plot, AnalysisState.Bands,
             AnalysisState.View.PeakResetPercent};
  tPlotControlRecord* record = Record();
  // Without a record the title shows the bad number and the record's controls are left unfilled.
  // The settings that do not belong to the record are still shown, and Change ignores edits
  // because Record stays null.
  if (!record) {
    setWindowTitle(Q("Variable Dialog for ILLEGAL VALUE " + std::to_string(DialogVariable)));
  } else {
    colorFileChoice_ = 1;
    MinimumEdit->ShowValue(record->Custom_Min, Eight(record->Custom_Min));
    MaximumEdit->ShowValue(record->Custom_Max, Eight(record->Custom_Max));
    ValueMinimumLabel->setText(Eight(record->Value_Min));
    ValueMaximumLabel->setText(Eight(record->Value_Max));
    MarkerEdit->ShowValue(record->Marker, Eight(record->Marker));
    SetChecked(PlotOutOfRangeCheckBox, record->Plot_OutOfRange > 0);
    RelabelGroups();
    Refresh();
    // Refresh ends by raising ready_, so it is lowered again until the remaining controls are
    // filled.
    ready_ = false;
    std::string text;
    for (const std::string& line : VariableStatisticsLines(DialogVariable)) text += line + "\n";
    StatMemo->setPlainText(Q(text));
  }
  ColorBandingPanel->hide();
  // If Peak or Valley was on from the last showing, it is unchecked here and emits toggled. With
  // ready_ false that is ignored, and the requests are cleared directly on the next line.
  SetChecked(NoneRadioButton, true);
  DudiPeaksRequested = DudiValleysRequested = false;
  ResetEdit->ShowValue(AnalysisState.View.PeakResetPercent,
                       Q(FixedPointText(AnalysisState.View.PeakResetPercent, 3, 0)));
  // The edits of a cancelled showing are dropped here, as the working copy starts from the stored
  // exclusions.
  exclusions_ = AnalysisState.Plot.ColorExclusions;
  ShowExclusions();
  bandLimits_ = kBandLimits;
  bandColors_ = kBandColors;
  ready_ = true;
}

// Brings the check boxes in line with exclusions_ without raising their signals, then repaints the
// colour boxes, whose red strokes depend on the same array.
void TVariableDialogForm::ShowExclusions() {
  SetChecked(VividColorsCheckBox, exclusions_[0]);
  for (std::size_t n = 1; n <= 15; ++n) SetChecked(VividCheckBoxes[n - 1], exclusions_[n]);
  for (TPaintBox* box : ColorBoxes) box->update();
}

void TVariableDialogForm::RelabelGroups() {
  // The :: is needed because the method's own name hides the free function.
  const tGroupItems groups = ::RelabelGroups(DialogVariable);
  const QSignalBlocker quiet(MinMaxGroupComboBox);
  for (int g = 0; g < static_cast<int>(groups.Items.size()); ++g)
    MinMaxGroupComboBox->setItemText(g, Q(groups.Items[static_cast<std::size_t>(g)]));
  // Set last: renaming the current item can change the edit text too.
  MinMaxGroupComboBox->setEditText(Q(groups.Text));
}

// Shows the record in the controls and leaves ready_ true whatever it was before; a caller still
// filling controls must lower it again. If there is no record, ready_ is not touched.
void TVariableDialogForm::Refresh() {
  const tPlotControlRecord* record = Record();
  if (!record) return;
  ready_ = false;
  setWindowTitle(Q(("Variable Dialog for " + record->Name).substr(0, kCaptionLength)));
  LocationLabel->setText(Q("Location is " + BandName(record->Plot_Selection)));
  {
    const QSignalBlocker quiet(ColorComboBox);
    // Files count from 1 and combo rows from 0, so file 2 is written to row 1.
    for (int k = 1; k <= MaxAnalysisFiles; ++k)
      ColorComboBox->setItemText(k - 1, Q(std::string(kOrdinals[static_cast<std::size_t>(k - 1)]) + " color is " +
                                          ColorName(record->Plot_Color[k])));
  }
  // A choice outside the files falls back to colour 1 and to the bare number in the text. The
  // results are kept in members because DrawColorBox and DrawColorChoice read them when the boxes
  // are painted.
  const bool valid = colorFileChoice_ >= 1 && colorFileChoice_ <= MaxAnalysisFiles;
  chosenColor_ = valid ? record->Plot_Color[colorFileChoice_] : 1;
  colorChoiceText_ = (valid ? std::string(kOrdinals[static_cast<std::size_t>(colorFileChoice_ - 1)])
                            : std::to_string(colorFileChoice_)) +
                     " color is " + ColorName(chosenColor_);
  ShowComboText(ColorComboBox, colorChoiceText_);
  ColorChoiceBox->update();
  SetChecked(ColorByFileCheckBox, AnalysisState.Plot.Color_Option);
  YaxisLabel->setText(record->Use_Custom ? "Y-axis uses custom values" : "Y-axis is Auto-scaled");
  SetChecked(record->Use_Custom ? YaxisCustomRadioButton : YaxisAutoscaleRadioButton, true);
  // A group outside 0 to 9 has no row to copy from, so the combo's text stays as it is.
  if (record->MinMax_Group >= 0 && record->MinMax_Group <= 9)
    ShowComboText(MinMaxGroupComboBox, MinMaxGroupComboBox->itemText(record->MinMax_Group).toStdString());
  // The factor is shown as 2 * factor + 1: a factor of 2 reads "5 smoothing", while 0 or less
  // reads "No smoothing".
  SmoothingLabel->setText(record->Filter_Factor <= 0
                              ? QString("No smoothing")
                              : Q(std::to_string(2 * record->Filter_Factor + 1) + " smoothing"));
  SetChecked(MarkerValueCheckBox, record->Draw_Marker > 0);
  DataDisplayLabel->setText(Q("Data Display format " + FormatName(record->Size_Param)));
  LineStyleLabel->setText(Q("Line style is " + LineStyleName(record->Line_Style)));
  SetChecked(LineWidthCheckBox, record->Line_Width > 0);
  for (std::int32_t n = 1; n <= 15; ++n) {
    TPaintBox* box = ColorBoxes[static_cast<std::size_t>(n - 1)];
    // A colour equal to the background could not be seen against it. DrawColorBox paints it white,
    // and the tip uses the same name.
    box->setToolTip(Q("Choose " + (n == AnalysisState.Plot.BackgroundColor ? std::string("White") : ColorName(n))));
    box->update();
  }
  ready_ = true;
}

// Draws one colour as its name and frame on the plot's background, the way it would look there.
// The brush holds the background for the fill and then the ink for the frames.
void TVariableDialogForm::DrawColorBox(std::int32_t n, platform::Canvas& canvas) const {
  const std::int32_t background = AnalysisState.Plot.BackgroundColor;
  const bool onBackground = n == background;
  const platform::Color ink = onBackground ? platform::colors::White : ColorOfNumber(n);
  const std::string name = onBackground ? "White" : ColorName(n);
  const platform::CanvasRect all{0, 0, canvas.Width(), canvas.Height()};
  canvas.brush = {ColorOfNumber(background), platform::BrushStyle::Solid};
  canvas.FillRect(all);
  canvas.brush.color = ink;
  const int frame = n == chosenColor_ ? 3 : 1;
  // The chosen colour gets three frames, each one pixel inside the last, which look like one thick
  // border. The others get one.
  for (int k = 0; k < frame; ++k) canvas.FrameRect({k, k, all.right - k, all.bottom - k});
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.color = ink;
  canvas.TextOut(10, 2, name);
  // The stroke marks a colour that is left out: "Vivid Colors only" is on and the colour's own box
  // is not ticked. With entry 0 off no box is struck, whatever the other entries hold.
  if (exclusions_[0] && !exclusions_[static_cast<std::size_t>(n)]) {
    canvas.pen.color = platform::Color{255, 0, 0};
    canvas.MoveTo(0, 0);
    canvas.LineTo(all.right - 1, all.bottom - 1);
  }
}

void TVariableDialogForm::DrawColorChoice(platform::Canvas& canvas) const {
  const tAnalysisPlot& plot = AnalysisState.Plot;
  const platform::Color ink =
      plot.FileColor[1] == plot.BackgroundColor ? platform::colors::White : ColorOfNumber(colorFileChoice_);
  const platform::CanvasRect all{0, 0, canvas.Width(), canvas.Height()};
  canvas.brush = {ColorOfNumber(plot.BackgroundColor), platform::BrushStyle::Solid};
  canvas.FillRect(all);
  canvas.brush.color = ink;
  canvas.FrameRect(all);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.color = ink;
  // The text is the one Refresh composed last, so a new choice of file appears here after a
  // Refresh.
  canvas.TextOut(10, 2, colorChoiceText_);
}

#include "moc_variable_dialog_form.cpp"
