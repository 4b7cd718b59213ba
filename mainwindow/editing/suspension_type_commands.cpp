/*
 * Carries out the menu commands that open the edit panel on one kind of suspension part, and
 * builds the description of the current file's type. Each edit handler takes the current record
 * from OpenRecord, stops if it is null, tests the record's type flags, and then either refuses
 * with a message or hands a fixed edit number to EditType, which prepares the panel. The record's
 * flags are only read here. The show command needs just OpenRecord, the two text builders and one
 * message box.
 */
#include "mainwindow/editing/suspension_type_commands.h"

#include "core/formatting.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Keep leaves Display.EditSides as it stands; Both sets it to 0, so the edit opens on both sides
// whatever side was being edited before.
enum class tSides { Keep, Both };

// The current file's record, or null after "There are no files Open".
TSuspensionGeometryRecord* OpenRecord() {
  // nGeoFeature counts from 1: with three files open, 1 to 3 pass and 0 or 4 gives the message.
  // GeoFile is called only after this test, and callers just check for null because the user has
  // already been told.
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("There are no files Open");
    return nullptr;
  }
  return &st.GeoFile(st.nGeoFeature).Geometry();
}

// Returns void like the handlers, which is why they can write return Refuse(...) to report and
// leave in one statement.
void Refuse(const TSuspensionGeometryRecord& g, const std::string& why) {
  platform::ShowMessage(platform::Lines({why, "The file is " + g.Suspension_File_Name}));
}

// The edit number and the sides are set before PrepareEditPanel, so that the panel is built from
// the new values. EditLateralClick, for example, arrives with 13 and Both: the number becomes 13,
// EditSides becomes 0, and then the panel is prepared.
void EditType(int n, tSides sides, tMainWindowHooks& hooks) {
  platform::InOneBox([&] {
    EditFeatureFile(hooks);
    SetEditNumber(n, hooks);
    if (sides == tSides::Both) MainWindowState.Display.EditSides = 0;
    hooks.PrepareEditPanel();
  });
}

const char* const kNotRearaxle = "This file is not a solid rear axle type";

// Types 13 and 18 give an empty name, so the type line then shows just the number and the words of
// the set flags; a number not listed gives "unknown type".
std::string TypeName(int type) {
  switch (type) {
    case 2: return "Double A-arm independent";
    case 4: return "Pull-rod incependent";
    case 5: return "Push-rod incependent";
    case 12: return "Draglink steering Double A-arm";
    case 19: return "Torque-Arm 4-link";
    case 13:
    case 18: return "";
    default: return "unknown type";
  }
}

// The words of the flags that are set, in the order given.
std::string Words(std::initializer_list<std::pair<bool, const char*>> flags) {
  // Nothing is put between the words, so each brings its own trailing space: the spring and
  // swaybar flags give "Spring Swaybar ", and no set flag gives an empty string.
  std::string text;
  for (const auto& [set, word] : flags)
    if (set) text += word;
  return text;
}

}  // namespace

void EditStrutClick(tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  if (!g->MacPherson_Type) return Refuse(*g, "This file is not a MacPherson Strut");
  // The multi-link flag only chooses between the two edits once MacPherson_Type is known to be
  // set: 21 with it, 11 without.
  EditType(g->MultiLinkStrut_Type ? 21 : 11, tSides::Keep, hooks);
}

void EditFiveLinkClick(tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  if (!g->FiveLink_Type) return Refuse(*g, "This file is not a Five-Link Independent Type");
  EditType(15, tSides::Keep, hooks);
}

void EditTrailArmClick(tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  // The order decides for a record that carries both flags: the trailing arm wins and edit 22 is
  // opened, not 16.
  if (g->TrailingArm_Type) return EditType(22, tSides::Keep, hooks);
  if (g->TrailingLink_Type) return EditType(16, tSides::Keep, hooks);
  Refuse(*g, "This file is not a Trailing-Link");
}

void EditRearaxleClick(tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  if (!g->RearAxle_Type) return Refuse(*g, kNotRearaxle);
  EditType(12, tSides::Keep, hooks);
}

