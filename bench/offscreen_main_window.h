#pragma once
// The offscreen main window that the window benchmarks time: settings in a folder of the
// run only, with no first start (its initial options would wait for an answer), every form
// answered at once (closed, unless the benchmark answers it), the solver and the drawing
// installed, and a test car open in a window that is on the (offscreen) screen, where
// painting is synchronous.

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

class tOffscreenMainWindow {
public:
  explicit tOffscreenMainWindow(const std::string& runName, platform::ModalRunner forms = CloseForm)
      : name_(runName), application_(argc_, argv_), forms_(std::move(forms)),
        folder_(std::filesystem::temp_directory_path() / ("zaririz-" + runName)) {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "zaririz.INI") << "[Constants]\nWelcome=0\n";
    platform::SetSettingsFilePath((folder_ / "zaririz.INI").string());
    InstallSolver();
    InstallSolvedVehicleDrawing();
    window_ = std::make_unique<TMainForm>();
    window_->SetProgramDir(folder_.string() + "/");
    window_->resize(1280, 900);
    window_->show();
    QApplication::processEvents();
  }

  ~tOffscreenMainWindow() {
    window_->close();
    window_.reset();
    platform::SetSettingsFilePath("");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  tOffscreenMainWindow(const tOffscreenMainWindow&) = delete;
  tOffscreenMainWindow& operator=(const tOffscreenMainWindow&) = delete;

  // Opens a test car; empty when it is open in an exposed window, else why not.
  std::string Open(const std::string& car = "double_aarm_front.gem") {
    if (!window_->windowHandle() || !window_->windowHandle()->isExposed())
      return "the window was not exposed: nothing would be painted";
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car;
    return LoadGeometryFile(false, *window_) ? std::string() : "the test car could not be read";
  }

  TMainForm& Window() { return *window_; }
  platform::ScriptedMessageHandler& Messages() { return *messages_; }

  static int CloseForm(QDialog&) { return static_cast<int>(QDialog::Rejected); }

private:
  static int OffscreenArgc() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return 1;
  }

  std::string name_;
  int argc_ = OffscreenArgc();
  char* argv_[2] = {name_.data(), nullptr};
  QApplication application_;
  platform::ScopedScriptedMessages messages_;
  platform::ScopedModalRunner forms_;
  std::filesystem::path folder_;
  std::unique_ptr<TMainForm> window_;
};
