/*
 * Edits the left and right springs, the swaybar, the third spring and the tire stiffness held in
 * Editor. The constructor builds the controls empty and FormActivate fills them, so the caller
 * sets Editor.Record before showing the form. panelsFilled_ holds back painting and graph clicks
 * until that is done, and handlersActive_ makes the guarded handlers ignore what the form itself
 * writes. A typed number goes through StoreEdit to Editor.Store, while a change to a whole spring
 * (check box, file, sub-editor) ends in FillSpringPanel, which reads the element back. FormResize
 * shares out the room and decides whether the graphs are shown.
 */
#include "analyses/forces/forms/edit_forces_form.h"

#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QMouseEvent>
#include <algorithm>

#include "analyses/forces/forms/edit_bump_rubbers_form.h"
#include "analyses/forces/forms/edit_compound_form.h"
#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelpContext = 640;
constexpr int kMinimumSide = 640;
// The spring plot's least height: its two caption lines over room for the curve.
constexpr int kLeastPlot = 100;

// The rate panel goes below the force panel only where the force panel, 19/40 of the
// plot, keeps the least height: else the plot shows the forces alone.
bool RatePanelFits(int plotHeight) { return plotHeight * 19 / 40 >= kLeastPlot; }

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* Caption(const QString& text, QWidget* parent, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  return label;
}

// The name is read only during the call, since Qt makes its own string of it; callers may
// therefore pass the c_str() of a temporary, as the spring panels do.
TNumberEdit* NumberEdit(const char* name, QWidget* parent, int x, int y, int width = 70) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(x, y, width, 21);
  return edit;
}

void Show(TNumberEdit* edit, double value) { edit->ShowValue(value, Q(BoxText(value))); }

std::string SideName(tForcesSide side) { return side == tForcesSide::Left ? "Left" : "Right"; }

}  // namespace

// Only creates and connects; no value is read from Editor here except inside handlers that run
// later. The top buttons and the outer panels get their positions in FormResize.
TEditForcesForm::TEditForcesForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("EditForcesForm");
  HelpContext = kHelpContext;
  // One string with the bar-rate calculator it opens, carried by the settings between runs.
  KeepStateIn(FormStateString("GeoForcesParms"));
  // At this least width FormResize's width formula gives (640 - 46) / 2 = 297, the same figure it
  // falls back on for small windows.
  setMinimumSize(kMinimumSide, kMinimumSide);
  resize(900, 700);
  OptionLabel = new QLabel(this);
  OptionLabel->setObjectName("OptionLabel");
  QFont bold = OptionLabel->font();
  bold.setBold(true);
  bold.setPointSize(16);
  OptionLabel->setFont(bold);
  OptionLabel->setGeometry(8, 8, 300, 30);
  RateCheckBox = new QCheckBox("Show Spring RATE", this);
  RateCheckBox->setObjectName("RateCheckBox");
  HelpButton = NewButton("HelpButton", "&Help");
  CancelButton = NewButton("CancelButton", "Cancel");
  AcceptButton = NewButton("AcceptButton", "&Accept");
  SetEscapeButton(CancelButton);
  for (QWidget* top : std::initializer_list<QWidget*>{RateCheckBox, HelpButton, CancelButton, AcceptButton})
    top->resize(top == RateCheckBox ? 130 : 80, 25);
  // ShowRate is set before FormResize because the split between memo and graph depends on it. The
  // repaint is asked for separately, as a plot whose size stays the same would otherwise keep its
  // old picture.
  connect(RateCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    Editor.ShowRate = checked;
    FormResize();
    if (panelsFilled_)
      for (tSpringPanel& panel : Panels) panel.PaintBox->update();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  // The edits are already in Editor by now, so accepting only raises the flag that tells the
  // caller to take Editor.Record back.
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Editor.Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Editor.Accepted = false;
    CloseForm();
  });
  BuildSpringPanel(tForcesSide::Left);
  BuildSpringPanel(tForcesSide::Right);
  BuildLowerPanels();
}

