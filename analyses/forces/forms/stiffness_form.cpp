/*
 * Lays out a window on the stiffness model and passes the user's choices to it. The constructor
 * builds the same panels for both sides and enters each value label in Labels under a name that
 * starts with the side. The model writes its texts under the same names, and ShowValues carries
 * them to the screen together with the listing. A new spring rate, a change of move or a detail
 * calculation goes to the model first and then through ShowValues. FormActivate has to run before
 * this works: until it sets ready_, the rate boxes, the radio groups and the drawing do nothing.
 */
#include "analyses/forces/forms/stiffness_form.h"

#include <QFontDialog>

#include "analyses/forces/forms/force_form_support.h"
#include "core/formatting.h"
#include "core/forms/memo_lines.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/controls/drawing_font_question.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A row of a panel: caption, value label (nullptr: the spring-rate box) and the label of
// its unit beside it (nullptr: a ratio or a stiffness, which has none).
struct tStiffnessRow {
  const char *caption, *value, *units;
};
// The order counts: the constructor loops over exactly seven rows and sets its calc labels by row
// number, 4 for Ride Stiffness, 5 for Roll Motion ratio and 6 for Roll Stiffness. A row added or
// moved here needs those numbers changed too.
const tStiffnessRow kSideRows[] = {{"Dynamic Spring", "DynSpringValueLabel", "DynSpringUnitsLabel"},
                                   {"Dynamic Load", "DynLoadValueLabel", "DynLoadUnitsLabel"},
                                   {"Ride Motion ratio", "SpringRideRateLabel", nullptr},
                                   {"Spring rate", nullptr, "SpringRateUnitsLabel"},
                                   {"Ride Stiffness", "LoadRideRateLabel", nullptr},
                                   {"Roll Motion ratio", "SpringRollRateLabel", nullptr},
                                   {"Roll Stiffness", "LoadRollRateLabel", nullptr}};
const tStiffnessRow kIndepRows[] = {{"Lateral Track", "TrackValueLabel", "TrackUnitsLabel"},
                                    {"Travel per degree", "TravelValueLabel", "TravelUnitsLabel"},
                                    {"Roll Motion ratio", "RollEstValueLabel", nullptr}};
// Where a row's unit stands: after its value, where the calc labels stand in other rows.
constexpr int kUnitsLeft = 190, kUnitsWidth = 64;
// Column 0 is the caption, columns 1 and 2 the names of the labels placed at x = 116 and x = 190.
const char* const kSolidRows[][3] = {{"Direct load", "DirectValueLabel", "Direct3dLabel"},
                                     {"Opposite load", "OppoValueLabel", "Oppo3dLabel"},
                                     {"Total load", "TotalValueLabel", "Total3dLabel"}};
// The height is 20 for the heading and eight rows of 22, together 196: the seven captioned rows
// and one more below them for CheckLabel.
constexpr int kRow = 22, kPanelWidth = 256, kPanelHeight = 20 + 8 * kRow;

}  // namespace

