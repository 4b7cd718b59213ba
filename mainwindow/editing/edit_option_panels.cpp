/*
 * Lays out the option lines below the edit panel's rows and fills in their texts from the current
 * file's record. PrepareOptionPanels chooses by edit number which lines show and what their combos
 * offer, and UpdateComboBoxes then writes the text for each stored code. Both work through the
 * shared EditPanelState and return early when no edit file is open. Choices that stand for a code
 * begin with its digit, because the change handlers read only that first character.
 */
#include "mainwindow/editing/edit_option_panels.h"

#include <array>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

using R = TSuspensionGeometryRecord;

tEditPanelState& Panel() { return EditPanelState; }
// Valid only with a file open, so PrepareOptionPanels and UpdateComboBoxes make sure of that
// before anything here calls it.
tGeometryUnit& Unit() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }
R& Record() { return Unit().Geometry(); }

// The attachment lines the panels offer, by code (0 to 9).
const char* const kAttachItems[] = {"0 is None",          "1 is Hub",        "2 is Upper A-arm",
                                    "3 is Lower A-arm",   "4 is Pivot Bell-crank", "5 is Pivot to Lower A-arm",
                                    "6 is Monoshock",     "7 is Lower Link", "8 is Truckarm",
                                    "9 is Rearaxle"};
// The texts the combo boxes show for a code (0 to 9): the record's attachment.
const char* const kAttachTexts[] = {"0 is None",          "1 is Hub",        "2 is Upper A-arm",
                                    "3 is Lower A-arm",   "4 is Pivot Bell-crank", "5 is Pivot to Lower A-arm",
                                    "6 is Monoshock",     "7 is Lower-Link", "8 is Truckarm",
                                    "9 is Rearaxle"};

// Names which of the file's checks filters the items of a combo.
enum class tCheck { None, Tierod, Spring, CrossTie };

// Asks with false as the second argument, where the change handlers pass true: building a list is
// no moment for messages about codes the user has not picked.
bool Valid(tCheck check, int code) {
  const tGeometryUnit& unit = Unit();
  switch (check) {
    case tCheck::None: return true;
    case tCheck::Tierod: return unit.ValidAttachTierod(code, false);
    case tCheck::Spring: return unit.ValidAttachSpring(code, false);
    case tCheck::CrossTie: return unit.ValidAttachCrossTie(code, false);
  }
  return false;
}

struct tItem {
  // The digit at the start of the text must equal this code, since the handlers take the code back
  // out of the text.
  int code;
  const char* text;
};

// The first item always; each other only when the file's check accepts its code.
std::vector<std::string> Items(tCheck check, std::initializer_list<tItem> items) {
  std::vector<std::string> lines;
  bool first = true;
  for (const tItem& item : items) {
    // Keeping the first item without a check means that the "none" or default choice can always be
    // picked, even if the file accepts nothing else.
    if (first || Valid(check, item.code)) lines.emplace_back(item.text);
    first = false;
  }
  return lines;
}

std::vector<std::string> AttachItems(tCheck check, std::initializer_list<int> codes) {
  // The code is also the index into kAttachItems, so callers may pass only 0 to 9. With codes 1, 2
  // and 3 of which the file accepts 1 and 3, the list becomes None, Hub and Lower A-arm.
  std::vector<std::string> lines{kAttachItems[0]};
  for (int code : codes)
    if (Valid(check, code)) lines.emplace_back(kAttachItems[code]);
  return lines;
}

// Panels are counted from 1 and stored from 0, so k must be at least 1: panel 3 is element 2.
// Everything set here overwrites what an earlier edit number left behind, except Text, which
// UpdateComboBoxes writes. The returned reference is the shared panel itself, so callers can go on
// adjusting it.
tOptionPanel& Show(int k, const std::string& caption, int position) {
  tOptionPanel& panel = Panel().OptionPanels[static_cast<std::size_t>(k - 1)];
  panel.Visible = true;
  panel.Caption = caption;
  panel.Position = position;
  panel.ComboShown = true;
  panel.CheckShown = true;
  panel.Items.clear();
  // The check sums give the box the option it shows.
  panel.CheckCaption.clear();
  panel.Checked = false;
  return panel;
}
// A panel that shows only its option's check box.
void ShowCheckOnly(int k, const std::string& caption, int position) { Show(k, caption, position).ComboShown = false; }

