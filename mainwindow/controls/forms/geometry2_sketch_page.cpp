// The Sketch page of the geometry control dialog: the overall sketch of the vehicle
// drawing, the body type, and for thirteen parts whether each is drawn as a solid, as a
// sketch or not at all, in which colour. Choosing an overall level gives every row
// that level; choosing "None" only switches the rows off and keeps their styles.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "mainwindow/controls/control_dialog_sketch.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"
#include "platform/messages.h"

using namespace geometry2;

namespace {

// Edits the overall sketch level, the vehicle type and the part rows of the working options. A
// level above 0 enables the vehicle list and the rows. InitComboSketch loads the page's combo
// boxes from the options, while ShowSketchTab refreshes only the rows and what is enabled, so the
// handlers can call it after an edit. CarTypeComboBoxChange is written to serve the other style
// pages as well.
constexpr int kSketchHelp = 2113;

}  // namespace

void TGeometry2controlForm::BuildSketchPage() {
  SketchPanel = new QWidget(GeoTabControl);
  SketchPanel->setObjectName("SketchPanel");
  auto* page = new QVBoxLayout(SketchPanel);
  auto* top = new QHBoxLayout;
  QComboBox* overall = NewTextCombo(SketchPanel, "SketchComboBox", {"None", "2-D Sketch", "3-D Solid Model"});
  QComboBox* carType = NewTextCombo(SketchPanel, "CarTypeComboBox", VehicleItems());
  QCheckBox* features = NewCheckBox(SketchPanel, "SketchFeaturesCheckBox", "Sketch Features");
  top->addWidget(new QLabel("Sketch", SketchPanel));
  top->addWidget(overall);
  top->addWidget(new QLabel("Vehicle", SketchPanel));
  top->addWidget(carType);
  top->addWidget(features);
  top->addStretch();
  top->addWidget(NewHelpButton(SketchPanel, "SketchHelpButton", kSketchHelp));
  page->addLayout(top);
  // The rows share one parent widget, so that enabling or disabling it does the same for them
  // together.
  auto* rows = new QWidget(SketchPanel);
  rows->setObjectName("DoSketchPanel");
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  BuildStyleRows(rows, grid, SketchRows(), tStylePage::Sketch);
  grid->setColumnStretch(4, 1);
  page->addWidget(rows);
  page->addStretch();

  connect(overall, &QComboBox::currentTextChanged, this, &TGeometry2controlForm::SketchComboBoxChange);
  connect(carType, &QComboBox::currentTextChanged, this,
          [this, carType] { CarTypeComboBoxChange(carType, "CarTypeComboBox", tStylePage::Sketch); });
  // clicked, not toggled: setChecked does not send it, so SketchFeaturesCheckBoxClick needs no
  // controlsReady_ test.
  connect(features, &QCheckBox::clicked, this, &TGeometry2controlForm::SketchFeaturesCheckBoxClick);
}

void TGeometry2controlForm::InitComboSketch() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  Control<QComboBox>("CarTypeComboBox").setEnabled(o.Sketch > 0);
  Control<QWidget>("DoSketchPanel").setEnabled(o.Sketch > 0);
  if (const auto text = OverallLevelText(o.Sketch)) ShowText(&Control<QComboBox>("SketchComboBox"), *text);
  // A vehicle number outside the list is reported, and the combo box keeps what it showed before.
  if (const auto item = VehicleItemIndex(o.Vehicle))
    ShowText(&Control<QComboBox>("CarTypeComboBox"), VehicleItems()[static_cast<std::size_t>(*item)]);
  else
    platform::ShowMessage("Geo2dialog  InitComboSketch unknown Vehicle_Type " + std::to_string(o.Vehicle));
  {
    // A hidden box: showing the level must not set it.
    QSignalBlocker quiet(Control<QCheckBox>("SketchFeaturesCheckBox"));
    Control<QCheckBox>("SketchFeaturesCheckBox").setChecked(o.Sketch > 0);
  }
  SetControlsReady(ready);
}

void TGeometry2controlForm::ShowSketchTab() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const bool on = Working().Sketch > 0;
  Control<QComboBox>("CarTypeComboBox").setEnabled(on);
  Control<QWidget>("DoSketchPanel").setEnabled(on);
  ShowStyleRows(tStylePage::Sketch);
  SetControlsReady(ready);
}

void TGeometry2controlForm::SketchComboBoxChange(const QString& text) {
  if (!controlsReady_ || text.isEmpty()) return;
  TGeoDisplayOptionsRecord& o = Working();
  // An unknown text is reported and the old level stays, but the steps below still run with that
  // level.
  if (const auto level = OverallLevelOf(text.toStdString(), '1'))
    o.Sketch = *level;
  else
    platform::ShowMessage("Geo2dialog  unknown  SketchComboBox " + text.toStdString());
  if (o.Sketch == 3) SolidModelChanged = true;
  // Raised only round the ShowSketchTab call, and only for a level above 0, so that "None" leaves
  // the styles of the rows alone. It must be lowered again at once, or a later refresh would
  // overwrite styles chosen row by row.
  propagate_ = o.Sketch > 0;
  ShowSketchTab();
  propagate_ = false;
}

// The name is used only in the message for an unknown vehicle, and page decides which tab is shown
// again. That refresh also happens when the text was not recognised and Vehicle stayed as it was.
void TGeometry2controlForm::CarTypeComboBoxChange(QComboBox* combo, const char* name, tStylePage page) {
  if (!controlsReady_ || combo->currentText().isEmpty()) return;
  const std::string text = combo->currentText().toStdString();
  if (const auto vehicle = VehicleOf(text))
    Working().Vehicle = *vehicle;
  else
    platform::ShowMessage(std::string("Geo2dialog  unknown  ") + name + " " + text);
  switch (page) {
    case tStylePage::Sketch: ShowSketchTab(); break;
    case tStylePage::SolidModel: ShowSolidModelTab(); break;
    case tStylePage::EyeCandy: ShowEyeCandyTab(); break;
  }
}

void TGeometry2controlForm::SketchFeaturesCheckBoxClick() {
  // Knows only two states: ticked gives level 2, cleared gives 0, which also disables the vehicle
  // list and the rows through ShowSketchTab.
  Working().Sketch = Control<QCheckBox>("SketchFeaturesCheckBox").isChecked() ? 2 : 0;
  ShowSketchTab();
}
