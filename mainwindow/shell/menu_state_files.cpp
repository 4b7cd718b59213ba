// Menu rules for the open files: the window caption, the Files, Rear, Edit, Parts and
// Build menus and the pick-file lists.

#include <string>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/fixture_commands.h"
#include "mainwindow/shell/menu_rules.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Both arrays are indexed with k - 1 by the loop in CloseItems, whose bound of 4 is written out
// there. A change to their length must be made in both arrays and in that loop.
const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};
const char* const kCloseMiddle[] = {"CloseFirstMenu", "CloseSecondMenu", "CloseThirdMenu", "CloseFourthMenu"};

// Gives an empty string for a slot that is not in use, so a caption built from it still shows its
// number or its fixed text.
std::string FileName(int k) {
  const tGeometryUnit& file = MainWindowState.GeoFile(k);
  return file.InUse() ? file.GetFileName() : std::string();
}
std::string Numbered(int k, const std::string& name) { return "&" + std::to_string(k) + " " + name; }

// A list of five items, one per open file, checked on the current one.
void PickList(tMenuItems& m, const std::string& prefix, const std::string& suffix) {
  const auto& st = MainWindowState;
  for (int k = 1; k <= MaxGeoFiles; ++k) {
    // The item is found by a name built at run time: "PickFilePopupCase" with k = 3 and no suffix
    // gives "PickFilePopupCase3". Renaming such an item in the menu tables breaks this link
    // without a compile error.
    auto& item = m.Item(prefix + std::to_string(k) + suffix);
    item.SetVisible(k <= st.nGeoFiles);
    // A hidden item keeps its old caption, which is rewritten before it is shown again.
    if (k <= st.nGeoFiles) item.SetCaption(Numbered(k, FileName(k)));
    item.SetChecked(k == st.nGeoFeature);
  }
}

// The close items of the Files menu ("Files") or of the Rear menu ("GeoRear"); only the
// Files menu closes a file in the middle.
void CloseItems(tMenuItems& m, const std::string& menu, int open, const std::string& lastName,
                const std::string& (*nameOf)(int)) {
  auto& single = m.Item(menu + "CloseMenu");
  auto& many = m.Item(menu + "CloseManyMenu");
  // One plain close item serves zero or one open file, and a submenu replaces it from two files
  // on. With none open the plain item stays visible but disabled.
  if (open > 1) {
    single.SetVisible(false);
    many.SetVisible(true);
    many.SetEnabled(true);
    m.Item(menu + "CloseLastMenu").SetCaption("Close &Last file: " + lastName);
  } else {
    single.SetVisible(true);
    single.SetEnabled(open > 0);
    many.SetVisible(false);
  }
  // The Rear menu passes no name function and stops here, so the items for the middle files are
  // looked up for the Files menu alone.
  if (!nameOf) return;
  for (int k = 1; k <= 4; ++k) {
    auto& item = m.Item(menu + kCloseMiddle[k - 1]);
    // The last open file is left out because it has its own item. With 3 files open, k = 1 and 2
    // are shown and 3 is hidden; with 5 open, all four are shown and the fifth is the last file.
    item.SetVisible(open > k);
    if (open > k) item.SetCaption(std::string("Close &") + kOrdinals[k - 1] + " file: " + nameOf(k));
  }
}

// Matches the function pointer type of CloseItems, which returns a reference, so the name has to
// live in a static string. The next call overwrites it: use or copy the result before calling
// again, as CloseItems does by joining it into a caption at once.
const std::string& FrontName(int k) {
  static std::string name;
  name = FileName(k);
  return name;
}
std::string RearName(int k) {
  const tGeometryUnit& file = MainWindowState.RearFile(k);
  return file.InUse() ? file.GetFileName() : std::string();
}

