#pragma once
// The analysis window's plot on other surfaces than its paint box: a printed page, where
// the graph is laid out and drawn again at the page's resolution with its size written
// under it, and the area of the plot that a copy or a saved bitmap takes. Everything here
// only lays out and draws on the canvas it is given; the window puts the page on the
// printer, the picture on the clipboard and the bitmap in a file, and lays the plot out for
// its paint box again when a printout is over, whether it was printed or cancelled.

#include "platform/canvas.h"

// Lays the plot boxes of ScreenLayout out for a surface of the given size and keeps that
// size as the print area: the paint box's size, except while a page is drawn.
void LayOutPlotArea(int width, int height, platform::Canvas& canvas);

// The height of the strip under a printed graph that holds its size label.
int PageLabelStrip(platform::Canvas& page);

// The whole graph on a page: laid out for the page less the label strip at its foot,
// drawn, and "This plot produced with Width " w " and height " h written 10 pixels below
// it. The print area is the graph's part of the page afterwards.
void DrawGraphPage(platform::Canvas& page);

// The rectangle of a dragged box in the plot: the whole plot (width by height) when no box
// was dragged, and the box kept so from then on; its corners ordered so that the left
// and top are the smaller, and kept within the plot. The box is never empty: a box without
// width or height takes one pixel.
platform::CanvasRect SelectionBoxArea(int width, int height);
