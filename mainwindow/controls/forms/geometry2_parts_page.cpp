// The Old Parts page of the geometry control dialog: which physical parts and theory
// items the main window's views draw and in which colours, the point identifiers, the
// base car, the parts packages and the highlighted part with its line.

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "mainwindow/controls/control_dialog_parts.h"
#include "mainwindow/controls/control_dialog_tabs.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"

using namespace geometry2;

namespace {

// Lays out one check box and one colour box per entry of PartRows() and edits the part, identifier
// and highlight options in Working(). Each row's handlers find their controls through partRows_,
// and the colour boxes read the options as they paint, so an update() is enough to show a change.
// ShowPartsTab and ShowHighlight copy options into the controls with controlsReady_ lowered, which
// stops the handlers from storing the shown values again. The page's colour-by-file box has a twin
// elsewhere that is kept in step.
constexpr int kPartsHelp = 2112;

// Keeps at most the first three characters: 5 gives "5" and 1234 gives "123".
QString WidthText(int width) { return QString::fromStdString(std::to_string(width).substr(0, 3)); }

}  // namespace

void TGeometry2controlForm::BuildPartsPage() {
  PartsPanel = new QWidget(GeoTabControl);
  PartsPanel->setObjectName("PartsPanel");
  auto* page = new QGridLayout(PartsPanel);
  page->addWidget(new QLabel("Physical Parts:", PartsPanel), 0, 0, 1, 2);
  page->addWidget(new QLabel("Theoretical Parts:", PartsPanel), 0, 2, 1, 2);
  int physical = 1, theory = 1;
  partRows_.reserve(PartRows().size());
  for (const tPartRow& row : PartRows()) {
    // Stores the address of the table entry, not a copy, so the table behind PartRows() must
    // outlive the form.
    tPartRowControls controls{&row, NewCheckBox(PartsPanel, row.checkBox, row.caption, row.hint),
                              new TPaintBox(PartsPanel)};
    controls.color->setObjectName(row.paintBox);
    controls.color->setFixedSize(80, 20);
    int& line = row.theory ? theory : physical;
    const int column = row.theory ? 2 : 0;
    page->addWidget(controls.shown, line, column);
    page->addWidget(controls.color, line, column + 1);
    ++line;
    partRows_.push_back(controls);
  }
  // A second pass, so that the handlers refer to the finished list. They capture the index rather
  // than the loop reference and look the row up when they run.
  for (std::size_t k = 0; k < partRows_.size(); ++k) {
    tPartRowControls& row = partRows_[k];
    row.color->OnPaint = [this, k](platform::Canvas& canvas) {
      const tPartRowControls& r = partRows_[k];
      // Reads Working() at each painting, so the box follows the part's switch, its colour and the
      // background without keeping copies of them.
      PaintColorBox(canvas, PartShown(*r.row, Working()), r.row->boxText, PartColor(*r.row, Working()), Working().Back);
    };
    connect(row.shown, &QCheckBox::toggled, this, [this, k] { PartCheckBoxClick(partRows_[k]); });
    connect(row.color, &TPaintBox::Click, this, [this, k] { PartPaintBoxClick(partRows_[k]); });
  }

  int line = std::max(physical, theory);
  QCheckBox* byFile = NewCheckBox(PartsPanel, "ColorByFileCheckBox", "Color by &File");
  QCheckBox* showId = NewCheckBox(PartsPanel, "ShowPointIDCheckBox", "&ID points");
  auto* packages = NewItemCombo(PartsPanel, "PartsComboBox", {"Minimum", "Standard", "Maximum"});
  page->addWidget(byFile, line, 2);
  page->addWidget(showId, line + 1, 2);
  page->addWidget(packages, line, 0);
  page->addWidget(NewHelpButton(PartsPanel, "PartsHelpButton", kPartsHelp), line + 1, 3);

  auto* highlight = new QGroupBox(PartsPanel);
  highlight->setObjectName("HighlightPanel");
  auto* group = new QGridLayout(highlight);
  auto* names = new QComboBox(highlight);
  names->setObjectName("HighlightComboBox");
  names->setEditable(true);
  // Names may be typed, but Enter must not add them to the list.
  names->setInsertPolicy(QComboBox::NoInsert);
  for (const char* name : HighlightNames()) names->addItem(name);
  // Holds line styles and line widths together, which is why HighStyleComboBoxChange may have to
  // refresh the width edit, the style label or both.
  std::vector<std::string> styles{"Solid",  "Dashed", "Dot",    "Dash-Dot", "Dash-Dot-Dot",
                                  "1-wide", "2-wide", "3-wide", "4-wide",   "5-wide"};
  QComboBox* style = NewTextCombo(highlight, "HighStyleComboBox", styles);
  auto* width = new TNumberEdit(highlight, TNumberEdit::Kind::WholeNumber);
  width->setObjectName("HighlightWidthEdit");
  // The option strings keep widths 1 to 5 only.
  width->SetWholeNumberRange(kHighWidthMin, kHighWidthMax);
  group->addWidget(new QLabel("Highlight:", highlight), 0, 0);
  group->addWidget(names, 0, 1);
  group->addWidget(new QLabel("Style:", highlight), 1, 0);
  group->addWidget(style, 1, 1);
  group->addWidget(new QLabel("Width:", highlight), 2, 0);
  group->addWidget(width, 2, 1);
  group->addWidget(NewLabel(highlight, "HighStyleLabel", "Style is 0"), 3, 1);
  // Spans three lines from the first free one, so the stretch that follows goes to line + 3, just
  // below it.
  page->addWidget(highlight, line, 4, 3, 1);
  page->setRowStretch(line + 3, 1);

  // FileColorByFileCheckBox is read when the box is toggled, not now, so it may be created after
  // this page.
  connect(byFile, &QCheckBox::toggled, this,
          [this, byFile] { ColorByFileCheckBoxClick(byFile, FileColorByFileCheckBox); });
  connect(showId, &QCheckBox::toggled, this, [this](bool checked) {
    if (controlsReady_) Working().pShowID = checked;
  });
  // textActivated comes only from the user's choice, and also when the same item is chosen again,
  // so a package can be reapplied after single parts were changed.
  connect(packages, &QComboBox::textActivated, this, &TGeometry2controlForm::PartsComboBoxChange);
  connect(names, &QComboBox::currentTextChanged, this, &TGeometry2controlForm::HighlightComboBoxChange);
  connect(style, &QComboBox::currentTextChanged, this, &TGeometry2controlForm::HighStyleComboBoxChange);
  connect(width, &TNumberEdit::ValueEdited, this, &TGeometry2controlForm::HighlightWidthEditChange);
}

