#pragma once
// Forms place their controls at the pixel bounds of their design, drawn for a smaller
// font than many machines use. Fitting keeps that arrangement (the order, the grouping,
// which control sits beside which) but sizes every control that shows a text from the
// font it draws with: a control its text does not fit grows to its size hint, what
// follows it in its row or column moves on by as much, a panel or group grows to hold
// what it holds, and a picture or list that is pushed gives up room rather than leave its
// form. A caption beside a box stays level with it as the box grows taller or moves
// down. Bounds a form sets again (on a resize, on a change of view) are its new design.

#include <QRect>
#include <QSize>
#include <QWidget>

namespace platform {

// The size at which a control shows its text whole (its size hint, without a style's
// floor on a push button's width); an empty size for a control without such a text.
QSize TextControlNeed(const QWidget& control);

enum class tFitGrowth {
  KeepWindowSize,  // the window keeps the size the user gave it
  GrowWindow,      // the window may grow to hold its controls (on opening)
};

// The bounds the form last gave the control, before fitting moved or sized it.
QRect PlacedBounds(const QWidget& control);

// The size the window had as it opened, before it grew to hold its controls' texts (its
// size where it did not grow).
QSize SizeBeforeGrowing(const QWidget& window);

// The top at which a control laid out in the rest of its window's height (a view below the
// form's panels) stands clear of the controls above it, which may have grown to their
// texts: `top` where none of them reaches it. Laid out from there, it takes back none of
// what the window grew by.
int TopClearOfGrown(const QWidget& control, int top);

// Fits the controls of a window or panel now. With GrowWindow the window grows (within
// its screen) to hold what it holds; a panel inside is always grown.
void FitControls(QWidget& root, tFitGrowth growth = tFitGrowth::KeepWindowSize);

// Fits the controls now and again whenever one of them changes its text or is shown or
// hidden (once the event loop delivers the change). Calling it again changes nothing.
void KeepControlsFitted(QWidget& root);

}  // namespace platform
