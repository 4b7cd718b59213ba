/*
 * Edits options_, a private copy of the program-wide force options, and shows the listing and
 * drawing of the forces. FormActivate reads the copy in, fills the controls while filled_ is off
 * so that their handlers do nothing, and lists the forces once. From then on the handlers write
 * edits into the copy, and a new listing waits until Compute has sent the copy out through
 * ForceOptionsOut. The Amount boxes differ: they write straight to DisplayOptions. File has to be
 * set before the dialog is shown, or there is nothing to list or draw.
 */
#include "mainwindow/compute/forms/force_control_form.h"

#include <QPalette>

#include "core/color_of_number.h"
#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/memo_lines.h"
#include "core/forms/paint_box.h"
#include "core/forms/palette_form.h"
#include "core/forms/print_text_form.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/force_control.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelp = 4000;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
// From this form width on, the view fits between the inputs and the buttons: at 1000 it gets 1000
// - 648 = 352 pixels.
constexpr int kWideEnoughForTheView = 1000;
// Index of the right tire contact in the record's CurrentPoints; LeftTwin turns it into the index
// of the left one.
constexpr int kRightContact = 13;
constexpr int kSolvedModel = 99;  // the record's LoadStats once the solver built its model

// The first text labels the check box, with & marking its shortcut key; the second is the short
// one that PaintPartBox draws inside the 57 pixel wide colour box.
struct tMemberCaptions {
  const char* part;
  const char* box;
};
// In tForceMember order.
constexpr tMemberCaptions kMemberCaptions[] = {
    {"&Upright", "Upright"},   {"Lower A-arm", "Lower A"}, {"Upper A-arm", "Upper A"}, {"Push-Rod, Pull-Rod", "Pivot"},
    {"Rearaxle", "Rearaxle"}, {"Truckarm", "Truckarm"},  {"Chassis", "Chassis"}};
constexpr const char* kInputCaptions[] = {"&X fore-aft", "&Y lateral", "&Z vertical",
                                          "XY torque",   "YZ torque",  "ZX torque"};
constexpr const char* kCenterCaptions[] = {"X-axis Fore-aft", "Y-Axis Lateral", "Z-axis Vertical"};

// Cuts the text to eight characters from the left, so a long number loses its last decimals on
// screen: 123456.789 becomes 123456.7. The edits get the full value beside this text.
QString Fixed(double value, int decimals) {
  return QString::fromStdString(FixedPointText(value, 8, decimals).substr(0, 8));
}

}  // namespace

TForceControlForm::TForceControlForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("ForceControlForm");
  setWindowTitle("Force Control Form");
  resize(kMinimumWidth + 100, kMinimumHeight + 60);
  // The object name is the key under which the state is kept, so it has to be set before this
  // call.
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  HelpContext = kHelp;
  BuildMembers();
  BuildInputs();
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(platform::FixedPitchFont());
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { PaintView(canvas); };

  AcceptButton = NewBoldButton("AcceptButton", "&Accept", "Keep these choices");
  CancelButton = NewButton("CancelButton", "Cancel");
  ComputeButton = NewButton("ComputeButton", "Co&mpute", "Compute the forces with these choices");
  SwitchButton = NewButton("SwitchButton", "S&witch", "Exchange the places of the list and the 3-D view");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // The options go out first because SaveShowForcesOptions is handed nothing: it can keep only
    // what is already in the program-wide options.
    ForceOptionsOut(options_);
    SaveShowForcesOptions();
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    // ComputeForceListing gets the file alone, so the choices must be in the program-wide options
    // before it runs.
    ForceOptionsOut(options_);
    ComputeAndList();
  });
  connect(SwitchButton, &QPushButton::clicked, this, [this] {
    switched_ = !switched_;
    // The flag moves nothing by itself; FormResize reads it and places the list and the view.
    FormResize();
  });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    TPrintText print(this);
    print.PassMemo = Memo1;
    platform::ShowModal(print);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelp); });
  // Comes last because it places the memo, the paint box and the six buttons, which must exist by
  // then.
  FormResize();
}

