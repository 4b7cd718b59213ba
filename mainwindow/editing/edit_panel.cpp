/*
 * Turns a click on a part or side button into a new edit number or side and rebuilds the edit
 * panel's state to match. The handlers set EditNumber and EditSides in MainWindowState first; the
 * rebuild then reads them, places the buttons, refills the rows in EditPanelState and has the
 * hooks show the result. Numbers 201 to 299 are jig edits, and leaving them goes through
 * AbandonJigCurrent, whose refusal keeps the old number. Number 13 works on both sides, so the
 * side chosen before it waits in SidesBeforeLateral until another part is shown.
 */
#include "mainwindow/editing/edit_panel.h"

#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/edit_check_sums.h"
#include "mainwindow/editing/edit_numbers.h"
#include "mainwindow/editing/edit_option_panels.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/edit_rows.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/state/edit_file_guard.h"
#include "platform/messages.h"

namespace {

constexpr int kEditButtonWidth = 75;

tMainWindowState& St() { return MainWindowState; }
tEditPanelState& Panel() { return EditPanelState; }
// File numbers count from 1 and the range is not checked here; callers go through ValidCurrentFile
// or VerifyEditFileOpen first.
tGeometryUnit& CurrentUnit() { return St().GeoFile(St().nGeoFeature); }
TSuspensionGeometryRecord& Current() { return CurrentUnit().Geometry(); }

bool ValidCurrentFile() { return St().nGeoFeature >= 1 && St().nGeoFeature <= St().nGeoFiles; }

// A system outside 0 to 2 changes nothing, so the stored number and its caption keep matching.
void ShowCoordinateSystem(int system) {
  const char* captions[] = {"Chassis coords", "Jig coords", "Setup coords"};
  if (system < 0 || system > 2) return;
  Panel().CoordinateSystem = system;
  Panel().CoordsLabel = captions[system];
}

// Puts the button at the running left edge and moves that edge on by one width, so the order of
// calls is the order on screen.
void PlaceEditButton(const char* name) {
  tPartButton& button = Panel().Button(name);
  button.Visible = true;
  button.Left = Panel().EditButtonLeft;
  Panel().EditButtonLeft += kEditButtonWidth;
}

// FillRows puts the chosen part's caption in capitals; without this reset the part chosen before
// would keep them.
void SetNormalCaptions(const TSuspensionGeometryRecord& g) {
  const std::pair<const char*, const char*> captions[] = {
      {"SuspensionButton", "&Suspension"}, {"MacPhersonButton", "&Strut"},   {"RearAxleButton", "&Rearaxle"},
      {"LateralButton", "&Lateral"},       {"FixtureButton", "Fi&xture"},    {"SteeringButton", "S&teering"},
      {"AuxiliaryButton", "&Auxiliary"},   {"SwaybarButton", "S&waybar"},    {"ThirdSpringButton", "&3rd"},
      {"PivotButton", "&Pivot"},           {"ClearanceButton", "&Clearance"}, {"SketchButton", "S&ketch"},
      {"OriginButton", "&Origin"},         {"JigUprightButton", "Jig Upright"}, {"JigUpperButton", "Jig Upper"},
      {"JigLowerButton", "Jig Lower"},     {"NotesButton", "&Notes"},        {"Extra1Button", "Extra &1"},
      {"Extra2Button", "Extra &2"}};
  for (const auto& [name, caption] : captions) Panel().Button(name).Caption = caption;
  Panel().Button("HalfshaftButton").Caption = g.RearAxle_Type ? "Drives&haft" : "&Halfshaft";
}

// The part buttons of the file's type, left to right.
void PlacePartButtons(const TSuspensionGeometryRecord& g) {
  // Hiding comes first, or buttons of a file of another type would stay on the panel.
  for (tPartButton& button : Panel().PartButtons) button.Visible = false;
  const int n = St().EditNumber;
  if (n >= 201 && n <= 299 && St().EditJigMode >= 1)
    for (const char* name : {"JigUprightButton", "JigUpperButton", "JigLowerButton"}) PlaceEditButton(name);
  const auto place = [](std::initializer_list<const char*> names) {
    for (const char* name : names) PlaceEditButton(name);
  };
  if (g.MacPherson_Type) {
    place({"MacPhersonButton", "SteeringButton", "AuxiliaryButton", "SwaybarButton", "ThirdSpringButton",
           "PivotButton", "HalfshaftButton"});
  } else if (g.RearAxle_Type) {
    place({"RearAxleButton", "LateralButton"});
    if (g.SolidAxle_Steer) place({"SteeringButton"});
    place({"AuxiliaryButton", "SwaybarButton", "HalfshaftButton"});
  } else {
    place({"SuspensionButton", "SteeringButton", "AuxiliaryButton", "SwaybarButton", "ThirdSpringButton",
           "PivotButton", "HalfshaftButton", "ClearanceButton", "FixtureButton"});
  }
  // The double A-arm list above already holds the clearance button; placing it again would move it
  // right and leave a gap one button wide.
  if (g.MacPherson_Type || g.RearAxle_Type) place({"ClearanceButton"});
  place({"SketchButton", "OriginButton", "NotesButton"});
}

// Relies on ResetEditRows having just emptied the panel and on the rebuild having set the chassis
// system.
void FillRows(const tEditNumberInfo& info) {
  auto& panel = Panel();
  const int n = info.number;
  panel.EditPartName = info.title;
  // An empty button name means that no part button stands for this number.
  if (*info.button) panel.Button(info.button).Caption = info.capitals;
  const int system = CoordinateSystemOf(n);
  // System 0 needs no call, since the rebuild starts with the chassis caption.
  if (system != 0) ShowCoordinateSystem(system);
  PrepareEditNumberRows(n);
  PrepareOptionPanels(n);
  if (n == 13) {
    // Saves the side only when none is saved yet. With side 2 chosen, the first rebuild saves 2
    // and sets 0; a second one finds the 2 and keeps it instead of saving the 0.
    if (panel.SidesBeforeLateral < 0) panel.SidesBeforeLateral = St().Display.EditSides;
    St().Display.EditSides = 0;
  }
  panel.HighlightPartPrefix = info.highlight;
  if (n == 217) platform::ShowMessage("Setup Push-Pull rod");
}

// Side 0 is both, 1 is right and 2 is left. The three captions return to normal before the chosen
// one gets its capitals.
void SideCaptions() {
  auto& panel = Panel();
  panel.LeftSideCaption = "&Left";
  panel.RightSideCaption = "&Right";
  panel.BothSidesCaption = "&Both";
  panel.SideButtonsShown = St().EditNumber != 13;
  switch (St().Display.EditSides) {
    case 0: panel.SideLabel = "Both sides", panel.BothSidesCaption = "&BOTH"; break;
    case 1: panel.SideLabel = "Right side", panel.RightSideCaption = "&RIGHT"; break;
    case 2: panel.SideLabel = "Left side", panel.LeftSideCaption = "&LEFT"; break;
    default: panel.SideLabel = "Unknown " + std::to_string(St().Display.EditSides);
  }
}

// Only the lateral locator, with its one set of points, edits both sides of an
// asymmetric file: any other part goes back to the side chosen before it (the right
// side when none was), so that no edit is copied onto the other side's points.
void KeepSidesOfAsymmetricFile(const TSuspensionGeometryRecord& g) {
  auto& panel = Panel();
  int& sides = St().Display.EditSides;
  if (St().EditNumber == 13) return;
  // A negative value means that no side is saved. A saved 2 comes back as 2; a saved 0 in an
  // asymmetric file is turned into 1 by the last line, which must therefore come after this.
  if (panel.SidesBeforeLateral >= 0) {
    sides = panel.SidesBeforeLateral;
    panel.SidesBeforeLateral = -1;
  }
  if (g.Want_Asymmetric && sides == 0) sides = 1;
}

// A jig edit has to change its side before the rebuild fills the rows.
void AfterSideChange(tMainWindowHooks& hooks) {
  if (St().EditNumber >= 201 && St().EditNumber <= 299) ChangeSide(hooks);
  PrepareEditPanel(hooks);
}

// One side can be edited alone only in an asymmetric file, so a symmetric one is converted after
// the user says yes. Any other answer leaves the file, the side and the panel as they were.
void OneSide(int side, tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  TSuspensionGeometryRecord& g = Current();
  if (!g.Want_Asymmetric) {
    if (platform::AskQuestion("Do you want this file to be Asymmetric?", platform::Buttons::YesNoCancel,
                              platform::Answer::Cancel) != platform::Answer::Yes)
      return;
    g.Want_Asymmetric = true;
    CurrentUnit().AcceptEdit();
    St().Display.EditSides = side;
    hooks.PrepareMenus();
  } else {
    St().Display.EditSides = side;
  }
  AfterSideChange(hooks);
}

}  // namespace

