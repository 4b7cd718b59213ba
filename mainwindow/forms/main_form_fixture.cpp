// The fixture screen of the main window: the Build menu's fixture commands and fixture
// options, Reports > "Fi&xture", and the fixture panels' controls and picture
// (mainwindow/forms/fixture_panel_widgets.h). Each command says what it finds wrong
// in one box.

#include <QAction>
#include <QMenu>
#include <functional>
#include <string>
#include <utility>

#include "core/forms/paint_box.h"
#include "mainwindow/build_menu/fixture_form_opener.h"
#include "mainwindow/editing/fixture_commands.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/forms/fixture_panel_widgets.h"
#include "mainwindow/forms/main_form.h"
#include "platform/messages.h"

void TMainForm::ConnectFixtureCommands() {
  fixturePanel_ = new TFixturePanelWidgets(*this);
  fixturePanel_->Print = [this] { PrintFixture(); };
  // The fixture screen shows the fixture's picture over the main paint box, not the car.
  PaintBox1->OnPaint = [picture = PaintBox1->OnPaint](platform::Canvas& canvas) {
    if (MainWindowState.CurrentForm != kFixtureScreen && picture) picture(canvas);
  };
  const auto command = [this](const char* name, std::function<void()> action) {
    ConnectCommand(name, [action = std::move(action)] { platform::InOneBox(action); });
  };
  const std::pair<const char*, int> sides[] = {
      {"BuildFixtureBothMenu", 0}, {"BuildFixtureRightMenu", 1}, {"BuildFixtureLeftMenu", 2}};
  for (const auto& [name, side] : sides)
    ConnectCommand(name, [this, s = side] {
      // The final method opens the fixture computations form, whose commands each say what
      // they find when they end (gathered here, nothing would show until the form closed);
      // the old one the fixture panel.
      if (MainWindowState.FixtureMethod == kFinalFixtureMethod) return OpenFixtureForm(s, *this);
      platform::InOneBox([this, s] { BuildFixtureMenuClick(s, *this); });
    });
  for (int choice = 1; choice <= 4; ++choice)
    command(("BuildFixtureRight" + std::to_string(choice) + "menu").c_str(),
            [this, choice] { BuildFixtureRightChoiceClick(choice, *this); });
  command("BuildFixturePrint", [this] { PrintFixture(); });
  command("ReportsFixture", [this] { ReportsFixtureClick(*this); });
  const std::pair<const char*, int> methods[] = {
      {"BuildFixtureOptionOld", 0}, {"BuildFixtureOptionNew", 1}, {"BuildFixtureOptionFinal", 2}};
  for (const auto& [name, method] : methods)
    command(name, [this, m = method] { BuildFixtureOptionClick(m, *this); });
}

void TMainForm::UpdateFixtureVariables() { ::UpdateFixtureVariables(*this); }

void TMainForm::ShowFixturePanel() {
  if (fixturePanel_) fixturePanel_->Apply();
}

void TMainForm::DrawFixture(const std::function<void(platform::Canvas&)>& draw) {
  if (fixturePanel_) return fixturePanel_->DrawFixture(draw);
  tMainWindowHooks::DrawFixture(draw);
}
