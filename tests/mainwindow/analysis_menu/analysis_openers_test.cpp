// The common road into the analysis dialogs: the exact message of each item without a
// file (and no dialog), the type checks over the four kinds of suspension, what the
// dialog is handed, a read-only dialog that scribbles on its copy, and a current-file
// number that names no open file.

#include <gmock/gmock.h>

#include "geometry/geometry_file.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "tests/mainwindow/analysis_menu/analysis_menu_fixture.h"

using ::testing::ElementsAre;
using namespace analysis_testing;

namespace {

// Builds the wording that many of the items share: Doing("Birdcage Analysis") gives "RazOvuva  You
// must open a file before doing Birdcage Analysis". The two blanks after the first word count,
// because the messages are compared whole.
std::string Doing(const std::string& name) { return "RazOvuva  You must open a file before doing " + name; }

TEST_F(AnalysisMenuTest, WithoutAFileEachItemSaysItsOwnMessageAndOpensNothing) {
  // Texts that depart from the common wording are written out in full. Where a second line follows
  // the line break, it is part of the one expected message, not a second message.
  const std::pair<const char*, std::string> cases[] = {
      {"AnalysisOrigin", Doing("Origin Analysis")},
      {"Analysis3dAngles", "RazOvuva  You must open a Geometry file before doing 3-D angle analysis"},
      {"AnalysisZorurozeMenu", Doing("Zoruroze Analysis")},
      {"AnalysisBirdcageMenu", Doing("Birdcage Analysis")},
      {"AnalysisTierodMenu",
       "You must open a file before doing Steering Tierod Analysis\nRazOvuva  Analysis: Steering Tierod"},
      {"AnalysisInstantCenter", Doing("Instant Center Analysis")},
      {"AnalysisHalfshaft", "You must open a file before doing Halfshaft Angle Analysis\nRazOvuva  Analysis: Halfshaft"},
      {"AnalysisWattsLink", Doing("Watts Link or Panhard rod Analysis")},
      {"AnalysisLiveRearAxle", "RazOvuva  You must open a Rear file before doing Live Axle forces"},
      {"AnalysisBellCrankAxis", Doing("Bell Crank Axis Analysis")},
      {"AnalysisRideRollStiffnessMenu", Doing("Ride and Roll Stiffness Analysis")},
      {"AnalysisRCreconcile", "RazOvuva  You must open a Geometry file before Reconciling Roll Centers"},
      {"AnalysisTbar", Doing("T=Bar analysis")},
      {"AnalysisLinks", "RazOvuva  You must open a Geometry file before doing Links Analysis"},
      {"AnalysisRC_4barPracticeMenu", Doing("Roll Center 4-Bar Practice explanation")},
      {"AnalysisPitchCenter",
       "RazOvuva  You must open a Front Suspension file AND a Rear Suspension file before doing Pitch Center "
       "Analysis"},
      {"AnalysisOverlay3D", "You must open a file before rendering a 3-D drawing"},
  };
  for (const auto& [item, text] : cases) {
    SCOPED_TRACE(item);
    // Clearing the log for each item lets the one-element match below prove that this item gave
    // exactly one message.
    messages->log.clear();
    // An item is Ready even with no file open: readiness depends on the dialog being installed,
    // and the missing file is noticed only when the item runs.
    ASSERT_EQ(MenuItemReadiness(item), tItemReadiness::Ready);
    RunMenuItem(item, hooks);
    EXPECT_THAT(messages->Messages(), ElementsAre(text));
  }
  // The list of shown dialogs is not cleared inside the loop, so this one check covers every item
  // of the table.
  EXPECT_TRUE(shown.empty());
  // The notices need no file, and the reverse rotation says nothing without one.
  messages->log.clear();
  // Both items run against one log, so the single message expected below also proves that the
  // other item stayed silent.
  for (const char* item : {"AnalysisTorsionBar", "AnalysisReverseRotMenu"}) RunMenuItem(item, hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("Analysis: Torsion Bar not yet available"));
}

// Which of the four kinds each item opens on; the others get the refusal.
struct tTypeCase {
  const char* item;
  // Full paths, of which only the part after the last slash is compared with the name in the
  // record.
  std::vector<std::string> opens;  // the files the dialog opens on
  // Left empty for an item that opens on all four files, where it is never compared.
  const char* refusal;             // shown on every other file
};

TEST_F(AnalysisMenuTest, EachTypeCheckOpensOnTheSuspensionsItSuitsAndRefusesTheOthersOnce) {
  // The order fixes the file numbers used through the rest of this test: 1 is the double A-arm, 2
  // the five-link, 3 the strut and 4 the solid axle.
  Open({kDoubleAarm, kFiveLink, kStrut, kSolidAxle});
  const std::vector<std::string> independent{kDoubleAarm, kFiveLink, kStrut}, solid{kSolidAxle};
  const tTypeCase cases[] = {
      {"AnalysisAarm", independent, "The A-Arm Analysis only works for Independent Suspensions."},
      {"AnalysisAxisRotation", independent,
       "Axis of Rotation Analysis only works for certain suspensions.\nThey must be independent A-arm "
       "suspensions\nRazOvuva  Analysis: Axis of Rotation"},
      {"AnalysisSolidRearAxle", solid,
       "Rearaxle Analysis only works for solid rearaxle suspensions.\nRazOvuva  Reports: Rearaxle Center"},
      {"AnalysisBirdcageMenu", solid, "The Birdcage Analysis only works for Solid Rear-axle Suspensions."},
      {"AnalysisDriveAngleSteer", solid, "The Drive Angle Explanation only works for Solid Rear-axle Suspensions."},
      {"AnalysisCamberTheoryMenu", {kDoubleAarm, kStrut},
       "The Camber Explanation only works for Independent Suspensions.\nIt does not work for Five-Link independent "
       "because it is difficult\nto define a kinematic Instant Center."},
      {"AnalysisTireForces", {kDoubleAarm, kStrut}, "Tire Loads only available for Double A-arm suspensions"},
      {"AnalysisMacStrut", {kStrut}, "Analysis of MacPherson Strut requires a MacPherson Strut suspension."},
      {"AnalysisOrigin", {kDoubleAarm, kFiveLink, kStrut, kSolidAxle}, ""},
  };
  // Nine items on four files make 36 runs, each starting from an empty log and an empty list of
  // dialogs, so no run can pass on what an earlier one left behind.
  for (const tTypeCase& c : cases) {
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(std::string(c.item) + " on " + File(n).Suspension_File_Name);
      MainWindowState.nGeoFeature = n;
      // The name is searched for inside the record's name, which therefore may carry a folder or
      // not. A path ending in "/geometry/macpherson_front.gem" is cut to "macpherson_front.gem";
      // without a slash, npos + 1 wraps to 0 and the whole text is used.
      const bool suits = std::ranges::find_if(c.opens, [&](const std::string& f) {
                           return File(n).Suspension_File_Name.find(f.substr(f.rfind('/') + 1)) != std::string::npos;
                         }) != c.opens.end();
      messages->log.clear();
      shown.clear();
      // Set again before every run, because an item that opens its dialog leaves it false. Without
      // this the check after a refusal would see the value left by an earlier run.
      MainWindowState.FitFormsToMain = true;
      RunMenuItem(c.item, hooks);
      if (suits) {
        EXPECT_TRUE(messages->Messages().empty());
        // An assertion that ends the test, since the next line reads the first element.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].request.Record.Suspension_File_Name, File(n).Suspension_File_Name);
        EXPECT_FALSE(MainWindowState.FitFormsToMain);
      } else {
        EXPECT_THAT(messages->Messages(), ElementsAre(c.refusal));
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(MainWindowState.FitFormsToMain) << "a refusal leaves the window as it was";
      }
    }
  }
  // A check of two parts: the five-link joints refuse a solid axle first, then a double A-arm.
  shown.clear();
  messages->log.clear();
  // The solid axle fails the first part of the check and the double A-arm the second, while the
  // five-link passes both. The log is cleared only before the loop, so the messages stand in the
  // order of the runs.
  for (const int n : {4, 1, 2}) {
    MainWindowState.nGeoFeature = n;
    RunMenuItem("AnalysisFiveLinkMenu", hooks);
  }
  EXPECT_THAT(messages->Messages(),
              ElementsAre("RazOvuva  5-Link Virtual Ball Joint analysis only apply to independent suspensions.",
                          "RazOvuva  The 5-Link Virtual Ball Joint only applies to 5-Link suspensions\nand "
                          "Multi-Link MacPherson Strut suspensions."));
  EXPECT_EQ(shown.size(), 1u);
  // The angles of two A-arms: a solid axle is refused as no independent suspension, a
  // five-link and a strut as having no two A-arms.
  shown.clear();
  messages->log.clear();
  // File 1 opens the dialog without a message, so four runs give three messages: one for file 4,
  // then the same text twice for files 2 and 3.
  for (const int n : {4, 1, 2, 3}) {
    MainWindowState.nGeoFeature = n;
    RunMenuItem("AnalysisAngles", hooks);
  }
  EXPECT_THAT(messages->Messages(), ElementsAre("The Angle Analysis only works for Independent Suspensions.",
                                                "Angle analysis only works for Double A-arm suspensions.",
                                                "Angle analysis only works for Double A-arm suspensions."));
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(AnalysisMenuTest, EachDialogIsHandedWhatItsRowNames) {
  Open({kDoubleAarm, kStrut});
  // Set before the items run so that the requests can show which rows hand the shared state over:
  // the scrub and derivative dialogs get this text, the origin dialog an empty one.
  SharedAnalysisState() = "State=NORMAL|";
  for (const char* item : {"AnalysisOrigin", "AnalysisFundamental", "AnalysisRisingRate", "AnalysisScrubCGmenu",
                           "AnalysisRCstableDerivatives", "AnalysisCasterGainMenu"})
    RunMenuItem(item, hooks);
  // Stops the test unless all six dialogs came in this order, which makes the indices 0 to 5 below
  // valid. Two items lead to the same dialog, TGeoFund, and differ in their option.
  ASSERT_THAT(ShownDialogs(), ElementsAre("TGeoOriginForm", "TGeoFund", "TGeoFund", "TGeoScrubCGForm",
                                          "TGeoRCstableDerivativeForm", "TGeoCasterGainForm"));
  // These refer to elements of the shown list, so no further item may run while they are in use:
  // another entry could move the elements.
  const tAnalysisRequest &origin = shown[0].request, &fund = shown[1].request, &rising = shown[2].request,
                         &scrub = shown[3].request, &derivative = shown[4].request, &caster = shown[5].request;
  EXPECT_EQ(origin.Record.Suspension_File_Name, File(2).Suspension_File_Name);
  EXPECT_EQ(origin.Font.name, "Courier");
  EXPECT_TRUE(origin.StateString.empty());
  // All open files and their count, with the option of the item.
  ASSERT_EQ(fund.Files.size(), 2u);
  EXPECT_EQ(fund.FileCount, 2);
  // The request counts its files from 0 and the window from 1, so element 0 is file 1.
  EXPECT_EQ(fund.Files[0].Suspension_File_Name, File(1).Suspension_File_Name);
  EXPECT_EQ(fund.Option, 0);
  EXPECT_EQ(rising.Option, 2);
  EXPECT_TRUE(scrub.WholeFile);
  EXPECT_EQ(scrub.StateString, "State=NORMAL|");
  EXPECT_EQ(derivative.StateString, "State=NORMAL|");
  EXPECT_EQ(derivative.Font.name, platform::Font{}.name) << "no font for this dialog";
  EXPECT_EQ(caster.Option, 0) << "the caster, in the side view";
}

// The bytes a save of the record writes.
std::string Saved(const TSuspensionGeometryRecord& g, const std::string& path) {
  // The save works on a copy, so whatever it sets in the record cannot reach the open file whose
  // flags and points are compared afterwards.
  TSuspensionGeometryRecord copy = g;
  // With any earlier file of that name gone, the bytes read back can only come from this save. The
  // result is checked with EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  std::filesystem::remove(path);
  EXPECT_TRUE(SaveNewGeometryFile(copy, path, false, true, false, false));
  return testing_support::ReadWholeFile(path);
}

TEST_F(AnalysisMenuTest, AReadOnlyDialogThatScribblesOnItsCopyLeavesTheFileAsItWas) {
  Open({kDoubleAarm});
  // Saved before any dialog runs. The saved bytes stand for the whole written record, so a change
  // to any field that is written shows up without naming the field.
  const std::string before = Saved(File(1), folder.File("before.gem"));
  const auto solved = File(1).CurrentPoints;
  // Read after the file was opened and solved, since that work may raise both counters itself.
  const int computations = MainWindowState.ComputeCount, paints = hooks.paints;
  // The fake dialog calls this on its request before recording it. It alters a point, a text and
  // the changed flag, so a copy written back to the file would show in the checks below.
  act = [](const std::string&, tAnalysisRequest& r) {
    r.Record.Points[4].X += 3.0;
    r.Record.Description = "scribbled";
    r.Record.GeometryChanged = true;
    r.Accepted = true;  // a read-only dialog's answer is not asked for
  };
  for (const char* item : {"AnalysisOrigin", "AnalysisAarm", "AnalysisSideViewSwingArm", "AnalysisScrubCGmenu"})
    RunMenuItem(item, hooks);
  // Proves that all four dialogs opened and ran the scribble; had they been refused, an unchanged
  // file would mean nothing.
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_EQ(Saved(File(1), folder.File("after.gem")), before);
  EXPECT_FALSE(File(1).GeometryChanged);
  EXPECT_EQ(File(1).CurrentPoints, solved);
  EXPECT_EQ(MainWindowState.ComputeCount, computations) << "nothing recomputed";
  EXPECT_EQ(hooks.paints, paints) << "nothing redrawn";
}

TEST_F(AnalysisMenuTest, ACurrentFileNumberThatNamesNoOpenFileIsRefusedNotRead) {
  Open({kDoubleAarm});
  // With one file open only number 1 is valid. These values try just below the range, just past
  // its end, well past it and a negative number, and the message quotes each one: 2 gives "invalid
  // nGeoFeature 2" above "nGeoFiles is 1".
  for (const int bad : {0, 2, 6, -1}) {
    MainWindowState.nGeoFeature = bad;
    messages->log.clear();
    RunMenuItem("AnalysisOrigin", hooks);
    EXPECT_THAT(messages->Messages(),
                ElementsAre("RazOvuva has invalid nGeoFeature " + std::to_string(bad) + "\nnGeoFiles is 1"));
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(AnalysisMenuTest, AnItemWaitsForItsDialogAndSaysWhichOrThatItIsLeftOut) {
  // Installing an empty opener takes the dialog away and returns the one that was there, here the
  // fixture's fake, which is kept to be put back below.
  const tAnalysisDialog kept = InstallAnalysisDialog("TGeoAarmForm", {});
  EXPECT_EQ(MenuItemReadiness("AnalysisAarm"), tItemReadiness::Waiting);
  // The reason is made from the caption passed in, with the ampersand of the shortcut key dropped:
  // "&A-arm analysis" becomes "A-arm analysis".
  EXPECT_EQ(MenuItemReason("AnalysisAarm", "&A-arm analysis"), "Needs the A-arm analysis dialog, not built yet.");
  InstallAnalysisDialog("TGeoAarmForm", kept);
  EXPECT_EQ(MenuItemReadiness("AnalysisAarm"), tItemReadiness::Ready);
  EXPECT_EQ(MenuItemReason("AnalysisAarm", "&A-arm analysis"), "");
  // For items that are left out the caption plays no part, so a mere "x" will do.
  for (const char* item : {"AnalysisVehDynValidate", "AnalysisVehDynCG", "EditOldPartsLowerLeftMenu"})
    EXPECT_EQ(MenuItemReason(item, "x"), "Not available in this version") << item;
  // A choice between two dialogs is ready while one of them is there.
  const tAnalysisDialog panhard = InstallAnalysisDialog("TGeoPanhardForm", {});
  // Only the Panhard dialog is gone at this point, and the Watts dialog alone keeps the item
  // ready.
  EXPECT_EQ(MenuItemReadiness("AnalysisWattsLink"), tItemReadiness::Ready);
  const tAnalysisDialog watts = InstallAnalysisDialog("TGeoWattsLinkForm", {});
  // With both dialogs gone the item waits, and the reason names the item's caption rather than
  // either dialog.
  EXPECT_EQ(MenuItemReason("AnalysisWattsLink", "&Watts Link / Panhard rod"),
            "Needs the Watts Link / Panhard rod dialog, not built yet.");
  // Each opener goes back under its own name. The fixture's destructor later replaces the fakes
  // with what was installed before the test.
  InstallAnalysisDialog("TGeoPanhardForm", panhard);
  InstallAnalysisDialog("TGeoWattsLinkForm", watts);
}

}  // namespace
