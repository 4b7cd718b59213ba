/*
 * Lists and draws the member forces for the inputs typed here, through two separate runs of the
 * same computation. Typing changes DisplayOptions, but the listing changes when ComputeAndList
 * runs: it computes without a canvas, fills the memo and asks for a repaint. A paint then computes
 * again, this time with the canvas, to draw the vectors. Both paths go through ComputeForces,
 * which lends ForceList to the file for the length of the call.
 */
#include "analyses/forces/forms/force_components_form.h"

#include <utility>
#include <QLabel>

#include "core/formatting.h"
#include "core/forms/print_text_form.h"
#include "geometry/display_options.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelpContext = 4009;
// The position is also the index into DisplayOptions.ShowForces_Input, so captions, names and
// option values must keep one order, forces before torques.
const char* const kInputCaptions[] = {"&X force", "&Y force", "&Z force", "XY torque", "YZ torque", "ZX torque"};
const char* const kInputNames[] = {"XforceEdit",   "YforceEdit",   "ZforceEdit",
                                   "XYtorqueEdit", "YZtorqueEdit", "ZXtorqueEdit"};

// An input as its edit shows it: no decimals, eight characters wide.
QString InputText(double value) { return QString::fromStdString(FixedPointText(value, 8, 0).substr(0, 10)); }

}  // namespace

TGeoForceCompForm::TGeoForceCompForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoForceCompForm");
  setWindowTitle("GeoForceCompForm");
  HelpContext = kHelpContext;
  KeepStateIn(SharedAnalysisState());
  resize(720, 520);
  SetMinimumSizeWarning(640, 480);
  for (std::size_t k = 0; k < InputEdits.size(); ++k) {
    const int top = 8 + static_cast<int>(k) * 24;
    auto* caption = new QLabel(kInputCaptions[k], this);
    caption->setGeometry(8, top, 72, 20);
    TNumberEdit* edit = InputEdits[k] = new TNumberEdit(this);
    edit->setObjectName(kInputNames[k]);
    edit->setGeometry(82, top, 80, 21);
    caption->setBuddy(edit);
    // What is typed is the program's input at once; nothing recomputes until Compute.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, k](double value) {
      // filled_ is off while FormActivate fills the boxes, so showing a value without its decimals
      // cannot overwrite the exact option.
      if (filled_) DisplayOptions.ShowForces_Input[k] = value;
    });
  }
  ProblemRadioGroup = new TRadioGroup("Problem", {"&Springs", "&Jacking"}, 2, this);
  ProblemRadioGroup->setObjectName("ProblemRadioGroup");
  ProblemRadioGroup->setGeometry(8, 160, 160, 44);
  connect(ProblemRadioGroup, &TRadioGroup::Click, this, [this] {
    // The button index is stored as it is, 0 for Springs and 1 for Jacking, and FormActivate
    // selects the button from the same number.
    if (filled_) DisplayOptions.ShowForces_Problem = ProblemRadioGroup->ItemIndex();
  });
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Draw3dView(canvas); };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  ComputeButton = NewButton("ComputeButton", "Co&mpute");
  SwitchButton = NewButton("SwitchButton", "S&witch");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(ComputeButton, &QPushButton::clicked, this, [this] { ComputeAndList(); });
  connect(SwitchButton, &QPushButton::clicked, this, [this] {
    switched_ = !switched_;
    FormResize();
  });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    TPrintText print(this);
    print.PassMemo = Memo1;
    platform::ShowModal(print);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

// Loads the controls from the program-wide options. It does not call ComputeAndList, so the memo
// gets no new listing until Compute is pressed. Font must be set before the dialog is shown,
// because it is handed to the paint box here.
void TGeoForceCompForm::FormActivate() {
  filled_ = false;
  switched_ = false;
  setWindowTitle(QString::fromStdString("Force Computations of " +
                                        (File ? File->Geometry().Suspension_File_Name : std::string())));
  PaintBox1->CanvasFont = Font;
  for (std::size_t k = 0; k < InputEdits.size(); ++k)
    InputEdits[k]->ShowValue(DisplayOptions.ShowForces_Input[k], InputText(DisplayOptions.ShowForces_Input[k]));
  ProblemRadioGroup->SetItemIndex(DisplayOptions.ShowForces_Problem);
  PaintBox1->update();
  filled_ = true;
  FormResize();
}

void TGeoForceCompForm::Draw3dView(platform::Canvas& canvas) {
  if (!File) return;
  TSuspensionGeometryRecord& g = File->Geometry();
  // The view is the dialog's own: the file keeps its view values. A paint says nothing:
  // what the drawing and the computation have to say, Compute said.
  const auto keptView = g.View3D_Values;
  platform::GatheredMessages quiet;
  {
    platform::ScopedMessageRoute route(quiet);
    File->Show3dsuspension({.Width = canvas.Width(), .Height = canvas.Height()}, {0, 0, 0, 12, 0, 0, 0.01 * 0.8},
                           canvas);
    ComputeForces(&canvas);
  }
  g.View3D_Values = keptView;
}

void TGeoForceCompForm::ComputeForces(platform::Canvas* canvas) {
  // The force list is the dialog's own: the file keeps its listing.
  TSuspensionGeometryRecord& g = File->Geometry();
  // The lists change places and are not copied. If the dialog holds 12 lines and the file 5, the
  // computation adds its lines to the 12, and the second swap returns the file's 5 untouched. A
  // return between the two swaps would leave the lists exchanged. File must not be null; both
  // callers check it.
  std::swap(g.tListForcces, ForceList);
  File->ComputeForces(canvas);
  File->ComputeForcesFinish(canvas);
  std::swap(g.tListForcces, ForceList);
}

void TGeoForceCompForm::ComputeAndList() {
  // Cleared before the file check, so that without a file an old listing does not stay in the
  // memo.
  ForceList.clear();
  Memo1->clear();
  if (!File) return;
  // One computation, whose texts make one box; the view draws its vectors when it paints.
  platform::GatheredMessages said;
  {
    platform::ScopedMessageRoute route(said);
    ComputeForces(nullptr);
  }
  // The message route has ended with its block, so the box is not itself caught by the gathering.
  said.ShowGathered();
  QStringList lines;
  for (const std::string& line : ForceList) lines << QString::fromStdString(line);
  Memo1->setPlainText(lines.join('\n'));
  // The repaint computes again and adds its lines to ForceList. The memo already has its text by
  // then, so it shows the lines of a single run.
  PaintBox1->update();
}

void TGeoForceCompForm::FormResize() {
  const int left = width() - 96;
  int top = 8;
  for (QPushButton* button : {DoneButton, ComputeButton, SwitchButton, PrintButton, HelpButton}) {
    button->setGeometry(left, top, 80, 25);
    top += 32;
  }
  // At 720 by 520, beside is 441 wide and ends at 617, just before the buttons at 624, and below
  // is 689 by 233. Switch exchanges the memo and the picture between the two.
  const QRect beside(176, 8, std::max(width() - 279, 10), 217);
  const QRect below(8, 240, width() - 31, std::max(height() - 287, 10));
  Memo1->setGeometry(switched_ ? below : beside);
  PaintBox1->setGeometry(switched_ ? beside : below);
}

#include "moc_force_components_form.cpp"
