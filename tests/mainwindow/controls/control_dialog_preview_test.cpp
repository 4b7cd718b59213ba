// The geometry control dialog's part preview and its Tutorials page, driven as a user
// drives them: Plot, a row of the Solid_Model, Eye-Candy or Tutorials page, the bars
// that turn the picture and Home; what the preview builds and paints for the part.

#include <gmock/gmock.h>

#include <QDir>
#include <cmath>
#include <QLineEdit>
#include <QScrollBar>
#include <set>

#include "body/rigid_part.h"
#include "body/view_projection.h"
#include "core/color_of_number.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/control_dialog_preview_parts.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"
#include "platform/recording_canvas.h"
#include "suspension/solver_model.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/surface_store.h"

using namespace testing_support;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using R = TGeoDisplayOptionsRecord;

// Both helpers return references to global records, so a test writes straight into the program's
// state. Program() is set before the dialog opens, and Working() is the dialog's own copy, read
// while the dialog is open.
R& Program() { return DisplayOptions.GeoDisplayOptions; }
R& Working() { return ControlDialogState.Working.Display; }

class PartPreview : public MainWindowTest {
protected:
  // The script has to be registered before the menu command runs, because it is called when the
  // dialog appears. A dialog of another type fails the cast and is passed over without running the
  // script.
  void Open(const std::function<void(TGeometry2controlForm&)>& script) {
    ScopedFormScript forms([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TGeometry2controlForm*>(&dialog)) script(*form);
    });
    Run(*window, "View3dGeoConDialog");
  }
  void OpenCar(const char* name) { RunWithFile(*window, "FilesOpenMenu", TestCar(name)); }
  // Looks the geometry up on each call, so OpenCar has to come first in a test that uses it. It is
  // a reference: a field written through it changes the open car.
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(1).Geometry(); }

  // gtest builds a new fixture object for each test, so each one gets a main window of its own,
  // made after the base class is set up.
  std::unique_ptr<TMainForm> window = StartWindow();
};

void Page(TGeometry2controlForm& form, const char* item) { Child<QAction>(form, item).trigger(); }
// setEditText works on an editable combo box only, and a text equal to the one shown signals
// nothing. That is why several tests choose another entry first and then the one they mean.
void Choose(QObject& form, const char* name, const QString& text) { Child<QComboBox>(form, name).setEditText(text); }

// The surface names of the preview's panels.
std::set<std::string> PanelNames(const tPartPreview& preview) {
  // A set, because many panels share one surface name. The store has to exist already: Plot or
  // MakeStore makes it.
  std::set<std::string> names;
  const t3DsurfaceDraw& store = *preview.EditSurface;
  // NumberElements is the index of the last panel, not a count: -1 means an empty store, hence the
  // <= in the loop.
  for (std::int32_t i = 0; i <= store.NumberElements; ++i) names.insert(store.Elements[i].IDsurface);
  return names;
}

// The preview's paint box as it paints.
platform::RecordingCanvas Painted(TGeometry2controlForm& form) {
  // Calls the paint handler directly with a recording canvas of the box's size, so the drawing
  // calls can be checked without waiting for a repaint.
  platform::RecordingCanvas canvas(form.PlotPaintBox->width(), form.PlotPaintBox->height());
  form.PlotPaintBox->OnPaint(canvas);
  return canvas;
}

// Saves the picture for someone to look at. The check fails only if the file cannot be written:
// the contents are compared with nothing.
void Screenshot(QWidget& widget, const std::string& name) {
  const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/screenshots";
  QDir().mkpath(folder);
  EXPECT_TRUE(widget.grab().toImage().save(folder + "/" + QString::fromStdString(name) + ".png"));
}

