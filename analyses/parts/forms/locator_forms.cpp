/*
 * Builds and fills the two lateral locator forms, one for the Watts link and one for the Panhard
 * rod. Each constructor creates its labels by name on a shared grid, and set-up computes a display
 * structure from the record, writes its values into those labels and asks for a repaint. The paint
 * handlers draw from the same stored structure, so labels and drawing agree. A linkage that does
 * not solve gives a message, and the labels are still filled from what the display holds.
 */
#include "analyses/parts/forms/locator_forms.h"

#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

// The labels' grid above the drawing: a caption column, then X, Y and Z.
constexpr int kCaptionLeft = 8, kValueLeft = 150, kValueWidth = 72, kRowHeight = 18, kFirstRow = 28;

// Columns step by 80 and rows by 18: row 2, column 1 gives left 150 + 80 = 230 and top 28 + 36 =
// 64, in a cell 72 wide and 16 high.
QRect ValueCell(int row, int column) {
  return {kValueLeft + column * (kValueWidth + 8), kFirstRow + row * kRowHeight, kValueWidth, kRowHeight - 2};
}

// A row of three coordinate labels named <prefix><x|y|z>Label under a caption.
void CoordinateRow(QWidget* form, int row, const QString& caption, const QString& prefix) {
  NewLabel(form, prefix + "Caption", caption, {kCaptionLeft, kFirstRow + row * kRowHeight, 140, kRowHeight - 2});
  for (int k = 0; k < 3; ++k)
    NewLabel(form, prefix + QString("xyz")[k] + "Label", "", ValueCell(row, k), tLabelFont::Fixed);
}

// The row must already have been made by CoordinateRow with the same prefix on this form, since
// the lookup result is used without a test.
void SetCoordinates(QWidget& form, const QString& prefix, const t3Dpoint& p) {
  const double values[] = {p.X, p.Y, p.Z};
  for (int k = 0; k < 3; ++k)
    form.findChild<QLabel*>(prefix + QString("xyz")[k] + "Label")
        ->setText(QString::fromStdString(LocatorLabelText(values[k])));
}

void ColumnHeads(QWidget* form) {
  for (int k = 0; k < 3; ++k) {
    // Row -1 is the line above the first row, at top 28 - 18 = 10.
    const QRect cell = ValueCell(-1, k);
    NewLabel(form, QString("%1HeadLabel").arg(QString("XYZ")[k]), QString("XYZ")[k], cell);
  }
}

// Puts a single value in the X column and returns its label, so the caller can keep the pointer
// instead of looking it up by name.
QLabel* ValueRow(QWidget* form, int row, const QString& caption, const char* name) {
  NewLabel(form, QString(name) + "Caption", caption, {kCaptionLeft, kFirstRow + row * kRowHeight, 140, kRowHeight - 2});
  return NewLabel(form, name, "", ValueCell(row, 0), tLabelFont::Fixed);
}

QString Text(double value) { return QString::fromStdString(LocatorLabelText(value)); }

}  // namespace

TGeoWattsLinkForm::TGeoWattsLinkForm(QWidget* parent) : TAnalysisFrameForm("TGeoWattsLinkForm", parent) {
  setObjectName("GeoWattsLinkForm");
  setWindowTitle("Watts Link analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // The handler reads display_ and planView_ at paint time, so a view change needs no new
  // calculation.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawWattsLink(Record, display_, planView_, canvas); };
  TypeLabel = NewLabel(this, "TypeLabel", "", {kCaptionLeft, 4, 200, kRowHeight - 2});
  ColumnHeads(this);
  const char* rows[][2] = {{"P  pivot axis one", "PointP"}, {"Q  pivot axis two", "PointQ"},
                           {"M right  arm", "PointMR"},      {"W right  link", "PointWR"},
                           {"M left  arm", "PointML"},       {"W left  link", "PointWL"}};
  // The prefixes in the table are repeated in WattsLinkDisplay(), and the two sets must stay
  // equal.
  for (int i = 0; i < 6; ++i) CoordinateRow(this, i, rows[i][0], rows[i][1]);
  // The lengths below the coordinates, two to a row, clear of the button column.
  const auto lengthLabel = [this](int row, int column, const QString& caption, const char* name) {
    // Rows 0 to 5 hold the points, so lengths start at row 6, where the top is 28 + 108 = 136. The
    // second column starts at 258 and its value at 398.
    const int left = kCaptionLeft + column * 250, top = kFirstRow + row * kRowHeight;
    NewLabel(this, QString(name) + "Caption", caption, {left, top, 140, kRowHeight - 2});
    return NewLabel(this, name, "", {left + 140, top, kValueWidth, kRowHeight - 2}, tLabelFont::Fixed);
  };
  MRPdistLabel = lengthLabel(6, 0, "Arm P - M right", "MRPdistLabel");
  MRMWdistLabel = lengthLabel(6, 1, "Link M - W right", "MRMWdistLabel");
  MLPdistLabel = lengthLabel(7, 0, "Arm P - M left", "MLPdistLabel");
  MLWLdistLabel = lengthLabel(7, 1, "Link M - W left", "MLWLdistLabel");
  MinDistLabel = lengthLabel(8, 0, "Minimum distance", "MinDistLabel");
  ViewRadioGroup = NewGroup(this, "ViewRadioGroup", "View", {"Rear", "Plan"}, {0, 0, 72, 60});
  EstimateButton = NewColumnButton("EstimateButton", "&Estimate");
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!Ready()) return;
    // Item 0 is Rear and item 1 is Plan, in the order the group was created with.
    planView_ = ViewRadioGroup->ItemIndex() == 1;
    DrawViews();
  });
  connect(EstimateButton, &QPushButton::clicked, this, [this] {
    // The estimate works from the display already computed for the form and changes neither the
    // labels nor the drawing.
    const tWattsEstimate estimate = WattsEstimate(display_);
    platform::InOneBox([&] {
      for (const std::string& message : estimate.Messages) platform::ShowMessage(message);
    });
  });
  StackColumn();
  ResizeForm();
}

