// The Tutorials page of the geometry control dialog: how each theory item of the solid
// model's theory set is drawn and in which colour, with an overall level that sets them
// all; and second copies of the highlight controls of the Old Parts page and of the
// trace controls of the Screen Layout page. A change of an item shows the item in the
// part preview.

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "geometry/point_names.h"
#include "mainwindow/controls/control_dialog_layout.h"
#include "mainwindow/controls/control_dialog_parts.h"
#include "mainwindow/controls/control_dialog_sketch.h"
#include "mainwindow/controls/control_dialog_tabs.h"
#include "mainwindow/controls/control_dialog_tutorials.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"

#include "core/forms/number_edit.h"
#include "mainwindow/controls/forms/geometry2_controls.h"
#include "platform/messages.h"

using namespace geometry2;

namespace {

constexpr int kTutorialsHelp = 2123;
constexpr int kColourBoxWidth = 80, kColourBoxHeight = 20;

// Builds a control's object name: a row named "Abc" with "Label" gives "TutorialAbcLabel".
// Building, showing and reading the rows all go through here, so the names can't drift apart. The
// result is a temporary, so its c_str() may be used within the same expression but not kept.
std::string Named(const tTutorialRow& row, const char* control) { return std::string("Tutorial") + row.name + control; }

// The last entry must have the same wording as the text TutorialRowText gives for 0, so that the
// list can show that style.
const std::vector<std::string>& TutorialRowItems() {
  static const std::vector<std::string> items{"3-D solid model", "2-D sketch", "Lines only", "No sketch"};
  return items;
}

// Style 0 has its own wording on this page; the other styles use the words of the solid-model
// rows. The result can be empty for a value without a text, and the row's list then keeps what it
// shows.
std::optional<std::string> TutorialRowText(int option) {
  return option == 0 ? std::optional<std::string>("No sketch") : SolidModelRowText(option);
}

}  // namespace

// Puts the theory items on the left and the highlight and trace controls on the right. Each item
// is known to its handlers by its index in TutorialRows(), so that table must keep its order while
// the form lives.
void TGeometry2controlForm::BuildTutorialsPage() {
  TutorialPanel = new QWidget(GeoTabControl);
  TutorialPanel->setObjectName("TutorialPanel");
  auto* page = new QVBoxLayout(TutorialPanel);
  auto* top = new QHBoxLayout;
  QComboBox* level =
      NewTextCombo(TutorialPanel, "TutorialComboBox", {"3-D Solid Model", "2-D Sketch", "Lines only", "None"});
  top->addWidget(level);
  top->addStretch();
  top->addWidget(NewHelpButton(TutorialPanel, "TutorialHelpButton", kTutorialsHelp));
  page->addLayout(top);

  auto* body = new QHBoxLayout;
  auto* rows = new QWidget(TutorialPanel);
  // The items have a container of their own so that they can be disabled together when the sketch
  // is off. The group on the right stands outside it and stays usable.
  rows->setObjectName("DoTutorialPanel");
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  for (std::size_t r = 0; r < TutorialRows().size(); ++r) {
    const tTutorialRow& row = TutorialRows()[r];
    const int line = static_cast<int>(r);
    grid->addWidget(NewLabel(rows, Named(row, "Label").c_str(), row.label), line, 0);
    QComboBox* combo = NewTextCombo(rows, Named(row, "ComboBox").c_str(), TutorialRowItems());
    grid->addWidget(combo, line, 1);
    auto* box = new TPaintBox(rows);
    box->setObjectName(QString::fromStdString(Named(row, "PaintBox")));
    box->setFixedSize(kColourBoxWidth, kColourBoxHeight);
    grid->addWidget(box, line, 2);
    connect(combo, &QComboBox::currentTextChanged, this, [this, r] { TutorialRowComboChange(r); });
    connect(box, &TPaintBox::Click, this, [this, r] { TutorialRowColourClick(r); });
    // The lambda keeps just the index and reads the options when it paints, so an update() of the
    // box is enough to show a new colour or style.
    box->OnPaint = [r](platform::Canvas& canvas) {
      const tTutorialRow& item = TutorialRows()[r];
      const TGeoDisplayOptionsRecord& o = Working();
      PaintColorBox(canvas, o.*item.option >= 1, item.boxText, o.*item.color, o.Back);
    };
  }
  body->addWidget(rows);

  auto* side = new QGroupBox(TutorialPanel);
  auto* controls = new QGridLayout(side);
  auto* highlight = new QComboBox(side);
  highlight->setObjectName("TutorialHighlightComboBox");
  highlight->setEditable(true);
  // Together with the editable list this lets the user type a name that isn't listed, without
  // Enter adding it to the list. Each keystroke then reaches the highlight handler, so that
  // handler has to cope with half-typed names.
  highlight->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& name : TutorialHighlightItems()) highlight->addItem(QString::fromStdString(name));
  QComboBox* style = NewTextCombo(side, "TutorialHighStyleComboBox",
                                  {"Solid", "Dashed", "Dot", "Dash-Dot", "Dash-Dot-Dot", "1-wide", "2-wide", "3-wide",
                                   "4-wide", "5-wide"});
  auto* width = new TNumberEdit(side, TNumberEdit::Kind::WholeNumber);
  width->setObjectName("TutorialHighlightWidthEdit");
  // The option strings keep widths 1 to 5 only: another would be lost at the next start.
  width->SetRange({kHighWidthMin, kHighWidthMax, false, "The highlight width"});
  QComboBox* tracePoint = NewTextCombo(side, "TutorialTracePointComboBox", {});
  // RCwide is used directly as the index into these items when the page is shown, so their order
  // must match the stored values.
  QComboBox* traceWidth = NewItemCombo(side, "TutorialTraceWidthComboBox", TraceWidthItems());
  controls->addWidget(new QLabel("Highlight:", side), 0, 0);
  controls->addWidget(highlight, 0, 1);
  controls->addWidget(new QLabel("Style:", side), 1, 0);
  controls->addWidget(style, 1, 1);
  controls->addWidget(new QLabel("Width:", side), 2, 0);
  controls->addWidget(width, 2, 1);
  controls->addWidget(NewLabel(side, "TutorialHighStyleLabel", "Style is 0"), 3, 1);
  controls->addWidget(NewLabel(side, "TutorialTracePointLabel", "Trace Point"), 4, 0);
  controls->addWidget(tracePoint, 4, 1);
  controls->addWidget(NewLabel(side, "TutorialTracePointNameLabel", ""), 5, 0, 1, 2);
  controls->addWidget(NewLabel(side, "TutorialTraceWidthLabel", "Line Width"), 6, 0);
  controls->addWidget(traceWidth, 6, 1);
  // Row 7 is empty and takes the spare height, which keeps the controls together at the top.
  controls->setRowStretch(7, 1);
  body->addWidget(side);
  page->addLayout(body);

  connect(level, &QComboBox::currentTextChanged, this, &TGeometry2controlForm::TutorialComboBoxChange);
  connect(highlight, &QComboBox::currentTextChanged, this, &TGeometry2controlForm::TutorialHighlightComboBoxChange);
  connect(style, &QComboBox::currentTextChanged, this, &TGeometry2controlForm::TutorialHighStyleComboBoxChange);
  connect(width, &TNumberEdit::ValueEdited, this, &TGeometry2controlForm::TutorialHighlightWidthEditChange);
  connect(tracePoint, &QComboBox::currentTextChanged, this,
          &TGeometry2controlForm::TutorialTracePointComboBoxChange);
  connect(traceWidth, &QComboBox::currentTextChanged, this,
          &TGeometry2controlForm::TutorialTraceWidthComboBoxChange);
}

