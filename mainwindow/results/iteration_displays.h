#pragma once
// What an iteration chosen from the menu offers once it has run: the carpet plots of a
// two-variable grid, the reports of the run and the data-analysis window, asked in that
// order. Each display belongs to a layer above the main window and installs itself here;
// until it does, its question is not asked (a Yes must never lead nowhere).

#include <functional>

// Shows the carpet plots of the two-variable grid just run.
using tCarpetPlots = std::function<void()>;
// Shows the reports of the run of that compute mode.
using tIterationReports = std::function<void(int mode)>;

// Install a display and get back the one it replaces (empty: none).
tCarpetPlots InstallCarpetPlots(tCarpetPlots plots);
tIterationReports InstallIterationReports(tIterationReports reports);
// Whether carpet plots are installed, and showing them (Reports > "&Display (carpet plots)").
bool CarpetPlotsInstalled();
void ShowCarpetPlots();

// After an iteration of `mode` from the menu: the carpet plots for the grids (modes 7
// to 9, shown only when the current file stored at least three positions), the reports
// and the data-analysis window, each offered when installed. Forms fit themselves into
// the main window again afterwards.
void OfferIterationDisplays(int mode);
