#pragma once
// The analysis window's menu rules: every caption, check mark, visibility and enabled
// state its menus show, set whole from the analysis state after each change of state;
// and the store of prepared plots with the captions of their items. No command sets a
// menu item itself.

#include <cstdint>
#include <string>

#include "mainwindow/shell/menu_state.h"  // tMenuItems, tWindowFacts

// The whole bar: the rules of every menu, then the Utility menu's.
void PrepareZepMenus(tMenuItems& items, const tWindowFacts& window);
// The View items of variables 0 to 9 and the sieve items, then the feature items.
void PrepareVariableMenus(tMenuItems& items);
// The items that name the feature variable (shown only with more than ten variables).
void PrepareFeatureMenus(tMenuItems& items);
// The colour items by the restriction of the automatic colours.
void PrepareColorMenu(tMenuItems& items);
void PrepareUtilityMenu(tMenuItems& items);
// After the attached files change: PrepareMenus, then the Files and Export items of the
// files there are, named after them, and the feature file's laps (count, fastest, next).
void PrepareFileMenus(tMenuItems& items, const tWindowFacts& window);

// Prepared plots 1 to 9: a title, "|" and a plot-settings text.
// Stores the present plot under the title.
void StorePreparedPlot(std::int32_t n, const std::string& title);
// The title of prepared plot n: its text before the first "|" when that stands after the
// first character; empty otherwise.
std::string PreparedPlotTitle(std::int32_t n);
// The Plots item of prepared plot n is hidden for an empty text; a text with a title
// names it and the Replace item "&n title" and shows it.
void SetPreparedPlotItem(const std::string& text, std::int32_t n, tMenuItems& items);
