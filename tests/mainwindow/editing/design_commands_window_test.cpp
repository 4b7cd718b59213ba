// Every command of the Design menu and every build target of the Build menu, chosen from
// its menu on a sample car of each kind of suspension: each either opens its design (or
// its form) or is refused with its own sentence, once, leaving the screen, the edit part
// and the design as they were. The commands come from the menu table and the design
// registry, so that a new one fails here until its suspensions and sentence are known.

#include <gmock/gmock.h>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/editing/design_panel.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;

namespace {

// The kinds of car: double A-arm without and with halfshafts, MacPherson strut, five-link
// without and with halfshafts, solid rear axle.
enum tKind { kAArm, kAArmShafts, kStrut, kFiveLink, kFiveLinkShafts, kAxle };
const char* const kKindNames[] = {"double A-arm", "double A-arm with halfshafts", "strut",
                                  "five-link",    "five-link with halfshafts",    "solid rear axle"};

const std::set<tKind> kAArms{kAArm, kAArmShafts};
const std::set<tKind> kAArmsAndStruts{kAArm, kAArmShafts, kStrut};
const std::set<tKind> kHalfshafts{kAArmShafts, kFiveLinkShafts};
const std::set<tKind> kAxles{kAxle};
const std::set<tKind> kEvery{kAArm, kAArmShafts, kStrut, kFiveLink, kFiveLinkShafts, kAxle};

// What a command does: the cars it opens its design on, and its sentence to the others.
struct tExpected {
  std::set<tKind> suits;
  const char* refusal;
};

const std::pair<std::string_view, tExpected> kExpected[] = {
    {"DesignExtendUpperMenu", {kAArms, "RazOvuva  Design: Extend Upper A-arm only works with Double A-Arm suspensions."}},
    {"DesignExtendLowerMenu", {kAArms, "RazOvuva  Design: Extend Lower A-arm only works with Double A-Arm suspensions."}},
    {"DesignFitUpperMenu", {kAArms, "RazOvuva  Design: Fit Upper only works with Double A-Arm suspensions."}},
    {"DesignFitLowerMenu", {kAArms, "RazOvuva  Design: Fit Lower only works with Double A-Arm suspensions."}},
    {"DesignKingpinMenu", {kAArms, "RazOvuva  Design: Kingpin only works with Double A-Arm suspensions."}},
    {"DesignAckermannMenu",
     {kAArmsAndStruts, "RazOvuva  Design: Ackermann only works with Double A-Arm and MacPherson Strut suspensions."}},
    {"DesignSteeringTierodOutMenu",
     {kAArmsAndStruts, "RazOvuva  Design: Steering Tierod only works with Double A-Arm and MacPherson Strut suspensions."}},
    {"DesignSteeringTierodInMenu",
     {kAArmsAndStruts, "RazOvuva  Design: Steering Tierod only works with Double A-Arm and MacPherson Strut suspensions."}},
    {"DesignHalfshaftMenu",
     {kHalfshafts, "RazOvuva  Design: Halfshaft only works with Independent suspensions with Halfshafts."}},
    {"DesignInstantCenterMenu", {kAArms, "RazOvuva  Design: Instant Center only works with Double A-Arm suspensions."}},
    {"DesignRollCenterMenu", {kAArms, "RazOvuva  Design: Roll Center only works with Double A-Arm suspensions."}},
    {"DesignSideViewMenu", {kAArms, "RazOvuva  Design: SVSA only works with Double A-Arm suspensions."}},
    {"DesignTotalSuspension", {kAArms, "RazOvuva  Design only works with Double A-Arm suspensions."}},
    {"DesignSolidRearaxleMenu", {kAxles, "RazOvuva  Design: Solid Rearaxle only works with Solid Rear-axle suspensions."}},
    {"DesignSolidRearLowerAxleMenu",
     {kAxles, "RazOvuva  Design: Solid Rearaxle Lower Link only works with Solid Rear-axle suspensions."}},
    {"DesignSolidRearLowerLinkMenu",
     {kAxles, "RazOvuva  Design: Solid Rearaxle Lower Link only works with Solid Rear-axle suspensions."}},
    {"DesignSolidRearUpperAxleMenu",
     {kAxles, "RazOvuva  Design: Solid Rearaxle Upper Link only works with Solid Rear-axle suspensions."}},
    {"DesignSolidRearUpperLinkMenu",
     {kAxles, "RazOvuva  Design: Solid Rearaxle Upper Link only works with Solid Rear-axle suspensions."}},
    {"DesignSolidRearPanhardAxleMenu",
     {kAxles, "RazOvuva  Design: Solid Rearaxle Upper Link only works with Solid Rear-axle suspensions."}},
    {"DesignSolidRearPanhardRodMenu",
     {kAxles, "RazOvuva  Design: Solid Rearaxle Upper Link only works with Solid Rear-axle suspensions."}},
    {"BuildTireDiameterMenu", {kEvery, nullptr}},
    {"BuildTrackWidthMenu", {kEvery, nullptr}},
    {"BuildCamberMenu", {kEvery, nullptr}},
    {"BuildKingpinMenu", {kEvery, nullptr}},
    {"BuildCasterAngle", {kEvery, nullptr}},
    {"BuildKingpinCasterMenu", {kEvery, nullptr}},
};

const tExpected* ExpectedOf(std::string_view item) {
  for (const auto& [name, expected] : kExpected)
    if (name == item) return &expected;
  return nullptr;
}

// The Design menu's commands in menu order (its outside measuring system's item, which
// only says it is not there, aside), then the design registry's build targets.
std::vector<std::string> DesignItems() {
  std::vector<std::string> items;
  bool inDesign = false;
  for (const tMenuEntry& entry : MainMenuTable()) {
    if (entry.Level == 0) inDesign = std::string_view(entry.Name) == "DesignSubMenu";
    else if (inDesign && entry.Level == 1 && !IsSeparator(entry) && std::string_view(entry.Name) != "DesignTamselMenu")
      items.push_back(entry.Name);
  }
  for (const tDesignCommand& command : DesignCommands())
    if (std::ranges::find(items, command.Item) == items.end()) items.push_back(command.Item);
  return items;
}

// A sample with its halfshafts wanted: the seventh flag of the file's third line.
std::string WithHalfshafts(const std::string& sample, const std::string& copy) {
  std::istringstream in(testing_support::ReadWholeFile(sample));
  std::string text;
  int line = 0;
  for (std::string row; std::getline(in, row); ++line) {
    if (line == 2) {
      std::istringstream flags(row);
      std::vector<std::string> words;
      for (std::string word; flags >> word;) words.push_back(word);
      words.at(6) = "1";
      row.clear();
      for (const std::string& word : words) row += "    " + word;
    }
    text += row + "\n";
  }
  testing_support::WriteWholeFile(copy, text);
  return copy;
}

struct tState {
  int form, edit, design, slider;
  bool operator==(const tState&) const = default;
};
tState Now() {
  const auto& st = MainWindowState;
  return {st.CurrentForm, st.EditNumber, st.Display.DesignNumber, st.DesignSliderNumber};
}

}  // namespace

