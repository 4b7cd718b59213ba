/*
 * Keeps one off-screen picture, NoteBitmap, and lets mouse drags and menu commands draw into it. A
 * drag leaves its start and end points behind, and the later commands for lines, boxes and texts
 * work from those points. Drawing goes through DrawOnPicture, except upward text, which is set
 * pixel by pixel. Activation resets the state and makes a blank picture, resizing refits it to the
 * paint box, and deactivation drops it, so the methods that use the picture must cope with an
 * empty one.
 */
#include "dataanalysis/forms/note_maker_form.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

constexpr int kBoxWidth = 615, kBoxHeight = 377;

std::string N(int n) { return std::to_string(n); }

platform::Color ColorOf(std::int32_t value) { return platform::ColorFromValue(value); }

}  // namespace

// The white fill covers whatever part of the box the picture does not reach, and the whole box
// when there is no picture.
void TNotePaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (Picture && !Picture->isNull()) painter.drawImage(0, 0, *Picture);
}

TNoteMakerForm::TNoteMakerForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("NoteMakerForm");
  setWindowTitle("Add notes to a graphic copied from clipboard");
  resize(kBoxWidth + 24, kBoxHeight + 102);
  HelpContext = 2201;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  layout->setMenuBar(MainMenu);
  NotePaintBox = new TNotePaintBox(this);
  NotePaintBox->setObjectName("NotePaintBox");
  NotePaintBox->setGeometry(0, 0, kBoxWidth, kBoxHeight);
  // The box holds the address of the member, not a copy, so a new image assigned to NoteBitmap
  // appears at the next update without telling the box.
  NotePaintBox->Picture = &NoteBitmap;
  // With tracking on, moves arrive even when no button is down; NotePaintBoxMouseMove drops those
  // that belong to no drag.
  NotePaintBox->setMouseTracking(true);
  NotePaintBox->installEventFilter(this);
  TextLabel = new QLabel("&Text", this);
  TextLabel->setObjectName("TextLabel");
  NoteEdit = new QLineEdit(this);
  NoteEdit->setObjectName("NoteEdit");
  TextLabel->setBuddy(NoteEdit);
  TextLabel->setGeometry(8, height() - 83, 40, 17);
  NoteEdit->setGeometry(56, height() - 87, width() - 86, 24);
  BuildMenus();
}

// The action is returned so that the caller can add a shortcut or disable it. The object name and
// caption are copied into Qt strings, so passing the c_str() of a temporary is fine.
QAction* TNoteMakerForm::AddItem(QMenu* menu, const char* name, const char* caption, std::function<void()> handler) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  return item;
}

