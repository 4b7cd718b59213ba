#pragma once
// The fixture computations form ("Fixture computations for " and the file name): the
// fixture tool's edits, parameters, operations and options on one side of the car. The
// form holds no arithmetic: every control hands its entry to the tool (jigs/fixture_tool)
// and then shows what the tool holds. Compute writes the solution into the form's copy of
// the geometry and accepts; Cancel, the close box and Escape from pick mode leave it.
//   TGeoFixtureForm form; form.Tool.Geometry = copy; form.Tool.SideRequest = side; ...
//   platform::ShowModal(form); if (form.Tool.Accepted) ... form.Tool.Geometry ...

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "jigs/fixture_tool/fixture_tool.h"

class TPaintBox;

class TGeoFixtureForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoFixtureForm(QWidget* parent = nullptr);

  tFixtureTool Tool;
  std::string FixtureDirectory;  // handed over and back; the Files menu's folder
  std::string ProgramDirectory;  // where Set Default starts, and Preview without a folder

  std::array<TNumberEdit*, kFixtureEditCount> Edits{};
  std::map<std::string, QLabel*> LabelControls;
  QComboBox* OptionComboBox;
  QGroupBox* FixtureRadioGroup;
  std::array<QRadioButton*, 4> FixtureOperations{};
  QGroupBox* ModeOperRadioGroup;
  std::array<QRadioButton*, 3> Operations{};
  QWidget *EditPanel, *LowerAarmPanel, *UpperAarmPanel, *ParameterPanel, *VerifyPanel, *ButtonPanel, *OptionPanel;
  QPlainTextEdit *MemoParms, *MemoNotes;
  QPushButton *ComputeButton, *CancelButton, *RedoButton, *ZeroButton, *OriginalButton;
  TPaintBox* PaintBox1;
  QMenuBar* MainMenu;
  QLineEdit* DescripEdit;
  std::array<QAction*, 6> OptionItems{};

  // Shows what the tool holds: edit texts and colours, labels, memos, checks, panels.
  void ShowTool();
  // Redraws the paint box from the tool.
  void RedrawFixture();
  // Files > Print Graphic: the drawing on one printer page.
  void PrintFixtureGraphic();

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;
  void keyPressEvent(QKeyEvent* event) override;
  // The right mouse button on the drawing goes back to picking an operation.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenus();
  void BuildFilesMenu();
  // The Files menu's items by the open fixture, and the recent entries.
  void ShowFixtureHistory();
  std::string RunFileDialog(bool save);  // "" when cancelled
  void FixtureOpenFile();
  void FixtureSaveAsFile();
  void SetDefaultFolder();
  void PreviewFixtureFiles();
  void PrintFixtureText();
  QAction *FilesSave = nullptr, *FilesClose = nullptr, *FilesPrintText = nullptr, *FilesCompare = nullptr;
  std::array<QAction*, 9> UsedItems{};
  bool showingTool_ = false;
  QWidget* BuildEditPanel();
  QWidget* BuildLowerAarmPanel();
  QWidget* BuildParameterPanel();
  QWidget* BuildVerifyPanel();
  QWidget* BuildUpperAarmPanel();
  TNumberEdit* UpperPerpEdit;
  QLabel* NewLabel(const char* name, QWidget* parent);
  TNumberEdit* NewEdit(tFixtureEdit edit, QWidget* parent);
  // Runs a tool action, then shows the tool again.
  template <class F>
  void Act(F&& action);
  // Shows, hides and places the panels for the mode and the form's size; the drawing's
  // grid follows the paint box.
  void ArrangePanels();
  QWidget* LabelOf(const char* name) const;
  int FormTextHeight() const;
  QWidget* Client;
  bool paintEnabled_ = false;
  QAction* Item(QMenu* menu, const char* name, const QString& caption, std::function<void()> action);
  void Waits(QMenu* menu, const char* name, const QString& caption, const QString& reason);
};
