/*
 * Builds the bell-crank design dialog and connects its controls to Design, the model that does the
 * calculations. The constructor makes the widgets once; FormActivate then activates Design and
 * fills the form for a showing. Menu items and edits go through Handle, which drops them while
 * eventsOn_ is false. A handler changes Design first, then lets the Show methods copy the results
 * into labels found by name, and often ends in Redraw. The drawing_ flag holds painting back while
 * the form is too low or its values are being replaced.
 */
#include "analyses/bellcrank/forms/bell_crank_design_form.h"

#include <QCursor>
#include <QResizeEvent>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/forms/memo_lines.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace {

constexpr int kMinimumWidth = 880, kMinimumHeight = 528, kDesignWidth = 960, kDesignHeight = 640;
constexpr int kHelpTopic = 3548;
// Row r of the data panel starts at 4 + r * kRow, so row 10 lies at y = 184.
constexpr int kRow = 18, kField = 68, kDataWidth = 552;
constexpr int kColumns[] = {24, 96, 168}, kPanelColumns[] = {24, 96, 168};
const QColor kValid(255, 255, 255), kWarning(255, 255, 0), kInvalid(255, 0, 0);

QString Q(const std::string& text) { return QString::fromStdString(text); }
// Cuts the text to eight characters to fit a label: a text "-12345.678" would show as "-12345.6".
std::string Box(double value) { return ResultText(value, 8, 3).substr(0, 8); }
// A missing value takes the ResultText route, so the no-value marker is never formatted as if it
// were a real ratio.
std::string Ratio(double value) { return IsNoValue(value) ? ResultText(value, 15, 5) : RealToText15(value); }
// The arguments reach AngleOfVector in swapped order: Angle(dx, dz) asks for AngleOfVector(dz,
// dx). The factor turns radians into degrees, so 1.5708 becomes about 90.
std::string Angle(double first, double second) {
  return ResultText(GeoMath::AngleOfVector(second, first) * 180.0 / 3.14159265358979323846, 8, 1).substr(0, 8);
}
// Axis 0 is X, 1 is Y and any other index gives Z. The order matches kAxes, so one column index
// picks both the coordinate and its label.
double Of(const t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
// These letters are part of the label names: "M", 'x' and "Label" make "MxLabel". The code that
// builds the labels and the code that fills them must form the same name.
const char kAxes[] = "xyz";

// The plane items by group, with their captions, object names and plane modes.
struct tPlaneItem {
  const char* Caption;
  const char* Name;
  // The mode is also the key in planeItems_, so it must be unique over the three tables. Its range
  // decides the group that CheckPlaneMenus marks: below 10, 10 to 19, or 20 to 29.
  int Mode;
};
const tPlaneItem kRodPlanes[] = {{"&Parallel Planes", "RodParallelMenu", 0},
                                 {"Spring Bell-Crank &V", "RodSpringVMenu", 1},
                                 {"Spring Chassis &U", "RodSpringUMenu", 2},
                                 {"P-Q &Axis", "RodAxisMenu", 5}};
const tPlaneItem kSpringPlanes[] = {{"Parallel Planes", "SpringParallelMenu", 10},
                                    {"Push-Pull rod Bell-Crank &M", "SpringRodMMenu", 11},
                                    {"Push-Pull rod  suspension &W", "SpringRodWMenu", 12},
                                    {"Bell-Crank Axis", "SpringAxisMenu", 15}};
const tPlaneItem kAxisPlanes[] = {{"&Push-Pull Rod", "AxisRodMenu", 20},       {"&Spring", "AxisSpringMenu", 21},
                                  {"Push-Pull point &M", "AxisPointMMenu", 25}, {"Push-Pull point &W", "AxisPointWMenu", 26},
                                  {"Spring &V", "AxisPointVMenu", 27},          {"Spring &U", "AxisPointUMenu", 28}};

}  // namespace

// The order of the Build calls matters. The projection panel is a child of DataPanel, and
// BuildButtons pairs its scale edits with those of the projection panel by copying their pointers,
// so both must exist by then.
TGeoBellCrankDesignForm::TGeoBellCrankDesignForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoBellCrankDesignForm");
  setWindowTitle("Bell-Crank Design");
  // The state is looked up by object name, so the name has to be set before this.
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  HelpContext = kHelpTopic;
  resize(kDesignWidth, kDesignHeight);
  BuildMenus();
  BuildDataPanel();
  BuildProjectionPanel();
  BuildButtons();
  Memo1 = NewReportMemo(this);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint request that comes while drawing_ is false leaves the picture undrawn.
    if (drawing_) Design.DrawDesign(canvas);
  };
}

