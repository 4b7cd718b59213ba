/*
 * Builds a panel of labels for one corner's steering axis in three frames and fills it from a
 * single analysis of the record. The constructor creates each value label under a composed name,
 * and the Show methods later find it by composing the same name, so both sides have to agree.
 * FormSetUp and SideChanged run Analyse, which writes the labels and then asks both paint boxes to
 * repaint. The boxes read Result() and Multiple() when they paint, so a repaint by itself does not
 * analyse again.
 */
#include "analyses/steering/forms/tire_plane_form.h"

#include "analyses/steering/tire_plane_views.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

// Columns start at 130, 230, 330 and 430, a step of 96 plus a gap of 4, so the fourth ends at 526,
// inside the 529 wide panel.
constexpr int kNameLeft = 4, kNameWidth = 124, kColumnLeft = 130, kColumnWidth = 96, kRow = 16;

int Column(int k) { return kColumnLeft + k * (kColumnWidth + 4); }

}  // namespace

TGeoTirePlaneForm::TGeoTirePlaneForm(QWidget* parent) : TAnalysisFrameForm("TGeoTirePlaneForm", parent) {
  setObjectName("GeoTirePlaneForm");
  setWindowTitle("Tire Plane Analysis");
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 529, 257});
  const auto caption = [&](const QString& text, int x, int y, int w) {
    NewLabel(DataPanel, "", text, {x, y, w, kRow - 2});
  };
  // Show looks names up with at(), which throws for one that was not registered here.
  const auto value = [&](const std::string& name, int x, int y) {
    labels_[name] =
        NewLabel(DataPanel, QString::fromStdString(name), "", {x, y, kColumnWidth, kRow - 2}, tLabelFont::Fixed);
  };
  // The ball joints: current, in the tire plane, in the spinning tire.
  int k = 0;
  for (const char* axis : {"X-axis fore-aft", "Y-axis lateral", "Z-axis vertical"})
    caption(axis, Column(k++), 4, kColumnWidth);
  int y = 4 + kRow;
  // Names are prefix, axis letter and Label: for E they give PointExLabel, PointEExLabel and
  // SpinExLabel. The doubled letter marks the tire plane.
  for (const auto& [joint, letter] : {std::pair{"Upper Ball Joint E", "E"}, std::pair{"Lower Ball Joint B", "B"}}) {
    caption(joint, kNameLeft, y, kNameWidth);
    for (const auto& [frame, prefix] : {std::pair{"  Chassis", std::string("Point") + letter},
                                        std::pair{"  Tire plane", std::string("Point") + letter + letter},
                                        std::pair{"  Tire Spin", std::string("Spin") + letter}}) {
      // y moves on inside the argument, so the values below land on the caption's new row: 36, 52
      // and 68 for E, then 100, 116 and 132 for B.
      caption(frame, kNameLeft, y += kRow, kNameWidth);
      for (const char* c : {"x", "y", "z"}) value(prefix + c + "Label", Column(c[0] - 'x'), y);
    }
    y += kRow;
  }
  // The axis in each frame, and what spinning the tire changes.
  const int top = y + 4;
  k = 0;
  for (const char* frame : {"Chassis", "Tire plane", "Tire Spin"}) caption(frame, Column(k++), top, kColumnWidth);
  // The joint rows leave the fourth column empty, so this caption can stand at 136, a row above
  // the heads at 152.
  caption("Spin angle", Column(3), top - kRow, kColumnWidth);
  value("SpinAngleLabel", Column(3), top);
  y = top;
  for (const auto& [name, key] : {std::pair{"Caster angle", "Caster"}, std::pair{"Kingpin angle", "Kingpin"},
                                  std::pair{"Caster Trail", "Trail"}, std::pair{"Offset", "Offset"}}) {
    caption(name, kNameLeft, y += kRow, kNameWidth);
    k = 0;
    for (const char* frame : {"Static", "Rotate", "Dynamic"}) value(std::string(frame) + key + "Label", Column(k++), y);
  }
  value("ChangeCasterLabel", Column(3), top + kRow);
  // The current hub axis's camber and toe on one line, to keep within the panel.
  caption("Camber", kNameLeft, y += kRow + 4, kNameWidth);
  value("CamberValueLabel", Column(0), y);
  caption("Toesteer", Column(1), y, kColumnWidth);
  value("ToeValueLabel", Column(2), y);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    steering::DrawTirePlanePlan(Result(), Record.Metric_Units, Multiple(), canvas);
  };
  PaintBox2 = new TPaintBox(this);
  PaintBox2->setObjectName("PaintBox2");
  PaintBox2->OnPaint = [this](platform::Canvas& canvas) {
    steering::DrawTirePlaneSide(Result(), Record.Metric_Units, Multiple(), canvas);
  };
  StackColumn();
  ResizeForm();
}

