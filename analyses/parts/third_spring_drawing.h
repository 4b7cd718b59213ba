#pragma once
// The anti-roll bar and third spring of file 1 in plan (upper left), rear (lower left)
// and side view (lower right) of one box, at its solved position: the axle and the
// wheels, a U-bar with its arms, links, lever and springs, or a T-bar with its chassis
// pivots, stem and cross piece; the point letters while the labels are on. A file without
// a swaybar gets the frame, title, axle and wheel lines; a right track of 0 gives no
// scale, and then only the frame, title and texts.

#include "analyses/parts/third_spring_analysis.h"
#include "platform/canvas.h"

struct tThirdSpringDrawing {
  int Multiple = 100;  // per cent
  bool Labels = true;
  tThirdSpringKept Kept;
};

// The scale S of a box W wide, pixels per length unit: (W x Multiple div 200) / track;
// 0 for a track of 0.
double ThirdSpringScale(int W, int multiple, double track);

void DrawThirdSpring(const TSuspensionGeometryRecord& file1, const tThirdSpringDrawing& drawing,
                     platform::Canvas& box);
