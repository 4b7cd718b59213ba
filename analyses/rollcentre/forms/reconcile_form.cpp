/*
 * Shows the results of a tRcReconcile in four panels, right and left side by front and side view,
 * with a picture of one case below. The constructor builds the panels from tables and stores each
 * value label under a composed name. Activation starts a fresh tRcReconcile, computes it from
 * Record and fills the labels; a click on a check box changes the choice and computes again. The
 * activated_ flag keeps the handlers idle until activation is complete.
 */
#include "analyses/rollcentre/forms/reconcile_form.h"

#include <span>
#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 680, kFormHeight = 480;
constexpr int kHelpTopic = 1254;

// A row of a panel: its caption and the labels it shows, lateral first, -1 for none.
struct tPanelRow {
  const char* Caption;
  int Lateral, Height;
};
// Lateral and Height index both kReconcileLabels and the panel's Texts, so a caption can move to
// another row without touching the code that fills the values.
constexpr tPanelRow kFrontRows[] = {{"Force-based", -1, kForceBased},
                                    {"Jacking CG", kJackingLateral, kJackingHeight},
                                    {"Kinematic Instant Center", kKinematicLateral, kKinematicHeight},
                                    {"Motion Based Ins. Cen.", kMotionLateral, kMotionHeight},
                                    {"Motion Based Roll Center", -1, kMotionCentre},
                                    {"Tire Contact Ins. Cen.", kTyreLateral, kTyreHeight}};
// Seven rows of 24 pixels starting at 24 put the last one at 168 to 186, inside the panel's height
// of 198; an eighth would not fit.
constexpr tPanelRow kSideRows[] = {{"Force-based", -1, kForceBased},
                                   {"Jacking CG", kJackingLateral, kJackingHeight},
                                   {"Kinematic SVSA", kKinematicLateral, kKinematicHeight},
                                   {"Motion Based SVSA", kMotionLateral, kMotionHeight},
                                   {"Motion Based Pitch Center", -1, kMotionCentre},
                                   {"Tire Contact SVSA", kTyreLateral, kTyreHeight},
                                   {"Tire Contact Pitch Center", -1, kTyrePitchCentre}};

// [side][view]: the panel's name, caption and the prefix of its value labels.
struct tPanelName {
  const char *Name, *Caption, *Prefix;
};
// The first index is 0 for right and 1 for left, the same order as in Reconcile.Panels and
// Reconcile.Closed. Swapping the entries would put one side's values under the other's caption.
constexpr tPanelName kPanels[2][2] = {
    {{"FrontViewRightPanel", "Right side", "FrontRight"}, {"SideViewRightPanel", "Right SVSA", "SideRight"}},
    {{"FrontLeftPanel", "Left side", "FrontLeft"}, {"SideViewLeftPanel", "Left SVSA", "SideLeft"}}};

// Used both when the labels are created and when they are filled, so the two cannot drift apart.
// Prefix "FrontRight" with the row label "3a" gives "FrontRightValue3aLabel".
std::string LabelName(const char* prefix, int row) {
  return std::string(prefix) + "Value" + kReconcileLabels[row] + "Label";
}

}  // namespace

