// The Colors page of the geometry control dialog (text and background colours of the
// drawings), the font of the main window's drawings (shown on the Colors and Screen
// Layout pages), and the Iterations page: which of ride, roll and steer the iteration
// command sweeps, over which range and by which step.

#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/color_of_number.h"
#include "core/small_dialogs.h"
#include "mainwindow/controls/control_dialog_iterations.h"
#include "mainwindow/controls/drawing_font_question.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"
#include "platform/qt/modal.h"

using namespace geometry2;

namespace {

constexpr int kColorHelp = 2117;
constexpr int kIterationHelp = 2116;
// Colour numbers for ColorOfNumber, as Fore and Back hold them: black on white is Fore 15 with
// Back 0.
constexpr int kBlack = 15, kWhite = 0;
constexpr int kValueEditWidth = 80;

// A sample of text in a colour on a background, as the drawings will show it.
void PaintSample(platform::Canvas& canvas, int fore, int back, const std::string& text) {
  canvas.brush = {ColorOfNumber(back), platform::BrushStyle::Solid};
  canvas.pen = {ColorOfNumber(fore), 1, platform::PenStyle::Solid};
  // Sets the font's colour and leaves its name, size and style alone, so a caller can set
  // canvas.font first and see its sample in that font.
  canvas.font.color = ColorOfNumber(fore);
  // Fills with the background and outlines in the text colour. It has to come before TextOut, or
  // the fill would cover the text.
  canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
  canvas.TextOut(10, 10, text);
}

// One row of the iteration page, with pointers to the members of tIterationSettings that it edits,
// so the same code serves ride, roll and steer. The page uses elements 0 to 2 of the range (start,
// finish, step) and leaves the fourth alone.
struct tAxis {
  const char* name;
  const char* caption;
  bool tIterationSettings::*active;
  std::array<double, 4> tIterationSettings::*range;
};
// The position here is the axis number the handlers receive, and the row lies at axis + 1 in the
// grid. The first string is also the prefix of the control names; ShowIterationCounts spells out
// "RideCountLabel" and its two fellows, so a changed name must be changed there too.
const std::array<tAxis, 3> kAxes{
    {{"Ride", "Ride iteration", &tIterationSettings::RideActive, &tIterationSettings::Ride},
     {"Roll", "Roll iteration", &tIterationSettings::RollActive, &tIterationSettings::Roll},
     {"Steer", "Steer iteration", &tIterationSettings::SteerActive, &tIterationSettings::Steer}}};
// The edits of an axis: start, finish and step.
const std::array<const char*, 3> kAxisEdits{"StartEdit", "FinishEdit", "DeltaEdit"};

// Builds the object name by which a control is created and later found again: axis 1 with
// "StartEdit" gives "RollStartEdit".
std::string AxisControl(int axis, const char* kind) {
  return std::string(kAxes[static_cast<std::size_t>(axis)].name) + kind;
}

}  // namespace

void TGeometry2controlForm::BuildColorPage() {
  ColorPanel = new QWidget(GeoTabControl);
  ColorPanel->setObjectName("ColorPanel");
  auto* page = new QGridLayout(ColorPanel);
  QPushButton* blackOnWhite = NewPageButton(ColorPanel, "BlackOnWhiteButton", "&Black-on-White");
  QPushButton* whiteOnBlack = NewPageButton(ColorPanel, "WhiteOnBlackButton", "&White-on-Black");
  QPushButton* bold = NewPageButton(ColorPanel, "BoldButton", "Bold &Color");
  QPushButton* background = NewPageButton(ColorPanel, "BackgroundButton", "Bac&kground");
  auto* sample = new TPaintBox(ColorPanel);
  sample->setObjectName("ColorPaintBox");
  sample->setFixedSize(160, 40);
  // The working colours are read at each paint, so a change of colour needs no more than an
  // update() of this box. The other sample reads Program() and keeps the colours to compare with.
  sample->OnPaint = [](platform::Canvas& canvas) { PaintSample(canvas, Working().Fore, Working().Back, "Text Color"); };
  auto* original = new TPaintBox(ColorPanel);
  original->setObjectName("OriginalPaintBox");
  original->setFixedSize(160, 40);
  original->OnPaint = [](platform::Canvas& canvas) {
    PaintSample(canvas, Program().Fore, Program().Back, "Original Text Color");
  };
  page->addWidget(blackOnWhite, 0, 0);
  page->addWidget(whiteOnBlack, 1, 0);
  page->addWidget(bold, 2, 0);
  page->addWidget(background, 3, 0);
  page->addWidget(sample, 0, 1, 2, 1);
  page->addWidget(original, 2, 1, 2, 1);
  page->addWidget(NewHelpButton(ColorPanel, "ColorHelpButton", kColorHelp), 0, 2);
  // An empty place for the shared font panel, which PlaceFontPanel moves in and out; row 4 spans
  // all three columns.
  colorFontSlot_ = new QVBoxLayout;
  page->addLayout(colorFontSlot_, 4, 0, 1, 3);
  page->setRowStretch(5, 1);
  page->setColumnStretch(2, 1);
  connect(blackOnWhite, &QPushButton::clicked, this, [this] { SetColors(kBlack, kWhite); });
  connect(whiteOnBlack, &QPushButton::clicked, this, [this] { SetColors(kWhite, kBlack); });
  connect(bold, &QPushButton::clicked, this, [this] { ColorChoiceClick(false); });
  connect(background, &QPushButton::clicked, this, [this] { ColorChoiceClick(true); });
}