void OptionPanelsOf(int n) {
  // Read for the options that decide whether a line appears at all, such as the rear axle and the
  // truck arm.
  const R& g = Record();
  switch (n) {
    case 2:
      Show(1, "Steering tie-rod attaches to", 16).Items =
          Items(tCheck::Tierod, {{0, "0 is None"}, {1, "1 is Tub or Rack"}, {2, "2 is Upper A-arm"},
                                 {3, "3 is Lower A-arm"}, {9, "9 is Rearaxle"}});
      break;
    case 3: {
      // Computed once and copied to the three combos, since spring, shock and data pot are
      // filtered by the same check.
      const auto all = AttachItems(tCheck::Spring, {1, 2, 3, 4, 5, 6, 7, 8, 9});
      Show(1, "Attach_Spring is:", 5).Items = all;
      Show(2, "Attach_Shock is:", 12).Items = all;
      Show(3, ProgramOptions.SecondShockNames ? "Attach_2nd shock is:" : "Attach_Data_Pot is:", 19).Items = all;
      break;
    }
    case 4:
      Show(1, "Attach_Swaybar is:", 10).Items = AttachItems(tCheck::Spring, {1, 2, 3, 4, 9});
      ShowCheckOnly(2, "Swaybar is a standard U-bar", 13);
      ShowCheckOnly(3, "Swaybar is a T-bar", 15);
      break;
    case 5: Show(1, "Attach_Push_Pull is:", 11).Items = AttachItems(tCheck::Spring, {1, 2, 3, 4, 9}); break;
    case 6:
      ShowCheckOnly(1, "Want_Halfshaft is:", 6);
      // The drive line exists only for a rear axle. Its items start with 0 and 1, which
      // DriveAngleCombo reads as outboard and inboard.
      if (g.RearAxle_Type) {
        tOptionPanel& drive = Show(2, "Drive Angle is:", 8);
        drive.CheckShown = false;
        drive.Items = {"0 Outboard", "1 Inboard"};
      }
      break;
    case 7: {
      Show(1, "Sketch parameters are:", 15).Items = {"0 no Sketch", "1 is Formula car", "2 is Sedan/ Left-side-drive",
                                                     "3 is Sedan/ Right-side-drive", "4 is US Stock Car"};
      tOptionPanel& standard = Show(2, "Standard sketch parameters:", 17);
      standard.Items = {"Initialize"};
      // This combo starts an action and stands for no stored value. UpdateComboBoxes never writes
      // it, so without this line the text of an earlier edit would remain.
      standard.Text.clear();
      standard.CheckCaption = "Solid Model graphics";
      // Show has just unticked the box, so the record's setting has to be copied after that call.
      standard.Checked = g.Prime3D_Wanted;
      break;
    }
    case 8: ShowCheckOnly(1, "Want_Clearance is:", 10); break;
    case 9: ShowCheckOnly(1, "Front (Steerable) or Rear Suspension (No steer):", 4); break;
    case 10:
      ShowCheckOnly(1, "Attach_Third_Spring is:", 10);
      ShowCheckOnly(2, "Third_Spring Cross-Rocker is:", 16);
      break;
    case 12:
    case 112:
      if (!g.Truckarm_Type) ShowCheckOnly(1, "Rear Axle can twist in middle:", 11);
      break;
    case 17:
      if (!g.Truckarm_Type) ShowCheckOnly(1, "Watts-Link is on Axle:", 16);
      break;
    // A fixed list without a check by the file. A choice the file does not accept is refused only
    // when it is picked, in StoreAttachment.
    case 19:
      Show(1, "Attach_Push_Pull is:", 11).Items = {"0 is None",        "1 is Hub",             "2 is Upper A-arm",
                                                   "3 is Lower A-arm", "4 is Pivot Bell-crank", "9 is Rearaxle"};
      break;
    case 24: ShowCheckOnly(1, "Want_Chassis_Tubes is:", 19); break;
    case 25: {
      // The cross tie has no option of its own to tick.
      tOptionPanel& tie = Show(1, "Tie-Link attaches to", 15);
      // Must follow Show, which turns the check box on for every panel.
      tie.CheckShown = false;
      tie.Items = Items(tCheck::CrossTie, {{0, "0 is Two Tie-rods"}, {1, "1 is Right/Cross"}, {2, "2 is Left/Cross"},
                                           {3, "3 is Right/Cross/Propor"}, {4, "4 is Left/Cross/Propor"}});
      break;
    }
    case 108: ShowCheckOnly(1, "Want_Clearance is:", 3); break;
    // Also a fixed list, which leaves out code 7, Lower Link.
    case 121:
      Show(1, "Attach_Spring is:", 5).Items = {"0 is None",           "1 is Hub",          "2 is Upper A-arm",
                                               "3 is Lower A-arm",    "4 is Pivot Bell-crank",
                                               "5 is Pivot to Lower A-arm", "6 is Monoshock", "8 is Truckarm",
                                               "9 is Rearaxle"};
      break;
    default: break;
  }
}

