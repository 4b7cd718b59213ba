// The menus of the shaded 3-D window: the View presets, the Layout items, and the Utility
// menu of view commands and display options. Every item is found by its object name; the
// check marks are set in one place from the window's state after every change.

#include <QColorDialog>

#include "platform/qt/modal.h"
#include "views/forms/render_form.h"

namespace {

// One row drives both directions of a checkable item: BuildMenus hands Option to ToggleOption on a
// click, and SetMenuChecks reads the same member for the check mark. The UtilityGridMenu row, for
// instance, points at ShowGrid, so a new option of this kind needs only a new row here.
struct tToggleItem {
  const char* MenuName;
  const char* Caption;
  bool tRenderDisplayOptions::* Option;
  const char* Shortcut;
};
constexpr tToggleItem kToggleItems[] = {
    {"UtilityPerpendicularMenu", "Show Perpendicular", &tRenderDisplayOptions::ShowPerpendicular, ""},
    {"UtilityShowPanelsMenu", "&Show panels", &tRenderDisplayOptions::ShowPanels, ""},
    {"UtilityPerspectiveMenu", "Show &Perspective", &tRenderDisplayOptions::Perspective, ""},
    {"UtilityNoColorsMenu", "Show &No colors", &tRenderDisplayOptions::OutlineOnly, ""},
    {"UtilityCutawayTireMenu", "&Cutaway Tire", &tRenderDisplayOptions::CutawayTire, ""},
    {"UtilityTraceMenu", "&Trace pSurface", &tRenderDisplayOptions::Trace, ""},
    {"UtilityGridMenu", "Show &Origin and Scale", &tRenderDisplayOptions::ShowGrid, ""},
    {"UtilitySwapXYMenu", "Swap XY axis", &tRenderDisplayOptions::SwapXY, ""},
    {"UtilityMergeFilesMenu", "&Merge Files", &tRenderDisplayOptions::MergeFiles, "Ctrl+M"},
    {"UtilityShowFrontMenu", "Show Front", &tRenderDisplayOptions::ShowFront, ""},
    {"UtilityShowRearMenu", "Show Rear", &tRenderDisplayOptions::ShowRear, ""},
};

// The row number is the detail level itself: row 2 is compared with DetailLevel 2 and gets Ctrl+2,
// so the rows must stay in ascending order.
constexpr const char* kDetailItems[][2] = {
    {"UtilityLevel0Menu", "Level &0 Basic"},
    {"UtilityLevel1Menu", "Level &1 Advanced"},
    {"UtilityLevel2Menu", "Level &2 Presentation"},
    {"UtilityLevel3Menu", "Level &3 Maximum"},
};

}  // namespace

