#pragma once
// "DesignForm": the whole-suspension design form, a set of labelled boxes for the
// points A to F with track and tire diameter, and for the design targets (kingpin,
// scrub, caster, trail, instant and roll centres, side-view swing arm). Nothing fills
// the boxes yet; the user reads and types them and leaves with "&Quit".

#include <QGroupBox>
#include <QLineEdit>
#include <map>
#include <string>

#include "core/forms/dialog_form.h"

class TDesignForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TDesignForm(QWidget* parent = nullptr);

  QLineEdit* DescriptionEdit;
  QGroupBox* PointsPanel;
  QGroupBox* DesignPanel;
  QPushButton* QuitButton;

  // The edit of a labelled box by its caption ("Point A", "Kingpin", ...), or null.
  QLineEdit* Edit(const std::string& caption) const;

private:
  std::map<std::string, QLineEdit*> edits_;
};