// Builds one side's controls and connects them. The handlers capture the side, not the element,
// and ask Editor for the element at each call; those that use it directly check it for null first.
void TEditForcesForm::BuildSpringPanel(tForcesSide side) {
  const std::string s = SideName(side);
  // Puts the side in front, for object names and captions alike: "Panel" gives "LeftPanel" and "
  // spring name" gives "Left spring name".
  const auto name = [&](const char* rest) { return Q(s + rest); };
  tSpringPanel& p = PanelOf(side);
  p.Panel = new QFrame(this);
  p.Panel->setObjectName(name("Panel"));
  p.Panel->setFrameShape(QFrame::Panel);
  Caption(name(" spring name"), p.Panel, 8, 4);
  p.NameEdit = new QLineEdit(p.Panel);
  p.NameEdit->setObjectName(name("NameEdit"));
  p.NameEdit->setGeometry(8, 20, 120, 21);
  Caption("Simple Spring Rate", p.Panel, 140, 4);
  p.ForceEdit = NumberEdit((s + "ForceEdit").c_str(), p.Panel, 140, 20);
  // Its refusal names the side: both panels caption the box alike.
  p.ForceEdit->SetRange(
      PositiveNumber(side == tForcesSide::Left ? "The left simple spring rate" : "The right simple spring rate"));
  p.CompoundCheckBox = new QCheckBox("Compound spring", p.Panel);
  p.CompoundCheckBox->setObjectName(name("CheckBox"));
  p.CompoundCheckBox->setGeometry(8, 46, 140, 21);
  p.BumpRubberCheckBox = new QCheckBox("Extended Compound spring", p.Panel);
  p.BumpRubberCheckBox->setObjectName(name("BumpRubberCheckBox"));
  p.BumpRubberCheckBox->setGeometry(150, 46, 190, 21);
  p.OpenFileButton = new QPushButton(name(" Spring file").prepend("Open "), p.Panel);
  p.OpenFileButton->setObjectName(name("OpenFileButton"));
  p.OpenFileButton->setGeometry(8, 70, 160, 25);
  Caption("Displacement", p.Panel, 180, 74);
  p.ValueEdit = NumberEdit((s + "ValueEdit").c_str(), p.Panel, 260, 72);
  p.CompoundPanel = new QFrame(p.Panel);
  p.CompoundPanel->setObjectName(name("CompoundPanel"));
  p.ComboBox = new QComboBox(p.CompoundPanel);
  p.ComboBox->setObjectName(name("ComboBox"));
  // The numbers stay at one digit because the combo box handler reads only the first character of
  // the chosen text.
  for (int k = 0; k <= 9; ++k) p.ComboBox->addItem(QString::number(k) + " segment");
  p.ComboBox->setGeometry(8, 4, 90, 21);
  p.EditCompoundButton = new QPushButton("Edit Compound", p.CompoundPanel);
  // Here the side stands inside the name, as in "EditCompoundLeftButton", so the prefixing helper
  // can't build it.
  p.EditCompoundButton->setObjectName(Q((side == tForcesSide::Left ? "EditCompoundLeft" : "EditCompoundRight") +
                                        std::string("Button")));
  p.EditCompoundButton->setGeometry(104, 2, 100, 25);
  Caption("Adjust", p.CompoundPanel, 210, 6);
  p.AdjustEdit = NumberEdit((s + "AdjustEdit").c_str(), p.CompoundPanel, 250, 4, 60);
  p.EditBumpRubberButton = new QPushButton("Edit &Bump Rubber CSV file", p.CompoundPanel);
  p.EditBumpRubberButton->setObjectName(
      Q((side == tForcesSide::Left ? "EditBumpRubberLeft" : "EditBumpRubberRight") + std::string("Button")));
  p.EditBumpRubberButton->setGeometry(8, 32, 200, 25);
  connect(p.EditCompoundButton, &QPushButton::clicked, this, [this, side] { EditCompound(side); });
  connect(p.EditBumpRubberButton, &QPushButton::clicked, this, [this, side] {
    TGeoEditBumpRubbersForm form(this);
    EditElement(side, form);
  });
  p.Memo = new QPlainTextEdit(p.CompoundPanel);
  p.Memo->setObjectName(name("Memo"));
  p.Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  p.GraphPanel = new QFrame(p.CompoundPanel);
  p.GraphPanel->setObjectName(name("GraphPanel"));
  p.SummaryLabel = new QLabel(p.GraphPanel);
  p.SummaryLabel->setObjectName(name("SummaryLabel"));
  p.SummaryLabel->setGeometry(4, 4, 400, 20);
  p.PaintBox = new TPaintBox(p.GraphPanel);
  p.PaintBox->setObjectName(name("PaintBox"));
  // A paint can come before FormActivate has filled the panels, or for a graph that FormResize has
  // hidden; both are passed over.
  p.PaintBox->OnPaint = [this, side](platform::Canvas& canvas) {
    if (panelsFilled_ && PanelOf(side).GraphPanel->isVisible()) DrawSpringPanelGraph(side, canvas);
  };
  // Brings mouse presses on the plot to eventFilter, which moves the cursor there.
  p.PaintBox->installEventFilter(this);

  // textEdited comes from typing only, not from setText, so a name that FillSpringPanel writes is
  // not stored back into the element.
  connect(p.NameEdit, &QLineEdit::textEdited, this, [this, side](const QString& text) {
    if (!handlersActive_) return;
    if (tSpringForces* element = Editor.Element(side)) element->Name = text.toStdString();
  });
  // The panel is filled again because the choice also changes which controls are enabled or
  // visible and what the summary and graph show. The setChecked call in that filling does not emit
  // clicked, so it can't come back here.
  connect(p.CompoundCheckBox, &QCheckBox::clicked, this, [this, side](bool checked) {
    if (!handlersActive_) return;
    Editor.SetCompound(side, checked);
    FillSpringPanel(side);
  });
  connect(p.BumpRubberCheckBox, &QCheckBox::clicked, this, [this, side](bool checked) {
    if (!handlersActive_) return;
    Editor.SetExtended(side, checked);
    FillSpringPanel(side);
  });
  connect(p.ComboBox, &QComboBox::activated, this, [this, side](int) {
    if (!handlersActive_) return;
    const QString text = PanelOf(side).ComboBox->currentText();
    // Subtracting '0' turns the leading digit into its number: "7 segment" gives 7.
    if (!text.isEmpty()) platform::ShowMessage("GeoEditForces SegNumber is " + std::to_string(text[0].unicode() - '0'));
  });
  connect(p.OpenFileButton, &QPushButton::clicked, this, [this, side] { OpenSpringFile(side); });
  StoreEdit(p.ForceEdit, tForcesField::SimpleRate, side);
  StoreEdit(p.AdjustEdit, tForcesField::AdjustOffset, side);
  // The typed counterpart of a click on the plot: the number moves the element's cursor, and only
  // the plot needs redrawing.
  connect(p.ValueEdit, &TNumberEdit::ValueEdited, this, [this, side](double value) {
    if (!handlersActive_) return;
    if (tSpringForces* element = Editor.Element(side)) {
      element->SetCursorDisplacement(value);
      PanelOf(side).PaintBox->update();
    }
  });
}

