// What every dialog the program installs shows of a car where something does not exist,
// opened as its menu item opens it (tests/support/installed_dialogs.h): a new dialog
// joins this test by being installed. The cases:
//   - the double A-arm test car at steer 5, where its left tie rod cannot reach;
//   - the MacPherson strut test car at rack travel 3, where its left corner does not close;
//   - the double A-arm test car at ride 1, whose arm lines run parallel in the side view:
//     the solver finds no side-view centre;
//   - the same three with absolute member lengths shown (a display option);
// and, for a dialog that refuses those cars (or shows none of their figures), the first
// sample of its kind it shows figures of at a position where its corners do not close (a
// dialog that opens on no car where something is missing must still open on one where
// everything closes). In every label,
// edit, memo, list, table and drawn text the dialog shows (on each side it offers):
//   - no figure of a corner that did not close: a figure the run where both corners close
//     at that position (the same car, the open corner's tie rod made to reach) does not
//     show in that control, nor the same car at another position, is the mark (N/A,
//     -99); so the closed corner's figures are those of the run where both close;
//   - no figure of magnitude 90 or more but the mark in a control where the reference run
//     shows none (made from a mark, or from a centre at infinity);
//   - no NaN or infinity;
//   - at most one message for the opening and for each side chosen;
//   - with absolute member lengths shown, the same figures as without (or N/A where the
//     solver computes nothing then) in every control but the views, whose drawn display
//     values are what the option changes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geometry_file.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/position_failure.h"
#include "suspension/solved_values.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"
#include "tests/support/valid_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_numbers.h"

using namespace installed_dialogs;

