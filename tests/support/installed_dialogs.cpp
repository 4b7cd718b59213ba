/*
 * Starts the main window for a test, opens files in it through its own menu actions, and brings up
 * one chosen dialog at a time. OpenerItems links menu items to dialog classes, and
 * InstalledDialogs turns that round into the items for each class. OpenInstalledDialog triggers
 * those items while tOnlyTarget has swapped the openers in the registry, so that just the wanted
 * class runs, and tEitherAnswer varies the answers to questions on the way. The swaps and message
 * routes are scoped objects, so their nesting and lifetimes matter.
 */
#include "tests/support/installed_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <map>

#include "app/program_forms.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_access.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_menu_table.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/build_menu/fixture_form_opener.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/reports/report_openers.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/program_paths.h"
#include "tests/support/form_driver.h"
#include "tests/support/listening_handler.h"

namespace installed_dialogs {

namespace {

// Every item of the opener tables with the classes it may open, in table order.
std::vector<std::pair<std::string, std::vector<std::string>>> OpenerItems() {
  // A vector searched linearly, not a map, because the order of first appearance is the order in
  // which OpenInstalledDialog tries items. An item listed with X in a row and Y in a command ends
  // as one entry {X, Y} at the row's place.
  std::vector<std::pair<std::string, std::vector<std::string>>> items;
  const auto add = [&items](const std::string& item, const std::string& dialog) {
    auto found = std::ranges::find_if(items, [&](const auto& entry) { return entry.first == item; });
    if (found == items.end()) found = items.insert(items.end(), {item, {}});
    if (std::ranges::find(found->second, dialog) == found->second.end()) found->second.push_back(dialog);
  };
  // The rows first: an item of a row opens its dialog with nothing before it, where a
  // command of its own may first choose, ask or give notice.
  for (const std::span<const tAnalysisRow> rows : {AnalysisRows(), ReportOpenerRows(), FixtureOpenerRows()})
    for (const tAnalysisRow& row : rows) add(row.Item, row.Dialog);
  for (const std::span<const tMenuCommand> commands : {AnalysisMenuCommands(), PartsMenuCommands()})
    for (const tMenuCommand& command : commands)
      if (command.Run)
        for (const char* dialog : command.Dialogs) add(command.Item, dialog);
  return items;
}

// While it lives, every installed dialog but `target` closes at once when asked for, and
// `target` runs its own opener under the script; `shown` says whether it was reached.
// What the target says until it is handed to the script goes into `said`.
class tOnlyTarget {
public:
  // `target` and `script` are held by reference in the installed openers and must outlive this
  // object; `answering` and `said` may be null.
  tOnlyTarget(const std::string& target, const std::function<void(QDialog&)>& script, tEitherAnswer* answering,
              std::vector<std::string>* said) {
    for (const std::string& name : InstalledAnalysisDialogs()) {
      // Map nodes keep their address as more names are added, so the captured pointer stays good.
      // The slot is filled by the assignment below, before the replacement opener can be called.
      tAnalysisDialog* original = &originals_[name];
      *original = InstallAnalysisDialog(name, [this, name, original, &target, &script, answering,
                                               said](tAnalysisRequest& r) {
        // Returning without showing anything leaves `shown` false, which tells the caller that the
        // item chose another dialog.
        if (name != target) return;
        shown = true;
        // From here on questions are the dialog's own, answered as the test's handler answers.
        if (answering) answering->Flip = false;
        // What is said until the dialog stands on show is kept.
        bool listening = true;
        testing_support::tListeningHandler listener([&listening, said](const std::string& text) {
          if (listening && said) said->push_back(text);
        });
        platform::ScopedMessageRoute route(listener);
        // A form of another class shown ahead of the target also reaches the script, but listening
        // goes on until the target itself arrives.
        testing_support::ScopedFormScript run([&](QDialog& form) {
          if (form.metaObject()->className() == target) listening = false;
          script(form);
        });
        (*original)(r);
      });
    }
  }
  // Puts the original openers back; the replacements capture `this`, so none may stay installed
  // after this point.
  ~tOnlyTarget() {
    for (auto& [name, original] : originals_) InstallAnalysisDialog(name, std::move(original));
  }
  tOnlyTarget(const tOnlyTarget&) = delete;
  tOnlyTarget& operator=(const tOnlyTarget&) = delete;

