/*
 * Holds the constant tables behind the sample menus and answers questions about them: which
 * demonstration set has a given number, which files the tables name, and where such a file lies on
 * disk. The New, Rear and course tables are constexpr arrays handed out as spans, while the
 * demonstration sets own vectors of steps and are built once, at the first call. NamedFiles walks
 * the New templates, the sets and the course samples in that order; MetricTwins and
 * SampleFileNames thin out its list by comparing names without case. FindSampleFile does not
 * consult the tables: it resolves a name against the folder it is given.
 */
#include "geometry/sample_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

// Compares the text, not the pointers. Both names must be non-null, since a std::string cannot be
// made from a null pointer; NamedFiles leaves out the entries without a file, so MetricTwins can
// call this on everything it gets from there.
bool tSampleName::OneName() const { return std::string(Metric) == Standard; }

namespace {

// The metric name comes first, matching the member order of tSampleName. Both parameters have the
// same type, so swapped arguments would still compile and each unit system would then open the
// other's file.
constexpr tSampleName Pair(const char* metric, const char* standard) { return {metric, standard}; }
// Puts one name in both members, so For returns it whatever the unit flag and OneName is true,
// which keeps the file out of MetricTwins.
constexpr tSampleName One(const char* name) { return {name, name}; }

// Rows of one submenu are tied together by nothing but this caption; a shared constant keeps the
// text identical in the four rows that use it.
constexpr const char* kFiveLink = "&5-link independent";
constexpr const char* kSteeringLink = "Double A-arm with &Steering Link to A-arm";

// The row count is written by hand. Too many rows fail to compile, but too few leave empty rows at
// the end with null names and DemoNumber 0, which NamedFiles would take for files; change the
// count together with the rows. The two solid-axle fronts have an empty File and a nonzero
// DemoNumber, so test DemoNumber before calling File.For. MultiMacDemo.gem appears in two rows
// with two different metric names, which matters to MetricTwins.
constexpr std::array<tNewTemplate, 33> kNewTemplates{{
    {"&Standard double A-arm", "", "NewStandardMenuClick", Pair("CoilDemoMetric.gem", "CoilDemo.gem"), 0},
    {"&Rocker-arm double A-arm", "", "NewRockerArmMenuClick", Pair("RockDemoMetric.gem", "RockDemo.gem"), 0},
    {"&Pull-rod double A-arm", "", "NewPullRodMenuClick", Pair("PullDemoMetric.gem", "PullDemo.gem"), 0},
    {"P&ush-rod double A-arm", "", "NewPushRodMenuClick", Pair("PushDemoMetric.gem", "PushDemo.gem"), 0},
    {"Mo&noshock double A-arm", "", "NewMonoshockMenuClick", Pair("MonoDemoMetric.gem", "MonoDemo.gem"), 0},
    {"&Drag-link stock car", "", "NewDragLinkMenuClick", Pair("DragDemoMetric.gem", "DragDemo.gem"), 0},
    {"Pitman-arm steering", "", "NewPitmanArmMenuClick", Pair("PitmanArmDemoMetric.gem", "PitmanArmDemo.gem"), 0},
    {"&MacPherson Strut", "", "NewMacPhersonMenuClick", Pair("MacDemosMetric.gem", "MacDemos.gem"), 0},
    {"Multi-Link MacPherson Strut", "", "NewMultiMacDemoClick", Pair("MultiMacDemoMetric.gem", "MultiMacDemo.gem"),
     0},
    {"&Upper A-arm", kFiveLink, "NewFiveLinkUpperMenuClick",
     Pair("FiveLinkUpperMetricDemo.gem", "FiveLinkUpperDemo.gem"), 0},
    {"&Lower A-arm", kFiveLink, "NewFiveLinkLowerMenuClick",
     Pair("FiveLinkLowerMetricDemo.gem", "FiveLinkLowerDemo.gem"), 0},
    {"&True 5-link", kFiveLink, "NewFiveLinkTrueMenuClick", Pair("FiveLinkIndepDemoMetric.gem", "FiveLinkIndepDemo.gem"),
     0},
    {"&Multi-Link MacPherson", kFiveLink, "NewMultiMacphersonMenuClick",
     Pair("MultiMacMetricDemo.gem", "MultiMacDemo.gem"), 0},
    {"Link to &Lower Forward", kSteeringLink, "NewAarmLowerForwardMenuClick",
     Pair("SteerLinkLowerForwardDemoMetric.gem", "SteerLinkLowerForwardDemo.gem"), 0},
    {"Link to Lower &Rearward", kSteeringLink, "NewAarmLowerRearwardMenuClick",
     Pair("SteerLinkLowerRearwardDemoMetric.gem", "SteerLinkLowerRearwardDemo.gem"), 0},
    {"Link to &Upper Forward", kSteeringLink, "NewAarmUpperForwardMenuClick",
     Pair("SteerLinkUpperForwardDemoMetric.gem", "SteerLinkUpperForwardDemo.gem"), 0},
    {"Link to Upper Rearward", kSteeringLink, "NewAarmUpperRearwardMenuClick",
     Pair("SteerLinkUpperRearwardDemoMetric.gem", "SteerLinkUpperRearwardDemo.gem"), 0},
    {"Trailing &Link or Semi-Trailing Link", "", "NewTrailLinkMenuClick",
     Pair("TrailingLinkDemoMetric.gem", "TrailingLinkDemo.gem"), 0},
    {"Trailing &Arm", "", "NewTrailArmMenuClick", Pair("TrailingArmDemoMetric.gem", "TrailingArmDemo.gem"), 0},
    {"&H-arm independent suspension", "", "NewHarmIndepMenuClick", Pair("HarmDemoMetric.GEM", "HarmDemo.GEM"), 0},
    {"&Truck-arm rear suspension", "", "NewTruckArmMenuClick", Pair("TruckArmDemoMetric.gem", "TruckArmDemo.gem"), 0},
    {"&3-link solid rear axle", "", "NewThreeLinkRearMenuClick",
     Pair("ThreeLinkRearDemoMetric.gem", "ThreeLinkRearDemo.gem"), 0},
    {"&4-link solid rear axle", "", "NewFourLinkRearMenuClick",
     Pair("FourLinkRearDemoMetric.gem", "FourLinkRearDemo.gem"), 0},
    {"4-link &No-lateral link", "", "NewFourLinkNoLatMenuClick",
     Pair("FourLinkNoLatDemoMetric.gem", "FourLinkNoLatDemo.gem"), 0},
    {"Torque Tube solid axle", "", "NewTorqueTubeClick", Pair("TorqueTubeDemoMetric.gem", "TorqueTubeDemo.gem"), 0},
    {"Torque-arm with two links", "", "NewTorqueArmClick", Pair("TorqueArmDemoMetric.gem", "TorqueArmDemo.gem"), 0},
    {"Twist and Bend Axle", "", "NewTwistBendAxleClick",
     Pair("FourLinkBendAxleDemoMetric.gem", "FourLinkBendAxleDemo.gem"), 0},
    {"Solid-Axle Front with Steering", "", "NewSolidFrontMenuClick", {}, 88},
    {"Solid-Axle Front with Pitman-Arm steering", "", "NewSolidFrontPitmanClick", {}, 89},
    {"&Watts on Chassis vertical", "", "NewWattsChassisMenuClick",
     Pair("WattsChassisDemoMetric.gem", "WattsChassisDemo.gem"), 0},
    {"Watts-on-Chassis horizontal", "", "NewWattsChassisHorizontalMenuClick",
     Pair("WattsChassisHorizDemoMetric.gem", "WattsChassisHorizDemo.gem"), 0},
    {"Watts on &Axle vertical", "", "NewWattsAxleMenuClick", Pair("WattsOnAxleDemoMetric.gem", "WattsOnAxleDemo.gem"),
     0},
    {"Watts-on-Axle horizontal", "", "NewWattsAxleHorizontalMenuClick",
     Pair("WattsOnAxleHorizDemoMetric.gem", "WattsOnAxleHorizDemo.gem"), 0},
}};

using K = tSampleStepKind;

// The short builders fill just the members their kind of step uses; the rest keep their defaults,
// so File.Standard stays null in a step that opens no sample file.
tSampleStep P(int preset) { return {K::Prologue, preset}; }
// The 0 is the unused Value, needed to reach File by position. A set may repeat this step to load
// several front files: set 2 opens CoilDemo and then CoilZero.
tSampleStep G(tSampleName file) { return {K::Front, 0, file}; }
// Sets 51 to 57 and 61 to 64 load their second geometry this way, whereas sets 4, 6 and 26 load it
// with G after a FrontRearLayout step.
tSampleStep R(tSampleName file) { return {K::Rear, 0, file}; }
// The numbers 88 and 89 used in the sets are the same ones kNewTemplates holds in DemoNumber for
// the two solid-axle fronts.
tSampleStep D(int demo) { return {K::Demo, demo}; }
tSampleStep Path(tSampleName file) { return {K::Path, 0, file}; }
tSampleStep Step(K kind) { return {kind}; }
// The step keeps the pointer and does not copy the text, so pass a string literal or something
// else that outlives the table.
tSampleStep Text(K kind, const char* text) { return {kind, 0, {}, text}; }

// The files several sets open.
const tSampleName kCoilDemo = Pair("CoilDemoMetric.GEM", "CoilDemo.GEM");
const tSampleName kDemoDrop = Pair("DemoDropMetric.GEM", "DemoDrop.GEM");
const tSampleName kDemoUbar = Pair("DemoUbarMetric.GEM", "DemoUbar.GEM");
// Spelled with .GEM here and with .gem in kNewTemplates. Such differences are why the list
// functions fold case before comparing, and why FindSampleFile has a fallback for file systems
// that distinguish case.
const tSampleName kTruckArm = Pair("TruckArmDemoMetric.GEM", "TruckArmDemo.GEM");
// The standard motion path of the sets.
const tSampleStep T = Path(Pair("Demo1metric.PTH", "Demo1.PTH"));
// The map's file name travels in Text, not in File, so it has no metric twin and does not change
// with the unit flag.
const tSampleStep kMap = Text(K::Map, "DemoMap.MAP");

// The rear-axle sets and the dirt-track sets compare lengths, not steering: the steering
// input is a steering-wheel angle through the box.
const tSampleStep kBoxRatio = Step(K::BoxRatio);

// Sets are listed in an order of their own, not by number, so look one up with FindDemoSet and
// never by index. Steps run in the order written: the geometry steps come before the path, and set
// 12 puts its warning ahead of everything else. Sets 13 and 14 have no path step, and sets 7 and 9
// bring their own path instead of T.
const std::vector<tDemoSet>& BuildDemoSets() {
  // Built at the first call and constant from then on, so pointers and references into it stay
  // valid while the program runs. T, kBoxRatio and kMap are copied in at that moment and are
  // themselves set during start-up, so the first call must not come from the static initialiser of
  // another source file.
  static const std::vector<tDemoSet> sets{
      {"&Standard demo", "DemoPopupSingleClick", 1, false, {P(1), G(kCoilDemo), T}},
      {"&Compare two Standard files", "DemoPopupCompareClick", 2, false,
       {P(1), G(kCoilDemo), G(Pair("CoilZeroMetric.GEM", "CoilZero.GEM")), T}},
      {"Roll Center control", "DemoPopupRollCenterClick", 9, false,
       {P(8), G(Pair("RollCenterDemoMetric.GEM", "RollCenterDemo.GEM")),
        G(Pair("RollCenterZeroMetric.GEM", "RollCenterZero.GEM")), Step(K::RollCentreGraphs),
        Path(Pair("Rotate2xMetric.PTH", "Rotate2x.PTH"))}},
      {"&Ride iteration demo", "DemoPopupRideIterationClick", 3, false,
       {P(1), G(kCoilDemo), T, Step(K::RideIteration)}},
      {"Ac&kermann demo", "DemoPopupAckermannClick", 7, false,
       {P(4), G(Pair("AckDemoMetric.GEM", "AckDemo.GEM")), G(Pair("AckDemo2Metric.GEM", "AckDemo2.GEM")),
        Path(Pair("DemoAckMetric.PTH", "DemoAck.PTH")), Step(K::AckermannTable)}},
      {"&Drop-Snout stock car", "DemoPopupDropSnoutClick", 11, false, {P(2), G(kDemoDrop), T}},
      {"&Another stock car", "DemoPopupStockCarClick", 12, false,
       {Text(K::Warning, "Warning: There are problems with this demo."),
        G(Pair("DemoStokMetric.GEM", "DemoStok.GEM")), P(2), T}},
      {"Fi&xture demo", "DemoPopupFixtureClick", 13, false,
       {P(2), G(Pair("DemoFixtureMetric.GEM", "DemoFixture.GEM"))}},
      {"Calculate forces", "DemoPopupForcesClick", 14, false, {P(7), G(kCoilDemo), Step(K::ForceVectors)}},
      {"3rd spring with &U-bar", "DemoPopupUbarClick", 21, false, {P(3), G(kDemoUbar), T}},
      {"3rd spring with T-bar", "DemoPopupTbarClick", 22, false,
       {P(3), G(Pair("DemoTbarMetric.GEM", "DemoTbar.GEM")), T}},
      {"&Formula car with Push-rod", "DemoPopupPushRodClick", 23, false,
       {P(3), G(Pair("PushDemoMetric.GEM", "PushDemo.GEM")), T}},
      {"Cross-Rocker 3rd Spring", "DemoPopupCrossRockerClick", 40, false,
       {P(3), G(Pair("CrossDemoMetric.GEM", "CrossDemo.GEM")), T}},
      {"Mo&noshock with Push-rod", "DemoPopupMonoshockClick", 27, false,
       {P(3), G(Pair("MonoDemoMetric.GEM", "MonoDemo.GEM")), T}},
      {"Trailing-Link or Semi-Trailing Link", "DemoPopupTrailingLinkClick", 31, false,
       {P(3), G(Pair("TrailingLinkDemoMetric.GEM", "TrailingLinkDemo.GEM")), kBoxRatio, T}},
      {"Trailing-Arm", "DemoPopupTrailingArmClick", 33, false,
       {P(3), G(Pair("TrailingArmDemoMetric.GEM", "TrailingArmDemo.GEM")), kBoxRatio, T}},
      {"&Truck-arm rear (stock car)", "DemoPopupTruckArmClick", 41, false, {P(2), G(kTruckArm), T}},
      {"&3-link rear (solid axle)", "DemoPopupThreeLinkClick", 42, false,
       {P(2), G(Pair("ThreeLinkRearDemoMetric.GEM", "ThreeLinkRearDemo.GEM")), T}},
      {"&4-link rear (solid axle)", "DemoPopupFourLinkClick", 43, false,
       {P(2), G(Pair("FourLinkRearDemoMetric.GEM", "FourLinkRearDemo.GEM")), T}},
      {"&H-Arm independent rear", "DemoPopupHarmClick", 32, false,
       {P(3), G(Pair("HarmDemoMetric.GEM", "HarmDemo.GEM")), kBoxRatio, T}},
      {"Torque-Arm Four-Link", "DemoPopupTorqueArmClick", 44, false,
       {P(2), G(Pair("TorqueArmDemoMetric.gem", "TorqueArmDemo.gem")), T}},
      {"Twist and Bend 4-link", "DemoPopupTwistBendClick", 45, false,
       {P(2), G(Pair("FourLinkBendAxleDemoMetric.gem", "FourLinkBendAxleDemo.gem")), T}},
      {"Solid-Axle Front with Steering", "DemoPopupSolidFrontClick", 46, false, {P(2), D(88), T}},
      {"Solid-axle Front with Pitman-Arm Steering", "DemoPopupSolidFrontPitmanClick", 47, false, {P(2), D(89), T}},
      {"&Bird Cage 4-link", "DemoPopupBirdcage1Click", 34, false,
       {P(9), G(Pair("Birdcage1DemoMetric.GEM", "Birdcage1Demo.GEM")), kBoxRatio, T}},
      {"Bird Cage Swing-Arm", "DemoPopupBirdcage2Click", 35, false,
       {P(9), G(Pair("Birdcage2DemoMetric.GEM", "Birdcage2Demo.GEM")), kBoxRatio, T}},
      {"Bird Cage Fore-aft", "DemoPopupBirdcage3Click", 36, false,
       {P(9), G(Pair("Birdcage3DemoMetric.GEM", "Birdcage3Demo.GEM")), kBoxRatio, T}},
      {"Dirt-Track 3-link rear suspension", "DemoPopupDirtThreeLinkClick", 38, false,
       {P(3), G(Pair("Birdcage4DemoMetric.GEM", "Birdcage4Demo.GEM")), kBoxRatio, T}},
      {"Dirt-Track No-Lateral 4-link rear", "DemoPopupDirtNoLateralClick", 39, false,
       {P(3), G(Pair("DemoDirtNoLateralMetric.GEM", "DemoDirtNoLateral.GEM")), kBoxRatio, T}},
      {"Dirt-Track front suspension", "DemoPopupDirtFrontClick", 37, false,
       {P(10), G(Pair("DemoDirtFrontMetric.GEM", "DemoDirtFront.GEM")), kBoxRatio, T}},
      {"&5-link independent", "DemoPopupFiveLinkClick", 24, false,
       {P(3), G(Pair("FiveLinkIndepDemoMetric.GEM", "FiveLinkIndepDemo.GEM")), T}},
      {"&MacPherson Strut", "DemoPopupMacPhersonClick", 5, false,
       {P(1), G(Pair("MacDemosMetric.GEM", "MacDemos.GEM")), T}},
      {"Pitman-Arm steering", "DemoPopupPitmanArmClick", 10, false,
       {P(1), G(Pair("PitmanArmDemoMetric.gem", "PitmanArmDemo.GEM")), T}},
      {"Front and Rear: Stock Car", "DemoPopupFrontRearStockClick", 4, false,
       {P(1), G(kCoilDemo), Step(K::FrontRearLayout), G(kTruckArm), T}},
      {"Front and Rear: Formula car", "DemoPopupFrontRearFormulaClick", 6, false,
       {P(1), G(kCoilDemo), Step(K::FrontRearLayout), G(Pair("CoilRearMetric.GEM", "CoilRear.GEM")), T}},
      {"T&ire Squish", "DemoPopupTireSquishClick", 8, false, {P(5), G(Pair("DemoTireMetric.GEM", "DemoTire.GEM")), T}},
      {"Data and Ma&p", "DemoPopupDataMapClick", 25, false, {P(3), G(kDemoUbar), T, kMap}},
      {"Trade Sho&w", "DemoPopupTradeShowClick", 26, false,
       {P(3), G(kDemoUbar), Step(K::FrontRearLayout), G(kTruckArm), Step(K::MapReplayWrap), T, kMap}},
      {"Vehicle Dynamics #&1 - Coil and Truck-Arm", "DemoPopupVehDyn1Click", 51, false,
       {P(6), G(kCoilDemo), R(kTruckArm), T}},
      {"Vehicle Dynamics #&2 - Drag-Link and Truck-Arm", "DemoPopupVehDyn2Click", 52, false,
       {P(6), G(kDemoDrop), R(Pair("ThreeLinkRearDemoMetric.GEM", "ThreeLinkRearDemo.GEM")), T}},
      {"Vehicle Dynamics #3 - Double A-arm front and rear", "DemoPopupVehDyn3Click", 53, false,
       {P(6), G(kCoilDemo), R(kDemoUbar), T}},
      {"Vehicle Dynamics #4 - Test case", "DemoPopupVehDyn4Click", 54, false,
       {P(6), G(One("TestCaseFront.gem")), R(One("TestCaseRear.gem")), T}},
      {"Vehicle Dynamics #&5 - Published test case", "DemoPopupVehDyn5Click", 55, true,
       {P(6), G(One("PublishedCaseFront.gem")), R(One("PublishedCaseRear.gem")), T}},
      {"Vehicle Dynamics #&6 - Tarvix2 test case", "DemoPopupVehDyn6Click", 56, true,
       {P(6), G(One("SarovelFront.GEM")), R(One("SarovelRear.GEM")), T}},
      {"Vehicle Dynamics #&7 - Tarvix2 test case with Anti", "DemoPopupVehDyn7Click", 57, true,
       {P(6), G(One("SarovelFront2.GEM")), R(One("SarovelRear2.GEM")), T}},
      {"Vrek #&1 - Symmetrical chassis", "DemoPopupVehDynVrek1Click", 61, false,
       {P(6), G(One("Vrek Symmetrical chassis.gem")), R(One("Vrek Symmetrical Rear.gem")), T}},
      {"Vrek #&2 - Open Wheel", "DemoPopupVehDynVrek2Click", 62, false,
       {P(6), G(One("Vrek Open Wheel front.gem")), R(One("Vrek Open Wheel rear.gem")), T}},
      {"Vrek #&3 - Stock Car", "DemoPopupVehDynVrek3Click", 63, false,
       {P(6), G(One("Vrek Stock Car front.gem")), R(One("Vrek Stock Car rear.gem")), T}},
      {"Vrek #&4 - Short Track", "DemoPopupVehDynVrek4Click", 64, false,
       {P(6), G(One("Vrek Short Track front.gem")), R(One("Vrek Short Track rear.gem")), T}},
      {"Vehicle Dynamics #&9 - future", "DemoPopupVehDyn9Click", -1, false,
       {Text(K::Notice, "VehDyn #9 for future development")}},
  };
  return sets;
}

// Samples 8 and 9 fill Rear; samples 3, 5 and 7 name a rear file in Front, so it is loaded as the
// front geometry. The names are plain strings without a metric variant, and NamedFiles wraps them
// with One. Several files occur twice here and again in sets 61 to 64, so a list of files has to
// drop repeats.
constexpr std::array<tCourseSample, 9> kCourseSamples{{
    {"Vrek &1 Symmetrical Chassis", 1, "Vrek Symmetrical chassis.gem", nullptr},
    {"Vrek &2 Short Track front", 2, "Vrek Short Track front.gem", nullptr},
    {"Vrek &3 Short Track rear", 3, "Vrek Short Track rear.gem", nullptr},
    {"Vrek &4 Open Wheel front", 4, "Vrek Open Wheel front.gem", nullptr},
    {"Vrek &5 Open Wheel rear", 5, "Vrek Open Wheel rear.gem", nullptr},
    {"Vrek &6 Stock Car front", 6, "Vrek Stock Car front.gem", nullptr},
    {"Vrek &7 Stock Car rear", 7, "Vrek Stock Car rear.gem", nullptr},
    {"Vrek &8 Short Track front and rear", 8, "Vrek Short Track front.gem", "Vrek Short Track rear.gem"},
    {"Vrek &9 Open Wheel front and rear", 9, "Vrek Open Wheel front.gem", "Vrek Open Wheel rear.gem"},
}};

// Works byte by byte on its own copy. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char can hold for bytes above 127.
// "PitmanArmDemo.GEM" becomes "pitmanarmdemo.gem".
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Every name the tables give a file, in table order.
std::vector<tSampleName> NamedFiles() {
  // Repeats are kept; callers remove them by their own key. Since the first occurrence wins there,
  // the order of the loops decides which spelling survives: the New templates come before the
  // sets.
  std::vector<tSampleName> names;
  // A nonzero DemoNumber marks a row whose File is empty; taking it would hand null names to the
  // callers.
  for (const tNewTemplate& entry : kNewTemplates)
    if (entry.DemoNumber == 0) names.push_back(entry.File);
  for (const tDemoSet& set : BuildDemoSets())
    for (const tSampleStep& step : set.Steps)
      if (step.File.Standard) names.push_back(step.File);
  // kRearTemplates is not walked: each file it names also stands in kNewTemplates. A rear template
  // with a file of its own would need a loop here to be listed.
  for (const tCourseSample& sample : kCourseSamples) {
    names.push_back(One(sample.Front));
    if (sample.Rear) names.push_back(One(sample.Rear));
  }
  return names;
}

}  // namespace

