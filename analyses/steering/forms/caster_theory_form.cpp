/*
 * Builds a panel of named value labels and three paint boxes for one side's steering axis, and
 * keeps them in step with a single steer input. The constructor files each label in a map;
 * FormSetUp then analyses the record, makes the sweep and the derivative, and fills the labels. A
 * change in the edit or the scroll bar goes through SteerTo, with following_ raised meanwhile so
 * that the two controls do not call each other back. ShowValues ends by asking for a repaint, and
 * the paint lambdas read the same analysis object, so labels and pictures follow together.
 */
#include "analyses/steering/forms/caster_theory_form.h"

#include <cmath>

#include "analyses/steering/caster_theory_views.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

constexpr int kNameLeft = 4, kNameWidth = 124, kColumnLeft = 130, kColumnWidth = 96, kRow = 15;

// The step is the column width plus a gap of 4, so columns 0 to 3 start at 130, 230, 330 and 430.
int Column(int k) { return kColumnLeft + k * (kColumnWidth + 4); }

}  // namespace

TGeoCasterTheoryForm::TGeoCasterTheoryForm(QWidget* parent) : TAnalysisFrameForm("TGeoCasterTheoryForm", parent) {
  setObjectName("GeoCasterTheoryForm");
  setWindowTitle("Caster Analysis");
  DataPanel = NewPanel(this, "DataPanel", {16, 8, 529, 281});
  const auto caption = [&](const QString& text, int x, int y, int w) {
    NewLabel(DataPanel, "", text, {x, y, w, kRow - 2});
  };
  // Files an empty label under its name. Show finds it with at(), which throws on an unknown name,
  // so the names composed here and in ShowValues must stay identical.
  const auto value = [&](const std::string& name, int x, int y) {
    labels_[name] =
        NewLabel(DataPanel, QString::fromStdString(name), "", {x, y, kColumnWidth, kRow - 2}, tLabelFont::Fixed);
  };
  // The hub centre and extension: static, current, steered.
  int k = 0;
  for (const char* axis : {"X-axis fore-aft", "Y-axis lateral", "Z-axis vertical"})
    caption(axis, Column(k++), 4, kColumnWidth);
  // Each row advances y before it is used, so the first caption below the headings stands at 4 +
  // 15 = 19.
  int y = 4;
  for (const auto& [point, letter] : {std::pair{"Hub Center H", "H"}, std::pair{"Hub Extension K", "K"}}) {
    caption(point, kNameLeft, y += kRow, kNameWidth);
    for (const auto& [row, prefix] : {std::pair{"  Static", std::string("Point") + letter},
                                      std::pair{"  Dynamic", std::string("Point") + letter + letter},
                                      std::pair{"  Steered", std::string("Steer") + letter}}) {
      caption(row, kNameLeft, y += kRow, kNameWidth);
      // The axis letter picks the column: 'x' - 'x' is 0, 'y' gives 1 and 'z' gives 2. The names
      // come out as PointHxLabel, PointHHxLabel and SteerHxLabel for the three rows of H.
      for (const char* c : {"x", "y", "z"}) value(prefix + c + "Label", Column(c[0] - 'x'), y);
    }
  }
  // The steering axis measured three ways.
  y += kRow + 4;
  k = 0;
  for (const char* column : {"Static", "Dynamic", "Tire Plane"}) caption(column, Column(k++), y, kColumnWidth);
  for (const auto& [name, key] : {std::pair{"Caster angle", "Caster"}, std::pair{"Kingpin angle", "Kingpin"},
                                  std::pair{"Caster Trail", "Trail"}, std::pair{"Offset / Scrub Radius", "Offset"}}) {
    caption(name, kNameLeft, y += kRow, kNameWidth);
    k = 0;
    for (const char* column : {"Static", "Dynamic", "TirePlane"})
      value(std::string(column) + key + "Label", Column(k++), y);
  }
  // The steered upright.
  caption("Camber", kNameLeft, y += kRow + 4, kNameWidth);
  value("CamberValueLabel", Column(0), y);
  caption("Toesteer", Column(1), y, kColumnWidth);
  value("ToeValueLabel", Column(2), y);
  caption("dCamber / dToe", kNameLeft, y += kRow, kNameWidth);
  value("DerivValueLabel", Column(0), y);
  value("EstCasterLabel", Column(1), y);
  caption("Steer angle", kNameLeft, y += kRow + 2, kNameWidth);
  SteerEdit = NewEdit(DataPanel, "SteerEdit", {Column(0), y - 2, 60, 21});
  SteerEdit->setToolTip("The steer from the current toe, degrees");
  SteerScrollBar = new QScrollBar(Qt::Horizontal, DataPanel);
  SteerScrollBar->setObjectName("SteerScrollBar");
  // One step of the bar is one whole degree, since its position is passed on as the steer without
  // scaling.
  SteerScrollBar->setRange(-steering::tCasterTheory::kSweepEnd, steering::tCasterTheory::kSweepEnd);
  SteerScrollBar->setGeometry(Column(0) + 64, y, 2 * kColumnWidth - 60, 17);
  JigButton = new QPushButton("&Jig verify", DataPanel);
  JigButton->setObjectName("JigButton");
  JigButton->setGeometry(Column(3) - 20, y - 3, 90, 23);
  ConnectNumberEdit(SteerEdit, [this](double value) { SteerEditChange(value); });
  connect(SteerScrollBar, &QScrollBar::valueChanged, this, &TGeoCasterTheoryForm::SteerScrollBarChange);
  connect(JigButton, &QPushButton::clicked, this, &TGeoCasterTheoryForm::JigButtonClick);

  const auto box = [this](const char* name, std::function<void(platform::Canvas&)> paint) {
    auto* b = new TPaintBox(this);
    b->setObjectName(name);
    b->OnPaint = std::move(paint);
    return b;
  };
  // The lambdas capture the form and read the analysis when they paint, so an update() is enough
  // to show new results.
  PlanViewPaintBox = box("PlanViewPaintBox", [this](platform::Canvas& canvas) {
    steering::DrawCasterPlan(analysis_, RightSide(), Record.Metric_Units, Multiple(), canvas);
  });
  SideViewPaintBox = box("SideViewPaintBox", [this](platform::Canvas& canvas) {
    steering::DrawCasterSide(analysis_, Record.Metric_Units, Multiple(), canvas);
  });
  DataPaintBox = box("DataPaintBox", [this](platform::Canvas& canvas) {
    steering::DrawCasterSweep(analysis_, Record.Metric_Units, canvas);
  });
  StackColumn();
  ResizeForm();
}

