/*
 * Lets the user pick two chassis points and shows the centre about which they turned, as numbers
 * and as a drawing. The selectors and the adjust field write into Datum, ComputeDatum recomputes
 * it from Record, and the labels and paint box show what Datum then holds. FormActivate sets the
 * starting choice directly in both the model and the selectors, with activated_ false until that
 * is finished. A record with a solid rear axle gets a message in place of a result, and nothing is
 * drawn for it.
 */
#include "analyses/rollcentre/forms/datum_form.h"

#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 900, kFormHeight = 540;
constexpr int kFirstRight = 7;  // the selectors' right points follow the left ones

// The position in this list is the index into kDatumPoints, so both must keep the same order and
// length. Items 0 to 6 are left points and 7 to 13 the right ones in the same sequence, which lets
// kFirstRight + k name the partner of left item k.
const QStringList kItems = {
    "A LEFT Lower-inner forward",  "C LEFT Lower-inner rearward",  "D LEFT Upper-inner forward",
    "F LEFT Upper-inner rearward", "V LEFT Upper spring",          "V2 LEFT Upper shock",
    "V3 LEFT Upper Data Pot",      "A RIGHT Lower-inner forward",  "C RIGHT Lower-inner rearward",
    "D RIGHT Upper-inner forward", "F RIGHT Upper-inner rearward", "V RIGHT Upper spring",
    "V2 RIGHT Upper shock",        "V3 RIGHT Upper Data Pot"};

const char* const kExplanation[] = {
    "The Datum Roll Center determines a rotation point which will move a pair of points",
    "on the chassis from their static location to a dynamic location. The two points may",
    "be the top of the spring or shock or an inner A-arm pickup point (A, C, D or F).",
    "",
    "The construction begins by drawing lines from the static location to the dynamic",
    "location of each point. Then a perpendicular line is drawn through the mid-point",
    "of that line. Since the static location and dynamic location must be the same",
    "distance from the rotation point, this perpendicular line represents all points",
    "equa-distance from the static and dynamic locations. Thus the rotation point",
    "must be on the perpendicular line.",
    "",
    "The intersection of the perpendicular lines is the rotation point. ",
    "",
    "The rotation point seems to be located vertically half the distance of the ride ",
    "height input. The lateral position of the rotation point is less clear.",
    "",
    "The vertical location of the rotation point can be altered by shifting the dynamic",
    "points left or right. This can be done with the editing field. This will alter the height",
    "of the rotation point.",
    "",
    "NOTE: The Datum Roll Center is an exercise in geometry. It can be determined",
    "using any points on the chassis. These may be attachment points or ANY point ",
    "on the chassis.",
    "The actual suspension geometry has nothing to do with the Datum Roll Center.",
    "The crucial roll center height depends upon lateral movement of the vehicle.",
    "We have no way of measuring the lateral movement of the entire vehicle."};

// Turns a selector index into a point number. No selection (-1) or an index past the 14 items
// yields -1 instead of reading outside the table.
int PointOfItem(int item) { return item < 0 || item >= 14 ? -1 : kDatumPoints[item]; }

}  // namespace

TGeoDatumRCForm::TGeoDatumRCForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoDatumRCForm");
  setWindowTitle("Datum Roll Center");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  Point1RadioGroup = NewGroup(this, "Point1RadioGroup", "Point 1", kItems, {8, 8, 520, 130}, 2);
  Point2RadioGroup = NewGroup(this, "Point2RadioGroup", "Point 2", kItems, {8, 142, 520, 130}, 2);
  const auto label = [this](const char* name, const QRect& bounds) {
    return NewLabel(this, name, "", bounds, tLabelFont::Fixed);
  };
  Point1staticLabel = label("Point1staticLabel", {8, 276, 520, 16});
  Point1dynamicLabel = label("Point1dynamicLabel", {8, 292, 520, 16});
  Point1midLabel = label("Point1midLabel", {8, 308, 260, 16});
  Point1perpLabel = label("Point1perpLabel", {268, 308, 260, 16});
  Point2staticLabel = label("Point2staticLabel", {8, 326, 520, 16});
  Point2dynamicLabel = label("Point2dynamicLabel", {8, 342, 520, 16});
  Point2midLabel = label("Point2midLabel", {8, 358, 260, 16});
  Point2perpLabel = label("Point2perpLabel", {268, 358, 260, 16});
  NewLabel(this, "AdjustLabel", "Adjust", {544, 8, 60, 20});
  AdjustEdit = NewEdit(this, "AdjustEdit", {604, 8, 90, 22});
  YdatumLabel = label("YdatumLabel", {544, 40, 160, 16});
  ZdatumLabel = label("ZdatumLabel", {544, 58, 160, 16});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DoneButton->setParent(this);
  SetEscapeButton(DoneButton);
  SetCancelButton(DoneButton);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(platform::FixedPitchFont());
  // The heading is put in front here; the rest of the memo comes from kExplanation line by line,
  // blank lines included.
  std::vector<std::string> lines{"                    Datum Roll Center: rotation of two chassis points"};
  for (const char* line : kExplanation) lines.emplace_back(line);
  ShowLines(*Memo1, lines);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // Until activation ends Datum may still belong to an earlier record, and for a solid rear axle
    // ComputeDatum returns without computing, so there is nothing that fits this record.
    if (!activated_ || Record.RearAxle_Type) return;
    tPaintMessages quiet;
    Datum.DrawDatum(Record, canvas, canvas.Width(), canvas.Height());
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  for (int k = 0; k < 2; ++k) {
    TRadioGroup* group = k == 0 ? Point1RadioGroup : Point2RadioGroup;
    // k and group are captured by value because the handler runs long after this loop has ended; k
    // selects which of the two points the group sets.
    connect(group, &TRadioGroup::Click, this, [this, k, group] {
      if (activated_) Datum.Points[static_cast<std::size_t>(k)].Number = PointOfItem(group->ItemIndex());
      ComputeDatum();
    });
  }
  connect(AdjustEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    // The adjustment is kept in the model, so it still applies when another point is chosen later,
    // until the next activation sets it to 0.
    Datum.Adjust = value;
    ComputeDatum();
  });
  LayoutControls();
}

