// The shaded 3-D window's own parts: the Parts menu that switches the demonstration parts,
// bodies and test shapes on and off, and the "Sketch Parts" editor that shows one kind of
// part alone in the edit box while its sketch option, colours and sizes are edited.

#include <QScrollArea>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "geometry/display_options.h"
#include "platform/messages.h"
#include "views/forms/render_form.h"

namespace {

// Writing the window's own controls is not an edit: the handlers wait while it is done.
class tQuiet {
public:
  // Holds a reference to the flag, so the flag must outlive the guard. The earlier value is saved
  // before the flag is lowered.
  explicit tQuiet(bool& ready) : ready_(ready), was_(ready) { ready_ = false; }
  // Restoring the saved value makes guards nest: ResetEditor holds one while ShowEditorItem
  // creates another, and the inner one puts back false, so the handlers stay quiet until the outer
  // one ends.
  ~tQuiet() { ready_ = was_; }
  // A copy would restore the flag a second time, possibly after a later guard had lowered it.
  tQuiet(const tQuiet&) = delete;
  tQuiet& operator=(const tQuiet&) = delete;

private:
  bool& ready_;
  bool was_;
};

constexpr int kLastColourNumber = 28;
constexpr const char* kParmEditNames[] = {"EditParm1Edit", "EditParm2Edit", "EditParm3Edit"};
constexpr const char* kColourBoxNames[] = {"Edit1PaintBox", "Edit2PaintBox", "Edit3PaintBox"};

// Returns the program's own record by reference, so what the editor writes through it takes effect
// at once, before the window is accepted.
TGeoDisplayOptionsRecord& Settings() { return DisplayOptions.GeoDisplayOptions; }

}  // namespace

// ---- the Parts menu ----

void TDavOraviv3aForm::BuildPartsMenu() {
  QMenu* parts = MainMenu1->addMenu("&Parts");
  const auto add = [this](QMenu* menu, const char* name, const char* caption, const char* shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (*shortcut) action->setShortcut(QKeySequence(shortcut));
    // SetMenuChecks looks up every entry of kRenderPartItems in this map, so an item left out of
    // it would make that method throw.
    actions_[name] = action;
    return action;
  };
  connect(add(parts, "PartsAllMenu", "&All parts", ""), &QAction::triggered, this, [this] { AllPartsClick(false, false); });
  connect(add(parts, "PartsAllBothSidesMenu", "All PArts - &Both sides", ""), &QAction::triggered, this,
          [this] { AllPartsClick(true, false); });
  connect(add(parts, "PartsAllTheoryMenu", "All Parts &with Theory", ""), &QAction::triggered, this,
          [this] { AllPartsClick(true, true); });
  parts->addSeparator();
  QMenu* test = nullptr;
  for (const tRenderPartItem& item : kRenderPartItems) {
    // The submenu is created at the first test item, so it stands at that item's place in the
    // Parts menu and is absent if the table has no test items.
    if (item.InTestMenu && !test) test = parts->addMenu("Test ...");
    QAction* action = add(item.InTestMenu ? test : parts, item.MenuName, item.Caption, item.Shortcut);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, &item] { PartItemClick(item); });
  }
}

// Flips one part's switch and then does as much work as its Effect asks for, from setting the
// check mark to rebuilding a store.
void TDavOraviv3aForm::PartItemClick(const tRenderPartItem& item) {
  bool& on = Scene.Parts.*item.Switch;
  on = !on;
  // These two effects rebuild their store when the part is switched off as well as on, since the
  // surfaces already in the store were built with the old switch.
  const bool rebuild = item.Effect == tRenderPartEffect::Scene || item.Effect == tRenderPartEffect::EditScene;
  // For the other effects, switching off changes only the switch and its check mark; nothing is
  // resized or drawn here.
  if (!on && !rebuild) {
    SetMenuChecks();
    return;
  }
  // The code stays when the part is switched off again, and parts with a code of 0 or less do not
  // replace it.
  if (on && item.EditPartCode > 0) EditPartCode = item.EditPartCode;
  switch (item.Effect) {
    case tRenderPartEffect::Layout:
      SetMenuChecks();
      ResizeForm();
      // A solid rear axle's chassis is not turned again.
      if (!(item.Switch == &tRenderPartSwitches::Chassis && Geometry.RearAxle_Type)) Scene.Transform();
      Redraw();
      return;
    case tRenderPartEffect::MarkOnly:
      SetMenuChecks();
      ResizeForm();
      return;
    case tRenderPartEffect::TheoryLines:
      // The lines are added to the existing store without a rebuild. With no store the step is
      // skipped, but the marks and the redraw below still follow.
      if (t3DsurfaceDraw* store = Scene.Demonstration()) AddRenderTheoryLines(Scene.PartScene(), *store);
      break;
    case tRenderPartEffect::Scene: Scene.RebuildDemonstration(); break;
    case tRenderPartEffect::EditScene: Scene.RebuildEdit(); break;
  }
  // Effects without a case of their own in the switch also arrive here and get just the marks, the
  // transform and the redraw.
  SetMenuChecks();
  TransformAndRedraw();
}

