/*
 * Lets the user edit the points of an upright in car and in jig coordinates side by side, with the
 * wheel and tire values and two plots. The numbers live in editor_, and the boxes are only views
 * of it: an edit goes to the editor first, then the boxes that depend on it are filled again and,
 * for points, the plots redrawn. Two flags hold edits and painting back while FormActivate loads.
 * Nothing reaches Record before Accept, and the caller's request changes only after that.
 */
#include "mainwindow/jig_tools/forms/edit_fixture_form.h"

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <algorithm>
#include <string>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr const char* kFormClass = "TGeoEditFixtureForm";
constexpr int kWidth = 800, kHeight = 584;
constexpr int kMenuHeight = 24;
constexpr int kEditPanelTop = kMenuHeight + 52;
constexpr int kRowHeight = 24, kSpecialHeight = 48;
// Where the rows stand in the edit panel, top to bottom: E, B, S, the wheel values, H, K,
// N, then the optional rows from here on as they are present.
constexpr int kRowTops[kRowOptional1] = {120, 144, 24, 0, 48, 168};  // H, K, B, E, S, N
// The tops follow from the heights: S ends at 48 + 24 = 72, the 48-high special panel fills 72 to
// 120 where H begins, and N ends at 168 + 24 = 192. Changing a height means working these out
// again.
constexpr int kSpecialTop = 72, kOptionalTop = 192;
constexpr int kLabelWidth = 132, kEditWidth = 86, kColumn = 90;
// The car columns start at 136, 226 and 316 and the jig columns at 136 + 270 + 6 = 412, which
// leaves a small gap between the two groups.
constexpr int kCarLeft = 136, kJigLeft = kCarLeft + 3 * kColumn + 6;

// Indexed by row number, so the order must stay that of the row constants. The letters also become
// part of the widgets' object names.
const char* const kRowLetters[kUprightRowCount] = {"H", "K", "B", "E", "S", "N", "1", "2", "3", "4", "5", "6", "7"};
const char* const kAxisLetters[3] = {"x", "y", "z"};
const char* const kHeadings[6] = {"X-axis Fore-aft", "Y=axis Lateral", "Z-axis Vertical",
                                  "Jig X-axis",      "Jig Y-axis",     "Jig Z-axis"};
const QColor kYellow{255, 255, 0};

QString Text10(double value) { return QString::fromStdString(RealToText10(value)); }
double Axis(const t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// The editor works on the copy of the file; an accepted edit hands the copy back.
void ShowUprightEditor(tAnalysisRequest& request) {
  // FormActivate reads Record, Sides and DrawFont, so they are set before the form is shown.
  TGeoEditFixtureForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Sides = request.Sides;
  form.DrawFont = request.Font;
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  if (form.Accepted) request.Record = form.Record;
}

}  // namespace

