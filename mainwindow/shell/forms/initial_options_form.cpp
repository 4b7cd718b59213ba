/*
 * Lets the user set program-wide options through radio groups, each tied by a row of options_ to
 * the variable it sets. FormActivate loads the variables into the groups, and from then on a click
 * writes straight back through the same row. changeGuard_ separates the two directions: it is off
 * while the form loads and on while the user works. ShowAtStart is a field of the form, which the
 * opener sets before and reads after.
 */
#include "mainwindow/shell/forms/initial_options_form.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "core/program_options.h"
#include "mainwindow/state/program_settings.h"

namespace {

constexpr int kHelpTopic = 1499;

}  // namespace

TGeoInitialOptionsForm::TGeoInitialOptionsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoInitialOptionsForm");
  setWindowTitle("Initial Options");
  HelpContext = kHelpTopic;
  resize(640, 540);
  auto group = [this](const char* name, const QString& caption, const QStringList& items) {
    auto* radio = new TRadioGroup(caption, items, Qt::Vertical, this);
    radio->setObjectName(name);
    return radio;
  };
  UnitsRadioGroup = group("UnitsRadioGroup", "Units of measurement",
                          {"&Standard (Inches and pounds)", "&Metric (millimeters and pounds)"});
  MotionRatioRadioGroup = group("MotionRatioRadioGroup", "Motion Ratio",
                                {"Motion Ratio (< 1 or Spring / Wheel )", "Velocity Ratio ( > 1 or Wheel / Spring )"});
  ToeSteerRadioGroup = group("ToeSteerRadioGroup", "Toe-Steer", {"Degrees", "Toe Span ( Inches or Millimeters )"});
  AckermannRadioGroup =
      group("AckermannRadioGroup", "Ackermann", {"Toesteer Perpendicular", "Kingpin Instant Center", "Both"});
  EditCheckSumsRadioGroup = group("EditCheckSumsRadioGroup", "Edit Check Sums or Incline Angle",
                                  {"Check Sums ( distance )", "Incline Angle"});
  HalfTrackRadioGroup = group("HalfTrackRadioGroup", "Track or Half-Track measurement",
                              {"Full-Track ( tire to tire )", "Half-Track ( Centerline to tire )"});
  SteeringBoxRadioGroup = group("SteeringBoxRadioGroup", "Steering Box", {"Rack Travel", "Steering Wheel Degrees"});
  NamesRadioGroup = group("NamesRadioGroup", "Names", {"Road Racing", "Stock Car Racing"});
  TrackHeightRadioGroup =
      group("TrackHeightRadioGroup", "Track (ground vs. hub ) measurement", {"Ground level", "Hub height"});
  DoNotShowCheckBox = new QCheckBox(
      "Do &Not show this form when starting the program.  ( It is available in the Utility menu. ) ", this);
  DoNotShowCheckBox->setObjectName("DoNotShowCheckBox");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(DoneButton);

  // options_ keeps the addresses of members of these two objects, so they have to outlive the form
  // and stay where they are.
  tProgramOptions& o = ProgramOptions;
  tMainWindowSettings& s = MainWindowSettings;
  // Each row has exactly one of flag and number set, and the other null; the code tests flag and
  // otherwise uses number without a check. The order of the rows is also the order of the groups
  // on the grid.
  options_ = {{UnitsRadioGroup, &o.MetricSetting, nullptr},   {MotionRatioRadioGroup, &o.Velocity, nullptr},
              {ToeSteerRadioGroup, &o.ToeSpan, nullptr},      {AckermannRadioGroup, nullptr, &o.Ackermann},
              {EditCheckSumsRadioGroup, &s.Incline, nullptr}, {HalfTrackRadioGroup, &s.Track, nullptr},
              {SteeringBoxRadioGroup, &o.SystemSteeringBox, nullptr}, {NamesRadioGroup, &o.StockCarNames, nullptr},
              {TrackHeightRadioGroup, &s.Theight, nullptr}};

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("These choices should be made when you first run the program. Most users will have "
                             "clear preferences.",
                             this),
                  0, 0, 1, 3);
  // Three groups to a row, below the label in row 0: k = 4 lands in row 2, column 1. The nine
  // groups fill rows 1 to 3, so a tenth would fall into row 4, where the next label sits.
  for (std::size_t k = 0; k < options_.size(); ++k)
    grid->addWidget(options_[k].group, 1 + static_cast<int>(k) / 3, static_cast<int>(k) % 3);
  grid->addWidget(new QLabel("Most choices will be obvious (metric or standar) but none are permanent. All can be "
                             "changed.",
                             this),
                  4, 0, 1, 3);
  grid->addWidget(DoNotShowCheckBox, 5, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(DoneButton);
  buttons->addWidget(HelpButton);
  grid->addLayout(buttons, 6, 0, 1, 3);

  // The row is captured by value, so each handler has its own copy of the pointers and does not
  // depend on the loop variable.
  for (const tOptionGroup& option : options_)
    connect(option.group, &TRadioGroup::Click, this, [this, option] { RadioGroupClick(option); });
  connect(DoNotShowCheckBox, &QCheckBox::toggled, this, &TGeoInitialOptionsForm::DoNotShowCheckBoxClick);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
}

void TGeoInitialOptionsForm::FormActivate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // On a screen smaller than the assumed size the difference is negative, and the max puts the
    // form at the edge instead.
    move(std::max(0, (area.width() - 639) / 2), std::max(0, (area.height() - 579) / 2));
  }
  resize(640, 540);
  // Setting the items from the options must not write the options back.
  changeGuard_ = false;
  // A flag selects item 1 when true and item 0 when false, so a true MetricSetting shows "Metric";
  // the Ackermann number is the item index itself, from 0 to 2.
  for (const tOptionGroup& option : options_) option.group->SetItemIndex(option.flag ? (*option.flag ? 1 : 0) : *option.number);
  DoNotShowCheckBox->setChecked(!ShowAtStart);
  // On again only after the check box is set too, since setChecked emits toggled when the state
  // changes and would run DoNotShowCheckBoxClick.
  changeGuard_ = true;
}

// The reverse of the loading in FormActivate. The guard starts off, so nothing is written before
// the first activation is through.
void TGeoInitialOptionsForm::RadioGroupClick(const tOptionGroup& option) {
  if (!changeGuard_) return;
  const int item = option.group->ItemIndex();
  // Item 1 stores true and any other item false, so a flag suits groups of two items; a group with
  // more needs a number, as Ackermann has.
  if (option.flag)
    *option.flag = item == 1;
  else
    *option.number = item;
}

void TGeoInitialOptionsForm::DoNotShowCheckBoxClick() {
  // The box says "do not show", hence the negation: ticking it makes ShowAtStart false.
  if (changeGuard_) ShowAtStart = !DoNotShowCheckBox->isChecked();
}

#include "moc_initial_options_form.cpp"