void TNoteMakerForm::BuildMenus() {
  QMenu* notes = MainMenu->addMenu("&Notes");
  AddItem(notes, "NotesPaste", "&Paste from clipboard", [this] { NotesPasteClick(); })
      ->setShortcut(QKeySequence("Ctrl+V"));
  AddItem(notes, "NotesCopy", "&Copy to clipboard", [this] { NotesCopyClick(); });
  AddItem(notes, "NotesExit", "E&xit", [this] { CloseForm(); })->setShortcut(QKeySequence("Alt+F4"));

  QMenu* edit = MainMenu->addMenu("&Edit");
  // The mode is read when the button goes down, so changing it affects the next drag and not one
  // already under way.
  AddItem(edit, "EditBox", "Start &Box", [this] { BoxMode = true; });
  AddItem(edit, "EditCopy", "&Copy box", [this] { EditCopyClick(); })->setShortcut(QKeySequence("Ctrl+C"));
  AddItem(edit, "EditStartLine", "Start &Line", [this] { BoxMode = false; });
  AddItem(edit, "EditDraw", "&Draw line", [this] { EditDrawClick(); });
  AddItem(edit, "EditErase", "&Erase line", [this] { EditEraseClick(); });
  QMenu* place = edit->addMenu("&Text placement ...");
  const std::tuple<const char*, const char*, tTextPlace> places[] = {
      {"EditTextPlaceLeftTop", "&Left Top", tTextPlace::LeftTop},
      {"EditTextPlaceMiddleTop", "&Middle Top", tTextPlace::MiddleTop},
      {"EditTextPlaceRightTop", "&Right Top", tTextPlace::RightTop},
      {"EditTextPlaceLeftBottom", "Left &Bottom", tTextPlace::LeftBottom},
      {"EditTextPlaceMiddleBottom", "M&iddle Bottom", tTextPlace::MiddleBottom},
      {"EditTextPlaceRightBottom", "Ri&ght Bottom", tTextPlace::RightBottom}};
  // Each handler owns a copy of its placement, because the table is local to this function and
  // gone when the menu is used.
  for (const auto& [name, caption, where] : places) AddItem(place, name, caption, [this, p = where] { PlaceText(p); });
  QMenu* vertical = edit->addMenu("&Vertical text ...");
  const std::tuple<const char*, const char*, tVerticalTextPlace> verticals[] = {
      {"EditTextVertLeftBottom", "&Left bottom", tVerticalTextPlace::LeftBottom},
      {"EditTextVertLeftMiddle", "Left &Middle", tVerticalTextPlace::LeftMiddle},
      {"EditTextVertLeftTop", "Left &Top", tVerticalTextPlace::LeftTop},
      {"EditTextVertRightBottom", "&Right bottom", tVerticalTextPlace::RightBottom},
      {"EditTextVertRightMiddle", "R&ight middle", tVerticalTextPlace::RightMiddle},
      {"EditTextVertRightTop", "Ri&ght top", tVerticalTextPlace::RightTop}};
  for (const auto& [name, caption, where] : verticals)
    AddItem(vertical, name, caption, [this, p = where] { PlaceVerticalText(p); });
  // A text is drawn into the picture and cannot be taken out again.
  QAction* eraseText = AddItem(edit, "EditEraseText", "E&rase text", [] {});
  eraseText->setEnabled(false);
  eraseText->setToolTip("A text drawn into the picture cannot be erased: paste the picture again.");

  QMenu* options = MainMenu->addMenu("&Options");
  AddItem(options, "OptionsColor", "&Color ...", [this] { OptionsColorClick(); });
  QMenu* widths = options->addMenu("Line &Width ...");
  for (int w = 1; w <= 4; ++w)
    AddItem(widths, ("OptionsLineWidth" + N(w)).c_str(), ("Width &" + N(w)).c_str(), [this, w] { NoteLineWidth = w; });
  AddItem(options, "OptionsFont", "Text &Font ...", [this] { OptionsFontClick(); });

  QMenu* help = MainMenu->addMenu("&Help");
  AddItem(help, "HelpHelp", "&Help", [this] { ShowHelpTopic(HelpContext); });
  QMenu* done = MainMenu->addMenu("&Done");
  AddItem(done, "DoneDone", "&Done", [this] { CloseForm(QDialog::Accepted); });

  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName("PopupMenu");
  // The popup's four options are kept in their place but have no action.
  for (int k = 1; k <= 4; ++k) {
    QAction* option = AddItem(PopupMenu, ("PopupOption" + N(k)).c_str(), ("Option &" + N(k)).c_str(), [] {});
    option->setEnabled(false);
    option->setToolTip("This option has no action.");
  }
}

// Order matters here: NoteLayoutActive must be true before FormResize, which otherwise returns at
// once, and the picture is emptied before the last fit so that the new one starts white instead of
// keeping old content. The drag points go to -1, which EditCopyClick takes to mean that nothing
// has been dragged yet.
void TNoteMakerForm::FormActivate() {
  NoteLayoutActive = true;
  setWindowState(windowState() | Qt::WindowMaximized);
  // The picture starts under the menu bar, whatever size the window is given.
  layout()->activate();
  FormResize();
  DragStartX = DragStartY = DragEndX = DragEndY = -1;
  LineDragging = LineShown = BoxDragging = BoxShown = BoxMode = false;
  NoteLineColor = 0;
  NoteLineWidth = 1;
  NoteTextFont = platform::Font{};
  NoteBitmap = QImage();
  FitPictureToBox();
}

void TNoteMakerForm::FormDeactivate() {
  NoteBitmap = QImage();
  NotePaintBox->update();
}

// The box ends 102 above the window's bottom whatever the menu bar's height: in a window 479 high
// it ends at 377 and the edit starts at 392. The lower limits keep the sizes positive in a very
// small window. Nothing is laid out while NoteLayoutActive is false, as after pasting a picture
// larger than the box.
void TNoteMakerForm::FormResize() {
  if (!NoteLayoutActive) return;
  const int clientHeight = height() - MainMenu->height();
  NotePaintBox->setGeometry(0, MainMenu->height(), std::max(width() - 24, 1), std::max(clientHeight - 102, 1));
  TextLabel->move(TextLabel->x(), height() - 83);
  NoteEdit->setGeometry(NoteEdit->x(), height() - 87, std::max(width() - 86, 40), NoteEdit->height());
  FitPictureToBox();
}