bool AbandonJigCurrent() {
  if (!ValidCurrentFile()) return false;
  // An open jig edit with nothing typed into it has nothing to give up.
  if (St().EditJigMode <= 1) return true;
  tGeometryUnit& unit = CurrentUnit();
  const int n = St().EditNumber;
  // The jigs of the part are given up, with what was typed into them, after the user
  // agrees; the next jig edit makes them anew from the car.
  if (n >= 201 && n <= 206) return unit.AbandonJigDoubleAarm(true);
  if (n == 211 || n == 212) return unit.AbandonJigBellCrank(true);
  if (n == 213 || n == 214) return unit.AbandonJigDragLink(true);
  if (n == 215) return unit.AbandonJigPitmanArm(true);
  if (n == 221 || n == 222) return unit.AbandonJigRearAxle(true);
  if (n == 223) return unit.AbandonJigRearLinks(true);
  // A number outside the ranges above is reported and counts as not abandoned, so SetEditNumber
  // stays where it is.
  platform::ShowMessage("AbandonJigCurrent: EditNumber " + std::to_string(n));
  return false;
}

// The number changes only after an open jig edit has been given up. When that is refused,
// EditNumber and the jig mode stay, and a rebuild by the caller shows the same jig part again.
void SetEditNumber(int n, tMainWindowHooks& hooks) {
  auto& st = St();
  bool proceed = true, prepare = false;
  if (n >= 201 && n <= 299) {
    PrepareJigEditMode(n, hooks);
    // Reads the old number, so it must run before the assignment below. Going from 3 to 203
    // prepares the file and draws the jig here; going from 202 to 203 leaves both to the caller.
    prepare = st.EditNumber >= 1 && st.EditNumber < 200;
  } else if (st.EditJigMode >= 1) {
    // Without a valid current file there is no jig to ask about, and the change goes ahead.
    if (ValidCurrentFile()) proceed = AbandonJigCurrent();
    if (proceed) {
      // The text quotes the old number and jig mode, so it is shown before SetEditJigMode(0).
      if (st.EditJigMode < 3)
        platform::ShowMessage("SetEditNumber has EditNumber " + std::to_string(st.EditNumber) + "\r\n" +
                              "EditJigMode is " + std::to_string(st.EditJigMode) + "\r\n" +
                              "Data has been changed without COMPUTE");
      SetEditJigMode(0, hooks);
      prepare = true;
    }
  }
  if (!proceed) return;
  if (n == 0) RestoreAllFilesDisplay();
  st.EditNumber = n;
  if (prepare) {
    EditFeatureFile(hooks);
    if (st.EditJigMode >= 1) DrawJigPanels(hooks);
    else if (st.CurrentForm == 4 || st.CurrentForm == 7) GEOdisplaySuspension(true, hooks);
  }
}

