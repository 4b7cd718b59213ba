/*
 * Ties menu item names to a status text and a help context number in one fixed table, and turns a
 * typed number into such a context. A caller walks the table through the span from HelpCommands,
 * and HelpTopicKey makes the topic's key from the context, so 1801 becomes the text 1801.
 * MapIdContext yields the same kind of int without consulting the table. Nothing here changes at
 * run time, so the calls need no particular order.
 */
#include "mainwindow/shell/help_screen.h"

#include <algorithm>
#include <cmath>

namespace {

// The item name identifies an entry, the context does not: 1818, 1895, 191, 6000, 1853 and 94 each
// occur twice, once for a Help item and once for a Read Me item, and for 94 the two status texts
// differ. A search by context would stop at the Help entry. The 2014 and 2015 entries stay here
// although SetMenuVisibility hides their items.
constexpr tHelpCommand kHelpCommands[] = {
    {"HelpDescriptionMenu", "Help: Description", 1801},
    {"HelpComputerMenu", "Help: Computer Requirements", 1802},
    {"HelpInstallMenu", "Help: Installation", 1803},
    {"HelpUpdateMenu", "Help: Updates", 1823},
    {"HelpStartMenu", "Help: Getting Started", 1804},
    {"HelpQuickStartMenu", "Help: Quick Start", 1805},
    {"HelpQuickSummaryMenu", "Help: Quick Summary", 191},
    {"HelpHowToUseMenu", "Help: How to Use", 1806},
    {"HelpPrintMenu", "Help: Printing Graphics", 1807},
    {"HelpUserFriendlyMenu", "Help: User Friendly", 1808},
    {"HelpReading1menu", "Help: Readings: Reading 1", 1870},
    {"HelpReading2menu", "Help: Readings: Reading 2", 1871},
    {"HelpReading3menu", "Help: Readings: Reading 3", 1872},
    {"HelpReading4menu", "Help: Readings: Reading 4", 1873},
    {"HelpReading5menu", "Help: Readings: Reading 5", 1874},
    {"HelpReading6menu", "Help: Readings: Reading 6", 1875},
    {"HelpReading7menu", "Help: Readings: Reading 7", 1876},
    {"HelpReading8menu", "Help: Readings: Reading 8", 1877},
    {"HelpReadingOtherMenu", "Help: Readings: Other Books", 1879},
    {"HelpReadingCataloguesMenu", "Help: Readings: Catalogues and web sites", 1880},
    {"HelpReadingSAEmenu", "Help: Readings: SAE Definitions", 1890},
    {"HelpMathMenu", "Help: Mathematics", 1810},
    {"HelpStatusMenu", "Help: Current Status", 1811},
    {"HelpVersionMenu", "Help: Version", 1819},
    {"HelpPublicationsMenu", "Help: Publications", 1835},
    // Program history: year Y is topic 1841 + (Y - 2000).
    {"HelpHistory2015menu", "Help: History 2015", 1856},
    {"HelpHistory2014menu", "Help: History 2014", 1855},
    {"HelpHistory2013menu", "Help: History 2013", 1854},
    {"HelpHistory2012menu", "Help: History 2012", 1853},
    {"HelpHistory2011menu", "Help: History 2011", 1852},
    {"HelpHistory2010menu", "Help: History 2010", 1851},
    {"HelpHistory2009menu", "Help: History 2009", 1850},
    {"HelpHistory2008menu", "Help: History 2008", 1849},
    {"HelpHistory2007menu", "Help: History 2007", 1848},
    {"HelpHistory2006menu", "Help: History 2006", 1847},
    {"HelpHistory2005menu", "Help: History 2005", 1846},
    {"HelpHistory2004menu", "Help: History 2004", 1845},
    {"HelpHistory2003menu", "Help: History 2003", 1844},
    {"HelpHistory2002menu", "Help: History 2002", 1843},
    {"HelpHistory2001menu", "Help: History 2001", 1842},
    {"HelpHistory2000menu", "Help: History 2000", 1841},
    {"HelpFAQmenu", "Help: FAQ", 1818},
    {"HelpValuesMenu", "Help: Values", 6000},
    {"HelpGlossaryMenu", "Help: Glossary", 1895},
    {"HelpLesson1menu", "", 8301},
    {"HelpLesson2menu", "", 8321},
    {"HelpLesson3menu", "", 8331},
    {"HelpLesson4menu", "", 8431},
    {"HelpLesson5menu", "", 8351},
    {"HelpLesson6menu", "", 8361},
    {"HelpLesson7menu", "", 8371},
    {"HelpLesson8menu", "", 8381},
    {"HelpLesson9menu", "", 8391},
    {"HelpRoboHelpMenu", "Help: About Tarvix3", 100},
    {"HelpContactMenu", "", 94},
    // The start screen's Read Me popup.
    {"ReadMeFAQpopup", "Help: FAQ", 1818},
    {"ReadMeGlossatyPopup", "Help: Glossary", 1895},
    {"ReadMeSummaryMenu", "Help: Quick Summary", 191},
    {"ReadMeValuesMenu", "Help: Values", 6000},
    {"ReadMeDemosMenu", "", 111},
    {"ReadMeHistoryPopup", "Help: History 2012", 1853},
    {"ReadMeLessonsPopup", "Help: Lessons", 8300},
    {"ReadMeHotKeysPopup", "Help: Hot Keys", 7500},
    {"ReadMeContactPopup", "Help: Contact Kestrel Motorsport Engineering", 94},
};

}  // namespace

// The span views the constant array without copying it; the array and its literals last for the
// whole run, so a caller may keep the span.
std::span<const tHelpCommand> HelpCommands() { return kHelpCommands; }

// NaN and the infinities give 0; a finite number is clamped and rounded, so 5e9 gives 1000000000.
// The result may be negative or match no entry of the table.
int MapIdContext(double typed) {
  // A number beyond any topic still names no topic rather than wrapping round.
  if (!std::isfinite(typed)) return 0;
  // The clamp has to come before lround, so that the rounded value fits an int. Adding 0.1 lowers
  // the rounding point from .5 to about .4: 1801.45 becomes 1801.55 and gives 1802, while 1801.3
  // becomes 1801.4 and gives 1801.
  return static_cast<int>(std::lround(std::clamp(typed, -1e9, 1e9) + 0.1));
}
