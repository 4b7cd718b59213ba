#pragma once
// The point panels of the roll-centre dialogs: the design ("Static") and solved
// ("Dynamic") corners of the left and right side, a point a row in the font of one pitch,
// the dynamic panels with the desired rows below, and their placing by the dialog's
// layout (0 and 1 the static panels first, 2 the dynamic ones alone).

#include <QLabel>
#include <QWidget>
#include <map>
#include <string>

#include "analyses/rollcentre/rc_analysis.h"

class tRcPointPanels {
public:
  QWidget *StaticLeftPanel = nullptr, *StaticRightPanel = nullptr;
  QWidget *DynamicLeftPanel = nullptr, *DynamicRightPanel = nullptr;

  // The four panels on the form; the dynamic ones with their desired rows when asked, the
  // static ones with the camber and scrub derivatives.
  void Build(QWidget* form, bool desiredRows, bool derivativeRows = false);
  // The panels placed from x = 8 at the top by the layout and the sides shown; the
  // desired rows shown in layouts above 0. Returns the x after the last panel.
  int Place(int layout, bool showLeft, bool showRight);

  void ShowStaticPoints(const tRcAnalysis& analysis);
  void ShowDerivatives(const tRcAnalysis& analysis);
  void ShowDynamicPoints(const tRcAnalysis& analysis);
  void ShowDesiredPoints(const tRcAnalysis& analysis);

  // A label by its name (nullptr for none).
  QLabel* Label(const std::string& name) const;
  void SetText(const std::string& name, const std::string& text) const;

  static constexpr int kRow = 14;
  int PanelHeight() const;

private:
  QLabel* Add(QWidget* panel, const std::string& name, const QString& caption, int y);
  void ShowCorner(const char* panel, const tRcSide& side, bool solved, const char* const* prefixes);
  void ShowRows(const char* prefix, bool visible);

  std::map<std::string, QLabel*> labels_;
  bool desiredRows_ = false;
};
