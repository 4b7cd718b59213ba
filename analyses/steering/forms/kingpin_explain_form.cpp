/*
 * Shows how the points H, K and N stand to an axis handed in by the caller, and how they move when
 * the upright is steered. The caller fills the joints, contact, camber and side first; FormSetUp
 * copies them into the explanation object, then explains the axis and after it the steering. Later
 * changes of the steer rerun only the steering part, which ends by repainting the three views. The
 * edit and the scroll bar drive the same Steer value, and following_ keeps one from answering the
 * other.
 */
#include "analyses/steering/forms/kingpin_explain_form.h"

#include <cmath>
#include <numbers>

#include "analyses/steering/kingpin_explain_views.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

// kPanelHeight sizes the data panel and also sets where LayOutMore starts the views, so a row
// added to the panel may need it raised.
constexpr int kNameLeft = 4, kNameWidth = 124, kColumnLeft = 130, kColumnWidth = 96, kRow = 15, kPanelHeight = 330;

int Column(int k) { return kColumnLeft + k * (kColumnWidth + 4); }

// The N/A text is padded to ten characters so that it fills a column of that width where two
// values are joined in one label.
std::string Value(double v) { return v == -99.0 || !std::isfinite(v) ? "       N/A" : RealToText10(v); }

}  // namespace

TGeoKingpinExplainForm::TGeoKingpinExplainForm(QWidget* parent) : TAnalysisFrameForm("TGeoKingpinExplainForm", parent) {
  setObjectName("GeoKingpinExplainForm");
  setWindowTitle("Explain Kingpin");
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 529, kPanelHeight});
  const auto caption = [&](const QString& text, int x, int y, int w) {
    NewLabel(DataPanel, "", text, {x, y, w, kRow - 2});
  };
  const auto value = [&](const std::string& name, int x, int y, int w = kColumnWidth) {
    labels_[name] = NewLabel(DataPanel, QString::fromStdString(name), "", {x, y, w, kRow - 2}, tLabelFont::Fixed);
  };
  int k = 0;
  for (const char* axis : {"X-axis fore-aft", "Y-axis lateral", "Z-axis vertical"})
    caption(axis, Column(k++), 4, kColumnWidth);
  int y = 4;
  for (const auto& [joint, letter] : {std::pair{"Upper Ball Joint E", "E"}, std::pair{"Lower Ball Joint B", "B"}}) {
    caption(joint, kNameLeft, y += kRow, kNameWidth);
    // The z label gets double width because ExplainKingpinAxis adds the word "adjust" after its
    // number.
    for (const char* c : {"x", "y", "z"})
      value(std::string("Point") + letter + c + "Label", Column(c[0] - 'x'), y,
            c[0] == 'z' ? 2 * kColumnWidth : kColumnWidth);
  }
  caption("Adjust Kingpin", kNameLeft, y += kRow + 4, kNameWidth);
  for (const auto& [name, key] : {std::pair{"Caster angle", "Caster"}, std::pair{"Kingpin angle", "Kingpin"},
                                  std::pair{"Camber angle", "Camber"}, std::pair{"Spindle angle", "Spindle"},
                                  std::pair{"Offset / Scrub Radius", "Offset"}}) {
    caption(name, kNameLeft, y += kRow, kNameWidth);
    value(std::string("Adjust") + key + "Label", Column(0), y);
  }
  // Each point's distance from the axes, and its move at the steer.
  y += kRow + 4;
  // The buttons are made before the loop because the loop places them, each at the end of its own
  // point's row; N has none.
  HubCenButton = new QPushButton("&Hub Cen", DataPanel);
  HubCenButton->setObjectName("HubCenButton");
  HubExtButton = new QPushButton("Hub Ext", DataPanel);
  HubExtButton->setObjectName("HubExtButton");
  for (const char* point : {"H", "K", "N"}) {
    caption(QString(point) + " to Axis", kNameLeft, y += kRow, kNameWidth);
    value(std::string("Axis") + point + "valueLabel", Column(0), y);
    value(std::string("Dist") + point + "valueLabel", Column(1), y);
    value(std::string("Dummy") + point + "Label", Column(2), y);
    if (point[0] != 'N') (point[0] == 'H' ? HubCenButton : HubExtButton)->setGeometry(Column(3), y - 3, 90, 21);
  }
  // These labels are two columns wide since each holds two numbers joined: a slope with its angle,
  // and a sine with its angle.
  for (const char* point : {"H", "K", "N"}) {
    caption(QString("  slope ") + point, kNameLeft, y += kRow, kNameWidth);
    value(std::string("Slope") + point + "Label", Column(0), y, 2 * kColumnWidth);
    value(std::string("Extra") + point + "Label", Column(2), y, 2 * kColumnWidth);
  }
  caption("Steer angle", kNameLeft, y += kRow + 8, kNameWidth);
  SteerEdit = NewEdit(DataPanel, "SteerEdit", {Column(0), y - 2, 60, 21});
  SteerEdit->setToolTip("The toe steer of the upright, degrees");
  SteerScrollBar = new QScrollBar(Qt::Horizontal, DataPanel);
  SteerScrollBar->setObjectName("SteerScrollBar");
  // The bar counts tenths of a degree, so it spans -30 to 30 degrees.
  SteerScrollBar->setRange(-300, 300);
  SteerScrollBar->setGeometry(Column(0) + 64, y, 2 * kColumnWidth, 17);
  DebugCheckBox = new QCheckBox("Debug", DataPanel);
  DebugCheckBox->setObjectName("DebugCheckBox");
  DebugCheckBox->setGeometry(Column(3), y - 2, 80, 20);
  caption("dCamber", kNameLeft, y += kRow + 8, kNameWidth);
  // Four columns wide, to hold the three 15-character values that ExplainSteering joins here.
  value("dCamberValueLabel", Column(0), y, 4 * kColumnWidth);

  ConnectNumberEdit(SteerEdit, [this](double v) { SteerEditChange(v); });
  connect(SteerScrollBar, &QScrollBar::valueChanged, this, &TGeoKingpinExplainForm::SteerScrollBarChange);
  // The clicked signal comes from the user and not from setChecked. The views read the box's state
  // while painting, and ExplainSteering ends in the repaint that makes a change visible.
  connect(DebugCheckBox, &QCheckBox::clicked, this, [this] {
    if (Ready()) ExplainSteering();
  });
  connect(HubCenButton, &QPushButton::clicked, this, [this] {
    if (Ready()) platform::ShowMessage(explanation_.HubCenText());
  });
  connect(HubExtButton, &QPushButton::clicked, this, [this] {
    if (Ready()) platform::ShowMessage(explanation_.HubExtText());
  });

  // The view is captured by value because the paint lambda outlives this call.
  const auto box = [this](const char* name, steering::tExplainView view) {
    auto* b = new TPaintBox(this);
    b->setObjectName(name);
    b->OnPaint = [this, view](platform::Canvas& canvas) {
      steering::DrawKingpinExplanation(explanation_, view, DebugCheckBox->isChecked(), Record.Metric_Units, canvas);
    };
    return b;
  };
  PlanViewPaintBox = box("PlanViewPaintBox", steering::tExplainView::Plan);
  RearViewPaintBox = box("RearViewPaintBox", steering::tExplainView::Rear);
  SideViewPaintBox = box("SideViewPaintBox", steering::tExplainView::Side);
  StackColumn();
  ResizeForm();
}

