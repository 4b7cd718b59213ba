/*
 * Computes and shows the first and second derivatives of suspension points and roll-centre height
 * for one side of the car. ComputeAll is the full path: it loads the side's points, computes the
 * arms, then the instant centres, and ends with the derivatives. Typing or scrolling an arm length
 * takes the short path, which changes that length in Derivatives and runs only ShowDerivatives.
 * Value labels are kept in a map by name, and the methods build those names from the same row
 * tables as the constructor, so the tables and the names must stay in step.
 */
#include "analyses/rollcentre/forms/stable_derivative_form.h"

#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 532;
constexpr int kRow = 18, kCaptionWidth = 130, kValueWidth = 110;
// Position 0 stands for the computed length; the ends give half and two and a half times that
// length.
constexpr int kScrollMinimum = -50, kScrollMaximum = 150;

// The value rows of both panels: caption, first and second value label names (the
// difference panel's begin "Diff" where the derivative panel's begin "Deriv").
struct tRow {
  const char* Caption;
  const char* One;
  const char* Two;
};
// The order is fixed: three Y rows, then three Z rows, each as upper, lower, wheel.
// ShowDerivatives works out the point and the axis from the row index alone.
constexpr tRow kPointRows[] = {
    {"Upper Ball Joint Y", "UpperOneY", "UpperTwoY"}, {"Lower Ball Joint Y", "LowerOneY", "LowerTwoY"},
    {"Locked Wheel Y", "WheelOneY", "WheelTwoY"},     {"Upper Ball Joint Z", "UpperOneZ", "UpperTwoZ"},
    {"Lower Ball Joint Z", "LowerOneZ", "LowerTwoZ"}, {"Locked Wheel Z", "WheelOneZ", "WheelTwoZ"},
};
// These are the middle parts of the label names, in the order of the texts that ComputeAll lists:
// centre, inclination, angle, length, height. Changing the order here without changing it there
// puts values in the wrong labels.
constexpr const char* kViewRows[] = {"YZ", "Incline", "Angle", "Length", "RC"};
constexpr const char* kSideRows[] = {"XZ", "Incline", "Angle", "Length", "PitchCenter"};

// Converts with 180 / pi, so 0.1 radian shows as about 5.73 degrees. The no-value mark is passed
// on unmultiplied, because scaling would turn it into another number that no longer reads as the
// mark.
std::string Degrees(double radians) {
  return (radians == kDerivativeNoValue ? ResultText10(radians) : R10(radians * 57.29577951308232)) + " degrees";
}
// A value that could not be formed shows as the mark it is.
std::string Scaled(double value, double divisor) {
  // A zero divisor also gives the mark, so no division by zero takes place.
  return value == kDerivativeNoValue || divisor == 0.0 ? ResultText15(kDerivativeNoValue) : ResultText15(value / divisor);
}

}  // namespace