TEST_F(PartPreview, PlotMakesOneStoreThatStandsBesideTheSolidModelPagesOnly) {
  OpenCar("double_aarm_front.gem");
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsSolidModel");
    EXPECT_FALSE(form.PlotPanel->isVisible());
    // The width before Plot, because the form has to grow to make room for the picture.
    const int narrow = form.width();
    Click(form, "PlotButton");
    // The bare pointer is kept only to be compared later: the same address after a second Plot and
    // after page changes means that no new store was made.
    const t3DsurfaceDraw* store = form.Preview.EditSurface.get();
    // An ASSERT leaves only this lambda, which is enough to protect the lines below that need the
    // store.
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(form.Preview.PreviewShown);
    EXPECT_TRUE(form.PlotPanel->isVisible());
    EXPECT_GT(form.width(), narrow);
    // Before any part is asked for: empty counts, the centre and the first scale.
    EXPECT_THAT(Painted(form).Texts(), ElementsAre("-1 elements. -1 lines.     0.800",
                                                   "     0.000      0.000      0.000", "2-D"));
    Click(form, "PlotButton");
    EXPECT_EQ(form.Preview.EditSurface.get(), store);
    // Another page hides the picture and keeps the store; the preview pages show it.
    Page(form, "OptionsFiles");
    EXPECT_FALSE(form.PlotPanel->isVisible());
    EXPECT_FALSE(form.Preview.PreviewShown);
    // While the preview is hidden, its paint handler has to return without one drawing call, even
    // though the store still exists.
    EXPECT_TRUE(Painted(form).calls.empty());
    for (const char* page : {"OptionsTutorials", "OptionsEyeCandy", "OptionsSolidModel"}) {
      Page(form, page);
      EXPECT_TRUE(form.PlotPanel->isVisible()) << page;
    }
    EXPECT_EQ(form.Preview.EditSurface.get(), store);
  });
}

TEST_F(PartPreview, APickedRowShowsItsPartAloneWithItsCaption) {
  OpenCar("double_aarm_front.gem");
  ASSERT_TRUE(Car().Want_Spring);
  // With shading on, the brush would no longer be the part's plain colour, and the comparison with
  // the spring's colour below would not hold.
  Program().Shading = false;  // every panel in its own colour
  struct tCase {
    const char* combo;
    const char* style;
    int pick;
    // The surface names the store has to hold after the pick. An empty set marks a part shown by
    // its lines alone.
    std::set<std::string> panels;
    const char* caption;
  };
  const tCase cases[] = {
      {"SolidModelSpringComboBox", "3-D solid model", 8, {"SpringR"}, "Springs"},
      {"SolidModelUpperAarmComboBox", "3-D solid model", 17, {"UpperAarmR"}, "Upper A-arm"},
      {"SolidModelTireComboBox", "3-D solid model", 5, {"TireRight"}, "Tires and Hub"},
      {"SolidModelSteeringComboBox", "3-D solid model", 13, {"SteRackR", "SteRackL"}, "Steering"},
      {"SolidModelUprightComboBox", "Lines only", 7, {}, "Upright 1-D"},
  };
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsSolidModel");
    Click(form, "PlotButton");
    for (const tCase& c : cases) {
      SCOPED_TRACE(c.combo);
      // Makes sure that the next choice really changes the text, whatever style the box showed
      // before.
      Choose(form, c.combo, "No sketch");
      Choose(form, c.combo, c.style);
      EXPECT_EQ(form.Preview.MasterEditPick, c.pick);
      EXPECT_EQ(form.Preview.EditCaption, c.caption);
      // Compares the whole set, so a panel left over from the row picked before would fail the
      // test: each pick has to start from an emptied store.
      EXPECT_EQ(PanelNames(form.Preview), c.panels);
      const platform::RecordingCanvas canvas = Painted(form);
      EXPECT_THAT(canvas.Texts(), Contains(c.caption));
      if (c.panels.empty()) {
        // Lines only: the part's lines, and no panel.
        EXPECT_EQ(form.Preview.EditSurface->GetNumberLines(), Car().Model->pUprightR->GetNumberLines());
        EXPECT_TRUE(canvas.CallsOf("Polygon").empty());
      } else {
        EXPECT_FALSE(canvas.CallsOf("Polygon").empty());
      }
    }
    // The spring's panels, all of them in the spring's colour.
    Choose(form, "SolidModelSpringComboBox", "3-D solid model");
    // The expected brush text is built from the colour number in the working record, because the
    // dialog edits that record and not the program's options.
    const std::string spring = "brush=" + platform::ToString(ColorOfNumber(Working().SketchColor_Spring));
    for (const std::string& call : Painted(form).CallsOf("Polygon")) EXPECT_THAT(call, HasSubstr(spring));
    // A new spring diameter rebuilds the right spring at once; shading switches the
    // store's reflection on and off.
    Type(form, "SolidModelSpringEdit", "3");
    EXPECT_EQ(PanelNames(form.Preview), std::set<std::string>{"SpringR"});
    Child<QCheckBox>(form, "SolidModelShadeColorsCheckBox").setChecked(true);
    // The check box changes the reflection of the existing store: -50 with shading, 0 without it.
    EXPECT_EQ(form.Preview.EditSurface->Reflect, -50);
    Child<QCheckBox>(form, "SolidModelShadeColorsCheckBox").setChecked(false);
    EXPECT_EQ(form.Preview.EditSurface->Reflect, 0);
  });
}