void TEditForcesForm::BuildLowerPanels() {
  SwaybarPanel = new QFrame(this);
  SwaybarPanel->setObjectName("SwaybarPanel");
  SwaybarPanel->setFrameShape(QFrame::Panel);
  SwaybarPanel->resize(420, 130);
  Caption("Swaybar", SwaybarPanel, 8, 8);
  SwaybarEdit = NumberEdit("SwaybarEdit", SwaybarPanel, 70, 6);
  auto* calculator = new QFrame(SwaybarPanel);
  calculator->setObjectName("BarCalcPanel");
  calculator->setGeometry(150, 4, 260, 120);
  Caption("&Outer diam", calculator, 4, 6);
  OuterEdit = NumberEdit("OuterEdit", calculator, 90, 4);
  Caption("&Inner diam", calculator, 4, 30);
  InnerEdit = NumberEdit("InnerEdit", calculator, 90, 28);
  LengthLabel = Caption("&Length", calculator, 4, 54);
  LengthLabel->setObjectName("LengthLabel");
  // The text is replaced in FormActivate, and a label outside a layout does not grow with its
  // text, so it gets its full width now.
  LengthLabel->resize(84, 16);
  LengthEdit = NumberEdit("LengthEdit", calculator, 90, 52);
  Caption("&Arm length", calculator, 4, 78);
  ArmEdit = NumberEdit("ArmEdit", calculator, 90, 76);
  // A bar has a rate of 0 or more, a tube no wider hole than itself, and length and arm.
  SwaybarEdit->SetRange(NumberAtLeast(0.0, "The swaybar rate"));
  OuterEdit->SetRange(PositiveNumber("The outer diameter"));
  InnerEdit->SetRange(NumberAtLeast(0.0, "The inner diameter"));
  InnerEdit->PairWithMaximum(OuterEdit);
  LengthEdit->SetRange(PositiveNumber("The bar's length"));
  ArmEdit->SetRange(PositiveNumber("The arm length"));
  RateLabel = Caption("", calculator, 170, 6);
  RateLabel->setObjectName("RateLabel");
  RateLabel->resize(85, 16);
  ComputeButton = new QPushButton("Co&mpute", calculator);
  ComputeButton->setObjectName("ComputeButton");
  ComputeButton->setGeometry(170, 28, 80, 25);
  // The full calculator is reached by its class name, as the anti-roll-bar load dialog
  // reaches it; it is handed a copy of the record and gives nothing back.
  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    tAnalysisRequest request;
    request.Record = Editor.Record;
    ShowAnalysisDialog("TGeoBarRateForm", request);
  });
  ApplyButton = new QPushButton("A&pply", calculator);
  ApplyButton->setObjectName("ApplyButton");
  ApplyButton->setGeometry(170, 56, 80, 25);
  // Copies the last bar rate into the swaybar box. It relies on setText setting off the same
  // change as typing, which the StoreEdit connection below passes on; with handlersActive_ clear
  // nothing would be stored.
  connect(ApplyButton, &QPushButton::clicked, this, [this] {
    SwaybarEdit->setText(Q(BoxText(Editor.LastBarRate)));  // stored by its change
  });
  StoreEdit(SwaybarEdit, tForcesField::BarRate);
  for (const auto& [edit, field] : {std::pair{OuterEdit, tForcesField::Outer}, {InnerEdit, tForcesField::Inner},
                                    {LengthEdit, tForcesField::Length}, {ArmEdit, tForcesField::Arm}}) {
    // Qt calls slots in the order they were connected, so the new dimension is stored before
    // ShowBarRate computes with it. Swapped, the label would show the rate for the previous value.
    StoreEdit(edit, field);
    connect(edit, &TNumberEdit::ValueEdited, this, [this] {
      if (handlersActive_) ShowBarRate();
    });
  }

  ThirdSpringPanel = new QFrame(this);
  ThirdSpringPanel->setObjectName("ThirdSpringPanel");
  ThirdSpringPanel->setFrameShape(QFrame::Panel);
  ThirdSpringPanel->resize(200, 34);
  Caption("Third spring", ThirdSpringPanel, 8, 8);
  ThirdSpringEdit = NumberEdit("ThirdSpringEdit", ThirdSpringPanel, 90, 6);
  StoreEdit(ThirdSpringEdit, tForcesField::ThirdRate);

  TirePanel = new QFrame(this);
  TirePanel->setObjectName("TirePanel");
  TirePanel->setFrameShape(QFrame::Panel);
  TirePanel->resize(300, 130);
  Caption("Tire Stiffness to Vertical Load", TirePanel, 8, 4);
  TireUnitsLabel = Caption("", TirePanel, 8, 22);
  TireUnitsLabel->setObjectName("TireUnitsLabel");
  TireUnitsLabel->resize(280, 16);
  Caption("Left tire", TirePanel, 8, 46);
  LeftTireEdit = NumberEdit("LeftTireEdit", TirePanel, 80, 44);
  Caption("Right tire", TirePanel, 8, 72);
  RightTireEdit = NumberEdit("RightTireEdit", TirePanel, 80, 70);
  TireSquishCheckBox = new QCheckBox("Do &Tire Squish", TirePanel);
  TireSquishCheckBox->setObjectName("TireSquishCheckBox");
  TireSquishCheckBox->setGeometry(8, 98, 150, 21);
  StoreEdit(LeftTireEdit, tForcesField::LeftTire);
  StoreEdit(RightTireEdit, tForcesField::RightTire);
  connect(TireSquishCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (handlersActive_) Editor.Record.Tire_Deflection_Option = checked;
  });
}