  bool shown = false;

private:
  std::map<std::string, tAnalysisDialog> originals_;
};

// The request a dialog opened by another dialog is handed: all the current file holds.
tAnalysisRequest RequestFromCurrentFile(TMainForm& window) {
  tAnalysisRequest request;
  auto& st = MainWindowState;
  // File numbers start at 1, so a feature below 1 means no current file, and the dialog is handed
  // a default request.
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1) return request;
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  const TSuspensionGeometryRecord& g = file.Geometry();
  request.Record = g;
  request.WholeFile = true;
  request.File = &file;
  // Only files in use are added, while FileCount takes the whole count: three files with the
  // second unused give two entries and a count of 3.
  for (int n = 1; n <= st.nGeoFiles; ++n)
    if (st.GeoFile(n).InUse()) request.Files.push_back(st.GeoFile(n).Geometry());
  request.FileCount = st.nGeoFiles;
  request.Font = window.DrawingFont();
  request.StateString = SharedAnalysisState();
  const auto point = [&g](int n) {
    const tGeoPoint& p = g.CurrentPoints.at(static_cast<std::size_t>(n));
    return t3Dpoint{p.X, p.Y, p.Z, n};
  };
  request.Aim = {GetGeometryPoint(g, kRightFrontViewCentre), GetGeometryPoint(g, kRightSideViewCentre), point(8),
                 point(9)};
  return request;
}

}  // namespace

// The leading :: is needed: without it the call would find this function itself and recurse
// without end.
void InstallProgramForms() { ::InstallProgramForms(); }

// Inverts OpenerItems: {A: X, Y} and {B: X} give X the items A, B and Y the item A. A class that
// no item lists keeps an empty Items, which sends OpenInstalledDialog down its direct path.
std::vector<tInstalledDialog> InstalledDialogs() {
  const auto items = OpenerItems();
  std::vector<tInstalledDialog> dialogs;
  for (const std::string& name : InstalledAnalysisDialogs()) {
    tInstalledDialog dialog{name, {}};
    for (const auto& [item, classes] : items)
      if (std::ranges::find(classes, name) != classes.end()) dialog.Items.push_back(item);
    dialogs.push_back(std::move(dialog));
  }
  return dialogs;
}

std::vector<std::string> InstalledDialogClasses() {
  InstallProgramForms();
  std::vector<std::string> classes;
  for (const tInstalledDialog& dialog : InstalledDialogs()) classes.push_back(dialog.Class);
  return classes;
}

// The list is rebuilt on each call, so the returned pointer is good only until the next call.
const tInstalledDialog* FindInstalledDialog(const std::string& className) {
  static std::vector<tInstalledDialog> dialogs;
  dialogs = InstalledDialogs();
  const auto found = std::ranges::find(dialogs, className, &tInstalledDialog::Class);
  return found == dialogs.end() ? nullptr : &*found;
}

std::set<std::string> InstalledDialogItems() {
  std::set<std::string> items;
  for (const tInstalledDialog& dialog : InstalledDialogs()) items.insert(dialog.Items.begin(), dialog.Items.end());
  return items;
}

namespace {

// The items of a menu table that open no submenu, in menu order.
std::vector<const char*> LeafItems(std::span<const tMenuEntry> table) {
  std::vector<const char*> items;
  // An entry is a leaf when the next one is not deeper: levels 0, 1, 1, 0 give the second, third
  // and fourth entries. Separators and empty names are left out.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (!IsSeparator(table[i]) && *table[i].Name && (i + 1 == table.size() || table[i + 1].Level <= table[i].Level))
      items.push_back(table[i].Name);
  return items;
}

}  // namespace

