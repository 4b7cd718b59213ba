// The analysis window's menus, built from its menu tables, and the commands joined to
// their items. An item without a command stays disabled whatever the rules say and
// tells why in its hint.

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/small_dialogs.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/forms/curve_fit_form.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/plot_settings_text.h"
#include "dataanalysis/zep_distance.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_menu_table.h"
#include "dataanalysis/zep_menus.h"
#include "dataanalysis/zep_range.h"
#include "dataanalysis/zep_value_lists.h"
#include "platform/qt/action_menu_item.h"
#include "platform/messages.h"

namespace {

// Builds the window's menus from tables and joins handlers to the items by name. BuildMenus must
// run before ConnectCommands, because JoinCommand finds its item in actions_, which the building
// fills. Two properties on each action, one for an existing command and one for the wish of the
// menu rules, decide through ApplyEnabled whether it is enabled. When an item is chosen,
// RunCommand makes the change, lets PrepareAllMenus apply the rules through tItems, and then
// redraws.
constexpr const char* kHasCommand = "zaririzHasCommand";
// Holds the last wish of the rules. Until they have spoken the property is invalid, which
// ApplyEnabled treats as no objection.
constexpr const char* kRuleEnabled = "zaririzRuleEnabled";
constexpr const char* kNotBuilt = "Not available yet: this command of the analysis window is not built.";

// An action that opens a submenu counts as having a command, so it is not disabled for want of a
// handler.
bool HasCommandOf(const QAction& action) { return action.menu() || action.property(kHasCommand).toBool(); }

// Both conditions must hold: an item the rules want but without a handler stays disabled, and one
// with a handler is enabled until a rule says no.
void ApplyEnabled(QAction& action) {
  const QVariant rule = action.property(kRuleEnabled);
  action.setEnabled(HasCommandOf(action) && (!rule.isValid() || rule.toBool()));
}

// An item as the menu rules see it: enabled only when the rules want it and it has a command.
class tZepMenuItem : public platform::ActionMenuItem {
public:
  using ActionMenuItem::ActionMenuItem;
  // The wish is stored even when it cannot be met yet, so that a later JoinCommand can enable the
  // item without running the rules again.
  void SetEnabled(bool enabled) override {
    if (QAction* action = Action()) {
      action->setProperty(kRuleEnabled, enabled);
      ApplyEnabled(*action);
    }
  }
};

std::string N(int n) { return std::to_string(n); }

}  // namespace

// The rules' view of the window's items; a name no item carries is noted and absorbed.
class TMultiZep::tItems : public tMenuItems {
public:
  explicit tItems(TMultiZep& form) : form_(form) {}
  platform::MenuItem& Item(const std::string& name) override {
    // Each name gets one wrapper, made on first use. The wrappers are held by pointer, so the
    // references returned stay valid as the map grows.
    if (const auto found = items_.find(name); found != items_.end()) return *found->second;
    QAction* action = form_.Command(name);
    if (!action) {
      form_.unknownNames_.insert(name);
      // All unknown names share this one item, so nothing read back from it belongs to a
      // particular name.
      return lost_;
    }
    return *items_.emplace(name, std::make_unique<tZepMenuItem>(action)).first->second;
  }

private:
  TMultiZep& form_;
  std::map<std::string, std::unique_ptr<tZepMenuItem>> items_;
  platform::RecordingMenuItem lost_;
};

void TMultiZep::BuildMenus() {
  // Can be made before the menus exist, because it looks up an action only when a rule first asks
  // for its name.
  items_ = std::make_shared<tItems>(*this);
  BuildMenusFrom(ZepMenuTable(), false);
  BuildMenusFrom(ZepPopupMenuTable(), true);
  // The popup table must contain this name; at throws when it does not.
  DataPopupMenu = menus_.at("DataPopupMenu");
}