void TGeoCasterTheoryForm::FormSetUp() {
  for (TPaintBox* b : {PlanViewPaintBox, SideViewPaintBox, DataPaintBox}) b->CanvasFont = Font;
  steer_ = 0.0;
  // Writing the controls can fire their change handlers; the flag keeps those from steering the
  // analysis before Analyse has read this record.
  following_ = true;
  SteerEdit->ShowValue(0.0, " 0");
  SteerScrollBar->setValue(0);
  following_ = false;
  analysis_.Analyse(Record, RightSide());
  analysis_.Sweep();
  analysis_.Derivative();
  ShowValues();
}

void TGeoCasterTheoryForm::SideChanged() {
  // The sweep and its graph stay those of the side analysed at activation.
  analysis_.Analyse(Record, RightSide());
  ShowValues();
}

void TGeoCasterTheoryForm::DrawViews() {
  for (TPaintBox* b : {PlanViewPaintBox, SideViewPaintBox, DataPaintBox}) b->update();
}

// The test against -99 is exact, so it works on a marker that was assigned, not on one that has
// been through arithmetic. The finite test also turns a NaN or an infinity into N/A.
void TGeoCasterTheoryForm::Show(const std::string& name, double value) {
  // A value that could not be formed reads N/A, never -99 dressed as a measurement.
  labels_.at(name)->setText(value == -99.0 || !std::isfinite(value) ? "N/A"
                                                                    : QString::fromStdString(RealToText10(value)));
}