// Without bothSides, each of the eight switches is flipped on its own, so a mixed state is
// inverted: with only Chassis and Tire on, those two go off and the other six come on. With
// bothSides, the switches are set on instead. The theory argument counts only together with
// bothSides.
void TDavOraviv3aForm::AllPartsClick(bool bothSides, bool theory) {
  using S = tRenderPartSwitches;
  t3DsurfaceDraw* store = Scene.Demonstration();
  // Only tires and theory lines have surfaces to add here; for the other parts the switch is all
  // that changes. Without a store nothing is added, though the switches still change.
  const auto act = [&](bool S::* part) {
    if (!store) return;
    if (part == &S::Tire) AddRenderTires(Scene.PartScene(), *store);
    if (part == &S::Theory) AddRenderTheoryLines(Scene.PartScene(), *store);
  };
  if (!bothSides) {
    for (bool S::* part : {&S::Chassis, &S::LowerArm, &S::UpperArm, &S::Steering, &S::Upright, &S::Tire, &S::Theory,
                           &S::Origin}) {
      bool& on = Scene.Parts.*part;
      on = !on;
      if (on) act(part);
    }
  } else {
    for (std::int32_t side : {1, 2}) {
      // The side's corner is loaded before its tires and theory lines are added, so this call must
      // stay first in the loop.
      LoadRenderCorner(Geometry, side, Scene.Corner);
      for (bool S::* part : {&S::Chassis, &S::LowerArm, &S::UpperArm, &S::Steering, &S::Upright, &S::Tire})
        Scene.Parts.*part = true;
      act(&S::Tire);
      if (theory) {
        Scene.Parts.Theory = true;
        act(&S::Theory);
      }
    }
  }
  SetMenuChecks();
  TransformAndRedraw();
}

// ---- the sketch-part editor ----