namespace {

using tEdit = std::function<void(TSuspensionGeometryRecord&)>;


// A car of the cases: a file, an edit made to it before it opens (saved under the same
// name in a folder of the test's), the position it is solved at, the files opened before
// it (a rear beside a front), a file opened after it through the Rear menu and the
// display options set before it opens.
struct tCar {
  std::string File;
  tEdit Edit;
  tPosition At;
  std::vector<std::string> Before{};
  std::string Rear{};
  std::function<void()> Options{};
};

// What does not exist in a case, and the runs it is judged against.
struct tCase {
  std::string Name;
  tCar Failing;
  // Where the missing thing exists at the same position (both corners close, the centre
  // is found; none where nothing closes there), and the same car at a position where
  // everything closes.
  std::optional<tCar> Closed;
  tCar Elsewhere;
  bool OpenCorner = true;  // a corner does not close (else a centre is not found)
};

// The left steering arm moved ahead (or behind) so that its tie rod reaches the rack at
// the case's steer; the right corner is not touched.
tEdit LongerLeftArm(double x) {
  return [x](TSuspensionGeometryRecord& g) { g.Points[108].X = g.Points[109].X = x; };
}

void TiltUpperArms(TSuspensionGeometryRecord& g) {
  for (int n : {4, 104}) g.Points[n].Z += 0.5;
  for (int n : {6, 106}) g.Points[n].Z -= 0.5;
}

const std::vector<tCase>& Cases() {
  static const std::vector<tCase> cases = {
      {"double A-arm at steer 5", {TestCarPath("double_aarm_front.gem"), {}, {.Steer = 5}},
       tCar{TestCarPath("double_aarm_front.gem"), LongerLeftArm(-8.0), {.Steer = 5}},
       {TestCarPath("double_aarm_front.gem"), {}, {.Ride = 0.5}}},
      {"strut at rack travel 3", {TestCarPath("macpherson_front.gem"), {}, {.Steer = 3}},
       tCar{TestCarPath("macpherson_front.gem"), LongerLeftArm(8.0), {.Steer = 3}},
       {TestCarPath("macpherson_front.gem"), {}, {.Ride = 0.5}}},
      {"double A-arm without a side-view centre", {TestCarPath("double_aarm_front.gem"), {}, {.Ride = 1}},
       tCar{TestCarPath("double_aarm_front.gem"), TiltUpperArms, {.Ride = 1}},
       {TestCarPath("double_aarm_front.gem"), {}, {.Ride = 0.5}},
       false},
  };
  return cases;
}

// The samples of the kinds the cases lack, each at a position where its corners do not
// close, and the same car where they do; tried in turn until one shows the dialog.
const std::vector<tCase>& KindCases() {
  // Where the failing position only steers, the car unsteered there stands where the body
  // stood: what the chassis carries is the same in both.
  const auto nothingCloses = [](const char* name, std::string file, tPosition at, tEdit edit = {},
                                std::vector<std::string> before = {}, std::string rear = {}) {
    const tPosition elsewhere = at.Steer != 0.0 ? tPosition{at.Ride, at.Roll, 0.0} : tPosition{.Ride = 0.5};
    return tCase{name, {file, edit, at, before, rear}, std::nullopt, {file, edit, elsewhere, before, rear}};
  };
  const std::string fourLink = SamplePath("FourLinkNoLatDemo.gem");
  const std::string panhard = TestCarPath("four_link_panhard_rear.gem");
  static const std::vector<tCase> cases = {
      nothingCloses("solid axle at ride 10", SamplePath("FourLinkNoLatDemo.gem"), {.Ride = 10}),
      nothingCloses("bending solid axle at ride 10", SamplePath("FourLinkBendAxleDemo.gem"), {.Ride = 10}),
      nothingCloses("bell cranks at steer 12", SamplePath("PushDemo.gem"), {.Steer = 12}),
      nothingCloses("T-bar at steer 12", SamplePath("DemoTbar.GEM"), {.Steer = 12}),
      nothingCloses("U-bar at steer 12", SamplePath("DemoUbar.GEM"), {.Steer = 12}),
      nothingCloses("drag link at steer 12", SamplePath("DragDemo.gem"), {.Steer = 12}),
      nothingCloses("five-link at ride 10", SamplePath("FiveLinkLowerDemo.gem"), {.Ride = 10}),
      nothingCloses("Watts link and rocker at ride 10", SamplePath("WattsChassisDemo.gem"), {.Ride = 10}),
      nothingCloses("torque arm at ride 10", SamplePath("TorqueArmDemo.gem"), {.Ride = 10}),
      nothingCloses("steer link at steer 12", SamplePath("SteerLinkLowerForwardDemo.gem"), {.Steer = 12}),
      nothingCloses("half shafts at steer 12", SamplePath("CoilDemo.gem"), {.Steer = 12}, HalfShafts),
      nothingCloses("drive shaft at ride 10", fourLink, {.Ride = 10}, DriveShaft),
      nothingCloses("bending bar at steer 12", SamplePath("PushDemo.gem"), {.Steer = 12}, BendingBar),
      nothingCloses("spring on the lower link at ride 10", fourLink, {.Ride = 10}, SpringOnLowerLink),
      nothingCloses("steering solid axle at ride 10", fourLink, {.Ride = 10}, SteeringAxle),
      nothingCloses("solid axle with a bar at ride 10", fourLink, {.Ride = 10}, AxleBar),
      nothingCloses("live axle at ride 10 behind a front", TestCarPath("double_aarm_front.gem"), {.Ride = 10}, {}, {},
                    fourLink),
      // A front and a rear file: the front's left corner open.
      {"front at steer 5 beside a rear",
       {TestCarPath("double_aarm_front.gem"), {}, {.Steer = 5}, {panhard}},
       tCar{TestCarPath("double_aarm_front.gem"), LongerLeftArm(-8.0), {.Steer = 5}, {panhard}},
       {TestCarPath("double_aarm_front.gem"), {}, {.Ride = 0.5}, {panhard}}},
      {"solid model at steer 5", {TestCarPath("double_aarm_front.gem"), {}, {.Steer = 5}, {}, {}, SolidModels},
       tCar{TestCarPath("double_aarm_front.gem"), LongerLeftArm(-8.0), {.Steer = 5}, {}, {}, SolidModels},
       {TestCarPath("double_aarm_front.gem"), {}, {.Ride = 0.5}, {}, {}, SolidModels}},
  };
  return cases;
}

// ---- what a dialog shows ----

// One text a control shows, with the control it stands in.
struct tShownText {
  std::string Control;
  std::string Text;
};

std::string PathOf(const QObject* object, const QObject* root) {
  std::string path;
  for (const QObject* o = object; o && o != root; o = o->parent()) {
    std::string name = o->objectName().toStdString();
    if (name.empty()) name = o->metaObject()->className();
    path = "/" + name + path;
  }
  return path;
}

void Collect(QWidget& form, std::vector<tShownText>& shown) {
  const auto add = [&](const QObject* control, const QString& text) {
    for (const QString& line : text.split('\n')) shown.push_back({PathOf(control, &form), line.toStdString()});
  };
  for (const QLabel* label : form.findChildren<QLabel*>())
    if (label->isVisibleTo(&form)) add(label, label->text());
  for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
    if (edit->isVisibleTo(&form)) add(edit, edit->text());
  for (const QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>())
    if (memo->isVisibleTo(&form)) add(memo, memo->toPlainText());
  for (const QTextEdit* memo : form.findChildren<QTextEdit*>())
    if (memo->isVisibleTo(&form)) add(memo, memo->toPlainText());
  // What the paint boxes draw as text, on a canvas that records it.
  for (TPaintBox* box : form.findChildren<TPaintBox*>()) {
    if (!box->OnPaint || !box->isVisibleTo(&form)) continue;
    box->PaintPicture();
    platform::RecordingCanvas canvas(std::max(box->width(), 1), std::max(box->height(), 1));
    canvas.font = box->CanvasFont;
    {
      platform::ScopedPaint painting;
      box->OnPaint(canvas);
    }
    for (const std::string& text : canvas.Texts()) shown.push_back({PathOf(box, &form) + "#drawn", text});
  }
  for (const QAbstractItemView* view : form.findChildren<QAbstractItemView*>()) {
    const QAbstractItemModel* model = view->model();
    if (!model || !view->isVisibleTo(&form)) continue;
    for (int r = 0; r < model->rowCount(); ++r)
      for (int c = 0; c < model->columnCount(); ++c) add(view, model->data(model->index(r, c)).toString());
  }
}

// The texts the dialog shows on opening and on each side it offers, and the messages
// of its opening.
struct tRun {
  bool Shown = false;
  std::vector<tShownText> Texts;
  std::vector<std::string> Said;  // each action that said more than one thing
  std::vector<double> Inputs;     // the position asked for: ride, roll, steer
  bool Closed = true;             // every corner of the opened files closed
};

// Messages the form layer's own size guard gives (its layout is checked by its own test).
bool SizeGuard(const std::string& text) { return text.starts_with("The form is smaller than minimum effective size"); }

tRun Opened(const tInstalledDialog& dialog, const tCar& car, bool auxLength, const std::string& folder) {
  tRun run;
  platform::ScopedScriptedMessages messages;
  auto window = StartMainWindow(folder);
  const std::string file = EditedCopy(car.File, car.Edit, folder + "/cars");
  DisplayOptions.AuxLength = auxLength;
  if (car.Options) car.Options();
  for (const std::string& before : car.Before) OpenCar(*window, before, car.At);
  if (!OpenCar(*window, file, car.At)) return run;
  if (!car.Rear.empty() && !OpenRearCar(*window, car.Rear)) return run;
  const TSuspensionGeometryRecord& opened = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
  run.Closed = tSolvedPosition(opened).BothClosed();
  if (MainWindowState.nRearFeature >= 1)
    run.Closed = run.Closed && tSolvedPosition(MainWindowState.RearFile(MainWindowState.nRearFeature).Geometry()).BothClosed();
  const std::string name = opened.Suspension_File_Name, position = opened.Dynamic_Text;
  run.Inputs = {car.At.Ride, car.At.Roll, car.At.Steer};
  messages->log.clear();
  // What an action said (the opening, a side chosen), less the size guard's notes; a
  // question the item asks before its dialog is the user's choice, not a message.
  const auto said = [&](const std::string& action, std::size_t from) {
    std::vector<std::string> texts;
    for (std::size_t k = from; k < messages->log.size(); ++k)
      if (!messages->log[k].isQuestion && !SizeGuard(messages->log[k].text)) texts.push_back(messages->log[k].text);
    if (texts.size() > 1) run.Said.push_back(action + ": " + std::to_string(texts.size()) + " messages, first [" +
                                             texts[0].substr(0, 80) + "], last [" + texts.back().substr(0, 80) + "]");
  };
  run.Shown = OpenInstalledDialog(dialog, *window, [&](QDialog& form) {
    std::size_t from = 0;
    Collect(form, run.Texts);
    said("opening", from);
    // Each side the dialog offers, chosen as a user chooses it.
    if (auto* side = form.findChild<TRadioGroup*>("SideRadioGroup"); side && side->isVisibleTo(&form))
      for (QAbstractButton* item : side->findChildren<QAbstractButton*>()) {
        from = messages->log.size();
        item->click();
        Collect(form, run.Texts);
        said("side " + item->text().toStdString(), from);
      }
  });
  if (!run.Shown) return run;
  // The file's name and the position's own words are the same in every run.
  const std::string where = PositionWhere(car.At.Ride, car.At.Roll, 0.0, car.At.Steer);
  // A clock's reading is no figure of the car.
  static const std::regex clock(R"(\d{1,2}/\d{1,2}/\d{2,4} \d{1,2}:\d{2}(:\d{2})?)");
  for (tShownText& t : run.Texts) {
    t.Text = std::regex_replace(t.Text, clock, "{time}");
    for (const std::string& word : {name, position, where})
      for (std::size_t at; !word.empty() && (at = t.Text.find(word)) != std::string::npos;)
        t.Text.replace(at, word.size(), "{}");
  }
  return run;
}

// The reals a text shows (words that read as numbers, N/A not among them), with the words.
std::vector<double> Numbers(const std::string& text, std::vector<std::string>* words = nullptr) {
  return testing_support::NumbersIn(text, words);
}

bool OnlyMarks(const std::string& text) {
  const auto n = Numbers(text);
  return std::all_of(n.begin(), n.end(), [](double v) { return v == -99.0; });
}

bool ShowsTheMark(const std::string& text) {
  const auto n = Numbers(text);
  return std::ranges::any_of(n, [](double v) { return v == -99.0; });
}

bool NotANumber(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "NAN", "inf", "INF", "Inf"})
    if (text.find(bad) != std::string::npos) return true;
  return false;
}

