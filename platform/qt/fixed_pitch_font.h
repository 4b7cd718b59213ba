#pragma once
// The font of every text laid out in columns (listings, notes, previews, edit rows).
// A font is judged by its glyphs as the machine draws them, never by the font
// database's fixed-pitch flag, which some monospaced families do not carry, and only a
// face that writes a listing's letters, digits and signs with glyphs of its own is taken
// (never a math or dingbat face). A machine without any monospaced font still gets a
// font, the nearest text face it has or else the toolkit's general face, and no message.

#include <QFont>

namespace platform {

// True when the font, as the machine draws it, writes a listing's characters with glyphs
// of its own and its narrow and wide letters advance alike.
bool HasEqualAdvances(const QFont& font);

// The system's fixed font, then "monospace" with the typewriter hint, then well-known
// monospaced families, then any other family of the machine that writes Latin: the first
// that writes a listing and whose glyphs advance alike, named by the family the machine
// really draws (so that a later size or pitch request cannot turn it into another). With
// none, the text face whose narrow and wide letters differ least; with no text face, the
// toolkit's general face. In the size of the system's fixed font.
// Chosen once for the font database, and anew when it changes (application fonts added or
// removed, the system's fonts changed) or another application stands.
QFont FixedPitchFont();

}  // namespace platform