TGeoRCreconcileForm::TGeoRCreconcileForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCreconcileForm");
  HelpContext = kHelpTopic;
  setWindowTitle("Reconcile Instant Centers");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  for (int k = 0; k < 2; ++k)
    for (int view = 0; view < 2; ++view) {
      const tPanelName& names = kPanels[k][view];
      const bool side = view == 1;
      // The panels stand in a grid: views at x 8 and 300, sides at y 8 and 210. The lower pair
      // ends at 408, just above the picture's top at 416.
      QWidget* panel = NewPanel(this, names.Name, {8 + view * 292, 8 + k * 202, 288, 198});
      NewLabel(panel, QString(names.Name) + "Caption", names.Caption, {4, 2, 140, 18});
      NewLabel(panel, QString(names.Name) + "LateralHead", side ? "Fore-Aft" : "Lateral", {144, 2, 70, 18});
      NewLabel(panel, QString(names.Name) + "HeightHead", "Height", {216, 2, 70, 18});
      int y = 24;
      for (const tPanelRow& row :
           side ? std::span<const tPanelRow>(kSideRows) : std::span<const tPanelRow>(kFrontRows)) {
        NewLabel(panel, QString(names.Name) + "Row" + QString::number(y), row.Caption, {4, y, 140, 18});
        for (const int value : {row.Lateral, row.Height}) {
          if (value < 0) continue;
          const std::string name = LabelName(names.Prefix, value);
          // The column follows from which member the value came from, so a row's Lateral and
          // Height must differ. Otherwise both labels would land at 144 under one name.
          const int x = value == row.Lateral ? 144 : 216;
          labels_[name] = NewLabel(panel, QString::fromStdString(name), "", {x, y, 70, 18}, tLabelFont::Fixed);
        }
        y += 24;
      }
    }
  // The x of 0 is provisional; LayoutControls, called at the end of the constructor, moves the
  // panel to the right edge.
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 80, 200});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 80, 33});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 40, 80, 33});
  SideViewCheckBox = NewCheckBox(ButtonPanel, "SideViewCheckBox", "&Side view", {0, 80, 80, 20});
  LeftSideCheckBox = NewCheckBox(ButtonPanel, "LeftSideCheckBox", "&Left side", {0, 104, 80, 20});
  NewLabel(ButtonPanel, "MultipleLabel", "Multiple", {0, 132, 80, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 150, 80, 22});
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // Painting draws from the results already held in Reconcile and computes nothing anew, so a
  // resize or an uncovered window needs no new solution.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    tPaintMessages quiet;
    Reconcile.DrawReconcile(canvas, canvas.Width(), canvas.Height());
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(SideViewCheckBox, &QCheckBox::clicked, this, [this] {
    if (!activated_) return;
    // The model's flag is toggled and ShowChoice then sets the box from it, which makes the model,
    // not the widget, the holder of the choice.
    Reconcile.SideView = !Reconcile.SideView;
    ShowChoice();
    ReconcileCenters();
  });
  connect(LeftSideCheckBox, &QCheckBox::clicked, this, [this] {
    if (!activated_) return;
    Reconcile.LeftSide = !Reconcile.LeftSide;
    ShowChoice();
    ReconcileCenters();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    // The multiple affects the drawing alone here, so a repaint is enough and the label texts
    // stay.
    Reconcile.Scale = value;
    PaintBox1->update();
  });
  LayoutControls();
}

QLabel* TGeoRCreconcileForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

// Record and Font are read here, so the caller has to fill them before the form is activated. The
// flag is lowered first, since the form may be activated again and setting up the controls must
// not count as the user's input.
void TGeoRCreconcileForm::FormActivate() {
  activated_ = false;
  setWindowTitle(QString::fromStdString("Reconcile Instant Centers for " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  // A new object drops the results and the side and view chosen during an earlier activation.
  Reconcile = tRcReconcile{};
  MultipleEdit->ShowValue(100.0, " 100");
  ShowChoice();
  ReconcileCenters();
  // What the analysis cannot do on this file is said in one box: a layout it does not
  // serve, and a corner that did not close (its panels read N/A).
  platform::InOneBox([this] {
    if (Record.RearAxle_Type) platform::ShowMessage("Can only do Force calculations for certain suspensions.");
    // The right corner is looked at first and the loop stops at the first open one, so with both
    // open just the right is reported.
    for (const bool right : {true, false})
      if (!Reconcile.Closed[right ? 0 : 1]) {
        platform::ShowMessage(tSolvedPosition(Record).NotClosedLine(right));
        break;
      }
  });
  LayoutControls();
  activated_ = true;
}

// Signals are blocked while the boxes follow the model, so that no listener takes the change for a
// choice by the user.
void TGeoRCreconcileForm::ShowChoice() {
  const QSignalBlocker side(SideViewCheckBox), left(LeftSideCheckBox);
  SideViewCheckBox->setChecked(Reconcile.SideView);
  LeftSideCheckBox->setChecked(Reconcile.LeftSide);
}

void TGeoRCreconcileForm::LayoutControls() {
  ButtonPanel->move(width() - 88, 8);
  // At the form's initial size of 680 by 480 the picture is 649 by 17; extra height goes to the
  // picture. The lower limit of 0 avoids a negative size when the form is under 463 high.
  PaintBox1->setGeometry(8, 416, std::max(0, width() - 31), std::max(0, height() - 463));
}

// Computes first, then copies the texts. The panels do not have a label for every row, for
// instance a front panel has none for the tyre pitch centre, and those lookups return nullptr and
// are skipped.
void TGeoRCreconcileForm::ReconcileCenters() {
  Reconcile.ReconcileCenters(Record);
  for (int k = 0; k < 2; ++k)
    for (int view = 0; view < 2; ++view) {
      const tReconcilePanel& p = Reconcile.Panels[static_cast<std::size_t>(k)][static_cast<std::size_t>(view)];
      for (int row = 0; row < kReconcileRows; ++row)
        if (QLabel* label = LabelNamed(LabelName(kPanels[k][view].Prefix, row)))
          label->setText(QString::fromStdString(p.Texts[static_cast<std::size_t>(row)]));
    }
  // update() queues the paint for the event loop, so the picture is drawn from the finished
  // results.
  PaintBox1->update();
}

#include "moc_reconcile_form.cpp"