// Gives nullptr for a name that was never registered; FormActivate uses the result unchecked, so
// the two names it asks for must stay in BuildDataPanel.
QLabel* TGeoBellCrankDesignForm::ValueLabel(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

// An unknown name is passed over without a message, so a misspelt label simply stays unchanged.
// ShowDynamicPanel relies on this for two z names that have no label.
void TGeoBellCrankDesignForm::SetLabel(const std::string& name, const std::string& text) {
  if (QLabel* label = ValueLabel(name)) label->setText(Q(text));
}

// isVisibleTo asks whether the memo would show if the form did, so the test also works before the
// form itself is on screen.
void TGeoBellCrankDesignForm::SetMemo(const std::vector<std::string>& lines) {
  // The listings go into the memo: a form too low to show it has nowhere to put them.
  if (Memo1->isVisibleTo(this)) SetMemoLines(*Memo1, lines);
}

// The gate for user events. FormActivate, ScaleEdited and ShowDynamicPanel clear eventsOn_ while
// they write into controls, so that a signal raised by such a write does not run a command.
void TGeoBellCrankDesignForm::Handle(const std::function<void()>& action) {
  if (eventsOn_) action();
}

QAction* TGeoBellCrankDesignForm::AddItem(QMenu* menu, const QString& caption, const char* name,
                                          std::function<void()> action) {
  // The action is moved into the slot, which keeps it alive as long as the menu item; the
  // eventsOn_ test is made at each trigger, not here.
  QAction* item = menu->addAction(caption, this, [this, action = std::move(action)] { Handle(action); });
  item->setObjectName(name);
  return item;
}

void TGeoBellCrankDesignForm::BuildMenus() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  QMenu* plane = MainMenu->addMenu("Define &Plane");
  plane->setObjectName("DefinePlaneMenu");
  // The tables differ in length, and taking them by reference to the array lets the loop below see
  // the size of each. The number n must agree with the group order in CheckPlaneMenus.
  const auto group = [this, plane](int n, const QString& caption, const char* name, auto& items) {
    QMenu* sub = plane->addMenu(caption);
    sub->setObjectName(name);
    planeGroups_[static_cast<std::size_t>(n)] = sub->menuAction();
    // The submenu's own entry is checkable too, so the menu shows which group holds the current
    // plane without being opened.
    sub->menuAction()->setCheckable(true);
    for (const tPlaneItem& item : items) {
      const int mode = item.Mode;
      QAction* action = AddItem(sub, item.Caption, item.Name, [this, mode] { ChoosePlane(mode); });
      action->setCheckable(true);
      // CheckPlaneMenus walks this map to set the marks; a second item with the same mode would
      // replace the first, which would then lose its mark.
      planeItems_[mode] = action;
    }
  };
  group(0, "&Push-Pull Rod ...", "PlaneRodMenu", kRodPlanes);
  group(1, "&Spring ...", "PlaneSpringMenu", kSpringPlanes);
  group(2, "P-Q &Axis ...", "PlaneAxisMenu", kAxisPlanes);

  QMenu* align = MainMenu->addMenu("&Alignment");
  align->setObjectName("AlignmentMenu");
  AlignPopupMenu = new QMenu(this);
  AlignPopupMenu->setObjectName("AlignPopupMenu");
  const struct {
    const char *Caption, *Popup, *Name, *PopupName;
    int Mode;
  } kAlignments[] = {{"Align &Q with P", "&Q aligned with P", "AlignQwithPMenu", "PopupQwithPMenu", 1},
                     {"Align &P with Q", "&P aligned with Q", "AlignPwithQMenu", "PopupPwithQMenu", 2},
                     {"Perpendicular &Links", "Perpendicular &Links", "AlignPerpMenu", "PopupPerpMenu", 5}};
  // Each alignment gets two items. The one in the menu bar passes false and only records the case;
  // the popup one passes true and also runs the transform.
  for (const auto& a : kAlignments) {
    const int mode = a.Mode;
    QAction* item = AddItem(align, a.Caption, a.Name, [this, mode] { ChooseAlignment(mode, false); });
    item->setCheckable(true);
    alignItems_[mode] = item;
    // The popup item is neither checkable nor kept in alignItems_, so the mark appears in the menu
    // bar only.
    AddItem(AlignPopupMenu, a.Popup, a.PopupName, [this, mode] { ChooseAlignment(mode, true); });
  }
  QMenu* done = MainMenu->addMenu("&Done");
  done->setObjectName("DoneMenu");
  AddItem(done, "&Done", "DoneDoneMenu", [this] {
    // Leaving by this item counts as a cancel: with Accepted false the opener does not take the
    // record back.
    Design.Accepted = false;
    CloseForm();
  });
}

