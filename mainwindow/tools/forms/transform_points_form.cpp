/*
 * Shows five rows of three number edits and three result labels, and carries the edited points
 * with the solved carrier on request. Loading a side copies its points from record_ into points_;
 * an edit changes one co-ordinate there and marks the result as out of date; Compute sends all the
 * points through TransformCarrierPoints and clears the mark. While code fills the controls, ready_
 * is false, so signals raised meanwhile do not count as typing. Since record_ is only read,
 * switching the side drops whatever was typed.
 */
#include "mainwindow/tools/forms/transform_points_form.h"

#include "core/formatting.h"
#include "mainwindow/tools/tools_state.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int kButtonPanelWidth = 96;
const QColor kValidColor = Qt::white, kInvalidColor = Qt::red;

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Colour(QFrame& panel, const QColor& colour) { platform::PaintBackground(panel, colour, QPalette::Window); }

}  // namespace

TGeoTransformPointsForm::TGeoTransformPointsForm(TSuspensionGeometryRecord record, QWidget* parent)
    : TDialogForm(parent), record_(std::move(record)) {
  setObjectName("GeoTransformPointsForm");
  setWindowTitle("Transform Points");
  resize(kMinimumWidth, kMinimumHeight);
  CentreOnScreen();
  KeepStateIn(ToolsState.TransformFormState);

  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  // In Qt, setParent puts a widget at (0, 0) of its new parent, so the geometry has to be set
  // after it.
  DoneButton->setParent(ButtonPanel);
  DoneButton->setGeometry(8, 8, 75, 25);
  SetEscapeButton(DoneButton);
  SideRadioGroup = new TRadioGroup("Side", {"&Right", "&Left"}, Qt::Vertical, ButtonPanel);
  SideRadioGroup->setObjectName("SideRadioGroup");
  SideRadioGroup->setGeometry(8, 48, 75, 65);
  NeedPanel = new QFrame(ButtonPanel);
  NeedPanel->setObjectName("NeedPanel");
  NeedPanel->setFrameShape(QFrame::Panel);
  NeedPanel->setAutoFillBackground(true);
  NeedPanel->setGeometry(8, 128, 75, 41);
  ComputeButton = NewButton("ComputeButton", "Co&mpute");
  ComputeButton->setParent(NeedPanel);
  ComputeButton->setGeometry(4, 8, 67, 25);

  const QFont fixed = platform::FixedPitchFont();
  // The name may point into a temporary string of the caller: setObjectName copies it into a
  // QString before the call returns.
  const auto label = [](QWidget* parent, const char* name, const QString& caption, int x, int y, int w) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 16);
    return l;
  };
  label(this, "StaticLabel", "Static", 72, 8, 120);
  label(this, "DynamicLabel", "Dynamic", 328, 8, 120);
  static constexpr const char* kHeadings[] = {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical"};
  static constexpr const char* kAxes[] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    const std::string axis = kAxes[k];
    label(this, ("StaticHeading" + axis + "Label").c_str(), kHeadings[k], 72 + 84 * k, 28, 84);
    label(this, ("DynamicHeading" + axis + "Label").c_str(), kHeadings[k], 328 + 84 * k, 28, 84);
  }
  for (std::size_t p = 0; p < PointPanels.size(); ++p) {
    const std::string n = std::to_string(p + 1);
    auto* panel = new QFrame(this);
    panel->setObjectName(Q("Point" + n + "Panel"));
    panel->setFrameShape(QFrame::Panel);
    // Rows are 56 apart and 49 high: the first starts at y 48, the fifth at 272.
    panel->setGeometry(8, 48 + 56 * static_cast<int>(p), 580, 49);
    PointPanels[p] = panel;
    label(panel, ("Point" + n + "CaptionLabel").c_str(), Q("Point " + n), 4, 16, 56);
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string axis = kAxes[k];
      auto* edit = new TNumberEdit(panel);
      edit->setObjectName(Q(axis + "axis" + n + "Edit"));
      // The row panel starts at x 8, so offsets 64, 148 and 232 come out at 72, 156 and 240 in the
      // form, under the static headings. In the same way the labels' offset 320 comes out at 328,
      // under the first dynamic heading.
      edit->setGeometry(64 + 84 * static_cast<int>(k), 12, 80, 21);
      edit->setFont(fixed);
      StaticEdits[p][k] = edit;
      // The indices are captured by value, so each edit keeps its own p and k after the loops have
      // ended.
      connect(edit, &TNumberEdit::ValueEdited, this, [this, p, k](double value) { ProcessEdit(p, k, value); });
      QLabel* dynamic = label(panel, (axis + "axis" + n + "Label").c_str(), "", 320 + 84 * static_cast<int>(k), 16, 84);
      dynamic->setFont(fixed);
      DynamicLabels[p][k] = dynamic;
    }
  }
  connect(DoneButton, &QPushButton::clicked, this, &TGeoTransformPointsForm::DoneButtonClick);
  connect(ComputeButton, &QPushButton::clicked, this, &TGeoTransformPointsForm::ComputeButtonClick);
  connect(SideRadioGroup, &TRadioGroup::Click, this, &TGeoTransformPointsForm::SideRadioGroupClick);
  FormResize();
}