void FilesMenu(tMenuItems& m) {
  const auto& st = MainWindowState;
  const bool open = st.nGeoFiles > 0;
  // This item and FilesEditMenu exclude each other: below two files the single edit item is shown,
  // from two on the submenu with one entry for each open file.
  m.Item("FilesEditOneMenu").SetVisible(st.nGeoFiles < 2);
  m.Item("FilesEditOneMenu").SetEnabled(open);
  m.Item("FilesEditMenu").SetVisible(st.nGeoFiles > 1);
  m.Item("FilesEditMenu").SetEnabled(open);
  for (int k = 1; k <= MaxGeoFiles; ++k) {
    auto& item = m.Item("FilesEdit" + std::to_string(k) + "Menu");
    item.SetVisible(k <= st.nGeoFiles);
    if (k <= st.nGeoFiles) item.SetCaption(Numbered(k, FileName(k)));
    if (st.nGeoFiles > 1) item.SetChecked(k == st.nGeoFeature);
  }
  // The test on nGeoFeature keeps FileName from being asked for slot 0 when files are open but
  // none is current.
  m.Item("FilesSaveMenu").SetCaption(open && st.nGeoFeature >= 1 ? "&Save  " + FileName(st.nGeoFeature) : "&Save");
  for (const char* name : {"FilesSaveMenu", "FilesSaveAsMenu", "FilesUserSaveAsMenu", "FilesSaveCurrentCarMenu",
                           "FilesSaveTorvaneMenu", "FilesBumpSteerMenu", "FilesPrintMenu", "FilesPrintGraphic",
                           "FilesFancyPrint", "FilesReadPoints", "FilesExtraEdit", "FilesGridDisplay"})
    m.Item(name).SetEnabled(open);
  // Open files fill the slots from 1, so the count is also the number of the last file. With no
  // file open the name is left empty and no slot is read.
  CloseItems(m, "Files", st.nGeoFiles, open ? FileName(st.nGeoFiles) : "", &FrontName);
  PickList(m, "PickFilePopupCase", "");
  PickList(m, "EditPickFile", "");
  PickList(m, "EditPartsPickFile", "");
  // Choosing between files makes sense from two on. This is the parent item, without a number, and
  // PickList has just set its numbered entries.
  m.Item("EditPickFile").SetVisible(st.nGeoFiles > 1);
  m.Item("EditPartsPickFIle").SetVisible(st.nGeoFiles > 1);
}

void RearMenu(tMenuItems& m) {
  const auto& st = MainWindowState;
  const bool open = st.nRearFiles > 0;
  m.Item("GeoRearSubMenu").SetVisible(true);
  m.Item("GeoRearEditMenu").SetVisible(st.nRearFiles > 1);
  m.Item("GeoRearEditMenu").SetEnabled(open);
  // Tests both ends of the range, so that the save caption never names a rear slot beyond the open
  // ones.
  const bool current = st.nRearFeature >= 1 && st.nRearFeature <= st.nRearFiles;
  m.Item("GeoRearSaveMenu").SetCaption(current ? "&Save  " + RearName(st.nRearFeature) : "&Save");
  for (const char* name : {"GeoRearSaveMenu", "GeoRearSaveAsMenu", "GeoRearPrintMenu", "GeoRearPrintGraphicMenu",
                           "GeoRearFancyPrintMenu"})
    m.Item(name).SetEnabled(open);
  CloseItems(m, "GeoRear", st.nRearFiles, open ? RearName(st.nRearFiles) : "", nullptr);
}

void Set(tMenuItems& m, const char* name, bool visible, bool enabled) {
  m.Item(name).SetVisible(visible);
  m.Item(name).SetEnabled(enabled);
}

