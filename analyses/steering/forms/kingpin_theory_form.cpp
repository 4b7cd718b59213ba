/*
 * Lets the user change the kingpin angle of one corner and shows the static, current and adjusted
 * joints and axes side by side. The controls write their choices into one analysis object;
 * ComputeKingpinAxes reads the record's side and fills the static and dynamic readings, and
 * ComputeKingpinAdjustment then fills the adjusted ones and repaints. Most handlers need just the
 * second call, while a new side or range runs both in that order. The adjusted axis can be handed
 * on to a modal form that explains it.
 */
#include "analyses/steering/forms/kingpin_theory_form.h"

#include <cmath>
#include <QApplication>

#include "analyses/steering/forms/kingpin_explain_form.h"
#include "analyses/steering/kingpin_theory_views.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kNameLeft = 4, kNameWidth = 124, kColumnLeft = 130, kColumnWidth = 96, kRow = 14;
// Half-ranges in degrees, in the order of the items in RangeRadioGroup. The group's index picks
// the entry, so the two lists must be changed together.
constexpr int kRanges[] = {5, 10, 15, 20, 30};

int Column(int k) { return kColumnLeft + k * (kColumnWidth + 4); }

}  // namespace

TGeoKingpinTheoryForm::TGeoKingpinTheoryForm(QWidget* parent) : TAnalysisFrameForm("TGeoKingpinTheoryForm", parent) {
  setObjectName("GeoKingpinTheoryForm");
  setWindowTitle("Kingpin Analysis");
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 529, 289});
  const auto caption = [&](const QString& text, int x, int y, int w) {
    NewLabel(DataPanel, "", text, {x, y, w, kRow - 2});
  };
  // Registers the label under its name for Show, whose at() throws on a name that was not made
  // here.
  const auto value = [&](const std::string& name, int x, int y, int w = kColumnWidth) {
    labels_[name] = NewLabel(DataPanel, QString::fromStdString(name), "", {x, y, w, kRow - 2}, tLabelFont::Fixed);
  };
  // The ball joints: static, current, adjusted (each Z says which).
  int k = 0;
  for (const char* axis : {"X-axis fore-aft", "Y-axis lateral", "Z-axis vertical"})
    caption(axis, Column(k++), 4, kColumnWidth);
  int y = 4;
  for (const auto& [joint, letter] : {std::pair{"Upper Ball Joint E", "E"}, std::pair{"Lower Ball Joint B", "B"}}) {
    // The joint's name is placed one row ahead without moving y, because the inner loop advances y
    // itself. The name thus shares a line with the first of its three rows.
    caption(joint, kNameLeft, y + kRow, kNameWidth);
    for (const std::string& prefix :
         {std::string("Point") + letter, std::string("Point") + letter + letter, std::string("Adjust") + letter}) {
      y += kRow;
      // The z label is double width to take the word added by ShowPoint, such as "static" or
      // "dynamic", which tells the three rows apart.
      for (const char* c : {"x", "y", "z"})
        value(prefix + c + "Label", Column(c[0] - 'x'), y, c[0] == 'z' ? 2 * kColumnWidth : kColumnWidth);
    }
    y += 2;
  }
  // The axis: static, current, adjusted.
  y += kRow;
  k = 0;
  for (const char* column : {"Static", "Dynamic", "Adjust Kingpin"}) caption(column, Column(k++), y, kColumnWidth);
  for (const auto& [name, key] : {std::pair{"Kingpin angle", "Kingpin"}, std::pair{"Camber angle", "Camber"},
                                  std::pair{"Spindle angle", "Spindle"}, std::pair{"Offset / Scrub Radius", "Offset"}}) {
    caption(name, kNameLeft, y += kRow, kNameWidth);
    k = 0;
    // Column and key make the name, for example AdjustSpindleLabel, and the two compute methods
    // build the same names to fill them.
    for (const char* column : {"Static", "Dynamic", "Adjust"})
      value(std::string(column) + key + "Label", Column(k++), y);
  }
  // The choices of the change, in two rows of side-by-side groups.
  y += kRow + 2;
  StaDynRadioGroup =
      NewGroup(DataPanel, "StaDynRadioGroup", "Static or Dynamic", {"Static", "Dynamic"}, {kNameLeft, y, 172, 52}, 2);
  // The item order matters: the index is cast straight to tKingpinMaintain, so the captions must
  // follow the order of that enumeration.
  MaintainRadioGroup = NewGroup(DataPanel, "MaintainRadioGroup", "Maintain", {"Upper", "Lower", "Offset"},
                                {kNameLeft + 176, y, 214, 52}, 3);
  AdjConCheckBox = new QCheckBox("Adj Con", DataPanel);
  AdjConCheckBox->setObjectName("AdjConCheckBox");
  AdjConCheckBox->setToolTip("The graph's height range takes in the tire's contact too");
  AdjConCheckBox->setGeometry(kNameLeft + 396, y + 6, 120, 20);
  AnalysisButton = new QPushButton("&Analysis", DataPanel);
  AnalysisButton->setObjectName("AnalysisButton");
  AnalysisButton->setToolTip("The kingpin explained on the adjusted axis");
  AnalysisButton->setGeometry(kNameLeft + 396, y + 28, 90, 23);
  y += 54;
  // Here too the index is cast to an enumeration, tKingpinMovement, and the items must keep its
  // order.
  ModeRadioGroup = NewGroup(DataPanel, "ModeRadioGroup", "Movement Mode", {"Lateral", "A-Arm Plane"},
                            {kNameLeft, y, 220, 52}, 2);
  const int x = kNameLeft + 230;
  caption("Kingpin Adjustment", x, y + 4, 180);
  AdjustEdit = NewEdit(DataPanel, "AdjustEdit", {x, y + 22, 60, 21});
  AdjustEdit->setToolTip("The change of the kingpin angle, degrees");
  AdjustScrollBar = new QScrollBar(Qt::Horizontal, DataPanel);
  AdjustScrollBar->setObjectName("AdjustScrollBar");
  // The bar counts tenths of a degree, so the adjustment can be scrolled from -15 to 15 degrees.
  AdjustScrollBar->setRange(-150, 150);
  AdjustScrollBar->setGeometry(x + 64, y + 24, 190, 17);

  SteerScrollBar = new QScrollBar(Qt::Horizontal, this);
  SteerScrollBar->setObjectName("SteerScrollBar");
  SteerScrollBar->setRange(-300, 300);
  SteerScrollBar->setToolTip("The steer of the cursor, tenths of a degree");
  RangeRadioGroup = NewGroup(this, "RangeRadioGroup", "Range",
                             {"5 degrees", "10 degrees", "15 degrees", "20 degrees", "30 degrees"}, {544, 8, 110, 128});


  connect(StaDynRadioGroup, &TRadioGroup::Click, this, &TGeoKingpinTheoryForm::StaDynRadioGroupClick);
  connect(MaintainRadioGroup, &TRadioGroup::Click, this, &TGeoKingpinTheoryForm::MaintainRadioGroupClick);
  connect(ModeRadioGroup, &TRadioGroup::Click, this, &TGeoKingpinTheoryForm::ModeRadioGroupClick);
  connect(RangeRadioGroup, &TRadioGroup::Click, this, &TGeoKingpinTheoryForm::RangeRadioGroupClick);
  ConnectNumberEdit(AdjustEdit, [this](double v) { AdjustEditChange(v); });
  connect(AdjustScrollBar, &QScrollBar::valueChanged, this, &TGeoKingpinTheoryForm::AdjustScrollBarChange);
  connect(SteerScrollBar, &QScrollBar::valueChanged, this, &TGeoKingpinTheoryForm::SteerScrollBarChange);
  connect(AdjConCheckBox, &QCheckBox::clicked, this, &TGeoKingpinTheoryForm::AdjConCheckBoxClick);
  connect(AnalysisButton, &QPushButton::clicked, this, &TGeoKingpinTheoryForm::AnalysisButtonClick);

  const auto box = [this](const char* name, std::function<void(platform::Canvas&)> paint) {
    auto* b = new TPaintBox(this);
    b->setObjectName(name);
    b->OnPaint = std::move(paint);
    return b;
  };
  RearViewPaintBox = box("RearViewPaintBox", [this](platform::Canvas& canvas) {
    steering::DrawKingpinRear(analysis_, Record.Metric_Units, Multiple(), canvas);
  });
  SideViewPaintBox = box("SideViewPaintBox", [this](platform::Canvas& canvas) {
    steering::DrawKingpinSide(analysis_, Record.Metric_Units, Multiple(), canvas);
  });
  DataViewPaintBox = box("DataViewPaintBox", [this](platform::Canvas& canvas) {
    steering::DrawKingpinData(analysis_, Record.Metric_Units, canvas);
  });
  StackColumn();
  ResizeForm();
}

