/*
 * Puts the lengths and points of a spring mounted on a lower link into a panel of labels, with a
 * drawing to match. The constructor builds the named labels while they are still blank. FormSetUp
 * and a change of side both lead to ComputeSpringOnLink, which fills values_, writes the labels
 * from it and asks for a repaint. The paint handler and the Detail button read that same values_,
 * so panel, drawing and details describe one result.
 */
#include "analyses/parts/forms/spring_link_form.h"

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

constexpr int kRow = 17, kCaptionWidth = 70, kValueWidth = 76, kCoordinatesLeft = 220;

// Columns start after a caption 70 wide and step by 76, rows step by 17. Row 6, column 2 of the
// coordinates gives x = 220 + 70 + 152 = 442 and y = 4 + 102 = 106, so it ends at x = 514, inside
// the panel's 530.
QRect Cell(int left, int row, int column) { return {left + kCaptionWidth + column * kValueWidth, 4 + row * kRow, kValueWidth - 4, kRow - 1}; }

}  // namespace

TGeoSpringLowerLinkForm::TGeoSpringLowerLinkForm(QWidget* parent)
    : TAnalysisFrameForm("TGeoSpringLowerLinkForm", parent) {
  setObjectName("GeoSpringLowerLinkForm");
  setWindowTitle("Spring attached to Lower Link analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawSpringOnLink(Record, values_, Multiple(), canvas); };
  DetailButton = NewColumnButton("DetailButton", "De&tail");
  // The side and the scale sit together in one panel of the column.
  PlotPanel = NewPanel(this, "PlotPanel", {0, 0, 88, 112});
  // Qt hides a widget when its parent changes, hence the show() loop below; the move() positions
  // count from the new parent's corner.
  SideRadioGroup->setParent(PlotPanel);
  SideRadioGroup->move(0, 0);
  MultipleLabel->setParent(PlotPanel);
  MultipleLabel->move(0, 68);
  MultipleEdit->setParent(PlotPanel);
  MultipleEdit->move(0, 86);
  for (QWidget* w : {static_cast<QWidget*>(SideRadioGroup), static_cast<QWidget*>(MultipleLabel),
                     static_cast<QWidget*>(MultipleEdit)})
    w->show();
  // The data panel: the two lengths, then the three points static and solved.
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 530, 152});
  NewLabel(DataPanel, "SpringCaption", "Spring Length", Cell(0, 0, 0));
  NewLabel(DataPanel, "ExtendCaption", "Extend Length", Cell(0, 0, 1));
  const char* lengthRows[][3] = {{"Static", "StaticSpringLabel", "StaticExtendLabel"},
                                 {"Dynamic", "DynamicSpringLabel", "DynamicExtendLabel"},
                                 {"Change", "ChangeSpringLabel", "ChangeExtendLabel"}};
  for (int i = 0; i < 3; ++i) {
    NewLabel(DataPanel, QString(lengthRows[i][0]) + "LengthCaption", lengthRows[i][0], {0, 4 + (i + 1) * kRow, kCaptionWidth, kRow - 1});
    for (int k = 0; k < 2; ++k) NewLabel(DataPanel, lengthRows[i][k + 1], "", Cell(0, i + 1, k), tLabelFont::Fixed);
  }
  const char* axes[] = {"X-axis", "Yaxis", "Z-axis"};
  for (int k = 0; k < 3; ++k) NewLabel(DataPanel, QString("Axis%1Caption").arg(k), axes[k], Cell(kCoordinatesLeft, 0, k));
  const char* points[][2] = {{"Chassis", "Top"}, {"Suspension", "Bot"}, {"On-Link", "Perp"}};
  for (int set = 0; set < 2; ++set)
    for (int i = 0; i < 3; ++i) {
      // Row 0 holds the axis captions, so the static points take rows 1 to 3 and the solved ones
      // rows 4 to 6.
      const int row = 1 + set * 3 + i;
      // Prefix, axis letter and "Label" make up names such as StaTopXLabel, which
      // ComputeSpringOnLink must spell the same way.
      const QString prefix = QString(set == 0 ? "Sta" : "Dyn") + points[i][1];
      const QString caption = (i == 0 ? QString(set == 0 ? "Static " : "Dynamic ") : QString()) + points[i][0];
      NewLabel(DataPanel, prefix + "Caption", caption, {kCoordinatesLeft - 40, 4 + row * kRow, kCaptionWidth + 40, kRow - 1});
      for (int k = 0; k < 3; ++k)
        NewLabel(DataPanel, prefix + QString("XYZ")[k] + "Label", "", Cell(kCoordinatesLeft, row, k), tLabelFont::Fixed);
    }
  connect(DetailButton, &QPushButton::clicked, this, [this] {
    const auto details = SpringOnLinkDetails(Record, values_);
    platform::InOneBox([&] {
      for (const std::string& text : details) platform::ShowMessage(text);
    });
  });
  StackColumn();
  ResizeForm();
}

void TGeoSpringLowerLinkForm::FormSetUp() {
  PaintBox1->CanvasFont = Font;
  ComputeSpringOnLink();
}

// The name must be one the constructor gave to a label: findChild returns null for an unknown
// name, and setText is called straight on the result.
void TGeoSpringLowerLinkForm::SetLabel(const char* name, double value) {
  DataPanel->findChild<QLabel*>(name)->setText(QString::fromStdString(ResultText10(value)));
}

void TGeoSpringLowerLinkForm::ComputeSpringOnLink() {
  // The leading :: reaches the free function; without it the member of the same name would hide
  // it.
  values_ = ::ComputeSpringOnLink(Record, RightSide());
  // A position that does not close is reported first, and the labels are still written from what
  // came back.
  if (!values_.NotClosed.empty()) platform::ShowMessage(values_.NotClosed);
  SetLabel("StaticSpringLabel", values_.Static.Spring);
  SetLabel("StaticExtendLabel", values_.Static.Extend);
  SetLabel("DynamicSpringLabel", values_.Current.Spring);
  SetLabel("DynamicExtendLabel", values_.Current.Extend);
  SetLabel("ChangeSpringLabel", values_.ChangeSpring);
  SetLabel("ChangeExtendLabel", values_.ChangeExtend);
  const auto point = [this](const std::string& prefix, const t3Dpoint& p) {
    SetLabel((prefix + "XLabel").c_str(), p.X);
    SetLabel((prefix + "YLabel").c_str(), p.Y);
    SetLabel((prefix + "ZLabel").c_str(), p.Z);
  };
  point("StaTop", values_.Static.U), point("StaBot", values_.Static.V), point("StaPerp", values_.Static.OnLink);
  point("DynTop", values_.Current.U), point("DynBot", values_.Current.V), point("DynPerp", values_.Current.OnLink);
  DrawViews();
}

#include "moc_spring_link_form.cpp"
