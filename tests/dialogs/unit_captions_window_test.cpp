// Every unit caption and unit word the program shows beside a figure of a car, on an inch
// sample and on its metric twin (made by the program's own conversion, which scales the
// lengths and the rates by them and leaves loads in pounds and angles in degrees): the
// installed dialogs as their items open them, the main window's screen as the car opens,
// and the screens and dialogs of every item of the Edit and Reports menus. Each figure
// beside a unit is checked against the conversion of its inch twin: what the metric twin
// shows, read in the unit it names there, is what the inch car shows in its own unit, or
// the very figure of the file where the conversion leaves it as it was (then the unit is
// the inch one with millimetres for inches). A unit beside no figure (a heading) is of the
// file's system. A window whose every text is the same on both twins (a calculator with
// columns of both systems) names no unit of the file.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/forms/paint_box.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_numbers.h"

using namespace installed_dialogs;

namespace {

// ---- units ----

enum class tDimension { Length, Force, Angle };

// A unit word: its dimension and its size in inches, pounds or degrees.
struct tUnitWord {
  const char* Pattern;  // the word, any case
  tDimension Dimension;
  double Size;
  bool Metric;  // a word of the metric system (a length in millimetres, a load in newtons)
};
constexpr double kMillimetre = 1.0 / 25.4000508;
constexpr tUnitWord kUnitWords[] = {
    {"inches|inch|in", tDimension::Length, 1.0, false},
    {"feet|foot|ft", tDimension::Length, 12.0, false},
    {"mm's|mm|millimet(?:er|re)s?", tDimension::Length, kMillimetre, true},
    {"cm", tDimension::Length, 10.0 * kMillimetre, true},
    {"met(?:er|re)s?", tDimension::Length, 1000.0 * kMillimetre, true},
    {"pounds?|lbs?|lbf", tDimension::Force, 1.0, false},
    {"newtons?|N", tDimension::Force, 1.0 / 4.4482216, true},
    {"grams?", tDimension::Force, 1.0 / 453.592, true},
    {"kg|kilograms?|kiloponds?", tDimension::Force, 1000.0 / 453.592, true},
    {"degrees?|degreees|deg", tDimension::Angle, 1.0, false},
    {"radians?|rad", tDimension::Angle, 57.29577951, false},
};

std::string AnyUnitWord() {
  std::string any;
  for (const tUnitWord& w : kUnitWords) any += std::string(any.empty() ? "" : "|") + w.Pattern;
  return "(?:" + any + ")";
}

const tUnitWord* UnitWordOf(const std::string& word) {
  for (const tUnitWord& w : kUnitWords)
    if (std::regex_match(word, std::regex(w.Pattern, std::regex::icase))) return &w;
  return nullptr;
}

// A unit: words over words ("Pounds / inch", "deg/in", "pounds of load per mm of squish").
struct tUnit {
  std::string Text;
  std::vector<std::pair<const tUnitWord*, int>> Words;  // word, power (+1 above, -1 below, 3 for in3)

  double Size() const {
    double size = 1.0;
    for (const auto& [w, power] : Words) size *= std::pow(w->Size, power);
    return size;
  }
  // The unit with inches as millimetres and everything else as it is: what an inch figure
  // the conversion leaves alone is read in on the metric twin.
  bool SameButMillimetres(const tUnit& inch) const {
    if (Words.size() != inch.Words.size()) return false;
    for (std::size_t k = 0; k < Words.size(); ++k) {
      const auto& [m, mp] = Words[k];
      const auto& [i, ip] = inch.Words[k];
      if (mp != ip || m->Dimension != i->Dimension) return false;
      const bool lengths = m->Dimension == tDimension::Length;
      if (lengths ? !(m->Metric && m->Size == kMillimetre && !i->Metric && i->Size == 1.0) : m->Size != i->Size)
        return false;
    }
    return true;
  }
  // Every word of the file's system: millimetres on a metric file, inches on an inch
  // file; loads in pounds and angles in degrees on both.
  bool OfSystem(bool metric) const {
    for (const auto& [w, power] : Words) {
      if (w->Dimension == tDimension::Length && w->Metric != metric) return false;
      if (w->Dimension == tDimension::Force && w->Metric) return false;
    }
    return true;
  }
};

// One unit a text shows: the figure before it in the text, if any.
struct tShownUnit {
  tUnit Unit;
  std::optional<double> Figure;
  double Step = 0.0;  // the figure's last digit
};

// The last figure of a text, and the size of its last digit.
std::optional<std::pair<double, double>> LastFigure(const std::string& text) {
  std::vector<std::string> words;
  const std::vector<double> numbers = testing_support::NumbersIn(text, &words);
  if (numbers.empty()) return std::nullopt;
  const std::string& word = words.back();
  const std::size_t point = word.find('.');
  const double step = point == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(word.size() - point - 1));
  return std::pair{numbers.back(), step};
}