std::vector<const char*> MenuBarItems() { return LeafItems(MainMenuTable()); }

std::vector<std::string> AnalysisWindowMenuItems() {
  const std::vector<const char*> items = LeafItems(ZepMenuTable());
  return {items.begin(), items.end()};
}

std::unique_ptr<TMainForm> StartMainWindow(const std::string& folder) {
  platform::SetSettingsFilePath(folder + "/zaririz.INI");
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(folder + "/");
  // The forms of a first start (the initial options) close at once.
  platform::ScopedModalRunner firstStart([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  // The runner above must cover both the show and the event processing, since forms may come up in
  // either; it ends when this function returns.
  window->show();
  // The first start finishes once the message loop runs.
  QApplication::processEvents();
  return window;
}

namespace {

// Triggers the item, choosing the path in the file dialog it shows; true when it added a
// file to the count.
bool OpenThrough(TMainForm& window, const char* item, const std::string& path, const std::int32_t& count) {
  QAction* open = window.Command(item);
  if (!open) return false;
  const std::int32_t before = count;
  testing_support::ScopedFormScript script([&path](QDialog& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      files->selectFile(QString::fromStdString(path));
      dialog.accept();
    }
  });
  open->trigger();
  return count > before;
}

}  // namespace

bool OpenMap(TMainForm& window, const std::string& path) {
  testing_support::ScopedFormScript pick([&path](QDialog& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      files->selectFile(QString::fromStdString(path));
      dialog.accept();
    }
  });
  if (QAction* open = window.Command("MapOpenMenu")) open->trigger();
  return MainWindowState.MapOpen;
}

std::size_t WalkTheAnalysisWindow(TMainForm& window, const std::string& loggedRun,
                                  const std::function<void(QDialog&)>& opened,
                                  const std::function<void(QDialog&, const std::string&, QAction&)>& pick,
                                  const std::function<void(QDialog&)>& dialog) {
  const std::vector<std::string> items = AnalysisWindowMenuItems();
  // Kept across openings and advanced before the item is picked, so an item that closes the window
  // isn't tried again: if items[2] closes it, the next opening goes on at items[3]. The limit of
  // 20 openings ends the walk even if items keep closing the window.
  std::size_t next = 0;
  for (int openings = 0; next < items.size() && openings < 20; ++openings) {
    TMultiZep* zep = nullptr;
    testing_support::ScopedFormScript script([&](QDialog& form) {
      if (auto* files = qobject_cast<QFileDialog*>(&form)) {
        // Nothing is saved.
        if (files->acceptMode() != QFileDialog::AcceptOpen) return;
        files->selectFile(QString::fromStdString(loggedRun));
        return form.accept();
      }
      // Picking an item can show forms while the loop below is still running, so this script is
      // entered again; `zep` being set tells those forms from the window itself.
      if (zep) return dialog(form);
      // A first form of another class makes this cast throw std::bad_cast.
      zep = &dynamic_cast<TMultiZep&>(form);
      opened(*zep);
      while (next < items.size() && zep->isVisible()) {
        const std::string& item = items[next++];
        QAction* action = zep->Command(item);
        // Items that are absent, hidden, disabled or without a command are passed over, yet count
        // as reached.
        if (action && action->isVisible() && action->isEnabled() && zep->HasCommand(item)) pick(*zep, item, *action);
      }
    });
    window.Command("MapZEPanalysisMenu")->trigger();
    // Only tested against null here, as the form may already be gone.
    if (!zep) break;
  }
  return next;
}

bool OpenRearCar(TMainForm& window, const std::string& path) {
  return OpenThrough(window, "GeoRearVehDynOpenMenu", path, MainWindowState.nRearFiles);
}