// Shows one item from the working options. While tutorialPropagate_ is set, the item first takes
// the overall level: with level 2 its option becomes 2 and the list then shows the text for 2. The
// label and list are enabled from level 1 up.
void TGeometry2controlForm::UpdateTutorialRow(std::size_t r) {
  const tTutorialRow& row = TutorialRows()[r];
  const bool ready = controlsReady_;
  SetControlsReady(false);
  int& option = Working().*row.option;
  if (tutorialPropagate_) option = tutorialLevel_;
  if (const auto text = TutorialRowText(option)) ShowText(&Control<QComboBox>(Named(row, "ComboBox").c_str()), *text);
  // The flag can be put back already, since enabling controls and repainting the box don't send
  // the signals its handlers listen to.
  SetControlsReady(ready);
  Control<QLabel>(Named(row, "Label").c_str()).setEnabled(tutorialLevel_ >= 1);
  Control<QComboBox>(Named(row, "ComboBox").c_str()).setEnabled(tutorialLevel_ >= 1);
  Control<TPaintBox>(Named(row, "PaintBox").c_str()).update();
}

// Refreshes the items, the highlight name and width, and the trace width. The lists for the
// overall level and the highlight style are left to InitComboTutorial.
void TGeometry2controlForm::ShowTutorialTab() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  Control<QWidget>("DoTutorialPanel").setEnabled(o.Sketch >= 1);
  ShowText(&Control<QComboBox>("TutorialHighlightComboBox"), o.Highlight);
  Control<TNumberEdit>("TutorialHighlightWidthEdit").ShowValue(o.HighWidth, QString::number(o.HighWidth).left(3));
  for (std::size_t r = 0; r < TutorialRows().size(); ++r) UpdateTutorialRow(r);
  // Guards the index: with n items, 0 to n - 1 are accepted. For another value the list keeps its
  // present choice, where setCurrentIndex(-1) would have emptied it.
  if (o.RCwide >= 0 && o.RCwide < static_cast<int>(TraceWidthItems().size()))
    Control<QComboBox>("TutorialTraceWidthComboBox").setCurrentIndex(o.RCwide);
  SetControlsReady(ready);
}