// Changes the working copy and repaints its sample; the original sample does not depend on these
// values.
void TGeometry2controlForm::SetColors(int fore, int back) {
  Working().Fore = fore;
  Working().Back = back;
  Control<TPaintBox>("ColorPaintBox").update();
}

void TGeometry2controlForm::ColorChoiceClick(bool background) {
  // A reference, so the assignment below writes straight into the working copy.
  TGeoDisplayOptionsRecord& o = Working();
  const int picked = PaletteDialog(background ? o.Back : o.Fore, o.Back, false);
  // A negative result means no colour was picked, and both colours stay as they are. Zero is a
  // valid colour number, so the test must not be widened to include it.
  if (picked < 0) return;
  (background ? o.Back : o.Fore) = picked;
  Control<TPaintBox>("ColorPaintBox").update();
}

// There is a single font panel for two pages. It starts under the tab control and belongs to no
// page until PlaceFontPanel gives it one.
void TGeometry2controlForm::BuildFontPanel() {
  FontPanel = new QWidget(GeoTabControl);
  FontPanel->setObjectName("FontPanel");
  auto* row = new QHBoxLayout(FontPanel);
  row->setContentsMargins(0, 0, 0, 0);
  QPushButton* font = NewPageButton(FontPanel, "FontButton", "&Font");
  auto* sample = new TPaintBox(FontPanel);
  sample->setObjectName("FontPaintBox");
  sample->setFixedSize(160, 40);
  sample->OnPaint = [this](platform::Canvas& canvas) {
    // The font must be set before PaintSample, which then replaces its colour with the working
    // text colour.
    canvas.font = NewFont;
    PaintSample(canvas, Working().Fore, Working().Back, "Text Font");
  };
  row->addWidget(font);
  row->addWidget(sample);
  row->addStretch();
  connect(font, &QPushButton::clicked, this, &TGeometry2controlForm::FontButtonClick);
}

// Moves the font panel to the given page if it is not there already. A page other than ColorPanel
// is taken to be the Screen Layout page, so a third home would need its own slot here.
void TGeometry2controlForm::PlaceFontPanel(QWidget* page) {
  QVBoxLayout* slot = page == ColorPanel ? colorFontSlot_ : screenLayoutFontSlot_;
  if (FontPanel->parentWidget() != page) {
    FontPanel->setParent(page);
    slot->addWidget(FontPanel);
  }
  // Qt hides a widget when its parent changes, so the panel has to be shown again after a move.
  FontPanel->show();
  Control<TPaintBox>("FontPaintBox").update();
}

void TGeometry2controlForm::FontButtonClick() {
  // QFont needs a positive point size; a stored size of 0 opens the dialog at 8 points.
  QFont current(QString::fromStdString(NewFont.name), NewFont.size > 0 ? NewFont.size : 8);
  current.setBold(NewFont.bold);
  current.setItalic(NewFont.italic);
  QFontDialog dialog(current, this);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  const QFont chosen = dialog.currentFont();
  const std::string name = chosen.family().toStdString();
  // A font refused here leaves NewFont and FontChanged untouched, so nothing is applied on Accept.
  if (!AcceptDrawingFont(name)) return;
  // Tells AcceptButtonClick to copy NewFont into the dialog state; without it the chosen font
  // would be dropped.
  FontChanged = true;
  NewFont.name = name;
  // pointSize() is -1 for a font sized in pixels, and then the earlier size is kept.
  NewFont.size = chosen.pointSize() > 0 ? chosen.pointSize() : NewFont.size;
  NewFont.bold = chosen.bold();
  NewFont.italic = chosen.italic();
  Control<TPaintBox>("FontPaintBox").update();
}

