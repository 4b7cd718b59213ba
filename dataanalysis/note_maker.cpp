/*
 * Shifts a drag's end point by the text's measures to find where writing starts; nothing is drawn
 * here.
 */
#include "dataanalysis/note_maker.h"

platform::CanvasPoint HorizontalTextCorner(tTextPlace place, int endX, int endY, int w, int h) {
  // Halves drop their fraction toward zero, as the picture's pixels are whole.
  switch (place) {
    case tTextPlace::LeftTop: return {endX, endY};
    case tTextPlace::MiddleTop: return {endX - w / 2, endY};
    case tTextPlace::RightTop: return {endX - w, endY};
    case tTextPlace::LeftBottom: return {endX, endY - h};
    case tTextPlace::MiddleBottom: return {endX - w / 2, endY - h};
    case tTextPlace::RightBottom: return {endX - w, endY - h};
  }
  // Reached only by a value outside the enumerators; the point stays unshifted.
  return {endX, endY};
}

// The text runs upward, so w shifts y and h shifts x: LeftMiddle with endY 100 and w 41 starts at
// y 120.
platform::CanvasPoint VerticalTextOrigin(tVerticalTextPlace place, int endX, int endY, int w, int h) {
  switch (place) {
    case tVerticalTextPlace::LeftBottom: return {endX, endY};
    case tVerticalTextPlace::LeftMiddle: return {endX, endY + w / 2};
    case tVerticalTextPlace::LeftTop: return {endX, endY + w};
    case tVerticalTextPlace::RightBottom: return {endX - h, endY};
    case tVerticalTextPlace::RightMiddle: return {endX - h, endY + w / 2};
    case tVerticalTextPlace::RightTop: return {endX - h, endY + w};
  }
  return {endX, endY};
}
