/*
 * Shows the results held in Analysis and turns the user's choices into changes of Analysis, of the
 * program-wide options or of the view. FormActivate resets the state, stores the options and
 * computes once; after that an input handler changes its value, redefines the force case, for some
 * inputs recomputes, and then calls ShowResults. View changes take a shorter path: they touch View
 * and ask for a repaint. filled_ is the shared guard that tells the user's edits from values the
 * code puts into the controls, and paintReady_ holds back drawing until activation is done.
 */
#include "analyses/forces/forms/force_based_rc_form.h"

#include <algorithm>

#include "analyses/forces/forms/application_points_form.h"
#include "analyses/forces/forms/force_form_support.h"
#include "core/formatting.h"
#include "core/forms/print_text_form.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelpContext = 4200;
// The position is the index into InputLabels and Analysis.Input: 0 to 2 are forces and 3 to 5
// torques, which ShowResults relies on when it chooses the number format. kInputCaptions has to
// keep the same order.
const char* const kInputNames[] = {"ForceXLabel",   "ForceYLabel",   "ForceZLabel",
                                   "TorqueXYLabel", "TorqueYZLabel", "TorqueZXLabel"};
const char* const kInputCaptions[] = {"Force X", "Force Y", "Force Z", "Torque XY", "Torque YZ", "Torque ZX"};
const char* const kCenterNames[] = {"CenterXEdit", "CenterYEdit", "CenterZEdit"};
// The position is cast to tForceBasedView::tValue, so the order has to follow that enumeration.
// The names must contain "Edit", because the constructor replaces that part to name the up-down
// control, and FormResize finds a caption by this name plus "Caption".
const char* const kViewNames[] = {"ElevationEdit", "RotationEdit", "ScaleEdit", "XEdit", "YEdit", "ZEdit"};
const char* const kViewCaptions[] = {"Elevation", "Rotation", "Scale", "&X", "Y", "&Z"};
// The chosen text itself goes to View.SetHome, so a changed wording must still be one that SetHome
// recognises. Entry 0 is the one FormActivate selects along with its own "STAN" call.
const char* const kHomes[] = {"Standard (rear view: standard scale)", "Rear view", "Front view", "Side view",
                              "Plan (top) view", "Offset"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TGeoForceBasedRCForm::TGeoForceBasedRCForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoForceBasedRCForm");
  setWindowTitle("GeoForceBasedRCForm");
  HelpContext = kHelpContext;
  KeepStateIn(SharedAnalysisState());
  resize(960, 600);
  SetMinimumSizeWarning(840, 480);

  ForceRadioGroup = new TRadioGroup("Force", {"&Lateral", "Longitudinal - &Braking", "Longitudinal - &Accel"}, 1, this);
  ForceRadioGroup->setObjectName("ForceRadioGroup");
  ForceRadioGroup->setGeometry(8, 8, 170, 80);
  for (std::size_t k = 0; k < InputLabels.size(); ++k) {
    // Three to a row: k = 4 gives column 1 and row 1, so left = 186 + 104 = 290 and top = 8 + 40 =
    // 48.
    const int left = 186 + static_cast<int>(k % 3) * 104, top = 8 + static_cast<int>(k / 3) * 40;
    NewCaption(this, kInputCaptions[k], left, top, 100);
    InputLabels[k] = NewValueLabel(this, kInputNames[k], QRect(left, top + 18, 96, 18));
  }
  NewCaption(this, "Center Point", 8, 96, 80);
  for (std::size_t k = 0; k < CenterEdits.size(); ++k) {
    TNumberEdit* edit = CenterEdits[k] = new TNumberEdit(this);
    edit->setObjectName(kCenterNames[k]);
    edit->setGeometry(90 + static_cast<int>(k) * 72, 94, 68, 21);
    connect(edit, &TNumberEdit::ValueEdited, this, [this, k](double value) {
      // ShowResults writes to these boxes with filled_ off; leaving here keeps a displayed value
      // from coming back as a new centre.
      if (!filled_) return;
      double* centre[] = {&Analysis.Centre.X, &Analysis.Centre.Y, &Analysis.Centre.Z};
      *centre[k] = value;
      platform::InOneBox([this] {
        // The case is defined from the new centre first, and then computed and listed. Both steps
        // share one InOneBox call, so that their messages stay together.
        Analysis.DefineForceCase();
        Analysis.ComputeAndList();
      });
      ShowResults();
    });
  }
  SidesRadioGroup = new TRadioGroup("Sides", {"Right", "Left", "Both"}, 3, this);
  SidesRadioGroup->setObjectName("SidesRadioGroup");
  SidesRadioGroup->setGeometry(310, 90, 186, 40);
  SAEunitsCheckBox = new QCheckBox("SAE units", this);
  SAEunitsCheckBox->setObjectName("SAEunitsCheckBox");
  SAEunitsCheckBox->setGeometry(8, 122, 90, 20);
  NewCaption(this, "Roll Center", 8, 146, 70);
  LatForceCenterLabel = NewValueLabel(this, "LatForceCenterLabel", QRect(80, 144, 110, 22));
  NewCaption(this, "Pitch Center", 196, 146, 76);
  LongForceCenterLabel = NewValueLabel(this, "LongForceCenterLabel", QRect(274, 144, 110, 22));
  GraphButton = NewButton("GraphButton", "&Graph");
  GraphButton->setGeometry(400, 142, 80, 25);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // paintReady_ goes on at the end of FormActivate, so a paint that comes earlier does not draw
    // from a half-set Analysis.
    if (!paintReady_ || !File) return;
    // A paint says nothing: what the computation has to say, its handler said.
    platform::GatheredMessages quiet;
    platform::ScopedMessageRoute route(quiet);
    Analysis.Draw3dView(View.ViewValues(), canvas);
  };
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setFont(ListingFont());
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  // The memo only carries the listing to the print form: it prints in the listing's font.
  Memo1->setFont(ListBox1->font());
  Memo1->hide();

  DoneButton = NewBoldButton("DoneButton", "&Done");
  PrintButton = NewButton("PrintButton", "&Print");
  SwitchButton = NewButton("SwitchButton", "S&witch");
  LeftSideCheckBox = new QCheckBox("Left side", this);
  LeftSideCheckBox->setObjectName("LeftSideCheckBox");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(DoneButton);

  for (std::size_t k = 0; k < ViewEdits.size(); ++k) {
    auto* caption = new QLabel(kViewCaptions[k], this);
    caption->setObjectName(QString(kViewNames[k]) + "Caption");
    TNumberEdit* edit = ViewEdits[k] = new TNumberEdit(this);
    edit->setObjectName(kViewNames[k]);
    caption->setBuddy(edit);
    ViewUpDowns[k] = new TUpDown(Qt::Vertical, this);
    ViewUpDowns[k]->setObjectName(QString(kViewNames[k]).replace("Edit", "UpDown"));
    const auto value = static_cast<tForceBasedView::tValue>(k);
    connect(edit, &TNumberEdit::ValueEdited, this, [this, value](double v) {
      if (!filled_) return;
      // The box already shows what was typed, so ShowView is not called: it would rewrite the text
      // under the cursor.
      View.Values[value] = v;
      PaintBox1->update();
    });
    connect(ViewUpDowns[k], &TUpDown::Click, this, [this, value](bool up) {
      View.Step(value, up);
      // Step changes View but not the number in the box, so the boxes are refilled from View.
      ShowView();
      PaintBox1->update();
    });
  }
  RedrawButton = NewButton("RedrawButton", "Redraw");
  HomeComboBox = new QComboBox(this);
  HomeComboBox->setObjectName("HomeComboBox");
  HomeComboBox->setEditable(true);
  for (const char* home : kHomes) HomeComboBox->addItem(home);

  connect(ForceRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!filled_) return;
    // No selection (-1) is clamped to 0, the lateral case. The cast relies on tForceCase having
    // the order of the buttons.
    Analysis.Case = static_cast<tForceCase>(std::clamp(ForceRadioGroup->ItemIndex(), 0, 2));
    platform::InOneBox([this] { Analysis.DefineForceCase(); });
    ShowResults();
  });
  connect(SidesRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!filled_) return;
    platform::InOneBox([this] {
      const int index = SidesRadioGroup->ItemIndex();
      // The buttons count from 0 and the option from 1: Right is 1, Left 2 and Both 3. An index
      // outside 0 to 2 is reported and leaves the option as it was; the computation still runs.
      if (index >= 0 && index <= 2) ProgramOptions.ShowForces_Sides = index + 1;
      else platform::ShowMessage("Sidex RadioGroup has invalid ItemIndex " + std::to_string(index));
      Analysis.DefineForceCase();
      Analysis.ComputeAndList();
    });
    ShowResults();
  });
  connect(LeftSideCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!filled_) return;
    Analysis.LeftSide = on;
    ProgramOptions.ShowForces_Sides = on ? 2 : 1;
    // Moving the radio button to match the check box must not start the sides handler too; with
    // filled_ off that handler returns at once.
    filled_ = false;
    SidesRadioGroup->SetItemIndex(ProgramOptions.ShowForces_Sides - 1);
    filled_ = true;
    platform::InOneBox([this] { Analysis.DefineForceCase(); });
    ShowResults();
  });
  connect(SAEunitsCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!filled_) return;
    DisplayOptions.ShowForces_SAEunits = on;
    platform::InOneBox([this] {
      Analysis.DefineForceCase();
      Analysis.ComputeAndList();
    });
    ShowResults();
  });
  connect(GraphButton, &QPushButton::clicked, this, [this] {
    if (Analysis.Case == tForceCase::Acceleration) {
      platform::ShowMessage("GeoForceBasedRC Anti-Squat NYI");
      return;
    }
    TGeoFAPanalysisForm graph(this);
    graph.Input = Analysis.Comparison;
    platform::ShowModal(graph);
  });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    if (ListBox1->count() == 0) {
      platform::ShowMessage("GeoForceBasedRCform:  PrintButton:  The ListBox1 is empty.");
      return;
    }
    QStringList lines;
    for (int k = 0; k < ListBox1->count(); ++k) lines << ListBox1->item(k)->text();
    Memo1->setPlainText(lines.join('\n'));
    TPrintText print(this);
    // The print form works from a pointer to the memo, so the text has to stay in place until the
    // modal call returns.
    print.PassMemo = Memo1;
    platform::ShowModal(print);
    Memo1->clear();
  });
  connect(SwitchButton, &QPushButton::clicked, this, [this] {
    switched_ = !switched_;
    FormResize();
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(RedrawButton, &QPushButton::clicked, this, [this] { PaintBox1->update(); });
  connect(HomeComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!filled_) return;
    // The box is editable, so typed text arrives here as well as the presets. Without a file the
    // metric flag is false. An unknown text ends with a message, before the boxes and the picture
    // are refreshed.
    if (!View.SetHome(text.toStdString(), File && File->Geometry().Metric_Units)) {
      platform::ShowMessage("RazOvuva has unknown HomeComboBox.Text=\"" + text.toStdString() + "\"");
      return;
    }
    ShowView();
    PaintBox1->update();
  });
}