// A larger box adds white at the right and bottom. A smaller one cuts the picture there for good,
// since the cut part is not kept for a later enlargement.
void TNoteMakerForm::FitPictureToBox() {
  // Before activation and after deactivation there is no picture to keep.
  if (!isVisible() && NoteBitmap.isNull()) return;
  const QSize size = NotePaintBox->size();
  if (NoteBitmap.size() == size) return;
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  if (!NoteBitmap.isNull()) {
    QPainter painter(&picture);
    painter.drawImage(0, 0, NoteBitmap);
  }
  NoteBitmap = std::move(picture);
  NotePaintBox->update();
}

// The callback runs before this returns, so it may capture locals by reference, but it is not run
// at all when there is no picture. The inner block ends the painter before the box is asked to
// repaint from the same image.
void TNoteMakerForm::DrawOnPicture(const std::function<void(platform::Canvas&)>& draw) {
  if (NoteBitmap.isNull()) return;
  {
    QPainter painter(&NoteBitmap);
    platform::PainterCanvas canvas(painter, NoteBitmap.width(), NoteBitmap.height(), &NoteBitmap);
    canvas.font = NoteTextFont;
    draw(canvas);
  }
  NotePaintBox->update();
}

// Takes the paint box's mouse and context menu events for the form; returning true keeps them from
// the box itself. Its other events, painting among them, pass on as usual.
bool TNoteMakerForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != NotePaintBox) return TDialogForm::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      NotePaintBoxMouseDown(mouse->button() == Qt::LeftButton, at.x(), at.y());
      return true;
    }
    case QEvent::MouseMove: {
      const QPoint at = static_cast<const QMouseEvent*>(event)->position().toPoint();
      NotePaintBoxMouseMove(at.x(), at.y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      NotePaintBoxMouseUp(mouse->button() == Qt::LeftButton, at.x(), at.y());
      return true;
    }
    case QEvent::ContextMenu:
      PopupMenu->popup(static_cast<const QContextMenuEvent*>(event)->globalPos());
      return true;
    default: return TDialogForm::eventFilter(watched, event);
  }
}

// Draws with an inverting pen from the current drag points, so a second call with the same points
// removes the first. The caller must therefore erase the old band before it moves the end point.
// The pen goes back to copy mode for whatever is drawn next.
void TNoteMakerForm::RubberBand(platform::Canvas& canvas) const {
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.MoveTo(DragStartX, DragStartY);
  if (BoxDragging) {
    canvas.LineTo(DragEndX, DragStartY);
    canvas.LineTo(DragEndX, DragEndY);
    canvas.LineTo(DragStartX, DragEndY);
    canvas.LineTo(DragStartX, DragStartY);
  } else {
    canvas.LineTo(DragEndX, DragEndY);
  }
  canvas.pen.mode = platform::PenMode::Copy;
}

// Exactly one of the two dragging flags is set, according to BoxMode. The end starts equal to the
// start, so a plain click is enough to place a text. Clearing the shown flags makes the first move
// draw without erasing, which leaves the band of an earlier drag in the picture.
void TNoteMakerForm::NotePaintBoxMouseDown(bool left, int x, int y) {
  if (!left) return;
  NoteTextFont.color = platform::colors::Black;
  BoxDragging = BoxMode;
  LineDragging = !BoxMode;
  DragStartX = DragEndX = x;
  DragStartY = DragEndY = y;
  LineShown = BoxShown = false;
}

void TNoteMakerForm::NotePaintBoxMouseMove(int x, int y) {
  if (!LineDragging && !BoxDragging) return;
  // With no picture there is no band to draw, but the end point still follows the mouse.
  if (NoteBitmap.isNull()) {
    DragEndX = x;
    DragEndY = y;
    return;
  }
  DrawOnPicture([&](platform::Canvas& canvas) {
    // The band drawn before goes first: the inverting pen drawn twice leaves the picture.
    if (LineShown || BoxShown) RubberBand(canvas);
    // The end moves only now because RubberBand reads it: if it goes from (50, 40) to (60, 45),
    // the call above inverts the band to (50, 40) again and the one below draws it to (60, 45).
    DragEndX = x;
    DragEndY = y;
    RubberBand(canvas);
  });
  (BoxDragging ? BoxShown : LineShown) = true;
}