TGeoEditFixtureForm::TGeoEditFixtureForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoEditFixtureForm");
  resize(kWidth, kHeight);
  KeepStateIn(FormStateString("GeoEditParms"));

  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu1");
  MainMenu->setGeometry(0, 0, kWidth, kMenuHeight);
  // The form's own menu does nothing yet: its items say so rather than do nothing.
  const auto unbuilt = [](QAction* action, const char* name) {
    action->setObjectName(name);
    action->setEnabled(false);
    action->setToolTip("Not available in this version");
    action->setStatusTip("Not available in this version");
  };
  QMenu* files = MainMenu->addMenu("Files");
  files->setObjectName("FilesMenu");
  // Qt menus do not show the tool tips of their actions unless told to.
  files->setToolTipsVisible(true);
  unbuilt(files->addAction("&New"), "FilesNewMenu");
  unbuilt(files->addAction("&Open ..."), "FilesOpenMenu");
  unbuilt(files->addAction("&Save"), "FilesSaveMenu");
  unbuilt(files->addAction("Save &As ..."), "FilesSaveAsMenu");
  unbuilt(files->addAction("&Close"), "FilesCloseMenu");
  QMenu* help = MainMenu->addMenu("Help");
  help->setToolTipsVisible(true);
  unbuilt(help->addAction("&Help"), "HelpHelpMenu");

  NewLabel(this, "UprightNameLabel", "Upright / Hub / Wheel / Tire name", {8, kMenuHeight + 8, 190, 17});
  UprightNameEdit = new QLineEdit(this);
  UprightNameEdit->setObjectName("UprightNameEdit");
  UprightNameEdit->setMaxLength(60);
  UprightNameEdit->setGeometry(200, kMenuHeight + 4, 300, 21);
  for (int c = 0; c < 6; ++c)
    NewLabel(this, QString("Heading%1Label").arg(c + 1), kHeadings[c],
             {8 + (c < 3 ? kCarLeft + c * kColumn : kJigLeft + (c - 3) * kColumn), kMenuHeight + 34, kEditWidth, 17});

  // Height 193 is the panel without optional rows; FormResize adjusts it to the rows present.
  EditPanel = NewPanel(this, "EditPanel", {8, kEditPanelTop, kJigLeft + 3 * kColumn, kOptionalTop + 1});
  // The optional rows are all built at the same top, 192; FillFixtureRows later stacks those in
  // use and hides the rest.
  for (int row = 0; row < kUprightRowCount; ++row) BuildRow(row, row < kRowOptional1 ? kRowTops[row] : kOptionalTop);
  BuildSpecialPanel(kSpecialTop);

  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  VerifyButton = NewButton("VerifyButton", "&Verify");
  // No geometry is given to this edit or the two paint boxes here: FormResize places them.
  MultipleEdit = new TNumberEdit(this);
  MultipleEdit->setObjectName("MultipleEdit");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox2 = new TPaintBox(this);
  PaintBox2->setObjectName("PaintBox2");
  // Painting waits for the flag, since a paint may come before FormActivate has loaded the editor.
  // The two boxes differ only in the plot number they pass.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (paintingEnabled_) DrawFixturePlot(Record, editor_, multiple_, 1, canvas);
  };
  PaintBox2->OnPaint = [this](platform::Canvas& canvas) {
    if (paintingEnabled_) DrawFixturePlot(Record, editor_, multiple_, 2, canvas);
  };
  SetEscapeButton(CancelButton);

  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // The question is asked only when nothing was changed. Answering no also closes the dialog, as
    // a rejection.
    Accepted = editor_.Changed || platform::AskYesNo(platform::Lines(
                                      {"The data has not been changed.", "Accepting will save the current Upright data.",
                                       "Do you want to ACCEPT this data?"}));
    // Saves into the form's own Record; ShowUprightEditor copies that to the request once the
    // dialog has closed.
    if (Accepted) editor_.Save(Record, UprightNameEdit->text().toStdString());
    CloseForm(Accepted ? QDialog::Accepted : QDialog::Rejected);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(VerifyButton, &QPushButton::clicked, this, [this] { editor_.Verify(Record, true); });
  // The multiple affects the plots alone, so no boxes are filled again.
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!eventsEnabled_) return;
    multiple_ = value;
    Redraw();
  });
}

// Builds one row's label and six edits and ties the car and jig edits to each other. The handlers
// capture row and axis by value, as they run long after this call has returned.
void TGeoEditFixtureForm::BuildRow(int row, int top) {
  tRowControls& c = Rows[static_cast<std::size_t>(row)];
  const QString letter = kRowLetters[row];
  c.Panel = NewPanel(EditPanel, ("Row" + letter + "Panel").toLatin1().constData(),
                     {0, top, EditPanel->width(), kRowHeight});
  c.NameLabel = NewLabel(c.Panel, "Name" + letter + "Label", "", {4, 4, kLabelWidth - 8, 17});
  QFont bold = c.NameLabel->font();
  bold.setBold(true);
  c.NameLabel->setFont(bold);
  for (int axis = 0; axis < 3; ++axis) {
    // Row H, axis x gives the suffix HxEdit, hence PointHxEdit for the car and JigHxEdit for the
    // jig.
    const QString suffix = letter + kAxisLetters[axis] + "Edit";
    c.Car[axis] = NewEdit(c.Panel, ("Point" + suffix).toLatin1().constData(),
                          {kCarLeft + axis * kColumn, 1, kEditWidth, 21});
    c.Jig[axis] = NewEdit(c.Panel, ("Jig" + suffix).toLatin1().constData(),
                          {kJigLeft + axis * kColumn, 1, kEditWidth, 21});
    connect(c.Car[axis], &TNumberEdit::ValueEdited, this, [this, row, axis](double value) {
      if (!eventsEnabled_) return;
      if (!editor_.EditCar(row, axis, value)) {
        // Refused: the row shows what it holds.
        FillCar(row);
        return;
      }
      // A new car value changes the row's jig values, so all three are shown again, not just the
      // axis typed in.
      FillJig(row);
      Redraw();
    });
    connect(c.Jig[axis], &TNumberEdit::ValueEdited, this, [this, row, axis](double value) {
      if (!eventsEnabled_ || !editor_.EditJig(row, axis, value)) return;
      // The same link the other way round: an accepted jig value refills the car side.
      FillCar(row);
      Redraw();
    });
  }
}

