// Every text of the installed dialogs that lines up in columns at the build's own fonts
// lines up as well on a machine whose monospaced face is not on fontconfig's "monospace"
// alias, where the toolkit's fixed font is a proportional face (tests/CMakeLists.txt
// writes that machine, without-aliases.conf: the same faces and no alias rule). Each
// dialog is opened once, on the first car it serves (tests/support/serving_cars.h), and
// every control that draws a text is judged by its glyphs; the same walk runs again in a
// child process under the other machine's fonts, since a process reads its fonts once. A
// text whose letters advance unequally at the build's own fonts is proportional by
// design and is not judged.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabBar>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "mainwindow/forms/main_form.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/fixed_pitch_check.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"
#include "tests/support/temp_folder.h"

using namespace installed_dialogs;
using testing_support::PathIn;
namespace fs = std::filesystem;

namespace {

// Set for the child only: the file it writes its walk to.
constexpr const char* kChildRecord = "ZARIRIZ_FIXED_PITCH_TEXTS_RECORD";

// How a control's text draws: whether its narrow and wide letters advance alike, and the
// family the machine draws it in.
struct tPitch {
  bool Equal = false;
  std::string Family;
};
// By dialog class, then by the control's names from its dialog down.
using tTexts = std::map<std::string, std::map<std::string, tPitch>>;

bool DrawsText(const QWidget& widget) {
  return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QTabBar*>(&widget);
}

// Every control of the form that draws a text (not those of the windows it opens), two of
// one path told apart by the order they were made in.
std::map<std::string, tPitch> TextsOf(const QDialog& form) {
  std::map<std::string, tPitch> texts;
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    if (widget->window() != &form || !DrawsText(*widget)) continue;
    const std::string path = PathIn(form, *widget);
    std::string key = path;
    for (int n = 2; texts.contains(key); ++n) key = path + "#" + std::to_string(n);
    texts[key] = {platform::HasEqualAdvances(widget->font()), QFontInfo(widget->font()).family().toStdString()};
  }
  return texts;
}

tTexts WalkTheDialogs(const std::string& folder) {
  tTexts texts;
  OnTheirServingCars(InstalledDialogClasses(), folder,
                     [&](TMainForm& window, const tServingCar&, const std::string& dialogClass) {
                       return OpenInstalledDialog(*FindInstalledDialog(dialogClass), window, [&](QDialog& form) {
                         if (form.metaObject()->className() == dialogClass) texts[dialogClass] = TextsOf(form);
                       });
                     });
  return texts;
}

// One line a text: dialog, path, 1 for equal advances, family; tab-separated.
std::string Written(const tTexts& texts) {
  std::ostringstream out;
  for (const auto& [dialog, controls] : texts)
    for (const auto& [path, pitch] : controls) out << dialog << '\t' << path << '\t' << pitch.Equal << '\t' << pitch.Family << '\n';
  return out.str();
}

tTexts Read(const std::string& written) {
  tTexts texts;
  std::istringstream in(written);
  std::string dialog, path, equal, family;
  while (std::getline(in, dialog, '\t') && std::getline(in, path, '\t') && std::getline(in, equal, '\t') &&
         std::getline(in, family))
    texts[dialog][path] = {equal == "1", family};
  return texts;
}

const tPitch* Find(const tTexts& texts, const std::string& dialog, const std::string& path) {
  const auto controls = texts.find(dialog);
  if (controls == texts.end()) return nullptr;
  const auto text = controls->second.find(path);
  return text == controls->second.end() ? nullptr : &text->second;
}

// The same walk in a child process under the fonts of that configuration.
tTexts WalkInAChild(const fs::path& fontconfig, const fs::path& record) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("FONTCONFIG_FILE", QString::fromStdString(fontconfig.string()));
  environment.insert(kChildRecord, QString::fromStdString(record.string()));
  // The child runs this one test whole, whatever shard of its program the parent runs.
  for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
    environment.remove(sharding);
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  child.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
              {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name()), "--gtest_brief=1"});
  const bool finished = child.waitForFinished(-1);
  EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
      << "the walk under " << fontconfig << " failed:\n"
      << child.readAll().toStdString();
  return Read(testing_support::ReadWholeFile(record.string()));
}

using FixedPitchTexts = ProgramWindowTest;

TEST_F(FixedPitchTexts, LineUpAlsoWhereTheMachinesMonospacedFaceIsNotTheToolkitsFixedFont) {
  const tTexts here = WalkTheDialogs(folder.Path().string());
  if (const char* record = std::getenv(kChildRecord)) {  // the child: its walk is all it does
    testing_support::WriteWholeFile(record, Written(here));
    return;
  }
  const fs::path unaliased = fs::path(ZARIRIZ_TEST_OUTPUT) / "fonts" / "without-aliases.conf";
  ASSERT_TRUE(fs::exists(unaliased)) << unaliased;
  const tTexts there = WalkInAChild(unaliased, folder.Path() / "without-aliases.txt");
  int judged = 0, dialogsJudged = 0, lost = 0, dialogsLosing = 0;
  for (const auto& [dialog, controls] : here) {
    std::string losing;
    const int judgedBefore = judged;
    for (const auto& [path, pitch] : controls) {
      if (!pitch.Equal) continue;
      ++judged;
      const tPitch* other = Find(there, dialog, path);
      if (other && other->Equal) continue;
      ++lost;
      losing += "\n  " + path + (other ? " draws in " + other->Family : std::string(" was not shown"));
    }
    if (judged > judgedBefore) ++dialogsJudged;
    if (losing.empty()) continue;
    ++dialogsLosing;
    ADD_FAILURE() << dialog << ": in columns at the build's own fonts, not where the monospaced face has no alias:"
                  << losing;
  }
  std::cout << here.size() << " dialogs walked, " << judged << " texts in columns in " << dialogsJudged << " of them; "
            << lost << " texts in " << dialogsLosing << " dialogs lose their pitch where the monospaced face has no alias\n";
  if (testing_support::MachineHasMonospacedFont()) {
    EXPECT_GT(judged, 0);
  }
}

}  // namespace
