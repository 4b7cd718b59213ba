/*
 * Lets the user shift each side's contact point along three axes and shows the resulting height
 * beside the unshifted one, with a drawing. FormActivate loads the solved points from Record into
 * Variation and writes the fixed "current" labels once. After that each shift edit writes one
 * coordinate of a side's Shift and calls ComputeVariation, which renews the two "var" labels and
 * repaints. Events from the edits count only while userControl_ is set, and painting needs
 * loaded_.
 */
#include "analyses/rollcentre/forms/variation_form.h"

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {
constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpTopic = 1258;
constexpr const char* kSides[] = {"Right", "Left"};
constexpr const char* kAxes[] = {"X", "Y", "Z"};
}  // namespace

TGeoRCvariationForm::TGeoRCvariationForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCvariationForm");
  HelpContext = kHelpTopic;
  setWindowTitle("Roll Center Variation");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 520, 168});
  // Every label is also entered in labels_ under its object name, which is how the later at()
  // calls find it; at() throws if the two spellings drift apart.
  const auto label = [this](const std::string& name, const QString& caption, const QRect& bounds) {
    QLabel* l = NewLabel(DataPanel, QString::fromStdString(name), caption, bounds, tLabelFont::Fixed);
    labels_[name] = l;
  };
  label("LeftLabel", "Left", {100, 0, 200, 18});
  label("RightLabel", "Right", {310, 0, 200, 18});
  const char* rows[] = {"XaxisLabel", "YaxisLabel", "ZaxisLabel"};
  const char* captions[] = {"X-axis", "Y-axis", "Z-axis"};
  for (int k = 0; k < 3; ++k) {
    const int y = 22 + k * 28;
    label(rows[k], captions[k], {0, y, 96, 18});
    for (int s = 0; s < 2; ++s) {
      // Index 0 is the right side but stands in the right-hand column at x = 310, so the columns
      // run left, right while kSides and Variation.Sides run right, left. Keep those two arrays in
      // the same order.
      const int x = s == 0 ? 310 : 100;
      const std::string side = kSides[s];
      label(side + kAxes[k] + "currentLabel", "", {x, y, 100, 18});
      const std::string editName = side + kAxes[k] + "varEdit";
      TNumberEdit* edit = NewEdit(DataPanel, editName.c_str(), {x + 104, y - 2, 90, 22});
      edits_[editName] = edit;
      // The loop counters are captured by value: the handler runs long after the loops have ended,
      // so references to s and k would dangle.
      connect(edit, &TNumberEdit::ValueEdited, this, [this, s, k](double value) {
        if (!userControl_) return;
        t3Dpoint& shift = Variation.Sides[static_cast<std::size_t>(s)].Shift;
        (k == 0 ? shift.X : k == 1 ? shift.Y : shift.Z) = value;
        ComputeVariation();
      });
    }
  }
  label("KRCunderCGLabel", "KRC underCG", {0, 110, 96, 18});
  for (int s = 0; s < 2; ++s) {
    const int x = s == 0 ? 310 : 100;
    label(std::string(kSides[s]) + "KRCcurrentLabel", "", {x, 110, 100, 18});
    label(std::string(kSides[s]) + "KRCvarLabel", "", {x + 104, 110, 100, 18});
  }
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 89, 160});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 89, 33});
  NewLabel(ButtonPanel, "MultipleLabel", "Multiple", {0, 40, 89, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 56, 89, 22});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 88, 89, 33});
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // The box can be asked to paint before a record is loaded, when Variation has no points to
    // draw.
    if (!loaded_) return;
    tPaintMessages quiet;
    Variation.DrawVariation(canvas, canvas.Width(), canvas.Height());
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    Variation.Scale = value;
    PaintBox1->update();
  });
  LayoutControls();
}

QLabel* TGeoRCvariationForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}
TNumberEdit* TGeoRCvariationForm::EditNamed(const std::string& name) const {
  // A lookup with find adds nothing to the map, where operator[] would insert a null entry for an
  // unknown name and would not compile in a const method.
  const auto found = edits_.find(name);
  return found == edits_.end() ? nullptr : found->second;
}

void TGeoRCvariationForm::FormActivate() {
  // Stays cleared on the early return below, so without a solved position typing in the fields
  // changes nothing.
  userControl_ = false;
  setWindowTitle(QString::fromStdString("Roll Center Variation of " + Record.Suspension_File_Name));
  for (auto& [name, edit] : edits_) edit->ShowValue(0.0, " 0.000");
  PaintBox1->CanvasFont = Font;
  Variation.Scale = 100.0;
  MultipleEdit->ShowValue(100.0, "  100");
  // The opener refuses a record without a solved position; such a copy shows nothing.
  loaded_ = Variation.LoadVariationPoints(Record);
  if (!loaded_) return;
  if (!Variation.NotClosed.empty()) platform::ShowMessage(Variation.NotClosed);
  for (int s = 0; s < 2; ++s) {
    const tRcVariation::tSide& side = Variation.Sides[static_cast<std::size_t>(s)];
    // The unshifted contact point and height do not depend on the edits, so they are written here
    // and not in ComputeVariation.
    const double values[] = {side.Contact.X, side.Contact.Y, side.Contact.Z};
    for (int k = 0; k < 3; ++k)
      labels_.at(std::string(kSides[s]) + kAxes[k] + "currentLabel")->setText(QString::fromStdString(ResultText10(values[k])));
    labels_.at(std::string(kSides[s]) + "KRCcurrentLabel")->setText(QString::fromStdString(ResultText10(side.CurrentHeight)));
  }
  // Run once by hand because the edits were still ignored while they were set to zero; without it
  // the "var" labels would be empty until the first edit.
  ComputeVariation();
  LayoutControls();
  userControl_ = true;
}

void TGeoRCvariationForm::LayoutControls() {
  ButtonPanel->move(width() - 96, 8);
  // At 640 by 480 the drawing is 609 by 241 pixels. The max guards against negative sizes in a
  // very small window.
  PaintBox1->setGeometry(8, 184, std::max(0, width() - 31), std::max(0, height() - 239));
}

void TGeoRCvariationForm::ComputeVariation() {
  Variation.ComputeVariation();
  for (int s = 0; s < 2; ++s)
    labels_.at(std::string(kSides[s]) + "KRCvarLabel")
        ->setText(QString::fromStdString(ResultText10(Variation.Sides[static_cast<std::size_t>(s)].ShiftedHeight)));
  PaintBox1->update();
}

#include "moc_variation_form.cpp"
