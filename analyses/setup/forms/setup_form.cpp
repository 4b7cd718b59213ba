/*
 * Joins the controls of the corner's setup form to a tSetupSession, which holds the record, the
 * deltas and the solver. A change in an edit or up-down goes into the session's delta record, the
 * corner is solved again, and RefreshSetup copies the results to the labels and asks for a
 * repaint. Larger actions run through Act, which refills the edits as well. Two flags keep order:
 * guard_ stops the edits' handlers while the form itself fills the edits, and painting_ holds back
 * the plots until activation is complete.
 */
#include "analyses/setup/forms/setup_form.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "analyses/setup/setup_plots.h"
#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "core/forms/printed_page.h"
#include "geometry/point_names.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kHelpContext = 2500;
constexpr int kFormWidth = 648, kFormHeight = 488;
constexpr int kMinimumWidth = 680, kMinimumHeight = 488;
constexpr double kUpDownStep = 0.1;
const QColor kValidColor = Qt::white, kInvalidColor = Qt::red;

QString Q(const std::string& text) { return QString::fromStdString(text); }
// A delta as the edits show it: 8 wide, 3 decimals.
QString DeltaText(double value) { return Q(FixedPointText(value, 8, 3)); }

QLabel* NewLabel(QWidget* parent, const char* name, const QRect& bounds) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  return label;
}

// These three arrays and PointPanels run in step, and a panel's position is also cast to
// tSetupMount, so the order A, C, D, F, T must stay the same in all of them.
constexpr std::array kPanelNames{"PanelA", "PanelC", "PanelD", "PanelF", "PanelT"};
constexpr std::array kPointLetters{"A", "C", "D", "F", "T"};
constexpr std::array kPointNumbers{1, 3, 4, 6, 9};
// Seven original values, then the same seven static ones. The layout splits them by position and
// RefreshSetup fills them by position, so a new name needs its text at the same place there.
constexpr std::array kValueLabelNames{
    "OriginalCamberLabel", "OriginalToeLabel",   "OriginalCasterLabel", "OriginalTrailLabel", "OriginalTrackLabel",
    "OriginalHubtrLabel",  "OriginalInsCenLabel", "StaticCamberLabel",  "StaticToeLabel",     "StaticCasterLabel",
    "StaticTrailLabel",    "StaticTrackLabel",    "StaticHubtrLabel",   "StaticInsCenLabel"};

}  // namespace

TGeoSetupForm::TGeoSetupForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSetupForm");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(FormStateString("GeoSetupParms"));
  BuildPanels();
  BuildMenus();
  // The session knows nothing of the widgets; it reaches them through these callbacks, which hold
  // a pointer to this form and must not be called once it is gone.
  Session.RedrawPlots = [this] { PaintSetupPlots(); };
  Session.Hooks.AdjustPopup = [this](tSetupArm arm) {
    (arm == tSetupArm::Lower ? LowerPopup : UpperPopup)->popup(mapToGlobal(QPoint(width() / 3, 0)));
  };
}

TGeoSetupForm::~TGeoSetupForm() = default;