// Puts the analysis and the controls into the same starting state, then computes. Each starting
// value is written twice, once in the analysis and once in its control, and the two must agree:
// Lower goes with index 1, and the range of 30 with index 4.
void TGeoKingpinTheoryForm::FormSetUp() {
  for (TPaintBox* b : {RearViewPaintBox, SideViewPaintBox, DataViewPaintBox}) b->CanvasFont = Font;
  // Every opening starts from the same choices, whatever the last one left.
  steering::tKingpinTheory& k = analysis_;
  k.Dynamic = false, k.Maintain = steering::tKingpinMaintain::Lower, k.Movement = steering::tKingpinMovement::Lateral;
  k.AdjustValue = 0.0, k.CursorSteer = 0.0, k.AdjCon = false;
  k.RangeMin = -30, k.RangeMax = 30;
  // The flag marks the writes below as the form's own, not the user's.
  following_ = true;
  RangeRadioGroup->SetItemIndex(4);
  // An earlier opening may have left the bar with a narrower range, so it goes back to 300 tenths
  // to match the 30 degrees set above.
  SteerScrollBar->setRange(-300, 300);
  SteerScrollBar->setValue(0);
  StaDynRadioGroup->SetItemIndex(0);
  MaintainRadioGroup->SetItemIndex(1);
  ModeRadioGroup->SetItemIndex(0);
  AdjustScrollBar->setValue(0);
  AdjustEdit->ShowValue(0.0, " 0.000");
  AdjConCheckBox->setChecked(false);
  following_ = false;
  // The axes are read from the record before the adjustment is worked out, and the repaint at the
  // end of the second call shows both.
  ComputeKingpinAxes();
  ComputeKingpinAdjustment();
}