TEST_F(MainWindowTest, EveryDesignCommandOpensItsDesignOnTheSuspensionsItSuitsAndRefusesTheOthersInItsOwnWords) {
  const std::string samples = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  const std::string cars[] = {samples + "CoilDemo.gem",
                              WithHalfshafts(samples + "CoilDemo.gem", folder.File("CoilShafts.gem")),
                              samples + "MacDemos.gem",
                              samples + "FiveLinkIndepDemo.gem",
                              WithHalfshafts(samples + "FiveLinkIndepDemo.gem", folder.File("FiveLinkShafts.gem")),
                              samples + "FourLinkRearDemo.gem"};
  const std::vector<std::string> items = DesignItems();
  ASSERT_EQ(items.size(), std::size(kExpected));
  for (int kind = kAArm; kind <= kAxle; ++kind) {
    SCOPED_TRACE(kKindNames[kind]);
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", cars[kind]);
    ASSERT_EQ(MainWindowState.nGeoFiles, 1);
    ASSERT_EQ(MainWindowState.GeoFile(1).Geometry().Want_Halfshaft, kind == kAArmShafts || kind == kFiveLinkShafts);
    for (const std::string& item : items) {
      SCOPED_TRACE(item);
      const tExpected* expected = ExpectedOf(item);
      ASSERT_NE(expected, nullptr) << "a new design command: which suspensions does it suit?";
      const tState before = Now();
      messages->log.clear();
      ScopedFormScript forms([](QDialog& dialog) { dialog.reject(); });
      ChooseMenuItem(*window, item.c_str());
      if (!expected->suits.contains(static_cast<tKind>(kind))) {
        EXPECT_EQ(messages->Texts(), std::vector<std::string>{expected->refusal});
        EXPECT_TRUE(forms.Shown().empty());
        EXPECT_EQ(Now(), before);
      } else if (item == "DesignTotalSuspension") {
        EXPECT_EQ(messages->Texts(),
                  std::vector<std::string>{"Design total suspension with DesignForm, not DesignPanel"});
        EXPECT_EQ(forms.Shown(), std::vector<std::string>{"DesignForm"});
      } else {
        EXPECT_THAT(messages->Texts(), ::testing::Each(::testing::Not(::testing::HasSubstr("only works"))));
        EXPECT_EQ(MainWindowState.CurrentForm, 7);
        EXPECT_NE(MainWindowState.Display.DesignNumber, 0);
        EXPECT_TRUE(window->ControlWidget("DesignPanel")->isVisible());
      }
    }
  }
}
