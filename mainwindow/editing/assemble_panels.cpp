/*
 * Holds what the assemble panels show and carries the user's entries into the assembly settings. A
 * click or a typed text is first kept in AssemblePanelState, then stored through a table indexed
 * by the control's enum value, and then the targets are read back to refresh the boxes. Refreshes
 * run with EditsLive off, so that writing a box is not taken for typing. The file also opens the
 * jig edit modes, dims the edited part in the solid model and cancels jig changes.
 */
#include "mainwindow/editing/assemble_panels.h"

#include <cstddef>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "jigs/jig_assembly_settings.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/assemble_compute.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "views/surface_sets.h"

tAssemblePanelState AssemblePanelState;
[[maybe_unused]] static const bool kAssemblePanelRegistered =
    platform::RegisterProgramState([] { AssemblePanelState.Reset(); });

namespace {

tMainWindowState& St() { return MainWindowState; }
tAssemblePanelState& P() { return AssemblePanelState; }
// Files count from 1; 0 means none is current, and a number left above nGeoFiles is refused too.
bool ValidCurrentFile() { return St().nGeoFeature >= 1 && St().nGeoFeature <= St().nGeoFiles; }

// The box's name and the setting its valid entries go to.
struct tBoxEntry {
  const char* name;
  void (*store)(double);
};
// The rows must stand in the order of tAssembleBox, whose value is the index. A row out of place
// would store an entry into another box's setting.
constexpr std::array<tBoxEntry, kAssembleBoxes> kBoxes{{
    {"AssembleCamberEdit", SetAssembleCamber},
    {"AssembleCasterEdit", SetAssembleCaster},
    {"AssembleToesteerEdit", SetAssembleToesteer},
    {"AssembleHalftrackEdit", SetAssembleHalftrack},
    {"AssembleForeaftEdit", SetAssembleForeaft},
    {"AssembleMacXEdit", SetAssembleMacX},
    {"AssembleMacYEdit", SetAssembleMacY},
    {"AssembleLeftForeAftEdit", SetAssembleLeftForeAft},
    {"AssembleLeftIndexEdit", SetAssembleLeftIndex},
    {"AssembleRightForeAftEdit", SetAssembleRightForeAft},
    {"AssembleRightIndexEdit", SetAssembleRightIndex},
    {"AssembleLeftLateralEdit", SetAssembleLeftLateral},
    {"AssembleRearSteerEdit", SetAssembleRearSteerValue},
    {"AssembleUpperLeftEdit", SetAssembleUpperLeftLength},
    {"AssembleLowerLeftEdit", SetAssembleLowerLeftLength},
    {"AssembleUpperRightEdit", SetAssembleUpperRightLength},
    {"AssembleLowerRightEdit", SetAssembleLowerRightLength},
    {"AssemblePanhardLengthEdit", SetAssemblePanhardLength},
}};

struct tGroupEntry {
  const char* name;
  void (*store)(int);
};
// Indexed by tAssembleGroup in the same way, so the order of the rows matters here too.
constexpr std::array<tGroupEntry, kAssembleGroups> kGroups{{
    {"AssembleUpperRadioGroup", SetAssembleUpper},
    {"AssembleLowerRadioGroup", SetAssembleLower},
    {"AssembleTierodRadioGroup", SetAssembleTierod},
    {"AssembleMacRadioGroup", SetAssembleMac},
    {"AssembleUpperLeftRadioGroup", SetAssembleUpperLeft},
    {"AssembleLowerLeftRadioGroup", SetAssembleLowerLeft},
    {"AssembleUpperRightRadioGroup", SetAssembleUpperRight},
    {"AssembleLowerRightRadioGroup", SetAssembleLowerRight},
    {"AssemblePanhardRadioGroup", SetAssemblePanhard},
    {"AssembleRearSteerRadioGroup", SetAssembleRearSteer},
}};

// These tests rest on the order of the enum. The rear boxes from LeftForeAft to RearSteer are
// neither front boxes nor lengths, so AssembleEditChange stores them without refreshing the panel.
bool IsFront(tAssembleBox box) { return box <= tAssembleBox::MacY; }
bool IsRearLength(tAssembleBox box) { return box >= tAssembleBox::UpperLeft && box < tAssembleBox::Count; }
bool IsFront(tAssembleGroup group) { return group <= tAssembleGroup::Mac; }

// A goal of the chosen options shows white, a value that is only shown yellow.
tBoxColor GoalColor(bool goal) { return goal ? tBoxColor::White : tBoxColor::Yellow; }

// The box named by typing keeps its text and is only recoloured, so a half-typed number is not
// reformatted under the cursor. The default, Count, names no box, and then the text is always
// written.
void Show(tAssembleBox box, double value, bool goal, tAssembleBox typing = tAssembleBox::Count) {
  tAssembleBoxValue& shown = P().Box(box);
  if (box != typing) shown.Text = RealToText10(value);
  shown.Color = GoalColor(goal);
}

// Writes into the boxes with the change handlers off, as the user did not type it.
class tQuietEdits {
public:
  // Keeps the earlier state instead of assuming it was on: a guard inside another, or one made
  // while the handlers were off, leaves them off. The destructor restores it on early returns as
  // well.
  tQuietEdits() : live_(St().EditsLive) { St().EditsLive = false; }
  ~tQuietEdits() { St().EditsLive = live_; }
  tQuietEdits(const tQuietEdits&) = delete;
  tQuietEdits& operator=(const tQuietEdits&) = delete;

private:
  bool live_;
};

}  // namespace

