// The Utility and Clipboard items that look into the running program (the shut-down
// test, the external-solver count, the shortcuts of the copy commands), the limit of the
// steering input, and the design form of Design > "Total suspension &Design".

#include <QAction>

#include "mainwindow/compute/steering_limit.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/forms/design_form.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/mouse_control_utilities.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

void TMainForm::ConnectUtilityCommands() {
  ConnectCommand("UtilityShutDownTest", [this] { ShutDownTest(*this); });
  ConnectCommand("UtilitySolverExternal", [] { ReportExternalSolverCount(); });
  ConnectCommand("UtilityLimitSteer", [this] { UtilityLimitSteerClick(*this); });
  ConnectCommand("DesignTotalSuspension", [this] {
    if (!CurrentFileSuits(tDesignSuits::DoubleAArm, kTotalDesignRefusal)) return;
    platform::ShowMessage("Design total suspension with DesignForm, not DesignPanel");
    TDesignForm form(this);
    platform::ShowModal(form);
  });
  ConnectCommand("ClipboardShortCut", [this] {
    const auto shortcut = [this](const char* name) {
      const QAction* action = Command(name);
      return action ? action->shortcut().toString().toStdString() : std::string();
    };
    platform::ShowMessage(platform::Lines({"ShortCut of ClipboardCopyBox (Ctrl+C) is " + shortcut("ClipboardCopyBox"),
                                           "ShortCut of ClipboardCopyPaintBox is " + shortcut("ClipboardCopyPaintBox")}));
  });
}
