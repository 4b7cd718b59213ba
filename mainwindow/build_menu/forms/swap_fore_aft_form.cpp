/*
 * Shows the suspension's points before and after a fore-aft swap, in two panels of four rows, and
 * writes the swapped points into the form's Record on Accept. The constructor builds the widgets
 * once; FormActivate then loads Record into Swap, which holds the original points in S and the
 * swapped ones in W, and sets the captions for a front or rear layout. Each click on a check box
 * reruns the swap and refreshes the right-hand columns. Record must be filled before activation,
 * and Record and Accepted carry the result out.
 */
#include "mainwindow/build_menu/forms/swap_fore_aft_form.h"

#include "core/formatting.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* NewLabel(QWidget* parent, const std::string& name, const QString& caption, const QRect& bounds) {
  auto* label = new QLabel(caption, parent);
  if (!name.empty()) label->setObjectName(Q(name));
  label->setGeometry(bounds);
  return label;
}

// Lives in a function static because the form gets a reference to it, and the text has to outlast
// each form object.
std::string& SwapFormState() {
  static std::string state;  // the form's window state between openings of this run
  return state;
}

}  // namespace

TGeoSwapForeAftForm::TGeoSwapForeAftForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSwapForeAftForm");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SwapFormState());
  UpperPanel = NewPanel("Upper", "DEF5", "Swap Upper", 8);
  LowerPanel = NewPanel("Lower", "ABC5", "Swap Lower", 232);
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  SetEscapeButton(CancelButton);
  connect(AcceptButton, &QPushButton::clicked, this, [this] { AcceptButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  // Places the two buttons, so it can only be called once both exist.
  FormResize();
}

// Object names are put together from the prefix, the row letter and the axis, such as
// UpperDstaticXLabel or Lower5swapZLabel. The returned struct holds plain pointers; the widgets
// themselves belong to their Qt parents, so copying the struct is harmless.
TGeoSwapForeAftForm::tPanel TGeoSwapForeAftForm::NewPanel(const char* prefix, const char* rowLetters,
                                                          const char* swapCaption, int top) {
  const std::string p(prefix);
  tPanel panel;
  panel.Panel = new QWidget(this);
  panel.Panel->setObjectName(Q(p + "Panel"));
  panel.Panel->setGeometry(8, top, 536, 216);
  panel.Caption = NewLabel(panel.Panel, p + "Label", "", {4, 4, 200, 17});
  const char* headings[] = {"X-axis Fore-Aft", "Y-axis Lateral", "Z-axis Vertical"};
  for (int k = 0; k < 3; ++k) {
    NewLabel(panel.Panel, "", headings[k], {150 + 64 * k, 24, 64, 17});
    NewLabel(panel.Panel, "", headings[k], {350 + 64 * k, 24, 64, 17});
  }
  for (std::size_t r = 0; r < 4; ++r) {
    tRow& row = panel.Rows[r];
    const std::string letter(1, rowLetters[r]);
    // Rows are 22 apart, so the fourth starts at 44 + 66 = 110 and ends at 127, above the check
    // boxes at 140.
    const int y = 44 + 22 * static_cast<int>(r);
    row.Point = NewLabel(panel.Panel, p + letter + "pointLabel", "", {4, y, 140, 17});
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string axis(1, "XYZ"[k]);
      // The original values stand in columns from 150 and the swapped ones from 350; the third
      // original column spans 278 to 342 and so stays clear of them.
      row.Static[k] = NewLabel(panel.Panel, p + letter + "static" + axis + "Label", "",
                               {150 + 64 * static_cast<int>(k), y, 64, 17});
      row.Swapped[k] = NewLabel(panel.Panel, p + letter + "swap" + axis + "Label", "",
                                {350 + 64 * static_cast<int>(k), y, 64, 17});
    }
  }
  const auto box = [&](const char* name, const char* caption, int left) {
    auto* b = new QCheckBox(caption, panel.Panel);
    b->setObjectName(Q(p + name));
    b->setGeometry(left, 140, 120, 20);
    // Captures only the form: panel, p and box are locals of NewPanel and are gone by the time a
    // click arrives.
    connect(b, &QCheckBox::clicked, this, [this] {
      if (ready_) CheckBoxClick();
    });
    return b;
  };
  panel.SwapBox = box("SwapCheckBox", swapCaption, 4);
  panel.LeftBox = box("LeftCheckBox", "Left side", 150);
  panel.RightBox = box("RightCheckBox", "Right side", 296);
  return panel;
}