// Fills MainMenu1 and records each action in actions_. SetMenuChecks looks names up with at(),
// which throws on a missing one, so this method and BuildPartsMenu must both have run before the
// first call to it.
void TDavOraviv3aForm::BuildMenus() {
  // The object name is also the key in actions_, so names must be unique across all menus: a
  // second action with the same name would replace the first, whose check mark would then no
  // longer be updated. An empty shortcut string leaves the action without a key.
  const auto add = [this](QMenu* menu, const char* name, const char* caption, const char* shortcut = "") {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (*shortcut) action->setShortcut(QKeySequence(shortcut));
    actions_[name] = action;
    return action;
  };

  QMenu* file = MainMenu1->addMenu("&File");
  connect(add(file, "FilePrintGraphicMenu", "&Print Graphic", "Ctrl+P"), &QAction::triggered, this,
          &TDavOraviv3aForm::PrintGraphic);

  QMenu* view = MainMenu1->addMenu("&View");
  // The handler keeps a reference to the table row, not a copy, so the preset table has to live as
  // long as the window. The other handlers that capture &item rely on the same thing.
  for (const tRenderPreset& preset : kRenderPresets)
    connect(add(view, preset.MenuName, preset.Caption), &QAction::triggered, this,
            [this, &preset] { PresetClick(preset); });

  QMenu* layout = MainMenu1->addMenu("&Layout");
  for (const tViewChoiceItem& item : kViewChoiceItems) {
    QAction* action = add(layout, item.MenuName, item.Caption);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, &item] {
      ViewChoice = item.ViewChoice;
      Layout = item.Layout;
      // An item without a UseScrollPanel value leaves the present scroll bar choice alone; the
      // dereference is allowed only after this test.
      if (item.UseScrollPanel) Scene.UseScrollPanel = *item.UseScrollPanel;
      // Qt has already flipped the clicked item's own check mark, so the marks are set again from
      // the state. Choosing the item that is already current thus leaves it checked.
      SetMenuChecks();
      ResizeForm();
      TransformAndRedraw();
    });
  }

  QMenu* utility = MainMenu1->addMenu("&Utility");
  connect(add(utility, "UtilityZeroMenu", "&Zero viewing angle", "Ctrl+Z"), &QAction::triggered, this,
          &TDavOraviv3aForm::ZeroAnglesClick);
  QAction* animate = add(utility, "UtilityAnimateMenu", "&Animate", "Ctrl+A");
  animate->setCheckable(true);
  connect(animate, &QAction::triggered, this, [this] {
    Animate = !Animate;
    SetMenuChecks();
  });
  QMenu* place = utility->addMenu("Layout ...");
  for (const tControlPlaceItem& item : kControlPlaceItems) {
    QAction* action = add(place, item.MenuName, item.Caption);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, &item] {
      // Writes the same Layout field as the Layout menu but leaves ViewChoice as it is, so only
      // the placing of the controls changes, not the choice of views.
      Layout = item.Layout;
      Scene.UseScrollPanel = item.UseScrollPanel;
      SetMenuChecks();
      ResizeForm();
      TransformAndRedraw();
    });
  }
  QAction* scroll = add(utility, "UtilityScrollBarsMenu", "&Use scroll bars", "Ctrl+S");
  scroll->setCheckable(true);
  connect(scroll, &QAction::triggered, this, [this] {
    Scene.UseScrollPanel = !Scene.UseScrollPanel;
    SetMenuChecks();
    ResizeForm();
    TransformAndRedraw();
  });
  utility->addSeparator();
  for (const tToggleItem& item : kToggleItems) {
    QAction* action = add(utility, item.MenuName, item.Caption, item.Shortcut);
    action->setCheckable(true);
    // The member pointer is copied into the handler, so unlike the &item handlers this one does
    // not refer back to its table row.
    const auto option = item.Option;
    connect(action, &QAction::triggered, this, [this, option] { ToggleOption(option, true); });
  }
  // This option has no row in kToggleItems, so its check mark needs its own line in SetMenuChecks.
  QAction* sketch = add(utility, "UtilitySketchVehicleMenu", "S&ketch Vehicle");
  sketch->setCheckable(true);
  connect(sketch, &QAction::triggered, this, [this] { ToggleOption(&tRenderDisplayOptions::SketchVehicle, true); });
  QMenu* detail = utility->addMenu("Graphic Detail Level ...");
  for (int level = 0; level < 4; ++level) {
    // The temporary shortcut string lives until the end of this statement, which is long enough
    // because add turns it into a QKeySequence before it returns.
    QAction* action = add(detail, kDetailItems[level][0], kDetailItems[level][1],
                          ("Ctrl+" + std::to_string(level)).c_str());
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, level] { DetailLevelClick(level); });
  }
  connect(add(utility, "UtilityColorMenu", "&Color"), &QAction::triggered, this, [this] {
    QColorDialog dialog(this);
    dialog.setObjectName("ColorDialog1");
    const platform::Color c = platform::ColorFromValue(Scene.Options.BodyColour);
    dialog.setCurrentColor(QColor(c.r, c.g, c.b));
    // Leaving the dialog without accepting returns before BodyColour is written, so neither store
    // is rebuilt.
    if (platform::ShowModal(dialog) != QDialog::Accepted) return;
    const QColor chosen = dialog.currentColor();
    Scene.Options.BodyColour = platform::ColorValue(
        {static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
         static_cast<std::uint8_t>(chosen.blue())});
    // Both stores are built again because a changed BodyColour does not by itself alter surfaces
    // already in them; the transform has to come after, as it works on the new surfaces.
    Scene.RebuildDemonstration();
    Scene.RebuildEdit();
    if (Scene.DrawingEnabled) TransformAndRedraw();
  });
  QAction* fade = add(utility, "UtilityFadeMenu", "&Fade body color");
  fade->setCheckable(true);
  connect(fade, &QAction::triggered, this, [this] {
    // Choosing the item during a fade starts the count again from 0 and restarts the timer; it
    // does not switch the fade off. SetMenuChecks then puts back the check mark that the click
    // removed.
    Scene.Options.FadeCount = 0;
    Scene.Options.Fade = true;
    FadeTimer->start();
    SetMenuChecks();
  });
  QMenu* brush = utility->addMenu("Brush St&yle ...");
  for (const tBrushItem& item : kBrushItems)
    connect(add(brush, item.MenuName, item.Caption), &QAction::triggered, this, [this, &item] {
      Scene.ApplyBrush(item);
      Redraw();
    });
  QMenu* reflect = utility->addMenu("Reflect light ...");
  for (const tReflectItem& item : kReflectItems)
    connect(add(reflect, item.MenuName, item.Caption, item.Reflect == -50 ? "Ctrl+R" : ""), &QAction::triggered,
            this, [this, &item] {
              Scene.ApplyReflect(item.Reflect);
              Redraw();
            });
  QMenu* strip = utility->addMenu("Pi&xel strip ...");
  for (const tStripItem& item : kStripItems)
    connect(add(strip, item.MenuName, item.Caption), &QAction::triggered, this, [this, &item] {
      Scene.Options.StripStep = item.Step;
      Scene.Options.StripMode = item.Mode;
      Redraw();
    });
  connect(add(utility, "UtilityCountMenu", "Cou&nt pSurface events"), &QAction::triggered, this,
          &TDavOraviv3aForm::ShowCounts);
  connect(add(utility, "UtilityShowValuesMenu", "Show &Values"), &QAction::triggered, this, [this] {
    // Only a repaint of the rear box is requested, not a Redraw, because the labels last only
    // until the next picture.
    showValues_ = true;
    ViewBoxes[static_cast<std::size_t>(tRenderBox::Rear)]->update();
  });
}