// Connects a box to one field of Editor. What is stored is the box's text in force, not the number
// the signal carries. The side matters for the spring fields; the others leave it at its default,
// Left.
void TEditForcesForm::StoreEdit(TNumberEdit* edit, tForcesField field, tForcesSide side) {
  connect(edit, &TNumberEdit::ValueEdited, this, [this, edit, field, side] {
    if (handlersActive_) Editor.Store(field, side, edit->TextInForce().toStdString());
  });
}

void TEditForcesForm::ShowBarRate() { RateLabel->setText(Q(Editor.ComputeBarRate())); }

// Fills the whole form from Editor at each activation. Both flags are cleared first, so that
// half-filled panels are not painted and the writes below are not taken for edits; handlersActive_
// is set again only as the last step.
void TEditForcesForm::FormActivate() {
  CentreOnScreen();
  panelsFilled_ = false;
  handlersActive_ = false;
  setWindowTitle(Q(Editor.Caption()));
  // Comes before the calculator's captions, boxes and rate are read from Editor further down.
  Editor.StartBarCalculator();
  LengthLabel->setText(Q(Editor.LengthCaption()));
  OptionLabel->setText(Q(Editor.OptionLabel()));
  for (tSpringPanel& panel : Panels) panel.ValueEdit->ShowValue(0.0, "  0.000");
  Show(OuterEdit, Editor.Outer);
  Show(InnerEdit, Editor.Inner);
  Show(LengthEdit, Editor.Length);
  Show(ArmEdit, Editor.Arm);
  ShowBarRate();
  Show(LeftTireEdit, Editor.Record.Tire_Stiffness_Left);
  Show(RightTireEdit, Editor.Record.Tire_Stiffness_Right);
  TireSquishCheckBox->setChecked(Editor.Record.Tire_Deflection_Option);
  TireUnitsLabel->setText(Q(Editor.TireUnits()));
  // setChecked does not emit clicked, so the check box can't clear ShowRate by itself; the two are
  // reset together to stay in step.
  Editor.ShowRate = false;
  RateCheckBox->setChecked(false);
  // Set before the filling, which asks for repaints. handlersActive_ is still clear, and
  // FillSpringPanel puts it back to what it found, so the handlers stay off through all three
  // calls.
  panelsFilled_ = true;
  FillSpringPanel(tForcesSide::Left);
  FillSpringPanel(tForcesSide::Right);
  FillBarAndThirdPanels();
  handlersActive_ = true;
}