TEST_F(PartPreview, TheBarsTurnThePanelsByTheirAnglesAndHomeTurnsThemBackOnce) {
  OpenCar("double_aarm_front.gem");
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsSolidModel");
    Click(form, "PlotButton");
    Choose(form, "SolidModelUpperAarmComboBox", "No sketch");
    Choose(form, "SolidModelUpperAarmComboBox", "3-D solid model");
    // A reference, so the angles read below are the ones the scroll bars have just set.
    const tPartPreview& p = form.Preview;
    // Three different angles, none of them 0, so that a mix-up of two axes or a wrong sign moves
    // the corners visibly.
    form.ElevationScrollBar->setValue(30);
    form.RotationScrollBar->setValue(-45);
    form.SpinAngleScrollBar->setValue(10);
    EXPECT_EQ(p.EditElevation, 30);
    EXPECT_EQ(p.EditRotation, -45);
    EXPECT_EQ(p.EditSpin, 10);
    // Every corner is turned rigidly about the part's centre and lands on the screen where
    // the sketch's projection by the same three angles puts it.
    const t3DsurfaceDraw& store = *p.EditSurface;
    // With an empty store the loop below would check nothing and the test would pass without
    // proving anything.
    ASSERT_GE(store.NumberElements, 0);
    const tCoordVector centre{p.EditCenterX, p.EditCenterY, p.EditCenterZ};
    // Takes the first corner of every seventh panel. The projection gets its angles in the order
    // rotation, elevation, spin, which is not the order in which the bars were set.
    for (std::int32_t i = 0; i <= store.NumberElements; i += 7) {
      const t3Dpoint& corner = store.Elements[i].Points[0];
      const tViewCoordinates v = ToViewCoordinates({-45, 30, 10}, centre, corner.X, corner.Y, corner.Z);
      const t3Dpoint& turned = store.Elements[i].View[0];
      // After turning, Y is the horizontal and Z the vertical screen direction.
      EXPECT_NEAR(turned.Y, v.Horizontal, 1e-9);
      EXPECT_NEAR(turned.Z, v.Vertical, 1e-9);
      const double fromCentre = std::hypot(corner.X - centre.X, corner.Y - centre.Y, corner.Z - centre.Z);
      // View is measured from the part's centre, so the length of the turned point alone has to
      // equal the corner's distance from the centre. This is also the only check on the turned X,
      // for which the projection gives no value here.
      EXPECT_NEAR(std::hypot(turned.X, turned.Y, turned.Z), fromCentre, 1e-9);
    }
    // Home sets three bars back, and each of them can turn the picture by itself. The count proves
    // that the panels are turned once for all three, not once per bar.
    const int transforms = store.GetTransformCount();
    Click(form, "HomeButton");
    EXPECT_EQ(store.GetTransformCount(), transforms + 1);
    for (QScrollBar* bar : {form.ElevationScrollBar, form.RotationScrollBar, form.SpinAngleScrollBar})
      EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(p.EditElevation + p.EditRotation + p.EditSpin, 0.0);
    const t3Dpoint& corner = store.Elements[0].Points[0];
    // With all angles at 0 the horizontal position is simply the corner's Y minus the centre's.
    EXPECT_NEAR(store.Elements[0].View[0].Y, corner.Y - p.EditCenterY, 1e-9);  // the plain rear view
    Screenshot(form, "geometry_control_part_preview");
  });
}

