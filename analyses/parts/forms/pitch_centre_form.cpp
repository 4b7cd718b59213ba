/*
 * Combines a front and a rear record into one pitch centre report, which feeds the memo, the side
 * view and the two 3-D view buttons until the form's release empties it.
 */
#include "analyses/parts/forms/pitch_centre_form.h"

#include "core/forms/form_controls.h"
#include "core/forms/memo_lines.h"

TGeoPitchCenterForm::TGeoPitchCenterForm(QWidget* parent) : TAnalysisFrameForm("TGeoPitchCenterForm", parent) {
  setObjectName("GeoPitchCenterForm");
  setWindowTitle("Pitch Center Analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawPitchCentres(report_, fromRight_, canvas); };
  RightButton = NewColumnButton("RightButton", "View &Right");
  LeftButton = NewColumnButton("LeftButton", "View &Left");
  ViewSideRadioGroup = NewGroup(this, "ViewSideRadioGroup", "View Side", {"Right", "Left"}, {0, 0, 88, 60});
  // A side whose lines do not cross has no construction to show.
  const auto view = [](const std::unique_ptr<t3Dpart>& part) {
    if (part && part->GetNumberPoints() >= 0) part->View3dParts();
  };
  // The lambda looks up the part at click time through this, so it finds the part of the latest
  // report, not the one present at construction.
  connect(RightButton, &QPushButton::clicked, this, [this, view] { view(report_.RightPart); });
  connect(LeftButton, &QPushButton::clicked, this, [this, view] { view(report_.LeftPart); });
  connect(ViewSideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!Ready()) return;
    // Item 0 is Right, so FormSetUp's pairing of true with index 0 must change if the captions are
    // reordered.
    fromRight_ = ViewSideRadioGroup->ItemIndex() == 0;
    DrawViews();
  });
  StackColumn();
  ResizeForm();
}

void TGeoPitchCenterForm::FormSetUp() {
  PaintBox1->CanvasFont = Font;
  fromRight_ = true;
  ViewSideRadioGroup->SetItemIndex(0);
  WriteReport();
}

void TGeoPitchCenterForm::WriteReport() {
  // Replacing the report also replaces the parts it owns, so no pointer to an old part should be
  // kept.
  report_ = PitchCentreReport(Record, RearRecord);
  SetMemoLines(*Memo1, report_.Lines);
  DrawViews();
}

#include "moc_pitch_centre_form.cpp"