void TGeoCasterTheoryForm::ShowPoint(const std::string& prefix, const t3Dpoint& p) {
  Show(prefix + "xLabel", p.X);
  Show(prefix + "yLabel", p.Y);
  Show(prefix + "zLabel", p.Z);
}

void TGeoCasterTheoryForm::ShowValues() {
  const steering::tCasterTheory& c = analysis_;
  ShowPoint("PointH", c.StaticH);
  ShowPoint("PointK", c.StaticK);
  ShowPoint("PointHH", c.CurrentH);
  ShowPoint("PointKK", c.CurrentK);
  ShowPoint("SteerH", c.Solution.H);
  ShowPoint("SteerK", c.Solution.K);
  // The first member of each pair is the start of the label names made in the constructor, so
  // "TirePlane" with "Trail" reaches TirePlaneTrailLabel.
  for (const auto& [column, axis] :
       {std::pair{"Static", &c.Static}, std::pair{"Dynamic", &c.Dynamic}, std::pair{"TirePlane", &c.TirePlane}}) {
    Show(std::string(column) + "CasterLabel", axis->Caster);
    Show(std::string(column) + "KingpinLabel", axis->Kingpin);
    Show(std::string(column) + "TrailLabel", axis->Trail);
    Show(std::string(column) + "OffsetLabel", axis->Offset);
  }
  // At the current toe the upright is not steered: its own camber and toe, trimmed.
  const bool steered = c.DerivFormed;
  // DerivFormed chooses both the source and the format: the solved camber and toe in the full text
  // form, or the current ones in the trimmed form.
  for (const auto& [name, v] : {std::pair{"CamberValueLabel", steered ? c.Solution.SolveCamber : c.CurrentCamber},
                                std::pair{"ToeValueLabel", steered ? c.Solution.SolveToesteer : c.CurrentToe}})
    labels_.at(name)->setText(v == -99.0 ? "N/A"
                                         : QString::fromStdString(steered ? RealToText10(v) : RealToTrimmedText10(v)));
  // Passing -99 is how a missing derivative is made to read N/A, since Show turns that marker into
  // the text.
  Show("DerivValueLabel", steered ? c.Deriv : -99.0);
  Show("EstCasterLabel", steered ? c.EstimatedCaster : -99.0);
  DrawViews();
}

// Both steer controls end here. The value is also kept in steer_, because the jig check asks for
// its text at the last steer given.
void TGeoCasterTheoryForm::SteerTo(double value) {
  steer_ = value;
  analysis_.SteerTo(value);
  ShowValues();
}

// The analysis gets the value as typed while the bar takes the nearest whole degree: 2.6 puts the
// bar at 3 but steers to 2.6. Beyond the bar's range the bar stops at its end and the typed value
// is still used.
void TGeoCasterTheoryForm::SteerEditChange(double value) {
  if (following_ || !Ready()) return;
  following_ = true;
  SteerScrollBar->setValue(static_cast<int>(std::lround(value)));
  // Had the flag been down during setValue, the bar's handler would have written the rounded
  // degree back into the edit and steered to that.
  following_ = false;
  SteerTo(value);
}

// The mirror of SteerEditChange: the position is already in degrees, so position 3 shows " 3" and
// steers to 3.
void TGeoCasterTheoryForm::SteerScrollBarChange(int position) {
  if (following_ || !Ready()) return;
  following_ = true;
  SteerEdit->ShowValue(position, " " + QString::number(position));
  following_ = false;
  SteerTo(position);
}

void TGeoCasterTheoryForm::JigButtonClick() { platform::ShowMessage(analysis_.JigVerifyText(steer_)); }

// An empty text from the analysis means there is nothing to say, and no box opens.
void TGeoCasterTheoryForm::BeforeHelp() {
  if (const std::string text = analysis_.HelpEstimateText(); !text.empty()) platform::ShowMessage(text);
}

#include "moc_caster_theory_form.cpp"
