// The rows of the geometry control dialog's Sketch, Solid_Model and Eye-Candy pages:
// for one part each, a list of drawing styles, colour boxes and, on the solid-model
// pages, the part's sizes. The three pages differ in the level their rows follow (the
// overall sketch, or the eye-candy level), in the styles they list and in what decides
// whether a colour box shows its colour.

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/program_options.h"
#include "mainwindow/controls/control_dialog_sketch.h"
#include "mainwindow/controls/control_dialog_tabs.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"

using namespace geometry2;

namespace {

constexpr int kColourBoxWidth = 80, kColourBoxHeight = 20, kSizeEditWidth = 64;

// A row may have its own wording for the last style. It replaces the last entry, so the style for
// "not drawn" must stay last in both lists, and neither list may be empty.
std::vector<std::string> RowItems(const tStyleRow& row, bool sketchPage) {
  std::vector<std::string> items = sketchPage ? SketchRowItems() : SolidModelRowItems();
  if (row.noneItem) items.back() = row.noneItem;
  return items;
}

}  // namespace

// Works in two passes: the first creates the controls and stores them, the second connects them.
// Call it once for a page, since the second pass starts at index 0 and would connect earlier rows
// again. The address of each tStyleRow is kept, so the caller's vector must outlive the form and
// stay unchanged.
void TGeometry2controlForm::BuildStyleRows(QWidget* parent, QGridLayout* grid, const std::vector<tStyleRow>& rows,
                                           tStylePage page) {
  std::vector<tStyleRowControls>& built = StyleRows(page);
  built.reserve(rows.size());
  for (const tStyleRow& row : rows) {
    const std::string name = row.name;
    tStyleRowControls controls{
        &row,    NewLabel(parent, (name + "Label").c_str(), row.label),
        nullptr, NewTextCombo(parent, (name + "ComboBox").c_str(), RowItems(row, page == tStylePage::Sketch)),
        {},      {}};
    // Taken before the row is appended, so the grid line equals the row's index in the vector.
    const int line = static_cast<int>(built.size());
    auto* labels = new QVBoxLayout;
    labels->setSpacing(0);
    labels->addWidget(controls.label);
    // Rows without a second label keep a null pointer here, which ShowStyleRow tests before use.
    if (row.secondLabel) {
      controls.secondLabel = NewLabel(parent, (name + "BaseLabel").c_str(), row.secondLabel);
      labels->addWidget(controls.secondLabel);
    }
    grid->addLayout(labels, line, 0);
    grid->addWidget(controls.combo, line, 1);
    for (std::size_t k = 0; k < row.colours.size(); ++k) {
      auto* box = new TPaintBox(parent);
      box->setObjectName(row.colours[k].box);
      box->setFixedSize(kColourBoxWidth, kColourBoxHeight);
      // Colour boxes take the even columns from 2 and sizes the odd ones from 3, so each colour
      // stands beside the size of the same index. Two of each give columns 2 and 4 for colours, 3
      // and 5 for sizes.
      grid->addWidget(box, line, 2 + 2 * static_cast<int>(k));
      controls.boxes.push_back(box);
    }
    for (std::size_t k = 0; k < row.sizes.size(); ++k) {
      auto* edit = new TNumberEdit(parent);
      edit->setObjectName(row.sizes[k].edit);
      edit->setFixedWidth(kSizeEditWidth);
      grid->addWidget(edit, line, 3 + 2 * static_cast<int>(k));
      controls.edits.push_back(edit);
    }
    // The struct is copied into the vector, so its boxes and edits have to be complete by now.
    built.push_back(controls);
  }
  for (std::size_t r = 0; r < built.size(); ++r) {
    tStyleRowControls& row = built[r];
    // The handlers keep the index and look the row up when they run, so they hold no reference
    // into the vector that could go stale if it moved its elements.
    connect(row.combo, &QComboBox::currentTextChanged, this,
            [this, r, page] { StyleComboChange(StyleRows(page)[r], page); });
    for (std::size_t k = 0; k < row.boxes.size(); ++k) {
      row.boxes[k]->OnPaint = [this, r, k, page](platform::Canvas& canvas) {
        PaintStyleBox(StyleRows(page)[r], k, page, canvas);
      };
      connect(row.boxes[k], &TPaintBox::Click, this,
              [this, r, k, page] { StyleColourClick(StyleRows(page)[r], k, page); });
    }
    for (std::size_t k = 0; k < row.edits.size(); ++k)
      connect(row.edits[k], &TNumberEdit::ValueEdited, this,
              [this, r, k, page] { StyleSizeChange(StyleRows(page)[r], k, page); });
  }
}

// EyeCandy leaves the switch and reaches the final return, which gives the function a result on
// each path.
std::vector<TGeometry2controlForm::tStyleRowControls>& TGeometry2controlForm::StyleRows(tStylePage page) {
  switch (page) {
    case tStylePage::Sketch: return sketchRows_;
    case tStylePage::SolidModel: return solidRows_;
    case tStylePage::EyeCandy: break;
  }
  return candyRows_;
}

// The Sketch and solid-model pages share one level, the overall sketch; the eye-candy rows follow
// their own.
int TGeometry2controlForm::StyleLevel(tStylePage page) const {
  return page == tStylePage::EyeCandy ? candyLevel_ : ControlDialogState.Working.Display.Sketch;
}

