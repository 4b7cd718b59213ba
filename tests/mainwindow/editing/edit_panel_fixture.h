#pragma once
// One open test car, current and edited through the panel's model routines, with the
// messages scripted: what the edit handlers' tests share.

#include <gtest/gtest.h>

#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace testing_support {

class EditPanelTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void Open(const char* car) {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    // The single position computed, as the keyboard panel leaves it before editing.
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    // Editing starts as Files > Edit geometry starts it.
    ASSERT_TRUE(EditFeatureFile(*this));
    messages->log.clear();
  }
  // Edit number n on the current file, its rows given their codes as the panel shows them.
  void Select(int n) {
    SetEditNumber(n, *this);
    ::PrepareEditPanel(*this);
  }
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  // Row `row` shows value code `code`, as the panel's rows give it.
  void ShowCode(int row, int code) { EditPanelState.RowVariable[static_cast<std::size_t>(row)] = code; }
  void Type(int row, tAxis axis, const std::string& text) {
    EditPanelState.Row(row).BoxText(axis) = text;
    ProcessVarEdit(row, axis, true, *this);
  }
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }
  tGeoPoint& P(int n) { return G().Points[static_cast<std::size_t>(n)]; }

  platform::ScopedScriptedMessages messages;
};

}  // namespace testing_support