// Builds each label once with an empty value text; the numbers arrive when the form is activated.
// userControl_ is still false here, so the edit, scroll and side handlers do nothing yet.
TGeoRCstableDerivativeForm::TGeoRCstableDerivativeForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCstableDerivativeForm");
  setWindowTitle("Roll Center Derivative Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  const auto label = [this](QWidget* panel, const std::string& name, const QString& caption, const QRect& bounds) {
    QLabel* l = NewLabel(panel, QString::fromStdString(name), caption, bounds, tLabelFont::Fixed);
    // Only named labels go into the map. The code that fills them looks names up with at(), which
    // throws for a name that was not registered here.
    if (!name.empty()) labels_[name] = l;
    return l;
  };

  DerivativePanel = NewPanel(this, "DerivativePanel", {8, 8, 529, 232});
  label(DerivativePanel, "", "First Derivative", {kCaptionWidth, 0, kValueWidth, kRow});
  label(DerivativePanel, "", "Second Derivative", {kCaptionWidth + kValueWidth, 0, kValueWidth, kRow});
  label(DerivativePanel, "DerivSideLabel", "", {kCaptionWidth + 2 * kValueWidth, 0, kValueWidth, kRow});
  int y = kRow;
  for (const tRow& row : kPointRows) {
    label(DerivativePanel, "", row.Caption, {0, y, kCaptionWidth, kRow});
    label(DerivativePanel, std::string("Deriv") + row.One + "Label", "", {kCaptionWidth, y, kValueWidth, kRow});
    label(DerivativePanel, std::string("Deriv") + row.Two + "Label", "",
          {kCaptionWidth + kValueWidth, y, kValueWidth, kRow});
    y += kRow;
  }
  // This row has three values, for upper arm, lower arm and wheel, in wider columns at x = 130,
  // 260 and 390, so that the word "degrees" has room.
  label(DerivativePanel, "", "Inclination angle", {0, y, kCaptionWidth, kRow});
  label(DerivativePanel, "DerivUpperInclineLabel", "", {kCaptionWidth, y, kValueWidth + 20, kRow});
  label(DerivativePanel, "DerivLowerInclineLabel", "", {kCaptionWidth + kValueWidth + 20, y, kValueWidth + 20, kRow});
  label(DerivativePanel, "DerivWheelInclineLabel", "",
        {kCaptionWidth + 2 * kValueWidth + 40, y, kValueWidth + 20, kRow});
  y += kRow;
  label(DerivativePanel, "", "Roll Center height", {0, y, kCaptionWidth, kRow});
  label(DerivativePanel, "DerivRConeLabel", "", {kCaptionWidth, y, kValueWidth, kRow});
  // This string is the key that ShowDerivatives looks up, so a new name has to be given in both
  // places.
  label(DerivativePanel, "DericRCtwoLabel", "", {kCaptionWidth + kValueWidth, y, kValueWidth, kRow});
  label(DerivativePanel, "DerivPLabel", "", {kCaptionWidth + 2 * kValueWidth, y, kValueWidth, kRow});
  label(DerivativePanel, "DerivQLabel", "", {kCaptionWidth + 3 * kValueWidth, y, kValueWidth, kRow});
  y += kRow + 4;
  label(DerivativePanel, "", "Upper", {0, y, 60, kRow});
  UpperEdit = NewEdit(DerivativePanel, "UpperEdit", {60, y, 80, 22});
  UpperScrollBar = NewScrollBar(DerivativePanel, "UpperScrollBar", kScrollMinimum, kScrollMaximum, {150, y, 80, 20});
  y += 26;
  label(DerivativePanel, "", "Lower", {0, y, 60, kRow});
  LowerEdit = NewEdit(DerivativePanel, "LowerEdit", {60, y, 80, 22});
  LowerScrollBar = NewScrollBar(DerivativePanel, "LowerScrollBar", kScrollMinimum, kScrollMaximum, {150, y, 80, 20});

  DifferencePanel = NewPanel(this, "DifferencePanel", {8, 248, 620, 276});
  label(DifferencePanel, "", "First Difference", {kCaptionWidth, 0, 130, kRow});
  label(DifferencePanel, "", "Second Difference", {kCaptionWidth + 130, 0, 130, kRow});
  y = kRow;
  for (const tRow& row : kPointRows) {
    label(DifferencePanel, "", row.Caption, {0, y, kCaptionWidth, kRow});
    label(DifferencePanel, std::string("Diff") + row.One + "Label", "", {kCaptionWidth, y, 130, kRow});
    label(DifferencePanel, std::string("Diff") + row.Two + "Label", "", {kCaptionWidth + 130, y, 130, kRow});
    y += kRow;
  }
  label(DifferencePanel, "", "Roll Center height", {0, y, kCaptionWidth, kRow});
  label(DifferencePanel, "DiffRConeLabel", "", {kCaptionWidth, y, 130, kRow});
  label(DifferencePanel, "DiffRCtwoLabel", "", {kCaptionWidth + 130, y, 130, kRow});
  label(DifferencePanel, "DiffWheelLocusLabel", "", {kCaptionWidth + 260, y, 130, kRow});
  y += kRow;
  label(DifferencePanel, "", "Geometric Analysis", {0, y, 200, kRow});
  y += kRow;
  // The front view comes first, then the side view, each taking two rows of height.
  for (const bool front : {true, false}) {
    label(DifferencePanel, "", front ? "Front View" : "Side-View", {0, y, kCaptionWidth, kRow});
    label(DifferencePanel, "", "Instant Center", {0, y + kRow, kCaptionWidth, kRow});
    const char* const* rows = front ? kViewRows : kSideRows;
    for (int k = 0; k < 5; ++k) {
      const std::string name = std::string(front ? "FrontView" : "SideView") + rows[k] + "Label";
      // Five values fill a grid three wide. For k = 4 the column is 4 % 3 = 1 and the row 4 / 3 =
      // 1, so it lands at x = 290 on the second row.
      label(DifferencePanel, name, "", {kCaptionWidth + (k % 3) * 160, y + (k / 3) * kRow, k == 0 ? 200 : 160, kRow});
    }
    y += 2 * kRow;
  }

  DoneButton = NewBoldButton("DoneButton", "&Done");
  DoneButton->setParent(this);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setParent(this);
  // Right is item 0, and ShowArms relies on that order to pick the side.
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"Right", "Left"}, {0, 88, 80, 60});
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] {
    // Puts the height back to its opening value and keeps the width, then lays the controls out
    // again to match.
    resize(width(), kFormHeight);
    LayoutControls();
    platform::ShowMessage("Help is NYI");
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    // A change of side runs the whole computation, so lengths that were typed or scrolled give way
    // to the computed ones of the new side.
    if (userControl_) ComputeAll();
  });
  // Makes the handler for one arm length. It goes only to ShowDerivatives, because the full path
  // through ShowArms would put the computed length back over the typed one.
  const auto edited = [this](double& length) {
    return [this, &length](double value) {
      if (!userControl_) return;
      length = value;
      ShowDerivatives();
    };
  };
  connect(UpperEdit, &TNumberEdit::ValueEdited, this, edited(Derivatives.UpperLength));
  connect(LowerEdit, &TNumberEdit::ValueEdited, this, edited(Derivatives.LowerLength));
  connect(UpperScrollBar, &QScrollBar::valueChanged, this, [this](int p) { ScrollBarChange(true, p); });
  connect(LowerScrollBar, &QScrollBar::valueChanged, this, [this](int p) { ScrollBarChange(false, p); });
  LayoutControls();
}

