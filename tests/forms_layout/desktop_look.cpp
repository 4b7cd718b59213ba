// The desktop's own text size for the layout walks, as a desktop gives it to a Qt
// program: ZARIRIZ_TEST_TEXT_SIZE, in points, in place of the toolkit's default. (The
// desktop's style, QT_STYLE_OVERRIDE, the toolkit reads itself.)

#include <gtest/gtest.h>
#include <cstdlib>
#include <QApplication>
#include <QFont>

namespace {

class tDesktopLook : public ::testing::Environment {
public:
  void SetUp() override {
    if (const char* size = std::getenv("ZARIRIZ_TEST_TEXT_SIZE"); size && *size) {
      const double points = std::atof(size);
      ASSERT_GT(points, 0.0) << "ZARIRIZ_TEST_TEXT_SIZE=" << size;
      QFont font = QApplication::font();
      font.setPointSizeF(points);
      QApplication::setFont(font);
    }
  }
};

[[maybe_unused]] ::testing::Environment* const kDesktopLook = ::testing::AddGlobalTestEnvironment(new tDesktopLook);

}  // namespace
