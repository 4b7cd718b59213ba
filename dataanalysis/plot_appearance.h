#pragma once
// The look of the analysis window's plot as the plot dialog edits it: a working copy of
// the window's colours, scale options, cursor and dividers and the special layout, taken
// from the window and handed back only when the user accepts. The preview draws a small
// sample plot in that look on any canvas, with a sample cursor in the inverting pen.

#include <cstdint>

#include "platform/canvas.h"

struct tPlotAppearance {
  std::int32_t BackgroundColor = 0, ForegroundColor = 15;  // colour codes
  bool SwapXYaxis = false;
  std::int32_t VerticalScaleOption = 1;
  std::int32_t HorizontalScaleColor = 15;
  std::int32_t CursorWidth = 0, CursorColor = 0;
  std::int32_t AnimationDelay = 1;
  std::int32_t DividerWidth = 2;
  platform::Color DividerColor{192, 192, 192};  // silver
  platform::Color DividerAltColor{0, 128, 128};  // teal
  bool DividerFullWidth = false;
  platform::Color TurnColor{255, 0, 0};  // red
  bool SpecialLayoutOn = false;
  std::int32_t SpecialLayout = 0;  // 0 standard, 1 one highlight, 2 two highlights

  friend bool operator==(const tPlotAppearance&, const tPlotAppearance&) = default;

  // The window's options as they stand.
  static tPlotAppearance FromWindow();
  // Into the window; with the special layout on, the bands are divided by its number.
  void ToWindow() const;
  // The dialog's defaults; the special layout stays as it is.
  void SetDefaults();
  // The background by the menu's White and Black: the bold colour its opposite, and a
  // horizontal scale that would vanish into the background takes the bold colour.
  void SetWhiteBackground();
  void SetBlackBackground();
  // A background code chosen: a bold or horizontal scale colour equal to it moves away.
  void ChooseBackground(std::int32_t code);
  // A bold code chosen: never the background (15 minus it then); the horizontal scale follows.
  void ChooseBold(std::int32_t code);
};

// The preview's frame in a box of the given size, and the sample cursor's line ends.
struct tPlotPreview {
  int Width = 0, Height = 0;
  int Left = 20, Top = 20, Right = 0, Bottom = 0;
  int CursorX = 0;
  // The lines of the cursor as last drawn, so that drawing them again removes them.
  bool CursorDrawn = false;
  platform::CanvasPoint VerticalFrom, VerticalTo, HorizontalFrom, HorizontalTo;

  // The frame of a box (left 20, top 20, 100 pixels free at the right, 40 below) with the
  // sample cursor a third of the way across.
  void Frame(int width, int height);
  // The height of the sample cursor for its x: along a diagonal folded at the frame's top.
  int CursorY() const;
  // The x the mouse gives the cursor: its x within the frame (its y within the frame when
  // the axes are swapped), else 0.
  int CursorXForMouse(int x, int y, bool swapped) const;
};

// Draws the whole preview: background, frame, dividers, band marks, scale boxes and the
// sample cursor.
void DrawPlotPreview(platform::Canvas& canvas, const tPlotAppearance& look, tPlotPreview& preview);
// Draws (or, drawn again, removes) the sample cursor with the inverting pen.
void DrawPreviewCursor(platform::Canvas& canvas, const tPlotAppearance& look, tPlotPreview& preview);
void ErasePreviewCursor(platform::Canvas& canvas, tPlotPreview& preview);