void TDavOraviv3aForm::BuildEditorPanel() {
  auto* scroll = new QScrollArea(ControlPanel);
  scroll->setObjectName("EditorScrollBox");
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The member points to the scroll area, so hiding or moving it takes the whole editor along; the
  // widget inside is the one that bears the object name EditorPanel.
  EditorPanel = scroll;
  auto* panel = new QWidget;
  panel->setObjectName("EditorPanel");
  constexpr int kWidth = 104;
  int y = 0;
  // Stacks the controls from top to bottom in the order of the calls, with a gap of 2: the heading
  // of height 16 puts the first combo box at 18, and its height of 22 puts the next one at 42.
  const auto place = [&](QWidget* w, int height) {
    w->setGeometry(0, y, kWidth, height);
    y += height + 2;
  };
  place(new QLabel("Sketch Parts", panel), 16);
  EditComboBox = new QComboBox(panel);
  EditComboBox->setObjectName("EditComboBox");
  for (const char* caption : kEditPickCaptions) EditComboBox->addItem(caption);
  place(EditComboBox, 22);
  EditCarTypeComboBox = new QComboBox(panel);
  EditCarTypeComboBox->setObjectName("EditCarTypeComboBox");
  for (const char* caption : kCarTypeCaptions) EditCarTypeComboBox->addItem(caption);
  place(EditCarTypeComboBox, 22);
  InitButton = new QPushButton("&Initialize", panel);
  InitButton->setObjectName("InitButton");
  // An auto-default button in a dialog can be pressed by Enter, so typing a size and pressing
  // Enter could otherwise initialize the sketch values.
  InitButton->setAutoDefault(false);
  place(InitButton, 24);
  SketchOptionRadioGroup =
      new TRadioGroup("Sketch Option", {"None", "Lines", "2-D Sketch", "3-D Solid model"}, Qt::Vertical, panel);
  SketchOptionRadioGroup->setObjectName("SketchOptionRadioGroup");
  place(SketchOptionRadioGroup, 100);
  EditSideRadioGroup = new TRadioGroup("Edit Side", {"Both", "Right", "Left"}, Qt::Vertical, panel);
  EditSideRadioGroup->setObjectName("EditSideRadioGroup");
  place(EditSideRadioGroup, 80);
  for (std::size_t k = 0; k < 3; ++k) {
    ParmLabels[k] = new QLabel(panel);
    place(ParmLabels[k], 16);
    ParmEdits[k] = new TNumberEdit(panel);
    ParmEdits[k]->setObjectName(kParmEditNames[k]);
    place(ParmEdits[k], 20);
    // Both signals go to the same handler, which acts only on the second, when leaving is true.
    connect(ParmEdits[k], &TNumberEdit::ValueEdited, this, [this, k](double) { ParmEditChange(k, false); });
    connect(ParmEdits[k], &TNumberEdit::EditEnded, this, [this, k] { ParmEditChange(k, true); });
  }
  for (std::size_t k = 0; k < 3; ++k) {
    ColourPaintBoxes[k] = new TPaintBox(panel);
    ColourPaintBoxes[k]->setObjectName(kColourBoxNames[k]);
    place(ColourPaintBoxes[k], 20);
    // Colour and label are read from the editor at paint time, so a change needs only an update()
    // of the box. The brush is cleared before the text so that the label is written over the
    // colour.
    ColourPaintBoxes[k]->OnPaint = [this, k](platform::Canvas& canvas) {
      canvas.brush = {platform::ColorFromValue(Scene.Editor.Colour[k]), platform::BrushStyle::Solid};
      canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
      canvas.brush.style = platform::BrushStyle::Clear;
      canvas.TextOut(2, 2, Scene.Editor.ColourLabel[k]);
    };
    connect(ColourPaintBoxes[k], &TPaintBox::Click, this, [this, k] { ColourPaintBoxClick(k); });
  }
  // By now y is the full height, 462 with the present controls. The scroll area takes its range
  // from the widget's size, so this must follow the last place call.
  panel->resize(kWidth, y);
  scroll->setWidget(panel);

  // Connected only after the box is filled, because adding the first item to an empty combo box
  // changes its index and would send this signal.
  connect(EditComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (ready_) EditComboBoxChange(index);
  });
  connect(EditCarTypeComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The row number itself is stored, so the captions must keep the order of the Sketch_Vehicle
    // values. The index is -1 when the box has no selection, and that is not stored.
    if (ready_ && index >= 0) Geometry.Sketch_Vehicle = index;
  });
  connect(InitButton, &QPushButton::clicked, this, [this] {
    // The initialization runs even with no part picked. When it succeeds and there is a pick, the
    // part is picked again so that the editor shows the new values instead of its old ones.
    if (InitializeSketchParms(Geometry, Settings()) && Scene.Editor.MasterEditPick >= 0)
      EditComboBoxChange(Scene.Editor.MasterEditPick);
  });
  connect(SketchOptionRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_ || Scene.Editor.MasterEditPick < 0) return;
    Scene.Editor.SketchOption = SketchOptionRadioGroup->ItemIndex();
    Scene.Editor.UpdateSketchVariables(Geometry, Settings());
  });
  connect(EditSideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    // The item index is the side code, 0 for both, 1 for right and 2 for left, and it goes to the
    // editor and the program's settings alike. No part needs to be picked for this.
    Scene.Editor.SetSides(EditSideRadioGroup->ItemIndex());
    Settings().SolidSide = EditSideRadioGroup->ItemIndex();
    RegenerateEdit();
  });
}

void TDavOraviv3aForm::ResetEditor() {
  Scene.Editor.Reset();
  Scene.EditScale = Scene.View.Scale;
  const tQuiet quiet(ready_);
  EditComboBox->setCurrentIndex(-1);
  const int carType = Geometry.Sketch_Vehicle;
  // A car type outside the list, negative or too large, shows as no selection; the record keeps
  // its value.
  EditCarTypeComboBox->setCurrentIndex(carType >= 0 && carType < EditCarTypeComboBox->count() ? carType : -1);
  SketchOptionRadioGroup->SetItemIndex(-1);
  EditSideRadioGroup->SetItemIndex(1);
  ShowEditorItem();
}