const char* AssembleBoxName(tAssembleBox box) { return kBoxes[static_cast<std::size_t>(box)].name; }
const char* AssembleGroupName(tAssembleGroup group) { return kGroups[static_cast<std::size_t>(group)].name; }

bool AssembleDoubleAAPanelShown() {
  const int n = St().EditNumber;
  return St().CurrentForm == 7 && n >= 200 && n <= 209 && !St().Display.AssembleNotesShown;
}

bool AssembleRearaxlePanelShown() {
  const int n = St().EditNumber;
  return St().CurrentForm == 7 && n >= 221 && n <= 223;
}

void OpenJigEditMode(int n, tMainWindowHooks& hooks) {
  if (St().nGeoFiles < 1) {
    platform::ShowMessage("There are no files Open");
    return;
  }
  // The three steps share one box, so what they have to say appears together.
  platform::InOneBox([&] {
    SetEditNumber(n, hooks);
    EditFeatureFile(hooks);
    hooks.PrepareEditPanel();
  });
}

void UpdateAssembleDoubleAAPanel() {
  if (!AssembleDoubleAAPanelShown()) return;
  tQuietEdits quiet;
  tAssemblePanelState& p = P();
  // Without a valid file the boxes keep their last texts and colours, but the height label and the
  // redraw below still follow.
  if (ValidCurrentFile()) {
    using G = tAssembleGroup;
    // The radio items come from the panel's state, so a click must be recorded there before this
    // runs.
    const tFrontAssembleTargets t = GetAssembleSettings(
        St().GeoFile(St().nGeoFeature).Geometry(),
        {p.Item(G::Upper), p.Item(G::Lower), p.Item(G::Tierod), p.Item(G::Mac)});
    using B = tAssembleBox;
    Show(B::Camber, t.Camber, t.UseCamber);
    Show(B::Caster, t.Caster, t.UseCaster);
    Show(B::Toesteer, t.Toesteer, t.UseToesteer);
    Show(B::Halftrack, t.Halftrack, t.UseTrack);
    // The fore-aft value has no switch of its own: it turns white or yellow together with the
    // halftrack.
    Show(B::Foreaft, t.Foreaft, t.UseTrack);
    // On other suspensions the two strut boxes are left as they were, neither written nor
    // recoloured.
    if (St().Display.EditIsMacPherson) {
      Show(B::MacX, t.MacX, t.UseStrut);
      Show(B::MacY, t.MacY, t.UseStrut);
    }
  }
  p.HeightLabel = MainWindowSettings.Theight ? "at hub" : "at ground";
  DrawAssemblePaintBox();
}

void ColorAssemblePanel(tAssembleBox typing) {
  tQuietEdits quiet;
  if (!ValidCurrentFile()) return;
  const tRearAssembleTargets t = GetRearAssembleSettings(St().GeoFile(St().nGeoFeature).Geometry());
  using B = tAssembleBox;
  using G = tAssembleGroup;
  // Item 0 makes a length a given goal, shown white; with any other item the length is only shown,
  // in yellow.
  const auto given = [](G group) { return P().Item(group) == 0; };
  Show(B::LeftForeAft, t.LeftForeAft, t.UseLeftX, typing);
  Show(B::LeftIndex, t.LeftIndex, t.UseLeftIndex, typing);
  Show(B::RightForeAft, t.RightForeAft, t.UseRightX, typing);
  Show(B::RightIndex, t.RightIndex, t.UseRightIndex, typing);
  Show(B::LeftLateral, t.LeftLateral, t.UseLateral, typing);
  Show(B::RearSteer, t.RearSteer, t.UseRearSteer, typing);
  Show(B::UpperLeft, t.UpperLeftLength, given(G::UpperLeft), typing);
  Show(B::LowerLeft, t.LowerLeftLength, given(G::LowerLeft), typing);
  Show(B::UpperRight, t.UpperRightLength, given(G::UpperRight), typing);
  Show(B::LowerRight, t.LowerRightLength, given(G::LowerRight), typing);
  Show(B::PanhardLength, t.PanhardLength, given(G::Panhard), typing);
}