std::set<std::string> TextsOf(const std::vector<const tRun*>& runs) {
  std::set<std::string> texts;
  for (const tRun* run : runs)
    for (const tShownText& t : run->Texts) texts.insert(t.Text);
  return texts;
}

// Whether a control of the run shows a number of magnitude 90 or more that is not the mark.
std::set<std::string> ControlsWithLargeFigures(const tRun& run) {
  std::set<std::string> controls;
  for (const tShownText& t : run.Texts)
    for (const double v : Numbers(t.Text))
      if (v != -99.0 && std::fabs(v) >= 90.0) controls.insert(t.Control);
  return controls;
}

// The faults of `failing` judged against the runs where what it lacks exists.
std::vector<std::string> Faults(const tRun& failing, const std::vector<const tRun*>& references, bool openCorner,
                                bool drawnToo = true) {
  std::vector<std::string> faults;
  faults = failing.Said;
  const std::set<std::string> shared = TextsOf(references);
  // The figures each control shows in the reference runs, as written.
  std::map<std::string, std::set<std::string>> referenceFigures;
  for (const tRun* r : references)
    for (const tShownText& t : r->Texts) {
      std::vector<std::string> words;
      Numbers(t.Text, &words);
      referenceFigures[t.Control].insert(words.begin(), words.end());
    }
  // A text whose every figure but the mark the control also shows where what it lacks
  // exists (a design figure beside an N/A) is no figure of what does not exist.
  const auto figuresShared = [&](const tShownText& t) {
    std::vector<std::string> words;
    const std::vector<double> values = Numbers(t.Text, &words);
    const auto& known = referenceFigures[t.Control];
    for (std::size_t k = 0; k < values.size(); ++k) {
      // The position asked for is no figure of what was solved there.
      const bool input = std::ranges::any_of(failing.Inputs, [&](double v) { return std::fabs(v - values[k]) < 5e-4; });
      if (values[k] != -99.0 && !input && !known.contains(words[k])) return false;
    }
    return true;
  };
  std::set<std::string> large;
  for (const tRun* r : references) large.merge(ControlsWithLargeFigures(*r));
  std::set<std::string> seen;
  for (const tShownText& t : failing.Texts) {
    if (!seen.insert(t.Control + "|" + t.Text).second) continue;
    if (!drawnToo && t.Control.ends_with("#drawn")) continue;
    if (NotANumber(t.Text)) faults.push_back("not a number in " + t.Control + ": " + t.Text);
    if (shared.contains(t.Text) || OnlyMarks(t.Text) || figuresShared(t)) continue;
    if (openCorner) faults.push_back("a figure no closed run shows in " + t.Control + ": " + t.Text);
    for (const double v : Numbers(t.Text))
      if (v != -99.0 && std::fabs(v) >= 90.0 && !large.contains(t.Control)) {
        faults.push_back("a figure of 90 or more in " + t.Control + ": " + t.Text);
        break;
      }
  }
  return faults;
}

