/*
 * Lets the user choose two points of a corner, shows the analysis of them in a table of labels and
 * draws them in a paint box. A change of member, side, origin or point runs PerformAnalysis, which
 * refills the stored result and the labels and then asks for a repaint. View, Frame and scale
 * choices change only the stored drawing settings and repaint from the same result. Painting
 * happens later, in Paint, which picks the shaded or the 2-D drawing from those stored values.
 * FormSetUp resets everything and holds the controls' handlers back until it has finished.
 */
#include "analyses/parts/forms/auxiliary_form.h"

#include <charconv>

#include "core/forms/form_controls.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"
#include "views/solid_sketch.h"

namespace {

using namespace auxiliary;

constexpr int kRow = 17, kNameWidth = 200, kValueWidth = 80, kLastPoint = 200;

// Value columns begin 4 pixels after the names. Row 2, column 1 is at 284, 34 and measures 76 by
// 16, leaving small gaps between neighbours.
QRect Cell(int row, int column) { return {kNameWidth + 4 + column * kValueWidth, row * kRow, kValueWidth - 4, kRow - 1}; }
QRect Name(int row) { return {0, row * kRow, kNameWidth, kRow - 1}; }

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption, int top) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(0, top, 96, 17);
  return box;
}

// The number a point text begins with (up to its first blank), when it names a point.
bool LeadingPoint(const std::string& text, int& point) {
  // Without a blank, find gives npos and the whole text is taken.
  const std::string head = text.substr(0, text.find(' '));
  int n = 0;
  const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), n);
  // The whole head must be a number from 0 to 200: "12 Upper" gives 12, while "12a", "201" and an
  // empty text are refused and leave point as it was.
  if (head.empty() || error != std::errc() || end != head.data() + head.size() || n < 0 || n > kLastPoint) return false;
  point = n;
  return true;
}

}  // namespace

