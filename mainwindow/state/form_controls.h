#pragma once
// The main window's controls as the layout routines see them: bounds, visibility, a
// caption and an orientation per control name. The layout writes here and the window
// copies it onto its widgets, so every arrangement can be checked without a screen.
// A control not yet touched has its designed bounds and is shown (the window hides its
// top-level panels before the first layout).

#include <map>
#include <string>

struct tBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const tBounds&) const = default;
};

struct tControl {
  tBounds Bounds;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;
  bool Vertical = true;  // up-down buttons
  bool Checked = false;  // check boxes
  // The size the texts of a panel's own controls need, in the font they are drawn with
  // (0: none known); the window measures it before a layout that sizes the panel, or on
  // such a layout, which it then lays out again.
  int LeastWidth = 0, LeastHeight = 0;
  // The same for a panel that also lays its controls out in one line, lower, where it is
  // given at least that line's width (0: it does not).
  int LineWidth = 0, LineHeight = 0;
};

class tFormControls {
public:
  // The control of that name, created with its designed bounds on first use.
  tControl& operator[](const std::string& name);
  const tControl& Get(const std::string& name) { return (*this)[name]; }
  void Place(const std::string& name, tBounds bounds) { (*this)[name].Bounds = bounds; }
  void Show(const std::string& name, bool visible = true) { (*this)[name].Visible = visible; }
  void Hide(const std::string& name) { Show(name, false); }
  bool Visible(const std::string& name) { return (*this)[name].Visible; }
  tBounds& Bounds(const std::string& name) { return (*this)[name].Bounds; }
  const std::map<std::string, tControl>& All() const { return controls_; }

private:
  std::map<std::string, tControl> controls_;
};

// The size a control is designed with (zero for those the layouts always place).
tBounds DesignedBounds(const std::string& name);
