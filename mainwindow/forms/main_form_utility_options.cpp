// The Utility menu's units and numeric display, its option settings (one table), the
// colours of the picture, the solid model's trace switch, its two status messages and the
// calculators, joined to their items. A calculator that is not installed leaves its item disabled, saying why.

#include <QAction>

#include "mainwindow/forms/main_form.h"
#include "mainwindow/utility/calculator_dialogs.h"
#include "mainwindow/utility/display_commands.h"
#include "mainwindow/utility/option_commands.h"
#include "mainwindow/utility/unit_commands.h"
#include "platform/messages.h"

namespace {

// Joins the Utility menu's items for units, numeric display, options, colours and calculators to
// functions that do the work, mostly passing the window along. The numeric display and option
// items come from tables, so a new row there needs no new line here. The calculators are looked up
// once, when the items are joined, and decide whether an item gets a command or a hint.
constexpr const char* kNoCalculator = "Needs the setup tools' calculators, not installed.";

// Reduces a control's stored bounds to the four numbers the layout message needs. They come from
// the form's control records, not from the widget on the screen.
tControlPlace PlaceOf(tFormControls& controls, const char* name) {
  const tBounds b = controls.Get(name).Bounds;
  return {b.Left, b.Top, b.Width, b.Height};
}

}  // namespace

void TMainForm::ConnectUtilityOptionCommands() {
  ConnectCommand("UtilityUnitsStandardMenu", [this] { ConvertUnitsClick(false, *this); });
  ConnectCommand("UtilityUnitsMetricMenu", [this] { ConvertUnitsClick(true, *this); });
  ConnectCommand("UtilityUnitsScaleMenu", [this] { ScaleFileClick(*this); });
  // The mode is copied into the command, so nothing of the row is needed after the loop.
  for (const tNumericDisplayItem& item : NumericDisplayItems())
    ConnectCommand(item.Item, [this, mode = item.Mode] { NumericDisplayClick(mode, *this); });
  ConnectCommand("UtilityUnitsUpDownEighthMenu", [this] { UpDownEighthClick(*this); });

  // Here the command keeps a reference to the row itself, because RunOptionItem needs the whole of
  // it. The table behind OptionItems() must therefore outlive the window's commands.
  for (const tOptionItem& item : OptionItems())
    ConnectCommand(item.Item, [this, &item] { RunOptionItem(item, *this); });
  ConnectCommand("UtilityNewTwist", [this] { ToggleNewTwist(*this); });
  ConnectCommand("UtilityNewSteer", [this] { ToggleNewSteer(*this); });
  ConnectCommand("UtilityBoxRatioSteering", [this] { SteeringWheelDegreesClick(*this); });
  ConnectCommand("UtilityBoxRatioTravel", [this] { RackTravelClick(*this); });
  const tCalculatorDialogs& calculators = InstalledCalculatorDialogs();
  // Each flag tells whether that calculator has been set. With BoxRatio empty, for instance, its
  // pair holds false: the loop gives the item its hint, and the test below joins no command. A
  // calculator installed after this point is not noticed.
  const std::pair<const char*, bool> calculatorItems[] = {{"UtilityToeMeasureExampleMenu", bool(calculators.ToeSpan)},
                                                          {"UtilityBoxRatioExample", bool(calculators.BoxRatio)},
                                                          {"UtilityBallJoint", bool(calculators.BallJoint)}};
  for (const auto& [name, installed] : calculatorItems) {
    if (installed) continue;
    if (QAction* action = Command(name)) {
      action->setToolTip(kNoCalculator);
      action->setStatusTip(kNoCalculator);
    }
  }
  if (calculators.ToeSpan) ConnectCommand("UtilityToeMeasureExampleMenu", [] { ToeSpanExampleClick(); });
  if (calculators.BoxRatio) ConnectCommand("UtilityBoxRatioExample", [] { BoxRatioExampleClick(); });
  if (calculators.BallJoint) ConnectCommand("UtilityBallJoint", [] { BallJointClick(); });

  // Labels and background use the same numbers: the black items pass 15 and the white items 0.
  ConnectCommand("UtilityColorBoldBlack", [this] { LabelColorClick(15, *this); });
  ConnectCommand("UtilityColorBoldWhite", [this] { LabelColorClick(0, *this); });
  ConnectCommand("UtilityColorBoldColor", [this] { LabelColorPaletteClick(*this); });
  ConnectCommand("UtilityColorBackgroundWhite", [this] { PlainBackgroundClick(0, *this); });
  ConnectCommand("UtilityColorBackgroundBlack", [this] { PlainBackgroundClick(15, *this); });
  ConnectCommand("UtilityColorBackgroundColor", [this] { BackgroundPaletteClick(*this); });
  ConnectCommand("UtilitySolidModelTraceMenu", [this] { SolidModelTraceClick(*this); });

  ConnectCommand("UtilityEditWithoutSave", [] { platform::ShowMessage(platform::Lines(EditWithoutSaveLines())); });
  ConnectCommand("UtilityResize", [this] {
    // The form is laid out first, so the places of the two controls read next belong to the
    // current layout.
    PrepareForm(MainWindowState.CurrentForm);
    platform::ShowMessage(platform::Lines(FormLayoutLines(MainWindowState.CurrentForm, PlaceOf(controls_, "PaintBox1"),
                                                          PlaceOf(controls_, "View3dPanel"))));
  });
}
