/*
 * Builds the dialog in code and connects its controls to the Crank model. Apart from Redo and
 * Done, the buttons go through Run, which calls the model, copies the texts of Crank.Labels into
 * the labels with the same object names and, where asked, repaints. Edits write straight into
 * Crank. activated_ is false while the form fills its own fields, so their handlers and the
 * picture stay idle until FormActivate has finished.
 */
#include "analyses/bellcrank/forms/bell_crank_form.h"

#include <stdexcept>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kMinimumWidth = 1124, kMinimumHeight = 880;
const QColor kValid(255, 255, 255);

// Stacks one empty fixed-font label per name, each step pixels below the last. ShowResults finds
// them by these names, so a misspelt one stays blank without an error. With y 24 and step 20, the
// two labels under the angles land at 24 and 44.
void Labels(QWidget* parent, std::initializer_list<const char*> names, int x, int y, int width, int step) {
  for (const char* name : names) {
    NewLabel(parent, name, {}, {x, y, width, 18}, tLabelFont::Fixed);
    y += step;
  }
}

}  // namespace

TGeoBellCrankForm::TGeoBellCrankForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoBellCrankForm");
  setWindowTitle("Bell Crank analysis");
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  resize(1264, 900);

  // The solved points.
  QWidget* points = NewPanel(this, "PointPanel", {8, 8, 340, 128});
  NewLabel(points, "", "X", {150, 0, 60, 16});
  NewLabel(points, "", "Y", {220, 0, 60, 16});
  NewLabel(points, "", "Z", {290, 0, 60, 16});
  const char* captions[] = {"Pivot axis point P", "Pivot axis point Q", "Rod on Bell Crank M",
                            "Rod Activation W",   "Spring Bell Crank U", "Spring chassis V"};
  const char* letters = "PQMWUV";
  // captions and letters run in parallel, entry i of both describing the same point. Six rows of
  // 18 from y 18 put the last at 108, inside the panel's 128.
  for (int i = 0; i < 6; ++i) {
    const int y = 18 + 18 * i;
    NewLabel(points, "", captions[i], {0, y, 140, 16});
    for (int a = 0; a < 3; ++a) {
      // Row 0, column 0 gives PointPxLabel, the spelling Crank.Labels has to use.
      const std::string name = std::string("Point") + letters[i] + "xyz"[a] + "Label";
      NewLabel(points, QString::fromStdString(name), {}, {140 + 70 * a, y, 68, 16}, tLabelFont::Fixed);
    }
  }
  // The angles of the axis frame.
  QWidget* angles = NewPanel(this, "AnglePanel", {8, 140, 340, 64});
  // Makes one field tied to one angle of Crank. The handler's reference is to the Crank member
  // itself, not to the parameter, so it stays valid after this lambda returns and for as long as
  // the form lives.
  const auto angleEdit = [this, angles](const char* name, const char* caption, int x, double& angle) {
    NewLabel(angles, "", caption, {x, 2, 24, 18});
    auto* edit = NewEdit(angles, name, {x + 24, 0, 80, 21});
    connect(edit, &TNumberEdit::ValueEdited, this, [this, edit, &angle](double value) {
      if (!activated_) return;
      angle = value;
      edit->SetBackground(kValid);
    });
    return edit;
  };
  RotXYEdit = angleEdit("RotXYEdit", "XY", 0, Crank.XY);
  RotXZEdit = angleEdit("RotXZEdit", "XZ", 112, Crank.XZ);
  RotYZEdit = angleEdit("RotYZEdit", "YZ", 224, Crank.YZ);
  Labels(angles, {"SolutionLabel", "IterCountLabel"}, 0, 24, 340, 20);

  // The vehicle solution; the crank's in ForcePanel, marked when it is the one shown.
  QWidget* vehicle = NewPanel(this, "VehicleForcePanel", {8, 208, 236, 177});
  Labels(vehicle,
         {"UVforceLabel", "MPforceLabel", "MQforceLabel", "UPforceLabel", "UQforceLabel", "PQforceLabel",
          "CheckForceLabel", "ForceLongLabel", "OrigForceLabel"},
         0, 0, 236, 19);
  ForcePanel = NewPanel(this, "ForcePanel", {352, 8, 192, 196});
  // ShowResults marks this panel through its background, and Qt fills a plain child widget's
  // background only with this on.
  ForcePanel->setAutoFillBackground(true);
  Labels(ForcePanel,
         {"UVtransLabel", "MPtransLabel", "MQtransLabel", "UPtransLabel", "UQtransLabel", "PQtransLabel",
          "CheckTransLabel", "TransLongLabel"},
         0, 0, 192, 22);

  AttachPanel = NewPanel(this, "AttachPanel", {552, 8, 461, 81});
  Labels(AttachPanel, {"Attach1Label", "Attach2Label", "Attach3Label"}, 0, 0, 461, 18);
  AttachButton = new QPushButton("&Attach", AttachPanel);
  AttachButton->setObjectName("AttachButton");
  AttachButton->setGeometry(0, 56, 70, 24);
  AttachEdit = NewEdit(AttachPanel, "AttachEdit", {76, 57, 70, 21});
  AttachCheckBox = new QCheckBox("Show Solver Analysis", AttachPanel);
  AttachCheckBox->setObjectName("AttachCheckBox");
  AttachCheckBox->setGeometry(156, 57, 200, 21);

  TransformPanel = NewPanel(this, "TransformPanel", {248, 208, 281, 177});
  Labels(TransformPanel,
         {"TransformZLabel", "TransformPLabel", "TransformQLabel", "TransformMLabel", "TransformWLabel",
          "TransformVLabel", "TransformULabel", "TranSolLabel"},
         0, 0, 281, 21);
  OriginalPanel = NewPanel(this, "OriginalPanel", {544, 208, 281, 177});
  Labels(OriginalPanel,
         {"OriginalZLabel", "OriginalPLabel", "OriginalQLabel", "OriginalMLabel", "OriginalWLabel", "OriginalVLabel",
          "OriginalULabel"},
         0, 0, 281, 21);
  ClosedFormPanel = NewPanel(this, "ClosedFormPanel", {824, 112, 417, 273});
  Labels(ClosedFormPanel,
         {"PQperpLabel", "PivotDistLabel", "TargetLabel", "TargetDistLabel", "BaseDistLabel", "AngleLabel",
          "LimitLabel", "pLabel", "PerpLabel", "Solve1Label", "Solve2Label", "CompareLabel", "ErrorLabel"},
         0, 0, 417, 21);
  InitPanel = NewPanel(this, "InitPanel", {544, 96, 281, 81});
  Labels(InitPanel, {"InitXYlabel", "InitXZlabel", "InitYZlabel"}, 0, 0, 281, 18);
  int x = 0;
  // Each tuple holds the address of a button member, so writing through *button sets InitButton,
  // ZeroButton and RedoButton themselves.
  for (auto [button, name, caption] : {std::tuple{&InitButton, "InitButton", "&Init"},
                                       std::tuple{&ZeroButton, "ZeroButton", "&Zero"},
                                       std::tuple{&RedoButton, "RedoButton", "Redo"}}) {
    *button = new QPushButton(caption, InitPanel);
    (*button)->setObjectName(name);
    (*button)->setGeometry(x, 56, 64, 24);
    x += 70;
  }

  DoneButton = NewButton("DoneButton", "&Done");
  ComputeRightButton = NewButton("ComputeRightButton", "&Right");
  ComputeLeftButton = NewButton("ComputeLeftButton", "&Left");
  TransformButton = NewButton("TransformButton", "&Transform");
  SolverButton = NewButton("SolverButton", "&Solver");
  ForcesButton = NewButton("ForcesButton", "&Forces");
  CheckPanel = NewPanel(this, "CheckPanel", {0, 0, 88, 18});
  NewLabel(CheckPanel, "", "Multiple %", {0, 0, 88, 18});
  MultipleEdit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
  MultipleEdit->setObjectName("MultipleEdit");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // Draws nothing until activation has finished, nor while Crank reports no bell crank.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (activated_ && Crank.HasBellCrank) Crank.DrawBellCrank(canvas);
  };
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  // Wires a button to Run. The action is moved into the connected lambda, which then owns it,
  // because the parameter is gone by the time of the click.
  const auto command = [this](QPushButton* button, std::function<void()> action, bool draw) {
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action), draw] { Run(action, draw); });
  };
  command(ComputeRightButton, [this] { Crank.ChooseSide(true); }, true);
  command(ComputeLeftButton, [this] { Crank.ChooseSide(false); }, true);
  command(TransformButton, [this] { Crank.Transform(); }, true);
  command(ForcesButton, [this] { Crank.Forces(); }, false);
  command(AttachButton, [this] { Crank.Attach(); }, true);
  command(SolverButton, [this] {
    Crank.Solver();
    // After a failed solve the fields keep the angles they showed before.
    if (!Crank.SolverFailed) ShowAngles(true);
  }, true);
  command(ZeroButton, [this] {
    Crank.Zero();
    activated_ = false;
    for (TNumberEdit* edit : {RotXYEdit, RotXZEdit, RotYZEdit}) edit->ShowValue(0.0, "  0.000");
    activated_ = true;
  }, true);
  command(InitButton, [this] {
    Crank.Init();
    ShowAngles(false);
  }, true);
  // Redo bypasses Run, so neither labels nor picture are refreshed. Its three flags come in the
  // order XY, XZ, YZ, and only flagged fields are rewritten, which leaves the text in the others
  // as typed.
  connect(RedoButton, &QPushButton::clicked, this, [this] {
    const auto changed = Crank.Redo();
    const double values[] = {Crank.XY, Crank.XZ, Crank.YZ};
    TNumberEdit* edits[] = {RotXYEdit, RotXZEdit, RotYZEdit};
    activated_ = false;
    for (std::size_t i = 0; i < 3; ++i)
      if (changed[i]) edits[i]->ShowValue(values[i], QString::fromStdString(TrimLeadingBlanks(RealToText10(values[i]))));
    activated_ = true;
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    Crank.Multiple = static_cast<int>(value);
    MultipleEdit->SetBackground(kValid);
    PaintBox1->update();
  });
  // Only stores the number; nothing is recomputed or redrawn until a command runs.
  connect(AttachEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    Crank.RodChange = value;
    AttachEdit->SetBackground(kValid);
  });
  connect(AttachCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (activated_) Crank.ShowSolverAnalysis = on;
  });
}