// The two flags of Set are visible, then enabled. Most items that do not suit the suspension stay
// in view but greyed, which keeps the menu's layout steady from file to file; those with a
// condition as the first flag disappear instead.
void EditMenuForFile(tMenuItems& m, const tFileFacts& f) {
  Set(m, "EditSuspension", true, !f.rearAxle);
  Set(m, "EditMounts", true, !f.rearAxle);
  // A Pitman arm without a solid front axle hides this item, and EditPitSteer on the next line
  // takes its place. With a solid front axle both are shown, and this one is enabled even if the
  // rear axle flag is set.
  Set(m, "EditSteering", !f.pitmanArm || f.solidFrontAxle, !f.rearAxle || f.solidFrontAxle);
  Set(m, "EditPitSteer", f.pitmanArm, true);
  Set(m, "EditSwaybar", true, !f.monoshock);
  Set(m, "EditThirdSpring", true, !f.rearAxle);
  Set(m, "EditPivot", !f.monoshock, !f.rearAxle);
  Set(m, "EditMonoshock", true, f.monoshock && !f.rearAxle);
  Set(m, "EditHalfshaft", true, true);
  // One item serves both layouts; the caption changes its mnemonic letter along with its word.
  m.Item("EditHalfshaft").SetCaption(f.rearAxle ? "Drives&haft" : "&Halfshaft");
  Set(m, "EditStrut", true, f.macPherson);
  Set(m, "EditFiveLink", true, f.fiveLink);
  Set(m, "EditTrailArm", f.trailingLink || f.semiTrailingLink, f.trailingArm);
  Set(m, "EditRearaxle", true, f.rearAxle);
  Set(m, "EditFrontAxle", f.solidFrontAxle, f.solidFrontAxle);
  // A rear axle alone is not enough: a file marked as having no lateral link keeps the item
  // greyed.
  Set(m, "EditLateral", true, f.rearAxle && !f.noLateralLink);
  Set(m, "EditWattsLink", true, f.rearAxle && f.wattsLink);
  Set(m, "EditFixture", false, !f.macPherson && !f.fiveLink && !f.rearAxle);
  for (const char* name : {"EditSpringForces", "EditShockForces", "EditPotenForces", "EditThirdForce"})
    m.Item(name).SetVisible(true);
}

void PartsMenuForFile(tMenuItems& m, const tFileFacts& f) {
  // Double A-arms are inferred from the absence of a rear axle and of a strut. A five-link file
  // therefore also counts as having them here.
  const bool aArms = !f.rearAxle && !f.macPherson;
  Set(m, "EditPartsAALower", true, aArms);
  Set(m, "EditPartsAAUpper", true, aArms);
  m.Item("EditPartsSteering").SetEnabled(!f.rearAxle);
  Set(m, "EditPartsMacLower", true, f.macPherson);
  Set(m, "EditPartsMacUpper", true, f.macPherson);
  for (const char* name : {"EditPartsRearaxle", "EditPartsJigRearaxle", "EditPartsJigRearLinks",
                           "EditPartsJigAssembleRear", "EditPartsVuduzIdir", "EditPartsVuduzIdiraxle"})
    Set(m, name, true, f.rearAxle);
  Set(m, "EditPartsJigDebugRearaxle", f.rearAxle, f.rearAxle);
  Set(m, "EditPartsLateral", true, f.rearAxle && !f.noLateralLink);
  for (const char* name :
       {"EditPartsJigUpright", "EditPartsJigLower", "EditPartsJigSwap", "EditPartsJigDebug", "EditPartsJigVerify",
        "EditPartsReJig", "EditPartsJigPreviewUprights", "EditPartsJigPreviewAarms", "EditPartsSetupUpright",
        "EditPartsSetupLower", "EditPartsSetupUpper", "EditPartsSetupSteering", "EditPartsChassis",
        "EditPartsChassisAdjacent"})
    Set(m, name, true, !f.rearAxle);
  // The asymmetric flag picks either the one item for both sides or the pair for right and left.
  // The spring, shock and data pot items at the end of this method follow the same split.
  Set(m, "EditPartsJigAssembleBoth", !f.asymmetric, !f.rearAxle);
  Set(m, "EditPartsJigAssembleRight", f.asymmetric, !f.rearAxle);
  Set(m, "EditPartsJigAssembleLeft", f.asymmetric, !f.rearAxle);
  Set(m, "EditPartsJigUpper", true, aArms);
  Set(m, "EditPartsJigReset", true, aArms);
  m.Item("EditPartsCompareUprights").SetVisible(aArms);
  for (const char* name : {"EditPartsJigPushPullRod", "EditPartsJigBellCrank", "EditPartsJigAbandonBellCrank",
                           "EditPartsJigDebugBellCrank", "EditPartsSetupBellCrank"})
    Set(m, name, true, f.bellCrank && !f.rearAxle);
  for (const char* name : {"EditPartsJigDragLink", "EditPartsJigCrossTie", "EditPartsJigDebugDragLink"})
    Set(m, name, true, f.dragLink && !f.rearAxle);
  Set(m, "EditPartsJigPitmanArm", true, f.pitmanArm && !f.rearAxle);
  m.Item("EditPartsZuvurOdiz").SetVisible(!f.rearAxle);
  for (const char* name : {"EditPartsRearaxleMenu", "EditPartsLateralLinkMenu", "EditPartsWattsLinkMenu"})
    Set(m, name, f.rearAxle, true);
  // Three outcomes are possible for the rear links: without a rear axle these and the next four
  // are all hidden, a symmetric axle shows these two, and an asymmetric one shows the separate
  // right and left items.
  for (const char* name : {"EditPartsRearLowerLinksBothMenu", "EditPartsRearUpperLinksBothMenu"})
    m.Item(name).SetVisible(f.rearAxle && !f.asymmetric);
  for (const char* name : {"EditPartsRearLowerLinkRightMenu", "EditPartsRearLowerLinkLeftMenu",
                           "EditPartsRearUpperLinkRightMenu", "EditPartsRearUpperLinkLeftMenu"})
    m.Item(name).SetVisible(f.rearAxle && f.asymmetric);
  for (const char* name : {"EditPartsSpringBothMenu", "EditPartsShockBothMenu", "EditPartsDataPotBothMenu"})
    Set(m, name, !f.asymmetric, true);
  for (const char* name : {"EditPartsSpringRightMenu", "EditPartsSpringLeftMenu", "EditPartsShockRightMenu",
                           "EditPartsShockLeftMenu", "EditPartsDataPotRightMenu", "EditPartsDataPotLeftMenu"})
    Set(m, name, f.asymmetric, true);
}