TAuxiliaryForm::TAuxiliaryForm(QWidget* parent) : TAnalysisFrameForm("TAuxiliaryForm", parent) {
  setObjectName("AuxiliaryForm");
  setWindowTitle("Auxiliary Analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Paint(canvas); };
  // The choices: the member, the side and the origin.
  AuxRadioGroup = NewGroup(this, "AuxRadioGroup", "Auxiliary", {"Spring", "Shock", "Data Pot", "Any points"},
                           {8, 4, 220, 70}, 2);
  SideRadioGroup->setParent(this);
  SideRadioGroup->setGeometry(232, 4, 90, 70);
  CoordinatesRadioGroup = NewGroup(this, "CoordinatesRadioGroup", "Coordinates",
                                   {"&Program", "&User or user-defined origin"}, {326, 4, 210, 70});
  PickPanels = NewPanel(this, "PickPanels", {8, 80, 600, 26});
  PointOneComboBox = new QComboBox(PickPanels);
  PointTwoComboBox = new QComboBox(PickPanels);
  for (QComboBox* box : {PointOneComboBox, PointTwoComboBox}) {
    box->setEditable(true);
    // Typed text is used for the choice but is not added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
  }
  PointOneComboBox->setObjectName("PointOneComboBox");
  PointOneComboBox->setGeometry(0, 0, 294, 24);
  PointTwoComboBox->setObjectName("PointTwoComboBox");
  PointTwoComboBox->setGeometry(300, 0, 294, 24);
  // The results: the two points static and solved, their differences and lengths.
  DataPanel = NewPanel(this, "DataPanel", {8, 110, 530, 10 * kRow + 2});
  const char* heads[] = {"X", "Y", "Z", "Length"};
  for (int k = 0; k < 4; ++k) NewLabel(DataPanel, QString("Head%1Label").arg(k), heads[k], Cell(0, k));
  int row = 1;
  for (const char* state : {"Static", "Dynamic"}) {
    for (const char* point : {"One", "Two"}) {
      // The object names are put together here, as in StaticPointOneLabel or DynamicDifXLabel, and
      // PerformAnalysis finds the labels by them. A changed name would leave its label empty
      // without any message.
      NewLabel(DataPanel, QString(state) + "Point" + point + "Label", "", Name(row));
      for (int k = 0; k < 3; ++k)
        NewLabel(DataPanel, QString(state) + point + QString("XYZ")[k] + "Label", "", Cell(row, k), tLabelFont::Fixed);
      ++row;
    }
    NewLabel(DataPanel, QString(state) + "DifCaption", QString(state) + " difference", Name(row));
    for (int k = 0; k < 3; ++k)
      NewLabel(DataPanel, QString(state) + "Dif" + QString("XYZ")[k] + "Label", "", Cell(row, k), tLabelFont::Fixed);
    NewLabel(DataPanel, QString(state) + "LengthLabel", "", Cell(row, 3), tLabelFont::Fixed);
    ++row;
  }
  NewLabel(DataPanel, "ChangeCaption", "Change", Name(row));
  for (int k = 0; k < 3; ++k) NewLabel(DataPanel, QString("ChangeDif") + QString("XYZ")[k] + "Label", "", Cell(row, k), tLabelFont::Fixed);
  NewLabel(DataPanel, "ChangeLengthLabel", "", Cell(row, 3), tLabelFont::Fixed);
  NewLabel(DataPanel, "AttachLabel", "", {0, (row + 1) * kRow, 520, kRow - 1});
  NewLabel(DataPanel, "DerivativeLabel", "", {0, (row + 2) * kRow, 520, kRow - 1});
  // Row is 7 here: one heading row, three static and three dynamic rows come before it. With the
  // change, attachment and derivative rows that makes 10 rows, or 170 pixels.
  DataPanel->resize(DataPanel->width(), (row + 3) * kRow);
  // The drawing choices in the column.
  // Short enough to end above the drawing, which reaches under the column.
  DrawPanel = NewPanel(this, "DrawPanel", {0, 0, 96, 214});
  DrawRadioGroup = NewGroup(DrawPanel, "DrawRadioGroup", "View", {"Rear", "Side", "Plan", "3-Views"}, {0, 0, 96, 92});
  SolidModelCheckBox = NewCheck(DrawPanel, "SolidModelCheckBox", "Solid-Model\ngraphics", 94);
  SolidModelCheckBox->resize(96, 30);
  VehicleCheckBox = NewCheck(DrawPanel, "VehicleCheckBox", "Frame", 126);
  ShowScaleCheckBox = NewCheck(DrawPanel, "ShowScaleCheckBox", "Show Scale", 144);
  ExplainScaleButton = new QPushButton("E&xplain Scale", DrawPanel);
  ExplainScaleButton->setObjectName("ExplainScaleButton");
  ExplainScaleButton->setGeometry(0, 164, 96, 25);
  MultipleLabel->setParent(DrawPanel);
  MultipleLabel->setGeometry(0, 195, 48, 17);
  MultipleEdit->setParent(DrawPanel);
  MultipleEdit->setGeometry(50, 192, 46, 21);
  // Qt hides a widget when its parent is changed, so the controls moved from the base form have to
  // be shown again.
  for (QWidget* w : {static_cast<QWidget*>(SideRadioGroup), static_cast<QWidget*>(MultipleLabel),
                     static_cast<QWidget*>(MultipleEdit)})
    w->show();

  // Connects a radio group to the setting it stores and to a new analysis. Clicks are ignored
  // while the form is not ready or is being filled, and an index of -1, nothing selected, counts
  // as 0.
  const auto choose = [this](TRadioGroup* group, auto store) {
    connect(group, &TRadioGroup::Click, this, [this, group, store] {
      if (!Ready() || filling_) return;
      store(std::max(group->ItemIndex(), 0));
      PerformAnalysis();
    });
  };
  choose(AuxRadioGroup, [this](int i) { choice_.Member = i; });
  choose(CoordinatesRadioGroup, [this](int i) { choice_.UserOrigin = i == 1; });
  // The picked numbers are kept in AuxiliaryPoints and not in choice_, so the reset of choice_ in
  // FormSetUp leaves them alone. The signal comes with each change of the text, so typing takes
  // effect at once.
  connect(PointOneComboBox, &QComboBox::currentTextChanged, this,
          [this] { PointComboChange(PointOneComboBox, AuxiliaryPoints.PointOne); });
  connect(PointTwoComboBox, &QComboBox::currentTextChanged, this,
          [this] { PointComboChange(PointTwoComboBox, AuxiliaryPoints.PointTwo); });
  connect(DrawRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!Ready() || filling_) return;
    drawing_.View = std::max(DrawRadioGroup->ItemIndex(), 0);
    // The shaded model has no three-view layout.
    if (drawing_.View == ThreeViews) {
      // Cleared by hand because setChecked does not emit clicked, the signal that the check box
      // handler listens to.
      solid_ = false;
      const QSignalBlocker quiet(SolidModelCheckBox);
      SolidModelCheckBox->setChecked(false);
    }
    if (solid_) RequestSolid();
    DrawViews();
  });
  connect(SolidModelCheckBox, &QCheckBox::clicked, this, [this] {
    if (!Ready()) return;
    solid_ = SolidModelCheckBox->isChecked();
    if (solid_) RequestSolid();
    DrawViews();
  });
  connect(VehicleCheckBox, &QCheckBox::clicked, this, [this] {
    if (!Ready()) return;
    // A repaint is enough: the chassis movement is applied to the static points while drawing and
    // does not enter the result.
    drawing_.Frame = VehicleCheckBox->isChecked();
    DrawViews();
  });
  connect(ShowScaleCheckBox, &QCheckBox::clicked, this, [this] {
    if (!Ready()) return;
    drawing_.ShowScale = ShowScaleCheckBox->isChecked();
    DrawViews();
  });
  connect(ExplainScaleButton, &QPushButton::clicked, this, [this] {
    const auto texts = ExplainScale(Record, result_, Multiple(), PaintBox1->width(), PaintBox1->height(), drawing_.View);
    // Gathers the three texts into a single box.
    platform::InOneBox([&] {
      for (const std::string& text : texts) platform::ShowMessage(text);
    });
  });
  StackColumn();
  ResizeForm();
}