class DialogInvariants : public ::testing::TestWithParam<std::string> {
protected:
  DialogInvariants() { InstallProgramForms(); }
  ~DialogInvariants() override { platform::SetSettingsFilePath(""); }
  testing_support::TempFolder folder;
  // Forms a run does not drive (those a dialog opens in turn) close at once.
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
};

std::string Report(const std::string& caseName, const std::vector<std::string>& faults) {
  std::string text = caseName + ":";
  for (std::size_t k = 0; k < faults.size() && k < 12; ++k) text += "\n  " + faults[k];
  if (faults.size() > 12) text += "\n  ... " + std::to_string(faults.size() - 12) + " more";
  return text;
}

TEST_P(DialogInvariants, ShowsNothingOfWhatDoesNotExist) {
  const tInstalledDialog* dialog = FindInstalledDialog(GetParam());
  ASSERT_NE(dialog, nullptr);
  const std::string f = folder.Path().string();
  int shown = 0, judged = 0;  // cases whose car the dialog showed, and showed figures of
  // An unedited car at one position is opened once for all the cases that refer to it.
  std::map<std::string, tRun> unedited;
  const auto reference = [&](const tCar& car) -> const tRun& {
    std::string key = car.File + "@" + std::to_string(car.At.Ride) + "," + std::to_string(car.At.Roll) + "," +
                      std::to_string(car.At.Steer) + "<" + car.Rear + (car.Options ? "+options" : "");
    for (const std::string& before : car.Before) key += "+" + before;
    const auto found = unedited.find(key);
    if (found != unedited.end()) return found->second;
    return unedited[key] = Opened(*dialog, car, false, f);
  };
  const auto judge = [&](const tCase& c) {
    const tRun failing = Opened(*dialog, c.Failing, false, f);
    if (!failing.Shown) return false;
    ++shown;
    // A car that closes where the case expects it open shows what exists: nothing to judge.
    if (c.OpenCorner && failing.Closed) return false;
    judged += std::ranges::any_of(failing.Texts, [](const tShownText& t) { return !Numbers(t.Text).empty(); });
    const tRun& elsewhere = c.Elsewhere.Edit ? Opened(*dialog, c.Elsewhere, false, f) : reference(c.Elsewhere);
    std::vector<const tRun*> references{&elsewhere};
    tRun closed;
    if (c.Closed) closed = Opened(*dialog, *c.Closed, false, f), references.push_back(&closed);
    const auto faults = Faults(failing, references, c.OpenCorner);
    EXPECT_TRUE(faults.empty()) << Report(c.Name, faults);
    // Absolute member lengths shown: what the dialog shows means the same.
    const tRun aux = Opened(*dialog, c.Failing, true, f);
    // The option's own effect, the members' display values drawn in the views, aside.
    const auto auxFaults = Faults(aux, {&failing}, true, false);
    EXPECT_TRUE(auxFaults.empty()) << Report(c.Name + ", absolute member lengths shown", auxFaults);
    // A figure not computed reads N/A: no control shows the mark as a figure, neither
    // where something does not exist nor where everything closes (a strut's missing upper
    // arm, a five-link's or an axle's, is missing at every position).
    std::vector<const tRun*> runs{&failing, &aux};
    runs.insert(runs.end(), references.begin(), references.end());
    std::vector<std::string> marks;
    for (const tRun* run : runs)
      for (const tShownText& t : run->Texts)
        if (ShowsTheMark(t.Text)) marks.push_back(t.Control + " [" + t.Text + "]");
    EXPECT_TRUE(marks.empty()) << Report(c.Name + ", -99 shown as a figure", marks);
    // Every text reads as the characters it means.
    std::vector<std::string> broken;
    for (const tRun* run : runs)
      for (const tShownText& t : run->Texts)
        if (!testing_support::IsValidUtf8(t.Text)) broken.push_back(t.Control + " [" + t.Text + "]");
    EXPECT_TRUE(broken.empty()) << Report(c.Name + ", a text that is not UTF-8", broken);
    return judged > 0;
  };
  for (const tCase& c : Cases()) judge(c);
  // A dialog that refuses those cars (or shows none of their figures) is judged on the
  // first car of its kind it shows figures of.
  if (judged == 0)
    for (const tCase& c : KindCases())
      if (judge(c)) break;
  // A dialog that refuses every car where something does not exist still opens where
  // everything does.
  if (shown == 0)
    for (const tCase& c : KindCases())
      if ((c.Elsewhere.Edit ? Opened(*dialog, c.Elsewhere, false, f) : reference(c.Elsewhere)).Shown && ++shown) break;
  // A dialog no car opens is never judged: a car of its kind belongs among the cases.
  EXPECT_GT(shown, 0) << GetParam() << " opens on none of the cases' cars";
}

