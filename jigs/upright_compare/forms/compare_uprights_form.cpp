/*
 * Builds the window for comparing and turning an upright jig's points, and passes the user's edits
 * to the model in Compare, which does the arithmetic and leaves its results as texts keyed by
 * control name. Control events go through Change, which runs the model action, copies the texts
 * into the labels and asks for a repaint. EnableChanges is the gate: it is off while the form
 * fills its own controls, so that values set by the program don't return as user edits.
 * FormActivate must run before the controls have any effect, because the gate starts closed.
 */
#include "jigs/upright_compare/forms/compare_uprights_form.h"

#include <QFileDialog>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/program_state.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 504;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int kHelpContext = 1715;
// Compared with width() - 88, so the panel appears from a form width of 848. The panel spans 552
// to 752, which leaves 8 pixels before the button column at 760.
constexpr int kVerifyPanelFrom = 760;  // button column left of which the panel does not fit
constexpr int kRow = 26, kCaptionWidth = 110, kColumn = 78;

// Row and axis names are joined into control names such as LowerZEdit. The model builds its keys
// from the same pieces, so a changed spelling here cuts the link to its texts without an error.
constexpr std::array<const char*, 3> kRows{"Upper", "Lower", "Steer"};
constexpr std::array<const char*, 3> kAxes{"X", "Y", "Z"};
// The two digits are the point numbers of the pair, counted from 1. The names must equal the keys
// the model writes; their order here only sets the order of the panel's rows.
constexpr const char* kVerifyLabels[] = {"Verify12Label", "Verify13Label", "Verify14Label", "Verify15Label",
                                         "Verify23Label", "Verify24Label", "Verify25Label", "Verify34Label",
                                         "Verify35Label", "Verify45Label"};

// The window state and bounds between showings, for the run of the program.
struct tCompareUprightsState {
  std::string FormState;
  void Reset() { *this = tCompareUprightsState{}; }
};
// Defined ahead of the registration below, so that it is constructed before the reset function is
// handed over.
tCompareUprightsState CompareUprightsState;
[[maybe_unused]] const bool kCompareUprightsStateRegistered =
    platform::RegisterProgramState([] { CompareUprightsState.Reset(); });

}  // namespace

