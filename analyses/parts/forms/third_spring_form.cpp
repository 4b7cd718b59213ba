/*
 * Shows a text report on the anti-roll bars and third springs of the files in Files, and a drawing
 * of the first of them. The memo holds either the third-spring report or the T-bar report, and
 * whichever is written last replaces the other. Both end in a repaint, and the paint handler
 * gathers the multiple, the label switch and kept_ afresh through Drawing.
 */
#include "analyses/parts/forms/third_spring_form.h"

#include <algorithm>

#include "analyses/parts/tbar_analysis.h"
#include "core/forms/memo_lines.h"
#include "platform/messages.h"

TGeoThird::TGeoThird(QWidget* parent) : TAnalysisFrameForm("TGeoThird", parent) {
  setObjectName("GeoThird");
  setWindowTitle("Third Spring Analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // front() on an empty vector is undefined, so without files nothing is drawn.
    if (!Files.empty()) DrawThirdSpring(Files.front(), Drawing(), canvas);
  };
  ShowButton = NewColumnButton("ShowButton", "&Show details");
  ShowButton->setToolTip("Toggle details of third spring");
  TbarButton = NewColumnButton("TbarButton", "&T-bar");
  LabelCheckBox = new QCheckBox("Name Pts", MultiplePanel);
  LabelCheckBox->setObjectName("LabelCheckBox");
  LabelCheckBox->setGeometry(0, 46, 75, 17);
  MultiplePanel->resize(MultiplePanel->width(), 66);
  // Besides switching the details, this brings the third-spring report back when the T-bar report
  // is showing.
  connect(ShowButton, &QPushButton::clicked, this, [this] {
    details_ = !details_;
    ThirdSpringReport();
  });
  connect(TbarButton, &QPushButton::clicked, this, &TGeoThird::TbarButtonClick);
  // The clicked signal comes from the user and not from setChecked, so ticking the box in
  // FormSetUp does not come through here.
  connect(LabelCheckBox, &QCheckBox::clicked, this, [this] {
    if (!Ready()) return;
    labels_ = LabelCheckBox->isChecked();
    DrawViews();
  });
  StackColumn();
  ResizeForm();
}

std::string TGeoThird::CaptionFileName() const {
  return Files.empty() ? Record.Suspension_File_Name : Files.front().Suspension_File_Name;
}

tThirdSpringDrawing TGeoThird::Drawing() const {
  return {static_cast<int>(Multiple()), labels_, kept_};
}

void TGeoThird::FormSetUp() {
  PaintBox1->CanvasFont = Font;
  labels_ = true;
  LabelCheckBox->setChecked(true);
  details_ = false;
  // Cars whose anti-roll bars are T-bars and none a U-bar open on the T-bar report: the
  // U-bar report would only tell each file that it lacks a U-bar.
  const auto has = [this](bool tMemberUse::*bar) {
    // A bar counts when the same file also has Swaybar set; a Tbar flag alone does not.
    return std::ranges::any_of(Files, [bar](const TSuspensionGeometryRecord& g) { return g.MemberUse.Swaybar && g.MemberUse.*bar; });
  };
  // One file with a U-bar is enough for the third-spring report: a T-bar file next to a U-bar file
  // opens on it.
  if (has(&tMemberUse::Tbar) && !has(&tMemberUse::Ubar))
    TbarButtonClick();
  else
    ThirdSpringReport();
}

void TGeoThird::ThirdSpringReport() {
  SetMemoLines(*Memo1, ThirdSpringAnalysis(Files, details_, kept_));
  DrawViews();
}

void TGeoThird::TbarButtonClick() {
  std::vector<std::string> lines;
  // Messages raised while the files are analysed are gathered into one box; the report lines come
  // out through the captured reference.
  platform::InOneBox([&] { lines = TbarAnalysis(Files); });
  SetMemoLines(*Memo1, lines);
  DrawViews();
}

#include "moc_third_spring_form.cpp"