// Builds one row for each force member, 24 pixels apart. The seventh starts at 8 + 6 * 24 = 152
// and ends at 172, just above the label at 178, so another row would need the controls below moved
// down.
void TForceControlForm::BuildMembers() {
  for (std::size_t k = 0; k < Members.size(); ++k) {
    const int top = 8 + static_cast<int>(k) * 24;
    tMemberControls& m = Members[k];
    m.Part = new QCheckBox(kMemberCaptions[k].part, this);
    m.Part->setObjectName(QString("PartCheckBox%1").arg(k));
    m.Part->setGeometry(8, top, 140, 20);
    m.Amount = new QCheckBox("Amt", this);
    m.Amount->setObjectName(QString("AmountCheckBox%1").arg(k));
    m.Amount->setGeometry(152, top, 48, 20);
    m.ColorBox = new TPaintBox(this);
    m.ColorBox->setObjectName(QString("ColorBox%1").arg(k));
    m.ColorBox->setGeometry(204, top + 1, 57, 17);
    const int member = static_cast<int>(k);
    m.ColorBox->OnPaint = [this, member](platform::Canvas& canvas) { PaintPartBox(member, canvas); };
    connect(m.Part, &QCheckBox::toggled, this, [this, k](bool on) {
      // Qt emits toggled for setChecked as well, so without this test FillControls would write
      // back into the options while it is still showing them.
      if (!filled_) return;
      options_.Member[k].On = on;
      Members[k].ColorBox->update();
      CheckForceReady(false);
    });
    connect(m.Amount, &QCheckBox::toggled, this, [this, k](bool on) {
      if (!filled_) return;
      // Goes to the shared display options at once, without waiting for Compute or Accept, as
      // options_ has no part in it.
      DisplayOptions.ShowForces_Amount[k] = on;
      Members[k].ColorBox->update();
      CheckForceReady(false);
    });
    connect(m.ColorBox, &TPaintBox::Click, this, [this, k] {
      // A reference into options_, so the assignment after the palette closes changes the dialog's
      // copy directly.
      int& color = options_.Member[k].Color;
      // A number outside 0 to 15 is only reported; the palette still opens with it, and a new
      // colour can be picked there.
      if (color < 0 || color > 15)
        platform::ShowMessage("TVX3dialog  ProcessColorSelection has nColor=" + std::to_string(color));
      TPaletteForm palette(this);
      palette.ColorNumber = color;
      palette.BackColorNumber = MainWindowState.Display.BackgroundColor;
      platform::ShowModal(palette);
      // A negative number from the palette means that no colour was taken, and the old one stays.
      if (palette.ColorNumber < 0) return;
      color = palette.ColorNumber;
      Members[k].ColorBox->update();
    });
  }
  CalculateForceLabel = new QLabel(this);
  CalculateForceLabel->setObjectName("CalculateForceLabel");
  CalculateForceLabel->setGeometry(8, 178, 260, 17);
  WhyNotButton = NewButton("WhyNotButton", "&Why Not", "Say what the computation still needs");
  WhyNotButton->setGeometry(8, 198, 75, 25);
  // The same check that runs after edits, this time with the reasons shown.
  connect(WhyNotButton, &QPushButton::clicked, this, [this] { CheckForceReady(true); });
}