void TGeoBellCrankDesignForm::BuildDataPanel() {
  DataPanel = NewPanel(this, "DataPanel", {0, 0, kDataWidth, 440});
  // Makes an empty label and registers it under its name, which is how SetLabel reaches it later.
  // Reusing a name would drop the earlier label from the map.
  const auto value = [this](QWidget* parent, const std::string& name, int x, int row, int width = kField) {
    labels_[name] = NewLabel(parent, Q(name), {}, {x, 4 + row * kRow, width, kRow - 2}, tLabelFont::Fixed);
  };
  const auto caption = [](QWidget* parent, const QString& text, int x, int row, int width = 40) {
    NewLabel(parent, "", text, {x, 4 + row * kRow, width, kRow - 2});
  };
  value(DataPanel, "SideLabel", 8, 0, 90);
  const char* names[] = {"M", "W", "V", "U", "P", "Q"};
  for (int r = 0; r < 6; ++r) {
    caption(DataPanel, names[r], 8, r + 1, 16);
    for (int c = 0; c < 3; ++c) value(DataPanel, std::string(names[r]) + kAxes[c] + "Label", kColumns[c], r + 1);
  }
  caption(DataPanel, "Length M-W, V-U, P-Q", 8, 7, 200);
  value(DataPanel, "MWlengthLabel", kColumns[0], 8), value(DataPanel, "VUlengthLabel", kColumns[1], 8);
  value(DataPanel, "PQlengthLabel", kColumns[2], 8);
  value(DataPanel, "PQdispLabel", kColumns[0], 9, 160);
  const char* pairs[] = {"MW", "VU", "PQ"};
  for (int r = 0; r < 3; ++r) {
    caption(DataPanel, pairs[r], 0, 10 + r, 24);
    // The names come out as "AngleMWxLabel" and so on, as the angles lambda in ShowPointLabels
    // builds them.
    for (int c = 0; c < 3; ++c) value(DataPanel, std::string("Angle") + pairs[r] + kAxes[c] + "Label", kColumns[c], 10 + r);
  }
  // The small l in "MRlabel" belongs to the key; the map lookup is case-sensitive and ShowRatios
  // uses the same spelling.
  value(DataPanel, "MRlabel", 8, 13, 90), value(DataPanel, "MRvalueLabel", 100, 13, 130);
  value(DataPanel, "MRdynLabel", 8, 14, 90), value(DataPanel, "MRdynValueLabel", 100, 14, 130);
  value(DataPanel, "ForcesLabel", 8, 15, 90), value(DataPanel, "ForcesValueLabel", 100, 15, 130);
  value(DataPanel, "SolutionLabel", 8, 16, 90), value(DataPanel, "AlignmentLabel", 100, 16, 200);
  // A panel of its own lets ShowSolutionStatus hide all six new coordinates with one call.
  SolutionPanel = NewPanel(DataPanel, "SolutionPanel", {0, 4 + 17 * kRow, 250, 2 * kRow});
  for (int c = 0; c < 3; ++c) {
    labels_[std::string("NewP") + kAxes[c] + "Label"] = NewLabel(
        SolutionPanel, Q(std::string("NewP") + kAxes[c] + "Label"), {}, {8 + 80 * c, 0, 78, kRow - 2}, tLabelFont::Fixed);
    labels_[std::string("NewQ") + kAxes[c] + "Label"] = NewLabel(
        SolutionPanel, Q(std::string("NewQ") + kAxes[c] + "Label"), {}, {8 + 80 * c, kRow, 78, kRow - 2}, tLabelFont::Fixed);
  }

  // The right-hand panel: the solution in the plane's coordinates, or the solved points.
  value(DataPanel, "PanelHeadingLabel", 264, 0, 200);
  DynamicPanel = NewPanel(DataPanel, "DynamicPanel", {240, 4 + kRow, 312, 7 * kRow});
  // The empty third entry keeps a row free for the P-Q displacement, between the two axis points
  // and the four others.
  const char* rows[] = {"S", "T", "", "M", "W", "V", "U"};
  for (int r = 0; r < 7; ++r) {
    if (r == 2) {
      value(DynamicPanel, "PanelDispLabel", kPanelColumns[0], r, 160);
      continue;
    }
    caption(DynamicPanel, rows[r], 0, r, 20);
    // The S and T rows get x and y labels only; their z column is taken by the two edits made
    // after the loop.
    const int last = r < 2 ? 2 : 3;
    for (int c = 0; c < last; ++c) value(DynamicPanel, "Panel" + std::string(rows[r]) + kAxes[c] + "Label", kPanelColumns[c], r);
  }
  DynamicPzEdit = NewEdit(DynamicPanel, "DynamicPzEdit", {kPanelColumns[2], 2, kField, kRow});
  DynamicQzEdit = NewEdit(DynamicPanel, "DynamicQzEdit", {kPanelColumns[2], 2 + kRow, kField, kRow});
  DynamicComputePanel = NewPanel(DataPanel, "DynamicComputePanel", {264, 4 + 8 * kRow, 120, 28});
  // The panel's colour is the signal that a computation is due, and a plain child widget does not
  // paint its palette's background without this.
  DynamicComputePanel->setAutoFillBackground(true);
  DynamicComputeButton = new QPushButton("Compute", DynamicComputePanel);
  DynamicComputeButton->setObjectName("DynamicComputeButton");
  // The button is smaller than its 120 by 28 panel, leaving 4 pixels at each side and 2 above and
  // below, where the panel's colour shows as a frame.
  DynamicComputeButton->setGeometry(4, 2, 112, 24);

  const auto check = [this](const char* name, const char* text, int x, int row) {
    auto* box = new QCheckBox(text, DataPanel);
    box->setObjectName(name);
    box->setGeometry(x, 4 + row * kRow, 110, kRow);
    return box;
  };
  CoordsCheckBox = check("CoordsCheckBox", "Coords", 264, 10);
  DynamicCheckBox = check("DynamicCheckBox", "Dynamic", 264, 11);
  ShowCoordsCheckBox = check("ShowCoordsCheckBox", "Show Coords", 264, 12);
  DebugCheckBox = check("DebugCheckBox", "Debug", 264, 13);
  SideRadioGroup = NewGroup(DataPanel, "SideRadioGroup", "Side", {"Right", "Left"}, {400, 4 + 10 * kRow, 90, 56});

  connect(CoordsCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    Handle([this, on] {
      Design.CoordsOn = on;
      // With nothing drawn, only the flag is kept and no result is recalculated.
      if (!drawing_) return;
      // Switching on needs freshly transformed points; switching off skips that step. The ratios
      // are rerun in both cases, because ShowRatios then labels them by the new flag.
      if (on) Design.PerformTransform();
      Design.RunMotionRatios(false);
      Design.ComputeViewBoxes();
      ShowRatios();
      ComputeForces();
      ShowDynamicPanel();
      ShowPixels();
      Redraw();
    });
  });
  connect(DynamicCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    Handle([this, on] {
      Design.DynamicOn = on;
      if (!drawing_) return;
      Design.PerformTransform();
      Design.RunMotionRatios(false);
      ShowRatios();
      Redraw();
    });
  });
  connect(ShowCoordsCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    Handle([this, on] {
      // Only the source of the right-hand panel changes, between solution and dynamic points, so
      // no recalculation is needed.
      Design.ShowCoords = on;
      ShowDynamicPanel();
    });
  });
  connect(DebugCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    Handle([this, on] {
      Design.DebugOn = on;
      ProjectionPanel->setVisible(on);
      Redraw();
    });
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    Handle([this] {
      // Item 0 is "Right", so the comparison gives true for the right side. The labels are
      // refilled afterwards because they still show the other side's points.
      Design.ChooseSide(SideRadioGroup->ItemIndex() == 0);
      ShowLoadedPoints();
      ShowSolutionStatus();
      Redraw();
    });
  });
  // Connects one z edit; first is true for the P row and false for the Q row.
  const auto zEdit = [this](TNumberEdit* edit, bool first) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, edit, first](double z) {
      Handle([this, edit, first, z] {
        // When the model refuses the value, neither the edit's nor the panel's colour changes.
        if (!Design.SetSolutionZ(first, z)) return;
        edit->SetBackground(kValid);
        // Red around the Compute button tells the user that the displayed results do not yet
        // include the new z.
        DynamicComputePanel->setPalette(QPalette(kInvalid));
      });
    });
  };
  zEdit(DynamicPzEdit, true);
  zEdit(DynamicQzEdit, false);
  connect(DynamicComputeButton, &QPushButton::clicked, this, [this] {
    Handle([this] {
      // The listing is held back until the displacement label is set and the warning colour is
      // gone, but the computation itself must come first, since the lines below read its results.
      const auto memo = Design.DynamicCompute();
      SetLabel("PanelDispLabel", "P-Q Disp. " + Box(GeoMath::PointDistance(Design.LocalS, Design.LocalT)));
      // Taking over the parent's palette removes the red frame.
      DynamicComputePanel->setPalette(DataPanel->palette());
      SetMemo(memo);
      SetLabel("ForcesValueLabel", Ratio(Design.ForceRatio));
      ShowSolutionStatus();
      Redraw();
    });
  });
}

