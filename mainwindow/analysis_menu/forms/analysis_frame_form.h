#pragma once
// The frame that the analysis forms of the steering analyses and the part displays
// derive from. A form names its class (a row of analysis_form_classes.h) and gets:
//
// - the common controls of its row, made and named: the closing buttons ("DoneButton",
//   or "AcceptButton" / "ComputeButton" with "CancelButton"), "HelpButton", the memo
//   "Memo1" with "FontButton" and "PrintButton", the drawing scale "MultipleLabel" and
//   "MultipleEdit" (in "MultiplePanel" with "MultipleUpDown" for the arrow forms), the
//   side choice "SideRadioGroup" ("&Right", "&Left"), "GraphCheckBox" ("&Graph"), and
//   for the button-panel forms the "ButtonPanel" they sit in;
// - activation in its order: centred, the window state and bounds read from the row's
//   state string (the kingpin explanation writes it back as it read it), the caption
//   (the row's prefix and the file's name), Multiple 100 with the row's text, the right
//   side, the graph off, then the form's own set-up and first analysis (FormSetUp), and
//   the ready flag on; nothing the user does reaches the form's handlers before that;
// - the size warning against the row's minimum, armed again at every activation;
// - ResizeForm: the row's right-hand column and rectangles for the form's size, graph,
//   draw mode and check box, applied by control name;
// - Multiple typed (red while it is not a number or out of the row's range, the last
//   good value kept) or stepped by the arrows, the side choice, Graph, Font (the memo's
//   font, then the report again), Print (the memo through the text-print form), Help,
//   and the closing buttons with the accepted flag.
//
// Number edits follow the program's "UpOnChange" setting through ConnectNumberEdit: a
// value is taken while it is typed with it on, and when the edit is left otherwise.
// The form owns nothing of the opener's: it works on its copy of the record.

#include <functional>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "geometry/geometry_record.h"
#include "mainwindow/analysis_menu/analysis_form_classes.h"
#include "platform/canvas.h"

class TAnalysisFrameForm : public TDialogForm {
  Q_OBJECT
public:
  // The opener's copy of the current file and the main window's drawing font.
  TSuspensionGeometryRecord Record;
  platform::Font Font;
  // Set by Accept or Compute; the opener hands the record back only then.
  bool Accepted = false;

  const tFrameClass& FrameClass() const { return *frame_; }
  bool Ready() const { return ready_; }
  // The drawing scale in per cent, 100 after every activation.
  double Multiple() const { return multiple_; }
  bool RightSide() const { return rightSide_; }
  bool GraphOn() const { return graphOn_; }

  // The common controls; those the row does not have are null.
  QPushButton *DoneButton = nullptr, *AcceptButton = nullptr, *ComputeButton = nullptr, *CancelButton = nullptr;
  QPushButton *HelpButton = nullptr, *FontButton = nullptr, *PrintButton = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QWidget* ButtonPanel = nullptr;
  QWidget* MultiplePanel = nullptr;
  QLabel* MultipleLabel = nullptr;
  TNumberEdit* MultipleEdit = nullptr;
  TUpDown* MultipleUpDown = nullptr;
  TRadioGroup* SideRadioGroup = nullptr;
  QCheckBox* GraphCheckBox = nullptr;

  // The names the row's layout and column use that no control of the form carries.
  std::vector<std::string> MissingLayoutControls() const;

protected:
  // className: the form's row; a class the table does not know is a programming error
  // and gets the plain frame of "Analysis of ".
  explicit TAnalysisFrameForm(const char* className, QWidget* parent = nullptr);

  // ---- what a form adds to the frame ----
  // The form's own set-up and first analysis and drawing, run while the ready flag is off.
  virtual void FormSetUp() {}
  // Releases what the form's analysis made; run at every deactivation.
  virtual void FormRelease() {}
  // The form's views drawn again (Multiple changed, Graph ticked).
  virtual void DrawViews() {}
  // The memo's report written again (the font changed).
  virtual void WriteReport() {}
  // The side changed: by default the analysis runs again (FormSetUp's work is the form's).
  virtual void SideChanged() { DrawViews(); }
  // Asked before a side change; false puts the choice back and does nothing.
  virtual bool ConfirmSideChange() { return true; }
  // Asked before Graph is taken; false puts the box back and leaves the graph as it was.
  virtual bool GraphApplies() { return true; }
  // Accept or Compute: the form's write-back into its copy before it closes.
  virtual void WriteBack() {}
  // The file whose name the caption carries.
  virtual std::string CaptionFileName() const { return Record.Suspension_File_Name; }
  // What the layout depends on beyond the size and the graph.
  virtual int DrawMode() const { return 1; }
  virtual bool LayoutCheck() const { return false; }
  // After the row's layout: what the form places itself.
  virtual void LayOutMore() {}
  // Help: what the form says before the help opens.
  virtual void BeforeHelp() {}

  // Lays the form out by its row (the right-hand column, the rectangles).
  void ResizeForm();
  // Stacks the column's controls from the top in the row's order; a form calls it once
  // its own column controls exist.
  void StackColumn();
  // Takes a number edit's value by the program's "UpOnChange" setting: while it is typed
  // with the setting on, when the edit is left otherwise (and only once per change);
  // never while the form is not ready or the text is not a number.
  void ConnectNumberEdit(TNumberEdit* edit, std::function<void(double)> take);
  // A new column button with its object name and caption.
  QPushButton* NewColumnButton(const char* objectName, const QString& caption);

  void showEvent(QShowEvent* event) override;

private:
  void FormActivate() final;
  void FormDeactivate() final;
  void FormResize() final { ResizeForm(); }
  void MakeClosingButtons();
  void MakeMultiple(QWidget* parent);
  void MultipleEditTaken(double value);
  void MultipleUpDownClick(bool up);
  void SideRadioGroupClick();
  void GraphCheckBoxClick();
  void FontButtonClick();
  void PrintButtonClick();
  void HelpButtonClick();
  void Close(bool accepted);

  const tFrameClass* frame_;
  bool ready_ = false;
  double multiple_ = 100.0;
  bool rightSide_ = true;
  bool graphOn_ = false;
};
