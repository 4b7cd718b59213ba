#pragma once
// The font of every text laid out in columns (listings, notes, previews, edit rows).
// A font is judged by its glyphs as the machine draws them, never by the font
// database's fixed-pitch flag, which some monospaced families do not carry. A machine
// without any monospaced font still gets a font, the nearest it has, and no message.

#include <QFont>

namespace platform {

// True when narrow and wide letters of the font, as the machine draws it, advance alike.
bool HasEqualAdvances(const QFont& font);

// The system's fixed font, then "monospace" with the typewriter hint, then well-known
// monospaced families, then any other family of the machine that writes Latin: the first
// whose glyphs advance alike, named by the family the machine really draws (so that a
// later size or pitch request cannot turn it into another). With none, the candidate
// whose narrow and wide letters differ least. In the size of the system's fixed font.
// Chosen once for the font database, and anew when it changes (application fonts added or
// removed, the system's fonts changed) or another application stands.
QFont FixedPitchFont();

}  // namespace platform