// Shows the working options on this page and also sets IDpointsCheckBox and IDpointEdit, which are
// not built here and have to exist before the first call. The highlight style is left to
// ShowHighlight.
void TGeometry2controlForm::ShowPartsTab() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  for (const tPartRowControls& row : partRows_) {
    row.shown->setChecked(PartShown(*row.row, o));
    row.color->update();
  }
  ShowText(&Control<QComboBox>("HighlightComboBox"), o.Highlight);
  Control<TNumberEdit>("HighlightWidthEdit").ShowValue(o.HighWidth, WidthText(o.HighWidth));
  Control<QCheckBox>("ColorByFileCheckBox").setChecked(o.pByFile);
  Control<QCheckBox>("ShowPointIDCheckBox").setChecked(o.pShowID);
  Control<QCheckBox>("IDpointsCheckBox").setChecked(o.pShowID);
  Control<QLineEdit>("IDpointEdit").setText(QString::fromStdString(o.IDpoint));
  SetControlsReady(ready);
}

void TGeometry2controlForm::ShowHighlight() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  ShowText(&Control<QComboBox>("HighlightComboBox"), o.Highlight);
  // When HighStyleText has no text for the options, the combo box keeps its entry and only the
  // label tells the style number.
  if (const auto text = HighStyleText(o)) ShowText(&Control<QComboBox>("HighStyleComboBox"), *text);
  Control<QLabel>("HighStyleLabel").setText("Style is " + QString::number(o.HighStyle));
  SetControlsReady(ready);
}

void TGeometry2controlForm::PartCheckBoxClick(const tPartRowControls& row) {
  if (!controlsReady_) return;
  SwitchPart(*row.row, Working(), row.shown->isChecked());
  // The colour box is painted from the part's switch as well as its colour, so it has to be
  // repainted too.
  row.color->update();
}

// Repaints only if ProcessColorSelection returns true. There is no controlsReady_ test, since
// filling the page sets check boxes and repaints colour boxes but does not click them.
void TGeometry2controlForm::PartPaintBoxClick(const tPartRowControls& row) {
  if (ProcessColorSelection(PartColor(*row.row, Working()), Working().Back, false)) row.color->update();
}

// Serves both boxes of a pair: the one toggled sets the option, then its twin is made to match.
// The flag is down meanwhile, as the twin's own toggled signal would otherwise come back here.
void TGeometry2controlForm::ColorByFileCheckBoxClick(QCheckBox* box, QCheckBox* twin) {
  if (!controlsReady_) return;
  Working().pByFile = box->isChecked();
  SetControlsReady(false);
  twin->setChecked(box->isChecked());
  SetControlsReady(true);
}

// The page is shown anew only when ApplyPartsPackage accepts the text, because the package has
// then changed parts behind the check boxes.
void TGeometry2controlForm::PartsComboBoxChange(const QString& text) {
  if (controlsReady_ && ApplyPartsPackage(text.toStdString(), Working())) ShowPartsTab();
}

void TGeometry2controlForm::HighlightComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  const std::string name = text.toStdString();
  PaintEntry(&Control<QComboBox>("HighlightComboBox"), HighlightNameKept(name));
  // A name that is not kept is only marked in the box; the earlier highlight stays in the options.
  if (HighlightNameKept(name)) Working().Highlight = HighlightText(name);
}

void TGeometry2controlForm::HighlightWidthEditChange(double value) {
  // No range test here: the limits are set on the edit in BuildPartsPage.
  if (controlsReady_) Working().HighWidth = static_cast<int>(value);
}

void TGeometry2controlForm::HighStyleComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  auto& combo = Control<QComboBox>("HighStyleComboBox");
  // Writes the choice into the working options and reports which displays it affects. Without a
  // result the entry is marked and the width edit and label stay as they are.
  const std::optional<tHighStyleChoice> choice = ApplyHighStyle(text.toStdString(), Working());
  PaintEntry(&combo, choice.has_value());
  if (!choice) return;
  // The width edit's own handler must not take the width back.
  SetControlsReady(false);
  const int width = Working().HighWidth;
  if (choice->widthChanged) Control<TNumberEdit>("HighlightWidthEdit").ShowValue(width, WidthText(width));
  if (choice->styleShown) Control<QLabel>("HighStyleLabel").setText("Style is " + QString::number(*choice->styleShown));
  SetControlsReady(true);
}
