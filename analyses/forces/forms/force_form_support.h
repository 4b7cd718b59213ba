#pragma once
// What the link-force windows share: the listing memo (fixed pitch, a scroll bar always)
// and value labels that show a model's texts with its check colours (red where a value
// and what the geometry predicts disagree, white otherwise); and the plan, rear and side
// views with the listing box that the live-axle and independent force dialogs lay out alike.

#include <functional>
#include <map>
#include <string>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/canvas.h"

// The listings' font: the program's fixed-pitch font at 8 points.
QFont ListingFont();
QPlainTextEdit* NewListingMemo(QWidget* parent);
// A caption at a place; a heading is the form's font in bold (a style sheet would restyle
// every label the heading's panel holds).
QLabel* NewCaption(QWidget* parent, const QString& text, int x, int y, int width);
QLabel* NewHeading(QWidget* parent, const QString& text, int x, int y, int width);
// A result label in bold 12 points for the case in force, else regular 8 points.
void EmphasiseLabel(QLabel* label, bool on);
// A value label: named, with its own background colour.
QLabel* NewValueLabel(QWidget* parent, const std::string& name, const QRect& place);
// Every label of `labels` takes its text (when the model has one) and its colour.
void ShowCheckedLabels(const std::map<std::string, QLabel*>& labels, const std::map<std::string, std::string>& texts,
                       const std::map<std::string, bool>& red);

// The plan, rear and side views of the force dialogs: `draw` draws all three at once;
// the one asked for (0 plan, 1 rear, 2 side) goes on `canvas` and the other two are only
// measured at their boxes' sizes, since the rear box's size sets the scale of all three.
using ThreeViewsDrawing = std::function<void(platform::Canvas& plan, platform::Canvas& rear, platform::Canvas& side)>;
void PaintOneOfThreeViews(int view, platform::Canvas& canvas, const QWidget& plan, const QWidget& rear,
                          const QWidget& side, const ThreeViewsDrawing& draw);
// The four boxes under the force dialogs' panels, each w × h: plan and listing above,
// rear and side below.
void PlaceFourBoxes(QWidget* plan, QWidget* listing, QWidget* rear, QWidget* side, int w, int h);