// Returns nullptr for an unknown name, unlike the at() lookups used when filling the labels.
QLabel* TGeoRCstableDerivativeForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

void TGeoRCstableDerivativeForm::FormActivate() {
  userControl_ = false;
  // Cleared so that each activation reports the arm messages once again.
  armMessagesSaid_ = false;
  setWindowTitle(QString::fromStdString("Roll Center Derivative Analysis for " + Record.Suspension_File_Name));
  {
    // Blocked because ComputeAll is called just below; the choice of side should not start a
    // computation of its own.
    const QSignalBlocker quiet(SideRadioGroup);
    SideRadioGroup->SetItemIndex(0);
  }
  ComputeAll();
  LayoutControls();
  userControl_ = true;
}

void TGeoRCstableDerivativeForm::LayoutControls() {
  const int left = width() - 88;
  DoneButton->setGeometry(left, 8, 80, 33);
  HelpButton->setGeometry(left, 48, 80, 33);
  SideRadioGroup->move(left, 88);
  // The panel follows the window but stops at 720. At a width of 640 it is 529, which leaves 529 -
  // 448 = 81 for each scroll bar; the bars never go below 20.
  const int panelWidth = std::min(720, std::max(0, width() - 111));
  DerivativePanel->resize(panelWidth, DerivativePanel->height());
  const int barWidth = std::max(20, panelWidth - 448);
  UpperScrollBar->resize(barWidth, UpperScrollBar->height());
  LowerScrollBar->resize(barWidth, LowerScrollBar->height());
}

// The order counts: ShowArms loads the points of the chosen side, CalculateGeometry works on them,
// and ShowDerivatives uses the arm lengths. Messages raised on the way are gathered by InOneBox.
void TGeoRCstableDerivativeForm::ComputeAll() {
  platform::InOneBox([this] {
    ShowArms();
    Derivatives.CalculateGeometry();
    const auto set = [this](const std::string& name, const std::string& text) {
      labels_.at(name)->setText(QString::fromStdString(text));
    };
    set("DerivWheelInclineLabel", Degrees(Derivatives.WheelIncline));
    const tViewTexts& f = Derivatives.FrontTexts;
    const tViewTexts& s = Derivatives.SideTexts;
    const std::string front[] = {f.Centre, f.Incline, f.Angle, f.Length, f.Height};
    const std::string side[] = {s.Centre, s.Incline, s.Angle, s.Length, s.Height};
    for (int k = 0; k < 5; ++k) {
      set(std::string("FrontView") + kViewRows[k] + "Label", front[k]);
      set(std::string("SideView") + kSideRows[k] + "Label", side[k]);
    }
    ShowDerivatives();
  });
}