// The adjustment, mode, range and cursor are not reset here as they are in FormSetUp, so the
// user's choices carry over to the other side.
void TGeoKingpinTheoryForm::SideChanged() {
  ComputeKingpinAxes();
  ComputeKingpinAdjustment();
}

void TGeoKingpinTheoryForm::DrawViews() {
  for (TPaintBox* b : {RearViewPaintBox, SideViewPaintBox, DataViewPaintBox}) b->update();
}

// The suffix is added just to a value that was formed, so a missing z reads a plain N/A without
// its "static" or "adjust".
void TGeoKingpinTheoryForm::Show(const std::string& name, double value, const char* suffix) {
  // A value that could not be formed reads N/A, never -99 dressed as a measurement.
  const bool formed = value != -99.0 && std::isfinite(value);
  labels_.at(name)->setText(formed ? QString::fromStdString(RealToText10(value) + suffix) : "N/A");
}

void TGeoKingpinTheoryForm::ShowPoint(const std::string& prefix, const t3Dpoint& p, const char* suffix) {
  Show(prefix + "xLabel", p.X);
  Show(prefix + "yLabel", p.Y);
  Show(prefix + "zLabel", p.Z, suffix);
}

// Reads the side again on each call, then fills the static and dynamic columns. It does not
// repaint, so a caller follows it with ComputeKingpinAdjustment.
void TGeoKingpinTheoryForm::ComputeKingpinAxes() {
  steering::tKingpinTheory& k = analysis_;
  k.ReadSide(Record, RightSide());
  k.ComputeKingpinAxes();
  ShowPoint("PointE", k.Static.E, " static");
  ShowPoint("PointB", k.Static.B, " static");
  ShowPoint("PointEE", k.Current.E, " dynamic");
  ShowPoint("PointBB", k.Current.B, " dynamic");
  Show("StaticKingpinLabel", k.StaticAxis.Kingpin);
  Show("StaticCamberLabel", k.CamberSetting);
  Show("StaticSpindleLabel", k.CamberSetting + k.StaticAxis.Kingpin);
  Show("StaticOffsetLabel", k.StaticAxis.Offset);
  const bool camber = k.CurrentCamber != -99.0;
  Show("DynamicKingpinLabel", k.CurrentAxis.Kingpin);
  Show("DynamicCamberLabel", k.CurrentCamber);
  // The marker must be caught before the sum: -99 plus a kingpin of 8 is -91, which Show would
  // print as a real angle.
  Show("DynamicSpindleLabel", camber ? k.CurrentCamber + k.CurrentAxis.Kingpin : -99.0);
  Show("DynamicOffsetLabel", k.CurrentAxis.Offset);
}

