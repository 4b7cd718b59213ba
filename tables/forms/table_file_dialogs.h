#pragma once
// The file dialogs of the table forms: the name of a table file to open or to save as,
// empty when the user cancels. `quick`: the quick-table file (.tbq) instead of the
// user-table file (.tbl).

#include <QString>
#include <string>

class QWidget;

std::string AskTableFileToOpen(QWidget* parent, const QString& folder, bool quick = false);
std::string AskTableFileToSave(QWidget* parent, const QString& folder, const QString& current, bool quick = false);