// Covers a dialog that is destroyed while it still holds the options; after a FormDeactivate the
// call does nothing.
TGeoForceBasedRCForm::~TGeoForceBasedRCForm() { GiveOptionsBack(); }

// Restores once for a StoreForces: holdsOptions_ is cleared after the restore, so a second call
// cannot put old values over options that have changed since.
void TGeoForceBasedRCForm::GiveOptionsBack() {
  if (!holdsOptions_) return;
  Analysis.RestoreOptions();
  holdsOptions_ = false;
}

// Sets the starting state: lateral case, left side off, standard view. filled_ goes off first so
// that setting the controls does not act like user input, the options are stored before the
// computation, and paintReady_ goes on last. Without a file nothing is stored or computed, and
// ShowResults shows what Analysis holds.
void TGeoForceBasedRCForm::FormActivate() {
  filled_ = false;
  paintReady_ = false;
  const std::string name = File ? File->Geometry().Suspension_File_Name : std::string();
  setWindowTitle(Q("Force-based Roll Center analysis of " + name));
  Analysis.File = File;
  Analysis.LeftSide = false;
  Analysis.Case = tForceCase::Lateral;
  LeftSideCheckBox->setChecked(false);
  ForceRadioGroup->SetItemIndex(0);
  View = {};
  View.SetHome("STAN", File && File->Geometry().Metric_Units);
  HomeComboBox->setCurrentIndex(0);
  ShowView();
  if (File) {
    Analysis.StoreForces();
    holdsOptions_ = true;
    SidesRadioGroup->SetItemIndex(ProgramOptions.ShowForces_Sides - 1);
    SAEunitsCheckBox->setChecked(DisplayOptions.ShowForces_SAEunits);
    platform::InOneBox([this] {
      Analysis.DefineForceCase();
      Analysis.ComputeAndList();
      if (!Analysis.CanDo()) platform::ShowMessage("Can only do Force calculations for certain suspensions.");
    });
  }
  ShowResults();
  filled_ = true;
  switched_ = false;
  FormResize();
  paintReady_ = true;
  PaintBox1->update();
}

