/*
 * Writes changes of the option combos and check boxes into the geometry record of the current
 * file. The edit number and the number of the control together select an entry in a table, which
 * names the field to write; a few edits have a routine of their own instead. A stored change goes
 * through Changed, which marks the file and asks for a new model. Once the handlers are live, each
 * one ends in RefreshAfterPointEdit, even when the entry was refused, so the panel is brought up
 * to date either way.
 */
#include "mainwindow/editing/edit_option_edits.h"

#include <string>
#include <string_view>

#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/sketch_parameters.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

using tRecord = TSuspensionGeometryRecord;
using tValidator = bool (tGeometryUnit::*)(int, bool) const;

// An option line's combo that sets an attachment: the codes it takes (their first
// characters), the field it writes, the presence flag that follows it and the check.
struct tAttachCombo {
  // The edit number and combo number together form the key, and a pair may occur only once because
  // the first match is taken.
  int edit, combo;
  // Must hold digits only, since ComboCode turns the matching character into a number by
  // subtracting '0'.
  std::string_view codes;
  // A pointer to member lets one routine, StoreAttachment, write whichever field the entry names.
  int tRecord::*field;
  bool tRecord::*want;  // null: none
  // The file's own check of a code. Its second argument is true here, so that a refusal is
  // explained to the user; the panel's item lists pass false for the same checks.
  tValidator valid;
};

// Edits 5 and 19 write the same field, Attach_Push_Pull, but each raises its own presence flag.
// The list "0123489" leaves out 5, 6 and 7, so a text starting with one of those is refused before
// the validator is asked.
constexpr tAttachCombo kAttachCombos[] = {
    {2, 1, "0123489", &tRecord::Attach_Tierod, nullptr, &tGeometryUnit::ValidAttachTierod},
    {3, 1, "0123456789", &tRecord::Attach_Spring, &tRecord::Want_Spring, &tGeometryUnit::ValidAttachSpring},
    {4, 1, "0123489", &tRecord::Attach_Swaybar, &tRecord::Want_Swaybar, &tGeometryUnit::ValidAttachSpring},
    {5, 1, "0123489", &tRecord::Attach_Push_Pull, &tRecord::Want_Shock_Pivot, &tGeometryUnit::ValidAttachOther},
    {19, 1, "0123489", &tRecord::Attach_Push_Pull, &tRecord::Want_Monoshock, &tGeometryUnit::ValidAttachOther},
    {25, 1, "01234", &tRecord::Attach_CrossTie, nullptr, &tGeometryUnit::ValidAttachCrossTie},
    {3, 2, "0123456789", &tRecord::Attach_Shock, &tRecord::Want_Shock, &tGeometryUnit::ValidAttachSpring},
    {3, 3, "0123456789", &tRecord::Attach_Poten, &tRecord::Want_Data_Pot, &tGeometryUnit::ValidAttachSpring},
};

// The edits whose option line shows a label where combo 1 would stand.
constexpr std::pair<int, const char*> kNoCombo1[] = {
    {6, "Want_Halfshaft"}, {8, "Want_Clearance"}, {10, "Want_Third_Spring"}, {12, "TwistAxle_Type"}};

// A check box sets a flag of the file; `combo` is the combo it enables, 0 none.
struct tOptionBox {
  // Edit number and box number are the key, as with the attachment combos.
  int edit, box;
  bool tRecord::*field;
  int combo;
};

// Edits 8 and 108 share one flag. A combo of 0 marks a box that only sets its flag, such as
// Want_Ubar, and leaves the enabled state of every combo alone.
constexpr tOptionBox kOptionBoxes[] = {
    {2, 1, &tRecord::DragLink_Type, 1},      {3, 1, &tRecord::Want_Spring, 1},
    {3, 2, &tRecord::Want_Shock, 2},         {3, 3, &tRecord::Want_Data_Pot, 3},
    {4, 1, &tRecord::Want_Swaybar, 1},       {4, 2, &tRecord::Want_Ubar, 0},
    {4, 3, &tRecord::Want_Tbar, 0},          {5, 1, &tRecord::Want_Shock_Pivot, 1},
    {6, 1, &tRecord::Want_Halfshaft, 1},     {7, 1, &tRecord::Want_Sketch, 1},
    {7, 2, &tRecord::Prime3D_Wanted, 0},     {8, 1, &tRecord::Want_Clearance, 1},
    {108, 1, &tRecord::Want_Clearance, 1},   {10, 1, &tRecord::Want_Third_Spring, 1},
    {10, 2, &tRecord::Want_CrossRocker, 0},  {12, 1, &tRecord::TwistAxle_Type, 1},
    {24, 1, &tRecord::Want_Chassis_Tubes, 1},
};

