// Pictures of each decorative body on the solved double A-arm test car, the car's parts
// and wheel indicators drawn as lines over them, written under the build folder for
// review (test-output/solid_model). Each picture is also checked where it was drawn: the
// body's own point shows the body, a kingpin line the line's colour, the corner is empty.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "geometry/display_options.h"
#include "platform/qt/painter_canvas.h"
#include "tests/suspension/solver_fixture.h"
#include "views/formula_body.h"
#include "views/stock_car_body.h"
#include "views/stock_car_frame.h"
#include "views/theory_lines.h"

using solver_testing::tSolvedCar;

namespace {

constexpr int kWidth = 900, kHeight = 560;
constexpr std::int32_t kLineColor = 0x000000, kIndicatorColor = 0x0000C0;

class DecorativePictures : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(car.Solve(0.0, 1.0, 0.0));
    const TSuspensionGeometryRecord& g = car.g();
    size = {g.Tire_Diameter_Loaded, 0.5 * g.Track_Loaded, g.Rim_Width_Loaded, g.Wheelbase};
    candy.Init("Candy3D", 20000, -1);
    tutor.Init("Tutor3D", 0, 1000);
    view.Angles.Elevation = 20.0;
    view.Angles.Rotation = 215.0;
    DisplayOptions.GeoDisplayOptions.Highlight = "KINGPIN";  // wide enough to sample
    DisplayOptions.GeoDisplayOptions.HighWidth = 5;
  }

  // The suspension as lines and the indicators of both wheels.
  void DrawCar() {
    TSuspensionGeometryRecord& g = car.g();
    const t3Dbody& vehicle = *g.Model->pVehicle;
    for (std::int32_t i = 0; i <= vehicle.GetNumberParts(); ++i)
      DefinePartLines(vehicle.Parts[static_cast<std::size_t>(i)], 1, kLineColor, tutor);
    for (const bool right : {true, false}) {
      const tVehicleSuspension& corner = right ? g.tSuspenRight : g.tSuspenLeft;
      const tWheelPoints wheel{corner.ContactPoint, corner.HubCenter, corner.HubExtension};
      CreateSurfaceCamberLabel(wheel, tutor, kIndicatorColor, right ? kRightWheel : kLeftWheel, corner.Camber);
      CreateSurfaceToeSteerLabel(wheel, tutor, kIndicatorColor);
      if (right) kingpinLine = tutor.GetNumberLines() + 1;
      CreateSurfaceKingpinLabel(right ? g.Model->pKingpinR.get() : g.Model->pKingpinL.get(), tKingpinView::Front,
                                tutor, kIndicatorColor, 0.0, g.Tire_Diameter_Loaded);
    }
  }

  // Paints the body store and then the lines, the view fitted to the body, and saves the picture.
  QImage Paint(const std::string& name) {
    double extent = 0.0;
    EXPECT_TRUE(candy.GetCenterAndSize(view.Centre, extent));
    for (t3DsurfaceDraw* store : {&candy, &tutor}) {
      store->SetViewPlot(0, kWidth, 0, kHeight);
      store->TransformSurface(view);
    }
    candy.SetReflect(40);
    scale = 0.9 * candy.ComputeFitScale(kFitRearView, kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
      candy.RenderYZ(canvas, scale);
      tutor.RenderYZ(canvas, scale);
    }
    const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "solid_model";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(image.save(QString::fromStdString((folder / name).string())));
    return image;
  }

  QColor At(const QImage& image, const t3Dpoint& point) {
    const platform::CanvasPoint p = candy.PointToPixelYZ(point, scale, view);
    return image.pixelColor(p.x, p.y);
  }

  // What every picture shows: the body at a point of its own, the right kingpin line over
  // it in the indicator colour (highlighted), nothing in the picture's corner.
  void ExpectDrawn(const QImage& image, const t3Dpoint& onBody) {
    EXPECT_NE(At(image, onBody), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    const t3DsurfaceLine& kingpin = tutor.Lines[static_cast<std::size_t>(kingpinLine)];
    const t3Dpoint middle{(kingpin.A.X + kingpin.B.X) / 2, (kingpin.A.Y + kingpin.B.Y) / 2,
                          (kingpin.A.Z + kingpin.B.Z) / 2};
    EXPECT_EQ(At(image, middle), QColor(0xC0, 0, 0));
  }

  tSolvedCar car{"double_aarm_front.gem"};
  tVehicleSize size;
  t3DsurfaceDraw candy, tutor;
  tSolidView view;
  double scale = 0.0;
  std::int32_t kingpinLine = -1;  // the right wheel's kingpin axis
};

TEST_F(DecorativePictures, StockCarBody) {
  std::unique_ptr<t3Dpart> body;
  ASSERT_TRUE(CreateStockCarBody(body, 0.0, tShellUnits::Inches));
  CreateSurfaceStockCarBody(0xC06000, 1, body.get(), candy);
  DrawCar();
  ExpectDrawn(Paint("stock_car_body.png"), {71.5, 0, 51.5});
}

TEST_F(DecorativePictures, StockCarFrameAndCage) {
  std::unique_ptr<t3Dpart> frame;
  ASSERT_TRUE(CreateStockCarFrame(2, frame, 0.0, tShellUnits::Inches));
  tStockCarFrameSurface surface{true, 0x606060, true, 0xC0C0C0, 1.75, 2};
  CreateSurfaceStockCarFrame(surface, frame.get(), candy);
  DrawCar();
  ExpectDrawn(Paint("stock_car_frame.png"), {60, 28.5, 8});
}

TEST_F(DecorativePictures, FormulaAndSportsRacerBodies) {
  for (const auto& [variant, name] :
       {std::pair{kFormulaCar, "formula_body.png"}, {kSportsRacer, "sports_racer_body.png"}}) {
    SCOPED_TRACE(name);
    candy.Clear();
    tutor.Clear();
    std::unique_ptr<t3Dpart> body;
    ASSERT_TRUE(CreateFormulaBody(variant, body, size));
    CreateSurfaceFormulaBody(variant, 0x00A000, 1, body.get(), candy);
    DrawCar();
    // The top of the engine cover, on the centre line.
    ExpectDrawn(Paint(name), {0.6 * size.Wheelbase, 0.0, 1.55 * size.TireDiameter});
  }
}

}  // namespace