// Lays out a grid with headings in row 0, one row for each axis in rows 1 to 3 and the overall
// result in row 4. Columns hold the switch, the three edits and the count. The control names made
// here are the ones ShowIterations and ShowIterationCounts look up.
void TGeometry2controlForm::BuildIterationsPage() {
  IterPanel = new QWidget(GeoTabControl);
  IterPanel->setObjectName("IterPanel");
  auto* page = new QGridLayout(IterPanel);
  page->addWidget(new QLabel("Start", IterPanel), 0, 1);
  page->addWidget(new QLabel("Finish", IterPanel), 0, 2);
  page->addWidget(new QLabel("Step", IterPanel), 0, 3);
  for (int axis = 0; axis < 3; ++axis) {
    const tAxis& a = kAxes[static_cast<std::size_t>(axis)];
    QCheckBox* on = NewCheckBox(IterPanel, AxisControl(axis, "CheckBox").c_str(), a.caption);
    page->addWidget(on, axis + 1, 0);
    // The axis is captured by value, as the loop variable is gone by the time the signal arrives.
    connect(on, &QCheckBox::toggled, this, [this, axis](bool checked) { IterationSwitchClick(axis, checked); });
    for (int value = 0; value < 3; ++value) {
      auto* edit = new TNumberEdit(IterPanel);
      edit->setObjectName(QString::fromStdString(AxisControl(axis, kAxisEdits[static_cast<std::size_t>(value)])));
      edit->setFixedWidth(kValueEditWidth);
      page->addWidget(edit, axis + 1, value + 1);
      connect(edit, &TNumberEdit::ValueEdited, this,
              [this, axis, value](double number) { IterationValueChange(axis, value, number); });
    }
    page->addWidget(NewLabel(IterPanel, AxisControl(axis, "CountLabel").c_str(), ""), axis + 1, 4);
  }
  page->addWidget(NewLabel(IterPanel, "ResultLabel", ""), 4, 0, 1, 5);
  page->addWidget(NewHelpButton(IterPanel, "IterationHelpButton", kIterationHelp), 5, 4, Qt::AlignRight);
  page->setRowStretch(6, 1);
  page->setColumnStretch(4, 1);
}

// Copies the stored settings into the controls. setChecked can emit toggled, so the controls are
// marked not ready meanwhile and IterationSwitchClick ignores it. The earlier state is put back
// instead of a plain true, because ShowPageContents calls this while the controls are already off.
void TGeometry2controlForm::ShowIterations() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const tIterationSettings& s = ControlDialogState.Iteration;
  for (int axis = 0; axis < 3; ++axis) {
    const tAxis& a = kAxes[static_cast<std::size_t>(axis)];
    Control<QCheckBox>(AxisControl(axis, "CheckBox").c_str()).setChecked(s.*a.active);
    for (int value = 0; value < 3; ++value) {
      const double number = (s.*a.range)[static_cast<std::size_t>(value)];
      Control<TNumberEdit>(AxisControl(axis, kAxisEdits[static_cast<std::size_t>(value)]).c_str())
          .ShowValue(number, ValueText(number));
    }
  }
  SetControlsReady(ready);
}

// Shows the summary of the stored sweeps and also stores the mode found. It runs after each edit
// and when the page is opened, so opening the page alone already sets the mode.
void TGeometry2controlForm::ShowIterationCounts() {
  const tIterationSummary summary = SummarizeIterations(ControlDialogState.Iteration);
  Control<QLabel>("RideCountLabel").setText(QString::fromStdString(summary.RideText));
  Control<QLabel>("RollCountLabel").setText(QString::fromStdString(summary.RollText));
  Control<QLabel>("SteerCountLabel").setText(QString::fromStdString(summary.SteerText));
  Control<QLabel>("ResultLabel").setText(QString::fromStdString(summary.Result));
  // The iteration command's mode goes with the sweeps it counts: both are the
  // program's once the dialog is accepted.
  ControlDialogState.Iteration.Mode = summary.Mode;
}

void TGeometry2controlForm::IterationSwitchClick(int axis, bool checked) {
  if (!controlsReady_) return;
  // The table picks the member to write: axis 2 sets SteerActive.
  ControlDialogState.Iteration.*kAxes[static_cast<std::size_t>(axis)].active = checked;
  ShowIterationCounts();
}

// Stores one number of a sweep: axis 0 with value 2 and number 0.5 makes Ride[2], the ride step,
// 0.5. The counts follow the store because they are worked out from the stored settings.
void TGeometry2controlForm::IterationValueChange(int axis, int value, double number) {
  if (!controlsReady_) return;
  (ControlDialogState.Iteration.*kAxes[static_cast<std::size_t>(axis)].range)[static_cast<std::size_t>(value)] = number;
  ShowIterationCounts();
}
