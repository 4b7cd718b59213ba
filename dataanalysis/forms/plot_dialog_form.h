#pragma once
// The plot dialog: the analysis window's colours, scale options, cursor, dividers and
// special layout, edited on a small live preview. It works on a copy of the window's
// options (tPlotAppearance) and hands it back only on "&Accept"; Cancel and the close
// box leave the window as it was.

#include <functional>
#include <map>
#include <string>

#include "core/forms/dialog_form.h"
#include "dataanalysis/plot_appearance.h"

class QAction;
class QMenu;
class QMenuBar;
class TPaintBox;

class TPlotDialogForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TPlotDialogForm(QWidget* parent = nullptr);

  QMenuBar* MainMenu;
  TPaintBox* AppearancePaintBox;
  QPushButton *AcceptButton, *CancelButton, *DefaultButton, *HelpButton;

  // The menu item of a handler name ("ColorBackgroundWhite", "DividerHeight9" ...).
  QAction* Item(const std::string& name) const;
  // The working copy and the preview as they stand (for tests).
  const tPlotAppearance& Look() const { return look_; }
  const tPlotPreview& Preview() const { return preview_; }

protected:
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenu();
  QAction* AddItem(QMenu* menu, const char* name, const char* caption, std::function<void()> change);
  void Refresh();
  void UpdateChecks();
  void ChooseColorNumber(std::int32_t& option, bool onlyWhenDifferent);
  void ChooseColorValue(platform::Color& option);

  tPlotAppearance look_;
  tPlotPreview preview_;
  bool dragging_ = false;
  std::map<std::string, QAction*> items_;
};

// Utility > "Plot App&earance dialog" and the Plot button: the dialog on the window's
// options, taken over when accepted.
void ShowPlotDialog();