void TGeoTransformPointsForm::FormActivate() {
  setWindowTitle(Q("Transform points for " + record_.Suspension_File_Name));
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  // From here until ready_ is true again, ProcessEdit and SideRadioGroupClick return at once.
  // Otherwise a signal from setting the radio group or the edits could load the points twice or
  // leave a computation marked as pending.
  ready_ = false;
  right_ = true;
  SideRadioGroup->SetItemIndex(0);
  SetPending(false);
  LoadStaticPoints();
  ShowDynamicPoints();
  ready_ = true;
}

void TGeoTransformPointsForm::FormResize() { ButtonPanel->setGeometry(width() - kButtonPanelWidth, 0, 91, 180); }

void TGeoTransformPointsForm::SideRadioGroupClick() {
  if (!ready_) return;
  ready_ = false;
  // Index 1 alone means left; any other index gives the right side.
  right_ = SideRadioGroup->ItemIndex() != 1;
  LoadStaticPoints();
  ShowDynamicPoints();
  ready_ = true;
}

void TGeoTransformPointsForm::ComputeButtonClick() { ShowDynamicPoints(); }

void TGeoTransformPointsForm::DoneButtonClick() { CloseForm(QDialog::Accepted); }

// Changes points_ only. The dynamic labels still show the result for the former points, which is
// what the pending mark tells the user until Compute is pressed.
void TGeoTransformPointsForm::ProcessEdit(std::size_t p, std::size_t k, double value) {
  if (!ready_) return;
  tGeoPoint& point = points_[p];
  (k == 0 ? point.X : k == 1 ? point.Y : point.Z) = value;
  SetPending(true);
}

void TGeoTransformPointsForm::LoadStaticPoints() {
  points_ = TransformStaticPoints(record_, right_);
  for (std::size_t p = 0; p < points_.size(); ++p) {
    const double xyz[] = {points_[p].X, points_[p].Y, points_[p].Z};
    for (std::size_t k = 0; k < 3; ++k) {
      StaticEdits[p][k]->ShowValue(xyz[k], Q(RealToText10(xyz[k])));
      // An edit that turned red over an unreadable text now shows a stored value, so its colour is
      // put back too.
      StaticEdits[p][k]->SetBackground(kValidColor);
    }
  }
}

void TGeoTransformPointsForm::ShowDynamicPoints() {
  const tTransformedPoints moved = TransformCarrierPoints(record_, right_, points_);
  for (std::size_t p = 0; p < points_.size(); ++p) {
    const double xyz[] = {moved.Dynamic[p].X, moved.Dynamic[p].Y, moved.Dynamic[p].Z};
    // Without a solution the labels are emptied, so that no numbers from an earlier side or
    // computation stay beside the present points.
    for (std::size_t k = 0; k < 3; ++k) DynamicLabels[p][k]->setText(moved.Solved ? Q(RealToText10(xyz[k])) : QString());
  }
  // Said once a showing: the next Compute would only say it again.
  if (!moved.Solved && !problemSaid_) {
    problemSaid_ = true;
    platform::ShowMessage(moved.Problem);
  }
  // Cleared after a failure as well: the attempt used the present points, and repeating it with
  // the same input would give the same answer.
  SetPending(false);
}

// The one place that changes pending_, which keeps the flag and the panel's colour in step.
void TGeoTransformPointsForm::SetPending(bool pending) {
  pending_ = pending;
  if (pending) Colour(*NeedPanel, kInvalidColor);
  else platform::ClearBackground(*NeedPanel, QPalette::Window);
}

#include "moc_transform_points_form.cpp"