void TGeoRCstableDerivativeForm::ShowArms() {
  // An index of 0 or below means the right side, so having no choice made also gives right.
  const bool right = SideRadioGroup->ItemIndex() <= 0;
  labels_.at("DerivSideLabel")->setText(right ? "Right side" : "Left side");
  // The arm messages belong to the opening: scrolling or changing sides does not repeat them.
  Derivatives.LoadPoints(Record, right);
  Derivatives.CalculateArms(!armMessagesSaid_);
  armMessagesSaid_ = true;
  labels_.at("DerivUpperInclineLabel")->setText(QString::fromStdString(Degrees(Derivatives.UpperIncline)));
  labels_.at("DerivLowerInclineLabel")->setText(QString::fromStdString(Degrees(Derivatives.LowerIncline)));
  // The edits show the computed lengths; the scroll bars start again from them.
  const QSignalBlocker upper(UpperScrollBar), lower(LowerScrollBar);
  // On a change of side userControl_ is true, so an unblocked reset would reach ScrollBarChange
  // and recompute in the middle of this update.
  UpperScrollBar->setValue(0);
  LowerScrollBar->setValue(0);
  UpperEdit->ShowValue(Derivatives.UpperLength, QString::fromStdString(ResultText10(Derivatives.UpperLength)));
  LowerEdit->ShowValue(Derivatives.LowerLength, QString::fromStdString(ResultText10(Derivatives.LowerLength)));
}

// Recomputes from the arm lengths now in Derivatives and refreshes both panels. It has its own
// InOneBox because the edits and scroll bars call it without going through ComputeAll.
void TGeoRCstableDerivativeForm::ShowDerivatives() {
  tStableDerivatives& d = Derivatives;
  platform::InOneBox([&d] { d.CalculateDerivatives(); });
  const auto set = [this](const std::string& name, const std::string& text) {
    labels_.at(name)->setText(QString::fromStdString(text));
  };
  const tPointDerivatives* points[] = {&d.Upper, &d.Lower, &d.Wheel};
  // Row k = 4, for example, gives 4 % 3 = 1, the lower ball joint, and since 4 is not below 3 its
  // Z values, which matches "Lower Ball Joint Z" in kPointRows.
  for (int k = 0; k < 6; ++k) {
    const tPointDerivatives& p = *points[k % 3];
    const bool y = k < 3;
    // The derivative panel shows these as they are. The difference panel divides the first by LN
    // and the second by LN squared: with LN = 2, values of 6 and 6 show there as 3 and 1.5.
    const double one = y ? p.Y1 : p.Z1, two = y ? p.Y2 : p.Z2;
    set(std::string("Deriv") + kPointRows[k].One + "Label", ResultText10(one));
    set(std::string("Deriv") + kPointRows[k].Two + "Label", ResultText10(two));
    set(std::string("Diff") + kPointRows[k].One + "Label", Scaled(one, d.LN));
    set(std::string("Diff") + kPointRows[k].Two + "Label", Scaled(two, d.LN * d.LN));
  }
  set("DerivPLabel", "P =" + ResultText10(d.P));
  set("DerivQLabel", "Q =" + ResultText10(d.Q));
  set("DerivRConeLabel", ResultText10(d.RollCentre1));
  set("DericRCtwoLabel", ResultText10(d.RollCentre2));
}

void TGeoRCstableDerivativeForm::ScrollBarChange(bool upper, int position) {
  // Nothing happens while the form is being filled or when Closed is false.
  if (!userControl_ || !Derivatives.Closed) return;
  tStableDerivatives& d = Derivatives;
  // Starts from the stored base, not from the current length, so repeated scrolling does not add
  // up. With a base of 10 the two ends of the bar give 5 and 25.
  const double length = tStableDerivatives::ScrolledLength(upper ? d.UpperBase : d.LowerBase, position);
  (upper ? d.UpperLength : d.LowerLength) = length;
  TNumberEdit* edit = upper ? UpperEdit : LowerEdit;
  edit->ShowValue(length, QString::fromStdString(R10(length)));
  // Called directly because the new length was written into Derivatives above, not passed through
  // the edit's handler.
  ShowDerivatives();
}

#include "moc_stable_derivative_form.cpp"
