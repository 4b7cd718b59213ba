/*
 * Analyses one side's link angles and shows them as report text above a drawing. Opening the form
 * or changing the side runs the analysis, which stores the report, refills the memo and asks for a
 * repaint; the paint handler then draws from the stored state. The solid-model controls change
 * just the view or the chosen link and ask for a repaint. The events_ flag keeps handlers quiet
 * while opening sets the controls, and present_ keeps the box empty until a report has been
 * accepted.
 */
#include "analyses/front/forms/angle_analysis_form.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/forms/form_controls.h"
#include "core/forms/print_text_form.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "suspension/solved_values.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The link a combo text names by its first letter; 0 for none.
int LinkOfText(const QString& text) {
  // The first letter after trimming decides, in either case, so a typed " c-b" gives link 2 and
  // "a" alone gives 1. The numbers follow the order of the combo's items.
  const QString upper = text.trimmed().toUpper();
  if (upper.isEmpty()) return 0;
  switch (upper.at(0).toLatin1()) {
    case 'A': return 1;
    case 'C': return 2;
    case 'D': return 3;
    case 'F': return 4;
    case 'S': return 5;
    default: return 0;
  }
}

}  // namespace

TAngleAnalysisForm::TAngleAnalysisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("AngleAnalysisForm");
  HelpContext = 3530;
  resize(760, 620);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  Memo1 = NewReportMemo(this);
  Memo1->setObjectName("Memo1");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (present_) DrawAngles(canvas);  // a refused file shows an empty box
  };

  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 88, 190});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  for (QPushButton* b : {DoneButton, PrintButton, HelpButton}) b->setParent(ButtonPanel);
  DoneButton->setGeometry(0, 0, 75, 25);
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 30, 80, 64});
  PrintButton->setGeometry(0, 100, 75, 25);
  HelpButton->setGeometry(0, 130, 75, 25);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    TPrintText print(this);
    print.PassMemo = Memo1;
    platform::ShowModal(print);
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) AnalyseAngles();
  });

  SolidModelPanel = NewPanel(this, "SolidModelPanel", {0, 200, 88, 150});
  SolidModelCheckBox = new QCheckBox("Solid-Model", SolidModelPanel);
  SolidModelCheckBox->setObjectName("SolidModelCheckBox");
  SolidModelCheckBox->setGeometry(0, 0, 88, 20);
  NewLabel(SolidModelPanel, "", "Scale", {0, 24, 75, 16});
  MultipleEdit = NewEdit(SolidModelPanel, "MultipleEdit", {0, 42, 75, 21});
  CenterCheckBox = new QCheckBox("Center", SolidModelPanel);
  CenterCheckBox->setObjectName("CenterCheckBox");
  CenterCheckBox->setGeometry(0, 68, 88, 20);
  SolidModelComboBox = new QComboBox(SolidModelPanel);
  SolidModelComboBox->setObjectName("SolidModelComboBox");
  SolidModelComboBox->setEditable(true);
  SolidModelComboBox->addItems({"A-B", "C-B", "D-E", "F-E", "S-T"});
  SolidModelComboBox->setGeometry(0, 94, 80, 22);
  // Connected to clicked and not to toggled: setChecked below does not raise it, so taking the
  // tick back does not run this handler again.
  connect(SolidModelCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (!events_) return;
    // A file without a solved model says so once here, never at a paint.
    if (on && (!File || !SolidModelReady(*File, true))) SolidModelCheckBox->setChecked(false);
    PaintBox1->update();
  });
  connect(CenterCheckBox, &QCheckBox::clicked, this, [this] {
    if (events_) PaintBox1->update();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!events_) return;
    // The typed number is a percentage of the base scale, not of the current one, so edits do not
    // build on each other: with base 0.8, 150 gives 1.2 and a later 100 gives 0.8 again.
    view_.Scale = baseScale_ * typed / 100.0;
    PaintBox1->update();
  });
  connect(SolidModelComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!events_ || text.trimmed().isEmpty()) return;  // an empty text changes nothing
    link_ = LinkOfText(text);
    PaintBox1->update();
  });
  FormResize();
}

// Sets the controls and view to their starting state with events_ off, so that no handler runs on
// half-set values. The analysis comes last because it reads the side chosen here.
void TAngleAnalysisForm::FormActivate() {
  events_ = false;
  setWindowTitle(Q("Angle Analysis of " + Record.Suspension_File_Name));
  SolidModelComboBox->setCurrentText("A-B");
  link_ = 1;
  SideRadioGroup->SetItemIndex(0);
  SolidModelCheckBox->setChecked(false);
  CenterCheckBox->setChecked(false);
  // Cleared before the analysis, which returns early for a refused file; a report from before
  // would otherwise still be drawn.
  present_ = false;
  // The solid model's view starts from the rear at the standard scale.
  view_ = {};
  baseScale_ = Record.Metric_Units ? 0.031 : 0.8;
  view_.Scale = baseScale_;
  view_.Centre = {0.0, 0.0, Record.Metric_Units ? 300.0 : 12.0, 0};
  MultipleEdit->ShowValue(100.0, "  100.0");
  AnalyseAngles();
  events_ = true;
}