const std::string& UnitPattern() {
  // word(power)? ( (of load)? (/ | per) word(power)? (of squish)? )?
  static const std::string any = AnyUnitWord();
  static const std::string unit = "(" + any + ")(3|\\*\\*2|2)?((?:\\s+of\\s+\\w+)?(?:\\s*/\\s*|\\s+per\\s+)(" + any +
                                  ")(3|\\*\\*2|2)?(?:\\s+of\\s+\\w+)?)?";
  return unit;
}

std::optional<tUnit> ParseUnit(const std::smatch& m) {
  const auto power = [](const std::string& p) { return p == "3" ? 3 : p.empty() ? 1 : 2; };
  tUnit unit;
  unit.Text = m.str(0);
  const tUnitWord* top = UnitWordOf(m.str(1));
  if (!top) return std::nullopt;
  unit.Words.push_back({top, power(m.str(2))});
  if (m[3].matched) {
    const tUnitWord* below = UnitWordOf(m.str(4));
    if (!below) return std::nullopt;
    unit.Words.push_back({below, -power(m.str(5))});
  }
  return unit;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The units a text shows: after a figure ("0.040 deg/in", "2300.000 lbs"), the whole text
// ("Pounds / inch"), in brackets ("Ride (in)"), or a heading word standing alone between
// wide gaps in a text without figures ("   Degrees  inches").
std::vector<tShownUnit> UnitsIn(const std::string& text) {
  std::vector<tShownUnit> found;
  static const std::regex unit("(?:^|[^A-Za-z0-9'])(" + UnitPattern() + ")(?=$|[^A-Za-z0-9'])", std::regex::icase);
  static const std::regex whole(UnitPattern(), std::regex::icase);
  const bool figures = !testing_support::NumbersIn(text).empty();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), unit); it != std::sregex_iterator(); ++it) {
    const std::size_t at = static_cast<std::size_t>(it->position(1));
    const std::size_t end = at + static_cast<std::size_t>(it->length(1));
    const std::string piece = it->str(1);
    std::smatch own;
    if (!std::regex_match(piece, own, whole)) continue;
    const std::optional<tUnit> parsed = ParseUnit(own);
    if (!parsed) continue;
    std::size_t before = at;
    while (before > 0 && Blank(text[before - 1])) --before;
    std::optional<double> figure;
    double step = 0.0;
    if (before > 0 && (std::isdigit(static_cast<unsigned char>(text[before - 1])) || text[before - 1] == '.'))
      if (const auto last = LastFigure(text.substr(0, before))) std::tie(figure, step) = std::pair{last->first, last->second};
    const bool alone = before == 0 && text.find_first_not_of(" \t", end) == std::string::npos;
    const bool bracketed = at > 0 && text[at - 1] == '(' && end < text.size() && text[end] == ')';
    const auto gap = [&](std::size_t from, int step) {
      for (int k = 1; k <= 2; ++k) {
        const long i = static_cast<long>(from) + step * k - (step > 0 ? 1 : 0);
        if (i < 0 || i >= static_cast<long>(text.size())) return true;
        if (!Blank(text[static_cast<std::size_t>(i)])) return false;
      }
      return true;
    };
    // A lone "in" is a unit only after a figure or in brackets, a lone "N" (a point's
    // letter in the pictures) only after a figure.
    const bool bareIn = parsed->Words.size() == 1 && std::regex_match(own.str(1), std::regex("in", std::regex::icase));
    if (parsed->Words.size() == 1 && own.str(1) == "N" && !figure) continue;
    // "N/A" is a figure not computed, not newtons.
    if (parsed->Words.size() == 1 && own.str(1) == "N" && text.compare(end, 2, "/A") == 0) continue;
    const bool heading = !figures && !bareIn && gap(at, -1) && gap(end, 1);
    if (figure || alone || bracketed || heading || parsed->Words.size() > 1) found.push_back({*parsed, figure, step});
  }
  return found;
}