// Writes one element into its panel; with no element the panel is left as it is. It is called both
// while the form is being filled and from live handlers, so it saves handlersActive_ and restores
// it at the end instead of simply setting it.
void TEditForcesForm::FillSpringPanel(tForcesSide side) {
  tSpringForces* element = Editor.Element(side);
  if (element == nullptr) return;
  tSpringPanel& p = PanelOf(side);
  const bool kept = handlersActive_;
  handlersActive_ = false;
  p.NameEdit->setText(Q(element->GetSpringName()));
  p.CompoundCheckBox->setChecked(element->UseCompound);
  p.BumpRubberCheckBox->setChecked(element->UseBumpRubbers);
  Show(p.ForceEdit, element->SimpleRate);
  Show(p.AdjustEdit, element->AdjustOffset);
  p.CompoundPanel->show();
  // The simple rate can be typed only while the spring is not compound; the button for editing the
  // compound portions is shown only while it is.
  p.ForceEdit->setEnabled(!element->UseCompound);
  p.EditCompoundButton->setVisible(element->UseCompound);
  if (element->UseCompound) {
    // EditSpring fills the list passed to it, and each entry becomes a line of the memo.
    tStringList lines;
    element->EditSpring(lines);
    p.Memo->clear();
    for (const std::string& line : lines) p.Memo->appendPlainText(Q(line));
  }
  // The call hands back the range first and the kind second, but the label reads kind, then range.
  std::string range, kind;
  element->DescribeSpring(range, kind);
  p.SummaryLabel->setText(Q(kind + range));
  p.PaintBox->update();
  handlersActive_ = kept;
}

// Shows the swaybar and third-spring panels only if the record wants them; a hidden panel's box is
// not refilled. Unlike FillSpringPanel it does not clear handlersActive_ itself: FormActivate
// calls it while the flag is still clear.
void TEditForcesForm::FillBarAndThirdPanels() {
  const TSuspensionGeometryRecord& g = Editor.Record;
  SwaybarPanel->setVisible(g.Want_Swaybar);
  if (g.Want_Swaybar) Show(SwaybarEdit, g.Swaybar_Rate);
  ThirdSpringPanel->setVisible(g.Want_Third_Spring);
  if (g.Want_Third_Spring) Show(ThirdSpringEdit, g.Third_Spring_Rate);
  TirePanel->show();
}

