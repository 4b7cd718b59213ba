#pragma once
// The clipboard note maker ("Add notes to a graphic copied from clipboard"): a picture
// pasted from the clipboard on which the user drags lines and boxes, draws lines and
// writes texts, horizontally or upward, at the end of the last drag; the picture or a
// dragged box goes back to the clipboard. Everything is drawn into NoteBitmap, which
// the paint box shows, so nothing drawn is lost when the window is painted again.
// Nothing is kept after the form closes: the next opening starts blank.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "core/forms/dialog_form.h"
#include "dataanalysis/note_maker.h"
#include "platform/canvas.h"

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

// The area that shows the note maker's picture.
class TNotePaintBox : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
  const QImage* Picture = nullptr;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class TNoteMakerForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TNoteMakerForm(QWidget* parent = nullptr);

  QMenuBar* MainMenu;
  QMenu* PopupMenu;
  TNotePaintBox* NotePaintBox;
  QLabel* TextLabel;
  QLineEdit* NoteEdit;

  // The picture, the size of the paint box; empty before activation.
  QImage NoteBitmap;
  std::int32_t DragStartX = -1, DragStartY = -1, DragEndX = -1, DragEndY = -1;
  bool LineDragging = false, LineShown = false, BoxDragging = false, BoxShown = false;
  bool BoxMode = false;
  std::int32_t NoteLineColor = 0;  // 0x00BBGGRR
  std::int32_t NoteLineWidth = 1;
  platform::Font NoteTextFont;
  bool NoteLayoutActive = false;

  // The mouse on the paint box, as the left button drags (other buttons do nothing).
  void NotePaintBoxMouseDown(bool left, int x, int y);
  void NotePaintBoxMouseMove(int x, int y);
  void NotePaintBoxMouseUp(bool left, int x, int y);

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const char* name, const char* caption, std::function<void()> handler);
  // Draws on the picture and shows it.
  void DrawOnPicture(const std::function<void(platform::Canvas&)>& draw);
  // The picture takes the paint box's size, keeping what it shows.
  void FitPictureToBox();
  void RubberBand(platform::Canvas& canvas) const;

  void NotesPasteClick();
  void NotesCopyClick();
  void EditCopyClick();
  void EditDrawClick();
  void EditEraseClick();
  void PlaceText(tTextPlace place);
  void PlaceVerticalText(tVerticalTextPlace place);
  void OptionsColorClick();
  void OptionsFontClick();
  // Writes the text upward from (x, y): its first letter at the bottom, its baseline
  // toward x + its height. Only the text's own pixels are put on the picture.
  void DrawVerticalText(int x, int y, const std::string& text);
};