// Fills the panel that appears only while Debug is ticked; its scale edits mirror the two in the
// button column.
void TGeoBellCrankDesignForm::BuildProjectionPanel() {
  ProjectionPanel = NewPanel(DataPanel, "ProjectionPanel", {0, 4 + 19 * kRow, kDataWidth, 5 * kRow + 8});
  const auto caption = [this](const QString& text, int x, int row, int width) {
    NewLabel(ProjectionPanel, "", text, {x, row * kRow, width, kRow - 2});
  };
  const auto value = [this](const std::string& name, int x, int row, int width) {
    labels_[name] = NewLabel(ProjectionPanel, Q(name), {}, {x, row * kRow, width, kRow - 2}, tLabelFont::Fixed);
  };
  const struct {
    const char* Caption;
    const char* Name;
    // Holds the address of the form's member pointer, so the loop can store each new edit in the
    // right member.
    TNumberEdit** Edit;
  } kEdits[] = {{"Elevation", "ElevationEdit", &ElevationEdit},  {"Rotation", "RotationEdit", &RotationEdit},
                {"Spin", "SpinAngleEdit", &SpinAngleEdit},        {"Scale", "ProjectionScaleEdit", &ProjectionScaleEdit},
                {"Mag", "ProjectionMagScaleEdit", &ProjectionMagScaleEdit}};
  for (int i = 0; i < 5; ++i) {
    // Captions and edits repeat every 108 pixels: the fifth edit starts at 60 + 4 * 108 = 492 and
    // ends at 538, inside the 552 wide panel.
    caption(kEdits[i].Caption, 8 + 108 * i, 0, 52);
    *kEdits[i].Edit = NewEdit(ProjectionPanel, kEdits[i].Name, {60 + 108 * i, 0, 46, kRow});
  }
  caption("Point P", 8, 1, 60), value("PixelPvalueLabel", 70, 1, 150);
  caption("Point Q", 240, 1, 60), value("PixelQvalueLabel", 300, 1, 150);
  caption("Best", 8, 2, 60), value("BestElevLabel", 70, 2, 80), value("BestRotLabel", 160, 2, 80);
  value("SolidModelLabel", 8, 3, 540), value("SolidAnglesLabel", 8, 4, 400);
  auto* minMax = new QPushButton("&Min and Max", ProjectionPanel);
  minMax->setObjectName("MinMaxButton");
  minMax->setGeometry(420, 2 * kRow, 100, 22);
  auto* pixels = new QPushButton("Pixels", ProjectionPanel);
  pixels->setObjectName("PixelsButton");
  pixels->setGeometry(420, 4 * kRow - 2, 100, 22);
  connect(minMax, &QPushButton::clicked, this, [this] { Handle([this] { platform::ShowMessage(Design.MinMaxText()); }); });
  connect(pixels, &QPushButton::clicked, this, [this] { Handle([this] { ShowPixels(); }); });
  const auto angle = [this](TNumberEdit* edit, double& target) {
    // The slot keeps a reference to a field of Design, which lives as long as the form. It stores
    // the angle and requests no redraw.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, &target](double v) { Handle([&target, v] { target = v; }); });
  };
  angle(ElevationEdit, Design.Elevation);
  angle(RotationEdit, Design.Rotation);
  angle(SpinAngleEdit, Design.Spin);
}