// The 32 taken from the width is four gaps of 8, at both edges and between the views. A form 1000
// wide gives views of 968 / 3 = 322 at x 8, 338 and 668, starting at y 8 + 330 + 8 = 346. The
// height never falls below 16, however short the form is.
void TGeoKingpinExplainForm::LayOutMore() {
  // The three views share the width below the panel.
  const int top = 8 + kPanelHeight + 8, w = (width() - 32) / 3, h = std::max(16, height() - top - 8);
  int x = 8;
  for (TPaintBox* b : {PlanViewPaintBox, RearViewPaintBox, SideViewPaintBox}) {
    b->setGeometry(x, top, w, h);
    x += w + 8;
  }
}

void TGeoKingpinExplainForm::FormSetUp() {
  for (TPaintBox* b : {PlanViewPaintBox, RearViewPaintBox, SideViewPaintBox}) b->CanvasFont = Font;
  steering::tKingpinExplanation& x = explanation_;
  x.ReadSide(Record, RightIn);
  // Assigned after ReadSide, so the caller's joints, contact and camber stand whatever the record
  // held.
  x.AdjB = AdjB, x.AdjE = AdjE, x.ContactIn = ContactIn, x.CamberIn = CamberIn;
  x.Steer = 0.0;
  following_ = true;
  SteerEdit->ShowValue(0.0, " 0.000");
  SteerScrollBar->setValue(0);
  following_ = false;
  // The axis comes first and does not repaint; ExplainSteering follows and draws the views once
  // with both parts done.
  ExplainKingpinAxis();
  ExplainSteering();
}

