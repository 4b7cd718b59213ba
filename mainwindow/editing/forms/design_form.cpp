/*
 * Builds a form of captioned number boxes in two groups and keeps them in a map by caption. The
 * same caption strings serve as row labels and as keys, so Edit() finds a box by the text the user
 * sees. No value is read, checked or stored here: callers reach the boxes through Edit().
 */
#include "mainwindow/editing/forms/design_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <initializer_list>

#include "core/forms/number_edit.h"

namespace {

// Both lists feed one map, so a caption must be unique across the two; a repeated one would leave
// the earlier box on the form but out of Edit()'s reach.
constexpr std::initializer_list<const char*> kPointBoxes{"Point A", "Point B", "Point C",  "Point D",   "Point E",
                                                          "Point F", "Track",   "Diameter", "Point A X", "Point A Y",
                                                          "Point A Z"};
constexpr std::initializer_list<const char*> kDesignBoxes{
    "Kingpin",           "Scrub",      "Caster", "Trail", "Instant center length", "Instant center height",
    "Roll center horizontal", "Roll center height", "SVSA fore-aft length", "SVSA height"};

}  // namespace

TDesignForm::TDesignForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("DesignForm");
  setWindowTitle("DesignForm");
  resize(640, 480);
  DescriptionEdit = new QLineEdit(this);
  DescriptionEdit->setObjectName("DescriptionEdit");
  const auto panel = [this](const char* name, const char* caption, std::initializer_list<const char*> boxes) {
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(name);
    auto* form = new QFormLayout(group);
    for (const char* box : boxes) {
      auto* edit = new TNumberEdit(group);
      // The map only refers to the box; its group owns it and deletes it.
      edits_[box] = edit;
      form->addRow(box, edit);
    }
    return group;
  };
  PointsPanel = panel("PointsPanel", "Points", kPointBoxes);
  DesignPanel = panel("DesignPanel", "Design", kDesignBoxes);
  QuitButton = NewBoldButton("QuitButton", "&Quit");
  SetEscapeButton(QuitButton);
  // Quit, which is also the Escape button, closes as accepted: the form has no way to leave that
  // discards the entries.
  connect(QuitButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(DescriptionEdit);
  auto* panels = new QHBoxLayout;
  panels->addWidget(PointsPanel);
  panels->addWidget(DesignPanel);
  layout->addLayout(panels);
  auto* buttons = new QHBoxLayout;
  // The stretch takes the spare width and keeps Quit at the right edge.
  buttons->addStretch();
  buttons->addWidget(QuitButton);
  layout->addLayout(buttons);
}

// The caption must match exactly, capitals included. find() is used so that an unknown caption
// gives null and adds no entry.
QLineEdit* TDesignForm::Edit(const std::string& caption) const {
  const auto found = edits_.find(caption);
  return found == edits_.end() ? nullptr : found->second;
}

#include "moc_design_form.cpp"
