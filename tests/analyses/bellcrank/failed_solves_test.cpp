// The bell-crank dialogs driven to a solve that cannot close, as a user meets it: what was
// typed stays in its edit, the labels and the picture keep the last solved state, the
// failure is said once and the car is not changed.

#include <gmock/gmock.h>

#include <QAction>

#include "analyses/bellcrank/forms/bell_crank_axis_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "suspension/solver_model.h"
#include "tests/analyses/bellcrank/crank_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_snapshot.h"

using namespace crank_testing;
using testing_support::Child;
using testing_support::Click;
using testing_support::Type;

namespace {

// The push rod's end W solved onto its crank end M: a rod of no length, which no turn
// of the crank or of the view can bring level.
void RodEndOnCrank(TSuspensionGeometryRecord& g) {
  auto& rod = *g.Model->pRodR;
  t3Dpoint m;
  rod.GetPointLocation3(0, m);
  rod.ChangeLocalPoint(1, m.X, m.Y, m.Z);
}
// The same in the design: W at M.
void DesignRodEndOnCrank(TSuspensionGeometryRecord& g) { g.Points[32] = g.Points[31]; }
// The pivot axis of no length in the design: no view looks down it.
void DesignAxisOfNoLength(TSuspensionGeometryRecord& g) { g.Points[30] = g.Points[29]; }

struct tFailingSolve {
  const char* name;
  const char* dialog;
  void (*spoil)(TSuspensionGeometryRecord&);
  const char* edit;  // what the user types before the solve
  const char* typed;
  void (*solve)(QDialog&);
  std::vector<std::string> reports;  // the controls that say the solve failed
  const char* failure;               // the start of the one message
};

void Menu(QDialog& form, const char* item) { Child<QAction>(form, item).trigger(); }

const tFailingSolve kSolves[] = {
    {"the crank's frame with the rod end on the crank",
     "TGeoBellCrankForm",
     RodEndOnCrank,
     "RotXYEdit",
     "10",
     [](QDialog& f) { Click(f, "SolverButton"); },
     {"AnglePanel/IterCountLabel"},
     "SolveBell Problem=True"},
    {"the pivot placed for a rod 5 longer",
     "TGeoBellCrankForm",
     [](TSuspensionGeometryRecord&) {},
     "AttachEdit",
     "5",
     [](QDialog& f) { Click(f, "AttachButton"); },
     {},
     "GeoBellCrank  AdjustPivot"},
    {"the spring-plane view of a rod of no length",
     "TGeoBellCrankAxisForm",
     DesignRodEndOnCrank,
     "ElevationEdit",
     "30",
     [](QDialog& f) { Menu(f, "PushRodSpringMenu"); },
     {},
     "Solve3pixels Problem=True"},
    {"the view down an axis of no length",
     "TGeoBellCrankAxisForm",
     DesignAxisOfNoLength,
     "RotationEdit",
     "50",
     [](QDialog& f) { Menu(f, "PQaxisAlongMenu"); },
     {},
     "SolvePixels Problem=True"},
};

}  // namespace

TEST(BellCrankFailedSolves, KeepWhatWasTypedAndTheLastSolvedStateAndSaySoOnce) {
  for (const tFailingSolve& c : kSolves) {
    SCOPED_TRACE(c.name);
    tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
    ASSERT_TRUE(car.Solved);
    c.spoil(car.car.g());
    platform::ScopedScriptedMessages messages;
    InstallBellCrankForms();
    tAnalysisRequest request;
    request.Record = car.car.g();
    bool driven = false;
    testing_support::ScopedFormScript driver([&](QDialog& form) {
      driven = true;
      form.resize(1000, 700);
      Type(form, c.edit, c.typed);
      const auto shown = testing_support::Snapshot(form);
      messages->log.clear();
      c.solve(form);
      EXPECT_EQ(Child<QLineEdit>(form, c.edit).text().toStdString(), c.typed);
      EXPECT_EQ(testing_support::ChangedControls(shown, testing_support::Snapshot(form)), c.reports);
      ASSERT_EQ(messages->Messages().size(), 1u);
      EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith(c.failure));
      form.reject();
    });
    EXPECT_TRUE(ShowAnalysisDialog(c.dialog, request));
    EXPECT_TRUE(driven);
    EXPECT_FALSE(request.Accepted);
    EXPECT_EQ(request.Record.Points, car.car.g().Points);
    InstallAnalysisDialog(c.dialog, {});
  }
}
