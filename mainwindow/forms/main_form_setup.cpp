// The setup items of the Compute and Build menus, joined to their commands once the
// setup dialogs are installed. Until then an item stays disabled and says why in its hint.

#include <QAction>
#include <QMenu>

#include "mainwindow/build_menu/build_commands.h"
#include "mainwindow/compute/setup_commands.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_dialog_commands.h"
#include "platform/messages.h"

namespace {

constexpr const char* kNoSetupForm = "Needs the setup dialogs, not built yet.";
constexpr const char* kNoArmSetupForm = "Needs the A-arm shim and caster-slug setup form, not installed.";

// Gives the reason only to an item that has no command, so it must be called after the connecting
// is done; called earlier, it would mark items that are about to work. A name without an action is
// ignored.
void Explain(TMainForm& form, const char* name, const char* reason) {
  if (form.HasCommand(name)) return;
  if (QAction* action = form.Command(name)) {
    action->setToolTip(reason);
    action->setStatusTip(reason);
  }
}

}  // namespace

void ConnectSetupCommands(TMainForm& form) {
  // Both ComputeSetupBothMenu and ComputeSetupBoth ask for both sides and differ only in bothMenu,
  // which is passed to ComputeSetup. The build rows do not use that flag.
  const struct {
    const char* item;
    tSetupSides sides;
    bool build, bothMenu;
  } items[] = {
      {"ComputeSetupBothMenu", tSetupSides::Both, false, true},
      {"ComputeSetupRight", tSetupSides::Right, false, false},
      {"ComputeSetupLeft", tSetupSides::Left, false, false},
      {"ComputeSetupBoth", tSetupSides::Both, false, false},
      {"BuildSetupBothMenu", tSetupSides::Both, true, false},
      {"BuildSetupAsymRight", tSetupSides::Right, true, false},
      {"BuildSetupAsymLeft", tSetupSides::Left, true, false},
      {"BuildSetupAsymBoth", tSetupSides::Both, true, false},
  };
  for (const auto& item : items) {
    // Whether an item is joined is settled once, here, by the dialogs installed at this moment; a
    // later installation does not connect it. The lambdas ask for the installed dialogs again at
    // each click.
    if (!SetupDialogInstalled(item.sides, InstalledSetupDialogs())) continue;
    if (item.build)
      form.ConnectCommand(item.item,
                          [&form, sides = item.sides] { BuildSetup(sides, InstalledSetupDialogs(), form); });
    else
      form.ConnectCommand(item.item, [&form, sides = item.sides, both = item.bothMenu] {
        ComputeSetup(sides, both, InstalledSetupDialogs(), form);
      });
  }
  const std::pair<const char*, tSetupSides> armItems[] = {{"BuildZuvurOdizBoth", tSetupSides::Both},
                                                          {"BuildZuvurOdizRight", tSetupSides::Right},
                                                          {"BuildZuvurOdizLeft", tSetupSides::Left}};
  // One test covers the three arm items, so they are joined together or not at all.
  if (ArmShimSetupInstalled(InstalledSetupDialogs()))
    for (const auto& [name, sides] : armItems)
      form.ConnectCommand(name, [&form, s = sides] {
        BuildZuvurOdiz(s, InstalledSetupDialogs(), form);
      });
  form.ConnectCommand("BuildZuvurOdizBothSides", [] { platform::ShowMessage("Setup A-arm Both NYI"); });
  if (QMenu* menu = form.Menu("BuildSubMenu")) menu->setToolTipsVisible(true);
  // Walks the whole table again, and Explain drops the rows connected above. If only the
  // right-side dialog were installed, the left and both rows would get the hint.
  for (const auto& item : items) Explain(form, item.item, kNoSetupForm);
  for (const char* name : {"BuildZuvurOdizBoth", "BuildZuvurOdizRight", "BuildZuvurOdizLeft"})
    Explain(form, name, kNoArmSetupForm);
}