void TGeoTirePlaneForm::FormSetUp() {
  for (TPaintBox* box : {PaintBox1, PaintBox2}) box->CanvasFont = Font;
  Analyse();
}

void TGeoTirePlaneForm::SideChanged() { Analyse(); }

void TGeoTirePlaneForm::DrawViews() {
  PaintBox1->update();
  PaintBox2->update();
}

void TGeoTirePlaneForm::Show(const std::string& name, double value, bool formed) {
  // A value that could not be formed reads N/A, never -99 dressed as a measurement.
  labels_.at(name)->setText(formed && value != -99.0 ? QString::fromStdString(RealToText10(value)) : "N/A");
}

void TGeoTirePlaneForm::ShowPoint(const std::string& prefix, const t3Dpoint& p, bool formed) {
  Show(prefix + "xLabel", p.X, formed);
  Show(prefix + "yLabel", p.Y, formed);
  Show(prefix + "zLabel", p.Z, formed);
}

void TGeoTirePlaneForm::ShowColumn(const std::string& column, const steering::tTirePlaneColumn& c) {
  Show(column + "CasterLabel", c.Axis.Caster, c.Formed);
  Show(column + "KingpinLabel", c.Axis.Kingpin, c.Formed);
  Show(column + "TrailLabel", c.Axis.Trail, c.Formed);
  Show(column + "OffsetLabel", c.Axis.Offset, c.Formed);
}

void TGeoTirePlaneForm::Analyse() {
  const steering::tTirePlaneResult& r = analysis_.Analyse(Record, RightSide());
  // Only an unformed chassis column raises the message. The labels are still written afterwards,
  // so values of the former side do not stay on the panel.
  if (!r.Chassis.Formed) platform::ShowMessage(tSolvedPosition(Record).NotClosedLine(RightSide()));
  ShowPoint("PointE", r.Chassis.E, r.Chassis.Formed);
  ShowPoint("PointB", r.Chassis.B, r.Chassis.Formed);
  ShowPoint("PointEE", r.TirePlane.E, r.TirePlane.Formed);
  ShowPoint("PointBB", r.TirePlane.B, r.TirePlane.Formed);
  ShowPoint("SpinE", r.Spinning.E, r.Spinning.Formed);
  ShowPoint("SpinB", r.Spinning.B, r.Spinning.Formed);
  ShowColumn("Static", r.Chassis);
  ShowColumn("Rotate", r.TirePlane);
  ShowColumn("Dynamic", r.Spinning);
  // formed defaults to true here, so only the -99 mark can turn these two into N/A.
  Show("SpinAngleLabel", r.SpinAngle);
  Show("ChangeCasterLabel", r.CasterChange);
  // These two use the trimmed text, so they bypass Show and test for -99 themselves.
  for (const auto& [name, v] : {std::pair{"CamberValueLabel", r.Camber}, std::pair{"ToeValueLabel", r.Toe}})
    labels_.at(name)->setText(v == -99.0 ? "N/A" : QString::fromStdString(RealToTrimmedText10(v)));
  DrawViews();
}

#include "moc_tire_plane_form.cpp"