// Sets the overall level and the highlight style from the options with the handlers off. Where no
// text exists for the stored value, the list is left alone, while the label still gives the
// style's number.
void TGeometry2controlForm::InitComboTutorial() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  Control<QWidget>("DoTutorialPanel").setEnabled(o.Sketch >= 1);
  if (const auto text = OverallLevelText(o.SkTutor)) ShowText(&Control<QComboBox>("TutorialComboBox"), *text);
  ShowText(&Control<QComboBox>("TutorialHighlightComboBox"), o.Highlight);
  if (const auto text = HighStyleText(o)) ShowText(&Control<QComboBox>("TutorialHighStyleComboBox"), *text);
  Control<QLabel>("TutorialHighStyleLabel").setText("Style is " + QString::number(o.HighStyle));
  SetControlsReady(ready);
}

void TGeometry2controlForm::TutorialRowComboChange(std::size_t r) {
  if (!controlsReady_) return;
  const tTutorialRow& row = TutorialRows()[r];
  const std::string text = Control<QComboBox>(Named(row, "ComboBox").c_str()).currentText().toStdString();
  // The program's value is handed over together with the working one and the changed flag. A true
  // result has the item shown again; the preview picks the item whichever way it goes.
  if (ReadSketchOption(text, Program().*row.option, Working().*row.option, SolidModelChanged)) UpdateTutorialRow(r);
  PickPreviewPart(row.pick, true, false);
}

void TGeometry2controlForm::TutorialRowColourClick(std::size_t r) {
  const tTutorialRow& row = TutorialRows()[r];
  // A false result ends the click here, before the item or the preview is refreshed.
  if (!ProcessColorSelection(Working().*row.color, Working().Back, true)) return;
  UpdateTutorialRow(r);
  PickPreviewPart(row.pick, true, false);
}

// Applies an overall level to the items. An unknown text is reported, after which the previous
// level stays in force and is applied once more. Level 3 also marks the solid model as changed.
void TGeometry2controlForm::TutorialComboBoxChange(const QString& text) {
  if (!controlsReady_ || text.isEmpty()) return;
  if (const auto level = OverallLevelOf(text.toStdString(), 'L'))
    tutorialLevel_ = *level;
  else
    platform::ShowMessage("Geo2dialog  unknown  TutorialComboBox " + text.toStdString());
  Working().SkTutor = tutorialLevel_;
  if (tutorialLevel_ == 3) SolidModelChanged = true;
  // A level of 1 to 3 becomes every item's style; at 0 the items keep theirs.
  tutorialPropagate_ = tutorialLevel_ >= 1;
  ShowTutorialTab();
  // Left set, this would undo single choices: with the level at 3, an item changed to 1 would be
  // put back to 3 by UpdateTutorialRow.
  tutorialPropagate_ = false;
}

void TGeometry2controlForm::TutorialHighlightComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  const std::string name = text.toStdString();
  PaintEntry(&Control<QComboBox>("TutorialHighlightComboBox"), HighlightNameKept(name));
  // A name that can't be kept is marked in the entry and not stored, so the last accepted name
  // remains in force while the user is typing.
  if (HighlightNameKept(name)) Working().Highlight = HighlightText(name);
}

// The list mixes line patterns with widths such as "2-wide", so one choice can affect the width,
// the style number or both. ApplyHighStyle updates the working options and reports which of the
// two displays has to follow. A text it doesn't know is marked and changes no display.
void TGeometry2controlForm::TutorialHighStyleComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  auto& combo = Control<QComboBox>("TutorialHighStyleComboBox");
  const std::optional<tHighStyleChoice> choice = ApplyHighStyle(text.toStdString(), Working());
  PaintEntry(&combo, choice.has_value());
  if (!choice) return;
  // Stops the width entry from answering the value set here as though the user had typed it. The
  // flag was true on entry, so it can simply be set to true at the end.
  SetControlsReady(false);
  if (choice->widthChanged)
    Control<TNumberEdit>("TutorialHighlightWidthEdit")
        .ShowValue(Working().HighWidth, QString::number(Working().HighWidth));
  if (choice->styleShown)
    Control<QLabel>("TutorialHighStyleLabel").setText("Style is " + QString::number(*choice->styleShown));
  SetControlsReady(true);
}

void TGeometry2controlForm::TutorialHighlightWidthEditChange(double width) {
  // The entry takes whole numbers between kHighWidthMin and kHighWidthMax, so the cast drops no
  // fraction.
  if (controlsReady_) Working().HighWidth = static_cast<int>(width);
}

void TGeometry2controlForm::TutorialTraceWidthComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  // A text that names no width leaves the stored one unchanged.
  if (const auto width = TraceWidthOf(text.toStdString())) Working().RCwide = *width;
}

// Reads the trace point from the list's text. If no point can be read, the entry is marked and the
// trace stays as it was. Otherwise the point is set directly, not through Working(), and the label
// below the list is given its description.
void TGeometry2controlForm::TutorialTracePointComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  auto& list = Control<QComboBox>("TutorialTracePointComboBox");
  const std::optional<int> point = TracePointOf(text.toStdString());
  PaintEntry(&list, point.has_value());
  if (!point) return;
  TracePoint = *point;
  // Unlike the Screen Layout page's list, "-1 None" here also hands the trace to the files.
  if (TracePoint >= -1) TraceOn = true;
  Control<QLabel>("TutorialTracePointNameLabel").setText(QString::fromStdString(GetPointDescription(TracePoint)));
}