void EditFrontAxleClick(tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  if (!g->RearAxle_Type) return Refuse(*g, kNotRearaxle);
  // Tested after the axle itself, so an independent suspension is told that it has no solid axle
  // rather than that its axle is not steered.
  if (!g->SolidAxle_Steer) return Refuse(*g, "This file is not a steered solid axle type");
  EditType(26, tSides::Keep, hooks);
}

void EditLateralClick(tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  // A solid axle marked as having no lateral link is turned away as well, as there is no lateral
  // control to edit.
  if (!g->RearAxle_Type || g->NoLateral_Type) return Refuse(*g, kNotRearaxle);
  EditType(13, tSides::Both, hooks);
}

void EditWattsLinkClick(tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  // The solid axle is the only condition here; neither of the Watts flags is consulted.
  if (!g->RearAxle_Type) return Refuse(*g, kNotRearaxle);
  EditType(17, tSides::Both, hooks);
}

void EditFixtureClick(tMainWindowHooks& hooks) {
  TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  // The test is by exclusion: no flag for a double A-arm is read, and a record with none of these
  // three flags set passes.
  if (g->MacPherson_Type || g->FiveLink_Type || g->RearAxle_Type)
    return Refuse(*g, "This file is not a Double A-arm Type");
  EditType(14, tSides::Both, hooks);
}

std::span<const tTypeCommand> TypeCommands() {
  // Static storage keeps the table alive after the return, which the span needs because it only
  // points at it. EditShowTypeClick cannot be listed: it takes no hooks and so does not fit the
  // click pointer.
  static constexpr tTypeCommand kCommands[] = {
      {"EditStrut", EditStrutClick},         {"EditFiveLink", EditFiveLinkClick},
      {"EditTrailArm", EditTrailArmClick},   {"EditRearaxle", EditRearaxleClick},
      {"EditFrontAxle", EditFrontAxleClick}, {"EditLateral", EditLateralClick},
      {"EditWattsLink", EditWattsLinkClick}, {"EditFixture", EditFixtureClick}};
  return kCommands;
}

std::string SuspensionTypeText(const TSuspensionGeometryRecord& g) {
  // Either flag means a Watts link, and WattsOnAxle_Type alone decides where it sits, so at most
  // one of the two Watts words appears: the pivot flag by itself reads "On Chassis", both flags
  // read "On Axle".
  const bool watts = g.WattsPivot_Type || g.WattsOnAxle_Type;
  std::string steering;
  // NoSteering_Type is looked at first, so the drag link, Pitman arm and cross-tie details appear
  // in this line only when steering is not ruled out.
  if (g.NoSteering_Type) {
    steering = g.SolidAxle_Steer ? "No steering but RearAxle_Steer" : "No steering (rear axle)";
  } else if (g.SolidAxle_Steer) {
    steering = "Solid-Axle which Steers" + std::string(g.PitmanArm_Type ? " Pitman-Arm" : "") +
               " Attach_CrossTie " + std::to_string(g.Attach_CrossTie) + RealToText10(g.Propor_Tierod);
  } else {
    steering = g.DragLink_Type ? "Steering with Drag-link" : "Steering rack and pinion";
  }
  return platform::Lines(
      {"File " + g.Suspension_File_Name,
       "Type is " + std::to_string(g.Suspension_Type) + " " + TypeName(g.Suspension_Type) +
           Words({{g.MacPherson_Type, "MacPherson Strut "},
                  {g.RearAxle_Type, "Solid Rearaxle "},
                  {g.Truckarm_Type, "Truck arm "},
                  {watts && g.WattsOnAxle_Type, "Watts link On Axle "},
                  {watts && !g.WattsOnAxle_Type, "Watts link On Chassis "},
                  {g.DragLink_Type, "Draglink steering "},
                  {g.TwistAxle_Type, "Twist-axle "},
                  {g.BendAxle_Type, "Bend-axle "},
                  {g.NoLateral_Type, "No-lateral link "},
                  {g.TorqueArm_Type, "Torque-Arm"}}),
       Words({{g.Want_Separate_Shock, "Separate shock "},
              {g.DoubleCrank_Type, "Double-Crank "},
              {g.RockerSteer_Type, "Rocker steer "},
              {g.Save_Separate_Shock, "Save separate shock "}}),
       Words({{g.Want_Spring, "Spring "},
              {g.Want_Shock, "Shock "},
              {g.Want_Data_Pot, "Data Pot "},
              {g.Want_Swaybar, "Swaybar "},
              {g.Want_Shock_Pivot, "Bell-Crank Pivot "},
              {g.Want_Halfshaft, "Halfshaft "},
              {g.Want_Clearance, "Clearance "},
              {g.Want_Third_Spring, "3rd-spring "}}),
       steering,
       // The record keeps no mark of a demonstration geometry: the line stays empty.
       "",
       g.Metric_Units ? "Units are Metric (millimeters)" : "Units are Standard (inches)",
       g.Want_Asymmetric ? "Asymmetric" : "Symmetric"});
}