// The common end of the handlers that change a choice. It works on the side already read, fills
// the adjusted readings and repaints.
void TGeoKingpinTheoryForm::ComputeKingpinAdjustment() {
  steering::tKingpinTheory& k = analysis_;
  k.ComputeKingpinAdjustment();
  ShowPoint("AdjustE", k.AdjE, " adjust");
  ShowPoint("AdjustB", k.AdjB, " adjust");
  Show("AdjustKingpinLabel", k.AdjustedAxis.Kingpin);
  Show("AdjustCamberLabel", k.BaseCamber);
  // The same check as for the dynamic spindle: with a base camber of 1.0 and a kingpin of 9.5 it
  // reads 10.5, and without a base camber it reads N/A.
  Show("AdjustSpindleLabel", k.BaseCamber != -99.0 ? k.BaseCamber + k.AdjustedAxis.Kingpin : -99.0);
  Show("AdjustOffsetLabel", k.AdjustedAxis.Offset);
  DrawViews();
}

void TGeoKingpinTheoryForm::StaDynRadioGroupClick() {
  if (Quiet()) return;
  // Index 1 is Dynamic; the static state stands for any other index, including -1 for no choice.
  analysis_.Dynamic = StaDynRadioGroup->ItemIndex() == 1;
  ComputeKingpinAdjustment();
}

void TGeoKingpinTheoryForm::MaintainRadioGroupClick() {
  if (Quiet()) return;
  analysis_.Maintain = static_cast<steering::tKingpinMaintain>(MaintainRadioGroup->ItemIndex());
  ComputeKingpinAdjustment();
}

void TGeoKingpinTheoryForm::ModeRadioGroupClick() {
  if (Quiet()) return;
  analysis_.Movement = static_cast<steering::tKingpinMovement>(ModeRadioGroup->ItemIndex());
  ComputeKingpinAdjustment();
}

// The typed value is used unrounded while the bar shows the nearest tenth: 2.34 sets position 23.
// A typed 20 leaves the bar at its end, 150, and the adjustment is still 20 degrees.
void TGeoKingpinTheoryForm::AdjustEditChange(double value) {
  if (Quiet()) return;
  analysis_.AdjustValue = value;
  following_ = true;
  AdjustScrollBar->setValue(static_cast<int>(std::lround(10.0 * value)));
  following_ = false;
  ComputeKingpinAdjustment();
}