void TGeoBellCrankDesignForm::BuildButtons() {
  AcceptButton = NewBoldButton("AcceptButton", "Accept", "Write S and T into the pivot axis P-Q");
  CancelButton = NewButton("CancelButton", "Cancel");
  ComputeButton = NewButton("ComputeButton", "Co&mpute");
  HelpButton = NewButton("HelpButton", "&Help");
  SetCancelButton(CancelButton);
  SetEscapeButton(CancelButton);
  // The object names matter beyond this function: FormResize finds these buttons by them and
  // leaves out of the column any it cannot find.
  const struct {
    const char *Name, *Caption;
    std::function<void()> Action;
  } kCommands[] = {
      {"MotionRatioButton", "Motion &Ratio",
       [this] {
         Design.RunMotionRatios(true);
         ShowRatios();
       }},
      {"ForcesButton", "&Forces", [this] { ComputeForces(); }},
      {"ShowPointsButton", "Show &Points", [this] { SetMemo(Design.ShowPoints()); }},
      {"VerifyPointsButton", "&Verify Points", [this] { SetMemo(Design.VerifyPoints()); }},
      {"ShowResultsButton", "&Show Results",
       [this] {
         if (Design.SolutionExists) platform::ShowMessage(Design.SolutionText());
       }},
  };
  for (const auto& c : kCommands) {
    QPushButton* button = NewButton(c.Name, c.Caption);
    // The action is copied into the slot because kCommands is a local array that is gone when this
    // function returns.
    connect(button, &QPushButton::clicked, this, [this, action = c.Action] { Handle(action); });
  }
  MultipleEdit = NewEdit(this, "MultipleEdit", {0, 0, 80, 21});
  MagMultipleEdit = NewEdit(this, "MagMultipleEdit", {0, 0, 80, 21});
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Handle([this] {
      // Painting is held off while Accept runs. If it returns false the form stays open, and
      // drawing_ is set again by the height rule of FormResize.
      drawing_ = false;
      if (Design.Accept()) return CloseForm(QDialog::Accepted);
      drawing_ = height() > 480;
    });
  });
  // Not passed through Handle, so the form can be cancelled even while events are switched off.
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Design.Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    Handle([this] {
      // Must come first: each display step after it reads what this leaves in Design.
      Design.Compute();
      ShowSolutionStatus();
      ShowRatios();
      ComputeForces();
      ShowDynamicPanel();
      ShowPixels();
      Redraw();
    });
  });
  // Each scale has two edits, one in the button column and one in the projection panel. Both write
  // the same Design field, and each is connected with the other as its twin.
  const auto scale = [this](TNumberEdit* edit, TNumberEdit* twin, double& target) {
    connect(edit, &TNumberEdit::ValueEdited, this,
            [this, edit, twin, &target](double v) { Handle([&, edit, twin, v] { ScaleEdited(edit, twin, v, target); }); });
  };
  scale(MultipleEdit, ProjectionScaleEdit, Design.ViewScale);
  scale(ProjectionScaleEdit, MultipleEdit, Design.ViewScale);
  scale(MagMultipleEdit, ProjectionMagScaleEdit, Design.MagScale);
  scale(ProjectionMagScaleEdit, MagMultipleEdit, Design.MagScale);
}