void TGeoSwapForeAftForm::FormActivate() {
  CentreOnScreen();
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  setWindowTitle(Q("Swap points for " + Record.Suspension_File_Name));
  // Clicks are ignored until the points are loaded and the panels are set up.
  ready_ = false;
  // Cleared at each activation, so an acceptance from an earlier opening cannot carry over when
  // the form is closed some other way.
  Accepted = false;
  Swap.Load(Record);
  const bool rear = Swap.RearAxle, pairs = Swap.Pairs();
  // The boxes start clear, including the side boxes hidden below for a rear axle, which therefore
  // count as unchecked in every swap.
  for (tPanel* panel : {&UpperPanel, &LowerPanel})
    for (QCheckBox* b : {panel->SwapBox, panel->LeftBox, panel->RightBox}) b->setChecked(false);
  // For a rear axle the panels stand for the right and left links instead of the upper and lower
  // ones, and both show the same four point names.
  UpperPanel.Caption->setText(rear ? "Right Links" : "Upper Links");
  LowerPanel.Caption->setText(rear ? "Left Links" : "Lower Links");
  const char* upperRows[2][4] = {{"D Upper forward", "E Upper Ball Joint", "F Upper rearward", "Second Ball Joint"},
                                 {"T Upper chassis", "S Upper axle", "A Lower chassis", "E Lower axis"}};
  const char* lowerRows[2][4] = {{"A Lower forward", "B Lower Ball Joint", "C Lower rearward", "Second Ball Joint"},
                                 {"T Upper chassis", "S Upper axle", "A Lower chassis", "E Lower axis"}};
  for (std::size_t r = 0; r < 4; ++r) {
    UpperPanel.Rows[r].Point->setText(upperRows[rear ? 1 : 0][r]);
    LowerPanel.Rows[r].Point->setText(lowerRows[rear ? 1 : 0][r]);
  }
  for (tPanel* panel : {&UpperPanel, &LowerPanel}) {
    // The fourth row, the one named with a 5, is shown only when the layout has pairs; its labels
    // are still filled in while hidden.
    tRow& fifth = panel->Rows[3];
    fifth.Point->setVisible(pairs);
    for (std::size_t k = 0; k < 3; ++k) {
      fifth.Static[k]->setVisible(pairs);
      fifth.Swapped[k]->setVisible(pairs);
    }
    panel->LeftBox->setVisible(!rear);
    panel->RightBox->setVisible(!rear);
  }
  ShowPoints(false);
  // setChecked does not emit clicked, so the swap is run by hand here to fill the right-hand
  // columns for the cleared boxes.
  CheckBoxClick();
  ready_ = true;
}

void TGeoSwapForeAftForm::FormResize() {
  // The buttons keep 8 from the right edge. At the minimum width of 640 they start at 552, just
  // clear of the panels, which end at 8 + 536 = 544.
  AcceptButton->setGeometry(width() - 88, 16, 80, 25);
  CancelButton->setGeometry(width() - 88, 48, 80, 25);
}

// The upper panel shows slots 5 to 8, the lower one slots 1 to 4.
void TGeoSwapForeAftForm::ShowPoints(bool swapped) {
  for (const auto& [panel, first] : {std::pair{&UpperPanel, 5}, std::pair{&LowerPanel, 1}})
    for (std::size_t r = 0; r < 4; ++r) {
      // Row r = 2 of the lower panel reads slot 1 + 2 = 3, the point captioned "C Lower rearward"
      // on a front suspension.
      const tGeoPoint& p = (swapped ? Swap.W : Swap.S)[static_cast<std::size_t>(first) + r];
      const std::array<QLabel*, 3>& labels = swapped ? panel->Rows[r].Swapped : panel->Rows[r].Static;
      labels[0]->setText(Q(RealToText10(p.X)));
      labels[1]->setText(Q(RealToText10(p.Y)));
      labels[2]->setText(Q(RealToText10(p.Z)));
    }
}

// Passes the state of all six boxes, not just the one clicked, and then shows the points in W.
void TGeoSwapForeAftForm::CheckBoxClick() {
  tSwapChoice c;
  c.Upper = UpperPanel.SwapBox->isChecked();
  c.UpperLeft = UpperPanel.LeftBox->isChecked();
  c.UpperRight = UpperPanel.RightBox->isChecked();
  c.Lower = LowerPanel.SwapBox->isChecked();
  c.LowerLeft = LowerPanel.LeftBox->isChecked();
  c.LowerRight = LowerPanel.RightBox->isChecked();
  Swap.Swap(c);
  ShowPoints(true);
}

void TGeoSwapForeAftForm::AcceptButtonClick() {
  // The only place where the form changes Record, so Cancel has nothing to undo. It comes before
  // CloseForm so that the caller finds the swapped points once the form has closed.
  Swap.WriteBack(Record);
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

void TGeoSwapForeAftForm::CancelButtonClick() {
  Accepted = false;
  CloseForm(QDialog::Rejected);
}

#include "moc_swap_fore_aft_form.cpp"