TEST_F(PartPreview, ASolidAxleNamesTheArmsItLacksAndSketchesItsPanhardRod) {
  OpenCar("four_link_panhard_rear.gem");
  // The rest of the test only makes sense for a solid rear axle, so it stops at once if the file
  // holds another kind.
  ASSERT_TRUE(Car().RearAxle_Type);
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsSolidModel");
    Click(form, "PlotButton");
    Choose(form, "SolidModelUpperAarmComboBox", "No sketch");
    Choose(form, "SolidModelUpperAarmComboBox", "3-D solid model");
    // The two styles have captions of their own for the same lack: the solid model names the axle
    // type, the lines only say that there are no A-arms.
    EXPECT_EQ(form.Preview.EditCaption, "Solid Rearaxle vehicles do not have A-arms.");
    EXPECT_EQ(form.Preview.EditSurface->GetNumberElements(), -1);
    Choose(form, "SolidModelUpperAarmComboBox", "Lines only");
    EXPECT_EQ(form.Preview.EditCaption, "This vehicle does not have A-arms.");
    // At "2-D sketch" the sketch draws the rod from its chassis end to the axle.
    Choose(form, "SolidModelPanhardComboBox", "2-D sketch");
    const platform::RecordingCanvas canvas = Painted(form);
    // The store stays without panels here, so the rod seen below comes from the sketch drawn at
    // paint time.
    EXPECT_EQ(form.Preview.EditSurface->GetNumberElements(), -1);
    EXPECT_THAT(canvas.Texts(), Contains("Panhard Rod 2-D"));
    EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
  });
}

TEST_F(PartPreview, TutorialLevelSetsEveryItemAndNoneDisablesTheRows) {
  // The sketch has to be on, or the tutorial rows stay out of reach, as the second half of the
  // test shows.
  Program().Sketch = 3;
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsTutorials");
    Choose(form, "TutorialComboBox", "2-D Sketch");
    EXPECT_EQ(Working().SkTutor, 2);
    // Four items stand for the rest: the choice of the overall level writes the same level into
    // each of them.
    for (int R::*item : {&R::SketchOption_Camber, &R::SketchOption_Ack, &R::SketchOption_TC, &R::SketchOption_SVSA})
      EXPECT_EQ(Working().*item, 2);
    EXPECT_FALSE(form.SolidModelChanged);
    // A level that "None" would have to overwrite if it cleared the items. It stays at 3, so
    // "None" disables the rows without losing what was chosen in them.
    Working().SketchOption_Kingpin = 3;
    Choose(form, "TutorialComboBox", "None");
    EXPECT_EQ(Working().SkTutor, 0);
    EXPECT_EQ(Working().SketchOption_Kingpin, 3);
    EXPECT_FALSE(Child<QComboBox>(form, "TutorialKingpinComboBox").isEnabled());
    Choose(form, "TutorialComboBox", "Lines only");
    // Still false at this point, so the true below can only come from the choice of the solid
    // model.
    EXPECT_FALSE(form.SolidModelChanged);
    Choose(form, "TutorialComboBox", "3-D Solid Model");
    EXPECT_TRUE(form.SolidModelChanged);
    EXPECT_TRUE(Child<QComboBox>(form, "TutorialKingpinComboBox").isEnabled());
  });
  // With the sketch off the rows cannot be reached, whatever the tutorial level.
  Program().Sketch = 0;
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsTutorials");
    // Checks the panel rather than a single row, because Qt disables a widget's children together
    // with it.
    EXPECT_FALSE(Child<QWidget>(form, "DoTutorialPanel").isEnabled());
  });
}

