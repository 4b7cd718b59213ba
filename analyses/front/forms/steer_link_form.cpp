/*
 * Computes the steering link of one side and shows it as a grid of labels and a picture.
 * FormActivate first decides from SteerLink_Type whether the analysis applies; if not, it says so
 * and the side buttons stay without effect. ComputeSteerLink keeps its result in link_, from which
 * both the labels and OnPaint read, so a new multiple repaints without computing again. The grid's
 * labels have no members: they are named from kRows plus an axis letter, and ShowRow finds them by
 * that name.
 */
#include "analyses/front/forms/steer_link_form.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The rows, top to bottom, by the names of their labels.
constexpr const char* kRows[] = {"Forward", "BallJoint", "Rearward", "SteerLink", "SteerPerp", "DynSteerLink",
                                 "DynSteerPerp"};
// Runs parallel to kRows: the caption at an index belongs to the row name at the same index.
constexpr const char* kCaptions[] = {"Forward inner",         "Ball Joint",   "Rearward inner",
                                     "Steering Link",         "Steering on Arm", "Dynamic Steering Link",
                                     "Dynamic Steering on Arm"};

}  // namespace

TGeoSteerLinkForm::TGeoSteerLinkForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSteerLinkForm");
  HelpContext = 1259;
  resize(640, 480);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 540, 224});
  SideLabel = NewLabel(DataPanel, "SideLabel", "", {4, 4, 150, 16});
  // The coordinate columns as wide as their widest head, two spaces apart.
  const char* heads[] = {"X-axis fore-aft", "Y-axis lateral", "Z-axis vertical"};
  // Measured in the panel's own font, so the heads fit whatever font is in use. A head 90 pixels
  // wide gives a field of 94, and the pitch adds two spaces to that; short heads fall back to 82
  // and at least 84.
  const QFontMetrics text(DataPanel->font());
  int field = 82;
  for (const char* head : heads) field = std::max(field, text.horizontalAdvance(head) + 4);
  const int pitch = std::max(84, field + text.horizontalAdvance("  "));
  for (int c = 0; c < 3; ++c) NewLabel(DataPanel, "", heads[c], {160 + pitch * c, 4, field, 16});
  for (int r = 0; r < 7; ++r) {
    // Row 4 starts at 26 + 96 = 122 and row 5 at 26 + 120 + 16 = 162, which leaves room for the
    // offset at 140.
    const int top = 26 + 24 * r + (r >= 5 ? 16 : 0);  // the offset's line below "Steering on Arm"
    NewLabel(DataPanel, "", kCaptions[r], {4, top, 154, 16});
    for (const char* axis : {"X", "Y", "Z"}) {
      // The letters X, Y and Z follow one another, so this gives column 0, 1 or 2.
      const int a = axis[0] - 'X';
      NewLabel(DataPanel, Q(std::string(kRows[r]) + axis + "Label"), "", {160 + pitch * a, top, field, 16},
               tLabelFont::Fixed);
    }
  }
  // The two lengths stand in a fourth column, level with rows 3 and 4, the steering link and its
  // place on the arm.
  LengthStaticLabel = NewLabel(DataPanel, "LengthStaticLabel", "", {160 + 3 * pitch, 26 + 24 * 3, 120, 16}, tLabelFont::Fixed);
  LengthPerpLabel = NewLabel(DataPanel, "LengthPerpLabel", "", {160 + 3 * pitch, 26 + 24 * 4, 120, 16}, tLabelFont::Fixed);
  StaticOffsetLabel = NewLabel(DataPanel, "StaticOffsetLabel", "", {160, 26 + 24 * 4 + 18, 300, 16}, tLabelFont::Fixed);

  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  for (QPushButton* b : {DoneButton, HelpButton}) b->setParent(this);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 70, 80, 64});
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    // applies_ is tested too, so changing the side never computes a link for a record without this
    // steer-link type.
    if (events_ && applies_) ComputeSteerLink();
  });
  MultiplePanel = NewPanel(this, "MultiplePanel", {0, 140, 80, 48});
  NewLabel(MultiplePanel, "", "Multiple", {0, 0, 75, 16});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 20, 75, 21});
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!events_) return;
    // Refuses zero, negatives and NaN; multiple_ and the picture stay as they were.
    if (!(typed > 0.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    multiple_ = typed;
    PaintBox1->update();
  });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    DrawSteerLink(link_, multiple_, Record.Metric_Units, Record.Description, canvas);
  };
  FormResize();
}