void TGeoForceBasedRCForm::FormDeactivate() { GiveOptionsBack(); }

// Copies Analysis into the controls. filled_ is saved and put back rather than simply switched on,
// since FormActivate calls this while the flag is off and needs it to stay off.
void TGeoForceBasedRCForm::ShowResults() {
  const bool wasFilled = filled_;
  filled_ = false;
  for (std::size_t k = 0; k < InputLabels.size(); ++k)
    InputLabels[k]->setText(Q(ResultText(Analysis.Input[k], 8, k < 3 ? 3 : 1).substr(0, 8)));
  const double* centre[] = {&Analysis.Centre.X, &Analysis.Centre.Y, &Analysis.Centre.Z};
  // A centre box that has the focus keeps its text, so typing is not disturbed by its own
  // recomputation. During activation wasFilled is false and the box is filled even with the focus.
  for (std::size_t k = 0; k < CenterEdits.size(); ++k)
    if (!CenterEdits[k]->hasFocus() || !wasFilled) CenterEdits[k]->ShowValue(*centre[k], Q(BoxText(*centre[k])));
  LatForceCenterLabel->setText(Q(ResultText10(Analysis.LatHeight)));
  LongForceCenterLabel->setText(Q(ResultText10(Analysis.LongHeight)));
  const bool lateral = Analysis.Case == tForceCase::Lateral;
  EmphasiseLabel(LatForceCenterLabel, lateral);
  EmphasiseLabel(LongForceCenterLabel, !lateral);
  ListBox1->clear();
  for (const std::string& line : Analysis.Listing) ListBox1->addItem(Q(line));
  PaintBox1->update();
  filled_ = wasFilled;
}