void ResetEditRows() {
  auto& panel = Panel();
  panel.MemoShown = false;
  panel.MemoLines.clear();
  panel.LabelPanelShown = false;
  for (int r = 1; r <= kEditRows; ++r) {
    tEditRow& row = panel.Row(r);
    row = tEditRow{};
  }
  panel.RowVariable.fill(-1);
  panel.FilenameLineShown = false;
  panel.HighlightPartPrefix.clear();
  // A design's own rebuilds keep the copy taken when the design started, which its
  // Cancel goes back to.
  const bool designKeepsCopy = panel.DesignSetup && St().Display.DesignNumber >= 1;
  // While a design is set up and numbered 1 or more, only DesignRefresh lets a new copy replace
  // the one taken at its start.
  if (St().Display.DesignRefresh || !designKeepsCopy) StoreUndoPoints(St().nGeoFeature, St().EditNumber);
}

static void RebuildEditPanel(tMainWindowHooks& hooks);

void PrepareEditPanel(tMainWindowHooks& hooks) {
  // What the rebuild finds wrong is said in one box.
  platform::GatheredMessages said;
  {
    // The inner block ends the route before ShowGathered, so that the final box is not itself
    // gathered.
    platform::ScopedMessageRoute route(said);
    RebuildEditPanel(hooks);
  }
  said.ShowGathered();
}