void TGeoBellCrankDesignForm::ScaleEdited(TNumberEdit* edit, TNumberEdit* twin, double value, double& scale) {
  // A scale of 0 or less has no picture: the edit warns and the scale stays.
  if (value <= 0.0) return edit->SetBackground(kWarning);
  edit->SetBackground(kValid);
  scale = value;
  // Keeps the twin's own change signal from coming back here and writing to this edit in turn.
  eventsOn_ = false;
  twin->ShowValue(value, edit->TextInForce());
  // Setting true instead of restoring an old value is correct only because this method is reached
  // through Handle, which requires eventsOn_ to be true.
  eventsOn_ = true;
  Redraw();
}

// Prepares one showing. Events and drawing stay off until the controls, layout and labels agree
// with Design; the opener must have put the record into Design before this runs.
void TGeoBellCrankDesignForm::FormActivate() {
  CentreOnScreen();
  eventsOn_ = false;
  drawing_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  setWindowTitle(Q("Bell-Crank Design of " + Design.Record.Suspension_File_Name));
  ProjectionPanel->setVisible(false);
  QResizeEvent opening(size(), size());
  TDialogForm::resizeEvent(&opening);
  Design.Activate();
  // Events are off here, so selecting "Right" does not run ChooseSide.
  SideRadioGroup->SetItemIndex(0);
  DynamicCheckBox->setEnabled(Design.DynamicDiffers);
  for (QCheckBox* box : {CoordsCheckBox, DynamicCheckBox, DebugCheckBox}) box->setChecked(false);
  ShowCoordsCheckBox->setChecked(Design.ShowCoords);
  ValueLabel("MRdynLabel")->setVisible(Design.DynamicDiffers);
  ValueLabel("MRdynValueLabel")->setVisible(Design.DynamicDiffers);
  for (TNumberEdit* e : {MultipleEdit, MagMultipleEdit, ProjectionScaleEdit, ProjectionMagScaleEdit})
    e->ShowValue(100.0, " 100");
  for (TNumberEdit* e : {ElevationEdit, RotationEdit, SpinAngleEdit}) e->ShowValue(0.0, "0");
  DynamicComputePanel->setPalette(DataPanel->palette());
  Memo1->clear();
  CheckPlaneMenus();
  ShowSolutionStatus();
  // The layout has to precede the values: it decides whether Memo1 is visible, without which
  // ComputeForces does nothing, and it sizes the picture that ShowPixels measures.
  FormResize();
  ShowLoadedPoints();
  ShowPixels();
  eventsOn_ = true;
  Redraw();
}

void TGeoBellCrankDesignForm::FormResize() {
  // The button column is 80 wide and starts 88 from the right edge, leaving a margin of 8.
  const int W = width(), H = height(), right = W - 88;
  const int menu = MainMenu->sizeHint().height();
  DataPanel->move(0, menu);
  const std::vector<QWidget*> buttons = {AcceptButton,
                                         CancelButton,
                                         ComputeButton,
                                         findChild<QPushButton*>("MotionRatioButton"),
                                         findChild<QPushButton*>("ForcesButton"),
                                         findChild<QPushButton*>("ShowPointsButton"),
                                         findChild<QPushButton*>("VerifyPointsButton"),
                                         findChild<QPushButton*>("ShowResultsButton"),
                                         HelpButton,
                                         MultipleEdit,
                                         MagMultipleEdit};
  int top = menu + 8;
  for (QWidget* w : buttons) {
    // A button that findChild did not find takes no place, and the next one moves up. With all
    // eleven present the last starts at menu + 8 + 10 * 30 = menu + 308.
    if (w == nullptr) continue;
    w->setGeometry(right, top, 80, w == MultipleEdit || w == MagMultipleEdit ? 21 : 26);
    top += 30;
  }
  // A height of 480 hides the memo and the picture, 481 shows them. ShowLoadedPoints and the
  // Accept handler repeat this limit, so a change must be made in all three.
  drawing_ = H > 480;
  Memo1->setVisible(drawing_);
  PaintBox1->setVisible(drawing_);
  if (drawing_) {
    // The memo ends 64 above the lower edge: for H = 640 and a menu 24 high it runs from 472 to
    // 576. The lower bound of 1 matters on low forms, as H = 520 would give -16.
    Memo1->setGeometry(8, menu + 448, 537, std::max(1, H - 512 - menu));
    PaintBox1->setGeometry(560, menu + 8, std::max(1, W - 664), std::max(1, H - 88 - menu));
  }
  if (eventsOn_) Redraw();
}

