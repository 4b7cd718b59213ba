// The analysis window's commands that ask or choose: files, the horizontal axis, the
// sieve and explicit range, the feature variable's marker and zoom, the band layouts, the
// data box and cursor values, wide lines and the viewing angle.

#include <QAction>
#include <QSpinBox>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_feature_location.h"
#include "dataanalysis/zep_feature_variable.h"
#include "platform/messages.h"

namespace {
// Gives a number as decimal text, mostly to build menu item names: "FeatureFile" + N(3) is the
// item "FeatureFile3".
std::string N(int n) { return std::to_string(n); }
}  // namespace

// Joins the numbered file items to the operations on the analysis state. File numbers start at 1.
// Each handler takes k by value because it runs long after the loop has ended; a reference would
// point at a variable that is gone.
void TMultiZep::ConnectFileCommands() {
  for (int k = 1; k <= MaxAnalysisFiles; ++k) {
    ConnectCommand("FeatureFile" + N(k), [k] { SelectFeatureFile(k); });
    ConnectCommand("CompareFile" + N(k), [k] { SelectCompareFile(k); });
    ConnectCommand("FilesSelect" + N(k), [k] { ToggleFileSelection(k); });
    ConnectCommand("FilesAdjust" + N(k), [k] { AdjustFileAlignment(k); });
  }
  // File number 0 is passed for the zero item, a number the loop above leaves free because it
  // starts at 1.
  ConnectCommand("FilesAdjustZero", [] { AdjustFileAlignment(0); });
}

