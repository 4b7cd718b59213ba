// The Clipboard menu's pictures: the mouse box, the main graphic or the whole window,
// put on the clipboard or saved as a BMP or JPEG file. A copy takes what the screen
// shows, without the band that marks the mouse box; a save draws the graphic afresh
// first, so that the file holds a fresh picture.
// A file that cannot be written is said once and the old file, if any, stays whole.

#include <QImage>
#include <QPainter>
#include <QRubberBand>

#include "core/forms/paint_box.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/mouse_box.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/image_files.h"

namespace {

// Where a command's picture goes.
enum class tDestination { Clipboard, Bitmap, Jpeg };

}  // namespace

void TMainForm::ConnectImageCommands() {
  // The commands of the menu: item, picture, destination and the trace code of the redraw.
  struct tImageCommand {
    const char* Item;
    tPicture Picture;
    tDestination Destination;
    int TraceCode;
  };
  const tImageCommand commands[] = {
      {"ClipboardCopyBox", tPicture::Box, tDestination::Clipboard, 0},
      {"ClipboardCopyPaintBox", tPicture::Graphic, tDestination::Clipboard, 0},
      {"ClipboardCopyScreen", tPicture::Screen, tDestination::Clipboard, 0},
      {"ClipboardSaveBox", tPicture::Box, tDestination::Bitmap, 23},
      {"ClipboardSaveGraphic", tPicture::Graphic, tDestination::Bitmap, 24},
      {"ClipboardSaveScreen", tPicture::Screen, tDestination::Bitmap, 25},
      {"ClipboardSaveJpegBox", tPicture::Box, tDestination::Jpeg, 26},
      {"ClipboardSaveJpegGraphic", tPicture::Graphic, tDestination::Jpeg, 27},
      {"ClipboardSaveJpegScreen", tPicture::Screen, tDestination::Jpeg, 28},
  };
  for (const tImageCommand& c : commands) {
    if (c.Destination == tDestination::Clipboard) {
      ConnectCommand(c.Item, [this, picture = c.Picture] { CopyPicture(picture); });
    } else {
      ConnectCommand(c.Item, [this, c] { SavePicture(c.Picture, c.Destination == tDestination::Jpeg, c.TraceCode); });
    }
  }
}

QImage TMainForm::TakePicture(tPicture picture) const {
  const auto drawing = [this, picture]() -> QImage {
    switch (picture) {
      case tPicture::Box: {
        const auto box = ValidMouseBox(PaintBox1->width(), PaintBox1->height());
        // A click gives a box without area: an empty picture (grab would take the whole box).
        if (!box || box->Width() <= 0 || box->Height() <= 0) return {};
        return PaintBox1->grab(QRect(box->left, box->top, box->Width(), box->Height())).toImage();
      }
      case tPicture::Graphic: return PaintBox1->grab().toImage();
      case tPicture::Screen: return const_cast<TMainForm*>(this)->grab().toImage();
    }
    return {};
  };
  // The band that marks the mouse box on the screen is no part of the drawing, and a
  // picture holds the drawing only; the band stands again once the picture is taken.
  const bool bandShown = mouseBand_ && mouseBand_->isVisible();
  if (bandShown) mouseBand_->hide();
  QImage image = drawing();
  if (bandShown) mouseBand_->show();
  return image;
}

void TMainForm::CopyPicture(tPicture picture) {
  if (picture == tPicture::Box && !ValidMouseBox(PaintBox1->width(), PaintBox1->height())) {
    platform::ShowMessage("You must draw a box before using this Clipboard command.");
    return;
  }
  platform::CopyPictureToClipboard(TakePicture(picture));
}

void TMainForm::SavePicture(tPicture picture, bool jpeg, int traceCode) {
  if (picture == tPicture::Box && !ValidMouseBox(PaintBox1->width(), PaintBox1->height())) {
    platform::ShowMessage(jpeg ? "You must draw a box before using this Save JPEG command."
                               : "You must draw a box before using this Save BMP command.");
    return;
  }
  const std::string title = !jpeg ? "Save a Bitmap file" : picture == tPicture::Box ? "Save a JOEG file" : "Save a JPEG file";
  const std::string name = RunSaveDialog({title, jpeg ? "*.JPG files (*.JPG *.jpg)" : "*.BMP files (*.BMP *.bmp)",
                                          programDir_, jpeg ? "JPG" : "BMP", "", true});
  if (name.empty()) return;
  auto& st = MainWindowState;
  st.DisplaySuspTrace = traceCode;
  GEOdisplaySuspension(true, *this);
  const QImage image = TakePicture(picture);
  std::string error;
  const bool saved = jpeg ? platform::SaveJpegFile(image, name, error) : platform::SaveBitmapFile(image, name, error);
  if (!saved) {
    platform::ShowMessage("The picture could not be saved as " + name + platform::kLineBreak + error,
                          platform::MessageKind::Error);
    return;
  }
  if (jpeg && picture == tPicture::Graphic)
    platform::ShowMessage("Saved JPEG file " + name + platform::kLineBreak + "Size is " +
                          std::to_string(image.width()) + " by " + std::to_string(image.height()));
}
