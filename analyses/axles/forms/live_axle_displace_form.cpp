/*
 * Lays out a sheet of labels and fills it each time the form is activated. One call to
 * ComputeAxleDisplacement works out all the values from Record and the labels only format them, so
 * the form has no edits and keeps no results. A computed position that did not close is reported
 * first, and the values are shown all the same.
 */
#include "analyses/axles/forms/live_axle_displace_form.h"

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
// Shared by the form's help context and the Help button, so both name the same topic.
constexpr int kHelpTopic = 4170;
constexpr int kRow = 26, kTop = 16, kLeft = 16, kName = 130, kRight = 330;

// Rows are 26 apart and cells 22 high, which leaves 4 between them; row 3 starts at 16 + 3 * 26 =
// 94.
QRect Cell(int x, int row, int width = 100) { return {x, kTop + row * kRow, width, 22}; }
QString Text10(double value) { return QString::fromStdString(ResultText10(value)); }

}  // namespace

TGeoLiveAxleDisplaceForm::TGeoLiveAxleDisplaceForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoLiveAxleDisplaceForm");
  setWindowTitle("Live Axle Spring Displacement analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  HelpContext = kHelpTopic;

  const auto value = [this](const char* name, int x, int row, int width = 100) {
    return NewLabel(this, name, "", Cell(x, row, width), tLabelFont::Fixed);
  };
  NewLabel(this, "", "Ride", Cell(kName, 0, 180));
  RideValueLabel = value("RideValueLabel", kRight, 0);
  NewLabel(this, "", "Roll", Cell(kName, 1, 180));
  RollValueLabel = value("RollValueLabel", kRight, 1);
  NewLabel(this, "", "Left side", Cell(kLeft, 2));
  NewLabel(this, "", "Right side", Cell(kRight, 2));
  // Name k is put in row 3 + k, while the value labels below have their rows written out, so the
  // two must be changed together: "Spring Span lateral" is k = 3 and shares row 6 with the SpringY
  // labels.
  const char* names[] = {"Wheel Travel", "Half-Track lateral", "Spring displacement", "Spring Span lateral",
                         "Spring Motion Ratio"};
  for (int k = 0; k < 5; ++k) NewLabel(this, "", names[k], Cell(kName, 3 + k, 180));
  WheelTravelLeftLabel = value("WheelTravelLeftLabel", kLeft, 3);
  WheelTravelRightLabel = value("WheelTravelRightLabel", kRight, 3);
  TrackLeftLabel = value("TrackLeftLabel", kLeft, 4);
  TrackRightLabel = value("TrackRightLabel", kRight, 4);
  SpringLeftLabel = value("SpringLeftLabel", kLeft, 5);
  SpringRightLabel = value("SpringRightLabel", kRight, 5);
  SpringYleftLabel = value("SpringYleftLabel", kLeft, 6);
  SpringYrightLabel = value("SpringYrightLabel", kRight, 6);
  SpringMoRatLeftLabel = value("SpringMoRatLeftLabel", kLeft, 7);
  SpringMoRatRightLabel = value("SpringMoRatRightLabel", kRight, 7);
  NewLabel(this, "", "Estimate Roll", Cell(kName, 9, 180));
  EstRollValueLabel = value("EstRollValueLabel", kLeft, 9);
  // Wider than the other cells because words follow the number.
  ArctanRollLabel = value("ArctanRollLabel", kRight, 9, 220);
  NewLabel(this, "", "Estimate Ride", Cell(kName, 10, 180));
  EstRideValueLabel = value("EstRideValueLabel", kLeft, 10);

  QuitButton = NewButton("QuitButton", "&Quit");
  QuitButton->setGeometry(kFormWidth - 88, 8, 75, 25);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kFormWidth - 88, 40, 75, 25);
  SetCancelButton(QuitButton);
  SetEscapeButton(QuitButton);
  connect(QuitButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
}

void TGeoLiveAxleDisplaceForm::FormActivate() {
  setWindowTitle(QString::fromStdString("Live Axle Spring Displacement analysis of " + Record.Suspension_File_Name));
  // Worked out afresh from Record at each activation, and every value label is set again below, so
  // no number from an earlier showing remains.
  const axles::tAxleDisplacement d = axles::ComputeAxleDisplacement(Record);
  // A record without a computed position gets no message, since only a computed one can have
  // failed to close. One open side is enough to report.
  if (const tSolvedPosition solved(Record); solved.Computed() && !solved.BothClosed())
    platform::ShowMessage(solved.NotClosedLine(solved.Closed(false)));
  RideValueLabel->setText(Text10(d.Ride));
  RollValueLabel->setText(Text10(d.Roll));
  WheelTravelLeftLabel->setText(Text10(d.TravelLeft));
  WheelTravelRightLabel->setText(Text10(d.TravelRight));
  TrackLeftLabel->setText(Text10(d.TrackLeft));
  TrackRightLabel->setText(Text10(d.TrackRight));
  SpringLeftLabel->setText(Text10(d.SpringLeft));
  SpringRightLabel->setText(Text10(d.SpringRight));
  SpringMoRatLeftLabel->setText(Text10(d.RatioLeft));
  SpringMoRatRightLabel->setText(Text10(d.RatioRight));
  SpringYleftLabel->setText(Text10(d.SpanLeft));
  SpringYrightLabel->setText(Text10(d.SpanRight));
  // The roll is given twice, as two separate results of the computation; the second is marked as
  // the arctangent one.
  EstRollValueLabel->setText(Text10(d.EstimatedRoll));
  ArctanRollLabel->setText(Text10(d.ArctanRoll) + " using Arctangent");
  EstRideValueLabel->setText(Text10(d.EstimatedRide));
}

// Only the buttons follow the right edge, 88 in from it as in the constructor: x = 552 at a width
// of 640. The table keeps its place.
void TGeoLiveAxleDisplaceForm::FormResize() {
  QuitButton->move(width() - 88, QuitButton->y());
  HelpButton->move(width() - 88, HelpButton->y());
}

#include "moc_live_axle_displace_form.cpp"