// A sub-editor gets copies of the record and of the panel's element; an accepted one
// gives both back. The panel is filled again when it closes, accepted or not.
template <class Form>
void TEditForcesForm::EditElement(tForcesSide side, Form& form) {
  // Form can be any dialog whose Editor has Record, Spring and Accepted, as the compound and the
  // bump rubber forms do. Without an element the dialog is not opened.
  tSpringForces* element = Editor.Element(side);
  if (element == nullptr) return;
  form.Editor.Record = Editor.Record;
  form.Editor.Spring = *element;
  platform::ShowModal(form);
  if (form.Editor.Accepted) {
    // The record goes back first, then the element is looked up afresh and gets the edited spring.
    // Being written last, the spring can't be overlaid by the record's assignment.
    Editor.Record = form.Editor.Record;
    *Editor.Element(side) = form.Editor.Spring;
  }
  FillSpringPanel(side);
}

void TEditForcesForm::EditCompound(tForcesSide side) {
  TEditCompoundForm form(this);
  // The sub-editor's heading needs the side as well as the option, so the text is set here before
  // the shared EditElement runs.
  form.Editor.OptionText = (side == tForcesSide::Left ? "Left " : "Right ") + Editor.OptionLabel();
  EditElement(side, form);
}

// Reads a chosen file straight into Editor's element, without the working copy that EditElement
// uses. Leaving the dialog without a choice changes nothing.
void TEditForcesForm::OpenSpringFile(tForcesSide side) {
  tSpringForces* element = Editor.Element(side);
  if (element == nullptr) return;
  const bool left = side == tForcesSide::Left;
  QFileDialog dialog(this, left ? "Open a LEFT Spring file" : "Open a RIGHT Spring file", QString(),
                     "*.SPR Spring file (*.SPR *.spr)");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // One existing file at most can be chosen, so the first entry is the whole selection; the check
  // for an empty list guards that first() call.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("SPR");
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // What the reader says of the file comes in one box.
  platform::InOneBox([&] { element->ReadSpringFile(dialog.selectedFiles().first().toStdString()); });
  // Runs whatever the reader reported, so the panel shows the element as the reading left it.
  FillSpringPanel(side);
}

void TEditForcesForm::DrawSpringPanelGraph(tForcesSide side, platform::Canvas& canvas) {
  tSpringForces* element = Editor.Element(side);
  if (element == nullptr) return;
  // A step that is not positive lets the graph take the element's own range.
  element->PrepareSpringGraph(-1.0, 1.0, -1.0);
  // The force curve keeps below the two caption lines the graph writes at its top: the
  // scale reaches as far above the highest force as the lines take of the plot.
  const int captions = 2 * (canvas.TextHeight("X") + 4);
  // The check box may be on while the plot is too low for two panels; then the forces alone are
  // drawn over the full height. At 211 pixels the force panel gets 211 * 19 / 40 = 100 and the
  // rates fit; at 210 it gets 99 and they don't.
  const bool rate = Editor.ShowRate && RatePanelFits(canvas.Height());
  const int plot = rate ? canvas.Height() * 19 / 40 : canvas.Height();
  // With a plot of 300, captions of 40 and forces from 0 to 260, the top rises by 260 * 40 / 260 =
  // 40 to 300, so 40 of 300 parts lie above the curve. The first condition keeps the divisor above
  // zero and leaves low plots alone; the second skips a flat range.
  if (plot > 2 * captions && element->ForceMax > element->ForceMin)
    element->ForceMax += (element->ForceMax - element->ForceMin) * captions / (plot - captions);
  element->DrawSpringGraph(canvas, canvas.Width(), canvas.Height(), rate);
}