// Entries come in reading order, each with its depth. A single pass is enough, as the parent of an
// entry is the last menu opened one level above it.
void TMultiZep::BuildMenusFrom(std::span<const tMenuEntry> table, bool popups) {
  std::vector<QMenu*> open;  // the menu of each level above the entry
  for (std::size_t i = 0; i < table.size(); ++i) {
    const tMenuEntry& entry = table[i];
    const QString name = QString::fromUtf8(entry.Name), caption = QString::fromUtf8(entry.Caption);
    if (entry.Level == 0) {
      // Popup menus belong to the form and are opened by commands; the others hang in the menu
      // bar.
      QMenu* menu = popups ? new QMenu(caption, this) : MainMenu->addMenu(caption);
      menu->setObjectName(name);
      menu->setToolTipsVisible(true);
      menu->menuAction()->setObjectName(name);
      menus_[entry.Name] = menu;
      actions_[entry.Name] = menu->menuAction();
      // Starting a new top menu also drops the submenus left open by the one before.
      open.assign(1, menu);
      continue;
    }
    // A table that jumps more than one level down makes at throw here.
    QMenu* parent = open.at(static_cast<std::size_t>(entry.Level - 1));
    // Only the next entry tells whether this one is a submenu: it must lie deeper. The last entry
    // of a table therefore never opens one.
    const bool opensSubmenu = i + 1 < table.size() && table[i + 1].Level > entry.Level;
    QAction* action = nullptr;
    if (IsSeparator(entry)) {
      action = parent->addSeparator();
    } else if (opensSubmenu) {
      QMenu* submenu = parent->addMenu(caption);
      submenu->setObjectName(name);
      submenu->setToolTipsVisible(true);
      menus_[entry.Name] = submenu;
      // Cuts away submenus of earlier siblings before adding this one. An entry at level 1 keeps
      // only the top menu and puts its submenu at index 1, where entries of level 2 look for their
      // parent.
      open.resize(static_cast<std::size_t>(entry.Level));
      open.push_back(submenu);
      action = submenu->menuAction();
    } else {
      action = parent->addAction(caption);
      if (*entry.Shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(entry.Shortcut)));
      // Without a command yet, the item starts disabled, and JoinCommand enables it later.
      ApplyEnabled(*action);
    }
    // Entries with an empty name get no place in actions_, so no command or rule can reach them.
    if (*entry.Name) {
      action->setObjectName(name);
      actions_[entry.Name] = action;
    }
  }
}

QAction* TMultiZep::Command(const std::string& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

bool TMultiZep::HasCommand(const std::string& name) const {
  const QAction* action = Command(name);
  return action && HasCommandOf(*action);
}

// For commands that change what is drawn: the handler runs inside RunCommand. JoinCommand is the
// choice for those that must decide themselves whether to redraw.
void TMultiZep::ConnectCommand(const std::string& name, std::function<void()> change) {
  JoinCommand(name, [this, change = std::move(change)] { RunCommand(change); });
}

void TMultiZep::JoinCommand(const std::string& name, std::function<void()> handler) {
  QAction* action = Command(name);
  // Submenus and separators cannot take a handler. Their names are noted with the unknown ones,
  // and nothing is connected.
  if (!action || action->menu() || action->isSeparator()) {
    unknownNames_.insert(name);
    return;
  }
  // The form is the context of the connection, so Qt drops the handler when the form is destroyed.
  // Joining a name twice would run both handlers.
  connect(action, &QAction::triggered, this, std::move(handler));
  action->setProperty(kHasCommand, true);
  ApplyEnabled(*action);
}

// Buttons lie outside the menu rules, so having a command is enough to enable them for good.
void TMultiZep::JoinButton(QPushButton* button, std::function<void()> change) {
  connect(button, &QPushButton::clicked, this, [this, change = std::move(change)] { RunCommand(change); });
  button->setProperty(kHasCommand, true);
  button->setEnabled(true);
}

// The order matters: the menus and the drawing both read the state that the change has just set.
void TMultiZep::RunCommand(const std::function<void()>& change) {
  change();
  PrepareAllMenus();
  Redraw();
}

tMenuItems& TMultiZep::MenuItems() { return *items_; }

void TMultiZep::PrepareAllMenus() {
  PrepareVariableMenus(*items_);
  PrepareFileMenus(*items_, Facts());
  PrepareColorMenu(*items_);
  // The prepared plots are counted from 1, so slot 0 of the array is not used here.
  for (std::int32_t n = 1; n <= 9; ++n) SetPreparedPlotItem(AnalysisState.PreparedPlots.PreparedPlot[n], n, *items_);
}

// Has to run after the commands are joined, or items that get a handler later would still carry
// the hint.
void TMultiZep::ExplainUnbuiltItems() {
  for (const auto& [name, action] : actions_) {
    if (action->menu() || action->isSeparator() || HasCommandOf(*action)) continue;
    // An entry the window carries without action says so; the others wait for their command.
    const QString inert = action->property("zaririzInertReason").toString();
    action->setToolTip(inert.isEmpty() ? kNotBuilt : inert);
    action->setStatusTip(inert.isEmpty() ? kNotBuilt : inert);
  }
}

void TMultiZep::ConnectCommands() {
  ConnectViewCommands();
  ConnectDataCommands();
  ConnectRangeCommands();
  ConnectLookCommands();
  ConnectCursorCommands();
  ConnectFileCommands();
  ConnectAxisCommands();
  ConnectLayoutCommands();
  ConnectPlotsCommands();
  ConnectNotesCommands();
  ConnectVariableCommands();
  ConnectDialogCommands();
  ConnectUtilityCommands();
  ConnectLapCommands();
  ConnectSliderControls();
  connect(RefreshButton, &QPushButton::clicked, this, [this] {
    PrepareForm(AnalysisState.Window.FormState);
    RedefineViewPlots();
    Redraw();
  });
  for (QPushButton* quit : {QuitButton})
    connect(quit, &QPushButton::clicked, this, [this] {
      // The open flag is cleared before the form closes, so whatever runs during closing already
      // sees the window as shut.
      AnalysisState.Window.WindowOpen = false;
      CloseForm();
    });
  connect(GraphButton, &QPushButton::clicked, this, [this] {
    PrepareForm(7);
    Redraw();
  });
  connect(AutoLocateButton, &QPushButton::clicked, this, [this] {
    // Only the plot is drawn again; the menus are not prepared for this switch.
    AnalysisState.View.AutoLocate = !AnalysisState.View.AutoLocate;
    Redraw();
  });
  connect(VariableComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Filling the box from code also emits this signal, and without the guard it would change the
    // feature variable.
    if (filling_) return;
    // Valid positions run from 0 to VarLast inclusive. Qt reports -1 when nothing is selected,
    // which also ends in the message.
    if (index < 0 || index > AnalysisState.Variables.VarLast) {
      platform::ShowMessage("ERROR VariableComboBoxChange " + N(index), platform::MessageKind::Error);
      return;
    }
    RunCommand([index] { SetFeatureVar(index); });
  });
}