QLabel* TGeoBellCrankForm::ValueLabel(const char* name) const {
  auto* label = findChild<QLabel*>(name);
  if (label == nullptr) throw std::runtime_error(std::string("no label ") + name);
  return label;
}

// The command has to come first, since ShowResults copies whatever Crank holds at that moment.
// update() only queues a paint, so the picture is drawn later from the finished state.
void TGeoBellCrankForm::Run(const std::function<void()>& command, bool draw) {
  platform::InOneBox(command);
  ShowResults();
  if (draw) PaintBox1->update();
}

// Puts the three angles into their fields with the handlers off. activated_ returns to its earlier
// value, not simply to true, so a call during activation would not switch the handlers on early.
// Solver asks for trimmed text, Init keeps the leading blanks.
void TGeoBellCrankForm::ShowAngles(bool trimmed) {
  const double values[] = {Crank.XY, Crank.XZ, Crank.YZ};
  TNumberEdit* edits[] = {RotXYEdit, RotXZEdit, RotYZEdit};
  const bool was = activated_;
  activated_ = false;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string text = RealToText10(values[i]);
    edits[i]->ShowValue(values[i], QString::fromStdString(trimmed ? TrimLeadingBlanks(text) : text));
  }
  activated_ = was;
}

// Crank.Record has to be filled before the showing, as the title already reads it. The starting
// numbers reach the fields only, because the handlers are off.
void TGeoBellCrankForm::FormActivate() {
  CentreOnScreen();
  activated_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight, " minimum  880", "THIS IS AN OLD Dax-only form");
  setWindowTitle(QString::fromStdString("Bell Crank analysis for " + Crank.Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  MultipleEdit->ShowValue(100, "  100");
  for (TNumberEdit* edit : {RotXYEdit, RotXZEdit, RotYZEdit, AttachEdit}) edit->ShowValue(0.0, "  0.0");
  AttachCheckBox->setChecked(false);
  platform::InOneBox([this] { Crank.Activate(); });
  ShowResults();
  FormResize();
  // OnPaint draws nothing while this is false, so the repaint is requested after it is set.
  activated_ = true;
  PaintBox1->update();
}

// Keeps the button column at the right edge and gives the picture the space below the panels. At
// 1264 by 900 the column starts at x 1168, the six buttons run from y 8 to 168, the Multiple
// caption follows at 200 and the picture measures 1233 by 453.
void TGeoBellCrankForm::FormResize() {
  const int left = width() - 96;
  int y = 8;
  for (QPushButton* button :
       {DoneButton, ComputeRightButton, ComputeLeftButton, TransformButton, SolverButton, ForcesButton}) {
    button->setGeometry(left, y, 80, 28);
    y += 32;
  }
  CheckPanel->move(left, y);
  MultipleEdit->setGeometry(left, y + 20, 80, 21);
  // The floor of 1 keeps the size positive in a window under 32 wide or 448 high.
  PaintBox1->setGeometry(8, 392, std::max(1, width() - 31), std::max(1, height() - 447));
}

// Matches texts to labels by object name. A name without a label is skipped, and a label missing
// from Crank.Labels keeps its old text.
void TGeoBellCrankForm::ShowResults() {
  for (const auto& [name, text] : Crank.Labels) {
    if (auto* label = findChild<QLabel*>(QString::fromStdString(name))) label->setText(QString::fromStdString(text));
  }
  // Painted on every call, so the yellow goes away once ForcePanelMarked is false.
  platform::PaintBackground(*ForcePanel, Crank.ForcePanelMarked ? QColor(255, 255, 0) : QColor(255, 255, 255),
                            QPalette::Window);
}

#include "moc_bell_crank_form.cpp"