// ---- what the program shows ----

struct tShownText {
  std::string Text;
  QRect Place;       // in the window's coordinates; empty for lines of a memo, a list or a picture
  QWidget* Parent = nullptr;
};

// By where it is shown (the dialog or screen, then the control, then its occurrence).
using tShown = std::map<std::string, std::vector<tShownText>>;

std::string PathOf(const QObject* object, const QObject* root) {
  std::string path;
  for (const QObject* o = object; o && o != root; o = o->parent()) {
    std::string name = o->objectName().toStdString();
    if (name.empty()) name = o->metaObject()->className();
    path = "/" + name + path;
  }
  return path;
}

void Collect(QWidget& root, const std::string& where, tShown& shown) {
  const auto add = [&](const QWidget* control, const QString& text, bool placed) {
    const std::string key = where + PathOf(control, &root);
    const QRect place = placed ? QRect(control->mapTo(&root, QPoint(0, 0)), control->size()) : QRect();
    for (const QString& line : text.split('\n'))
      shown[key].push_back({line.toStdString(), place, control->parentWidget()});
  };
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&root) || w->window() != &root) continue;
    if (auto* label = qobject_cast<const QLabel*>(w)) add(w, label->text(), true);
    else if (auto* edit = qobject_cast<const QLineEdit*>(w)) add(w, edit->text(), true);
    else if (auto* button = qobject_cast<const QAbstractButton*>(w)) add(w, button->text(), true);
    else if (auto* group = qobject_cast<const QGroupBox*>(w)) add(w, group->title(), false);
    else if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) add(w, memo->toPlainText(), false);
    else if (auto* rich = qobject_cast<const QTextEdit*>(w)) add(w, rich->toPlainText(), false);
    else if (auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel& model = *view->model();
      for (int c = 0; c < model.columnCount(); ++c) add(w, model.headerData(c, Qt::Horizontal).toString(), false);
      for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c) add(w, model.data(model.index(r, c)).toString(), false);
    }
  }
  // What the pictures draw as text, on a canvas that records it.
  for (TPaintBox* box : root.findChildren<TPaintBox*>()) {
    if (!box->OnPaint || !box->isVisibleTo(&root) || box->window() != &root) continue;
    platform::RecordingCanvas canvas(std::max(box->width(), 1), std::max(box->height(), 1));
    canvas.font = box->CanvasFont;
    {
      platform::ScopedPaint painting;
      box->OnPaint(canvas);
    }
    for (const std::string& text : canvas.Texts()) shown[where + PathOf(box, &root) + "#drawn"].push_back({text, {}, box});
  }
}

// The figure a caption without one stands beside (and its last digit): the nearest text to
// its left on its row that ends in a figure.
std::optional<std::pair<double, double>> FigureBeside(const tShown& shown, const std::string& where,
                                                      const tShownText& caption) {
  if (caption.Place.isEmpty()) return std::nullopt;
  std::optional<std::pair<double, double>> figure;
  int nearest = -1;
  for (const auto& [key, texts] : shown) {
    if (!key.starts_with(where)) continue;
    for (const tShownText& t : texts) {
      if (t.Place.isEmpty() || &t == &caption) continue;
      const int middle = t.Place.center().y(), own = caption.Place.center().y();
      if (std::abs(middle - own) > caption.Place.height() / 2 + 2 || t.Place.right() > caption.Place.left() + 4) continue;
      const auto last = LastFigure(t.Text);
      if (!last || t.Place.right() <= nearest) continue;
      nearest = t.Place.right();
      figure = last;
    }
  }
  return figure;
}

// ---- the walk ----

// The leaf items of one menu of the menu bar, in menu order.
std::vector<std::string> ItemsOf(const char* menu) {
  std::vector<std::string> items;
  const std::span<const tMenuEntry> table = MainMenuTable();
  bool inside = false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const tMenuEntry& e = table[i];
    if (e.Level == 0) inside = std::string(e.Name) == menu;
    const bool leaf = i + 1 >= table.size() || table[i + 1].Level <= e.Level;
    if (inside && e.Level > 0 && leaf && !IsSeparator(e)) items.emplace_back(e.Name);
  }
  return items;
}