TGeo_CompareUprightsForm::TGeo_CompareUprightsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("Geo_CompareUprightsForm");
  setWindowTitle("Compare or Rotate Uprights");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(CompareUprightsState.FormState);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  // Eight rows of 26 plus 8 give a height of 216; the last row starts at 186 and ends at 212.
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 540, 8 * kRow + 8});
  // Creates a label and enters it in ValueLabels under its name. A label made without this entry
  // is not reached by ShowLabels, which is why the fixed captions use NewLabel directly.
  const auto label = [this](const std::string& name, const QRect& bounds) {
    QLabel* shown = NewLabel(DataPanel, QString::fromStdString(name), "", bounds, tLabelFont::Fixed);
    ValueLabels[name] = shown;
    return shown;
  };
  const auto column = [](int k) { return kCaptionWidth + k * kColumn; };
  label("SideLabel", {4, 4, kCaptionWidth, kRow});
  const char* titles[] = {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical", "Angle", "Caster"};
  for (int k = 0; k < 5; ++k) {
    QLabel* title = NewLabel(DataPanel, QString("Title%1").arg(k), titles[k], {column(k), 0, kColumn - 2, kRow + 4});
    title->setWordWrap(true);
  }
  const char* captions[] = {"Upper Ball -joint", "Lower Ball-joint", "Steering Tie-rod"};
  for (std::size_t row = 0; row < 3; ++row) {
    const int top = 4 + static_cast<int>(row + 1) * kRow;
    NewLabel(DataPanel, QString("%1Caption").arg(kRows[row]), captions[row], {4, top, kCaptionWidth, kRow});
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const std::string name = std::string(kRows[row]) + kAxes[axis] + "Edit";
      // The index is row * 3 + axis. The edit handlers and ShowPointEdits undo it with / 3 and %
      // 3, so the three places must change together.
      PointEdits[row * 3 + axis] =
          NewEdit(DataPanel, name.c_str(), {column(static_cast<int>(axis)), top, kColumn - 4, 22});
    }
    label(std::string(kRows[row]) + "AngleLabel", {column(3), top, kColumn, kRow});
  }
  label("CasterValueLabel", {column(4), 4 + kRow, kColumn, kRow});
  const int rotateTop = 4 + 4 * kRow;
  NewLabel(DataPanel, "RotateCaption", "Rotation angle", {4, rotateTop, kCaptionWidth, kRow});
  RotateEdit = NewEdit(DataPanel, "RotateEdit", {column(0), rotateTop, kColumn - 4, 22});
  RotateScrollBar = new QScrollBar(Qt::Horizontal, DataPanel);
  RotateScrollBar->setObjectName("RotateScrollBar");
  // The bar counts tenths of a degree, because a scroll bar holds whole numbers: 450 stands for
  // 45.0 degrees.
  RotateScrollBar->setRange(-450, 450);
  RotateScrollBar->setGeometry(column(1), rotateTop + 2, 2 * kColumn - 4, 18);
  label("VerifyRotateLabel", {column(3), rotateTop, 2 * kColumn, kRow})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (std::size_t row = 0; row < 3; ++row) {
    const int top = 4 + static_cast<int>(row + 5) * kRow;
    NewLabel(DataPanel, QString("Compare%1Caption").arg(kRows[row]), QString("Compare %1").arg(kRows[row]),
             {4, top, kCaptionWidth, kRow});
    // The turned coordinates carry more decimals than the column is wide: their leading
    // blanks give way, never the figures.
    for (std::size_t axis = 0; axis < 3; ++axis)
      label(std::string("Compare") + kRows[row] + kAxes[axis] + "Label",
            {column(static_cast<int>(axis)), top, kColumn - 4, kRow})
          ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(std::string("Compare") + kRows[row] + "AngleLabel", {column(3), top, kColumn, kRow});
  }
  label("CompareCasterValueLabel", {column(4), 4 + 5 * kRow, kColumn, kRow});

  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  OpenButton = NewButton("OpenButton", "&Open", "Compare with an upright file");
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"&Right", "&Left"}, {kFormWidth - 88, 84, 80, 68});
  MultiplePanel = NewPanel(this, "MultiplePanel", {kFormWidth - 88, 156, 80, 60});
  NewLabel(MultiplePanel, "MultipleCaption", "Multiple", {4, 4, 72, 20});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {4, 28, 72, 22});
  DoneButton->setGeometry(kFormWidth - 88, 8, 80, 30);
  HelpButton->setGeometry(kFormWidth - 88, 48, 80, 30);
  OpenButton->setGeometry(kFormWidth - 88, 224, 80, 30);
  SetEscapeButton(DoneButton);

  VerifyPanel = NewPanel(this, "VerifyPanel", {552, 8, 200, 10 * 20 + 8});
  for (int k = 0; k < 10; ++k) {
    QLabel* shown = NewLabel(VerifyPanel, kVerifyLabels[k], "", {4, 4 + k * 20, 192, 20}, tLabelFont::Fixed);
    ValueLabels[kVerifyLabels[k]] = shown;
  }

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint request can come before activation or after deactivation; the picture is drawn only
    // while the model has its points loaded.
    if (Compare.DrawingReady) DrawUprights(Compare, canvas.Width(), canvas.Height(), canvas);
  };

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(OpenButton, &QPushButton::clicked, this, &TGeo_CompareUprightsForm::OpenButtonClick);
  connect(SideRadioGroup, &TRadioGroup::Click, this, &TGeo_CompareUprightsForm::SideRadioGroupClick);
  // k is captured by value, so that each edit keeps its own index. For k = 7, 7 / 3 = 2 and 7 % 3
  // = 1, which is the Y edit of the Steer row.
  for (int k = 0; k < 9; ++k)
    connect(PointEdits[static_cast<std::size_t>(k)], &TNumberEdit::ValueEdited, this, [this, k](double value) {
      Change([this, k, value] { Compare.SetFixturePoint(k / 3, k % 3, value); });
    });
  connect(RotateEdit, &TNumberEdit::ValueEdited, this,
          [this](double value) { Change([this, value] { Compare.SetRotation(value); }); });
  connect(RotateScrollBar, &QScrollBar::valueChanged, this, &TGeo_CompareUprightsForm::RotateScrollBarChange);
  // The scale affects only the drawing, so it is stored directly and the repaint in Change does
  // the rest.
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    Change([this, value] { Compare.Multiple = value; });
  });
  // Comes last because it moves controls and the paint box, which must exist by then.
  ArrangeCompareForm();
}