// Only the flags are cleared; the start and end points stay for the copy, draw, erase and text
// commands.
void TNoteMakerForm::NotePaintBoxMouseUp(bool left, int x, int y) {
  if (!left || (!LineDragging && !BoxDragging)) return;
  // The band stays where the mouse last drew it; the end is where the button came up.
  DragEndX = x;
  DragEndY = y;
  LineDragging = LineShown = BoxDragging = BoxShown = false;
}

// Replaces the whole picture, so earlier notes are lost. When the clipboard holds no picture the
// present one is kept.
void TNoteMakerForm::NotesPasteClick() {
  const QImage clip = QGuiApplication::clipboard()->image();
  if (clip.isNull()) {
    platform::ShowMessage("NoteMaker  The Clipboard holds no picture to paste.");
    return;
  }
  if (clip.width() > NotePaintBox->width() || clip.height() > NotePaintBox->height()) {
    platform::ShowMessage(platform::Lines(
        {"NoteMaker  The Clipboard size is " + N(clip.width()) + " by " + N(clip.height()),
         "The PaintBox drawing area is " + N(NotePaintBox->width()) + " by " + N(NotePaintBox->height()),
         "The Scroll Bar capability needs development."}));
    // Switched off before the window changes size, because FormResize would otherwise fit the box
    // to the window and undo the clipboard size set below. It stays off until the next activation.
    NoteLayoutActive = false;
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setGeometry(0, 0, clip.width() + 48, clip.height() + 48 + MainMenu->height());
    NotePaintBox->setGeometry(0, MainMenu->height(), clip.width(), clip.height());
  }
  // The picture is the paint box's area: white, with the clipboard's picture at its corner.
  QImage picture(NotePaintBox->size(), QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the area around the pasted picture has to be filled. The
  // fill also shows through where the pasted picture is transparent.
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.drawImage(0, 0, clip);
  }
  NoteBitmap = std::move(picture);
  NotePaintBox->update();
}

void TNoteMakerForm::NotesCopyClick() {
  if (NoteBitmap.isNull()) return;
  QGuiApplication::clipboard()->setImage(NoteBitmap.copy());
}

// Works from the last drag, whether it drew a line or a box. A QRect built from two points
// includes both, hence the - 1: a drag from (50, 80) to (10, 20) gives the corners (10, 20) and
// (49, 79), a box 40 wide and 60 high. The intersection cuts off whatever lies outside the
// picture.
void TNoteMakerForm::EditCopyClick() {
  // A box dragged up or to the left is the same box.
  const QRect box = QRect(QPoint(std::min(DragStartX, DragEndX), std::min(DragStartY, DragEndY)),
                          QPoint(std::max(DragStartX, DragEndX) - 1, std::max(DragStartY, DragEndY) - 1))
                        .intersected(NoteBitmap.rect());
  // The box is also empty after a click without a drag, after a purely level or upright drag, and
  // when there is no picture.
  if (DragStartX < 0 || box.isEmpty()) {
    platform::ShowMessage("NoteMaker  Drag a box on the picture before copying the box.");
    return;
  }
  QGuiApplication::clipboard()->setImage(NoteBitmap.copy(box));
}

// Joins the two drag points in the chosen colour and width, overwriting the pixels instead of
// inverting them. After a box drag this is the box's diagonal.
void TNoteMakerForm::EditDrawClick() {
  DrawOnPicture([this](platform::Canvas& canvas) {
    canvas.pen = {ColorOf(NoteLineColor), NoteLineWidth, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.MoveTo(DragStartX, DragStartY);
    canvas.LineTo(DragEndX, DragEndY);
  });
}

// Inverts the line between the drag points, which cancels a thin band left there with the same
// ends; choosing it a second time brings the band back.
void TNoteMakerForm::EditEraseClick() {
  DrawOnPicture([this](platform::Canvas& canvas) {
    canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid, platform::PenMode::Not};
    canvas.MoveTo(DragStartX, DragStartY);
    canvas.LineTo(DragEndX, DragEndY);
    canvas.pen.mode = platform::PenMode::Copy;
  });
}

// The text is measured inside the callback because only there does a canvas with the note font
// exist. The end of the last drag is the point it is placed against.
void TNoteMakerForm::PlaceText(tTextPlace place) {
  const std::string text = NoteEdit->text().toStdString();
  DrawOnPicture([&](platform::Canvas& canvas) {
    const platform::CanvasPoint at =
        HorizontalTextCorner(place, DragEndX, DragEndY, canvas.TextWidth(text), canvas.TextHeight(text));
    canvas.TextOut(at.x, at.y, text);
  });
}

