/*
 * Lists six points of the ladder, static and dynamic, above a rear and a plan view, all read from
 * one model, ladder_. Activation loads the points from Record, lists them and computes; the
 * Mumford option repeats those steps, while the scroll bar changes only the axis movement and
 * computes again. When the axle did not close, the points are still listed, but Compute does
 * nothing and the step listing and the search answer with the reason. ready_ holds back the
 * handlers and paint_ the drawing until activation is done.
 */
#include "analyses/axles/forms/jacobs_form.h"

#include <QSignalBlocker>

#include "core/forms/form_controls.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kFormWidth = 800, kFormHeight = 720;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int kRow = 18, kColumn = 96, kNameWidth = 120;

struct tPointRow {
  const char* prefix;
  const char* caption;
};
// ListPoints fills these rows by index, so its two pointer arrays must keep this order; the rows
// with prefixes M2 and W2 take the fields N and V. The prefix builds object names such as
// M1dynamicYLabel.
constexpr tPointRow kPoints[6] = {{"P", "P _29 Pivot One"}, {"Q", "Q _30 Pivot Two"}, {"M1", "M _31 M-rod1"},
                                  {"W1", "W _32 W rod1"},   {"M2", "M _75 M-rod2"},   {"W2", "W _76 W-rod2"}};
// Static and dynamic alternate for each pair of points, the order in which ListPoints puts the
// lengths.
constexpr const char* kDistanceNames[6] = {"PQstaticLabel",    "PQdynamicLabel",   "M1W1staticLabel",
                                           "M1W1dynamicLabel", "M2W2staticLabel", "M2W2dynamicLabel"};

QString Text10(double value) { return QString::fromStdString(ResultText10(value)); }

}  // namespace

TGeoJacobsForm::TGeoJacobsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoJacobsForm");
  setWindowTitle("Jacob's Ladder Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, kNameWidth + 4 * kColumn + 8, 300});
  MumfordCheckBox = new QCheckBox("Mumford", DataPanel);
  MumfordCheckBox->setObjectName("MumfordCheckBox");
  MumfordCheckBox->setGeometry(0, 0, kNameWidth, kRow);
  int x = kNameWidth;
  for (const char* head : {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical", "Distance"}) {
    NewLabel(DataPanel, "", head, {x, 0, kColumn, kRow});
    x += kColumn;
  }
  for (int i = 0; i < 6; ++i) {
    // Every point takes two rows, static above dynamic, below the heading: the third point starts
    // at 22 + 2 * 36 = 94.
    const int top = kRow + 4 + i * 2 * kRow;
    NewLabel(DataPanel, QString(kPoints[i].prefix) + "NameLabel", kPoints[i].caption, {0, top, kNameWidth, kRow});
    for (int row = 0; row < 2; ++row) {
      for (int axis = 0; axis < 3; ++axis) {
        const QString name = QString(kPoints[i].prefix) + (row == 0 ? "static" : "dynamic") + QChar('X' + axis) + "Label";
        // Static X, Y, Z are 0 to 2 and dynamic X, Y, Z are 3 to 5, so dynamic Y is 1 * 3 + 1 = 4.
        coordinates_[i][row * 3 + axis] =
            NewLabel(DataPanel, name, "", {kNameWidth + axis * kColumn, top + row * kRow, kColumn, kRow}, tLabelFont::Fixed);
      }
    }
  }
  for (int d = 0; d < 6; ++d) {
    // A distance belongs to two points and so to four rows. For d = 3 this gives 22 + 72 + 18 =
    // 112, level with the dynamic row of the M1 point.
    const int top = kRow + 4 + (d / 2) * 4 * kRow + (d % 2) * kRow;
    distances_[d] = NewLabel(DataPanel, kDistanceNames[d], "", {kNameWidth + 3 * kColumn, top, kColumn, kRow},
                             tLabelFont::Fixed);
  }
  Comp3Button = NewButton("Comp3Button", "&3d", "Compute and list every step of the rocker's turn");
  // Reparenting puts a widget at the new parent's corner, so the geometry must be set after it and
  // counts from the panel.
  Comp3Button->setParent(DataPanel);
  Comp3Button->setGeometry(0, 264, 89, 28);

  RearPaintBox = new TPaintBox(this);
  RearPaintBox->setObjectName("RearPaintBox");
  PlanPaintBox = new TPaintBox(this);
  PlanPaintBox->setObjectName("PlanPaintBox");
  RearPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // Also keeps a paint from using the drawing unit before Init or after Done.
    if (paint_)
      axles::DrawJacobsView(ladder_, axles::tJacobsView::Rear, rearUnit_, canvas, canvas.Width(), canvas.Height(),
                            width());
  };
  PlanPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (paint_)
      axles::DrawJacobsView(ladder_, axles::tJacobsView::Plan, planUnit_, canvas, canvas.Width(), canvas.Height(),
                            width());
  };

  DoneButton = NewButton("DoneButton", "&Done", "Close the analysis");
  DoneButton->setGeometry(kFormWidth - 96, 8, 89, 33);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kFormWidth - 96, 48, 89, 33);
  MultiplePanel = NewPanel(this, "MultiplePanel", {kFormWidth - 96, 88, 89, 30});
  MultipleEdit = new TNumberEdit(MultiplePanel);
  MultipleEdit->setObjectName("MultipleEdit");
  MultipleEdit->setGeometry(0, 4, 80, 22);
  MoveScrollBar = new QScrollBar(Qt::Vertical, this);
  MoveScrollBar->setObjectName("MoveScrollBar");
  // Positions are hundredths, so the axis can be moved from -4.00 to 4.00.
  MoveScrollBar->setRange(-400, 400);
  MoveScrollBar->setGeometry(kFormWidth - 96, 124, 20, 120);
  SolveButton = NewButton("SolveButton", "&Solve", "Find the axis movement at which both rods fit");
  SolveButton->setGeometry(kFormWidth - 96, 252, 89, 33);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(MumfordCheckBox, &QCheckBox::clicked, this, &TGeoJacobsForm::MumfordCheckBoxClick);
  connect(MoveScrollBar, &QScrollBar::valueChanged, this, &TGeoJacobsForm::MoveScrollBarChange);
  connect(Comp3Button, &QPushButton::clicked, this, &TGeoJacobsForm::Comp3ButtonClick);
  connect(SolveButton, &QPushButton::clicked, this, &TGeoJacobsForm::SolveButtonClick);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoJacobsForm::MultipleEditChange);
}

