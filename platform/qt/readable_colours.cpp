#include "platform/qt/readable_colours.h"

#include <algorithm>
#include <cmath>
#include <QEvent>
#include <QObject>

namespace platform {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// A disabled control's text: the readable text drawn part way toward its background, so
// that it looks dimmer and still reads.
QColor DisabledTextOn(const QColor& background) {
  const QColor text = TextColourOn(background);
  for (double toward = 0.5; toward > 0.0; toward -= 0.05) {
    const QColor dim =
        QColor::fromRgbF(static_cast<float>(text.redF() + (background.redF() - text.redF()) * toward),
                         static_cast<float>(text.greenF() + (background.greenF() - text.greenF()) * toward),
                         static_cast<float>(text.blueF() + (background.blueF() - text.blueF()) * toward));
    if (Contrast(dim, background) >= kReadableContrast) return dim;
  }
  return text;
}

// What the control stands on: its own background role, as its palette gives it now.
QColor BackgroundOf(const QWidget& control) { return control.palette().color(control.backgroundRole()); }

// Keeps a control's chosen text colour readable on its background through every change of
// palette (the desktop's, or a background the program paints later).
class tTextColourKeeper : public QObject {
public:
  tTextColourKeeper(QWidget& control, const QColor& wanted) : QObject(&control), control_(control), wanted_(wanted) {
    setObjectName(kName);
    control.installEventFilter(this);
  }
  static constexpr const char* kName = "ReadableTextColour";

  void Want(const QColor& wanted) {
    wanted_ = wanted;
    Apply();
  }
  void Apply() {
    const QColor shade = ReadableShade(wanted_, BackgroundOf(control_));
    QPalette colours = control_.palette();
    bool changed = false;
    for (const QPalette::ColorGroup group : kGroups)
      if (colours.color(group, control_.foregroundRole()) != shade ||
          !colours.isBrushSet(group, control_.foregroundRole())) {
        colours.setColor(group, control_.foregroundRole(), shade);
        changed = true;
      }
    if (changed) control_.setPalette(colours);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &control_ &&
        (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
      Apply();
    return false;
  }

private:
  QWidget& control_;
  QColor wanted_;
};

tTextColourKeeper* KeeperOf(QWidget& control) {
  return control.findChild<tTextColourKeeper*>(tTextColourKeeper::kName, Qt::FindDirectChildrenOnly);
}

// Sets again only the colours the control set itself, less those `dropped` names: those
// then come from its parent, as if never set.
template <typename Dropped>
void KeepOwnColoursBut(QWidget& control, const Dropped& dropped) {
  const QPalette own = control.palette();
  QPalette kept;
  for (int r = 0; r < QPalette::NColorRoles; ++r) {
    const auto role = static_cast<QPalette::ColorRole>(r);
    if (dropped(role)) continue;
    for (const QPalette::ColorGroup group : kGroups)
      if (own.isBrushSet(group, role)) kept.setBrush(group, role, own.brush(group, role));
  }
  control.setPalette(kept);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColourOn(const QColor& background) {
  return Contrast(Qt::black, background) >= Contrast(Qt::white, background) ? QColor(Qt::black) : QColor(Qt::white);
}

QColor ReadableShade(const QColor& text, const QColor& background) {
  if (Contrast(text, background) >= kReadableContrast) return text;
  // A shade is taken with a margin: a style shades a button's face, and the edges of small
  // glyphs are softer than their colour.
  constexpr double kShadeContrast = kReadableContrast + 1.0;
  const QColor toward = TextColourOn(background);
  // The least step toward black or white that reads: the hue kept as far as it can be.
  double low = 0.0, high = 1.0;
  const auto mix = [&](double t) {
    return QColor::fromRgbF(static_cast<float>(text.redF() + (toward.redF() - text.redF()) * t),
                            static_cast<float>(text.greenF() + (toward.greenF() - text.greenF()) * t),
                            static_cast<float>(text.blueF() + (toward.blueF() - text.blueF()) * t));
  };
  if (Contrast(mix(high), background) < kShadeContrast) return toward;
  for (int step = 0; step < 12; ++step) {
    const double middle = (low + high) / 2.0;
    (Contrast(mix(middle), background) >= kShadeContrast ? high : low) = middle;
  }
  return mix(high);
}

QPalette::ColorRole TextRoleOf(QPalette::ColorRole background) {
  switch (background) {
    case QPalette::Window: return QPalette::WindowText;
    case QPalette::Button: return QPalette::ButtonText;
    default: return QPalette::Text;
  }
}

void PaintBackground(QWidget& control, const QColor& background, QPalette::ColorRole role) {
  QPalette colours = control.palette();
  const QPalette::ColorRole textRole = TextRoleOf(role);
  for (const QPalette::ColorGroup group : kGroups) {
    colours.setColor(group, role, background);
    colours.setColor(group, textRole,
                     group == QPalette::Disabled ? DisabledTextOn(background) : TextColourOn(background));
  }
  if (role == QPalette::Window) control.setAutoFillBackground(true);
  control.setPalette(colours);
  // A text colour the program chose for the control now stands on this background.
  if (tTextColourKeeper* keeper = KeeperOf(control)) keeper->Apply();
}

void ClearBackground(QWidget& control, QPalette::ColorRole role) {
  const QPalette::ColorRole textRole = TextRoleOf(role);
  KeepOwnColoursBut(control, [&](QPalette::ColorRole r) { return r == role || r == textRole; });
  if (tTextColourKeeper* keeper = KeeperOf(control)) keeper->Apply();
}

QString BackgroundStyle(const QColor& background) {
  return QString("background-color: %1; color: %2;").arg(background.name(), TextColourOn(background).name());
}

void PaintText(QWidget& control, const QColor& text) {
  if (tTextColourKeeper* keeper = KeeperOf(control)) keeper->Want(text);
  else (new tTextColourKeeper(control, text))->Apply();
}

void ClearText(QWidget& control) {
  delete KeeperOf(control);
  const QPalette::ColorRole role = control.foregroundRole();
  KeepOwnColoursBut(control, [&](QPalette::ColorRole r) { return r == role; });
}

}  // namespace platform
