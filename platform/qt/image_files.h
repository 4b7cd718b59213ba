#pragma once
// Pictures of the screen written to files and put on the clipboard. A file is written
// whole or not at all: the new picture replaces the old file in one step, so a save
// that fails leaves whatever was there. JPEG goes through libjpeg (quality 90, baseline,
// colour); BMP is a plain Windows bitmap of 24-bit pixels.

#include <QImage>
#include <string>

namespace platform {

// False with the reason in `error` (the system's words) when the file cannot be written.
bool SaveBitmapFile(const QImage& picture, const std::string& path, std::string& error);
bool SaveJpegFile(const QImage& picture, const std::string& path, std::string& error, int quality = 90);

// The picture replaces what the clipboard held.
void CopyPictureToClipboard(const QImage& picture);

}  // namespace platform