static void RebuildEditPanel(tMainWindowHooks& hooks) {
  auto& st = St();
  auto& panel = Panel();
  // EditsLive is off while the panel is half built. Both ways out have to turn it on again, or it
  // would stay off after the rebuild.
  st.EditsLive = false;
  SideCaptions();
  ShowCoordinateSystem(0);
  if (!VerifyEditFileOpen()) {
    hooks.ShowEditPanel();
    st.EditsLive = true;
    return;
  }
  panel.EditNumberCopy = st.EditNumber;
  const TSuspensionGeometryRecord& g = Current();
  // Settles the side before the rows are filled, since their contents depend on it.
  KeepSidesOfAsymmetricFile(g);
  // Comes before the captions and buttons, which are chosen by the type flags; g refers to the
  // record itself, so changes made to it here are seen below.
  CurrentUnit().SetSuspensionTypeFlags();
  // Restarts the row of buttons; without it they would continue to the right of the last
  // rebuild's. A rear axle file without steering gets its axle button at 136, lateral at 211 and
  // auxiliary at 286.
  panel.EditButtonLeft = 136;
  SetNormalCaptions(g);
  PlacePartButtons(g);
  // Numbers from 100 up switch automatic updating off, which also skips the graph update at the
  // end. Nothing in this function switches it on again for a lower number.
  if (st.AllowAutoUpdate && st.EditNumber >= 100) {
    st.AllowAutoUpdate = false;
    hooks.PrepareMenus();
  }
  StartSingleFileDisplay();
  panel.OriginWarningPending = true;
  // An unknown number is only reported: the rows are not cleared and no undo copy is taken.
  if (const tEditNumberInfo* info = FindEditNumber(st.EditNumber)) {
    ResetEditRows();
    FillRows(*info);
    // Said a second time because FillRows may just have set the side to 0 for number 13.
    SideCaptions();
  } else {
    platform::ShowMessage("RazOvuva:  PreareEditPanel  has invalid EditNumber " + std::to_string(st.EditNumber));
  }
  UpdateComboBoxes();
  UpdateEditCheckSums();
  if (st.EditNumber < 200 && st.Display.KingpinDisplayShown) UpdateDesignPanel();
  UpdateAssembleDoubleAAPanel();
  if (AssembleRearaxlePanelShown()) ColorAssemblePanel();
  hooks.ShowEditPanel();
  if (st.AllowAutoUpdate) UpdateEditGraph(hooks);
  st.EditsLive = true;
}

// Notes are numbered 1 to 10. With only notes 1 and 4 filled the result has four lines, the middle
// two empty, so the spacing is kept; with none filled it is one empty line.
std::vector<std::string> FileNoteLines(const TSuspensionGeometryRecord& g) {
  int last = 1;
  for (int k = 10; k >= 1; --k)
    if (!g.Data_Description[k].empty()) {
      last = k;
      break;
    }
  std::vector<std::string> lines;
  for (int k = 1; k <= last; ++k) lines.push_back(g.Data_Description[k]);
  return lines;
}

void ShowFileNotes() {
  if (!VerifyEditFileOpen()) return;
  const TSuspensionGeometryRecord& g = Current();
  // Appends without clearing, so a rebuild depends on ResetEditRows having emptied the memo. The
  // moved strings are copies, and the record keeps its notes.
  for (std::string& line : FileNoteLines(g)) Panel().MemoLines.push_back(std::move(line));
  Panel().Description = g.Description;
}

void LeftSideButtonClick(tMainWindowHooks& hooks) { OneSide(2, hooks); }
void RightSideButtonClick(tMainWindowHooks& hooks) { OneSide(1, hooks); }

void BothSidesButtonClick(tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  auto& st = St();
  TSuspensionGeometryRecord& g = Current();
  if (CurrentUnit().VerifySymmetric(true, false)) {
    // The flag has to be cleared before the rebuild, where KeepSidesOfAsymmetricFile would turn
    // side 0 back into 1.
    if (g.Want_Asymmetric) {
      g.Want_Asymmetric = false;
      CurrentUnit().AcceptEdit();
    }
    if (st.Display.EditSides == 1 || st.Display.EditSides == 2) {
      st.Display.EditSides = 0;
      if (st.CurrentForm == 7) hooks.PrepareForm(7);
    }
  } else {
    // Data that differs between the sides goes to the right side, even if the left was being
    // edited.
    st.Display.EditSides = 1;
    platform::ShowMessage("The data is not symmetric - do not use the BOTH option.\r\nYou can now edit the RIGHT side");
  }
  AfterSideChange(hooks);
}

