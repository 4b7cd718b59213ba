#include "platform/qt/fixed_pitch_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace platform {

namespace {

// Families that draw every glyph in one width on the systems the program meets.
const char* const kMonospacedFamilies[] = {"DejaVu Sans Mono", "Noto Sans Mono", "Liberation Mono", "Courier New",
                                           "Nimbus Mono PS",   "FreeMono",       "Cousine",         "Source Code Pro",
                                           "Ubuntu Mono",      "Hack",           "Consolas",        "Menlo",
                                           "Courier"};

// What a listing is written in: every one needs a glyph of the face's own that takes room.
const char kListingCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;+-*/=()%<>[]#'\"_";

// The glyphs are measured at a size where a pixel is a small part of a letter.
constexpr int kProbePixels = 40;

// True when the face the font draws in writes a listing's letters, digits and signs
// with glyphs of its own that take room and have the shapes of Latin text: a math or
// dingbat face maps the same characters to symbols (a pi for 'p', a star for '.') or to
// empty glyphs, and a listing in it could not be read.
bool DrawsListingText(const QFont& font) {
  QFont sized = font;
  sized.setPixelSize(kProbePixels);
  const QRawFont raw = QRawFont::fromFont(sized);
  if (!raw.isValid()) return false;
  const QString characters = QString::fromLatin1(kListingCharacters);
  const QList<quint32> glyphs = raw.glyphIndexesForString(characters);
  if (glyphs.size() != characters.size()) return false;
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
  for (qsizetype i = 0; i < glyphs.size(); ++i)
    if (glyphs[i] == 0 || advances.value(i).x() <= 0 || raw.boundingRect(glyphs[i]).isEmpty()) return false;
  // The ink of a character, with the baseline at 0 and y downwards.
  const auto ink = [&](char c) { return raw.boundingRect(glyphs[characters.indexOf(QLatin1Char(c))]); };
  const double em = kProbePixels;
  const QRectF x = ink('x');
  const double xHeight = -x.top();
  if (xHeight <= 0) return false;
  for (char c : {'a', 'c', 'e', 'm', 'n', 'o', 's', 'u', 'x', 'z'})
    if (ink(c).bottom() > 0.06 * em) return false;  // sits on the baseline
  for (char c : {'g', 'p', 'q', 'y'})
    if (ink(c).bottom() < 0.12 * em) return false;  // descends below it
  for (char c : {'b', 'd', 'h', 'k', 'l'})
    if (ink(c).top() > x.top() - 0.12 * em || ink(c).bottom() > 0.06 * em) return false;  // rises above the x
  const QRectF stop = ink('.'), minus = ink('-');
  if (stop.height() > xHeight / 2 || stop.width() > xHeight / 2 || stop.bottom() > 0.06 * em) return false;
  return minus.width() > minus.height() && minus.bottom() < -0.08 * em;
}

// How far the narrow and the wide letters drift apart, relative to the wide: 0 for a
// monospaced font.
double AdvanceMismatch(const QFont& font) {
  const QFontMetrics metrics(font);
  const int narrow = metrics.horizontalAdvance(QStringLiteral("iiiiii"));
  const int wide = metrics.horizontalAdvance(QStringLiteral("MMMMMM"));
  if (wide <= 0 || narrow <= 0) return std::numeric_limits<double>::infinity();
  return std::abs(wide - narrow) / static_cast<double>(wide);
}

QFont InFamily(const QFont& base, const QString& family) {
  QFont font = base;
  font.setFamily(family);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

// The font under the family the machine really draws for it: a name such as
// "monospace" is an alias that a later pitch request could resolve to another family.
QFont AsDrawn(const QFont& font) {
  const QString drawn = QFontInfo(font).family();
  if (drawn.isEmpty()) return font;
  QFont named = font;
  named.setFamily(drawn);
  return named;
}

QFont ChooseFixedPitchFont() {
  const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  std::optional<QFont> best;
  double bestMismatch = std::numeric_limits<double>::infinity();
  // Keeps the candidate when it is a text face nearer to monospaced than any yet; true
  // when it is monospaced.
  auto take = [&](const QFont& candidate) {
    const double mismatch = AdvanceMismatch(candidate);
    if (mismatch >= bestMismatch || !DrawsListingText(candidate)) return false;
    best = candidate;
    bestMismatch = mismatch;
    return mismatch == 0;
  };
  const auto answer = [&] {
    if (best) return AsDrawn(*best);
    // No face of the machine writes a listing: the toolkit's general face draws what it can.
    QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (system.pointSizeF() > 0) general.setPointSizeF(system.pointSizeF());
    return AsDrawn(general);
  };
  if (take(system) || take(InFamily(system, QStringLiteral("monospace")))) return answer();
  QStringList tried;
  for (const char* family : kMonospacedFamilies) {
    tried << QString::fromLatin1(family);
    // A family the machine lacks would be measured in its substitute, tried on its own below.
    if (QFontDatabase::hasFamily(tried.back()) && take(InFamily(system, tried.back()))) return answer();
  }
  // The rest of the machine's families, those the font database calls fixed-pitch first.
  QStringList others = QFontDatabase::families(QFontDatabase::Latin);
  std::stable_partition(others.begin(), others.end(),
                        [](const QString& family) { return QFontDatabase::isFixedPitch(family); });
  for (const QString& family : others)
    if (!tried.contains(family) && !QFontDatabase::isPrivateFamily(family) && take(InFamily(system, family)))
      return answer();
  return answer();
}

}  // namespace

bool HasEqualAdvances(const QFont& font) { return AdvanceMismatch(font) == 0 && DrawsListingText(font); }

QFont FixedPitchFont() {
  // A dialog of many columns asks once a text: the choice measures fonts, so it is kept
  // while the font database it was made in stands, the application's.
  static std::optional<QFont> chosen;
  static QPointer<QCoreApplication> chosenIn;
  if (!chosen || chosenIn != QCoreApplication::instance()) {
    chosen = ChooseFixedPitchFont();
    chosenIn = QCoreApplication::instance();
    if (qGuiApp)
      QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { chosen.reset(); },
                       Qt::SingleShotConnection);
  }
  return *chosen;
}

}  // namespace platform