void TForceControlForm::BuildInputs() {
  for (std::size_t k = 0; k < InputEdits.size(); ++k) {
    const int left = 272 + static_cast<int>(k % 3) * 88, top = 8 + static_cast<int>(k / 3) * 44;
    (new QLabel(kInputCaptions[k], this))->setGeometry(left, top, 84, 17);
    TNumberEdit* edit = InputEdits[k] = new TNumberEdit(this);
    edit->setObjectName(QString("InputEdit%1").arg(k));
    edit->setGeometry(left, top + 18, 80, 21);
    connect(edit, &TNumberEdit::ValueEdited, this, [this, k](double value) {
      if (!filled_) return;
      options_.Input[k] = value;
      CheckForceReady(false);
    });
  }
  SideRadioGroup =
      new TRadioGroup("Force Side", {"None", "Right side", "Left side", "Both sides"}, Qt::Vertical, this);
  SideRadioGroup->setObjectName("SideRadioGroup");
  SideRadioGroup->setGeometry(272, 100, 120, 100);
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!filled_) return;
    // The item index is the stored side: 0 none, 1 right, 2 left, 3 both. ShowSide relies on 2
    // being the left side, so the order of the captions must not change.
    options_.fSides = SideRadioGroup->ItemIndex();
    ShowSide();
  });
  ProblemRadioGroup = new TRadioGroup("Force Problem", {"Springs", "Jacking force"}, Qt::Vertical, this);
  ProblemRadioGroup->setObjectName("ProblemRadioGroup");
  ProblemRadioGroup->setGeometry(400, 100, 128, 60);
  connect(ProblemRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!filled_) return;
    options_.fProblem = ProblemRadioGroup->ItemIndex();
    CheckForceReady(false);
  });
  UsePointCheckBox = new QCheckBox("Use point", this);
  UsePointCheckBox->setObjectName("UsePointCheckBox");
  UsePointCheckBox->setGeometry(8, 230, 100, 20);
  connect(UsePointCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (filled_) options_.UseCenter = on;
  });
  for (std::size_t k = 0; k < CenterEdits.size(); ++k) {
    const int left = 112 + static_cast<int>(k) * 96;
    (new QLabel(kCenterCaptions[k], this))->setGeometry(left, 212, 94, 17);
    TNumberEdit* edit = CenterEdits[k] = new TNumberEdit(this);
    edit->setObjectName(QString("CenterEdit%1").arg(k));
    edit->setGeometry(left, 230, 88, 21);
    connect(edit, &TNumberEdit::ValueEdited, this, [this, k](double value) {
      if (!filled_) return;
      options_.Center[k] = value;
      // A typed centre is meant to be used; the box is ticked without its handler.
      if (!UsePointCheckBox->isChecked()) {
        const QSignalBlocker quiet(UsePointCheckBox);
        UsePointCheckBox->setChecked(true);
        // The blocked handler would have set this, so it is set by hand to keep the copy in step
        // with the box.
        options_.UseCenter = true;
      }
    });
  }
  ContactLabel = new QLabel(this);
  ContactLabel->setObjectName("ContactLabel");
  ContactLabel->setGeometry(400, 170, 300, 17);
}

void TForceControlForm::FormActivate() {
  filled_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  switched_ = false;
  // Stays hidden until FormResize, at the end, decides from the form's width whether there is room
  // for it.
  PaintBox1->hide();
  Accepted = false;
  ForcePossible = false;
  CentreOnScreen();
  setWindowTitle(QString::fromStdString("ForceControlForm for " + (File ? File->Geometry().Suspension_File_Name : "")));
  options_ = ForceOptionsIn();
  FillControls();
  ForceOptionsOut(options_);
  ComputeAndList();
  // Turned on only after the controls are filled and the first listing is made; from here on a
  // change in a control counts as the user's.
  filled_ = true;
  FormResize();
}

// Shows options_ in the controls and relies on the caller having turned filled_ off. The centre is
// shown with three decimals, forces and torques with one.
void TForceControlForm::FillControls() {
  SideRadioGroup->SetItemIndex(options_.fSides);
  ProblemRadioGroup->SetItemIndex(options_.fProblem);
  UsePointCheckBox->setChecked(options_.UseCenter);
  for (std::size_t k = 0; k < CenterEdits.size(); ++k)
    CenterEdits[k]->ShowValue(options_.Center[k], Fixed(options_.Center[k], 3));
  for (std::size_t k = 0; k < Members.size(); ++k) {
    Members[k].Part->setChecked(options_.Member[k].On);
    Members[k].Amount->setChecked(DisplayOptions.ShowForces_Amount[k]);
    Members[k].ColorBox->update();
  }
  ShowSide();
  for (std::size_t k = 0; k < InputEdits.size(); ++k)
    InputEdits[k]->ShowValue(options_.Input[k], Fixed(options_.Input[k], 1));
  CheckForceReady(false);
}

void TForceControlForm::ShowSide() {
  // This runs from the group's own Click handler too; blocking its signals keeps the index set
  // here from calling that handler again.
  const QSignalBlocker quiet(SideRadioGroup);
  SideRadioGroup->SetItemIndex(options_.fSides);
  // Only side 2 shows the left contact point. None, right and both sides show the right one.
  const bool left = options_.fSides == 2;
  tGeoPoint contact;
  if (File) contact = File->Geometry().CurrentPoints[left ? LeftTwin(kRightContact) : kRightContact];
  ContactLabel->setText(QString::fromStdString(std::string(left ? "Left Tire contact" : "Right Tire contact") +
                                               RealToText10(contact.X) + RealToText10(contact.Y) +
                                               RealToText10(contact.Z)));
  CheckForceReady(false);
}