// The span views the static array without copying it, so it stays valid for the whole run.
std::span<const tNewTemplate> NewTemplates() { return kNewTemplates; }

namespace {

// Readable values for AsFront, which is true for the four Watt's-link rows.
constexpr bool kRear = false, kFront = true;
// The three five-link handlers share the FiveLinkIndepDemo template, so a file does not identify
// its row; the handler does. As with kNewTemplates, the count must match the rows.
constexpr std::array<tRearTemplate, 20> kRearTemplates{{
    {"GeoRearNewCoilOverMenuClick", Pair("CoilDemoMetric.gem", "CoilDemo.gem"), kRear},
    {"GeoRearNewRockerArmMenuClick", Pair("RockDemoMetric.gem", "RockDemo.gem"), kRear},
    {"GeoRearNewPullRodMenuClick", Pair("PullDemoMetric.gem", "PullDemo.gem"), kRear},
    {"GeoRearNewPushRodMenuClick", Pair("PushDemoMetric.gem", "PushDemo.gem"), kRear},
    {"GeoRearNewMonoshockMenuClick", Pair("MonoDemoMetric.gem", "MonoDemo.gem"), kRear},
    {"GeoRearNewDragLinkMenuClick", Pair("DragDemoMetric.gem", "DragDemo.gem"), kRear},
    {"GeoRearNewMacPhersonMenuClick", Pair("MacDemosMetric.gem", "MacDemos.gem"), kRear},
    {"GeoRearNewFiveLinkUpperMenuClick", Pair("FiveLinkIndepDemoMetric.gem", "FiveLinkIndepDemo.gem"), kRear},
    {"GeoRearNewFiveLinkLowerMenuClick", Pair("FiveLinkIndepDemoMetric.gem", "FiveLinkIndepDemo.gem"), kRear},
    {"GeoRearNewFiveLinkTrueMenuClick", Pair("FiveLinkIndepDemoMetric.gem", "FiveLinkIndepDemo.gem"), kRear},
    {"GeoRearNewTrailLinkMenuClick", Pair("TrailingLinkDemoMetric.gem", "TrailingLinkDemo.gem"), kRear},
    // The trailing-arm template of Files > New serves the rear as well.
    {"GeoRearNewTrailArmMenuClick", Pair("TrailingArmDemoMetric.gem", "TrailingArmDemo.gem"), kRear},
    {"GeoRearNewTruckArmMenuClick", Pair("TruckArmDemoMetric.gem", "TruckArmDemo.gem"), kRear},
    {"GeoRearNewThreeLinkMenuClick", Pair("ThreeLinkRearDemoMetric.gem", "ThreeLinkRearDemo.gem"), kRear},
    {"GeoRearNewFourLinkRearMenuClick", Pair("FourLinkRearDemoMetric.gem", "FourLinkRearDemo.gem"), kRear},
    {"GeoRearNewFourLinkNoLatMenuClick", Pair("FourLinkNoLatDemoMetric.gem", "FourLinkNoLatDemo.gem"), kRear},
    {"GeoRearNewWattsChassisMenuClick", Pair("WattsChassisDemoMetric.gem", "WattsChassisDemo.gem"), kFront},
    {"GeoRearNewWattsChassisHorizontalMenuClick", Pair("WattsChassisHorizDemoMetric.gem", "WattsChassisHorizDemo.gem"),
     kFront},
    {"GeoRearNewWattsAxleMenuClick", Pair("WattsOnAxleDemoMetric.gem", "WattsOnAxleDemo.gem"), kFront},
    {"GeoRearNewWattsAxleHorizontalMenuClick", Pair("WattsOnAxleHorizDemoMetric.gem", "WattsOnAxleHorizDemo.gem"),
     kFront},
}};

}  // namespace