// Brings one row's controls into line with the options. It also writes: with propagate_ set, the
// row's option takes the page's level before its text is chosen, so the list shows the new style.
void TGeometry2controlForm::ShowStyleRow(tStyleRowControls& row, tStylePage page) {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  int& option = Working().*row.row->option;
  const int level = StyleLevel(page);
  if (propagate_) option = level;
  // The Sketch page lists no lines-only style: such a row keeps its text.
  const auto text = page == tStylePage::Sketch ? SketchRowText(option) : SolidModelRowText(option);
  if (text) ShowText(row.combo, *text);
  for (std::size_t k = 0; k < row.edits.size(); ++k) {
    // The sizes lie in one set in the dialog's state, addressed by index, so two rows with the
    // same index show the same value.
    const double size = SolidModelSize(ControlDialogState.SolidModelSizes, row.row->sizes[k].index);
    row.edits[k]->ShowValue(size, ValueText(size));
  }
  row.label->setEnabled(level > 0);
  if (row.secondLabel) row.secondLabel->setEnabled(level > 0);
  row.combo->setEnabled(level > 0);
  // Asks for a repaint; OnPaint then reads the colour and option afresh, so no colour is kept in
  // the box.
  for (TPaintBox* box : row.boxes) box->update();
  SetControlsReady(ready);
}

void TGeometry2controlForm::ShowStyleRows(tStylePage page) {
  for (tStyleRowControls& row : StyleRows(page)) ShowStyleRow(row, page);
}

// Runs at each repaint and reads the current options. On a solid-model page an option of 1 shows
// the colour and 0 does not; on the Sketch page the row's own option plays no part.
void TGeometry2controlForm::PaintStyleBox(const tStyleRowControls& row, std::size_t box, tStylePage page,
                                          platform::Canvas& canvas) {
  TGeoDisplayOptionsRecord& o = Working();
  const tStyleColour& colour = row.row->colours[box];
  // The Sketch page shows its colours while the sketch is on; the solid-model pages
  // while the row's part is drawn.
  const bool shown = page == tStylePage::Sketch ? o.Sketch > 0 : o.*row.row->option >= 1;
  PaintColorBox(canvas, shown, colour.text, o.*colour.color, o.Back);
}

void TGeometry2controlForm::StyleComboChange(tStyleRowControls& row, tStylePage page) {
  if (!controlsReady_) return;
  int TGeoDisplayOptionsRecord::*option = row.row->option;
  // The row is shown again only if the call returns true. The preview below is picked in either
  // case, so choosing a style brings up the part it belongs to.
  if (ReadSketchOption(row.combo->currentText().toStdString(), Program().*option, Working().*option, SolidModelChanged))
    ShowStyleRow(row, page);
  if (page != tStylePage::Sketch) PickPreviewPart(row.row->part, true, PreviewsBothSides(row.row->part));
}

// Needs no test of controlsReady_, because filling the page sends no clicks. When the colour
// selection returns false, neither the row nor the preview is touched.
void TGeometry2controlForm::StyleColourClick(tStyleRowControls& row, std::size_t box, tStylePage page) {
  const bool extended = page != tStylePage::Sketch;
  if (!ProcessColorSelection(Working().*row.row->colours[box].color, Working().Back, extended)) return;
  ShowStyleRow(row, page);
  // The body's colour box shows the body of the right side alone.
  const int part = row.row->part;
  // Part 1 stops at the first test, so PreviewsBothSides isn't asked for it.
  if (page != tStylePage::Sketch) PickPreviewPart(part, true, part != 1 && PreviewsBothSides(part));
}

void TGeometry2controlForm::StyleSizeChange(tStyleRowControls& row, std::size_t edit, tStylePage page) {
  if (!controlsReady_) return;
  TNumberEdit& entry = *row.edits[edit];
  // An invalid size turns the entry red and returns before anything is stored, so the model keeps
  // its last valid size.
  if (!ValidSolidModelSize(entry.Value())) {
    entry.SetBackground(Qt::red);
    return;
  }
  const tStyleSize& size = row.row->sizes[edit];
  SolidModelSize(ControlDialogState.SolidModelSizes, size.index) = entry.Value();
  // Not each size calls for a new model; the row's table entry says which do.
  if (size.rebuilds) SolidModelChanged = true;
  if (page != tStylePage::Sketch) PickPreviewPart(row.row->part, true, PreviewsBothSides(row.row->part));
}

// Resets the sizes for the current body type and unit setting, then refills the page on which the
// button was pressed. The preview is redrawn if it is shown and a part is picked, that is, if the
// pick is 0 or more.
void TGeometry2controlForm::InitializeSizesClick(tStylePage page) {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  if (InitializeSolidModelSizes(ControlDialogState.SolidModelSizes, Working().Vehicle, ProgramOptions.MetricSetting))
    SolidModelChanged = true;
  if (page == tStylePage::EyeCandy)
    ShowEyeCandyTab();
  else
    ShowSolidModelTab();
  SetControlsReady(ready);
  if (Preview.PreviewShown && Preview.MasterEditPick >= 0) RegenEdit();
}

// Serves the radio groups of both solid-model pages, which set the same option. The comparison
// ends the call when the group already agrees with it, so the model isn't rebuilt for nothing.
void TGeometry2controlForm::DetailLevelClick(TRadioGroup* group) {
  if (!controlsReady_) return;
  int& detail = Program().Detail;
  if (detail == group->ItemIndex()) return;
  detail = group->ItemIndex();
  SolidModelChanged = true;
  if (Preview.EditSurfaceExists) RegenEdit();
}
