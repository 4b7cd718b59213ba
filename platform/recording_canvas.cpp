/*
 * Turns every drawing call into one line of text at the end of `calls`, built from the pen, brush
 * and font as they stand at that moment, so a later change of pen leaves earlier lines alone.
 * TextOut also keeps the bare text, which Texts hands back, while CallsOf picks lines by their
 * first word. The size queries and Pixel record nothing and answer from the current font or brush.
 */
#include "platform/recording_canvas.h"

namespace platform {
namespace {

const char* StyleName(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return "Solid";
    case PenStyle::Dash: return "Dash";
    case PenStyle::Dot: return "Dot";
    case PenStyle::DashDot: return "DashDot";
    case PenStyle::DashDotDot: return "DashDotDot";
    case PenStyle::Clear: return "Clear";
  }
  // Reached only by a value outside the enumerators above, so that the name is never a null
  // pointer.
  return "?";
}

std::string PointText(CanvasPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string RectText(const CanvasRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

std::string PointsText(std::span<const CanvasPoint> points) {
  std::string text;
  // The space goes before each point but the first: 0,0 and 10,5 give "0,0 10,5", and no points
  // give an empty text.
  for (const auto& p : points) text += (text.empty() ? "" : " ") + PointText(p);
  return text;
}

}  // namespace

std::string ToString(const Color& color) {
  return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b);
}

void RecordingCanvas::DrawLine(CanvasPoint from, CanvasPoint to) {
  // The line begins with LineTo, not with the method's name, so CallsOf needs "LineTo" to find it.
  // Pen width, style and the Not mode are recorded for lines alone.
  calls.push_back("LineTo " + PointText(from) + "-" + PointText(to) + " pen=" + ToString(pen.color) + "/" +
                  std::to_string(pen.width) + "/" + StyleName(pen.style) + (pen.mode == PenMode::Not ? "/Not" : ""));
}

void RecordingCanvas::Polyline(std::span<const CanvasPoint> points) {
  calls.push_back("Polyline " + PointsText(points) + " pen=" + ToString(pen.color));
}

void RecordingCanvas::Polygon(std::span<const CanvasPoint> points) {
  calls.push_back("Polygon " + PointsText(points) + " pen=" + ToString(pen.color) + " brush=" +
                  ToString(brush.color));
}

void RecordingCanvas::Rectangle(const CanvasRect& rect) {
  calls.push_back("Rectangle " + RectText(rect) + " pen=" + ToString(pen.color) + " brush=" +
                  ToString(brush.color));
}

void RecordingCanvas::FillRect(const CanvasRect& rect) {
  calls.push_back("FillRect " + RectText(rect) + " brush=" + ToString(brush.color));
}

void RecordingCanvas::FrameRect(const CanvasRect& rect) {
  calls.push_back("FrameRect " + RectText(rect) + " brush=" + ToString(brush.color));
}

void RecordingCanvas::Ellipse(const CanvasRect& bounds) {
  calls.push_back("Ellipse " + RectText(bounds) + " pen=" + ToString(pen.color) + " brush=" +
                  ToString(brush.color));
}

void RecordingCanvas::Arc(const CanvasRect& bounds, CanvasPoint start, CanvasPoint end) {
  calls.push_back("Arc " + RectText(bounds) + " " + PointText(start) + " " + PointText(end) + " pen=" +
                  ToString(pen.color));
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  calls.push_back("TextOut " + PointText({x, y}) + " '" + text + "' font=" + ToString(font.color));
  // Kept apart from `calls`, so clearing `calls` does not empty Texts.
  texts_.push_back(text);
}

int RecordingCanvas::TextWidth(const std::string& text) {
  // Counts bytes, so a two-byte UTF-8 character is two wide. Multiplying before dividing keeps the
  // fraction until the end: 5 bytes at size 10 give 300 / 8 = 37.
  return static_cast<int>(text.size()) * 6 * font.size / 8;
}

int RecordingCanvas::TextHeight(const std::string&) { return 13 * font.size / 8; }

// No pixels are stored: the answer is the brush colour of the moment, whatever SetPixel or
// FloodFill recorded there.
Color RecordingCanvas::Pixel(int, int) { return brush.color; }

void RecordingCanvas::SetPixel(int x, int y, Color color) {
  calls.push_back("SetPixel " + PointText({x, y}) + " " + ToString(color));
}

void RecordingCanvas::FloodFill(int x, int y) {
  calls.push_back("FloodFill " + PointText({x, y}) + " brush=" + ToString(brush.color));
}

std::vector<std::string> RecordingCanvas::CallsOf(const std::string& word) const {
  std::vector<std::string> found;
  // The added space makes the match a whole word: "Fill" does not find "FillRect 0,0,5,5 ...".
  for (const auto& call : calls)
    if (call.rfind(word + " ", 0) == 0) found.push_back(call);
  return found;
}

std::vector<std::string> RecordingCanvas::Texts() const { return texts_; }

}  // namespace platform