// Turns a press on either plot into a cursor position. The event is not consumed: it still goes on
// to the base class.
bool TEditForcesForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && panelsFilled_)
    for (tForcesSide side : {tForcesSide::Left, tForcesSide::Right}) {
      tSpringPanel& p = PanelOf(side);
      tSpringForces* element = Editor.Element(side);
      if (watched != p.PaintBox || element == nullptr || !p.GraphPanel->isVisible()) continue;
      // The position is relative to the watched paint box, so x is a pixel of the plot itself.
      // SetCursorPixel moves the cursor and returns the displacement to show.
      const double displacement = element->SetCursorPixel(static_cast<QMouseEvent*>(event)->position().toPoint().x());
      // With the flag clear, the box's handler won't take the displayed text as typed input and
      // set the cursor a second time from it.
      const bool kept = handlersActive_;
      handlersActive_ = false;
      p.ValueEdit->ShowValue(displacement, Q(RealToText10(displacement)));
      handlersActive_ = kept;
      p.PaintBox->update();
    }
  return TDialogForm::eventFilter(watched, event);
}

// Lays out everything from the window's size and Editor.ShowRate, which is why the rate check box
// calls it too, without any change of size.
void TEditForcesForm::FormResize() {
  const int w = width(), h = height();
  // The buttons are 80 wide with gaps of 8, counted from the right edge.
  AcceptButton->move(w - 88, 8);
  CancelButton->move(w - 176, 8);
  HelpButton->move(w - 264, 8);
  RateCheckBox->move(w - 400, 8);
  // The 46 is the left margin of 8, the gap of 15 between the panels and 23 at the right. A width
  // of 900 gives 427, so the right panel runs from 450 to 877. If either side is under 648 the
  // width stays at 297, however wide the window is.
  const int a = w >= 648 && h >= 648 ? (w - 46) / 2 : 297;
  // The panels start at 48 and so end at h - 235, which leaves 11 pixels above the lower row at h
  // - 224.
  const int panelHeight = h - 283;
  Panels[0].Panel->setGeometry(8, 48, a, panelHeight);
  Panels[1].Panel->setGeometry(a + 23, 48, a, panelHeight);
  SwaybarPanel->move(8, h - 224);
  TirePanel->move(a + 23, h - 224);
  ThirdSpringPanel->move(8, h - 88);
  for (tSpringPanel& p : Panels) {
    // The compound panel ends with its spring panel: what lay below that edge was never
    // seen, and a child standing out of its panel would make the fitting grow the window
    // again at every opening at a kept size.
    const int compound = panelHeight - 116;
    p.CompoundPanel->setGeometry(8, 116, a - 16, compound);
    // Below the panel's controls the memo and the graph share the room: the memo a third
    // of it (four lines at least, as many as it holds at most), the graph the rest, shown
    // only where its plot gets room for its captions over a curve. With the rates shown
    // the memo keeps its four lines where more would leave the plot no room for both panels.
    const int room = compound - 80 - 4;
    const int line = p.Memo->fontMetrics().lineSpacing();
    const int least = 4 * line + 12;
    // A third of the room, but not under four lines nor over 160 pixels. With a line spacing of 15
    // the least is 72: a room of 217 gives 72, 360 gives 120 and 600 gives 160.
    int memo = std::clamp(room / 3, least, 160);
    // The 8 is the gap under the memo and the 36 what the graph panel keeps around its plot. With
    // a room of 360 and a least of 72, a memo of 120 leaves a plot of 196, too low for both
    // panels; cutting it to 72 leaves 244, which is enough.
    if (Editor.ShowRate && !RatePanelFits(room - memo - 8 - 36)) memo = std::min(memo, least);
    const int graph = room - memo - 8;
    // The same height is given to the paint box below, so this test speaks of the plot as drawn.
    // With a line spacing of 15, a window 700 high has a room of 217 and a plot of 101, so the
    // graph shows; at 640 the room is 157, the plot would be 41, and the graph is hidden.
    if (graph - 36 >= kLeastPlot) {
      p.Memo->setGeometry(8, 80, a - 32, memo);
      p.GraphPanel->setGeometry(8, 80 + memo + 8, a - 32, graph);
      p.GraphPanel->show();
      // The 32 pixels above the plot hold the summary label; the other 4 stay free below it.
      p.PaintBox->setGeometry(0, 32, a - 32, graph - 36);
    } else {
      p.GraphPanel->hide();
      // Without a graph the memo takes the whole room, and the lower bound keeps its height from
      // going negative.
      p.Memo->setGeometry(8, 80, a - 32, std::max(0, room));
    }
  }
}

#include "moc_edit_forces_form.cpp"