// What the car shows: every installed dialog on it, the window as it opened, and the
// screens and dialogs of the Edit and Reports menus' items, in that order, on one window.
tShown Walk(const std::string& car, const std::string& folder) {
  tShown shown;
  platform::ScopedScriptedMessages messages;
  auto window = StartMainWindow(folder);
  EXPECT_TRUE(OpenCar(*window, car)) << car;
  Collect(*window, "window", shown);
  for (const tInstalledDialog& d : InstalledDialogs())
    OpenInstalledDialog(d, *window, [&](QDialog& form) {
      if (form.metaObject()->className() == d.Class) Collect(form, d.Class, shown);
    });
  for (const char* menu : {"EditSubMenu", "ReportSubMenu"})
    for (const std::string& item : ItemsOf(menu)) {
      QAction* action = window->Command(item.c_str());
      if (!action || !action->isEnabled() || !action->isVisible()) continue;
      int forms = 0;
      // Each form shown as a user sees it (activated and filled), then closed unanswered.
      const testing_support::ScopedFormScript collect([&](QDialog& form) {
        Collect(form, item + "#" + std::to_string(++forms) + ":" + form.metaObject()->className(), shown);
        form.reject();
      });
      action->trigger();
      Collect(*window, item + ":window", shown);
    }
  return shown;
}

// The windows (dialogs, screens) whose every text is the same on both twins.
std::set<std::string> SameOnBoth(const tShown& inch, const tShown& metric) {
  std::map<std::string, bool> same;
  const auto window = [](const std::string& key) { return key.substr(0, key.find('/')); };
  for (const auto& [key, texts] : metric) {
    const auto twin = inch.find(key);
    bool equal = twin != inch.end() && twin->second.size() == texts.size();
    for (std::size_t k = 0; equal && k < texts.size(); ++k) equal = texts[k].Text == twin->second[k].Text;
    auto [at, fresh] = same.emplace(window(key), equal);
    if (!fresh) at->second = at->second && equal;
  }
  std::set<std::string> windows;
  for (const auto& [w, equal] : same)
    if (equal) windows.insert(w);
  return windows;
}

bool Mark(double v) { return v == -99.0 || v == 999.0 || v == -999.0; }

// Captions of values that a file keeps in one unit in either system, the conversion to
// millimetres leaving them as they are; each names that unit on a metric file too.
const std::set<std::string> kKeptInOneUnit = {
    "TireUnitsLabel",  // the tire stiffness: pounds per inch (the conversion scales lengths and springs)
};
bool KeptInOneUnit(const std::string& key) {
  const std::string control = key.substr(key.rfind('/') + 1);
  return kKeptInOneUnit.contains(control);
}

// What is wrong with the units of one car against its twin.
std::vector<std::string> Faults(const tShown& inch, const tShown& metric, int& checked) {
  std::vector<std::string> faults;
  const std::set<std::string> independent = SameOnBoth(inch, metric);
  const auto window = [](const std::string& key) { return key.substr(0, key.find('/')); };
  for (const auto& [key, texts] : metric) {
    if (independent.contains(window(key))) continue;
    const auto twin = inch.find(key);
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const std::vector<tShownUnit> mm = UnitsIn(texts[k].Text);
      const bool paired = twin != inch.end() && k < twin->second.size();
      const std::vector<tShownUnit> in = paired ? UnitsIn(twin->second[k].Text) : std::vector<tShownUnit>{};
      const std::string where = key + ": \"" + texts[k].Text + "\"" +
                                (paired ? " (inch car: \"" + twin->second[k].Text + "\")" : "");
      for (std::size_t u = 0; u < mm.size(); ++u) {
        std::optional<double> m = mm[u].Figure, i;
        double mStep = mm[u].Step, iStep = 0.0;
        if (u < in.size()) i = in[u].Figure, iStep = in[u].Step;
        if (const auto beside = !m && mm.size() == 1 ? FigureBeside(metric, window(key), texts[k]) : std::nullopt)
          std::tie(m, mStep) = std::pair{beside->first, beside->second};
        if (const auto beside =
                !i && paired && in.size() == 1 ? FigureBeside(inch, window(key), twin->second[k]) : std::nullopt)
          std::tie(i, iStep) = std::pair{beside->first, beside->second};
        if (m && i && u < in.size() && !Mark(*m) && !Mark(*i) && std::fabs(*i) >= 0.01 && *m != 0.0) {
          ++checked;
          // The figure read in its unit is the inch car's read in its own, within 2 % and
          // the half digits the two show.
          const double sm = mm[u].Unit.Size(), si = in[u].Unit.Size();
          const double slack = (mStep * sm + iStep * si) / 2.0;
          const auto near = [&](double a, double b) { return std::fabs(a - b) <= 0.02 * std::fabs(b) + slack; };
          const bool converted = near(*m * sm, *i * si);
          const bool leftAlone = std::fabs(*m - *i) <= 0.02 * std::fabs(*i) + (mStep + iStep) / 2.0 &&
                                 mm[u].Unit.SameButMillimetres(in[u].Unit);
          if (!converted && !leftAlone)
            faults.push_back(where + ": " + std::to_string(*m) + " " + mm[u].Unit.Text + " is not " +
                             std::to_string(*i) + " " + in[u].Unit.Text);
          continue;
        }
        if (!mm[u].Unit.OfSystem(true) && !KeptInOneUnit(key))
          faults.push_back(where + ": \"" + mm[u].Unit.Text + "\" on a metric file");
      }
      if (paired)
        for (const tShownUnit& unit : in)
          if (!unit.Figure && !unit.Unit.OfSystem(false))
            faults.push_back(key + ": \"" + unit.Unit.Text + "\" on an inch file");
    }
  }
  return faults;
}