// The symmetric or the "..." variants of the setup items.
void ChooseSetupItems(tMenuItems& m, const char* both, const char* asym, bool symmetric) {
  // Exactly one of the two items is visible after the call; whether they are enabled is left to
  // the caller.
  m.Item(both).SetVisible(symmetric);
  m.Item(asym).SetVisible(!symmetric);
}

// A null f means that no file is current. In that case the file-dependent items have only their
// enabled state changed, and which variants are visible stays as it was.
void BuildMenu(tMenuItems& m, const tFileFacts* f) {
  auto& st = MainWindowState;
  const char* fixtures[] = {"BuildFixtureRightMenu", "BuildFixtureLeftMenu", "BuildFixtureBothMenu"};
  if (!f) {
    for (const char* name : fixtures) m.Item(name).SetEnabled(false);
    m.Item("BuildSetupAsymMenu").SetEnabled(false);
    m.Item("BuildZuvurOdizAsym").SetEnabled(false);
    m.Item("BuildSetupBothMenu").SetEnabled(true);
    m.Item("BuildZuvurOdizBoth").SetEnabled(true);
  } else {
    for (const char* name : fixtures) m.Item(name).SetEnabled(true);
    for (const char* name : {"BuildSetupAsymMenu", "BuildZuvurOdizAsym", "BuildSetupBothMenu", "BuildZuvurOdizBoth",
                             "BuildSetupAsymRight", "BuildSetupAsymLeft", "BuildSetupAsymBoth", "BuildZuvurOdizRight",
                             "BuildZuvurOdizLeft", "BuildZuvurOdizBothSides"})
      m.Item(name).SetEnabled(true);
    // A rear axle counts as symmetric for the compute item but not for the two build items below.
    // A rear-axle file whose sides differ thus shows ComputeSetupBothMenu together with
    // BuildSetupAsymMenu.
    ChooseSetupItems(m, "ComputeSetupBothMenu", "ComputeSetupAsymMenu", f->rearAxle || f->symmetric);
    ChooseSetupItems(m, "BuildSetupBothMenu", "BuildSetupAsymMenu", f->symmetric);
    ChooseSetupItems(m, "BuildZuvurOdizBoth", "BuildZuvurOdizAsym", f->symmetric);
    // The two facts have different sources: symmetric is the result of VerifySymmetric, asymmetric
    // is the flag Want_Asymmetric stored in the file. They can contradict each other, and the
    // message reports that case.
    if (f->symmetric) {
      if (f->asymmetric)
        platform::ShowMessage(std::string("RazOvuva  PrepareMenus  FileAsym is TRUE") + "\n" +
                              "But SymmetryCheck is also True" + "\n" +
                              "This is a Dax-only message for an odd situation" + "\n" + "File is " + f->name);
      // Preparing the menus also changes state here: the side choice is reset from the file's flag
      // when the check finds it symmetric, and otherwise left alone.
      st.Display.EditSideChoice = f->asymmetric;
    }
    m.Item("BuildFixtureRightMenu").SetVisible(f->asymmetric);
    m.Item("BuildFixtureLeftMenu").SetVisible(f->asymmetric);
    m.Item("BuildFixtureBothMenu").SetVisible(!f->asymmetric);
  }
  for (const char* name : {"BuildMarker5", "BuildFixtureOptionOld", "BuildFixtureOptionFinal"})
    m.Item(name).SetVisible(true);
  const char* fixtureOptions[] = {"BuildFixtureOptionOld", "BuildFixtureOptionNew", "BuildFixtureOptionFinal"};
  // The position in the array is the value of FixtureMethod, so the order of the names matters. A
  // value outside 0 to 2 leaves all three unchecked.
  for (int k = 0; k < 3; ++k) m.Item(fixtureOptions[k]).SetChecked(st.FixtureMethod == k);
  const char* rotations[] = {"BuildRotationContactMenu", "BuildRotationHubMenu", "BuildRotationLowerBJMenu",
                             "BuildRotationUpperBJMenu", "BuildRotationSteeringMenu"};
  // Works as above with BuildRotation, whose values 0 to 4 follow the order of the names.
  for (int k = 0; k < 5; ++k) m.Item(rotations[k]).SetChecked(st.Display.BuildRotation == k);
  m.Item("BuildCompareFilesMenu").SetEnabled(st.nGeoFiles > 1);
  m.Item("BuildComparePartsMenu").SetEnabled(st.nGeoFiles > 1);
  m.Item("BuildSymmetricPartsMenu").SetEnabled(st.nGeoFiles > 0);
}

