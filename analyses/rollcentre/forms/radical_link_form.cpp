/*
 * Shows the current distance, the design distance and their difference as three lines of text,
 * with a scaled drawing below. FormActivate loads Link from Record, which must be filled
 * beforehand, and writes the labels; later paints draw from that same Link. The Multiple edit
 * changes the drawing's scale and nothing else.
 */
#include "analyses/rollcentre/forms/radical_link_form.h"

#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {
constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpTopic = 1223;
}  // namespace

TGeoRadicalLinkForm::TGeoRadicalLinkForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRadicalLinkForm");
  setWindowTitle("Radical Link analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpTopic;
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  DistanceLabel = NewLabel(this, "DistanceLabel", "", {8, 8, 240, 18}, tLabelFont::Fixed);
  DistOrigLabel = NewLabel(this, "DistOrigLabel", "", {8, 30, 240, 18}, tLabelFont::Fixed);
  DifferenceLabel = NewLabel(this, "DifferenceLabel", "", {8, 52, 240, 18}, tLabelFont::Fixed);
  // The buttons are made without a place; LayoutControls gives them one here at the end and again
  // at each resize.
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DoneButton->setParent(this);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setParent(this);
  MultipleEdit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
  MultipleEdit->setObjectName("MultipleEdit");
  // A drawing needs a scale above nothing.
  MultipleEdit->SetWholeNumberRange(1, 100000);
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // Nothing is drawn while FormActivate is refilling Link, nor after a load that failed.
    if (!activated_ || !loaded_) return;
    tPaintMessages quiet;
    Link.Draw(canvas, canvas.Width(), canvas.Height());
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    // The edit takes whole numbers, so the cast loses no fraction. The distances do not depend on
    // the scale and their labels stay as they are.
    Link.Scale = static_cast<int>(value);
    PaintBox1->update();
  });
  LayoutControls();
}

void TGeoRadicalLinkForm::FormActivate() {
  activated_ = false;
  setWindowTitle(QString::fromStdString("Radical Link analysis for " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  Link.Scale = 100;
  MultipleEdit->ShowValue(100.0, "  100");
  // The opener refuses a file without solved bell cranks; such a copy shows nothing.
  loaded_ = Link.Load(Record);
  // Drops whatever a failed load left behind, so the message test and the labels below read a
  // fresh object instead of half-filled values.
  if (!loaded_) Link = tRadicalLink{};
  if (!Link.NotClosed.empty()) platform::ShowMessage(Link.NotClosed);
  // The three captions are padded to ten characters each, so in the fixed font the numbers line
  // up.
  DistanceLabel->setText(QString::fromStdString("Current   " + ResultText10(Link.Present)));
  DistOrigLabel->setText(QString::fromStdString("Original  " + ResultText10(Link.Design)));
  DifferenceLabel->setText(QString::fromStdString("Difference" + ResultText10(Link.Difference)));
  LayoutControls();
  activated_ = true;
}

// At 640 by 480 the buttons stand at x 448 and 544, to the right of the labels that end at 248,
// and the drawing gets 609 by 329.
void TGeoRadicalLinkForm::LayoutControls() {
  DoneButton->setGeometry(width() - 96, 8, 88, 33);
  MultipleEdit->setGeometry(width() - 96, 48, 88, 22);
  HelpButton->setGeometry(width() - 192, 8, 88, 33);
  PaintBox1->setGeometry(8, 104, std::max(0, width() - 31), std::max(0, height() - 151));
}

#include "moc_radical_link_form.cpp"