void TAngleAnalysisForm::AnalyseAngles() {
  // The leading :: picks the free function, which the member of the same name would hide.
  const tAngleReport report = ::AnalyseAngles(Record, Left());
  if (report.Refused) {
    platform::ShowMessage("Angle analysis only works for Double A-arm suspensions.");
    return;
  }
  report_ = report;
  // A link whose points coincide has no angle: named once in this report's one message.
  if (!report_.Problems.empty()) {
    std::string names;
    for (const std::string& n : report_.Problems) names += (names.empty() ? "" : ", ") + n;
    platform::ShowMessage("Problem in Calculate3DincludedAngle within GeoAngleAnalysis\r\nPoints coincide: " + names);
  }
  Memo1->clear();
  for (const std::string& line : report_.Lines) Memo1->appendPlainText(Q(line));
  present_ = true;
  PaintBox1->update();
}

void TAngleAnalysisForm::DrawAngles(platform::Canvas& canvas) {
  if (SolidModelCheckBox->isChecked() && File)
    DrawLinkOnSolidModel(canvas);
  else
    DrawAngleDiagram(report_, Record.Suspension_File_Name, Record.Dynamic_Text, canvas);
}

// Marks the chosen link over the model, solved position in thick red and static position in thin
// black. The centre must be settled before the model is drawn, and the model drawn before its
// pixels are asked for.
void TAngleAnalysisForm::DrawLinkOnSolidModel(platform::Canvas& canvas) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
  const bool left = Left();
  const auto links = AngleLinks(Record, left);
  // link_ counts from 1, so 3 picks links[2]; 0 leaves a null link, which skips the centring and
  // the lines.
  const tAngleLink* link = link_ >= 1 && link_ <= 5 ? &links[static_cast<std::size_t>(link_ - 1)] : nullptr;
  // A copy, so that the 0.01 factor below stays out of view_: with 0.8 stored, each paint uses
  // 0.008 instead of shrinking further.
  tSolidSketchView view = view_;
  view.Keep = link ? link->PartName : "";
  view.Scale = 0.01 * view_.Scale;
  // Left-side points are numbered 100 above the right-side ones, in the file's table and in the
  // solved points: 7 on the right is 107 on the left.
  const int o = left ? 100 : 0;
  const auto point = [&](const tPointTable& table, int n, bool mirror) {
    const tGeoPoint& p = table.at(static_cast<std::size_t>(n + o));
    return t3Dpoint{p.X, mirror && left ? -p.Y : p.Y, p.Z, 0};
  };
  // The link where the solver placed it; a corner that did not close has no solved link.
  const tSolvedPosition solved(Record);
  std::vector<t3Dpoint> solvedLink;
  // Closed takes true for the right side, hence !left. When it fails solvedLink stays empty, and
  // the centring and the red line do without it.
  if (link && solved.Closed(!left))
    for (const int n : {link->Arm, link->Pivot, link->Base}) solvedLink.push_back(*solved.Point(n + o));
  if (link && CenterCheckBox->isChecked()) {
    // The view centred on the link's points; the centre stays there until the next opening.
    std::vector<t3Dpoint> around = solvedLink;
    // The static points go in whatever the solver did, so around holds at least three points and
    // front() has one to read.
    for (const int n : {link->Arm, link->Pivot, link->Base}) around.push_back(point(Record.Points, n, true));
    t3Dpoint lo = around.front(), hi = lo;
    for (const t3Dpoint& p : around) {
      lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z), 0};
      hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z), 0};
    }
    view_.Centre = view.Centre = {(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2, (lo.Z + hi.Z) / 2, 0};
  }
  DrawFadedSolidModel(*File, view, canvas);
  if (!link) return;
  // The points where the drawn model puts them; none when the model could not be drawn.
  bool placed = true;
  const auto pixel = [&](const t3Dpoint& p) {
    platform::CanvasPoint c{};
    // The call stands before && so that every point is looked up; one failure then keeps placed
    // false for the rest.
    placed = SolidModelPixel(*File, p, c.x, c.y) && placed;
    return c;
  };
  std::vector<platform::CanvasPoint> dynamic;
  for (const t3Dpoint& p : solvedLink) dynamic.push_back(pixel(p));
  const std::array stat{pixel(point(Record.Points, link->Arm, true)), pixel(point(Record.Points, link->Pivot, true))};
  // One point without a pixel drops both lines, so none is drawn to a missing end; the caption
  // still appears.
  if (placed) {
    canvas.pen = {platform::Color{255, 0, 0}, 3};
    if (!dynamic.empty()) canvas.Polyline(dynamic);
    canvas.pen = {platform::colors::Black, 1};
    canvas.Polyline(stat);
  }
  canvas.TextOut(2, 2, link->Caption);
}

void TAngleAnalysisForm::FormResize() {
  ButtonPanel->move(width() - 96, 8);
  SolidModelPanel->move(width() - 96, 200);
  // Memo and drawing share the height equally until the memo reaches 209: a form 480 high gives
  // 205 to each, one 620 high gives 209 and 341.
  const int h = std::min((height() - 70) / 2, 209);
  Memo1->setGeometry(8, 8, std::max(0, width() - 119), std::max(0, h));
  PaintBox1->setGeometry(8, h + 24, std::max(0, width() - 119), std::max(0, height() - h - 70));
}

#include "moc_angle_analysis_form.cpp"