void TGeoSetupForm::BuildPanels() {
  auto* feature = new QWidget(this);
  feature->setObjectName("FeaturePanel");
  feature->setGeometry(8, 24, 569, 30);
  FileNameLabel = NewLabel(feature, "FileNameLabel", {0, 0, 280, 15});
  DescriptionLabel = NewLabel(feature, "DescriptionLabel", {0, 15, 400, 15});
  SideLabel = NewLabel(feature, "SideLabel", {290, 0, 120, 15});
  ModeLabel = NewLabel(feature, "ModeLabel", {420, 0, 149, 15});

  for (std::size_t p = 0; p < PointPanels.size(); ++p) {
    tPointPanel& panel = PointPanels[p];
    panel.Panel = new QWidget(this);
    panel.Panel->setObjectName(kPanelNames[p]);
    panel.Name = NewLabel(panel.Panel, (std::string("Name") + kPointLetters[p]).c_str(), {0, 4, 100, 17});
    for (std::size_t k = 0; k < 3; ++k) {
      // Turns panel and axis into the slot of the delta record. Both handlers below keep a copy of
      // it, so each edit and its up-down work on the same value.
      const std::size_t index = MountIndex(static_cast<tSetupMount>(p), static_cast<int>(k));
      const std::string axis = k == 0 ? "X" : k == 1 ? "Y" : "Z";
      auto* edit = new TNumberEdit(panel.Panel);
      edit->setObjectName(Q(std::string("Edit") + kPointLetters[p] + axis));
      edit->setGeometry(104 + 125 * static_cast<int>(k), 1, 96, 23);
      auto* upDown = new TUpDown(Qt::Vertical, panel.Panel);
      upDown->setObjectName(Q(std::string("UpDown") + kPointLetters[p] + axis));
      upDown->setGeometry(202 + 125 * static_cast<int>(k), 1, 18, 23);
      connect(edit, &TNumberEdit::ValueEdited, this, [this, index](double v) { DeltaEditChange(index, v); });
      connect(upDown, &TUpDown::Click, this, [this, index, edit](bool up) { DeltaUpDownClick(index, edit, up); });
      panel.Edits[k] = edit;
      panel.UpDowns[k] = upDown;
    }
  }
  LowerBaseLabel = NewLabel(PointPanels[0].Panel, "LowerBaseLabel", {478, 4, 90, 17});
  LowerCurrentLabel = NewLabel(PointPanels[1].Panel, "LowerCurrentLabel", {478, 4, 90, 17});
  UpperBaseLabel = NewLabel(PointPanels[2].Panel, "UpperBaseLabel", {478, 4, 90, 17});
  UpperCurrentLabel = NewLabel(PointPanels[3].Panel, "UpperCurrentLabel", {478, 4, 90, 17});
  for (QLabel* label : {LowerCurrentLabel, UpperCurrentLabel}) label->setAutoFillBackground(true);

  const auto valuePanel = [this](tValuePanel& v, const char* name, const char* caption, int index) {
    v.Panel = new QWidget(this);
    v.Panel->setObjectName(name);
    NewLabel(v.Panel, "", {0, 4, 100, 17})->setText(caption);
    v.Edit = new TNumberEdit(v.Panel);
    v.Edit->setObjectName(Q(std::string(name) + "Edit"));
    v.Edit->setGeometry(104, 1, 80, 23);
    v.UpDown = new TUpDown(Qt::Vertical, v.Panel);
    v.UpDown->setObjectName(Q(std::string(name) + "UpDown"));
    v.UpDown->setGeometry(186, 1, 18, 23);
    v.Index = index;
    // The handlers capture this copy of the index and the edit's pointer rather than v, which is a
    // reference parameter of this lambda.
    const auto at = static_cast<std::size_t>(index);
    TNumberEdit* edit = v.Edit;
    connect(v.Edit, &TNumberEdit::ValueEdited, this, [this, at](double value) { DeltaEditChange(at, value); });
    connect(v.UpDown, &TUpDown::Click, this, [this, at, edit](bool up) { DeltaUpDownClick(at, edit, up); });
  };
  valuePanel(TierodPanel, "TierodLength", "Tierod Length", kSetupTierodLength);
  valuePanel(SquashPanel, "TireSquash", "Loaded Radius", kSetupTireSquash);
  valuePanel(RodPanel, "PivotRod", "Rod", kSetupPivotRod);
  AdjustPanel = NewLabel(this, "AdjustPanel", {496, 168, 80, 25});
  AdjustPanel->setText("Adjust");
  AdjustPanel->setAlignment(Qt::AlignCenter);
  platform::PaintBackground(*AdjustPanel, Qt::red, QPalette::Window);

  SettingsPanel = new QWidget(this);
  SettingsPanel->setObjectName("SettingsPanel");
  SettingsPanel->resize(305, 193);
  const QFont fixedPitch = platform::FixedPitchFont();
  for (std::size_t i = 0; i < ValueLabels.size(); ++i) {
    // Fills column by column: i = 9, the static caster, gives row 2 and column 1, so it stands at
    // x 204 and y 52, level with the original caster at i = 2.
    const int row = static_cast<int>(i % 7), column = static_cast<int>(i / 7);
    ValueLabels[i] = NewLabel(SettingsPanel, kValueLabelNames[i], {column == 0 ? 4 : 204, 4 + 24 * row, column == 0 ? 196 : 96, 18});
    ValueLabels[i]->setFont(fixedPitch);
  }

  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  ButtonPanel->resize(88, 200);
  ComputeButton = NewBoldButton("ComputeButton", "Co&mpute");
  CancelButton = NewButton("CancelButton", "Cancel");
  ZeroButton = NewButton("ZeroButton", "&Zero");
  SetupButton = NewButton("SetupButton", "Se&tup");
  DoneButton = NewButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  int top = 0;
  for (QPushButton* button : {ComputeButton, CancelButton, ZeroButton, SetupButton, DoneButton, HelpButton}) {
    // Moving the button into ButtonPanel makes the geometry set next relative to that panel and
    // lets the whole column move as one. It comes first because the position is meant in the new
    // parent.
    button->setParent(ButtonPanel);
    button->setGeometry(0, top, 88, 25);
    top += 30;
  }
  SetEscapeButton(CancelButton);
  // Six buttons at 30 apart leave top at 180, so the 20-high check box just fills the panel's
  // height of 200.
  DrawArcCheckBox = new QCheckBox("Arc", ButtonPanel);
  DrawArcCheckBox->setObjectName("DrawArcCheckBox");
  DrawArcCheckBox->setGeometry(0, top, 88, 20);

  PlotPanel = new QWidget(this);
  PlotPanel->setObjectName("PlotPanel");
  PlotPanel->resize(305, 30);
  PlotSideLabel = NewLabel(PlotPanel, "PlotSideLabel", {4, 6, 100, 17});
  NewLabel(PlotPanel, "", {110, 6, 40, 17})->setText("Scale");
  ScaleEdit = new TNumberEdit(PlotPanel);
  ScaleEdit->setObjectName("ScaleEdit");
  ScaleEdit->setGeometry(150, 3, 80, 23);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // The box draws only while the plots are the chosen view; with the table on, ArrangeControls
    // hides it and shows Memo1 in its place.
    if (painting_ && Session.TableHidden) DrawSetupPlots(Session, canvas);
  };
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->hide();
}