void TGeo_CompareUprightsForm::FormActivate() {
  // Closed until the end of the method: setting the scroll bar back to 0 can raise its change
  // event, which would otherwise turn the points of the previous showing.
  EnableChanges = false;
  setWindowTitle(QString::fromStdString("Assemble Jig for " + Compare.Geometry.Suspension_File_Name));
  SideRadioGroup->SetItemIndex(0);
  MultipleEdit->ShowValue(100.0, " 100");
  RotateEdit->ShowValue(0.0, " 0.0");
  RotateScrollBar->setValue(0);
  PaintBox1->CanvasFont = GraphicsFont;
  // Must precede Compare.Activate, because it sets VerifyVisible, and the model writes the pair
  // texts only while that is true.
  ArrangeCompareForm();
  // Loading can say several things, such as a jig that is not available and a side that did not
  // close; they are gathered into one box.
  platform::InOneBox([this] { Compare.Activate(); });
  ShowPointEdits();
  ShowLabels();
  EnableChanges = true;
  PaintBox1->update();
}

void TGeo_CompareUprightsForm::FormDeactivate() {
  // The gate closes before the model gives up its comparison record, so that a later control event
  // cannot reach it.
  EnableChanges = false;
  Compare.Deactivate();
}

void TGeo_CompareUprightsForm::ArrangeCompareForm() {
  const int x = width() - 88;
  for (QWidget* control : std::initializer_list<QWidget*>{DoneButton, HelpButton, SideRadioGroup, MultiplePanel})
    control->move(x, control->y());
  // The Open button gets a fixed height here, while the controls in the loop keep their own and
  // only follow the right edge.
  OpenButton->move(x, 224);
  const bool verify = x >= kVerifyPanelFrom;
  VerifyPanel->setVisible(verify);
  if (verify) VerifyPanel->move(552, 8);
  Compare.VerifyVisible = verify;
  PaintBox1->setGeometry(8, 264, width() - 29, height() - 311);
}

// Takes the number from FixtureSet and the text from Labels. The model renews those texts only on
// a full reload, so this is called after activation or a change of side, not after a single edit.
// Callers keep the gate closed meanwhile.
void TGeo_CompareUprightsForm::ShowPointEdits() {
  for (std::size_t k = 0; k < 9; ++k) {
    const std::string name = std::string(kRows[k / 3]) + kAxes[k % 3] + "Edit";
    const t3Dpoint& p = Compare.FixtureSet[k / 3];
    const double value = k % 3 == 0 ? p.X : k % 3 == 1 ? p.Y : p.Z;
    PointEdits[k]->ShowValue(value, QString::fromStdString(Compare.Labels[name]));
  }
}

void TGeo_CompareUprightsForm::ShowLabels() {
  for (const auto& [name, text] : Compare.Labels) {
    // Labels also holds the texts of the nine point edits, which have no entry in ValueLabels;
    // those names are passed over.
    const auto found = ValueLabels.find(name);
    if (found != ValueLabels.end()) found->second->setText(QString::fromStdString(text));
  }
}

// The labels are copied after the action has ended, so they show its final texts. With the gate
// closed nothing happens, not even a repaint.
template <class Action>
void TGeo_CompareUprightsForm::Change(Action&& action) {
  if (!EnableChanges) return;
  platform::InOneBox(action);
  ShowLabels();
  if (Compare.DrawingReady) PaintBox1->update();
}

void TGeo_CompareUprightsForm::SideRadioGroupClick() {
  // Needed although Change checks the gate too: without it, a call during activation would go on
  // to the last line and open the gate early.
  if (!EnableChanges) return;
  Change([this] { Compare.SetSide(SideRadioGroup->ItemIndex() == 0); });
  // The new side brings other jig points, so the nine edits are filled again with the gate closed.
  EnableChanges = false;
  ShowPointEdits();
  EnableChanges = true;
}

void TGeo_CompareUprightsForm::RotateScrollBarChange(int position) {
  // Also keeps the scroll bar reset in FormActivate from opening the gate through the lines below.
  if (!EnableChanges) return;
  // Position 125 gives 12.5 degrees.
  const double degrees = position * 0.1;
  EnableChanges = false;
  // The edit follows the bar with the gate closed, so that one movement turns the points once, by
  // the call at the end.
  RotateEdit->ShowValue(degrees, QString::fromStdString(" " + RealToTrimmedText10(degrees)));
  EnableChanges = true;
  Change([this, degrees] { Compare.SetRotation(degrees); });
}

void TGeo_CompareUprightsForm::OpenButtonClick() {
  QFileDialog dialog(this, "Open a 3-D Upright file");
  dialog.setObjectName("OpenDialog1");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter("*.FIX Upright file (*.FIX *.fix)");
  dialog.setDefaultSuffix("FIX");
  // Cancelling, or accepting with no file chosen, leaves the earlier comparison as it was.
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string name = dialog.selectedFiles().front().toStdString();
  Change([this, &name] { Compare.LoadCompareUpright(name); });
}

#include "moc_compare_uprights_form.cpp"
