#pragma once
// Where the clipboard note maker writes a text: at the end point of the last drag, the
// text's top left corner placed so that the chosen corner or middle of the text lies on
// that point. Widths and heights are the text's measures in pixels.

#include "platform/canvas.h"

enum class tTextPlace { LeftTop, MiddleTop, RightTop, LeftBottom, MiddleBottom, RightBottom };
enum class tVerticalTextPlace { LeftBottom, LeftMiddle, LeftTop, RightBottom, RightMiddle, RightTop };

// The top left corner of a horizontal text of width w and height h.
platform::CanvasPoint HorizontalTextCorner(tTextPlace place, int endX, int endY, int w, int h);
// The point handed to the vertical writer for a text of width w and height h: the text
// runs upward from it, its first letter at the bottom, its baseline toward x + h.
platform::CanvasPoint VerticalTextOrigin(tVerticalTextPlace place, int endX, int endY, int w, int h);
// Where pixel (i, j) of the horizontal text (1-based, i along the text, j down it) goes
// when the text is written upward from origin (x, y).
inline platform::CanvasPoint VerticalTextPixel(platform::CanvasPoint origin, int i, int j) {
  return {origin.x + j, origin.y - i};
}