void TDavOraviv3aForm::ShowEditorItem() {
  const tSketchPartEditor& e = Scene.Editor;
  const tQuiet quiet(ready_);
  for (std::size_t k = 0; k < 3; ++k) {
    ParmLabels[k]->setText(QString::fromStdString(e.ParmLabel[k]));
    ParmLabels[k]->setVisible(e.ParmShown[k]);
    ParmEdits[k]->setVisible(e.ParmShown[k]);
    // Edits that are not shown keep their old text, so ParmEditChange checks ParmShown before it
    // takes a value from one.
    if (e.ParmShown[k]) ParmEdits[k]->ShowValue(e.Parm[k], QString::fromStdString(RealToText10(e.Parm[k])));
    ColourPaintBoxes[k]->setVisible(e.ColourShown[k]);
    ColourPaintBoxes[k]->update();
  }
  // With no part picked the radio group is left alone, which keeps the empty choice that
  // ResetEditor gave it.
  if (e.MasterEditPick >= 0) SketchOptionRadioGroup->SetItemIndex(e.SketchOption);
}

void TDavOraviv3aForm::EditComboBoxChange(int index) {
  tSketchPartEditor& e = Scene.Editor;
  // The pick must come first, since it decides MasterEditPick and the values that the following
  // steps show and store. The edit store is rebuilt even if no part ends up picked.
  e.Pick(index, Geometry, Settings());
  ShowEditorItem();
  if (e.MasterEditPick >= 0) e.UpdateSketchVariables(Geometry, Settings());
  RegenerateEdit();
}

void TDavOraviv3aForm::RegenerateEdit() {
  Scene.RebuildEdit();
  Redraw();
}

void TDavOraviv3aForm::ParmEditChange(std::size_t k, bool leaving) {
  // The edit colours itself as it is typed; the size follows when the box is left.
  if (!ready_ || !leaving || !ParmEdits[k]->HoldsNumber()) return;
  tSketchPartEditor& e = Scene.Editor;
  if (e.MasterEditPick < 0 || !e.ParmShown[k]) return;
  // The number goes into the editor first, because UpdateSketchVariables works from the editor and
  // the rebuild follows the settings. Text that is not a number has already returned above,
  // leaving the old size in force.
  e.Parm[k] = ParmEdits[k]->Value();
  e.UpdateSketchVariables(Geometry, Settings());
  RegenerateEdit();
}

void TDavOraviv3aForm::ColourPaintBoxClick(std::size_t k) {
  tSketchPartEditor& e = Scene.Editor;
  if (!e.ColourShown[k]) return;
  const int code = e.ColourCode[k];
  if (code < 0 || code > kLastColourNumber)
    platform::ShowMessage("TVX3dialog  ProcessColorSelection has nColor=" + std::to_string(code));
  const int picked = PaletteDialog(code, 0, true);
  // A negative result means no colour was chosen, and the old one stays.
  if (picked < 0) return;
  e.SetColourCode(k, picked);
  ColourPaintBoxes[k]->update();
  if (e.MasterEditPick >= 0) e.UpdateSketchVariables(Geometry, Settings());
  RegenerateEdit();
}

void TDavOraviv3aForm::PaintEditBox(platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  t3DsurfaceDraw* edit = Scene.Edit();
  if (edit && Scene.UseScrollPanel) edit->SetViewPlot(0, w, 0, h);
  // The background is filled before the tests below, so a box with nothing to draw is left white
  // instead of showing an old picture.
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, w, h});
  if (!Scene.DrawingEnabled || !edit || !Scene.UseScrollPanel) return;
  const tRenderView& v = Scene.View;
  const tSolidView view{Scene.EditCentre, {v.Rotation, v.Elevation, v.Spin}};
  // The grid is drawn only in the unturned view, with each angle within 0.001 of zero: a Rotation
  // of 0.0005 still shows it, 0.5 does not.
  if (Scene.Options.ShowGrid && std::fabs(v.Elevation) < 0.001 && std::fabs(v.Rotation) < 0.001 &&
      std::fabs(v.Spin) < 0.001 && Scene.EditScale > 0.0)
    edit->DrawGrid({1, Scene.Options.GridStep, Scene.GridOrigin}, view, {w, h, Scene.EditScale}, canvas);
  canvas.brush.style = platform::BrushStyle::Clear;
  const t3Dpoint& c = Scene.EditCentre;
  canvas.TextOut(2, 2,
                 "Center is " + RealToText10(c.X) + " " + RealToText10(c.Y) + " " + RealToText10(c.Z) + " " +
                     RealToText10(Scene.EditScale));
  // The model goes on last, over the grid and the text. A scale of zero or less draws neither grid
  // nor model, but the centre line above is still written.
  if (edit->GetNumberElements() >= 0 && Scene.EditScale > 0.0) edit->RenderYZ(canvas, Scene.EditScale);
}