const char* const kOriginNotes[] = {
    "This is the location of the Vemo coordinate system in YOUR coordinate",
    "system.  If your coordinate system has the vertical origin (zero) on a",
    "bulkhead two inches above ground; enter -2.000 for vertical above.",
    "",
    "If you measure a REAR suspension from the front end of the car,",
    "then the Origin should have X = +100 inches, not negative 100.",
    "The rear suspension points then have X positive and around 100 inches.",
    "",
    "Changing the Origin can have serious effects on other variables.",
    "You MUST change the Origin before entering other values.",
    "Otherwise it will move all the other points."};

// Sets up the memo for the two kinds of edits that have one: fixed advice for the origin, and the
// file's own notes for 40 and 140. Other numbers change nothing here.
void OtherPanelsOf(int n) {
  auto& panel = Panel();
  if (n == 9) {
    panel.MemoShown = true;
    panel.MemoTop = 124;
    panel.MemoHeightMargin = 160;
    // Copies the texts into the panel's own strings, replacing the earlier lines.
    panel.MemoLines.assign(std::begin(kOriginNotes), std::end(kOriginNotes));
  } else if (n == 40 || n == 140) {
    panel.MemoShown = true;
    panel.MemoTop = 56;
    panel.MemoHeightMargin = 92;
    panel.DescriptionShown = true;
    // Lines of an earlier panel, such as the origin advice, are removed before ShowFileNotes runs.
    panel.MemoLines.clear();
    ShowFileNotes();
  }
}

// ---- the combo boxes' texts ----

// Writes the text of code `code` into combo box k, or says the code is outside the list
// and leaves the box as it was.
void ComboText(int k, int code, std::initializer_list<tItem> texts, const std::string& complaint) {
  // Searches for the code instead of using it as an index, because the lists may have gaps: the
  // tie-rod's goes from 4 to 8. A stored tie-rod code of 5 is therefore reported with
  // "Attach_Tierod=5" at the end, and the box keeps its text.
  for (const tItem& item : texts)
    if (item.code == code) {
      Panel().OptionPanels[static_cast<std::size_t>(k - 1)].Text = item.text;
      return;
    }
  platform::ShowMessage(complaint + std::to_string(code));
}

void AttachText(int k, int code, std::span<const int> codes, const std::string& complaint,
                const std::string& after = "") {
  // The code comes from the file and may be any number. Only after it is found among the allowed
  // codes does it index kAttachTexts, so every allowed list must stay within 0 to 9.
  for (int allowed : codes)
    if (allowed == code) {
      Panel().OptionPanels[static_cast<std::size_t>(k - 1)].Text = kAttachTexts[code];
      return;
    }
  platform::ShowMessage(complaint + std::to_string(code) + after);
}
constexpr std::array<int, 10> kAllAttachCodes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The same codes as the "0123489" lists of the change handlers. A swaybar stored with code 6 is
// reported and its box is left alone.
constexpr std::array<int, 7> kMemberAttachCodes{0, 1, 2, 3, 4, 8, 9};

// Writes the text whether or not the panel shows its combo; for lines with a check box alone it
// goes into a hidden combo.
void YesNo(int k, bool on, const char* yes = "1 is True", const char* no = "0 is False") {
  Panel().OptionPanels[static_cast<std::size_t>(k - 1)].Text = on ? yes : no;
}

// Edit numbers without option texts to write, for which UpdateComboBoxes stays silent. The range
// 101 to 299 also takes in 108 and 121, which do have option lines. A number outside the list,
// such as 20, is reported.
bool SetsNothing(int n) {
  return n == 0 || n == 1 || n == 9 || n == 11 || (n >= 13 && n <= 16) || n == 18 || (n >= 21 && n <= 23) ||
         n == 26 || n == 40 || (n >= 101 && n <= 299) || n == 502 || n == 517;
}

}  // namespace