// Position -35 becomes -3.5 degrees, written into the edit with one decimal and padded to seven
// characters.
void TGeoKingpinTheoryForm::AdjustScrollBarChange(int position) {
  if (Quiet()) return;
  analysis_.AdjustValue = position * 0.1;
  following_ = true;
  AdjustEdit->ShowValue(analysis_.AdjustValue, QString("%1").arg(analysis_.AdjustValue, 7, 'f', 1));
  following_ = false;
  ComputeKingpinAdjustment();
}

// The choice concerns the height range of the graph, but it takes the same path as the others,
// which also brings the repaint.
void TGeoKingpinTheoryForm::AdjConCheckBoxClick() {
  if (Quiet()) return;
  analysis_.AdjCon = AdjConCheckBox->isChecked();
  ComputeKingpinAdjustment();
}

void TGeoKingpinTheoryForm::SteerScrollBarChange(int position) {
  if (Quiet()) return;
  // Tenths of a degree again: position 125 puts the cursor at 12.5 degrees.
  analysis_.CursorSteer = position * 0.1;
  ComputeKingpinAdjustment();
}

// Sets a range symmetric about zero and brings the cursor inside it. Unlike the other control
// handlers, it computes the axes again before the adjustment.
void TGeoKingpinTheoryForm::RangeRadioGroupClick() {
  if (Quiet()) return;
  const int index = RangeRadioGroup->ItemIndex();
  // A group without a choice gives -1, which must not reach the table.
  if (index < 0 || index >= static_cast<int>(std::size(kRanges))) return;
  steering::tKingpinTheory& k = analysis_;
  k.RangeMin = -kRanges[index], k.RangeMax = kRanges[index];
  // The cursor stays within the new range.
  following_ = true;
  // Narrowing the range makes the bar pull its own value in: a cursor at position 250 becomes 100
  // when 10 degrees is chosen. The flag is up because that move fires valueChanged.
  SteerScrollBar->setRange(10 * k.RangeMin, 10 * k.RangeMax);
  following_ = false;
  // Read back only after setRange, so that the cursor takes the value the bar was limited to, 10.0
  // degrees in that case.
  k.CursorSteer = SteerScrollBar->value() * 0.1;
  ComputeKingpinAxes();
  ComputeKingpinAdjustment();
}

void TGeoKingpinTheoryForm::AnalysisButtonClick() {
  if (!Ready()) return;
  // The explanation of the adjusted axis, on the current contact and camber in either state.
  TGeoKingpinExplainForm form(QApplication::activeWindow());
  // Everything is handed over before ShowModal, since the explanation reads these members when it
  // is set up. The form is a local object and goes when the dialog closes, and nothing is copied
  // back from it.
  form.Record = Record;
  form.Font = Font;
  form.RightIn = RightSide();
  form.AdjB = analysis_.AdjB, form.AdjE = analysis_.AdjE;
  form.ContactIn = analysis_.Current.N, form.CamberIn = analysis_.CurrentCamber;
  platform::ShowModal(form);
}

void TGeoKingpinTheoryForm::BeforeHelp() {
  // The steering listings at 0 and 10 degrees about both axes, said in one box.
  const steering::tKingpinTheory& k = analysis_;
  // Two line breaks leave one blank line between the listings.
  const std::string gap = std::string(platform::kLineBreak) + platform::kLineBreak;
  // The two rotate listings come first and the two adjust listings after the sentence between
  // them, each pair at 0 and then 10 degrees. The text does not depend on the cursor's steer being
  // at either angle, as both are passed in.
  platform::ShowMessage(k.RotateJigDetails(0.0) + gap + k.RotateJigDetails(10.0) + gap +
                        "Now do AdjustJig with altered suspension" + gap + k.AdjustJigDetails(0.0) + gap +
                        k.AdjustJigDetails(10.0));
}

#include "moc_kingpin_theory_form.cpp"
