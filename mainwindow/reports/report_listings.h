#pragma once
// The listings of one open file: the Reports menu's listing items and the Edit menu's
// reasonableness check choose a listing and the file it is for (picked from the
// pick-file popup when more than one file is open), and ProduceReports writes it into
// the memo screen (the points listings) or the list screen (all others). A listing reads
// the file and changes nothing; until a file is picked the screen stays as laid out.

#include <span>
#include <string_view>

#include "mainwindow/state/main_window_hooks.h"

// How a command chooses its file. Points: file 1 when fewer than two files are open,
// otherwise the pick. Current: the file chosen last (the current file unless one was
// picked since) when one file is open, otherwise the pick.
enum class tReportFileRule { Points, Current };

// The listing numbers.
inline constexpr int kPointsListing = 1, kUserPointsListing = 11, kResultsListing = 4, kReasonablenessListing = 9;

struct tListingCommand {
  const char* Item;  // the menu item's name
  int Number;        // the listing; 0 for Vehicle Dynamics, which lists nothing
  tReportFileRule Rule;
};

// The Reports menu's listing items in menu order, then the Edit menu's reasonableness check.
std::span<const tListingCommand> ListingCommands();
const tListingCommand* FindListingCommand(std::string_view item);

// Runs a listing command: chooses the file, lays out its screen, records the listing and
// produces it. True when the file is still to be picked from the popup (the caller pops
// it up); the pick then produces the listing.
bool RunListingCommand(const tListingCommand& command, tMainWindowHooks& hooks);

// Produces listing nGeoReport of file nGeoReportFile; nothing while either is below 1
// or the file is not open. An undefined listing number is said and the screen left as it
// was.
void ProduceReports(tMainWindowHooks& hooks);

// Item n of the pick-file popup: file n becomes the report's file (and stays so for the
// next listing) and the listing last requested is produced for it. A number above the
// open files is said and changes nothing.
void PickReportFile(int file, tMainWindowHooks& hooks);

// Reports > "&Trace paint": the redraws since the last computation in the memo screen.
void ReportsTracePaintClick(tMainWindowHooks& hooks);