void TGeoSetupForm::FormActivate() {
  CentreOnScreen();
  // Both flags stay off until the end of activation: filling the controls must not count as
  // typing, and a paint in between would use a session that is not yet ready.
  guard_ = false;
  painting_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  tSetupSession& s = Session;
  const TSuspensionGeometryRecord& g = s.Record;
  for (QAction* item : buildOnlyItems_) item->setVisible(s.BuildMode);
  DoneButton->hide();
  ScaleEdit->ShowValue(1.0, " 1.000");
  setWindowTitle(Q((s.BuildMode ? "Geometry Build: Setup for " : "Geometry Compute: Setup for ") +
                   g.Suspension_File_Name));
  FileNameLabel->setText(Q(g.Original_File_Name));
  DescriptionLabel->setText(Q(g.Description));
  const char* side = s.Side == 1 ? "Right side" : s.Side == 2 ? "Left side" : "Both sides";
  SideLabel->setText(side);
  PlotSideLabel->setText(side);
  PointPanels[2].Panel->setVisible(!g.MacPherson_Type);
  PointPanels[3].Panel->setVisible(!g.MacPherson_Type);
  RodPanel.Panel->setVisible(g.Want_Shock_Pivot);
  // With a drag link the point is called Y here, and ShowValues likewise takes another point
  // number for its name.
  showTItem_->setText(g.DragLink_Type ? "Show point &Y" : "Show point &T");
  showCoordsItem_->setChecked(SetupFormOptions.ShowCoords);
  DrawArcCheckBox->setChecked(false);
  Session.TableHidden = true;
  // Comes after the rows have been shown or hidden and the view chosen, since the layout depends
  // on both.
  ArrangeControls();
  // ShowValues puts guard_ back to what it found, so the guard is still off when this returns and
  // is turned on by the next line.
  Act([this] { Session.Activate(); });
  guard_ = true;
  painting_ = true;
  // The repaint asked for inside Act was dropped because painting_ was off, so it is asked for
  // again here.
  PaintSetupPlots();
}

void TGeoSetupForm::FormDeactivate() {
  // Goes off before the session is wound up, so a redraw it asks for meanwhile has no effect.
  painting_ = false;
  Session.Deactivate();
}