void DrawAssemblePaintBox() {
  // Only counts a request for a redraw; the overload that takes a canvas does the drawing.
  if (AssembleDoubleAAPanelShown()) ++P().PaintBoxRedraws;
}

void DimJigParts() {
  auto& st = St();
  if (!st.Display.JigSolidModel) return;
  const bool left = st.Display.EditSides == 2;
  const char* part = nullptr;
  // Number 203 with EditSides 2 gives "UprightLeft", and with any other side "UprightRight". Other
  // numbers give no part, so the mode and part set earlier stay and are passed on again below.
  switch (st.EditNumber) {
    case 201: part = left ? "LowerAarmL" : "LowerAarmR"; break;
    case 202: part = left ? "UpperAarmL" : "UpperAarmR"; break;
    case 203: part = left ? "UprightLeft" : "UprightRight"; break;
    default: break;
  }
  if (part) {
    P().SolidDimMode = 1;
    P().SolidDimPart = part;
  }
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  tSurfaceSets& sets = SurfaceSetsOf(st.GeoFile(st.nGeoFeature).Geometry());
  // A file may have no Prime surfaces yet; the choice above is kept in the panel state all the
  // same.
  if (sets.Prime) sets.Prime->SetDimParts(P().SolidDimMode, P().SolidDimPart, "", "");
}

void AssembleRadioGroupClick(tAssembleGroup group, int item) {
  // A click caused by the program's own refresh ends here, which keeps a refresh from starting
  // another.
  if (!St().EditsLive) return;
  // Recorded first because both refreshes below read the group's item from the panel state.
  P().Item(group) = item;
  // "Slide inner mounts" asks how the arm is constrained before the item is stored.
  if (group == tAssembleGroup::Upper && item == 3) AskUpperConstraint();
  kGroups[static_cast<std::size_t>(group)].store(item);
  if (IsFront(group))
    UpdateAssembleDoubleAAPanel();
  else
    ColorAssemblePanel();
}

void AssembleEditChange(tAssembleBox box, const std::string& text, tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  tAssembleBoxValue& shown = P().Box(box);
  // The text is kept even when it is no number, so the panel still holds what was typed.
  shown.Text = text;
  double value = 0.0;
  if (!TextToReal(text, value)) {
    // An unreadable entry leaves the setting at its last good value and the jig mode unchanged.
    shown.Color = tBoxColor::Red;
    return;
  }
  // Not final for a rear length: with its group on item 1, the refresh below turns the box yellow
  // again.
  shown.Color = tBoxColor::White;
  SetEditJigMode(2, hooks);
  kBoxes[static_cast<std::size_t>(box)].store(value);
  // A front entry asks for a new picture. A rear length refreshes the rear boxes and names itself
  // as the one being typed in.
  if (IsFront(box))
    DrawAssemblePaintBox();
  else if (IsRearLength(box))
    ColorAssemblePanel(box);
}

void CancelJigChanges(tMainWindowHooks& hooks) {
  auto& st = St();
  if (!ValidCurrentFile()) return;
  // The question comes only when RestorePoints returns false, and answering No leaves before
  // anything below has run.
  if (!st.GeoFile(st.nGeoFeature).RestorePoints() && !platform::AskYesNo("Do you want to CANCEL Jig changes?"))
    return;
  // From here on there is no way back: the jig is abandoned, the edit number and jig mode go to 0
  // and form 4 is prepared before the files are computed again.
  GEOrestoreCompute(hooks);
  AbandonJigCurrent();
  st.EditJigMode = 0;
  SetEditNumber(0, hooks);
  hooks.PrepareForm(4);
  if (st.Compute.CurrentCompute == 0) GEOrestoreCompute(hooks);
  RestoreAllFilesDisplay();
  DudiAllFilesForRecompute();
  DoComputeVerify();
  DoComputeButton(hooks);
}
