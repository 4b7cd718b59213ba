/*
 * Turns a value's decoration code, sign and side into small marks, either as characters for a
 * label or as lines on the canvas. Arrows decides the directions for codes 1 to 8 and serves both
 * ways, so the two agree. DecorationCharacters yields placeholder characters, which CanvasText can
 * replace with Unicode symbols. DrawValueArrow draws lines instead, sized by the letter X, so the
 * font has to be set before the call.
 */
#include "body/value_glyphs.h"

#include <algorithm>
#include <array>

#include "body/value_display_settings.h"
#include "body/values_store.h"
#include "platform/canvas.h"

namespace {

enum class tGlyph { Right, Left, Up, Down, Degree };

// Up to three glyphs in writing order.
struct tDecoration {
  std::array<tGlyph, 3> glyphs{};
  int count = 0;
  // Callers must stay within three glyphs. Codes 5 and 6 use two, as does code 4 with its degree
  // mark and one arrow.
  void Add(tGlyph glyph) { glyphs[count++] = glyph; }
};

int SignOf(double value) { return value > 0.0 ? 1 : value < 0.0 ? -1 : 0; }

// Add `whenPositive` for a positive sign, `whenNegative` for a negative one.
void AddBySign(tDecoration& d, int sign, tGlyph whenPositive, tGlyph whenNegative) {
  if (sign > 0) d.Add(whenPositive);
  if (sign < 0) d.Add(whenNegative);
}

// The arrows of codes 1 to 8 (code 4 without its degree mark); nothing for others.
tDecoration Arrows(int code, double value, double locateY) {
  const int sign = SignOf(value);
  // Positive when value and locateY share a sign, so codes 2 and 8 mirror about Y 0: value 3 with
  // code 2 points right at locateY 40 and left at -40. Zero in either gives no arrow.
  const int sideSign = SignOf(value * locateY);
  tDecoration d;
  switch (code) {
    case 1: AddBySign(d, sign, tGlyph::Right, tGlyph::Left); break;
    case 2: AddBySign(d, sideSign, tGlyph::Right, tGlyph::Left); break;
    case 3:
    case 4: AddBySign(d, sign, tGlyph::Left, tGlyph::Right); break;
    case 5:
    case 6: {
      // Value 3 gives left then right for code 5, and right then left for code 6.
      const int apart = code == 5 ? sign : -sign;  // code 5: pointing apart when positive
      AddBySign(d, apart, tGlyph::Left, tGlyph::Right);
      AddBySign(d, apart, tGlyph::Right, tGlyph::Left);
      break;
    }
    case 7: AddBySign(d, sign, tGlyph::Up, tGlyph::Down); break;
    case 8: AddBySign(d, sideSign, tGlyph::Left, tGlyph::Right); break;
    default: break;
  }
  return d;
}

char CharacterOf(tGlyph glyph) {
  switch (glyph) {
    case tGlyph::Right: return kRightArrowCharacter;
    case tGlyph::Left: return kLeftArrowCharacter;
    case tGlyph::Up: return kUpArrowCharacter;
    case tGlyph::Down: return kDownArrowCharacter;
    case tGlyph::Degree: return kDegreeMarkCharacter;
  }
  return ' ';
}

void DrawGlyph(platform::Canvas& canvas, tGlyph glyph, int x, int y) {
  switch (glyph) {
    case tGlyph::Right: DrawRightArrow(canvas, x, y); break;
    case tGlyph::Left: DrawLeftArrow(canvas, x, y); break;
    case tGlyph::Up: DrawUpArrow(canvas, x, y); break;
    case tGlyph::Down: DrawDownArrow(canvas, x, y); break;
    case tGlyph::Degree: DrawDegreeDudi(canvas, x, y); break;
  }
}

struct tCell {
  int w, h;
};
tCell CellOf(platform::Canvas& canvas) { return {canvas.TextWidth("X"), canvas.TextHeight("X")}; }

void Stroke(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// A two-stroke arrow head of the given size at the tip; (backX, backY) points from
// the tip back along the shaft (one of them 0, the other +-1).
void Head(platform::Canvas& canvas, int tipX, int tipY, int backX, int backY, int size) {
  // For a tip at (10, 1), back (0, 1) and size 4, the strokes run (6, 5), (10, 1), (14, 5). The
  // second continues from the tip, where Stroke leaves the pen.
  const int baseX = tipX + backX * size, baseY = tipY + backY * size;
  const int acrossX = backY != 0 ? size : 0, acrossY = backX != 0 ? size : 0;
  Stroke(canvas, baseX - acrossX, baseY - acrossY, tipX, tipY);
  canvas.LineTo(baseX + acrossX, baseY + acrossY);
}

}  // namespace

std::string DecorationCharacters(int code, double value, double locateY, bool secondValue) {
  tDecoration d;
  if (code == 4) d.Add(tGlyph::Degree);
  if (code == 9) return secondValue ? "%" : "i";
  // The second value borrows the arrows of code 3. The first points up for negative and down for
  // positive, the reverse of code 7, and shows nothing within 0.0005 of zero.
  if (code == 17) {
    if (secondValue) {
      d = Arrows(3, value, locateY);
    } else {
      if (value < -0.0005) d.Add(tGlyph::Up);
      if (value > 0.0005) d.Add(tGlyph::Down);
    }
  } else {
    const tDecoration arrows = Arrows(code, value, locateY);
    for (int i = 0; i < arrows.count; ++i) d.Add(arrows.glyphs[i]);
  }
  std::string text;
  for (int i = 0; i < d.count; ++i) text += CharacterOf(d.glyphs[i]);
  return text;
}

std::string CanvasText(std::string_view text) {
  std::string result;
  for (const char c : text) {
    switch (c) {
      case kRightArrowCharacter: result += "\u2192"; break;
      case kLeftArrowCharacter: result += "\u2190"; break;
      case kUpArrowCharacter: result += "\u2191"; break;
      case kDownArrowCharacter: result += "\u2193"; break;
      case kDegreeMarkCharacter: result += "\u00B0"; break;
      default: result += c;
    }
  }
  return result;
}

void DrawUpArrow(platform::Canvas& canvas, int x, int y) {
  const auto [w, h] = CellOf(canvas);
  canvas.pen.width = 1;
  const int cx = x + w / 2;
  Stroke(canvas, cx, y + 1, cx, y + h - 2);
  Head(canvas, cx, y + 1, 0, 1, h / 4);
}

void DrawDownArrow(platform::Canvas& canvas, int x, int y) {
  const auto [w, h] = CellOf(canvas);
  canvas.pen.width = 1;
  const int cx = x + w / 2;
  Stroke(canvas, cx, y + 1, cx, y + h - 2);
  Head(canvas, cx, y + h - 2, 0, -1, h / 4);
}

// The side arrows keep the pen width set by the caller, while the upright ones and the degree mark
// set it to 1.
void DrawLeftArrow(platform::Canvas& canvas, int x, int y) {
  const auto [w, h] = CellOf(canvas);
  const int d = std::max(h / 10, 1), cy = y + h / 2 - 1;
  Stroke(canvas, x + d, cy, x + w - d, cy);
  Head(canvas, x + d, cy, 1, 0, h / 4);
}

void DrawRightArrow(platform::Canvas& canvas, int x, int y) {
  const auto [w, h] = CellOf(canvas);
  const int d = std::max(h / 10, 1), cy = y + h / 2 - 1;
  Stroke(canvas, x + d, cy, x + w - d, cy);
  Head(canvas, x + w - d, cy, -1, 0, h / 4);
}

void DrawDegreeDudi(platform::Canvas& canvas, int x, int y) {
  const int h = canvas.TextHeight("X");
  canvas.pen.width = 1;
  canvas.Ellipse({x + 2, y + 1, x + 2 + h / 3, y + 1 + h / 3});
}

// A motion ratio gets its two letters, whatever the code and value. Otherwise the arrows stand
// side by side, one X width apart. Code 4 shows its arrow alone here; the degree mark is drawn for
// code 20.
void DrawValueArrow(int code, bool motionRatio, int x, double value, double locateY, int y,
                    platform::Canvas& canvas) {
  const auto [w, h] = CellOf(canvas);
  canvas.pen.color = platform::colors::Black;
  canvas.pen.width = h < 16 ? 1 : 2;
  if (motionRatio) {
    canvas.TextOut(x, y, ValueDisplaySettings().Velocity ? "VR" : "MR");
    return;
  }
  if (code == 20) {
    DrawDegreeDudi(canvas, x, y);
    return;
  }
  const tDecoration d = Arrows(code, value, locateY);
  for (int i = 0; i < d.count; ++i) DrawGlyph(canvas, d.glyphs[i], x + i * w, y);
}