void TGeoSetupForm::ArrangeControls() {
  const int W = width(), H = height();
  const std::array<QRect, kSetupMountCount> bounds{QRect{8, 56, 569, 25}, QRect{8, 80, 569, 25},
                                                   QRect{8, 112, 569, 25}, QRect{8, 136, 569, 25},
                                                   QRect{8, 168, 481, 25}};
  for (std::size_t p = 0; p < PointPanels.size(); ++p) PointPanels[p].Panel->setGeometry(bounds[p]);
  TierodPanel.Panel->setGeometry(8, 200, 257, 25);
  SquashPanel.Panel->setGeometry(280, 200, 209, 25);
  RodPanel.Panel->setGeometry(496, 200, 209, 25);
  // The button column stands at the right edge, but never over the rows beside it: the push
  // rod's row runs past the column's place in a window of the least width.
  int rows = 0;
  for (const tPointPanel& p : PointPanels) rows = std::max(rows, p.Panel->geometry().right());
  // isHidden tells whether the panel itself was hidden; isVisible would also be false for every
  // panel while the form is not yet on the screen.
  for (const tValuePanel* v : {&TierodPanel, &SquashPanel, &RodPanel})
    if (!v->Panel->isHidden()) rows = std::max(rows, v->Panel->geometry().right());
  // Without the rod's row the widest rows end at 576, so the column never starts left of 584,
  // which is also W - 96 at the least width of 680.
  ButtonPanel->move(std::max(W - 96, rows + 8), 56);
  // From 1000 on, the settings panel fits beside the point rows: it reaches from 592 to 897, and
  // the button column starts at 904 or further right. Below that it goes under the rows and the
  // plot starts to its right, at 328.
  const bool wide = W >= 1000;
  SettingsPanel->move(wide ? QPoint(592, 8) : QPoint(8, 240));
  const int left = wide ? 8 : 328, inset = wide ? 31 : 351;
  if (Session.TableHidden) {
    // A small window would make these differences zero or negative, so width and height are held
    // at 1 or more. At 680 wide the plot gets 680 - 351 = 329.
    PaintBox1->setGeometry(left, 240, std::max(1, W - inset), std::max(1, H - 312));
    PaintBox1->show();
    Memo1->hide();
    PlotPanel->move(SettingsPanel->x(), SettingsPanel->y() + SettingsPanel->height() + 4);
    PlotPanel->show();
  } else {
    PaintBox1->hide();
    PlotPanel->hide();
    Memo1->setGeometry(left, 240, std::max(1, W - (wide ? 23 : 343)), std::max(1, H - 312));
    Memo1->show();
  }
}

// The values are shown after the box has been dealt with, so the edits and labels take in whatever
// the action did to the session.
void TGeoSetupForm::Act(const std::function<void()>& action) {
  platform::InOneBox(action);
  ShowValues();
}

// The controls from the session: edits with the guard off, labels, then the plots.
void TGeoSetupForm::ShowValues() {
  // The former state is kept and restored, not simply set to true, because activation calls this
  // with the guard off and needs it to stay off.
  const bool guard = guard_;
  guard_ = false;
  const tSetupSession& s = Session;
  const TSetupDeltaRecord& d = s.Deltas;
  static constexpr std::array kModes{"All files", "Feature file only", "All but Feature"};
  // A Count outside 0 to 2 falls back to the first caption, which also keeps the index inside the
  // array: 1 gives "Feature file only", 7 gives "All files".
  const int mode = d.Count >= 0 && d.Count <= 2 ? d.Count : 0;
  ModeLabel->setText(kModes[static_cast<std::size_t>(mode)]);
  // Points of the left side are numbered 100 above their right-hand twins, so D, number 4, is
  // looked up as 104. Both sides together use the right side's numbers.
  const int twin = s.Side == 2 ? 100 : 0;
  for (std::size_t p = 0; p < PointPanels.size(); ++p) {
    // The fifth panel is T, point 9, except with a drag link, when it is point 55, or 155 on the
    // left.
    const int number = p == 4 && s.Record.DragLink_Type ? 55 : kPointNumbers[p];
    PointPanels[p].Name->setText(Q(GetPointDescription(number + twin)));
    for (std::size_t k = 0; k < 3; ++k) {
      const double v = d.Values[MountIndex(static_cast<tSetupMount>(p), static_cast<int>(k))];
      PointPanels[p].Edits[k]->ShowValue(v, DeltaText(v));
      PointPanels[p].Edits[k]->SetBackground(kValidColor);
    }
  }
  for (tValuePanel* v : {&SquashPanel, &TierodPanel, &RodPanel}) {
    const double value = d.Values[static_cast<std::size_t>(v->Index)];
    v->Edit->ShowValue(value, DeltaText(value));
  }
  guard_ = guard;
  RefreshSetup();
}