void EditMenuAlways(tMenuItems& m, const tFileFacts* f) {
  const auto& st = MainWindowState;
  const auto& s = MainWindowSettings;
  const bool open = st.nGeoFiles > 0;
  m.Item("EditNotes").SetEnabled(open);
  m.Item("EditAuxiliary")
      .SetCaption(ProgramOptions.SecondShockNames ? "Auxiliary or Spring, Shock and 2nd Shock"
                                                  : "Auxiliary or Spring, Shock and Data Pot");
  // Without a current file this is false, and the wheel calculator is offered as the single item
  // for both sides.
  const bool asym = f && f->asymmetric;
  m.Item("EditWheelCalculatorBoth").SetVisible(!asym);
  m.Item("EditWheelCalculatorRight").SetVisible(asym);
  m.Item("EditWheelCalculatorLeft").SetVisible(asym);
  m.Item("EditAllowAutoUpdate").SetChecked(st.AllowAutoUpdate);
  m.Item("EditAllowAutoUpdateOn").SetChecked(st.AllowAutoUpdate);
  m.Item("EditAllowAutoUpdateOff").SetChecked(!st.AllowAutoUpdate);
  m.Item("EditUpdateOnChange").SetChecked(s.UpOnChange);
  m.Item("EditShowEditPoint").SetChecked(s.ShowEditPoint);
  const bool fixture = st.Display.FixtureOpen;
  m.Item("EditFixtureFileEdit").SetCaption(fixture ? "&Edit " + st.Display.FixtureFileName : "&Edit");
  m.Item("EditFixtureFileSave").SetCaption(fixture ? "&Save " + st.Display.FixtureFileName : "&Save");
  for (const char* name : {"EditFixtureFileEdit", "EditFixtureFileSave", "EditFixtureFileSaveAs", "EditFixtureFileClose"})
    m.Item(name).SetEnabled(fixture);
  // With no file open these menus are disabled as a whole, which also covers the items inside them
  // that still carry the state of the last file.
  for (const char* name : {"EditSubMenu", "PartsSubMenu", "DesignSubMenu", "BuildSubMenu", "ComputeSubMenu",
                           "AnalysisSubMenu", "MapSubMenu", "GraphSubMenu", "TableSubMenu", "ReportSubMenu",
                           "View3dSubMenu"})
    m.Item(name).SetEnabled(open);
  m.Item("BuildMovePoints").SetVisible(open);
  m.Item("ClipboardSubMenu").SetVisible(open);
  // PartsMenuForFile decides whether this item is enabled; the check mark comes from the settings
  // and is refreshed even without a current file.
  m.Item("EditPartsJigSwap").SetChecked(s.SwapXaxis);
  Set(m, "EditPartsJigSolidModel", true, true);
  m.Item("EditPartsJigSolidModel").SetChecked(st.Display.JigSolidModel);
  m.Item("EditPartsShowSetup").SetVisible(true);
  m.Item("EditPartsJigStatus").SetVisible(true);
}

}  // namespace

