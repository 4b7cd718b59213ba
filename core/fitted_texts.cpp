/*
 * Both functions measure a text on the canvas, whole first and then as what ExtractFileStem leaves
 * of a path; a file name that still does not fit is given up, while a caption is shortened letter
 * by letter.
 */
#include "core/fitted_texts.h"

#include "core/text_routines.h"

namespace {

bool HasFolders(const std::string& name) { return name.find_first_of("/\\") != std::string::npos; }

}  // namespace

std::string FileNameThatFits(platform::Canvas& canvas, const std::string& name, int room, int inset) {
  const auto fits = [&](const std::string& text) { return canvas.TextWidth(text) + 2 * inset <= room; };
  if (fits(name)) return name;
  if (!HasFolders(name)) return {};
  const std::string own = ExtractFileStem(name, false);
  return fits(own) ? own : std::string{};
}

std::string FittedCaption(platform::Canvas& canvas, const std::string& caption, int room) {
  if (canvas.TextWidth(caption) <= room) return caption;
  std::string text = HasFolders(caption) ? ExtractFileStem(caption, false) : caption;
  if (canvas.TextWidth(text) <= room) return text;
  while (!text.empty()) {
    // A letter of several bytes goes whole.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // In UTF-8 the bytes 10xxxxxx continue a letter: of C3 A9 the loop above drops A9 and this
    // line C3.
    if (!text.empty()) text.pop_back();
    if (canvas.TextWidth(text + "...") <= room) return text.empty() ? std::string{} : text + "...";
  }
  return {};
}