void TGeoSetupForm::ShowSetupValues() { Act([this] { Session.ShowSetupValues(); }); }

// Shows what the session has already computed and solves nothing itself, so call it after the
// calculation. The edits are left alone, which lets it run while someone is typing in one of them.
void TGeoSetupForm::RefreshSetup() {
  const tSetupSession& s = Session;
  LowerBaseLabel->setText(Q("A-C " + RealToText10(s.OriginalLowerBase)));
  UpperBaseLabel->setText(Q("D-F " + RealToText10(s.OriginalUpperBase)));
  LowerCurrentLabel->setText(Q("A-C " + RealToText10(s.CurrentLowerBase)));
  UpperCurrentLabel->setText(Q("D-F " + RealToText10(s.CurrentUpperBase)));
  LowerCurrentLabel->setStyleSheet(s.LowerBaseChanged ? platform::BackgroundStyle(Qt::red) : QString());
  UpperCurrentLabel->setStyleSheet(s.UpperBaseChanged ? platform::BackgroundStyle(Qt::red) : QString());
  AdjustPanel->setVisible(s.LowerBaseChanged || s.UpperBaseChanged);
  const tSetupLabels& l = s.Solve.Labels;
  // Must follow the order of kValueLabelNames, as text i goes to label i.
  const std::array texts{&l.OriginalCamber, &l.OriginalToe,   &l.OriginalCaster, &l.OriginalTrail, &l.OriginalTrack,
                         &l.OriginalHubtr,  &l.OriginalInsCen, &l.StaticCamber,  &l.StaticToe,     &l.StaticCaster,
                         &l.StaticTrail,    &l.StaticTrack,    &l.StaticHubtr,   &l.StaticInsCen};
  for (std::size_t i = 0; i < texts.size(); ++i) ValueLabels[i]->setText(Q(*texts[i]));
  PaintSetupPlots();
}

void TGeoSetupForm::PaintSetupPlots() {
  // update only queues a paint event, so several calls in a row cost little and the drawing uses
  // the session as it stands when the event arrives.
  if (painting_) PaintBox1->update();
}

void TGeoSetupForm::PrintSetupPlots() {
  QPrinter printer(QPrinter::HighResolution);
  QPainter painter;
  if (BeginPrintedPage(printer, this, painter)) {
    const QRect page = painter.viewport();
    // The plots take four fifths of the page: of a height of 5000 they get 4000, and the note
    // below starts at 4010.
    const int W = page.width(), H = page.height() * 4 / 5;
    platform::PainterCanvas canvas(painter, W, H);
    DrawSetupPlots(Session, canvas);
    const int th = canvas.TextHeight("X");
    canvas.TextOut(10, H + 10,
                   "This plot produced with Width " + std::to_string(W) + " and height " + std::to_string(H) +
                       "  text height is " + std::to_string(th));
    EndPrinting(printer, painter);
  }
  // Reached also when printing was given up or could not start.
  PaintSetupPlots();
}

// Does nothing while the form is filling the edits. Otherwise the value is stored first, because
// the solver is given no arguments and works from the session, and the base lengths and plot
// extents are then brought up to date before the labels and plots are refreshed.
void TGeoSetupForm::DeltaEditChange(std::size_t index, double value) {
  if (!guard_) return;
  Session.Deltas.Values[index] = value;
  Changed(Session.Deltas) = true;
  platform::InOneBox([this] {
    Session.Solve.Calculate();
    Session.CheckBaseDistances();
    Session.ComputePlotExtents();
  });
  RefreshSetup();
}

void TGeoSetupForm::DeltaUpDownClick(std::size_t index, TNumberEdit* edit, bool up) {
  double& field = Session.Deltas.Values[index];
  // Steps from the value in the record, not from the edit's text, so 1.000 becomes 1.100 and any
  // text that never reached the record is replaced.
  field += up ? kUpDownStep : -kUpDownStep;
  edit->ShowValue(field, DeltaText(field));
  edit->SetBackground(kValidColor);
  // Marks the record as changed, as typing does, so a step of the up-down counts the same as an
  // edited number.
  Changed(Session.Deltas) = true;
  platform::InOneBox([this] {
    Session.Solve.Calculate();
    Session.CheckBaseDistances();
    Session.ComputePlotExtents();
  });
  RefreshSetup();
}

#include "moc_setup_form.cpp"
