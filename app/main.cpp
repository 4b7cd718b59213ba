// zaririz: suspension geometry design and analysis.

#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/program_forms.h"
#include "core/allocation_account.h"
#include "core/trace.h"
#include "mainwindow/forms/main_form.h"
#include "platform/messages.h"
#include "platform/paint_messages.h"
#include "platform/qt/message_boxes.h"

namespace {

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// "--quit-after MS" closes the window after MS milliseconds (used by the start-up tests).
int QuitAfterMilliseconds(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--quit-after") return std::atoi(argv[i + 1]);
  return -1;
}

// The files named on the command line, in order ("--quit-after MS" is not one).
std::vector<std::string> FileArguments(int argc, char** argv) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--quit-after") {
      ++i;
      continue;
    }
    files.push_back(argument);
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::cerr << "zaririz: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Run it on a desktop session, or without a screen as:\n"
                 "  QT_QPA_PLATFORM=offscreen zaririz\n";
    return 2;
  }
  // The first steps of the program's initialization: the exit report is armed before anything else runs.
  StartTrace();
  StartMasterAllocation(100);
  QApplication app(argc, argv);
  // Qt hands the user's locale to the C library as well; numbers in files and texts are
  // written and read with a '.', whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  // No display name: the window caption already names the program, and Qt would append
  // the display name to it a second time.
  QApplication::setApplicationName("zaririz");
  // Without a screen nobody can close a message box: texts go to standard error and
  // questions take their safe answers, so that no computation waits for a click.
  if (QGuiApplication::platformName() == "offscreen")
    platform::InstallMessageHandler(std::make_unique<platform::StderrMessageHandler>());
  else
    platform::InstallMessageHandler(std::make_unique<platform::MessageBoxHandler>());
  // Model code opens its dialogs through hooks; these put the real forms behind them.
  InstallProgramForms();

  TMainForm window;
  window.SetCommandLineFiles(FileArguments(argc, argv));
  window.show();
  if (const int ms = QuitAfterMilliseconds(argc, argv); ms >= 0)
    QTimer::singleShot(ms, &window, [&window] {
      // A form still open then (the initial options of a first start) closes first.
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      window.close();
    });
  const int code = QApplication::exec();
  // What the last action said (the exit's own steps) is read before the program ends.
  platform::SayWhatWaits();
  platform::InstallMessageHandler(nullptr);
  return code;
}
