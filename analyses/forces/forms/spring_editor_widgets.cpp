/*
 * Makes the plain controls of the spring windows, each with an object name and a fixed place, and
 * runs the dialog that writes a spring to a file.
 */
#include "analyses/forces/forms/spring_editor_widgets.h"

#include <QFileDialog>

#include "platform/messages.h"
#include "platform/qt/modal.h"

TNumberEdit* NamedNumberEdit(QWidget* parent, const QString& name, const QRect& bounds, TNumberEdit::Kind kind) {
  auto* edit = new TNumberEdit(parent, kind);
  edit->setObjectName(name);
  edit->setGeometry(bounds);
  return edit;
}

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& bounds) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  return label;
}

QCheckBox* NamedCheckBox(QWidget* parent, const QString& name, const QString& text, const QRect& bounds) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setGeometry(bounds);
  return box;
}

// Each button takes 36 pixels of height, 28 for itself and 8 for the gap, so three buttons give a
// panel of 72 by 108. The panel becomes the buttons' parent and deletes them with itself; an empty
// list gives a panel of no height.
QFrame* ButtonColumn(QWidget* form, std::initializer_list<QPushButton*> buttons) {
  auto* panel = new QFrame(form);
  panel->setObjectName("ButtonPanel");
  int y = 0;
  for (QPushButton* button : buttons) {
    button->setParent(panel);
    button->setGeometry(0, y, 72, 28);
    button->show();  // a new parent hides a widget until it is shown again
    y += 36;
  }
  panel->resize(72, y);
  return panel;
}

bool SaveSpringThroughDialog(QWidget* parent, tSpringForces& spring) {
  QFileDialog dialog(parent, "Open a Spring file", QString(), "*.SPR Spring detail file (*.SPR *.spr)");
  dialog.setObjectName("SaveDialog1");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Qt adds the suffix to a name typed without one, so "front" is saved as "front.SPR".
  dialog.setDefaultSuffix("SPR");
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  bool written = false;
  // The name is kept before the writer runs, so that a failed save can put it back.
  const std::string kept = spring.SpringFileName;
  platform::InOneBox([&] { written = spring.SaveSpringFile(dialog.selectedFiles().first().toStdString()); });
  if (!written) spring.SpringFileName = kept;  // a file that was not written names nothing
  return written;
}