// Joins the items for the horizontal axis, the sieve, the explicit range and the feature variable.
// Handlers read AnalysisState when the user picks the item, not when it is joined, so they act on
// the settings of that moment.
void TMultiZep::ConnectAxisCommands() {
  ConnectCommand("ViewXaxisDescription", [] { AskXaxisDescription(); });
  // Variables count from 0 here, unlike the files, so 0 is a real choice of sieve variable.
  for (int k = 0; k <= 9; ++k) ConnectCommand("ViewSieveVar" + N(k), [k] { SetSieveVariable(k); });
  // The feature variable is looked up inside the handler; read outside it, the sieve would stay on
  // whichever variable was featured when the window was built.
  ConnectCommand("ViewSieveFeatureVar", [] { SetSieveVariable(AnalysisState.Variables.FeatureVar); });
  // -1 stands for no sieve, as 0 is taken by a variable; the line width commands test for this
  // with SieveVar < 0.
  ConnectCommand("ViewSieveNo", [] { SetSieveVariable(-1); });
  ConnectCommand("ViewSieveAbove", [] { SetSieveSign(1); });
  ConnectCommand("ViewSieveBelow", [] { SetSieveSign(-1); });
  ConnectCommand("ViewSieveValue", [] { AskSieveValue(); });
  ConnectCommand("ViewExplicitMinimum", [] { AskExplicitMinimum(); });
  ConnectCommand("ViewExplicitMaximum", [] { AskExplicitMaximum(); });
  ConnectCommand("ViewExplicitNone", [] { ExplicitRangeOff(); });
  ConnectCommand("ViewExplicitCurrent", [] { ExplicitCurrentRange(); });
  ConnectCommand("ViewMatchPoints", [] { ToggleMatchPoints(); });
  // The feature variable's marker, drawing and vertical zoom; the Y-axis menu and the
  // data box's popup share the operations.
  for (const char* name : {"YaxisDrawLineValue", "DataPopupMarkerGetValue"})
    ConnectCommand(name, [] { AskMarkerValue(1); });
  ConnectCommand("YaxisDrawLineWide", [] { AskMarkerValue(2); });
  for (const char* name : {"YaxisDrawLineNone", "DataPopupMarkerNone"}) ConnectCommand(name, [] { MarkerNone(); });
  ConnectCommand("DataPopupOutOfRangeYes", [] { SetOutOfRange(1); });
  ConnectCommand("DataPopupOutOfRangeNo", [] { SetOutOfRange(0); });
  // The code carries direction and strength: negative widens, 0 centres, positive zooms in, and
  // the extra zoom passes 3 where the plain one passes 1.
  const std::pair<const char*, int> zooms[] = {{"YaxisWidenVertical", -1},
                                               {"YaxisCenterSpan", 0},
                                               {"YaxisZoomVertical", 1},
                                               {"YaxisExtraZoomVertical", 3}};
  // The code is copied into the handler as c, since the table is local to this method and is gone
  // when the item is picked.
  for (const auto& [name, code] : zooms) ConnectCommand(name, [c = code] { ZoomVertical(c); });
  ConnectCommand("YaxisMinimum", [] { AskCustomMinimum(); });
  ConnectCommand("YaxisMaximum", [] { AskCustomMaximum(); });
  ConnectCommand("YaxisUseCustomLimits", [] { UseCustomLimits(true); });
  for (const char* name : {"YaxisAutoscale", "DataPopupYaxisAutoscale"}) ConnectCommand(name, [] { UseCustomLimits(false); });
  // Codes 0 to 5 match the number in the item's name and 20, outside that range, means automatic.
  // Both menus appear in the table, so a changed code must be changed in both places.
  const std::pair<const char*, int> formats[] = {
      {"YaxisDisplayAutoscale", 20}, {"YaxisDisplayZero", 0}, {"YaxisDisplayOne", 1},   {"YaxisDisplayTwo", 2},
      {"YaxisDisplayThree", 3},      {"YaxisDisplayFour", 4}, {"YaxisDisplayFive", 5},  {"DataPopupFormatAuto", 20},
      {"DataPopupFormatZero", 0},    {"DataPopupFormatOne", 1}, {"DataPopupFormatTwo", 2}, {"DataPopupFormatThree", 3},
      {"DataPopupFormatFour", 4},    {"DataPopupFormatFive", 5}};
  for (const auto& [name, code] : formats) ConnectCommand(name, [c = code] { SetFeatureFormat(c); });
  ConnectCommand("DataPopupSmoothNone", [] { SetFeatureFilter(0); });
  for (int k = 1; k <= 10; ++k) ConnectCommand("DataPopupSmooth" + N(k), [k] { SetFeatureFilter(k); });
  // The position in this array is the style code handed on: "DataPopupLineStyleCross" at index 2
  // sets style 2. Reordering the names changes what the items do, and an added name needs a higher
  // loop limit below.
  const char* styles[] = {"DataPopupLineStyleLines", "DataPopupLineStylePoints", "DataPopupLineStyleCross",
                          "DataPopupLineStyleBox", "DataPopupLineStyleLineBox"};
  for (int k = 0; k <= 4; ++k) ConnectCommand(styles[k], [k] { SetFeatureLineStyle(k); });
  // The popup item fires the other menu's item, so both run one handler. The item is looked up at
  // the time of the click, so it need not be joined before this line.
  ConnectCommand("DataPopupShowSettings", [this] { Command("DataShowSettings")->trigger(); });
  ConnectCommand("DataPopupDefault", [] { DefaultSettings(); });
  ConnectCommand("DataShowFeature", [] { SetFeatureVarGetLocation(AnalysisState.Variables.FeatureVar); });
  ConnectCommand("UtilityViewingAngle", [this] {
    // The angle's box and up-down appear when SetViewingAngle reports true; otherwise they stay as
    // they were.
    if (SetViewingAngle()) ShowViewingAngle();
  });
  ConnectViewingControls();
}

