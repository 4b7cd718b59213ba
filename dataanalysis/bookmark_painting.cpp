// The bookmarks over the plot: a cross at each bookmarked point of the curve and its
// label in the first of three lanes along the bottom of the box that is free at the
// label's left edge, joined to the point by a vertical line.

#include <algorithm>
#include <array>
#include <limits>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/traced_messages.h"
#include "platform/messages.h"

namespace {

constexpr int kLanes = 3;
constexpr int kLaneGap = 6;  // between the lowest lane and the box's bottom edge
constexpr int kCrossHalf = 5;
constexpr int kTextInset = 4;
constexpr int kSecondLine = 10;

struct tLabel {
  std::string first, second;  // second only with two values
  int left = 0, right = 0;
};

class tBookmarkPainter {
public:
  tBookmarkPainter(const tBookmarkPainting& p, const tPlotBox& box, tRealDataArray& feature, tRealDataArray& compare,
                   platform::Canvas& canvas)
      : p_(p),
        feature_(feature),
        compare_(compare),
        canvas_(canvas),
        twoValues_(p.UseCompare || p.PlotVariable != p.ValueVariable),
        laneHeight_(twoValues_ ? 34 : 18),
        lanesBottom_(box.BottomY - kLaneGap) {
    laneEnd_.fill(std::numeric_limits<int>::min());
  }

  int LaneTop(int lane) const { return lanesBottom_ - lane * laneHeight_; }  // lanes 1 to 3
  int BandTop() const { return LaneTop(kLanes) - 2; }

  void FillLanes(const tPlotBox& box) {
    canvas_.brush = {ColorOfNumber(p_.BrushColor), platform::BrushStyle::Solid};
    canvas_.FillRect({box.LeftX + 4, BandTop(), box.RightX - 4, lanesBottom_ + 2});
    canvas_.pen.color = ColorOfNumber(p_.PenColor);
    canvas_.font.color = canvas_.pen.color;
  }

  void Paint(const tBookmark& mark) {
    int x = 0, y = 0;
    bool visible = false;
    feature_.ZepCursorLocation(mark.Point, p_.PlotVariable, x, y, visible);
    if (!visible) return;
    Line(x - kCrossHalf, y - kCrossHalf, x + kCrossHalf, y + kCrossHalf);
    Line(x + kCrossHalf, y - kCrossHalf, x - kCrossHalf, y + kCrossHalf);
    const tLabel label = LabelOf(mark, x);
    for (int lane = 1; lane <= kLanes; ++lane) {
      int& end = laneEnd_[static_cast<std::size_t>(lane - 1)];
      if (end >= label.left) continue;
      const int top = LaneTop(lane), bottom = top + laneHeight_;
      Line(x, y, x, top);
      Line(label.left, top, label.right, top);
      Line(label.right, top, label.right, bottom);
      Line(label.right, bottom, label.left, bottom);
      Line(label.left, bottom, label.left, top);
      canvas_.TextOut(label.left + kTextInset, top + kTextInset, label.first);
      if (twoValues_) canvas_.TextOut(label.left + kTextInset, top + kTextInset + kSecondLine, label.second);
      end = label.right;
      return;
    }
    Line(x, y, x, LaneTop(kLanes) - 5);
  }

private:
  void Line(int x1, int y1, int x2, int y2) {
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
  }

  std::string ValueText(tRealDataArray& file, std::int32_t point, std::int32_t variable) {
    return FixedPointText(file.GetVectorValue(point, variable), 7, 3);
  }

  // The second value: the compare file's at the point where its element 0 is nearest the
  // feature file's, or the plotted variable's.
  std::string SecondValue(std::int32_t point) {
    if (!p_.UseCompare) return ValueText(feature_, point, p_.PlotVariable);
    const std::int32_t near = compare_.GetNearestValue(0, feature_.GetVectorValue(point, 0));
    return ValueText(compare_, near, p_.CompareVariable);
  }

  tLabel LabelOf(const tBookmark& mark, int x) {
    tLabel label;
    label.first = Bookmarks.ShowBookmarks ? mark.Label : ValueText(feature_, mark.Point, p_.ValueVariable);
    if (twoValues_) label.second = SecondValue(mark.Point);
    if (Bookmarks.ShowBookmarks) {
      const int w = std::max(canvas_.TextWidth(label.first), canvas_.TextWidth(label.second));
      label.left = x - w / 2 - canvas_.TextWidth("X");
      label.right = x + w / 2;
    } else {
      const int half = canvas_.TextWidth("XXXX");
      label.left = x - half;
      label.right = x + half;
    }
    return label;
  }

  const tBookmarkPainting& p_;
  tRealDataArray& feature_;
  tRealDataArray& compare_;
  platform::Canvas& canvas_;
  const bool twoValues_;
  const int laneHeight_, lanesBottom_;
  std::array<int, kLanes> laneEnd_{};  // right end of the last label in each lane
};

}  // namespace

void PaintBookmarks(const tBookmarkPainting& painting, tRealDataArray& featureFile, tRealDataArray& compareFile,
                    platform::Canvas& canvas) {
  const tPlotBox* box = ViewPlots.Box(painting.Box);
  if (!box || !box->InUse || Bookmarks.Marks.empty()) return;
  tTracedMessages traced;
  const platform::ScopedMessageRoute route(traced);
  tBookmarkPainter painter(painting, *box, featureFile, compareFile, canvas);
  painter.FillLanes(*box);
  Bookmarks.BookmarkLaneTop = painter.BandTop();
  for (const tBookmark& mark : Bookmarks.Marks)
    if (mark.Point >= painting.StartPoint && mark.Point <= painting.FinishPoint) painter.Paint(mark);
}
