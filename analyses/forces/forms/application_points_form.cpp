/*
 * Lays out the comparison dialog in code and fills it from Input. The constructor registers the
 * value labels by name in Labels, and ShowResults matches those names against the computed texts.
 * FormActivate does the computing before it allows painting, so the diagram and the figures come
 * from the same results_.
 */
#include "analyses/forces/forms/application_points_form.h"

#include "analyses/forces/forms/force_form_support.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

const char* const kColumns[] = {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical"};
// The second entry is the start of a label's name; it has to agree with the keys of
// ApplicationPointTexts, or the label stays blank.
const char* const kPointRows[][2] = {
    {"Instant Center", "IC"}, {"Contact Point", "CP"}, {"Center of Gravity", "CG"}, {"Mid-Point", "MD"}};
// The second and third entries name the labels of the kinematic and the force-based column.
const char* const kResultRows[][3] = {{"Slope", "Kslope", "Fslope"},
                                      {"Incline", "Kincline", "Fincline"},
                                      {"FAP or Roll Center", "Kfap", "Ffap"},
                                      {"Anti percent", "Kanti", "Fanti"}};

}  // namespace

TGeoFAPanalysisForm::TGeoFAPanalysisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoFAPanalysisForm");
  setWindowTitle("GeoFAPanalysisForm");
  KeepStateIn(SharedAnalysisState());
  resize(640, 560);
  SetMinimumSizeWarning(576, 480);
  for (int c = 0; c < 3; ++c) NewHeading(this, kColumns[c], 136 + c * 96, 8, 92);
  for (int r = 0; r < 4; ++r) {
    const int top = 30 + r * 24;
    NewCaption(this, kPointRows[r][0], 8, top, 124);
    // The mid-point row gets x and y labels but no z.
    for (int c = 0; c < (r == 3 ? 2 : 3); ++c) {
      // Indexing the literal picks the axis letter, so row 0 with column 1 gives "ICyLabel".
      const std::string name = std::string(kPointRows[r][1]) + "xyz"[c] + "Label";
      Labels[name] = NewValueLabel(this, name, QRect(136 + c * 96, top, 90, 20));
    }
  }
  DaxButton = NewButton("DaxButton", "&Dax");
  DaxButton->setGeometry(424, 126, 80, 25);
  NewHeading(this, "Kinematic", 136, 168, 180);
  NewHeading(this, "Force-Based", 328, 168, 180);
  for (int r = 0; r < 4; ++r) {
    const int top = 190 + r * 24;
    NewCaption(this, kResultRows[r][0], 8, top, 124);
    for (int c = 0; c < 2; ++c) {
      const std::string name = std::string(kResultRows[r][1 + c]) + "Label";
      Labels[name] = NewValueLabel(this, name, QRect(136 + c * 192, top, 186, 20));
    }
  }
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint request that arrives before FormActivate has finished draws nothing.
    if (paintReady_) DrawApplicationDiagram(Input, results_, canvas);
  };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  // Input is read at the click, so the message follows its present contents.
  connect(DaxButton, &QPushButton::clicked, this, [this] { platform::ShowMessage(KinematicAntiText(Input)); });
}

void TGeoFAPanalysisForm::FormActivate() {
  // Painting is held off while the results and sizes change, and the update at the end asks for
  // one drawing with both in place.
  paintReady_ = false;
  ShowResults();
  FormResize();
  paintReady_ = true;
  PaintBox1->update();
}

void TGeoFAPanalysisForm::ShowResults() {
  results_ = ComputeApplicationPoints(Input);
  const auto texts = ApplicationPointTexts(Input, results_);
  for (const auto& [name, label] : Labels) {
    const auto text = texts.find(name);
    // A label without a text is cleared, so no figure from an earlier activation remains.
    label->setText(text == texts.end() ? QString() : QString::fromStdString(text->second));
  }
  // The mid-point belongs to the view's horizontal axis; the other label is hidden.
  Labels["MDxLabel"]->setVisible(Input.Longitudinal);
  Labels["MDyLabel"]->setVisible(!Input.Longitudinal);
}

void TGeoFAPanalysisForm::FormResize() {
  DoneButton->setGeometry(width() - 88, 8, 75, 25);
  // The lower limit of 10 keeps the sizes positive in a very small window. At 640 by 560 the box
  // is 609 by 177 and leaves 55 pixels below it.
  PaintBox1->setGeometry(8, 328, std::max(width() - 31, 10), std::max(height() - 383, 10));
}

#include "moc_application_points_form.cpp"