TEST_F(PartPreview, TutorialHighlightAndTraceControlsSetTheirFields) {
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsTutorials");
    Choose(form, "TutorialHighStyleComboBox", "4-wide");
    EXPECT_EQ(Working().HighWidth, 4);
    // A wide line has to be solid, so picking the width also sets the style to 0, and the width
    // box and the style label have to follow.
    EXPECT_EQ(Working().HighStyle, 0);
    EXPECT_EQ(Child<QLineEdit>(form, "TutorialHighlightWidthEdit").text(), "4");
    EXPECT_EQ(Child<QLabel>(form, "TutorialHighStyleLabel").text(), "Style is 0");
    Choose(form, "TutorialHighStyleComboBox", "Dash-Dot-Dot");
    EXPECT_EQ(Working().HighWidth, 1);
    EXPECT_EQ(Working().HighStyle, 4);
    Type(form, "TutorialHighlightWidthEdit", "x2");
    // Text that is not a number leaves the field at the 1 that the dashed style set.
    EXPECT_EQ(Working().HighWidth, 1);
    // A width the option strings cannot keep (1 to 5 only) is refused like a letter.
    Type(form, "TutorialHighlightWidthEdit", "7");
    EXPECT_EQ(Working().HighWidth, 1);
    // Red marks a refused entry: the box keeps what was typed while the record keeps its last good
    // width.
    EXPECT_EQ(geometry2::EntryColour(&Child<QLineEdit>(form, "TutorialHighlightWidthEdit")), QColor(Qt::red));
    Type(form, "TutorialHighlightWidthEdit", "3");
    EXPECT_EQ(Working().HighWidth, 3);
    Choose(form, "TutorialHighlightComboBox", "ToeSteer");
    EXPECT_EQ(Working().Highlight, "ToeSteer");
    // A "|" would cut the string that keeps the name.
    Child<QComboBox>(form, "TutorialHighlightComboBox").setEditText("Toe|Steer");
    // The refused name leaves the earlier one in place, so the record never holds a name that
    // could not be read back.
    EXPECT_EQ(Working().Highlight, "ToeSteer");
    EXPECT_EQ(geometry2::EntryColour(&Child<QComboBox>(form, "TutorialHighlightComboBox")), QColor(Qt::red));
    // setCurrentText also works on a combo box that cannot be edited, where setEditText does
    // nothing.
    Child<QComboBox>(form, "TutorialTraceWidthComboBox").setCurrentText("7 maximum");
    EXPECT_EQ(Working().RCwide, 7);
    Choose(form, "TutorialTracePointComboBox", "-1 None");
    EXPECT_EQ(form.TracePoint, -1);
    // Tracing is on even when the chosen entry is "None": the point -1 alone says that nothing is
    // traced.
    EXPECT_TRUE(form.TraceOn);
    auto& points = Child<QComboBox>(form, "TutorialTracePointComboBox");
    // Picked by index this time. Index and point number agree because "-1 None" takes entry 0.
    points.setCurrentIndex(12);
    EXPECT_EQ(form.TracePoint, 12);
    EXPECT_EQ(Child<QLabel>(form, "TutorialTracePointNameLabel").text().toStdString(), GetPointDescription(12));
  });
}

