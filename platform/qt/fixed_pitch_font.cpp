#include "platform/qt/fixed_pitch_font.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>

namespace platform {

namespace {

// Families that draw every glyph in one width on the systems the program meets.
const char* const kMonospacedFamilies[] = {"DejaVu Sans Mono", "Noto Sans Mono", "Liberation Mono", "Courier New",
                                           "Nimbus Mono PS",   "FreeMono",       "Cousine",         "Source Code Pro",
                                           "Ubuntu Mono",      "Hack",           "Consolas",        "Menlo",
                                           "Courier"};

// How far the narrow and the wide letters drift apart, relative to the wide: 0 for a
// monospaced font.
double AdvanceMismatch(const QFont& font) {
  const QFontMetrics metrics(font);
  const int narrow = metrics.horizontalAdvance(QStringLiteral("iiiiii"));
  const int wide = metrics.horizontalAdvance(QStringLiteral("MMMMMM"));
  return std::abs(wide - narrow) / static_cast<double>(std::max(wide, 1));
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
  QFont best = system;
  double bestMismatch = std::numeric_limits<double>::infinity();
  // Keeps the candidate when it is the nearest to monospaced yet; true when it is monospaced.
  auto take = [&](const QFont& candidate) {
    const double mismatch = AdvanceMismatch(candidate);
    if (mismatch < bestMismatch) {
      best = candidate;
      bestMismatch = mismatch;
    }
    return mismatch == 0;
  };
  if (take(system) || take(InFamily(system, QStringLiteral("monospace")))) return AsDrawn(best);
  QStringList tried;
  for (const char* family : kMonospacedFamilies) {
    tried << QString::fromLatin1(family);
    // A family the machine lacks would be measured in its substitute, tried on its own below.
    if (QFontDatabase::hasFamily(tried.back()) && take(InFamily(system, tried.back()))) return AsDrawn(best);
  }
  // The rest of the machine's families, those the font database calls fixed-pitch first.
  QStringList others = QFontDatabase::families(QFontDatabase::Latin);
  std::stable_partition(others.begin(), others.end(),
                        [](const QString& family) { return QFontDatabase::isFixedPitch(family); });
  for (const QString& family : others)
    if (!tried.contains(family) && !QFontDatabase::isPrivateFamily(family) && take(InFamily(system, family)))
      return AsDrawn(best);
  return AsDrawn(best);
}

}  // namespace

bool HasEqualAdvances(const QFont& font) { return AdvanceMismatch(font) == 0; }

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