void TGeoSteerLinkForm::FormActivate() {
  events_ = false;
  setWindowTitle(Q("Steer-Link Analysis of " + Record.Suspension_File_Name));
  applies_ = Record.SteerLink_Type > 0;
  SideRadioGroup->SetItemIndex(0);
  multiple_ = 100.0;
  MultipleEdit->ShowValue(100.0, " 100");
  // Lets an undefined link be reported again on a new activation, even if it was already reported
  // in the last one.
  undefined_.Forget();
  if (applies_)
    ComputeSteerLink();
  else
    platform::ShowMessage("Steer-Link Analysis does not apply.");
  events_ = true;
}

void TGeoSteerLinkForm::ShowRow(const char* row, const t3Dpoint& p, bool shown) {
  const double v[] = {p.X, p.Y, p.Z};
  for (const char* axis : {"X", "Y", "Z"}) {
    // row must be one of the names in kRows, because the label is looked up by the name the
    // constructor gave it, such as "BallJointYLabel".
    auto* label = findChild<QLabel*>(Q(std::string(row) + axis + "Label"));
    // A row that is not shown becomes empty text, which differs from a shown row holding the
    // no-value point.
    label->setText(shown ? Q(ResultText10(v[axis[0] - 'X'])) : QString());
  }
}

void TGeoSteerLinkForm::ComputeSteerLink() {
  // The :: selects the free function, which this member would otherwise hide. Index 1 is the left
  // side.
  link_ = ::ComputeSteerLink(Record, SideRadioGroup->ItemIndex() == 1);
  const tSteerLink& s = link_;
  // A type that names no arm leg is said once while it lasts; the rows and picture are cleared.
  undefined_.Say(!s.Defined, [&] { return s.Undefined; });
  // Three cases follow. An undefined link blanks the grid; a defined one on a corner that did not
  // close shows its static rows with -99 passed for the solved points; a closed one shows real
  // values throughout.
  const bool shown = s.Defined, solved = s.Defined && s.Closed;
  const t3Dpoint none{-99.0, -99.0, -99.0, 0};
  SideLabel->setText(Q(s.SideLabel));
  ShowRow("Forward", solved ? s.Fd : none, shown);
  ShowRow("BallJoint", solved ? s.Jd : none, shown);
  ShowRow("Rearward", solved ? s.Rd : none, shown);
  // The static link and arm points do not depend on the solved position, so they are passed
  // without the Closed test.
  ShowRow("SteerLink", s.Ts, shown);
  ShowRow("SteerPerp", s.Ps, shown);
  ShowRow("DynSteerLink", solved ? s.Td : none, shown);
  ShowRow("DynSteerPerp", solved ? s.Pd : none, shown);
  LengthStaticLabel->setText(shown ? Q(RealToText10(s.LinkLength)) : QString());
  LengthPerpLabel->setText(shown ? Q(RealToText10(s.ArmLinkLength)) : QString());
  StaticOffsetLabel->setText(shown ? Q("Offset " + RealToText10(s.Offset)) : QString());
  PaintBox1->update();
}

void TGeoSteerLinkForm::FormResize() {
  // The controls keep a fixed distance from the right edge, while the picture takes the space
  // below the data panel: 609 by 193 in a 640 by 480 window.
  const int left = width() - 88;
  DoneButton->setGeometry(left, 8, 75, 25);
  HelpButton->setGeometry(left, 38, 75, 25);
  SideRadioGroup->move(left, 70);
  MultiplePanel->move(left, 140);
  PaintBox1->setGeometry(8, 240, std::max(0, width() - 31), std::max(0, height() - 287));
}

#include "moc_steer_link_form.cpp"
