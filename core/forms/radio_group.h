#pragma once
// A captioned group of radio buttons read and set by item index, side by side or
// stacked. Setting the index, by the user or the form, reports Click.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  TRadioGroup(const QString& caption, const QStringList& items, Qt::Orientation orientation, QWidget* parent);
  // The items in `columns` columns, filled column by column.
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const { return buttons_->checkedId(); }
  void SetItemIndex(int index);
  // No item chosen (ItemIndex -1); reports nothing.
  void ClearSelection();

signals:
  void Click();

private:
  void Connect();

  QButtonGroup* buttons_;
};