void TMultiZep::ConnectViewCommands() {
  ConnectCommand("ViewGraphPoints", [] { GraphByAxis(GraphByPoints); });
  ConnectCommand("ViewGraphTime", [] { GraphByAxis(GraphByTime); });
  ConnectCommand("View00", [] { GraphByAxis(0); });
  // The channel is looked up when the item is chosen: View03 calls FeatureFileChannel(3) at that
  // moment, so it follows the current feature variable's file.
  for (int n = 1; n <= 9; ++n) ConnectCommand("View0" + N(n), [n] { GraphByVariable(FeatureFileChannel(n)); });
  ConnectCommand("ViewFeature", [] { GraphByVariable(AnalysisState.Variables.FeatureVar); });
  ConnectCommand("ViewLeastSquaresFit", [] { ViewLeastSquaresFitClick(); });
}

void TMultiZep::ConnectDataCommands() {
  ConnectCommand("DataRemoveFeature", [] { RemoveFeatureVar(); });
  ConnectCommand("DataUpOneVariable1", [] { PreviousFeatureVar(); });
  ConnectCommand("DataDownOneVariable1", [] { NextFeatureVar(); });
  ConnectCommand("SmoothNoData", [] { SetFeatureFilter(0); });
  ConnectCommand("GlobalSmoothNo", [] { SetGlobalFilter(0); });
  // The items are named by the odd number 2k + 1 but pass k: Smooth3Data sets filter 1 and
  // Smooth21Data sets filter 10. Filter 0 is reserved for no smoothing.
  for (int k = 1; k <= 10; ++k) {
    ConnectCommand("Smooth" + N(2 * k + 1) + "Data", [k] { SetFeatureFilter(k); });
    ConnectCommand("GlobalSmooth" + N(2 * k + 1), [k] { SetGlobalFilter(k); });
  }
  ConnectCommand("DataDefaultSettings", [] { DefaultSettings(); });
  ConnectCommand("DataShowSettings", [this] {
    const std::vector<std::string> lines = FeatureSettingsLines();
    // Leaves only this change; RunCommand still prepares the menus and redraws.
    if (lines.empty()) return;
    // The listing needs the list area of the tall layout.
    if (!ViewPlots.Box(9)->InUse) {
      AnalysisState.View.ScreenLayout = 14;
      // The boxes must be laid out again for the new layout before RunCommand draws into them.
      RedefineViewPlots();
    }
    AnalysisState.View.ShowListArea = true;
    Bookmarks.ListAreaLines = lines;
    // The list area now holds the settings, so the value list is marked as no longer shown there.
    ValueListArea.Shown = false;
  });
  ConnectCommand("DataComputeDistance", [] { ComputeDistance(); });
  const char* locations[] = {"LocationFullScreen",   "LocationUpperHalf",    "LocationLowerHalf",
                             "LocationTopThird",     "LocationMiddleThird",  "LocationBottomThird",
                             "LocationFirstQuarter", "LocationSecondQuarter", "LocationThirdQuarter",
                             "LocationFourthQuarter"};
  // Bands count from 1 and the array from 0, so band 4 is LocationTopThird. The order of the names
  // fixes the band each item sets.
  for (int band = 1; band <= 10; ++band) ConnectCommand(locations[band - 1], [band] { SetFeatureLocation(band); });
  const char* colors[] = {"ColorBlue", "ColorGreen", "ColorAqua",   "ColorRed",    "ColorPurple",
                          "ColorNavy", "ColorLightGray", "ColorDarkGray", "ColorTeal", "ColorLime",
                          "ColorSilver", "ColorMaroon", "ColorFuchsia", "ColorYellow", "ColorBlack"};
  // The position in the array fixes the colour code, from 1 for ColorBlue to 15 for ColorBlack;
  // inserting a name would shift those after it.
  for (int code = 1; code <= 15; ++code) ConnectCommand(colors[code - 1], [code] { SetFeatureColor(code); });
}