TGeoStiffnessForm::TGeoStiffnessForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoStiffnessForm");
  setWindowTitle("GeoStiffnessForm");
  KeepStateIn(SharedAnalysisState());
  resize(800, 600);
  SetMinimumSizeWarning(640, 480);
  // Side 0 is the right and side 1 the left, here and in the calls to the model. The left panels
  // stand at x = 8 and the right ones at 8 + 256 + 8 = 272, so they end at 528, just before the
  // listing at 536.
  for (int side : {1, 0}) {
    const std::string word = side == 0 ? "Right" : "Left";
    const int x = side == 0 ? 8 + kPanelWidth + 8 : 8;
    auto* panel = new QWidget(this);
    panel->setObjectName(Q(word + "Panel"));
    panel->setGeometry(x, 8, kPanelWidth, kPanelHeight);
    NewHeading(panel, Q(word + " Side"), 4, 0, 120);
    // The unit caption of a row, named so that the model's text finds it.
    const auto units = [&](QWidget* parent, const tStiffnessRow& row, int y) {
      // The calc labels use the same x of 190, so a row that has one must have no unit, or the two
      // would lie on top of each other.
      if (!row.units) return;
      const std::string name = word + row.units;
      QLabel* label = NewCaption(parent, "", kUnitsLeft, y, kUnitsWidth);
      label->setObjectName(Q(name));
      Labels[name] = label;
    };
    for (int i = 0; i < 7; ++i) {
      const int y = 20 + i * kRow;
      NewCaption(panel, kSideRows[i].caption, 4, y, 110);
      units(panel, kSideRows[i], y);
      // The row without a value label is the spring rate, which gets an edit box in the same
      // place.
      if (kSideRows[i].value) {
        const std::string name = word + kSideRows[i].value;
        Labels[name] = NewValueLabel(panel, name, {116, y, 70, 18});
      } else {
        auto* edit = new TNumberEdit(panel);
        edit->setObjectName(Q(word + "SpringRateEdit"));
        edit->setGeometry(116, y, 70, 20);
        (side == 0 ? RightSpringRateEdit : LeftSpringRateEdit) = edit;
        connect(edit, &TNumberEdit::ValueEdited, this, [this, side](double rate) {
          if (!ready_) return;
          Stiffness.SetSpringRate(side, rate);
          ShowValues();
        });
      }
    }
    // The calc labels beside and below the ride and roll stiffness.
    for (const auto& [name, row] : {std::pair{"CalcRideLabel", 4}, std::pair{"CalcSquareLabel", 5},
                                    std::pair{"CalcRollLabel", 6}, std::pair{"CheckLabel", 7}}) {
      // Row 7 gives y = 20 + 7 * 22 = 174, so CheckLabel ends at 192, still inside the panel's
      // 196.
      const std::string full = word + name;
      Labels[full] = NewValueLabel(panel, full, {190, 20 + row * kRow, 64, 18});
    }
    (side == 0 ? RightPanel : LeftPanel) = panel;

    auto* indep = new QWidget(this);
    indep->setObjectName(Q(word + "IndepPanel"));
    indep->setGeometry(x, 8 + kPanelHeight + 4, kPanelWidth, 4 * kRow + 4);
    NewHeading(indep, "Independent suspension", 4, 0, 200);
    for (int i = 0; i < 3; ++i) {
      NewCaption(indep, kIndepRows[i].caption, 4, 20 + i * kRow, 110);
      units(indep, kIndepRows[i], 20 + i * kRow);
      const std::string name = word + kIndepRows[i].value;
      Labels[name] = NewValueLabel(indep, name, {116, 20 + i * kRow, 70, 18});
    }
    (side == 0 ? RightIndepPanel : LeftIndepPanel) = indep;

    // The solid-axle panel has the same place as the independent one; FormActivate shows one of
    // the two by the axle type.
    auto* solid = new QWidget(this);
    solid->setObjectName(Q(word + "SolidPanel"));
    solid->setGeometry(x, 8 + kPanelHeight + 4, kPanelWidth, 4 * kRow + 4);
    NewHeading(solid, "Solid Rear-Axle", 4, 0, 110);
    NewCaption(solid, "3-D calc", 190, 0, 64);
    for (int i = 0; i < 3; ++i) {
      NewCaption(solid, kSolidRows[i][0], 4, 20 + i * kRow, 110);
      for (int k = 1; k <= 2; ++k) {
        const std::string name = word + kSolidRows[i][k];
        Labels[name] = NewValueLabel(solid, name, {k == 1 ? 116 : 190, 20 + i * kRow, 70, 18});
      }
    }
    (side == 0 ? RightSolidPanel : LeftSolidPanel) = solid;
  }
  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  // The items stand in the order of the side numbers, so the item index can be handed to the model
  // as the side.
  SideRadioGroup = new TRadioGroup("Side", {"Right", "Left"}, Qt::Vertical, ButtonPanel);
  SideRadioGroup->setObjectName("SideRadioGroup");
  SideRadioGroup->setGeometry(0, 0, 80, 64);
  MoveRadioGroup = new TRadioGroup("Move", {"Ride", "Roll"}, Qt::Vertical, ButtonPanel);
  MoveRadioGroup->setObjectName("MoveRadioGroup");
  MoveRadioGroup->setGeometry(0, 68, 80, 64);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  FontButton = NewButton("FontButton", "&Font");
  DetailButton = NewButton("DetailButton", "Detail");
  PrintButton = NewButton("PrintButton", "Print");
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) Stiffness.RedrawPaintBox(canvas, PaintBox1->width(), PaintBox1->height());
  };
  Memo1 = NewListingMemo(this);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(FontButton, &QPushButton::clicked, this, [this] { FontButtonClick(); });
  connect(DetailButton, &QPushButton::clicked, this, [this] { DetailButtonClick(); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButtonClick(); });
  // The side chosen here changes only the drawing, so a repaint is enough; the move mode below
  // goes through ShowValues because the labels and the listing are shown again as well.
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    Stiffness.SetShowSide(SideRadioGroup->ItemIndex());
    PaintBox1->update();
  });
  connect(MoveRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    Stiffness.SetMoveMode(MoveRadioGroup->ItemIndex());
    ShowValues();
  });
}

