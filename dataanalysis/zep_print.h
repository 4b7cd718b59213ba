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

// The whole graph on a page's picture: laid out for the picture and drawn; the print area
// is the picture's size afterwards. The window draws the picture at the size of its plot
// on the screen, so that the page keeps the screen's shape, lines and letters.
void DrawGraphPage(platform::Canvas& page);

// Where the screen's plot of width x height goes on a page of pageWidth x pageHeight: as
// large as the page allows with the screen's shape kept, centred across the page, at its top.
platform::CanvasRect PagePlacement(int width, int height, int pageWidth, int pageHeight);

// The rectangle of a dragged box in the plot: the whole plot (width by height) when no box
// was dragged, and the box kept so from then on; its corners ordered so that the left
// and top are the smaller, and kept within the plot. The box is never empty: a box without
// width or height takes one pixel.
platform::CanvasRect SelectionBoxArea(int width, int height);
