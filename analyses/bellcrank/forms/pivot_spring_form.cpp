/*
 * Shows a spring moved onto its rod, one side at a time. FormActivate computes both sides from
 * Record into Sides; after that the controls change View, and the labels and picture are made from
 * Sides and View together. While ready_ is false the control handlers return at once, which lets
 * FormActivate set the controls without drawing half-prepared data. Record and Font have to be
 * handed in before the form is activated.
 */
#include "analyses/bellcrank/forms/pivot_spring_form.h"

#include "core/form_state_strings.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
const QColor kValid(255, 255, 255);

TNumberEdit* WholeEdit(QWidget* parent, const char* name, const QRect& bounds) {
  auto* edit = new TNumberEdit(parent, TNumberEdit::Kind::WholeNumber);
  edit->setObjectName(name);
  edit->setGeometry(bounds);
  return edit;
}

}  // namespace

TGeoPivotSpringForm::TGeoPivotSpringForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoPivotSpringForm");
  setWindowTitle("Spring attached to push/pull rod");
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  resize(720, 560);
  const auto label = [this](const char* name, int x, int y, int width) {
    return NewLabel(this, name, {}, {x, y, width, 18}, tLabelFont::Fixed);
  };
  NewLabel(this, "", "U to rod", {8, 4, 70, 18});
  UtoRodLabel = label("UtoRodLabel", 80, 4, 420);
  NewLabel(this, "", "Chassis", {8, 24, 70, 18});
  ChassisLabel = label("ChassisLabel", 80, 24, 220);
  Chassis2Label = label("Chassis2Label", 304, 24, 250);
  NewLabel(this, "", "Rod", {8, 44, 70, 18});
  RodLabel = label("RodLabel", 80, 44, 220);
  Rod2Label = label("Rod2Label", 304, 44, 250);
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"Right", "Left"}, {8, 64, 130, 36}, 2);
  ViewRadioGroup = NewGroup(this, "ViewRadioGroup", "View", {"Rear", "Side", "Plan", "Special"}, {144, 64, 260, 36}, 4);
  ElevationLabel = NewLabel(this, "ElevationLabel", "Elevation", {412, 72, 56, 18});
  ElevationEdit = WholeEdit(this, "ElevationEdit", {470, 70, 48, 21});
  PlotPanel = NewPanel(this, "PlotPanel", {0, 40, 88, 60});
  NewLabel(PlotPanel, "", "Multiple", {0, 0, 80, 18});
  MultipleEdit = WholeEdit(PlotPanel, "MultipleEdit", {0, 20, 80, 21});
  DoneButton = NewButton("DoneButton", "&Done");
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // Index 0 is the right side and 1 the left, the same order as the items of the side group.
    DrawSpringOnRod(Sides[View.Right ? 0 : 1], View, Record.Current_Ride, canvas);
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    View.Right = SideRadioGroup->ItemIndex() == 0;
    ShowLabels();
    Redraw();
  });
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    View.View = ViewRadioGroup->ItemIndex();
    // Elevation applies to the fourth view, "Special", so its label and edit are hidden for the
    // other three.
    ElevationLabel->setVisible(View.View == 3);
    ElevationEdit->setVisible(View.View == 3);
    Redraw();
  });
  // Ties an edit to an int inside View. The reference stays good because View is a member and
  // FormActivate resets it by assignment, in place.
  const auto whole = [this](TNumberEdit* edit, int& target) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, edit, &target](double value) {
      if (!ready_) return;
      target = static_cast<int>(value);
      edit->SetBackground(kValid);
      Redraw();
    });
  };
  whole(ElevationEdit, View.Elevation);
  whole(MultipleEdit, View.Multiple);
}

void TGeoPivotSpringForm::FormActivate() {
  CentreOnScreen();
  ready_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  setWindowTitle(QString::fromStdString("Spring attached to Push/Pull Rod analysis for " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  // The view is reset on each opening. Since ready_ is false, setting the groups below does not
  // run their handlers, which is why the elevation controls are hidden by hand.
  View = {};
  SideRadioGroup->SetItemIndex(0);
  ViewRadioGroup->SetItemIndex(0);
  ElevationLabel->setVisible(false);
  ElevationEdit->setVisible(false);
  ElevationEdit->ShowValue(0, "  0");
  MultipleEdit->ShowValue(100, " 100");
  // Must come before ShowLabels and the first drawing, as both read Sides.
  Sides = ComputeSpringOnRod(Record);
  ShowLabels();
  FormResize();
  ready_ = true;
  Redraw();
}

void TGeoPivotSpringForm::FormResize() {
  const int W = width(), H = height();
  DoneButton->setGeometry(W - 96, 8, 80, 28);
  PlotPanel->move(W - 96, 40);
  // A 720 by 560 window gives a picture of 601 by 409; in a very small one each size is held at 1.
  PaintBox1->setGeometry(8, 104, std::max(1, W - 119), std::max(1, H - 151));
}

// Runs on opening and on each change of side, so the message for a side that did not close can
// appear again. The labels are filled even then.
void TGeoPivotSpringForm::ShowLabels() {
  const tSpringOnRod& side = Sides[View.Right ? 0 : 1];
  if (!side.Closed) platform::ShowMessage(tSolvedPosition(Record).NotClosedLine(View.Right));
  const auto texts = SpringOnRodTexts(side, Record.Current_Ride);
  // The order has to match the texts, which are assigned by position, and there must be a label
  // for each text.
  QLabel* labels[] = {UtoRodLabel, ChassisLabel, Chassis2Label, RodLabel, Rod2Label};
  for (std::size_t i = 0; i < texts.size(); ++i) labels[i]->setText(QString::fromStdString(texts[i]));
}

void TGeoPivotSpringForm::Redraw() { PaintBox1->update(); }

#include "moc_pivot_spring_form.cpp"