void TGeoJacobsForm::FormActivate() {
  // Both flags fall first: the controls are reset and arranged below while the model is still
  // empty, and a paint or a handler must not act on it.
  ready_ = paint_ = false;
  setWindowTitle(QString::fromStdString("Jacob's Ladder Analysis of " + Record.Suspension_File_Name));
  RearPaintBox->CanvasFont = Font;
  PlanPaintBox->CanvasFont = Font;
  ladder_ = {};
  {
    // The controls go back to their zero positions together with the renewed ladder_, without
    // sending signals.
    const QSignalBlocker blockCheck(MumfordCheckBox), blockBar(MoveScrollBar);
    MumfordCheckBox->setChecked(false);
    MoveScrollBar->setValue(0);
  }
  MultipleEdit->ShowValue(100, " 100");
  rearUnit_.Init(Record.Metric_Units);
  planUnit_.Init(Record.Metric_Units);
  ArrangeControls();
  // Loading comes before the closure test, the table and the computation, which all read what it
  // leaves in ladder_.
  axles::LoadJacobsPoints(Record, ladder_);
  if (!ladder_.Closed) platform::ShowMessage(ladder_.NotClosed);
  ListPoints();
  Compute();
  ready_ = paint_ = true;
  Redraw();
}

void TGeoJacobsForm::FormDeactivate() {
  // The flags are cleared before the units are released, so no later paint can use them.
  ready_ = paint_ = false;
  rearUnit_.Done();
  planUnit_.Done();
}

void TGeoJacobsForm::ArrangeControls() {
  for (QWidget* control : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(HelpButton), MultiplePanel,
                           static_cast<QWidget*>(MoveScrollBar), static_cast<QWidget*>(SolveButton)})
    control->move(width() - 96, control->y());
  // The two views share the height that is left: at 720 each gets (720 - 381) / 2 = 169, and the
  // plan view starts at 336 + 169 = 505, 16 below the rear view. At the minimum height of 480 each
  // still has 49.
  const int h = std::max(0, (height() - 381) / 2);
  RearPaintBox->setGeometry(8, 320, std::max(0, width() - 29), h);
  PlanPaintBox->setGeometry(8, 336 + h, std::max(0, width() - 29), h);
  Redraw();
}

