/*
 * Sets up one corner's four-bar linkage, lets the user change its values and draws it. The numbers
 * live in Linkage, and the controls are only a way into it. FormActivate resets both together and
 * computes once from Record. After that a change of side or problem goes through ComputeFourBar,
 * while edits and point choices only shift, turn or rescale the solved linkage and ask for a
 * repaint. The handlers stay silent until activated_ is set, so filling the controls by code
 * starts no work.
 */
#include "analyses/rollcentre/forms/four_bar_linkage_form.h"

#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;

// The order of kFourBarItems matters: the match and aim handlers hand the chosen item's index
// straight to Linkage.Match and Linkage.Aim.
QStringList PointItems() {
  QStringList items;
  for (const char* item : kFourBarItems) items << item;
  return items;
}

QString Text83(double value) { return QString::fromStdString(FixedPointText(value, 8, 3)); }

}  // namespace

TFourBarForm::TFourBarForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("FourBarForm");
  setWindowTitle("Four-Bar Linkage");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 88, 216});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 88, 33});
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 40, 88, 80});
  ProblemRadioGroup =
      NewGroup(ButtonPanel, "ProblemRadioGroup", "Problem", {"&Ins Cen", "&Steering"}, {0, 128, 88, 80});
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 536, 216});
  NewLabel(DataPanel, "DrawingValuesLabel", "Drawing values", {0, 0, 120, 16});
  NewLabel(DataPanel, "YaxisLabel", "Y-axis", {0, 18, 56, 16});
  NewLabel(DataPanel, "ZaxisLabel", "Z-axis", {60, 18, 56, 16});
  YdrawEdit = NewEdit(DataPanel, "YdrawEdit", {0, 34, 56, 22});
  ZdrawEdit = NewEdit(DataPanel, "ZdrawEdit", {60, 34, 56, 22});
  NewLabel(DataPanel, "ScaleLabel", "Scale", {0, 62, 56, 16});
  MultipleEdit = NewEdit(DataPanel, "MultipleEdit", {0, 78, 56, 22});
  NewLabel(DataPanel, "DynamicOffsetLabel", "Dynamic Offset", {0, 106, 120, 16});
  YdynEdit = NewEdit(DataPanel, "YdynEdit", {0, 122, 56, 22});
  ZdynEdit = NewEdit(DataPanel, "ZdynEdit", {60, 122, 56, 22});
  NewLabel(DataPanel, "RotationAngleLabel", "Rotation angle", {0, 150, 120, 16});
  RotateEdit = NewEdit(DataPanel, "RotateEdit", {0, 166, 56, 22});
  MatchRadioGroup = NewGroup(DataPanel, "MatchRadioGroup", "Match point", PointItems(), {124, 0, 204, 212}, 2);
  AimRadioGroup = NewGroup(DataPanel, "AimRadioGroup", "Aim point", PointItems(), {332, 0, 204, 212}, 2);
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint can come before the first computation or during activation, and it must then draw
    // nothing.
    if (!Linkage.Computed) return;
    // Has to be declared before the drawing call, as it takes effect for as long as it lives, here
    // until the paint ends.
    tPaintMessages quiet;
    Linkage.DrawFourBar(canvas, canvas.Width(), canvas.Height());
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!activated_) return;
    // Item 0 is "&Right", so the flag follows the order of the captions given to NewGroup.
    Linkage.RightSide = SideRadioGroup->ItemIndex() == 0;
    ComputeFourBar();
  });
  // The problem choice changes no computation; it computes and draws again.
  connect(ProblemRadioGroup, &TRadioGroup::Click, this, [this] {
    if (activated_) ComputeFourBar();
  });
  ConnectEdit(YdrawEdit, &tFourBarLinkage::Ydraw);
  ConnectEdit(ZdrawEdit, &tFourBarLinkage::Zdraw);
  ConnectEdit(YdynEdit, &tFourBarLinkage::Ydyn);
  ConnectEdit(ZdynEdit, &tFourBarLinkage::Zdyn);
  ConnectEdit(RotateEdit, &tFourBarLinkage::Angle, true);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    // Zero or a negative scale only turns the field red; Linkage.Scale keeps its last good value
    // and the picture is left as it was.
    if (value <= 0.0) return MultipleEdit->SetBackground(Qt::red);
    Linkage.Scale = value;
    PaintBox1->update();
  });
  connect(MatchRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!activated_) return;
    Linkage.Match(MatchRadioGroup->ItemIndex());
    // Match leaves its result in Ydyn and Zdyn, so both edits are refreshed to agree with the
    // linkage that is drawn.
    YdynEdit->ShowValue(Linkage.Ydyn, Text83(Linkage.Ydyn));
    ZdynEdit->ShowValue(Linkage.Zdyn, Text83(Linkage.Zdyn));
    PaintBox1->update();
  });
  connect(AimRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!activated_) return;
    Linkage.Aim(AimRadioGroup->ItemIndex());
    RotateEdit->ShowValue(Linkage.Angle, Text83(Linkage.Angle));
    PaintBox1->update();
  });
  LayoutControls();
}