void PrepareOptionPanels(int n) {
  auto& panel = Panel();
  // Hiding comes first, even before the open-file check, so that lines of the previous edit number
  // do not stay on the screen when no file is open. OptionPanelsOf then shows just the ones it
  // needs.
  for (tOptionPanel& option : panel.OptionPanels) option.Visible = false;
  panel.DescriptionShown = false;
  if (!VerifyEditFileOpen()) return;
  // Copied for every edit number, although the description is shown only for the notes.
  panel.Description = Record().Description;
  OptionPanelsOf(n);
  OtherPanelsOf(n);
}

void UpdateComboBoxes() {
  if (!VerifyEditFileOpen()) return;
  // Taken from the main window and not passed in, so the edit number must already be the one the
  // panels were prepared for.
  const int n = MainWindowState.EditNumber;
  R& g = Record();
  const std::string head = "RazOvuva  UpdateComboBoxes has ";
  switch (n) {
    case 2:
      ComboText(1, g.Attach_Tierod,
                {{0, "0 is None"}, {1, "1 is Tub or Rack"}, {2, "2 is Upper A-arm"}, {3, "3 is Lower A-arm"},
                 {4, "4 is WHATEVER"}, {8, "8 is Cross-Link"}, {9, "9 is Solid-axle"}},
                head + "Attach_Tierod=");
      break;
    case 3:
      AttachText(1, g.Attach_Spring, kAllAttachCodes, head + "Attach_Spring=", "\r\nEditNumber " + std::to_string(n));
      AttachText(2, g.Attach_Shock, kAllAttachCodes, head + "Attach_Separate_Shock=");
      // A data pot that is not wanted may carry a negative code: it means none.
      if (g.Attach_Poten < 0) g.Attach_Poten = 0;
      // Comes after the negative code has been turned into 0 in the record itself; a code of -1
      // would otherwise be reported as invalid.
      AttachText(3, g.Attach_Poten, kAllAttachCodes, head + "Attach_Poten=");
      break;
    case 4: AttachText(1, g.Attach_Swaybar, kMemberAttachCodes, head + "Attach_Swaybar="); break;
    case 5:
    case 19: AttachText(1, g.Attach_Push_Pull, kMemberAttachCodes, head + "Attach_Push_Pull="); break;
    case 6: {
      YesNo(1, g.Want_Halfshaft);
      // When both sides are edited the right side's drive is shown. A change made then is written
      // to both sides by DriveAngleCombo.
      const bool inboard = MainWindowState.Display.EditSides == 2 ? g.Inboard_Drive_Left : g.Inboard_Drive_Right;
      YesNo(2, inboard, "1 is Inboard", "0 is Outboard");
      break;
    }
    case 7:
      ComboText(1, g.Sketch_Vehicle,
                {{0, "0 no Sketch"}, {1, "1 is Formula car"}, {2, "2 is Sedan/ Left-side-drive"},
                 {3, "3 is Sedan/ Right-side-drive"}, {4, "4 is US Stock Car"}},
                head + "Sketch_Vehicle=");
      break;
    case 8: YesNo(1, g.Want_Clearance); break;
    case 10:
      YesNo(1, g.Want_Third_Spring, "1 is Swaybar", "0 is None");
      YesNo(2, g.Want_CrossRocker, "1 is Cross-Rocker", "0 is None");
      break;
    case 12: YesNo(1, g.TwistAxle_Type); break;
    case 17: YesNo(1, g.WattsOnAxle_Type); break;
    case 24: YesNo(1, g.Want_Chassis_Tubes); break;
    case 25:
      // These words differ from the offered items, for instance "1 is Right/Cross" in the list and
      // "1 is Tie-Rod to Right" in the box. That works because only the leading digit carries
      // meaning.
      ComboText(1, g.Attach_CrossTie,
                {{0, "0 is Two Tie-rods"}, {1, "1 is Tie-Rod to Right"}, {2, "2 is Tie-Rod to Left"},
                 {3, "3 is Tie-Rod to Right/Propor"}, {4, "4 is Tie-Rod to Left/Propor"}},
                head + "Attach_CrossTie=");
      break;
    default:
      // A number reaches this line when no case above handles it, so an edit added without its
      // texts makes itself known by a message.
      if (!SetsNothing(n)) platform::ShowMessage("RazOvuva  UpdateComboBoxes  EditNumber=" + std::to_string(n));
  }
}