TEST_F(PartPreview, TutorialRowsPreviewTheirTheoryLinesOnTheRightSide) {
  OpenCar("double_aarm_front.gem");
  Program().Sketch = 3;
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsTutorials");
    // Puts the tutorial items at the solid level and enables their rows, which the choices below
    // need.
    Choose(form, "TutorialComboBox", "3-D Solid Model");
    Click(form, "PlotButton");
    // The row already stands at the solid model after the overall choice, so it has to leave that
    // style first for the next choice to count as a change.
    Choose(form, "TutorialKingpinComboBox", "Lines only");
    Choose(form, "TutorialKingpinComboBox", "3-D solid model");
    const tPartPreview& p = form.Preview;
    EXPECT_EQ(p.MasterEditPick, 34);
    // A tutorial row previews the right side alone.
    EXPECT_TRUE(p.PreviewRight);
    EXPECT_FALSE(p.PreviewLeft);
    EXPECT_EQ(p.EditCaption, "Kingpin");
    // The kingpin is shown inside the upright: the panels are the right upright's, while the
    // caption and the lines belong to the kingpin.
    EXPECT_EQ(PanelNames(p), std::set<std::string>{"UprightRight"});
    // The kingpin part's lines, wide, in the kingpin colour.
    const t3Dpart& kingpin = *PreviewModelPart(&Car(), "KingpinR");
    // The expected number comes from the car's own model, so it stays right if the car file
    // changes. A mismatch stops the script before the first line is read.
    ASSERT_EQ(p.EditSurface->GetNumberLines(), kingpin.GetNumberLines());
    EXPECT_EQ(p.EditSurface->Lines[0].PenWidth, 3);
    EXPECT_EQ(p.EditSurface->Lines[0].Color, PreviewColour(Working().SketchColor_Kingpin));
    Choose(form, "TutorialInsCenComboBox", "Lines only");
    Choose(form, "TutorialInsCenComboBox", "3-D solid model");
    EXPECT_EQ(p.EditCaption, "Instant Center");
    EXPECT_EQ(p.EditSurface->GetNumberLines(), PreviewModelPart(&Car(), "IC-Right")->GetNumberLines());
    // A tutorial at "2-D sketch" has no picture of its own, only its caption.
    Choose(form, "TutorialInsCenComboBox", "2-D sketch");
    EXPECT_THAT(Painted(form).Texts(), Contains("Instant Center 2-D"));
    Screenshot(form, "geometry_control_tutorials");
  });
}