void TMultiZep::ConnectRangeCommands() {
  const std::pair<const char*, void (*)()> moves[] = {{"RangeAdvanceHalfView", &RangeAdvanceHalfView},
                                                      {"RangeRetreatHalfView", &RangeRetreatHalfView},
                                                      {"RangeAdvanceFullView", &RangeAdvanceFullView},
                                                      {"RangeRetreatFullView", &RangeRetreatFullView},
                                                      {"RangeWidenDoubleView", &RangeWidenView},
                                                      {"RangeClearFulView", &RangeFull}};
  for (const auto& [name, move] : moves) ConnectCommand(name, move);
  const std::pair<const char*, int> zooms[] = {
      {"RangeZoomHalfView", 2}, {"RangeZoomQuarterView", 4}, {"RangeZoomEighthView", 8}};
  for (const auto& [name, factor] : zooms) ConnectCommand(name, [f = factor] { RangeZoom(f); });
  // RunCommand still prepares the menus and redraws after CloseForm returns, so the form has to
  // outlive that call.
  ConnectCommand("FilesExit", [this] {
    AnalysisState.Window.WindowOpen = false;
    CloseForm();
  });
}

void TMultiZep::ConnectLookCommands() {
  // The prepared plots: applied, stored under a title the user types, or a blank plot.
  for (int n = 1; n <= 9; ++n) {
    ConnectCommand("PlotPrepared" + N(n), [n] { DecodePlotSettings(AnalysisState.PreparedPlots.PreparedPlot[n]); });
    ConnectCommand("PlotReplace" + N(n), [n] {
      // The dialog starts with the present title, and the plot is stored only when the user
      // accepts.
      std::string title = PreparedPlotTitle(n);
      if (InputNameDialog("Save Prepared Plot #" + N(n), "", title)) StorePreparedPlot(n, title);
    });
  }
  ConnectCommand("PlotCurrent", [] { DecodePlotSettings(AnalysisState.PreparedPlots.CurrentPlotSettings); });
  ConnectCommand("PlotDefault", [] { DecodePlotSettings(AnalysisState.PreparedPlots.DefaultPlotSettings); });
  ConnectCommand("PlotBlank", [] {
    tAnalysisVariables& variables = AnalysisState.Variables;
    // Clears the selection of every variable in all files; the redraw that follows then finds none
    // selected.
    for (std::int32_t v = 0; v < variables.Count(); ++v) variables.Record(v)->Plot_Selection = 0;
  });
  // The menu level; the caller keeps it for the next window.
  const std::pair<const char*, int> levels[] = {
      {"UtilityFullMenuQuickMenu", 0}, {"UtilityFullMenuFullMenu", 1}, {"UtilityFullMenuDaxmenu", 2}};
  for (const auto& [name, level] : levels)
    ConnectCommand(name, [this, option = level] {
      tAnalysisWindow& w = AnalysisState.Window;
      w.MenuOption = MenuOption = option;
      // Level 0 clears both flags, level 1 sets FullMenu alone and level 2 sets both, so the extra
      // menu always includes the full one.
      w.FullMenu = option >= 1;
      w.ExtraMenu = option == 2;
    });
}