std::string SuspensionLayoutText(const TSuspensionGeometryRecord& g) {
  const bool watts = g.WattsPivot_Type || g.WattsOnAxle_Type;
  std::vector<std::string> lines;
  // The axle flag picks one of two separate lists. Flags belonging to the other list are not
  // mentioned even if set: a five-link flag on a solid axle, for example, adds no line.
  if (g.RearAxle_Type) {
    lines.push_back("Solid rear axle " + Words({{g.SolidAxle_Steer, "Steer "},
                                                {g.Truckarm_Type, "Trusk-Arm "},
                                                {g.TwistAxle_Type, "Twist-axle "},
                                                {g.BendAxle_Type, "Bend-axle "},
                                                {watts && g.WattsOnAxle_Type, "Watts-on-Axle"},
                                                {watts && !g.WattsOnAxle_Type, "Watts-on-Chassis"}}));
    if (g.NoLateral_Type) lines.push_back("No-Lateral link (Four-Link)");
    lines.push_back(g.Inboard_Drive_Right ? "Right Inboard Drive" : "Right Outboard Drive");
    lines.push_back(g.Inboard_Drive_Left ? "Left Inboard Drive" : "Left Outboard Drive");
  } else {
    lines.push_back("Independent " +
                    Words({{g.MacPherson_Type, "MacPherson Strut "}, {g.MultiLinkStrut_Type, "Multi-Link Strut"}}));
    if (g.NoSteering_Type) lines.push_back("N0-Steering (rear suspension)");
    if (g.DragLink_Type) lines.push_back("Draglink steering system");
    if (g.FiveLink_Type)
      lines.push_back("Five-Link " +
                      Words({{g.FiveLinkUpper_Type, "Upper A-arm"}, {g.FiveLinkLower_Type, "Lower A-arm"}}));
    if (g.TrailingLink_Type) lines.push_back("Trailing-Link");
    if (g.TrailingArm_Type) lines.push_back("Trailing-Arm");
    if (g.Want_Shock_Pivot) lines.push_back("Push-rod or Pull-rod");
  }
  lines.push_back("Edit:  Type of suspension");
  return platform::Lines(lines);
}

void EditShowTypeClick() {
  const TSuspensionGeometryRecord* g = OpenRecord();
  if (!g) return;
  // One box: the contradiction of the steering flags, the type, then the layout.
  std::vector<std::string> said;
  // The contradiction goes in first so that it heads the box; the type and layout texts follow in
  // either case.
  if (g->NoSteering_Type && g->SolidAxle_Steer) said.push_back("SolidAxle_Steer is TRUE and NoSteering_Type is TRUE");
  said.push_back(SuspensionTypeText(*g));
  said.push_back(SuspensionLayoutText(*g));
  std::string text;
  // The blank line is added only before a part that has text ahead of it, so the box does not open
  // with empty lines.
  for (const std::string& part : said) text += (text.empty() ? "" : "\n\n") + part;
  platform::ShowMessage(text);
}
