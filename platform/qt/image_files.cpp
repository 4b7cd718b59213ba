/*
 * Encodes a picture wholly in memory, as BMP through Qt or as JPEG through libjpeg, and only then
 * hands the bytes to the step that replaces the file. A picture that cannot be encoded is
 * therefore turned down before the disk is touched.
 */
#include "platform/qt/image_files.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <memory>

#include "platform/file_replacement.h"

namespace platform {

namespace {

// The reason is read from errno straight after the failed call, before another call can change it.
bool Replace(const std::string& path, std::string_view bytes, std::string& error) {
  if (ReplaceFileContents(path, bytes)) return true;
  error = std::strerror(errno);
  return false;
}

// The picture as JPEG bytes; an empty picture has none.
std::string EncodeJpeg(const QImage& picture, int quality) {
  // Three bytes a pixel in the order red, green, blue, which is what the compressor is told to
  // expect below.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  // The standard handler ends the process on a fatal error, so callers must check the picture's
  // size first.
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer and may replace it as it grows; pointer and size are final only
  // after jpeg_finish_compress, and the caller frees it.
  jpeg_mem_dest(&compressor, &buffer, &size);
  compressor.image_width = static_cast<JDIMENSION>(rgb.width());
  compressor.image_height = static_cast<JDIMENSION>(rgb.height());
  compressor.input_components = 3;
  compressor.in_color_space = JCS_RGB;
  // Needs the colour space set above, from which it derives its defaults; the quality comes after,
  // or the defaults would overwrite it.
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, quality, TRUE);
  jpeg_start_compress(&compressor, TRUE);
  while (compressor.next_scanline < compressor.image_height) {
    // libjpeg takes rows as writable pointers but does not write through them.
    auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(compressor.next_scanline)));
    jpeg_write_scanlines(&compressor, &row, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace

bool SaveBitmapFile(const QImage& picture, const std::string& path, std::string& error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A null picture stays null when converted, and saving it fails.
  if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
    error = "the picture is empty";
    return false;
  }
  return Replace(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
}

bool SaveJpegFile(const QImage& picture, const std::string& path, std::string& error, int quality) {
  if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
    error = "the picture is empty";
    return false;
  }
  // libjpeg would end the program on a larger picture.
  if (picture.width() > JPEG_MAX_DIMENSION || picture.height() > JPEG_MAX_DIMENSION) {
    error = "the picture is too large for a JPEG file";
    return false;
  }
  return Replace(path, EncodeJpeg(picture, quality), error);
}

void CopyPictureToClipboard(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

}  // namespace platform