void TGeoKingpinExplainForm::DrawViews() {
  for (TPaintBox* b : {PlanViewPaintBox, RearViewPaintBox, SideViewPaintBox}) b->update();
}

void TGeoKingpinExplainForm::Show(const std::string& name, const std::string& text) {
  labels_.at(name)->setText(QString::fromStdString(text));
}

// Fills the readings that do not depend on the steer, which is why the steer handlers leave it
// out.
void TGeoKingpinExplainForm::ExplainKingpinAxis() {
  steering::tKingpinExplanation& x = explanation_;
  x.ExplainKingpinAxis();
  for (const auto& [letter, p] : {std::pair{"E", &x.AdjE}, std::pair{"B", &x.AdjB}}) {
    Show(std::string("Point") + letter + "xLabel", Value(p->X));
    Show(std::string("Point") + letter + "yLabel", Value(p->Y));
    Show(std::string("Point") + letter + "zLabel", Value(p->Z) + " adjust");
  }
  Show("AdjustCasterLabel", Value(x.Adjusted.Caster));
  Show("AdjustKingpinLabel", Value(x.Adjusted.Kingpin));
  Show("AdjustCamberLabel", Value(x.CamberSetting));
  // The spindle angle is the sum of the two angles shown above it: a camber setting of -0.5 with a
  // kingpin of 8.0 reads 7.5.
  Show("AdjustSpindleLabel", Value(x.CamberSetting + x.Adjusted.Kingpin));
  Show("AdjustOffsetLabel", Value(x.Adjusted.Offset));
  for (const auto& [letter, e] : {std::pair{"H", &x.H}, std::pair{"K", &x.K}, std::pair{"N", &x.N}}) {
    Show(std::string("Axis") + letter + "valueLabel", Value(e->Axis));
    Show(std::string("Dist") + letter + "valueLabel", Value(e->Dist));
  }
}

void TGeoKingpinExplainForm::ExplainSteering() {
  steering::tKingpinExplanation& x = explanation_;
  x.ExplainSteering();
  Show("dCamberValueLabel", RealToText15(x.SteeredCamber) + RealToText15(x.CamberRate) + RealToText15(x.CamberAngle));
  constexpr double kDeg = 180.0 / std::numbers::pi;
  for (const auto& [letter, e] : {std::pair{"H", &x.H}, std::pair{"K", &x.K}, std::pair{"N", &x.N}}) {
    const std::string l = letter;
    // Without a fore-aft move there is no slope; the move's other values stay as last formed.
    if (!e->SlopeFormed) {
      Show("Slope" + l + "Label", "     N/A");
      continue;
    }
    Show("Slope" + l + "Label", Value(e->Slope) + Value(steering::SlopeAngle(e->Slope)));
    // The angle is shown with its sign turned: a sine of 0.5 reads -30 degrees. A sine outside -1
    // to 1 makes asin return NaN, which Value shows as N/A.
    Show("Extra" + l + "Label", Value(e->Sin) + Value(-std::asin(e->Sin) * kDeg));
    // The move is given per unit of SteerDist, so 0.02 over 0.5 reads 0.04. At 0.001 or less the
    // division is left out and the label reads N/A.
    Show("Dummy" + l + "Label", e->SteerDist > 0.001 ? Value(e->Move / e->SteerDist) : Value(-99.0));
  }
  DrawViews();
}

// Typing 2.34 explains the steer at 2.34 and sets the bar to the nearest tenth, position 23.
// Without the flag the bar's handler would replace the typed 2.34 with 2.3.
void TGeoKingpinExplainForm::SteerEditChange(double value) {
  if (following_ || !Ready()) return;
  explanation_.Steer = value;
  following_ = true;
  SteerScrollBar->setValue(static_cast<int>(std::lround(10.0 * value)));
  following_ = false;
  ExplainSteering();
}

void TGeoKingpinExplainForm::SteerScrollBarChange(int position) {
  if (following_ || !Ready()) return;
  explanation_.Steer = position * 0.1;
  following_ = true;
  // The text is padded to seven characters with three decimals, so position 23 is shown as 2.300
  // behind two spaces.
  SteerEdit->ShowValue(explanation_.Steer, QString("%1").arg(explanation_.Steer, 7, 'f', 3));
  following_ = false;
  ExplainSteering();
}

#include "moc_kingpin_explain_form.cpp"