tMainWindowState& St() { return MainWindowState; }
// Needs an open current file, so the routines below call VerifyEditFileOpen before they use it.
tGeometryUnit& CurrentUnit() { return St().GeoFile(St().nGeoFeature); }

// The first combo carries no number in its name: 1 gives "ComboBox" and 2 gives "ComboBox2".
std::string ComboName(int combo) { return combo == 1 ? "ComboBox" : "ComboBox" + std::to_string(combo); }

// The code that the text's first character names among `codes`; -1 (said) for none.
int ComboCode(const std::string& text, std::string_view codes, int combo) {
  // Only the first character counts, so "3 is Lower A-arm" gives 3 whatever words follow. The test
  // for empty text must come first, because front() may not be called on an empty string.
  if (!text.empty() && codes.find(text.front()) != std::string_view::npos) return text.front() - '0';
  platform::ShowMessage("RazOvuva  invalid " + ComboName(combo) + " entry " + text);
  return -1;
}

void UnknownEdit(const std::string& routine, const std::string& text) {
  platform::ShowMessage("RazOvuva  " + routine + "  " + text + "\r\nEditNumber = " + std::to_string(St().EditNumber));
}

// The file's changed mark and a model to build anew before the next solve.
void Changed() {
  CurrentUnit().AcceptEdit();
  CurrentUnit().DudiForRecompute();
}

void StoreAttachment(const tAttachCombo& choice, const std::string& text) {
  const int code = ComboCode(text, choice.codes, choice.combo);
  // A text that names no code stores nothing: -1 is no attachment of any member.
  if (code < 0 || !VerifyEditFileOpen()) return;
  // Taken only after the open-file check above has passed.
  tGeometryUnit& unit = CurrentUnit();
  if (!(unit.*choice.valid)(code, true)) return;
  tRecord& g = unit.Geometry();
  g.*choice.field = code;
  // Keeps the flag in step with the code. In edit 3, combo 2, "0 is None" stores 0 and clears
  // Want_Shock, while "2 is Upper A-arm" stores 2 and sets it. Entries with a null flag, edits 2
  // and 25, store the code alone.
  if (choice.want) g.*choice.want = code >= 1;
  Changed();
}

// Looks up the attachment combo of this edit; true when it handled the change.
bool AttachmentCombo(int combo, const std::string& text) {
  for (const tAttachCombo& choice : kAttachCombos)
    if (choice.edit == St().EditNumber && choice.combo == combo) {
      StoreAttachment(choice, text);
      // True even when the code was refused. The caller must not go on to report an unknown edit
      // for a combo that has its entry.
      return true;
    }
  return false;
}

void SketchCombo(const std::string& text) {
  const int code = ComboCode(text, "01234", 1);
  if (code < 0 || !VerifyEditFileOpen()) return;
  tRecord& g = CurrentUnit().Geometry();
  // No validator is asked here: the list "01234" is the whole range of sketch codes, and 0 means
  // no sketch.
  g.Sketch_Vehicle = code;
  g.Want_Sketch = code >= 1;
  Changed();
}

void DriveAngleCombo(const std::string& text) {
  if (text.empty() || (text.front() != '0' && text.front() != '1'))
    return platform::ShowMessage("RazOvuva  invalid ComboBox2 entry " + text);
  if (!VerifyEditFileOpen()) return;
  tRecord& g = CurrentUnit().Geometry();
  const bool inboard = text.front() == '1';
  // 1 is the right side alone, 2 the left side alone and 0 both. With 0 both tests below pass and
  // the two drives get the same setting.
  const int sides = St().Display.EditSides;
  if (sides != 2) g.Inboard_Drive_Right = inboard;
  if (sides != 1) g.Inboard_Drive_Left = inboard;
  // The drive is saved with the file like every other option, so the change must be too.
  Changed();
}