// Only the measuring happens in the callback. The drawing waits until its painter has ended,
// because DrawVerticalText changes the picture's pixels directly. With no picture the origin is
// never computed, and DrawVerticalText returns without using it.
void TNoteMakerForm::PlaceVerticalText(tVerticalTextPlace place) {
  const std::string text = NoteEdit->text().toStdString();
  platform::CanvasPoint origin;
  DrawOnPicture([&](platform::Canvas& canvas) {
    origin = VerticalTextOrigin(place, DragEndX, DragEndY, canvas.TextWidth(text), canvas.TextHeight(text));
  });
  DrawVerticalText(origin.x, origin.y, text);
}

void TNoteMakerForm::DrawVerticalText(int x, int y, const std::string& text) {
  if (NoteBitmap.isNull() || text.empty()) return;
  // The text is written flat on a clear scratch picture of its own size, then each of
  // its pixels is put on the picture turned a quarter upward.
  QImage measure(1, 1, QImage::Format_ARGB32);
  // The scratch picture needs the text's size before it can be made, so a picture of one pixel
  // serves just to give a canvas to measure with.
  int W = 0, H = 0;
  {
    QPainter painter(&measure);
    platform::PainterCanvas canvas(painter, 1, 1);
    canvas.font = NoteTextFont;
    W = canvas.TextWidth(text);
    H = canvas.TextHeight(text);
  }
  if (W <= 0 || H <= 0) return;
  QImage scratch(W, H, QImage::Format_ARGB32);
  // The clear fill is what later tells the text's pixels from the rest: those still at alpha 0 are
  // skipped.
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    platform::PainterCanvas canvas(painter, W, H);
    canvas.font = NoteTextFont;
    canvas.TextOut(0, 0, text);
  }
  // The loops count from 1 for VerticalTextPixel, while the scratch picture counts from 0, hence
  // the - 1 in the read.
  for (int i = 1; i <= W; ++i)
    for (int j = 1; j <= H; ++j) {
      const QRgb pixel = scratch.pixel(i - 1, j - 1);
      if (qAlpha(pixel) == 0) continue;
      // The turned position can fall outside the picture, so it is tested before the pixel is set
      // and text over the edge is cut off. Partly transparent edge pixels are written in their
      // full colour, not blended.
      const platform::CanvasPoint to = VerticalTextPixel({x, y}, i, j);
      if (NoteBitmap.rect().contains(to.x, to.y)) NoteBitmap.setPixel(to.x, to.y, qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
  NotePaintBox->update();
}

// The dialog opens on the present line colour, and cancelling keeps it. The choice affects lines
// drawn later, not text.
void TNoteMakerForm::OptionsColorClick() {
  const platform::Color c = ColorOf(NoteLineColor);
  QColorDialog dialog(QColor(c.r, c.g, c.b), this);
  dialog.setObjectName("ColorDialog1");
  if (platform::ShowModal(dialog) != QDialog::Accepted || !dialog.selectedColor().isValid()) return;
  const QColor chosen = dialog.selectedColor();
  // Red goes in the lowest byte and blue in the third: red 255, green 128, blue 0 gives 255 + 128
  // * 256 = 33023, or 0x000080FF.
  NoteLineColor = chosen.red() | chosen.green() << 8 | chosen.blue() << 16;
}

// Changes the name, size, bold and italic of the font and leaves its colour alone. Both horizontal
// and upward text use it from the next placement on.
void TNoteMakerForm::OptionsFontClick() {
  QFont start(QString::fromStdString(NoteTextFont.name), NoteTextFont.size);
  start.setBold(NoteTextFont.bold);
  start.setItalic(NoteTextFont.italic);
  QFontDialog dialog(start, this);
  dialog.setObjectName("FontDialog1");
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  const QFont chosen = dialog.selectedFont();
  NoteTextFont.name = chosen.family().toStdString();
  // Qt reports a point size of -1 for a font sized in pixels, and the limit turns that into 1.
  NoteTextFont.size = std::max(chosen.pointSize(), 1);
  NoteTextFont.bold = chosen.bold();
  NoteTextFont.italic = chosen.italic();
}

#include "moc_note_maker_form.cpp"