bool OpenCar(TMainForm& window, const std::string& path, const tPosition& at) {
  if (!OpenThrough(window, "FilesOpenMenu", path, MainWindowState.nGeoFiles)) return false;
  const std::pair<const char*, double> boxes[] = {{"RideEdit", at.Ride}, {"RollEdit", at.Roll}, {"SteerEdit", at.Steer}};
  // Values are typed with three decimals, so a steer of 5 becomes "5.000"; a box the window lacks
  // is skipped.
  for (const auto& [box, value] : boxes)
    if (window.ControlWidget(box)) testing_support::Type(window, box, QString::number(value, 'f', 3));
  if (auto* compute = qobject_cast<QPushButton*>(window.ControlWidget("ComputeButton"))) compute->click();
  return true;
}

bool OpenInstalledDialog(const tInstalledDialog& dialog, TMainForm& window,
                         const std::function<void(QDialog&)>& script) {
  return OpenInstalledDialog(dialog, window, script, nullptr);
}

bool OpenInstalledDialog(const tInstalledDialog& dialog, TMainForm& window, const std::function<void(QDialog&)>& script,
                         std::vector<std::string>* saidWhileOpening) {
  // With no item to trigger there is no choice to flip, so the registry is asked directly, after
  // tOnlyTarget has put its openers in place.
  if (dialog.Items.empty()) {
    tOnlyTarget only(dialog.Class, script, nullptr, saidWhileOpening);
    tAnalysisRequest request = RequestFromCurrentFile(window);
    ShowAnalysisDialog(dialog.Class, request);
    return only.shown;
  }
  for (const std::string& item : dialog.Items) {
    QAction* action = window.Command(item.c_str());
    // Names that are no menu item of this window give null and are skipped like disabled ones.
    if (!action || !action->isEnabled()) continue;
    // Once as the test's handler answers the item's questions, once the other way.
    for (const bool flip : {false, true}) {
      // Built before the route is installed, because it takes the current handler as its inner
      // one; built afterwards it would not reach the test's handler directly.
      tEitherAnswer answering;
      answering.Flip = flip;
      {
        // The inner block restores the route and openers before the next pass, whose new
        // tEitherAnswer must again find the test's handler.
        platform::ScopedMessageRoute route(answering);
        tOnlyTarget only(dialog.Class, script, &answering, saidWhileOpening);
        action->trigger();
        if (only.shown) return true;
      }
      // Without a question the second pass would only repeat the first. If the handler's Yes led
      // to another dialog, the flipped pass answers No; questions before the target opens are
      // flipped alike, so mixed answers aren't tried.
      if (answering.Questions == 0) break;
    }
  }
  return false;
}

}  // namespace installed_dialogs

namespace installed_dialogs {

// Keeps a reference to the handler in effect now, which must outlive this object.
tEitherAnswer::tEitherAnswer() : inner_(platform::CurrentMessageHandler()) {}

void tEitherAnswer::Show(platform::MessageKind kind, const std::string& text) { inner_.Show(kind, text); }

platform::Answer tEitherAnswer::Ask(const std::string& text, platform::Buttons buttons, platform::Answer safe) {
  return Flipped(inner_.Ask(text, buttons, safe));
}

void tEitherAnswer::ShowWithDetails(platform::MessageKind kind, const std::string& text, const std::string& details) {
  inner_.ShowWithDetails(kind, text, details);
}

platform::Answer tEitherAnswer::AskWithDetails(const std::string& text, const std::string& details,
                                               platform::Buttons buttons, platform::Answer safe) {
  return Flipped(inner_.AskWithDetails(text, details, buttons, safe));
}

platform::Answer tEitherAnswer::Flipped(platform::Answer answer) {
  // Counted before the Flip test, since OpenInstalledDialog reads the count after the unflipped
  // pass to decide on a second one. Answers other than Yes and No come back unchanged but are
  // counted too.
  ++Questions;
  if (!Flip) return answer;
  if (answer == platform::Answer::Yes) return platform::Answer::No;
  if (answer == platform::Answer::No) return platform::Answer::Yes;
  return answer;
}

}  // namespace installed_dialogs