// Joins the layout, label, line width and check items. Changes that affect where controls stand go
// through relayout; those that alter just the drawing are joined plainly, as the redraw after each
// command is enough for them.
void TMultiZep::ConnectLayoutCommands() {
  // Layout changes place the controls again before the plot is drawn.
  const auto relayout = [this](std::function<void()> change) {
    // The returned handler owns its copy of the change, so it outlives this method. The change
    // runs first because ApplyLayout must see the new state, and the plots are redefined once the
    // controls stand in their new places.
    return [this, change = std::move(change)] {
      change();
      ApplyLayout();
      RedefineViewPlots();
    };
  };
  // With the data box back the maps return beside the plot.
  ConnectCommand("ScreenLayoutDataBoxOn", relayout([] {
                   AnalysisState.Plot.ShowDataBox = true;
                   // Clearing the flag also lets a later switch-off of the data box move the maps
                   // again.
                   AnalysisState.Window.MapsMoved = false;
                 }));
  // Without the data box the maps move into the plot, once.
  ConnectCommand("ScreenLayoutDataBoxOff", [this] {
    // Written out instead of using relayout because the maps must move last, after the plots have
    // been redefined for the wider layout.
    AnalysisState.Plot.ShowDataBox = false;
    ApplyLayout();
    RedefineViewPlots();
    // Without an attached map there is nothing to move, and with MapsMoved already set a repeated
    // choice of this item leaves the maps where they are.
    if (AnalysisState.Window.MapAttached && !AnalysisState.Window.MapsMoved) MoveMapsToSubPlot();
  });
  for (int width : {8, 16, 24, 32, 40})
    ConnectCommand("ScreenLayoutDataBoxName" + N(width), relayout([width] { AnalysisState.View.DataNameWidth = width; }));
  ConnectCommand("ScreenLayoutShowValuesOn", relayout([] { AnalysisState.Plot.ShowCursorValues = true; }));
  ConnectCommand("ScreenLayoutShowValuesOff", relayout([] { AnalysisState.Plot.ShowCursorValues = false; }));
  ConnectCommand("ScreenLayoutLabelCursorValuesOn", [] { AnalysisState.Settings.LabelCursorValues = true; });
  ConnectCommand("ScreenLayoutLabelCursorValuesOff", [] { AnalysisState.Settings.LabelCursorValues = false; });
  const std::pair<const char*, int> labels[] = {
      {"ScreenLayoutSidewaysLabelOn", 1}, {"ScreenLayoutSidewaysLabelVert", 2}, {"ScreenLayoutSidewaysLabelOff", 0}};
  for (const auto& [name, label] : labels)
    ConnectCommand(name, [l = label] { AnalysisState.Settings.SidewaysLabel = l; });
  // The number is both the item's name and the layout: "ScreenLayout103" brings up the plot state
  // 7, sets ScreenLayout to 103, then relayout places the controls for it.
  for (int layout = 101; layout <= 105; ++layout)
    ConnectCommand("ScreenLayout" + N(layout), relayout([this, layout] {
                     PrepareForm(7);
                     AnalysisState.View.ScreenLayout = layout;
                   }));
  const std::pair<const char*, int> special[] = {
      {"LocationSpecialStandard", 0}, {"LocationSpecialOne", 1}, {"LocationSpecialTwo", 2}};
  // Default switches the special layout off and leaves the location alone, which differs from
  // Standard: that one switches it on with location 0.
  ConnectCommand("LocationSpecialDefault", [] { AnalysisState.Bands.SpecialLayoutOn = false; });
  for (const auto& [name, layout] : special)
    ConnectCommand(name, [l = layout] {
      AnalysisState.Bands.SpecialLayoutOn = true;
      SetSpecialLocation(l);
    });
  const std::pair<const char*, int> wide[] = {{"UtilityLineWidthNo", 0},     {"UtilityLineWidthFeature", 1},
                                              {"UtilityLineWidthCompare", 2}, {"UtilityLineWidthOthers", 3},
                                              {"UtilityLineWidthAll", 4},    {"UtilityLineWidthThrottle", 8},
                                              {"UtilityLineWidthSpecial", 9}};
  for (const auto& [name, code] : wide)
    ConnectCommand(name, [c = code] {
      AnalysisState.Plot.LineWidthOption = c;
      // Options 8 and up depend on a sieve variable, so the user is told when none is set. The
      // option is kept either way: choosing 8 with SieveVar at -1 shows the message, with SieveVar
      // at 0 it does not.
      if (c >= 8 && AnalysisState.Plot.SieveVar < 0) platform::ShowMessage("DERuvir  Set Sieve variable to Throttle.");
    });
  for (const auto& [name, forward] : {std::pair{"JunkConnectForwardON", true}, std::pair{"JunkConnectForwardOFF", false}})
    ConnectCommand(name, [f = forward] {
      AnalysisState.Settings.ConnectForward = f;
      // The setting is also passed to each attached file, numbered from 1 to FileCount inclusive.
      for (std::int32_t i = 1; i <= AnalysisState.Files.FileCount; ++i) AnalysisState.Files.DataFiles[i].SetDrawForward(f);
    });
  ConnectCommand("UtilityCheckForm", [this] {
    platform::ShowMessage(platform::Lines(
        {"DERuvir  Utility: Check form", "Form width and height " + N(width()) + " " + N(height()),
         "PaintBox1 width, hght " + N(PaintBox1->width()) + " " + N(PaintBox1->height()),
         "DataPaintBox left, w,h" + N(DataPaintBox->x()) + " " + N(DataPaintBox->width()) + " " +
             N(DataPaintBox->height())}));
  });
  // Prepares the form again in the state it already has, so the controls are placed afresh without
  // changing screens.
  ConnectCommand("UtilityResizeForm", relayout([this] { PrepareForm(AnalysisState.Window.FormState); }));
  ConnectCommand("JunkShowAll", relayout([] { AnalysisState.Plot.ShowCursorValues = AnalysisState.Plot.ShowDataBox = true; }));
  ConnectCommand("JunkFullScreen", relayout([this] {
                   PrepareForm(7);
                   AnalysisState.View.ScreenLayout = 13;
                 }));
  // The message comes before the layout is applied, so it reports the places the boxes had until
  // then.
  ConnectCommand("JunkResize", relayout([this] {
                   const auto place = [](const QWidget* w) {
                     return N(w->x()) + " " + N(w->y()) + " " + N(w->width()) + " by " + N(w->height());
                   };
                   platform::ShowMessage(platform::Lines({"DERuvir  PaintBox1 is " + place(PaintBox1),
                                                          "DataPaintBox is " + place(DataPaintBox)}));
                 }));
  ConnectCommand("ViewAlignment", [] { platform::ShowMessage("View: Alignment NYI"); });
  ConnectCommand("ViewPellamTable", [] { platform::ShowMessage("Clutch Table not available"); });
}