void ShowFirstPartOfFile(tMainWindowHooks& hooks) {
  if (!ValidCurrentFile() || St().EditNumber != 0) return;
  const TSuspensionGeometryRecord& g = Current();
  // Going through the button handler gives the same choice as a click, such as 21 instead of 11
  // for a multi-link strut.
  PartButtonClick(g.MacPherson_Type ? "MacPhersonButton" : g.RearAxle_Type ? "RearAxleButton" : "SuspensionButton",
                  hooks);
}

static void ChoosePartOfButton(const std::string& name, tMainWindowHooks& hooks);

// Choosing a part says what the choice and the panel's rebuild find wrong in one box.
void PartButtonClick(const std::string& name, tMainWindowHooks& hooks) {
  platform::InOneBox([&] { ChoosePartOfButton(name, hooks); });
}

static void ChoosePartOfButton(const std::string& name, tMainWindowHooks& hooks) {
  auto& st = St();
  const auto select = [&hooks](int n) {
    SetEditNumber(n, hooks);
    hooks.PrepareEditPanel();
  };
  const std::pair<const char*, int> simple[] = {{"SuspensionButton", 1}, {"AuxiliaryButton", 3}, {"SwaybarButton", 4},
                                                {"PivotButton", 5},      {"HalfshaftButton", 6}, {"SketchButton", 7},
                                                {"ClearanceButton", 8},  {"OriginButton", 9},    {"ThirdSpringButton", 10},
                                                {"NotesButton", 40}};
  // These parts need no check of the file's type, so they are selected before the test for an open
  // file.
  for (const auto& [button, n] : simple)
    if (name == button) return select(n);
  // A pitman-arm file steers through its pitman arm and tie link, not a rack.
  if (name == "SteeringButton") return select(ValidCurrentFile() && Current().PitmanArm_Type ? 25 : 2);
  if (name == "Extra1Button" || name == "Extra2Button") {
    // Character 5 of the name is its digit: "Extra1Button" gives '1'.
    platform::ShowMessage(std::string("Extra #") + name[5] + ": not yet available");
    return;
  }
  if (name == "JigUprightButton" || name == "JigUpperButton" || name == "JigLowerButton") {
    // SetEditNumber prepares and draws only when it comes from a number from 1 to 199; the calls
    // below also cover a move from one jig part to another.
    SetEditNumber(name == "JigUprightButton" ? 203 : name == "JigUpperButton" ? 202 : 201, hooks);
    EditFeatureFile(hooks);
    hooks.PrepareEditPanel();
    DrawJigPanels(hooks);
    return;
  }
  if (st.nGeoFiles <= 0 || !ValidCurrentFile()) {
    platform::ShowMessage("There are no files Open");
    return;
  }
  const TSuspensionGeometryRecord& g = Current();
  const std::string file = "\r\nThe file is " + g.Suspension_File_Name;
  if (name == "MacPhersonButton") {
    if (!g.MacPherson_Type) return platform::ShowMessage("This file is not a MacPherson Strut Type" + file);
    return select(g.MultiLinkStrut_Type ? 21 : 11);
  }
  if (name == "RearAxleButton" || name == "LateralButton") {
    if (!g.RearAxle_Type) return platform::ShowMessage("This file is not a solid rear axle type" + file);
    // Must run before the side is set to 0 below; FillRows then finds a saved side and leaves it
    // alone.
    if (name == "LateralButton" && Panel().SidesBeforeLateral < 0) Panel().SidesBeforeLateral = st.Display.EditSides;
    SetEditNumber(name == "RearAxleButton" ? 12 : 13, hooks);
    if (name == "LateralButton")
      st.Display.EditSides = 0;
    else if (g.Want_Asymmetric && st.Display.EditSides == 0)
      st.Display.EditSides = 1;
    hooks.PrepareEditPanel();
    return;
  }
  if (name == "FixtureButton") {
    if (g.MacPherson_Type || g.FiveLink_Type || g.RearAxle_Type)
      return platform::ShowMessage("This file is not a Double A-arm Type" + file);
    // The side 0 set below lasts only in a symmetric file; in an asymmetric one the rebuild makes
    // it 1.
    EditFeatureFile(hooks);
    SetEditNumber(14, hooks);
    st.Display.EditSides = 0;
    hooks.PrepareEditPanel();
  }
}