void TGeoWattsLinkForm::FormSetUp() {
  PaintBox1->CanvasFont = Font;
  // The flag is set along with the radio group, so a form shown again starts in the rear view
  // whether or not the group's handler acts.
  planView_ = false;
  ViewRadioGroup->SetItemIndex(0);
  WattsLinkDisplay();
}

void TGeoWattsLinkForm::WattsLinkDisplay() {
  display_ = ::WattsLinkDisplay(Record);
  if (!display_.Solved) platform::ShowMessage(display_.NotClosed);
  TypeLabel->setText(QString::fromStdString(display_.Type));
  // The coordinate labels show the static points; the solved position appears in the drawing and
  // in the minimum distance.
  const tWattsPoints& s = display_.Static;
  SetCoordinates(*this, "PointP", s.P);
  SetCoordinates(*this, "PointQ", s.Q);
  SetCoordinates(*this, "PointMR", s.MRight);
  SetCoordinates(*this, "PointWR", s.WRight);
  SetCoordinates(*this, "PointML", s.MLeft);
  SetCoordinates(*this, "PointWL", s.WLeft);
  MRPdistLabel->setText(Text(display_.RightArm));
  MRMWdistLabel->setText(Text(display_.RightLink));
  MLPdistLabel->setText(Text(display_.LeftArm));
  MLWLdistLabel->setText(Text(display_.LeftLink));
  MinDistLabel->setText(Text(display_.MinimumDistance));
  DrawViews();
}

TGeoPanhardForm::TGeoPanhardForm(QWidget* parent) : TAnalysisFrameForm("TGeoPanhardForm", parent) {
  setObjectName("GeoPanhardForm");
  setWindowTitle("Panhard rod analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawPanhard(Record, display_, canvas); };
  ColumnHeads(this);
  CoordinateRow(this, 0, "I  rod on chassis", "PointI");
  CoordinateRow(this, 1, "J  rod on axle", "PointJ");
  CoordinateRow(this, 2, "I  solved", "DynamicI");
  CoordinateRow(this, 3, "J  solved", "DynamicJ");
  // Row 4 stays empty to set the angles apart from the coordinates: row 3 ends at 98 and this row
  // starts at 118.
  StaticAngleLabel = ValueRow(this, 5, "Static angle", "StaticAngleLabel");
  DynAngleLabel = ValueRow(this, 6, "Solved angle", "DynAngleLabel");
  StackColumn();
  ResizeForm();
}

void TGeoPanhardForm::FormSetUp() {
  PaintBox1->CanvasFont = Font;
  // Computed before anything is shown, because the labels, the message and the later paint all
  // read this one result.
  display_ = PanhardDisplay(Record);
  if (!display_.Solved) platform::ShowMessage(display_.NotClosed);
  SetCoordinates(*this, "PointI", display_.StaticI);
  SetCoordinates(*this, "PointJ", display_.StaticJ);
  SetCoordinates(*this, "DynamicI", display_.CurrentI);
  SetCoordinates(*this, "DynamicJ", display_.CurrentJ);
  StaticAngleLabel->setText(Text(display_.StaticAngle));
  DynAngleLabel->setText(Text(display_.DynamicAngle));
  DrawViews();
}

#include "moc_locator_forms.cpp"
