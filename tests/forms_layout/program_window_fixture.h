#pragma once
// What the layout walks share: the program's forms installed as it installs them, a
// settings folder of the test's own, scripted messages, and every form the walk does not
// script closed unanswered.

#include <QDialog>
#include <gtest/gtest.h>

#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/temp_folder.h"

class ProgramWindowTest : public ::testing::Test {
protected:
  ProgramWindowTest() {
    installed_dialogs::InstallProgramForms();
    // The forms are installed once a program; every test starts from the program's start
    // state, which holds no solver and no drawing of the solved car until they are put back.
    InstallSolver();
    InstallSolvedVehicleDrawing();
  }
  ~ProgramWindowTest() override { platform::SetSettingsFilePath(""); }
  platform::ScopedScriptedMessages messages;
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  testing_support::TempFolder folder;
};