// Judges the dialog's own copy, so the label and button follow edits that Compute has not sent out
// yet. No reasons at all means the forces can be computed; ForcePossible holds that answer for the
// caller after the dialog closes.
void TForceControlForm::CheckForceReady(bool explain) {
  const std::vector<std::string> reasons = ForceNotReadyReasons(options_);
  ForcePossible = reasons.empty();
  CalculateForceLabel->setText(ForcePossible ? "Force calculations WILL be done" : "Force calculations will NOT be done");
  WhyNotButton->setVisible(!ForcePossible);
  if (explain)
    platform::InOneBox([&] {
      for (const std::string& reason : reasons) platform::ShowMessage(reason);
    });
}

void TForceControlForm::ComputeAndList() {
  // Without a file the memo keeps the text it has.
  if (!File) return;
  SetMemoLines(*Memo1, ComputeForceListing(*File));
  // Asks for a repaint so that the vectors in the view match the new listing.
  PaintBox1->update();
}

// A member that is on gets a frame and its short name in its own colour over the main window's
// background colour, a sample of how it will look there. One that is off gets an empty box in the
// button colour.
void TForceControlForm::PaintPartBox(int member, platform::Canvas& canvas) {
  const auto k = static_cast<std::size_t>(member);
  const int w = canvas.Width(), h = canvas.Height();
  if (options_.Member[k].On) {
    const platform::Color ink = ColorOfNumber(options_.Member[k].Color);
    canvas.brush = {ColorOfNumber(MainWindowState.Display.BackgroundColor), platform::BrushStyle::Solid};
    canvas.pen = {ink, 1, platform::PenStyle::Solid};
    canvas.font.color = ink;
    canvas.Rectangle({0, 0, w - 1, h - 1});
    canvas.TextOut(2, 2, kMemberCaptions[k].box);
  } else {
    const QColor menu = palette().color(QPalette::Button);
    canvas.brush = {{static_cast<std::uint8_t>(menu.red()), static_cast<std::uint8_t>(menu.green()),
                     static_cast<std::uint8_t>(menu.blue())},
                    platform::BrushStyle::Solid};
    canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
    canvas.Rectangle({0, 0, w - 1, h - 1});
  }
}

void TForceControlForm::PaintView(platform::Canvas& canvas) {
  // A record the solver has not finished has no model to draw, and the box is left without a
  // picture.
  if (!File || File->Geometry().LoadStats != kSolvedModel) return;
  TSuspensionGeometryRecord& g = File->Geometry();
  // The view is the dialog's own: the file keeps the view values the main window gave it.
  const auto kept = g.View3D_Values;
  // The factor depends on the record's units: 0.01 * 0.031 = 0.00031 for metric and 0.01 * 0.8 =
  // 0.008 otherwise.
  const double scale = 0.01 * (g.Metric_Units ? 0.031 : 0.8);
  File->Show3dsuspension({.Width = canvas.Width(), .Height = canvas.Height()}, {0, 0, 0, 12, 0, 0, scale}, canvas);
  // Repainting draws the vectors again; what the computation has to say was said by Compute.
  platform::GatheredMessages quiet;
  {
    platform::ScopedMessageRoute route(quiet);
    // The suspension is drawn before this, so the vectors land on top of it. The calls get only
    // the canvas, not options_, so edits not yet sent out do not show here.
    File->ComputeForces(&canvas);
    File->ComputeForcesFinish(&canvas);
  }
  // Show3dsuspension was given this dialog's size and scale, so the main window's values go back
  // in on the way out.
  g.View3D_Values = kept;
}

// Places the parts that depend on the form's size; the inputs keep their fixed places. It also
// runs after Switch and at activation, as it alone decides which of the list and the view gets the
// large area.
void TForceControlForm::FormResize() {
  const int left = width() - 88;
  int top = 8;
  for (QPushButton* button : {AcceptButton, CancelButton, ComputeButton, SwitchButton, PrintButton, HelpButton}) {
    button->setGeometry(left, top, 75, 25);
    top += 30;
  }
  const QRect below(8, 248, width() - 31, height() - 297);
  // Starts right of the inputs, which end at 528, and ends at 544 + width - 648 = width - 104,
  // which leaves 16 pixels before the button column at width - 88.
  const QRect beside(544, 8, width() - 648, 234);
  if (switched_) {
    PaintBox1->setGeometry(below);
    // In the large area the view is shown at any width.
    PaintBox1->show();
    Memo1->setGeometry(beside);
  } else {
    Memo1->setGeometry(below);
    PaintBox1->setGeometry(beside);
    PaintBox1->setVisible(width() >= kWideEnoughForTheView);
  }
}

#include "moc_force_control_form.cpp"