// Returns false and leaves facts untouched when no file is current: the number is out of range or
// the slot is not in use. Callers must not read facts after a false result.
bool CurrentFileFacts(tFileFacts& facts) {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return false;
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  if (!file.InUse()) return false;
  const auto& g = file.Geometry();
  facts.name = file.GetFileName();
  facts.rearAxle = g.RearAxle_Type;
  facts.solidFrontAxle = g.SolidAxle_Steer;
  facts.macPherson = g.MacPherson_Type;
  facts.dragLink = g.DragLink_Type;
  facts.pitmanArm = g.PitmanArm_Type;
  facts.fiveLink = g.FiveLink_Type;
  facts.trailingLink = g.TrailingLink_Type;
  facts.semiTrailingLink = false;
  facts.trailingArm = g.TrailingArm_Type;
  // Either mounting of the Watts link, pivot or axle, counts as having one.
  facts.wattsLink = g.WattsPivot_Type || g.WattsOnAxle_Type;
  facts.noLateralLink = g.NoLateral_Type;
  facts.bellCrank = g.Want_Shock_Pivot;
  facts.monoshock = g.Want_Monoshock;
  facts.asymmetric = g.Want_Asymmetric;
  // The symmetry check is run anew at each call, so each preparation of the menus for a current
  // file pays for it.
  facts.symmetric = file.VerifySymmetric(false, false);
  return true;
}

std::string MainWindowCaption() {
  const auto& st = MainWindowState;
  if (st.nGeoFiles <= 0) return "Tarvix3 Suspension Geometry program  by Kestrel Motorsport Engineering";
  // Files may be open with none current; the name is then empty and slot 0 is not read.
  const std::string name = st.nGeoFeature >= 1 ? FileName(st.nGeoFeature) : "";
  if (st.nGeoFiles == 1) return "Tarvix3: " + name;
  if (st.nGeoFiles == 2) return "Tarvix3: " + name + " and one other";
  // The current file is not counted among the others: 4 open files give "and 3 others". Two files
  // are handled above to get the singular.
  return "Tarvix3: " + name + " and " + std::to_string(st.nGeoFiles - 1) + " others";
}

// The facts are gathered once and shared by the menus. Without a current file the two
// file-specific steps are skipped, so their items keep their last state, while the later steps
// receive a null pointer and choose their own defaults.
void PrepareFileMenus(tMenuItems& m) {
  tFileFacts facts;
  const bool current = CurrentFileFacts(facts);
  FilesMenu(m);
  RearMenu(m);
  if (current) {
    EditMenuForFile(m, facts);
    PartsMenuForFile(m, facts);
  }
  EditMenuAlways(m, current ? &facts : nullptr);
  BuildMenu(m, current ? &facts : nullptr);
}
