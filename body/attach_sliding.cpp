#include "body/attach_sliding.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "body/rigid_part.h"

namespace {

// The end's current place, after its identifier check under the label.
t3Dpoint CheckedEnd(const tPartPoint& end, std::string_view label) {
  end.Part.VerifyPointID(end.N, end.ID, label);
  return attach_points::PointOf(end.Part, end.N);
}

// The labels of the two shorter forms name the sliding part, cut to 40 characters. They
// are built on the stack, and only for a report: sliding parts are attached at every
// solved position.
class tNamedLabel {
 public:
  tNamedLabel(std::string_view end, const t3Dpart& sliding) {
    for (std::string_view piece : {std::string_view("AttachSlidingPart "), end, std::string_view(" "),
                                   std::string_view(sliding.GetPartName())}) {
      const std::size_t n = std::min(piece.size(), text_.size() - length_);
      std::copy_n(piece.begin(), n, text_.begin() + length_);
      length_ += n;
    }
  }
  operator std::string_view() const { return {text_.data(), length_}; }

 private:
  std::array<char, 40> text_{};
  std::size_t length_ = 0;
};

// The same for the shorter forms, whose label names the end and the sliding part.
t3Dpoint CheckedEnd(const tPartPoint& end, std::string_view endName, const t3Dpart& sliding) {
  if (!end.Part.PointIDAgrees(end.N, end.ID)) end.Part.VerifyPointID(end.N, end.ID, tNamedLabel(endName, sliding));
  return attach_points::PointOf(end.Part, end.N);
}

void WriteEnds(t3Dpart& sliding, std::int32_t originN, const t3Dpoint& origin, std::int32_t targetN,
               const t3Dpoint& target) {
  sliding.ChangeLocalPoint(originN, origin.X, origin.Y, origin.Z);
  sliding.ChangeLocalPoint(targetN, target.X, target.Y, target.Z);
}

}  // namespace

void AttachSlidingPart(const tPartPoint& Origin, const tPartPoint& Target, t3Dpart& SlidingPart,
                       std::int32_t SlideOriginN, std::int32_t SlideTargetN) {
  const t3Dpoint origin = CheckedEnd(Origin, "AttachSlidingPart Origin");
  const t3Dpoint target = CheckedEnd(Target, "AttachSlidingPart Target");
  WriteEnds(SlidingPart, SlideOriginN, origin, SlideTargetN, target);
}

void AttachSlidingPartEnds(const tPartPoint& Origin, const tPartPoint& Target, t3Dpart& SlidingPart) {
  const t3Dpoint origin = CheckedEnd(Origin, "Origin", SlidingPart);
  const t3Dpoint target = CheckedEnd(Target, "Target", SlidingPart);
  WriteEnds(SlidingPart, 0, origin, 1, target);
}

void AttachSlidingPartToPoint(const tPartPoint& Origin, const t3Dpoint& Target, t3Dpart& SlidingPart) {
  const t3Dpoint origin = CheckedEnd(Origin, "Origin", SlidingPart);
  WriteEnds(SlidingPart, 0, origin, 1, Target);
}