INSTANTIATE_TEST_SUITE_P(EveryInstalledDialog, DialogInvariants, ::testing::ValuesIn(InstalledDialogClasses()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The sample cars that have no upper A-arm (a strut, an independent five-link, a solid
// axle) and their metric twins, each opened once and solved an inch (25.4 mm) up, with
// every installed dialog opened on it in turn: a dialog that computed with an upper arm
// the car lacks would show the mark, or no number, for what it built on it.
TEST_F(DialogInvariants, NoDialogShowsAFigureOfAnUpperArmTheCarLacks) {
  const std::string programFolder = ZARIRIZ_PROGRAM_FOLDER;
  static const std::regex noNumber(R"((^|[^A-Za-z])([Nn]a[Nn]|-?[Ii]nf)([^A-Za-z]|$))");
  int shown = 0;
  for (const std::string& car :
       {SamplePath("MacDemos.gem"), SamplePath("FiveLinkIndepDemo.gem"), SamplePath("FourLinkRearDemo.gem"),
        programFolder + "/MacDemosMetric.gem", programFolder + "/FiveLinkIndepDemoMetric.gem",
        programFolder + "/FourLinkRearDemoMetric.gem"}) {
    SCOPED_TRACE(car);
    platform::ScopedScriptedMessages messages;
    auto window = StartMainWindow(folder.Path().string());
    ASSERT_TRUE(OpenCar(*window, car, {.Ride = car.starts_with(programFolder) ? 25.4 : 1.0}));
    for (const tInstalledDialog& dialog : InstalledDialogs()) {
      std::vector<tShownText> texts;
      if (!OpenInstalledDialog(dialog, *window, [&](QDialog& form) { Collect(form, texts); })) continue;
      ++shown;
      std::vector<std::string> faults;
      for (const tShownText& t : texts)
        if (ShowsTheMark(t.Text) || std::regex_search(t.Text, noNumber))
          faults.push_back(t.Control + " [" + t.Text + "]");
      EXPECT_TRUE(faults.empty()) << Report(dialog.Class, faults);
    }
  }
  EXPECT_GT(shown, 200);
}

}  // namespace