// The decorative parts and the wheels of both sides, built straight from the computed car.
TEST_F(PartPreview, DecorativePartsAndBothWheelsAreBuiltWhole) {
  OpenCar("double_aarm_front.gem");
  // A record of its own with no dialog: the preview is driven directly, in the order MakeStore,
  // Pick, Regenerate and, at the end, Release.
  R options;
  for (int R::*item : {&R::SketchOption_Ground, &R::SketchOption_Helmet, &R::SketchOption_StrWhl,
                       &R::SketchOption_Roof, &R::SketchOption_Chassis, &R::SketchOption_Tire})
    options.*item = 3;
  // The other tires stay at the line level while the parts above are solid. Their case below
  // therefore expects a caption saying that they are not drawn, and no panels.
  options.SketchOption_Otires = 1;
  struct tCase {
    int pick;
    int vehicle;
    const char* caption;
    bool panels;
  };
  // Pick 1 appears twice, with vehicle types 1 and 4, because the body has to be built whole for
  // either type.
  const tCase cases[] = {{4, 1, "Ground", true},          {2, 1, "Helmet 3-D", true},
                         {23, 1, "Steer Wheel 3-D", true}, {1, 1, "Body", true},
                         {1, 4, "Body", true},             {0, 4, "Chassis / frame", true},
                         {3, 1, "Other Tire 1-D not drawn", false}};
  tPartPreview preview;
  preview.MakeStore(150, 150);
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.pick);
    options.Vehicle = c.vehicle;
    // Holds pointers, not copies: the options and the car have to outlive the calls that use it.
    // The same record serves for both option pointers.
    const tPreviewSources sources{&Car(), &options, &options, &Car().SKP};
    // PreviewsBothSides tells from the pick whether the left side is built along with the right
    // one.
    preview.Pick(c.pick, true, PreviewsBothSides(c.pick));
    preview.Regenerate(sources, 150, 150);
    EXPECT_EQ(preview.EditCaption, c.caption);
    // The count is -1 for an empty store, so 0 or more means that at least one panel was built.
    EXPECT_EQ(preview.EditSurface->GetNumberElements() >= 0, c.panels);
  }
  // The tire row builds each side's wheel from that side's rim: a wider left rim gives a
  // wider left wheel.
  Car().Rim_Width_Unload = Car().Rim_Width_Loaded + 2.0;
  const tPreviewSources sources{&Car(), &options, &options, &Car().SKP};
  // Both sides are asked for, so that the two wheels stand in one store and can be measured
  // against each other.
  preview.Pick(5, true, true);
  preview.Regenerate(sources, 150, 150);
  EXPECT_EQ(PanelNames(preview), (std::set<std::string>{"TireLeft", "TireRight"}));
  // The width of a wheel is the spread of |Y| over the corners of its panels. The absolute value
  // lets the left and right wheels, which lie on opposite sides of Y = 0, be measured alike.
  const auto width = [&](const char* id) {
    // The bounds start the wrong way round, so the first corner sets both. A name without panels
    // would give -2e9, which is why the names are checked first.
    double low = 1e9, high = -1e9;
    const t3DsurfaceDraw& store = *preview.EditSurface;
    for (std::int32_t i = 0; i <= store.NumberElements; ++i)
      if (store.Elements[i].IDsurface == id)
        for (int k = 0; k < kPanelCorners; ++k) {
          low = std::min(low, std::fabs(store.Elements[i].Points[k].Y));
          high = std::max(high, std::fabs(store.Elements[i].Points[k].Y));
        }
    return high - low;
  };
  // The left rim is 2.0 wider, and the wheel has to be more than 1.0 wider. The margin leaves room
  // for a tire that does not follow its rim one to one.
  EXPECT_GT(width("TireLeft"), width("TireRight") + 1.0);
  preview.Release();
}

TEST(PartPreviewAlone, AnUnknownPickIsSaidOnceAndANegativeOneNotAtAll) {
  platform::ScopedScriptedMessages messages;
  R options;
  tSketchTable sizes{};
  // No car at all: neither of the two picks below may need one.
  const tPreviewSources sources{nullptr, &options, &options, &sizes};
  tPartPreview preview;
  preview.MakeStore(150, 150);
  // Set by hand because no dialog is there to show the preview, and a hidden preview paints
  // nothing.
  preview.PreviewShown = true;
  // The value for "nothing picked yet" is an ordinary state, so it must not be reported as an
  // unknown part.
  preview.Pick(kNoPreviewPick, true, false);
  preview.Regenerate(sources, 150, 150);
  EXPECT_TRUE(messages->Messages().empty());
  // An empty store keeps the centre and draws at scale 1.
  EXPECT_EQ(preview.EditScale, 1.0);
  // Pick 6 has no part of its own, so building and painting each report it in their own words.
  preview.Pick(6, true, false);
  preview.Regenerate(sources, 150, 150);
  platform::RecordingCanvas canvas(150, 150);
  preview.Paint(sources, canvas, 150, 150);
  // Painted a second time on purpose: a picture can be repainted at any moment, and ElementsAre
  // below allows only one message from both paintings together.
  preview.Paint(sources, canvas, 150, 150);
  EXPECT_THAT(messages->Messages(), ElementsAre("Geo2dialog  RegenEdit  did not process MasterEditPick=6",
                                            "Geo2dialog  SketchVehicle  has inknown  MasterEditPick=6"));
}

}  // namespace