// Copies the window's state to the menus and then to the control panel, never the other way.
// setChecked on an action does not emit triggered, so the menu handlers stay quiet without a
// guard; the check boxes and the radio group do need one.
void TDavOraviv3aForm::SetMenuChecks() {
  const tRenderDisplayOptions& o = Scene.Options;
  // The match is on ViewChoice alone, and below on Layout alone, so items that share a value are
  // checked together whatever their other fields say.
  for (const tViewChoiceItem& item : kViewChoiceItems)
    actions_.at(item.MenuName)->setChecked(ViewChoice == item.ViewChoice);
  for (const tControlPlaceItem& item : kControlPlaceItems)
    actions_.at(item.MenuName)->setChecked(Layout == item.Layout);
  actions_.at("UtilityScrollBarsMenu")->setChecked(Scene.UseScrollPanel);
  actions_.at("UtilityAnimateMenu")->setChecked(Animate);
  actions_.at("UtilityFadeMenu")->setChecked(o.Fade);
  for (const tToggleItem& item : kToggleItems) actions_.at(item.MenuName)->setChecked(o.*item.Option);
  actions_.at("UtilitySketchVehicleMenu")->setChecked(o.SketchVehicle);
  for (const tRenderPartItem& item : kRenderPartItems)
    actions_.at(item.MenuName)->setChecked(Scene.Parts.*item.Switch);
  for (int level = 0; level < 4; ++level) actions_.at(kDetailItems[level][0])->setChecked(o.DetailLevel == level);
  // The panel's check boxes follow the menu; writing them is not an edit.
  const bool was = ready_;
  ready_ = false;
  ShowPanelsCheckBox->setChecked(o.ShowPanels);
  PerspectiveCheckBox->setChecked(o.Perspective);
  OutlineOnlyCheckBox->setChecked(o.OutlineOnly);
  CutawayTireCheckBox->setChecked(o.CutawayTire);
  ShadeCheckBox->setChecked(o.Shade);
  ShowGridCheckBox->setChecked(o.ShowGrid);
  DetailRadioGroup->SetItemIndex(o.DetailLevel);
  // The earlier value is put back rather than true, so a call made while ready_ is still false
  // does not let the handlers start early.
  ready_ = was;
}
