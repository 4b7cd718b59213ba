/*
 * Writes a load report into the memo and paints three sketches beside it. The report is computed
 * when the form is set up and again when Detail is clicked, while the sketches keep no result and
 * work out the solved values afresh at each paint. The check boxes are themselves the state: the
 * paint handlers read Forces and Tires directly, so a click has only to invalidate the boxes.
 */
#include "analyses/parts/forms/load_analysis_form.h"

#include "analyses/parts/load_analysis.h"
#include "core/forms/memo_lines.h"
#include "views/display_panel_routing.h"
#include "views/force_panels.h"
#include "views/springing_panels.h"

namespace {

// The sketches draw with their headings, as the first file draws them.
constexpr int kHeadings = 1;

// A sketch box: white, with a black frame, then the sketch.
void Sketch(platform::Canvas& box, const std::function<void(platform::Canvas&)>& draw) {
  // Pen and brush go back to their defaults, so the frame does not depend on what an earlier
  // sketch left on the canvas.
  box.pen = {};
  box.brush = {};
  box.Rectangle({0, 0, box.Width(), box.Height()});
  draw(box);
}

}  // namespace

TGeoLoadAnalysisForm::TGeoLoadAnalysisForm(QWidget* parent) : TAnalysisFrameForm("TGeoLoadAnalysisForm", parent) {
  setObjectName("GeoLoadAnalysisForm");
  setWindowTitle("Load Analysis");
  // Pointers to the members let the loop fill them; i = 0 creates PaintBox1, matching the member's
  // name.
  TPaintBox** boxes[] = {&PaintBox1, &PaintBox2, &PaintBox3};
  for (int i = 0; i < 3; ++i) {
    *boxes[i] = new TPaintBox(this);
    (*boxes[i])->setObjectName(QString("PaintBox%1").arg(i + 1));
  }
  const auto solved = [this] { return SolvedValuesOfRecord(Record); };
  // The left side in the first box, the right side in the second.
  const auto sideSketch = [this, solved](bool right) {
    return [this, solved, right](platform::Canvas& box) {
      const tSolvedPositionValues values = solved();
      Sketch(box, [&](platform::Canvas& c) {
        // The two sketches code the side differently: compound springs take 0 for right and 1 for
        // left, wheel rate takes 1 for right and -1 for left.
        if (ForcesCheckBox->isChecked())
          SketchCompoundSprings(Record, values, kHeadings, right ? 0 : 1, c);
        else
          SketchWheelRate(Record, values, kHeadings, right ? 1 : -1, c);
      });
    };
  };
  PaintBox1->OnPaint = sideSketch(false);
  PaintBox2->OnPaint = sideSketch(true);
  PaintBox3->OnPaint = [this, solved](platform::Canvas& box) {
    const tSolvedPositionValues values = solved();
    Sketch(box, [&](platform::Canvas& c) {
      if (TireDeflCheckBox->isChecked()) SketchTireLoad(Record, values, kHeadings, c);
    });
  };
  TireDeflCheckBox = new QCheckBox("Tires", this);
  TireDeflCheckBox->setObjectName("TireDeflCheckBox");
  DetailCheckBox = new QCheckBox("&Detail", this);
  DetailCheckBox->setObjectName("DetailCheckBox");
  ForcesCheckBox = new QCheckBox("Forces", this);
  ForcesCheckBox->setObjectName("ForcesCheckBox");
  for (QCheckBox* box : {TireDeflCheckBox, DetailCheckBox, ForcesCheckBox}) box->resize(75, 17);
  connect(DetailCheckBox, &QCheckBox::clicked, this, [this] {
    if (Ready()) PerformLoadAnalysis();
  });
  // LayoutCheck() reports this box's state, so the form is laid out again before the sketches are
  // redrawn.
  connect(TireDeflCheckBox, &QCheckBox::clicked, this, [this] {
    ResizeForm();
    DrawLoadSketches();
  });
  connect(ForcesCheckBox, &QCheckBox::clicked, this, [this] {
    if (Ready()) DrawLoadSketches();
  });
  StackColumn();
  ResizeForm();
}

void TGeoLoadAnalysisForm::FormSetUp() {
  PerformLoadAnalysis();
  DrawLoadSketches();
}

void TGeoLoadAnalysisForm::PerformLoadAnalysis() {
  // The leading :: picks the free function; without it the name would find this member, which
  // takes no arguments.
  SetMemoLines(*Memo1, ::PerformLoadAnalysis(Record, DetailCheckBox->isChecked()).Lines);
}

void TGeoLoadAnalysisForm::DrawLoadSketches() {
  for (TPaintBox* box : {PaintBox1, PaintBox2, PaintBox3}) box->Invalidate();
}

#include "moc_load_analysis_form.cpp"
