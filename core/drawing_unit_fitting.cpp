// Moving one origin of a view so that a range stays visible and a preferred value comes
// into view. Positions are pixels along the fitted axis from the box's top or left
// edge; "first" is the end of the range nearer that edge, so mirrored and flipped
// axes move the right way.

#include <cmath>
#include <utility>

#include "core/drawing_unit.h"

using tView = tDrawingUnit::tView;

namespace {

// One fitted axis of one box: where values fall and how the origin moves them.
class tAxisFit {
public:
  // sign: +1 when pixels grow with the value, -1 when they run against it.
  tAxisFit(const tDrawingUnit& unit, tView view, bool horizontal, int sign, double& origin,
           const tFitRange& range, const t3Dpoint& minPoint, const t3Dpoint& maxPoint, const t3Dpoint& prePoint)
      : sign_(sign), origin_(origin) {
    const tViewBox& box = unit.Box(view);
    length_ = horizontal ? box.Width : box.Height;
    scale_ = horizontal ? box.ScaleH : box.ScaleV;
    const auto position = [&](const t3Dpoint& P, bool& inside) {
      const tBoxPixel mapped = unit.MapPoint(view, P);
      inside = mapped.Inside;
      return horizontal ? mapped.Pixel.x - box.Left : mapped.Pixel.y - box.Top;
    };
    bool minInside = false, maxInside = false, preInside = false;
    first_ = {position(minPoint, minInside), range.Min};
    last_ = {position(maxPoint, maxInside), range.Max};
    if (first_.pixel > last_.pixel) std::swap(first_, last_);
    pre_ = position(prePoint, preInside);
    bothInside_ = minInside && maxInside;
    usable_ = scale_ > 0.0 && std::isfinite(scale_) && std::isfinite(range.Min) && std::isfinite(range.Max) &&
              std::isfinite(range.Preferred);
  }

  bool Usable() const { return usable_; }
  bool BothInside() const { return bothInside_; }
  int Spread() const { return last_.pixel - first_.pixel; }
  int Length() const { return length_; }
  int Pre() const { return pre_; }
  int FirstPixel() const { return first_.pixel; }
  int LastPixel() const { return last_.pixel; }

  // Moves every value by the given pixels along the axis.
  void Shift(int pixels) { origin_ -= sign_ * pixels / scale_; }
  // Puts the first (or last) end this far (model units) from the centre, toward its own side.
  void PlaceFirst(double distance) { origin_ = first_.value + sign_ * distance; }
  void PlaceLast(double distance) { origin_ = last_.value - sign_ * distance; }
  // The part of the range that 90 % of the box shows.
  double ShownRange() const { return 0.9 * length_ * std::fabs(last_.value - first_.value) / Spread(); }

  // A range that fits but is cut: the first end to its edge when the preferred value lies
  // beyond it, otherwise the last end to its edge.
  void FitRange() {
    if (pre_ >= first_.pixel) Shift(-first_.pixel);
    else if (pre_ <= last_.pixel) Shift(length_ - last_.pixel);
  }
  // A visible range with the preferred value outside: the range moves toward that side.
  void BringPreferred() {
    if (pre_ > length_) PlaceFirst(0.45 * length_ / scale_);
    else if (pre_ < 0) PlaceLast(0.45 * length_ / scale_);
  }

private:
  struct tEnd {
    int pixel = 0;
    double value = 0.0;
  };
  int sign_;
  double& origin_;
  int length_ = 0;
  double scale_ = 0.0;
  tEnd first_, last_;
  int pre_ = 0;
  bool bothInside_ = false;
  bool usable_ = false;
};

// The plan rule: a cut range that fits gets an end on its edge; a visible range draws
// the preferred value in.
void FitPlanAxis(tAxisFit& fit) {
  if (!fit.Usable()) return;
  if (!fit.BothInside()) {
    if (fit.Spread() <= fit.Length()) fit.FitRange();
  } else {
    fit.BringPreferred();
  }
}

}  // namespace

void tDrawingUnit::AssurePlanYscale(const tFitRange& Y, double X, double Z) {
  tAxisFit fit(*this, tView::Plan, true, ReverseH ? -1 : 1, PlanBox.OriginH, Y, t3Dpoint{X, Y.Min, Z},
               t3Dpoint{X, Y.Max, Z}, t3Dpoint{X, Y.Preferred, Z});
  FitPlanAxis(fit);
}

void tDrawingUnit::FitPlanVertical(const tFitRange& X, double Y, double Z) {
  tAxisFit fit(*this, tView::Plan, false, PlanFlip ? -1 : 1, PlanBox.OriginV, X, t3Dpoint{X.Min, Y, Z},
               t3Dpoint{X.Max, Y, Z}, t3Dpoint{X.Preferred, Y, Z});
  FitPlanAxis(fit);
}

void tDrawingUnit::FitRearHorizontal(const tFitRange& Y, double X, double Z) {
  const double before = RearBox.OriginH;
  tAxisFit fit(*this, tView::Rear, true, ReverseH ? -1 : 1, RearBox.OriginH, Y, t3Dpoint{X, Y.Min, Z},
               t3Dpoint{X, Y.Max, Z}, t3Dpoint{X, Y.Preferred, Z});
  if (!fit.Usable()) return;
  if (!fit.BothInside()) {
    if (fit.Spread() > fit.Length()) {
      const double half = fit.ShownRange() / 2;
      if (fit.Pre() > fit.Length()) fit.PlaceLast(half);
      else fit.PlaceFirst(half);
    } else {
      fit.FitRange();
    }
  } else {
    fit.BringPreferred();
  }
  if (RearBox.OriginH != before && PlanOn) PlanBox.OriginH = RearBox.OriginH;
}

void tDrawingUnit::FitRearVertical(const tFitRange& Z, double X, double Y) {
  const double before = RearBox.OriginV;
  tAxisFit fit(*this, tView::Rear, false, -1, RearBox.OriginV, Z, t3Dpoint{X, Y, Z.Min}, t3Dpoint{X, Y, Z.Max},
               t3Dpoint{X, Y, Z.Preferred});
  if (!fit.Usable() || fit.BothInside()) return;
  if (fit.Spread() > fit.Length()) {
    fit.PlaceLast(fit.ShownRange() / 2);
  } else if (fit.Pre() >= fit.LastPixel()) {
    fit.Shift(-fit.FirstPixel());  // the top end to the top edge
  } else {
    fit.Shift(fit.Length() - fit.LastPixel());  // the bottom end to the bottom edge
  }
  if (RearBox.OriginV != before && PlanOn) SideBox.OriginV = RearBox.OriginV;
}