// Copies the angle from the state into the box and makes both controls visible. It does not change
// the angle, so it can be called after any change to it.
void TMultiZep::ShowViewingAngle() {
  const double angle = AnalysisState.View.ViewingAngle;
  ViewingEdit->ShowValue(angle, QString::fromStdString(RealToText10(angle)));
  ViewingEdit->show();
  ViewingUpDown->show();
}

// Joins the two ways of changing the angle, typing and stepping. Call it once: a second connection
// would make each click step twice.
void TMultiZep::ConnectViewingControls() {
  // The box judges the text: one that is no angle turns it red, is said once when the box
  // is left, and the angle before the typing stays.
  connect(ViewingEdit, &TNumberEdit::ValueEdited, this, [this](double angle) {
    // The typed angle goes into the state and is processed, but the box is not filled again here,
    // which would rewrite the text under the user's typing.
    RunCommand([angle] {
      AnalysisState.View.ViewingAngle = angle;
      ProcessViewingAngle();
    });
  });
  // The up-down rests at 0: each click is one step up or down.
  connect(ViewingUpDown, &QSpinBox::valueChanged, this, [this](int value) {
    // Putting the up-down back to 0 below raises this signal again; without this test that echo
    // would count as a downward step.
    if (filling_ || value == 0) return;
    // Just the sign of the value counts. From an angle of 30, a click up gives value 1 and step 5,
    // the up-down returns to 0, and the angle becomes 35.
    const int step = value > 0 ? 5 : -5;
    filling_ = true;
    // Back to 0 before the command runs, so the next click in either direction is again a change
    // of value and the up-down does not run into its limit.
    ViewingUpDown->setValue(0);
    filling_ = false;
    RunCommand([step] {
      AnalysisState.View.ViewingAngle += step;
      ProcessViewingAngle();
    });
    // Unlike typing, a step leaves the old number in the box, so it is filled from the new state
    // here.
    ShowViewingAngle();
  });
}
