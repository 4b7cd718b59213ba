/*
 * Shows one corner's instant centre analysis, held in ic_, and redraws it as the user changes
 * side, station or multiple. FormActivate resets the controls and then loads; a change of side
 * loads again, because the points differ. A new station or multiple leaves the loaded points alone
 * and just asks PaintBox1 to repaint, whose OnPaint reads ic_ and scale_ at that moment. The
 * handlers for side, station and multiple do nothing while events_ is false.
 */
#include "analyses/front/forms/instant_centre_form.h"

#include <algorithm>

#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_picture_print.h"

namespace {
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
}  // namespace

TInsCenAnalysisForm::TInsCenAnalysisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("InsCenAnalysisForm");
  HelpContext = 3700;
  resize(900, 640);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { ic_.Draw(canvas, scale_); };

  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 90, 400});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  DaxButton = NewButton("DaxButton", "&Dax");
  DebugButton = NewButton("DebugButton", "Debug");
  // Qt moves a widget to (0, 0) of its new parent in setParent, so the buttons get their geometry
  // after this loop.
  for (QPushButton* b : {DoneButton, PrintButton, HelpButton, DaxButton, DebugButton}) b->setParent(ButtonPanel);
  DoneButton->setGeometry(0, 0, 75, 25);
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 30, 80, 64});
  SideRadioGroup->setProperty(kHelpContextProperty, 3701);
  PrintButton->setGeometry(0, 100, 75, 25);
  HelpButton->setGeometry(0, 130, 75, 25);
  NewLabel(ButtonPanel, "PlaneLabel", "Pl&ane", {0, 162, 75, 16});
  PlaneEdit = NewEdit(ButtonPanel, "PlaneEdit", {0, 180, 75, 21});
  PlaneEdit->setProperty(kHelpContextProperty, 3702);
  NewLabel(ButtonPanel, "MultipleLabel", "&Multiple", {0, 206, 75, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 224, 75, 21});
  DaxButton->setGeometry(0, 254, 75, 25);
  DebugButton->setGeometry(0, 284, 75, 25);
  SetEscapeButton(DoneButton);
  SetCancelButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Rejected); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintInstantCenter(); });
  connect(DaxButton, &QPushButton::clicked, this, [this] { platform::InOneBox([this] { ic_.DaxMessages(); }); });
  connect(DebugButton, &QPushButton::clicked, this, [this] { platform::InOneBox([this] { ic_.DebugMessages(); }); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) LoadInstantCenterPoints();
  });
  // The station only adds its cut to the picture: the contact plane's analysis stands.
  connect(PlaneEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!events_) return;
    ic_.SetStation(typed);
    PaintBox1->update();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!events_) return;
    // Written as a negated test so that NaN is refused as well. A refused value turns the edit red
    // and leaves scale_ alone: after 50, typing 0.5 keeps the picture at 50.
    if (!(typed >= 1.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    scale_ = typed;
    PaintBox1->update();
  });
  // Comes last because FormResize moves ButtonPanel and PaintBox1, which must exist by then.
  FormResize();
}

void TInsCenAnalysisForm::FormActivate() {
  // Keeps the resets below from reaching the handlers: setting the side could otherwise load once
  // before the single load at the end.
  events_ = false;
  setWindowTitle(QString::fromStdString("Instant Center Analysis of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  SideRadioGroup->SetItemIndex(0);
  // The edit shows 0.0 but no station is set; the cut joins the picture once the user types one.
  ic_.ClearStation();
  PlaneEdit->ShowValue(0.0, "  0.0");
  scale_ = 100.0;
  MultipleEdit->ShowValue(100.0, "  100.0");
  LoadInstantCenterPoints();
  events_ = true;
}

void TInsCenAnalysisForm::LoadInstantCenterPoints() {
  // Whatever the load finds is said in one box, once for the load.
  platform::InOneBox([this] { ic_.Load(Record, SideRadioGroup->ItemIndex() == 1); });
  PaintBox1->update();
}

void TInsCenAnalysisForm::PrintInstantCenter() {
  // Without an available analysis there is nothing to print, and the button does nothing.
  if (!ic_.Available) return;
  PrintPicture(this, Font, [this](platform::Canvas& canvas, int, int) { ic_.Draw(canvas, scale_); });
  PaintBox1->update();
}

void TInsCenAnalysisForm::FormResize() {
  // The picture ends 23 pixels short of the button column: at 900 by 640 it spans 8 to 781 and the
  // column starts at 804. std::max keeps a small window from giving a negative size.
  const int w = width(), h = height();
  ButtonPanel->move(w - 96, 8);
  PaintBox1->setGeometry(8, 8, std::max(0, w - 127), std::max(0, h - 55));
}

#include "moc_instant_centre_form.cpp"
