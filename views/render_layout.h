#pragma once
// Where the shaded 3-D window puts its view boxes, control panel and scroll bars for a
// window size, a view choice (which boxes), a layout (where the control panel sits) and
// whether the control panel is shown; and what the Layout menus set. A choice or layout
// the window does not know gives its message and leaves those controls where they were.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/canvas.h"

// The four view boxes in the order the window paints them.
enum class tRenderBox { PlanYX, PlanXY, Side, Rear };
inline constexpr std::array<tRenderBox, 4> kRenderBoxes = {tRenderBox::PlanYX, tRenderBox::PlanXY, tRenderBox::Side,
                                                           tRenderBox::Rear};

// The view code a box renders with: 1 plan, 2 side, 3 rear, 4 plan with the axes swapped.
std::int32_t ViewCodeOf(tRenderBox box);

struct tRenderLayoutInput {
  std::int32_t Width = 0, Height = 0;  // of the window's client area
  std::int32_t ViewChoice = 0, Layout = 1;
  bool UseScrollPanel = true;
};

struct tRenderLayout {
  std::int32_t BoxWidth = 0, BoxHeight = 0;
  // Each view box, or nothing when it is hidden.
  std::array<std::optional<platform::CanvasRect>, 4> Boxes;  // in kRenderBoxes order
  bool ControlPanelShown = false;
  platform::CanvasRect ControlPanel, ElevationBar, RotationBar, SpinBar, EditBox;  // EditBox: in the panel
  platform::CanvasRect AcceptButton, CancelButton, HelpButton, RedrawButton, MousePad, CountPanel;
  // The layout or view choice the window does not know, as the message to show.
  std::optional<std::string> Problem;

  const std::optional<platform::CanvasRect>& Box(tRenderBox box) const { return Boxes[static_cast<std::size_t>(box)]; }
};

tRenderLayout ComputeRenderLayout(const tRenderLayoutInput& in);

// Whether Redraw paints a box for the view choice (the edit box follows the control panel).
bool RedrawShows(tRenderBox box, std::int32_t viewChoice);
bool RedrawShowsEditBox(std::int32_t viewChoice, bool useScrollPanel);

// The Layout menu: what each item sets (nothing for UseScrollPanel: left as it is).
struct tViewChoiceItem {
  const char* MenuName;
  const char* Caption;
  std::int32_t ViewChoice, Layout;
  std::optional<bool> UseScrollPanel;
};
inline constexpr tViewChoiceItem kViewChoiceItems[] = {
    {"LayoutEditAndRearMenu", "Edit &And Rear", 6, 6, true},
    {"LayoutEditThreeMenu", "Edit and &Three views", 0, 1, std::nullopt},
    {"LayoutEditOnlyMenu", "&Edit only", 5, 5, true},
    {"LayoutRearOnlyMenu", "&Rear view only", 1, 0, false},
    {"LayoutSideOnlyMenu", "&Side view only", 2, 0, false},
    {"LayoutPlanOnlyMenu", "&Plan view only", 3, 0, false},
};
// Utility > "Layout ...": the control panel alone.
struct tControlPlaceItem {
  const char* MenuName;
  const char* Caption;
  std::int32_t Layout;
  bool UseScrollPanel;
};
inline constexpr tControlPlaceItem kControlPlaceItems[] = {
    {"UtilityLayout4ViewsMenu", "&4 Views", 0, false},
    {"UtilityLayoutLeftMenu", "Control &Left upper", 1, true},
    {"UtilityLayoutRightMenu", "Control &Right upper", 2, true},
};

// The smallest window the views work in; below it the window asks once per resize.
inline constexpr std::int32_t kRenderMinimumWidth = 800, kRenderMinimumHeight = 504;