// Saves and restores filled_ as ShowResults does, but rewrites a box even when it has the focus.
void TGeoForceBasedRCForm::ShowView() {
  const bool wasFilled = filled_;
  filled_ = false;
  for (std::size_t k = 0; k < ViewEdits.size(); ++k) {
    const auto value = static_cast<tForceBasedView::tValue>(k);
    ViewEdits[k]->ShowValue(View.Values[k], Q(View.Text(value)));
  }
  filled_ = wasFilled;
}

void TGeoForceBasedRCForm::FormResize() {
  const int w = width(), h = height();
  int top = 8;
  for (QWidget* control : std::initializer_list<QWidget*>{DoneButton, PrintButton, SwitchButton, LeftSideCheckBox,
                                                          HelpButton}) {
    control->setGeometry(w - 88, top, 80, 25);
    top += 32;
  }
  // At the starting size of 960 by 600, beside is 353 wide and ends at 857, short of the buttons
  // at 872; below is 929 by 345 and ends at 521, above the view row at 528. The floor of 10 keeps
  // the sizes positive in a small window.
  const QRect beside(504, 8, std::max(w - 607, 10), 161);
  const QRect below(8, 176, std::max(w - 31, 10), std::max(h - 255, 10));
  PaintBox1->setGeometry(switched_ ? below : beside);
  ListBox1->setGeometry(switched_ ? beside : below);
  // The view's row: each box as wide as its value needs in this font and style, the
  // presets after the redraw button taking the rest of the width.
  const int panel = h - 72;
  const auto wide = [](QWidget& control, int least) { return std::max(least, platform::TextControlNeed(control).width()); };
  int left = 8;
  for (std::size_t k = 0; k < ViewEdits.size(); ++k) {
    QWidget* caption = findChild<QWidget*>(QString(kViewNames[k]) + "Caption");
    const int captionWidth = caption ? wide(*caption, 80) : 80;
    const int edit = wide(*ViewEdits[k], 70);
    if (caption) caption->setGeometry(left, panel, captionWidth, 18);
    ViewEdits[k]->setGeometry(left, panel + 18, edit, 21);
    ViewUpDowns[k]->setGeometry(left + edit + 2, panel + 18, 16, 21);
    // A column takes the larger of the caption and the edit with its up-down control, and at least
    // 96. At the least widths 80 + 16 and 70 + 26 both give 96, so the six columns end at 8 + 576
    // = 584.
    left += std::max({96, captionWidth + 16, edit + 26});
  }
  const int redraw = wide(*RedrawButton, 72);
  RedrawButton->setGeometry(left, panel + 16, redraw, 25);
  left += redraw + 8;
  // With those least widths and a window 960 wide, left is 584 + 72 + 8 = 664 and the box gets 960
  // - 36 - 664 = 260. It does not shrink below 120.
  HomeComboBox->setGeometry(left, panel + 17, std::max(w - 36 - left, 120), 22);
  Memo1->setGeometry(8, panel, std::max(w - 23, 10), 33);
}

#include "moc_force_based_rc_form.cpp"