void StandardSketchCombo(const std::string& text, tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  tRecord& g = CurrentUnit().Geometry();
  // A prefix test, which the panel's item "Initialize" meets.
  if (text.rfind("Init", 0) == 0) {
    SetStandardSketchParms(g.SKP, g.Tire_Aspect_Ratio, g.Metric_Units, g.Sketch_Vehicle);
    // The parameters have just been replaced, so the panel is built again to show them.
    hooks.PrepareEditPanel();
  } else if (text.rfind('0', 0) == 0) {
    platform::ShowMessage("The Stock Car sketch is not yet available.");
  } else if (text.rfind('2', 0) == 0) {
    platform::ShowMessage("The Sedan sketch is not yet available.");
  } else {
    platform::ShowMessage("RazOvuva  invalid ComboBox2 entry " + text);
  }
  Changed();
}

void CheckBoxClick(int box, bool checked, tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  const int n = St().EditNumber;
  const tOptionBox* found = nullptr;
  for (const tOptionBox& option : kOptionBoxes)
    if (option.edit == n && option.box == box) found = &option;
  // Edit 9 has no table entry because its flag is stored the other way round: a ticked box means
  // steering, and the record keeps NoSteering_Type.
  if (!found && !(n == 9 && box == 1)) {
    platform::ShowMessage("RazOvuva  EditCheckBox" + std::to_string(box) + "Click  EditNumber = " + std::to_string(n));
  } else if (VerifyEditFileOpen()) {
    tRecord& g = CurrentUnit().Geometry();
    if (!found) {
      // The box says the suspension steers; its combo stays enabled.
      g.NoSteering_Type = !checked;
    } else {
      g.*found->field = checked;
      // The array is indexed by the combo number itself, not by the number minus one, and at()
      // throws if an entry names a combo it does not have. Unticking box 2 of edit 3 clears
      // Want_Shock and disables combo 2, but leaves Attach_Shock as it was.
      if (found->combo > 0) EditPanelState.OptionComboEnabled.at(static_cast<std::size_t>(found->combo)) = checked;
      // The sketch flag is stored before GetSketchSystem is called with the display options shared
      // by the whole program.
      if (n == 7 && box == 1) {
        auto& options = DisplayOptions.GeoDisplayOptions;
        CurrentUnit().GetSketchSystem(options.Sketch, options.Vehicle);
      }
    }
    Changed();
  }
  RefreshAfterPointEdit(hooks);
}

}  // namespace

void EditComboBox1Change(const std::string& text, tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  const int n = St().EditNumber;
  // The empty branch is intended: the attachment has been dealt with, and only the refresh below
  // remains.
  if (AttachmentCombo(1, text)) {
  } else if (n == 7) {
    SketchCombo(text);
  } else {
    bool labelOnly = false;
    // These edits show a label in place of the combo, so a change arriving here gets a message
    // naming the flag instead of the general one.
    for (const auto& [edit, field] : kNoCombo1)
      if (edit == n) {
        platform::ShowMessage(std::string("RazOvuva  Should not have ComboBox for ") + field);
        labelOnly = true;
      }
    if (!labelOnly) UnknownEdit("EditComboBoxChange", text);
  }
  RefreshAfterPointEdit(hooks);
}

void EditComboBox2Change(const std::string& text, tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  const int n = St().EditNumber;
  if (AttachmentCombo(2, text)) {
  } else if (n == 6) {
    DriveAngleCombo(text);
  } else if (n == 7) {
    StandardSketchCombo(text, hooks);
  } else {
    UnknownEdit("EditComboBox2Change", text);
  }
  RefreshAfterPointEdit(hooks);
}

void EditComboBox3Change(const std::string& text, tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  // Combo 3 has no special cases; only edit 3, the data pot, has an entry for it.
  if (!AttachmentCombo(3, text)) UnknownEdit("EditComboBox3Change", text);
  RefreshAfterPointEdit(hooks);
}

void EditCheckBox1Click(bool checked, tMainWindowHooks& hooks) { CheckBoxClick(1, checked, hooks); }
void EditCheckBox2Click(bool checked, tMainWindowHooks& hooks) { CheckBoxClick(2, checked, hooks); }
void EditCheckBox3Click(bool checked, tMainWindowHooks& hooks) { CheckBoxClick(3, checked, hooks); }