// Each activation starts again with the two upper spring points and no adjustment.
void TGeoDatumRCForm::FormActivate() {
  activated_ = false;
  setWindowTitle(QString::fromStdString("Datum Roll Center Analysis of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  Datum.Points[0].Number = 127;
  Datum.Points[1].Number = 27;
  {
    // Setting the two selections would otherwise call ComputeDatum from the Click handlers, the
    // first time with the second selector not yet moved. The point numbers above are written
    // straight into Datum for that reason.
    const QSignalBlocker one(Point1RadioGroup), two(Point2RadioGroup);
    Point1RadioGroup->SetItemIndex(4);
    // 7 + 4 = 11 is "V RIGHT Upper spring", the partner of item 4 on the left.
    Point2RadioGroup->SetItemIndex(kFirstRight + 4);
  }
  Datum.Adjust = 0.0;
  AdjustEdit->ShowValue(0.0, " 0.000");
  // Runs while activated_ is still false. The repaint it requests is merely queued, so it normally
  // arrives after the flag is set and then draws.
  ComputeDatum();
  LayoutControls();
  activated_ = true;
}

void TGeoDatumRCForm::LayoutControls() {
  DoneButton->setGeometry(width() - 96, 8, 89, 33);
  // Up to a height of 540 the memo takes nearly the full width, 869 pixels in a 900 wide window.
  // In a taller window it ends at x 529, left of the picture, which starts at 544.
  if (height() <= 540) {
    Memo1->setGeometry(8, 392, std::max(0, width() - 31), std::max(0, height() - 439));
    // The sizes are clamped at 0, since a small window would make the differences negative.
    PaintBox1->setGeometry(544, 120, std::max(0, width() - 565), std::max(0, height() - 183));
  } else {
    Memo1->setGeometry(8, 392, 521, std::max(0, height() - 447));
    PaintBox1->setGeometry(544, 120, std::max(0, width() - 565), std::max(0, height() - 173));
  }
}

// Recomputes from the points and adjustment now in Datum, then refreshes the labels. Called at
// activation and after a choice or adjustment.
void TGeoDatumRCForm::ComputeDatum() {
  if (Record.RearAxle_Type) {
    platform::ShowMessage("Datum RC may not work with solid rearaxle suspensions.");
    // Leaves before any label is touched, so the texts stay as they were.
    return;
  }
  Datum.ComputeDatum(Record);
  // The rows follow Datum.Points and the columns follow the order of values below: static,
  // dynamic, middle, perpendicular. Changing one order without the other would put texts under the
  // wrong label.
  QLabel* texts[2][4] = {{Point1staticLabel, Point1dynamicLabel, Point1midLabel, Point1perpLabel},
                         {Point2staticLabel, Point2dynamicLabel, Point2midLabel, Point2perpLabel}};
  for (int k = 0; k < 2; ++k) {
    const tDatumPoint& p = Datum.Points[static_cast<std::size_t>(k)];
    const std::string values[] = {p.StaticText, p.DynamicText, p.MidText, p.PerpText};
    for (int j = 0; j < 4; ++j) texts[k][j]->setText(QString::fromStdString(values[j]));
  }
  // A choice without a centre says so: the last centre is not this choice's.
  YdatumLabel->setText(QString::fromStdString(Datum.CentreFound ? R10(Datum.Y) : "no centre"));
  // Tests the same flag as the Y label, so the two show numbers together or "no centre" together.
  ZdatumLabel->setText(QString::fromStdString(Datum.CentreFound ? R10(Datum.Z) : "no centre"));
  PaintBox1->update();
}

#include "moc_datum_form.cpp"