// The member pointer lets one handler serve five edits. It is captured by value because the
// connection outlives this call. ShiftAll must follow the store, and no new solution is computed.
void TFourBarForm::ConnectEdit(TNumberEdit* edit, double tFourBarLinkage::*value, bool rotates) {
  connect(edit, &TNumberEdit::ValueEdited, this, [this, value, rotates](double typed) {
    if (!activated_) return;
    Linkage.*value = typed;
    // Typing any angle, even 0, turns rotation on; in this form only FormActivate turns it off
    // again.
    if (rotates) Linkage.Rotate = true;
    Linkage.ShiftAll();
    PaintBox1->update();
  });
}

// Runs with activated_ false until the last line, so that the controls can be filled in any order.
// Values in Linkage and texts in the edits are set in pairs and have to be changed together.
void TFourBarForm::FormActivate() {
  activated_ = false;
  setWindowTitle(QString::fromStdString("Four-Bar Linkage Analysis of " + Record.Suspension_File_Name));
  Linkage.Span = Record.Metric_Units ? 3750.0 : 150.0;
  Linkage.Computed = false;
  Linkage.RightSide = true;
  Linkage.Ydraw = 0.0, Linkage.Zdraw = 12.0, Linkage.Scale = 100.0;
  Linkage.Ydyn = Linkage.Zdyn = Linkage.Angle = 0.0;
  Linkage.Rotate = false;
  YdrawEdit->ShowValue(0.0, "  0.0");
  ZdrawEdit->ShowValue(12.0, " 12.0");
  MultipleEdit->ShowValue(100.0, " 100.0");
  for (TNumberEdit* edit : {YdynEdit, ZdynEdit, RotateEdit}) edit->ShowValue(0.0, " 0.0");
  for (TRadioGroup* group : {SideRadioGroup, ProblemRadioGroup, MatchRadioGroup, AimRadioGroup}) {
    // The blocker lives for one pass of the loop, so each group is silent only while its own index
    // is reset.
    const QSignalBlocker quiet(group);
    group->SetItemIndex(0);
  }
  PaintBox1->CanvasFont = Font;
  Linkage.Drawing.Init(Record.Metric_Units);
  platform::ShowMessage(platform::Lines({"This FourBarUnit is only available to Dax", "It is still under development.",
                                         "As of February 21, 2010, I am not sure what is was designed to do."}));
  ComputeFourBar();
  LayoutControls();
  activated_ = true;
}

void TFourBarForm::ComputeFourBar() {
  Linkage.ComputeFourBar(Record);
  PaintBox1->update();
}

void TFourBarForm::LayoutControls() {
  ButtonPanel->move(width() - 96, 8);
  // The margins suit the fixed panels above. At 640 by 480 the picture is 609 by 201, and in a
  // very small window the size stops at 0 instead of going negative.
  PaintBox1->setGeometry(8, 232, std::max(0, width() - 31), std::max(0, height() - 279));
}

#include "moc_four_bar_linkage_form.cpp"