// The mode is set before the transform that uses it, and the points are reloaded after it so that
// labels, ratios and forces follow the new plane.
void TGeoBellCrankDesignForm::ChoosePlane(int mode) {
  Design.PlaneMode = mode;
  Design.PerformTransform();
  RefillPoints();
  CheckPlaneMenus();
  ShowSolutionStatus();
  ShowPixels();
  Redraw();
}

// Records the alignment case; transform is true only for the popup items, which apply it at once.
void TGeoBellCrankDesignForm::ChooseAlignment(int mode, bool transform) {
  Design.AlignMode = mode;
  CheckPlaneMenus();
  ShowSolutionStatus();
  if (transform) Design.PerformTransform();
}

void TGeoBellCrankDesignForm::RefillPoints() {
  Design.LoadPoints();
  ShowLoadedPoints();
}

void TGeoBellCrankDesignForm::ShowLoadedPoints() {
  // A paint in the middle of the refill would mix old and new values, so drawing stops here. At
  // the end the flag is set from the height, whatever it was before.
  drawing_ = false;
  ShowPointLabels();
  ShowRatios();
  ComputeForces();
  ShowDynamicPanel();
  drawing_ = height() > 480;
}

void TGeoBellCrankDesignForm::ShowPointLabels() {
  const tBellCrankDesign& d = Design;
  SetLabel("SideLabel", d.RightSide ? "Right side" : "Left side");
  const char* names[] = {"M", "W", "V", "U", "P", "Q"};
  // Must stay in the order of names above, as one index serves both arrays.
  const t3Dpoint* points[] = {&d.Static.M, &d.Static.W, &d.Static.V, &d.Static.U, &d.Static.P, &d.Static.Q};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) SetLabel(std::string(names[r]) + kAxes[c] + "Label", Box(Of(*points[r], c)));
  const auto length = [](const t3Dpoint& a, const t3Dpoint& b) { return Box(GeoMath::PointDistance(a, b)); };
  SetLabel("MWlengthLabel", length(d.Static.M, d.Static.W));
  SetLabel("VUlengthLabel", length(d.Static.V, d.Static.U));
  SetLabel("PQlengthLabel", length(d.Static.P, d.Static.Q));
  // The displacement is measured on the dynamic points, whereas the lengths above use the static
  // ones.
  SetLabel("PQdispLabel", "P-Q Disp. " + length(d.Dynamic.P, d.Dynamic.Q));
  const auto angles = [this](const char* pair, const t3Dpoint& a, const t3Dpoint& b) {
    // Differences run from the second point to the first: with M.X = 5 and W.X = 2, dx is 3.
    // Swapping the points would reverse the direction of every angle in the row.
    const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
    const std::string p = std::string("Angle") + pair;
    SetLabel(p + "xLabel", Angle(dx, dz)), SetLabel(p + "yLabel", Angle(dy, dz)), SetLabel(p + "zLabel", Angle(dy, dx));
  };
  angles("MW", d.Static.M, d.Static.W), angles("VU", d.Static.V, d.Static.U), angles("PQ", d.Static.P, d.Static.Q);
}

void TGeoBellCrankDesignForm::ShowRatios() {
  SetLabel("MRlabel", Design.CoordsOn ? "MR Coords" : "MR Original");
  SetLabel("MRvalueLabel", Ratio(Design.StaticRatio.MotionRatio));
  // Without "Dynamic" the dynamic labels keep what they showed.
  if (!Design.DynamicOn) return;
  SetLabel("MRdynLabel", Design.CoordsOn ? "MR dyn Coo" : "MR Dynamic");
  SetLabel("MRdynValueLabel", Ratio(Design.DynamicRatio.MotionRatio));
}

void TGeoBellCrankDesignForm::ComputeForces() {
  // With the memo hidden nothing is computed, and the force labels keep their last texts.
  if (!Memo1->isVisibleTo(this)) return;
  // Runs before ForceRatio is read below, so that the label shows the ratio of this computation.
  SetMemo(Design.ComputeDesignForces());
  SetLabel("ForcesLabel", Design.CoordsOn ? "Forces Coords" : "Forces Orig");
  SetLabel("ForcesValueLabel", Ratio(Design.ForceRatio));
}