void TGeoEditFixtureForm::BuildSpecialPanel(int top) {
  SpecialPanel = NewPanel(EditPanel, "SpecialPanel", {0, top, EditPanel->width(), kSpecialHeight});
  const auto edit = [&](const char* name, const char* caption, int line, int column) {
    const int x = 4 + column * 200, y = 1 + line * 24;
    NewLabel(SpecialPanel, QString(name).replace("Edit", "Label"), caption, {x, y + 3, 90, 17});
    return NewEdit(SpecialPanel, name, {x + 94, y, kEditWidth, 21});
  };
  WheelOffsetEdit = edit("WheelOffsetEdit", "Wheel Offset", 0, 0);
  WheelSpacerEdit = edit("WheelSpacerEdit", "Wheel Spacer", 0, 1);
  TireDiameterEdit = edit("TireDiameterEdit", "Tire Diameter", 0, 2);
  TireRadiusEdit = edit("TireRadiusEdit", "Tire Radius", 1, 0);
  TireRolloutEdit = edit("TireRolloutEdit", "Tire Rollout", 1, 1);
  // One handler serves all five boxes: the setter is passed as a pointer to member, and FillTire
  // then shows what follows from the new value.
  const auto on = [this](TNumberEdit* box, void (tUprightEditor::*set)(double)) {
    connect(box, &TNumberEdit::ValueEdited, this, [this, set](double value) {
      if (!eventsEnabled_) return;
      (editor_.*set)(value);
      FillTire();
    });
  };
  on(WheelOffsetEdit, &tUprightEditor::SetWheelOffset);
  on(WheelSpacerEdit, &tUprightEditor::SetWheelSpacer);
  on(TireDiameterEdit, &tUprightEditor::SetTireDiameter);
  on(TireRadiusEdit, &tUprightEditor::SetTireRadius);
  on(TireRolloutEdit, &tUprightEditor::SetTireRollout);
}

// Loads the form afresh at each activation. The order matters: Load gives the rows,
// FillFixtureRows finds where they end, and FormResize needs that to place the plots.
void TGeoEditFixtureForm::FormActivate() {
  // Both flags stay off until everything is filled, so no handler edits a half-loaded editor and
  // no plot is drawn from it.
  eventsEnabled_ = paintingEnabled_ = false;
  CentreOnScreen();
  Accepted = false;
  setWindowTitle(QString::fromStdString("Edit Upright/Hub/Wheel/Tire of " + Record.Suspension_File_Name));
  runningBottom_ = 457;
  PaintBox1->CanvasFont = PaintBox2->CanvasFont = DrawFont;
  multiple_ = 100.0;
  MultipleEdit->ShowValue(multiple_, " 100.0");
  editor_ = {};
  editor_.Load(Record, Sides);
  FillFixtureRows();
  FormResize();
  // FillFixtureRows wrote the car columns only; the jig columns are shown once PlaceOnJig has run.
  editor_.PlaceOnJig();
  for (int row = 0; row < kUprightRowCount; ++row) FillJig(row);
  // An existing fixture brings its own description and is verified at once; otherwise the file
  // name is offered as the upright's name.
  if (editor_.HasFixture(Record)) {
    UprightNameEdit->setText(QString::fromStdString(editor_.Fixture(Record).Description));
    editor_.Verify(Record, true);
  } else {
    UprightNameEdit->setText(QString::fromStdString(Record.Suspension_File_Name));
  }
  eventsEnabled_ = paintingEnabled_ = true;
  Redraw();
}

void TGeoEditFixtureForm::FormDeactivate() {
  eventsEnabled_ = paintingEnabled_ = false;
}