void TGeoJacobsForm::ListPoints() {
  // The Listed functions decide which set of points is shown, so the table follows the Mumford
  // option without a test here.
  const axles::tRockerPoints& s = axles::ListedStatic(ladder_);
  const axles::tRockerPoints& d = axles::ListedDynamic(ladder_);
  const t3Dpoint* stat[6] = {&s.P, &s.Q, &s.M, &s.W, &s.N, &s.V};
  const t3Dpoint* dyn[6] = {&d.P, &d.Q, &d.M, &d.W, &d.N, &d.V};
  for (int i = 0; i < 6; ++i) {
    const double values[6] = {stat[i]->X, stat[i]->Y, stat[i]->Z, dyn[i]->X, dyn[i]->Y, dyn[i]->Z};
    for (int k = 0; k < 6; ++k) coordinates_[i][k]->setText(Text10(values[k]));
  }
  // An axle that did not close has no solved lengths.
  const auto solved = [this](const t3Dpoint& a, const t3Dpoint& b) {
    return ladder_.Closed ? GeoMath::PointDistance(a, b) : -99.0;
  };
  // Static lengths are measured even if the axle did not close; the dynamic ones are then passed
  // on as -99.
  const double lengths[6] = {GeoMath::PointDistance(s.P, s.Q), solved(d.P, d.Q),
                             GeoMath::PointDistance(s.M, s.W), solved(d.M, d.W),
                             GeoMath::PointDistance(s.N, s.V), solved(d.N, d.V)};
  for (int k = 0; k < 6; ++k) distances_[k]->setText(Text10(lengths[k]));
}

// One computation says its problems in one box.
void TGeoJacobsForm::Compute() {
  if (!ladder_.Closed) return;  // no solved rocker to turn: said once when the form opened
  // The result stays in ladder_ and nothing is repainted here, so callers follow with Redraw.
  platform::InOneBox([this] { axles::ComputeJacobs(ladder_); });
}

void TGeoJacobsForm::Redraw() {
  RearPaintBox->Invalidate();
  PlanPaintBox->Invalidate();
}

void TGeoJacobsForm::MumfordCheckBoxClick() {
  if (!ready_) return;
  // Stored before the points are loaded, so that loading, listing and computing all work with the
  // new choice.
  ladder_.Mumford = MumfordCheckBox->isChecked();
  axles::LoadJacobsPoints(Record, ladder_);
  ListPoints();
  Compute();
  Redraw();
}

void TGeoJacobsForm::MoveScrollBarChange(int position) {
  if (!ready_) return;
  // Position 125 is a movement of 1.25. The table of points is left as it was listed.
  ladder_.Move = position * 0.01;
  Compute();
  Redraw();
}

// Every listing of the turn (both rockers with the option) in one scrolling text.
void TGeoJacobsForm::Comp3ButtonClick() {
  if (!ready_) return;
  if (!ladder_.Closed) return platform::ShowMessage(ladder_.NotClosed);
  axles::tRotationListing listing;
  // Called directly and not through Compute, because the listing has to be handed in to collect
  // the texts.
  axles::ComputeJacobs(ladder_, &listing);
  std::string all;
  // The blank line goes in front of a text only when something already stands before it, so three
  // texts get two gaps.
  for (const auto& text : listing) all += (all.empty() ? "" : "\n\n") + text;
  platform::ShowMessageWithDetails("The rocker's turn, step by step: " + std::to_string(listing.size()) +
                                       " listings",
                                   all);
  Redraw();
}

void TGeoJacobsForm::SolveButtonClick() {
  if (!ready_) return;
  if (!ladder_.Closed) return platform::ShowMessage(ladder_.NotClosed);
  // The outcome is told in a box; the scroll bar is not moved to it. Problems met on the way turn
  // the box into a warning with those lines as its details.
  const axles::tJacobsSearch search = axles::SearchJacobsMove(ladder_);
  if (search.Problems.empty())
    platform::ShowMessage(search.Text);
  else
    platform::ShowMessageWithDetails(search.Text, platform::Lines(search.Problems), platform::MessageKind::Warning);
  Redraw();
}

void TGeoJacobsForm::MultipleEditChange(double value) {
  if (!ready_) return;
  // Negated so that a NaN is refused along with zero and negative numbers. The last accepted scale
  // then stays in force.
  if (!(value > 0.0)) {
    MultipleEdit->SetBackground(Qt::red);
    return;
  }
  ladder_.Multiple = value;
  Redraw();
}

#include "moc_jacobs_form.cpp"