// One set of labels serves two sources: the solution in plane coordinates, or the dynamic points.
// The labels are filled even when the panel is hidden.
void TGeoBellCrankDesignForm::ShowDynamicPanel() {
  const tBellCrankDesign& d = Design;
  const bool coords = d.ShowCoords;
  const bool shown = coords ? d.SolutionExists : d.DynamicDiffers;
  SetLabel("PanelHeadingLabel", coords ? (shown ? "Co-ordinate points" : "No solution")
                                       : (shown ? "Dynamic points" : "No dynamic points"));
  DynamicPanel->setVisible(shown);
  const t3Dpoint& first = coords ? d.LocalS : d.Dynamic.P;
  const t3Dpoint& second = coords ? d.LocalT : d.Dynamic.Q;
  const tCrankPoints& rest = coords ? d.Local : d.Dynamic;
  const std::pair<const char*, const t3Dpoint*> rows[] = {{"S", &first},   {"T", &second}, {"M", &rest.M},
                                                          {"W", &rest.W},  {"V", &rest.V}, {"U", &rest.U}};
  for (const auto& [name, p] : rows)
    for (int c = 0; c < 3; ++c) SetLabel("Panel" + std::string(name) + kAxes[c] + "Label", Box(Of(*p, c)));
  SetLabel("PanelDispLabel", "P-Q Disp. " + Box(GeoMath::PointDistance(first, second)));
  // Called with events off from FormActivate and with events on from the handlers, so the former
  // state is restored instead of simply switching on.
  const bool was = eventsOn_;
  eventsOn_ = false;
  DynamicPzEdit->ShowValue(first.Z, Q(Box(first.Z)));
  DynamicQzEdit->ShowValue(second.Z, Q(Box(second.Z)));
  eventsOn_ = was;
}

void TGeoBellCrankDesignForm::ShowSolutionStatus() {
  const tBellCrankDesign& d = Design;
  SetLabel("SolutionLabel", d.SolutionExists ? "Solution" : "No Solution");
  SolutionPanel->setVisible(d.SolutionExists);
  const int mode = d.AlignMode;
  // Mode 0 means that no case has been chosen yet. A value outside the known ones is shown with
  // its number: 7 gives "Unknown Alignment mode 7".
  SetLabel("AlignmentLabel", mode == 0   ? "Choose an Alignment case"
                             : mode == 1 ? "Q aligned with P"
                             : mode == 2 ? "P aligned with Q"
                             : mode == 5 ? "Perpendicular"
                                         : "Unknown Alignment mode " + std::to_string(mode));
  for (int c = 0; c < 3; ++c) {
    // S is the new P and T the new Q, the same pairing that Accept announces in its hint.
    SetLabel(std::string("NewP") + kAxes[c] + "Label", RealToText10(Of(d.S, c)));
    SetLabel(std::string("NewQ") + kAxes[c] + "Label", RealToText10(Of(d.T, c)));
  }
}

// Derives the marks afresh from Design: mode 12 marks the second group and item 12 and clears the
// rest. An AlignMode of 0 matches no item, so no alignment is marked. Setting a check mark does
// not trigger the item, so no command runs.
void TGeoBellCrankDesignForm::CheckPlaneMenus() {
  const int mode = Design.PlaneMode;
  planeGroups_[0]->setChecked(mode < 10);
  planeGroups_[1]->setChecked(mode >= 10 && mode < 20);
  planeGroups_[2]->setChecked(mode >= 20 && mode < 30);
  for (auto& [m, item] : planeItems_) item->setChecked(m == mode);
  for (auto& [m, item] : alignItems_) item->setChecked(m == Design.AlignMode);
}

void TGeoBellCrankDesignForm::ShowPixels() {
  // The pixel values depend on the picture's present size, so the paint box must have been laid
  // out before.
  const tBellCrankDesign::tPixelTexts t = Design.ShowPixelValues(PaintBox1->width(), PaintBox1->height());
  SetLabel("PixelPvalueLabel", t.First);
  SetLabel("PixelQvalueLabel", t.Second);
  if (Design.SolutionExists) {
    SetLabel("BestElevLabel", t.BestElevation);
    SetLabel("BestRotLabel", t.BestRotation);
    SetLabel("SolidModelLabel", t.SolidModel);
  } else {
    // Without a solution only the angles are written; the best-view and solid-model labels keep
    // their last texts.
    SetLabel("SolidAnglesLabel", t.Angles);
  }
}

void TGeoBellCrankDesignForm::Redraw() {
  // update() only queues a repaint, so several calls in one handler end in a single painting once
  // control returns to the event loop.
  if (drawing_) PaintBox1->update();
}

#include "moc_bell_crank_design_form.cpp"