// Shows labels, car values and wheel values from the editor, then stacks the optional rows that
// are present. It leaves runningBottom_ at the lower edge of the last one for FormResize.
void TGeoEditFixtureForm::FillFixtureRows() {
  for (int row = 0; row < kUprightRowCount; ++row) {
    Rows[static_cast<std::size_t>(row)].NameLabel->setText(
        QString::fromStdString(editor_.Rows[static_cast<std::size_t>(row)].Label));
    FillCar(row);
  }
  FillTire();
  WheelOffsetEdit->ShowValue(editor_.WheelOffset, Text10(editor_.WheelOffset));
  WheelSpacerEdit->ShowValue(editor_.WheelSpacer, Text10(editor_.WheelSpacer));
  runningBottom_ = kOptionalTop;
  for (int row = kRowOptional1; row < kUprightRowCount; ++row) {
    QWidget* panel = Rows[static_cast<std::size_t>(row)].Panel;
    const bool present = editor_.Rows[static_cast<std::size_t>(row)].Present;
    panel->setVisible(present);
    if (!present) continue;
    panel->move(0, runningBottom_);
    // The next row starts one pixel up, so neighbouring panels share an edge: the first stands at
    // 192 and, 24 high, puts the next at 215.
    runningBottom_ = panel->y() + panel->height() - 1;
  }
}

void TGeoEditFixtureForm::FillCar(int row) {
  const tUprightPointRow& r = editor_.Rows[static_cast<std::size_t>(row)];
  tRowControls& c = Rows[static_cast<std::size_t>(row)];
  for (int axis = 0; axis < 3; ++axis) c.Car[axis]->ShowValue(Axis(r.Car, axis), Text10(Axis(r.Car, axis)));
}

void TGeoEditFixtureForm::FillJig(int row) {
  const tUprightPointRow& r = editor_.Rows[static_cast<std::size_t>(row)];
  tRowControls& c = Rows[static_cast<std::size_t>(row)];
  for (int axis = 0; axis < 3; ++axis) {
    c.Jig[axis]->ShowValue(Axis(r.Jig, axis), Text10(Axis(r.Jig, axis)));
    // What the fixture itself fixes: H and K on its axis, and B's X when B is the target.
    const bool fixed = row == kRowH || row == kRowK || (row == kRowB && axis == 0);
    // White is set as well as yellow, so the colour always follows from the row and axis alone.
    c.Jig[axis]->SetBackground(fixed ? kYellow : QColor(Qt::white));
  }
}

// Radius and rollout are asked of the editor and only the diameter is a stored value, so whichever
// of the three was typed, the other two are derived afresh.
void TGeoEditFixtureForm::FillTire() {
  const double d = editor_.TireDiameter, r = editor_.TireRadius(), o = editor_.TireRollout();
  // The edit typed in keeps its text; the others show what follows from it.
  if (!TireDiameterEdit->hasFocus()) TireDiameterEdit->ShowValue(d, Text10(d));
  if (!TireRadiusEdit->hasFocus()) TireRadiusEdit->ShowValue(r, Text10(r));
  if (!TireRolloutEdit->hasFocus()) TireRolloutEdit->ShowValue(o, Text10(o));
}

// Sets the button column along the right edge and the plots below the edit panel, from the
// window's size and runningBottom_. It must run again when the number of visible rows changes.
void TGeoEditFixtureForm::FormResize() {
  const int w = width(), h = height();
  QWidget* column[] = {AcceptButton, CancelButton, HelpButton, VerifyButton, MultipleEdit};
  for (int i = 0; i < 5; ++i) column[i]->setGeometry(w - 80, kMenuHeight + 4 + i * 32, 65, i < 4 ? 25 : 21);
  EditPanel->resize(EditPanel->width(), runningBottom_ + 1);
  // With no optional rows this is 76 + 192 + 16 = 284; the 200 is a lower limit.
  const int top = std::max(200, EditPanel->y() + runningBottom_ + 16);
  // A window 800 wide gives halves of 380: the first plot covers 8 to 388 and the second starts at
  // 396. The limits of 1 keep the sizes positive in a very small window.
  const int half = std::max((w - 39) / 2, 1);
  const int boxHeight = std::max(h - top - 16, 1);
  PaintBox1->setGeometry(8, top, half, boxHeight);
  PaintBox2->setGeometry(half + 16, top, half, boxHeight);
}

// update only asks for a repaint; the drawing happens later in the OnPaint handlers, with the
// values the editor holds by then.
void TGeoEditFixtureForm::Redraw() {
  PaintBox1->update();
  PaintBox2->update();
}

// Registers the function that shows the editor under the form's class name, so openers reach it
// without knowing this form.
void InstallUprightEditorForm() { InstallAnalysisDialog(kFormClass, ShowUprightEditor); }
// Putting an empty function under the same name takes the editor out again.
void RemoveUprightEditorForm() { InstallAnalysisDialog(kFormClass, {}); }

#include "moc_edit_fixture_form.cpp"