// Brings the form to its starting state for the file in Record and File. The flag filling_ stays
// set while the controls change, so their handlers do nothing and the analysis runs once, at the
// end, with all choices in place.
void TAuxiliaryForm::FormSetUp() {
  filling_ = true;
  PaintBox1->CanvasFont = Font;
  choice_ = {};
  drawing_ = {};
  solid_ = false;
  for (QCheckBox* box : {SolidModelCheckBox, VehicleCheckBox, ShowScaleCheckBox}) box->setChecked(false);
  for (QComboBox* box : {PointOneComboBox, PointTwoComboBox}) {
    const QSignalBlocker quiet(box);
    box->clear();
    // Without a file the lists stay empty; points with an empty name are left out of them.
    if (File)
      for (int n = 0; n <= kLastPoint; ++n)
        if (const std::string name = PointName(*File, n); !name.empty()) box->addItem(QString::fromStdString(name));
    // Qt makes the first item added to an empty box current, so the selection and the text are
    // cleared afterwards.
    box->setCurrentIndex(-1);
    box->setEditText("");
  }
  AuxRadioGroup->SetItemIndex(0);
  CoordinatesRadioGroup->SetItemIndex(0);
  // A rear axle opens in the side view, anything else in the rear view. This must come after the
  // reset of drawing_ above, which would wipe it.
  drawing_.View = Record.RearAxle_Type ? Side : Rear;
  DrawRadioGroup->SetItemIndex(drawing_.View);
  filling_ = false;
  PerformAnalysis();
}

void TAuxiliaryForm::PerformAnalysis() {
  choice_.RightSide = RightSide();
  // A member that is not used and also sits on a special attachment is said in one box.
  platform::InOneBox([this] { result_ = auxiliary::PerformAnalysis(Record, choice_); });
  for (const auto& [name, text] : ResultLabels(result_))
    if (auto* label = DataPanel->findChild<QLabel*>(QString::fromStdString(name))) label->setText(QString::fromStdString(text));
  // What fitting the range says, said here once rather than at every paint.
  EstimateScale(result_, drawing_.View, PaintBox1->width(), PaintBox1->height());
  DrawViews();
}

void TAuxiliaryForm::PointComboChange(QComboBox* box, int& point) {
  if (!Ready() || filling_) return;
  // The return value is not needed: text that names no point keeps the earlier number, and the
  // analysis runs again with it. Typing "12" first analyses point 1, then point 12.
  LeadingPoint(box->currentText().toStdString(), point);
  PerformAnalysis();
}

void TAuxiliaryForm::RequestSolid() {
  // True lets the reason for a missing model be told here, at the user's request, while painting
  // passes false.
  if (File) SolidModelReady(*File, true);
}

void TAuxiliaryForm::DrawViews() {
  // The multiple is read now and stored, because Paint runs later and uses only what drawing_
  // holds.
  drawing_.Multiple = Multiple();
  PaintBox1->Invalidate();
}

void TAuxiliaryForm::Paint(platform::Canvas& canvas) {
  // With no file to take a model from, the 2-D drawing is used even when the shaded one is chosen.
  if (solid_ && File) {
    DrawAuxiliarySolid(*File, result_, drawing_, canvas);
    // Remembered for the scale texts of the 2-D view, which print it beside the current multiple.
    drawing_.SolidMultiple = drawing_.Multiple;
  } else {
    DrawAuxiliaryView(Record, result_, drawing_, canvas);
  }
}

#include "moc_auxiliary_form.cpp"