std::span<const tRearTemplate> RearTemplates() { return kRearTemplates; }

const std::vector<tDemoSet>& DemoSets() { return BuildDemoSets(); }

// A linear search that returns the first match, hidden sets included: 55 gives a set whose Hidden
// flag is true, which the caller must check if it matters. Passing -1 does not mean "none"; it
// finds the set that just shows a notice.
const tDemoSet* FindDemoSet(int set) {
  for (const tDemoSet& entry : BuildDemoSets())
    if (entry.Set == set) return &entry;
  return nullptr;
}

std::span<const tCourseSample> CourseSamples() { return kCourseSamples; }

// The number is not checked against the table; 8 gives "VantelPopup8Click".
std::string CourseSampleHandler(int n) { return "VantelPopup" + std::to_string(n) + "Click"; }

// The result is made by plain concatenation, so programDir must end with a path separator or be
// empty. When empty, the current folder is searched and the bare name is returned.
std::string FindSampleFile(const std::string& programDir, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path folder(programDir.empty() ? "." : programDir);
  // With an error code the file system calls report failure instead of throwing. A folder that
  // cannot be read ends the loop at once, and the name comes back as given.
  std::error_code error;
  // An exact hit wins before any scan, even if another file differs from it only in case.
  if (fs::exists(folder / name, error)) return programDir + name;
  std::string found;
  int matches = 0;
  const std::string wanted = Lower(name);
  // Reached when the exact name is absent. With "CoilDemo.GEM" wanted and "CoilDemo.gem" on a
  // case-sensitive disk, the scan counts one match and returns the name as the disk spells it.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string candidate = entry->path().filename().string();
    if (Lower(candidate) == wanted) ++matches, found = candidate;
  }
  // Two files that differ only in case: neither is the one meant.
  return matches == 1 ? programDir + found : programDir + name;
}

std::vector<tSampleName> MetricTwins() {
  std::vector<tSampleName> twins;
  for (const tSampleName& name : NamedFiles()) {
    if (name.OneName()) continue;
    // The key is the metric name, not the standard one: MultiMacDemo.gem must appear twice, once
    // for MultiMacDemoMetric.gem and once for MultiMacMetricDemo.gem, or one of the twins would be
    // lost.
    const auto sameMetric = [&](const tSampleName& twin) { return Lower(twin.Metric) == Lower(name.Metric); };
    if (std::none_of(twins.begin(), twins.end(), sameMetric)) twins.push_back(name);
  }
  return twins;
}

std::vector<std::string> SampleFileNames() {
  std::vector<std::string> files;
  for (const tSampleName& name : NamedFiles()) {
    // For a single-named sample both turns give the same text, and the second is dropped by the
    // test below. MultiMacDemo.gem is listed once here, beside its two metric names.
    for (const char* file : {name.Standard, name.Metric}) {
      const auto same = [&](const std::string& known) { return Lower(known) == Lower(file); };
      if (std::none_of(files.begin(), files.end(), same)) files.emplace_back(file);
    }
  }
  return files;
}