void TGeoStiffnessForm::FormActivate() {
  // With ready_ off, resetting the radio groups below cannot send a choice to the model before
  // Activate has run.
  ready_ = false;
  setWindowTitle(Q("Stiffness Analysis of " + Stiffness.Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  const bool solid = Stiffness.Record.RearAxle_Type;
  for (QWidget* p : {LeftIndepPanel, RightIndepPanel}) p->setVisible(!solid);
  for (QWidget* p : {LeftSolidPanel, RightSolidPanel}) p->setVisible(solid);
  SideRadioGroup->SetItemIndex(0);
  MoveRadioGroup->SetItemIndex(0);
  Stiffness.Activate();
  for (int side : {0, 1}) {
    // The boxes are filled after Activate because their texts come from the model's Labels. The
    // lookup uses at(), which throws if the model has written no entry for the box.
    TNumberEdit* edit = side == 0 ? RightSpringRateEdit : LeftSpringRateEdit;
    edit->ShowValue(Stiffness.Sides[static_cast<std::size_t>(side)].SpringRate,
                    Q(Stiffness.Labels.at(StiffnessLabelName(side, "SpringRateEdit"))));
  }
  ready_ = true;
  ShowValues();
}

void TGeoStiffnessForm::FormDeactivate() { Stiffness.Deactivate(); }

// The visibility is set after the texts, so these two labels end up as decided here whatever
// ShowCheckedLabels did with them. Both names must exist for both sides, since at() throws on a
// missing one.
void TGeoStiffnessForm::ShowValues() {
  ShowCheckedLabels(Labels, Stiffness.Labels, {});
  for (const char* side : {"Left", "Right"}) {
    Labels.at(std::string(side) + "CalcSquareLabel")->setVisible(Stiffness.ShowCalcSquare);
    Labels.at(std::string(side) + "CheckLabel")->setVisible(true);
  }
  SetMemoLines(*Memo1, Stiffness.Memo);
  PaintBox1->update();
}

void TGeoStiffnessForm::DetailButtonClick() {
  // The listing is asked for only while the memo can be seen, which FormResize allows from a width
  // of 800.
  Stiffness.ComputeDetail3d(Memo1->isVisible());
  ShowValues();
}

void TGeoStiffnessForm::PrintButtonClick() {
  // The memo is filled (and placed to be read) whatever the form's width.
  Memo1->setGeometry(8, 8, width() - 31, height() - 100);
  Stiffness.ComputeDetail3d(true);
  // ShowValues copies the model's listing into Memo1, so it must come before the print window,
  // which is given that memo itself and not a copy of its text.
  ShowValues();
  TPrintText print(this);
  print.PassMemo = Memo1;
  platform::ShowModal(print);
  // Puts the memo back in its column, or hides it again on a narrow form.
  FormResize();
}

void TGeoStiffnessForm::FontButtonClick() {
  const platform::Font& font = PaintBox1->CanvasFont;
  platform::ShowMessage("Current primary PaintBox font is " + font.name + "\nFont size is " +
                        std::to_string(font.size));
  // QFont needs a point size above zero, so a font without one opens the dialog at 8.
  QFont current(Q(font.name), font.size > 0 ? font.size : 8);
  QFontDialog dialog(current, this);
  dialog.setObjectName("FontDialog1");
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  const QFont chosen = dialog.currentFont();
  const std::string name = chosen.family().toStdString();
  // A refused font leaves both the name and the size of the drawing font unchanged.
  if (!AcceptDrawingFont(name)) return;
  PaintBox1->CanvasFont.name = name;
  // QFont gives -1 as the point size of a font set in pixels; the old size then stays.
  if (chosen.pointSize() > 0) PaintBox1->CanvasFont.size = chosen.pointSize();
  PaintBox1->update();
}

// The buttons follow the right edge, and the lower limits of 10 keep the sizes positive on a small
// form. At 800 by 600 the buttons start at 704, the memo is 152 wide and ends at 688, and the
// drawing is 769 by 177. Below a width of 800 the memo would be too narrow to read and is hidden.
void TGeoStiffnessForm::FormResize() {
  const int left = width() - 96;
  ButtonPanel->setGeometry(left, 8, 88, 136);
  int y = 150;
  for (QPushButton* b : {DoneButton, HelpButton, FontButton, DetailButton, PrintButton}) {
    b->setGeometry(left, y, 80, 25);
    y += 30;
  }
  PaintBox1->setGeometry(8, 376, std::max(width() - 31, 10), std::max(height() - 423, 10));
  Memo1->setGeometry(536, 8, std::max(width() - 648, 10), 353);
  Memo1->setVisible(width() >= 800);
}

#include "moc_stiffness_form.cpp"