class UnitCaptions : public ::testing::Test {
protected:
  UnitCaptions() { InstallProgramForms(); }
  ~UnitCaptions() override { platform::SetSettingsFilePath(""); }
  testing_support::TempFolder folder;
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
};

}  // namespace

TEST(UnitWords, AreFoundBesideTheirFiguresAndAlone) {
  const struct {
    const char* text;
    std::vector<std::pair<std::string, std::optional<double>>> units;
  } cases[] = {
      {"Camber deriv     0.040 deg/mm", {{"deg/mm", 0.04}}},
      {"  2300.000 lbs", {{"lbs", 2300.0}}},
      {"Pounds / inch", {{"Pounds / inch", std::nullopt}}},
      {"pounds of load per mm of squish", {{"pounds of load per mm of squish", std::nullopt}}},
      {"   Degrees  inches  Degrees  inches", {{"Degrees", std::nullopt}, {"inches", std::nullopt},
                                               {"Degrees", std::nullopt}, {"inches", std::nullopt}}},
      {"Ride (in)", {{"in", std::nullopt}}},
      {"Turn radius 1234.500 mm or 1.235 meters.", {{"mm", 1234.5}, {"meters", 1.235}}},
      {"Change in Ratio", {}},
      {"N projected to Axis    -12.368", {}},
      {"Plus travel = Chassis UP, Shocks in Rebound", {}},
  };
  for (const auto& c : cases) {
    const std::vector<tShownUnit> found = UnitsIn(c.text);
    ASSERT_EQ(found.size(), c.units.size()) << c.text;
    for (std::size_t k = 0; k < found.size(); ++k) {
      EXPECT_EQ(found[k].Unit.Text, c.units[k].first) << c.text;
      EXPECT_EQ(found[k].Figure, c.units[k].second) << c.text;
    }
  }
  const tUnit rate = UnitsIn("Pounds / mm")[0].Unit, inchRate = UnitsIn("Pounds / inch")[0].Unit;
  EXPECT_NEAR(rate.Size() / inchRate.Size(), 25.4000508, 1e-6);
  EXPECT_TRUE(rate.SameButMillimetres(inchRate));
  EXPECT_FALSE(UnitsIn("Newtons / mm")[0].Unit.SameButMillimetres(inchRate));
  EXPECT_FALSE(UnitsIn("Newtons")[0].Unit.OfSystem(true));
}

TEST_F(UnitCaptions, NameTheUnitOfTheFigureBesideThemOnAnInchCarAndItsMetricTwin) {
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  int checked = 0;
  for (const char* car : {"CoilDemo", "FourLinkRearDemo"}) {
    SCOPED_TRACE(car);
    const tShown inch = Walk(programFolder + car + ".gem", folder.Path().string());
    const tShown metric = Walk(programFolder + car + "Metric.gem", folder.Path().string());
    const std::vector<std::string> faults = Faults(inch, metric, checked);
    std::string report;
    for (std::size_t k = 0; k < faults.size() && k < 25; ++k) report += "\n  " + faults[k];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << report;
  }
  EXPECT_GT(checked, 40) << "figures beside their units compared";
}
