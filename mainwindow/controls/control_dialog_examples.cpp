/*
 * Keeps a table of teaching examples and applies one of them to a display options record.
 * ApplyExample first lays down a value package and a parts package, then runs the example's own
 * function over them, so a row names only what it sets on top. A row's position is the item number
 * shared by ExampleItems and ApplyExample, and the definition number it yields is the key for
 * ExampleHelpContext.
 */
#include "mainwindow/controls/control_dialog_examples.h"

#include <map>

#include "mainwindow/controls/control_dialog_parts.h"
#include "mainwindow/controls/control_dialog_tabs.h"

namespace {

using R = TGeoDisplayOptionsRecord;

// One row of the table. The last field is a plain function pointer, so the lambdas in the table
// cannot capture anything.
struct tExample {
  const char* item;
  int definition;
  const char* highlight;
  void (*show)(R&);  // what the example switches on over the packages
};

void Nothing(R&) {}
// Sets the option to 1 whatever the packages left in it.
void DrawnAlone(int R::*option, R& o) { o.*option = 1; }
// Shared by the roll centre example and both jacking examples, which add their force values to it.
void RollCentre(R& o) {
  o.vIC = 1, o.vRC = 1;
  DrawnAlone(&R::SketchOption_IC, o);
  DrawnAlone(&R::SketchOption_RC, o);
}
void SwingArm(R& o) {
  o.vSVSA = 1;
  DrawnAlone(&R::SketchOption_SVSA, o);
}

// The order matters: callers pass an index into this table and kMaximumExample names its last row,
// so inserting or moving a row means checking that constant.
const std::vector<tExample>& Examples() {
  static const std::vector<tExample> examples{
      {"&None", 0, "", Nothing},
      {"&Minimal", 0, "", Nothing},
      {"&Camber", 2, "", [](R& o) { o.vCamber = 1, o.pKingpin.On = true; }},
      {"&Scrub", 3, "", [](R& o) { o.vScrub = 1, o.vNetSc = 1; }},
      {"&Instant Center", 4, "IC",
       [](R& o) {
         o.vIC = 1;
         DrawnAlone(&R::SketchOption_IC, o);
       }},
      {"&Roll Center", 5, "Roll", RollCentre},
      {"&Kingpin / Kingpin Offset", 6, "King", [](R& o) { o.vKingpin = 1, o.pKingpin.On = true; }},
      {"Cast&er / Caster Trail", 7, "King", [](R& o) { o.vCaster = 1, o.pKingpin.On = true; }},
      {"&Toe steer / Net Steer", 8, "", [](R& o) { o.vSteer = 1, o.vNetSt = 1, o.pKingpin.On = true; }},
      {"Ackerman", 9, "Ackerman", [](R& o) { DrawnAlone(&R::SketchOption_Ack, o); }},
      {"S&ide-View Swing-Arm", 10, "SVSA", SwingArm},
      {"&Outboard Anti-Dive / Anti-Squat", 11, "SVSA",
       [](R& o) {
         SwingArm(o);
         o.vAntiO = 1;
       }},
      {"I&nboard Anti-Dive / Anti-Squat", 12, "SVSA",
       [](R& o) {
         SwingArm(o);
         o.vAntiI = 1;
       }},
      {"Spring Travel/motion ratio", 13, "Spring",
       [](R& o) {
         o.vSecond = true, o.vData = 1;
         SwitchPartOption(o.SketchOption_Spring, true);
       }},
      {"Shock travel/motion ratio", 14, "Shock",
       [](R& o) {
         o.vSecond = true, o.vSpring = 1, o.vShock = 1;
         SwitchPartOption(o.SketchOption_Spring, true);
         SwitchPartOption(o.SketchOption_Shock, true);
       }},
      {"Data Pot/motion ratio", 15, "Poten",
       [](R& o) {
         o.vSecond = true, o.vSpring = 1, o.vShock = 1, o.vData = 1;
         SwitchPartOption(o.SketchOption_Spring, true);
         SwitchPartOption(o.SketchOption_Shock, true);
         SwitchPartOption(o.SketchOption_DataPot, true);
       }},
      {"S&waybar", 16, "Arb", [](R& o) { o.vBar = 1; }},
      {"&3rd spring", 17, "Arb", [](R& o) { o.vBar = 1, o.vThird = 1; }},
      {"&Halfshaft / Driveshaft", 18, "Half",
       [](R& o) {
         o.vPlunge = 1;
         DrawnAlone(&R::SketchOption_Plunge, o);
       }},
      {"&Jacking force / Incline", 19, "Roll",
       [](R& o) {
         // The two jacking examples give vJack and vJaIn opposite values. The 0 is written as
         // well, so the choice does not depend on what the package left there.
         o.vJack = 0, o.vJaIn = 1, o.vPiSim = 1, o.vFAS = 1;
         RollCentre(o);
       }},
      {"Force-Based / Jacking CG", 20, "Roll",
       [](R& o) {
         o.vJack = 1, o.vJaIn = 0, o.vPiSim = 1, o.vFAS = 1;
         RollCentre(o);
       }},
      {"Ma&ximum", 0, "", Nothing},
  };
  return examples;
}

// Counted from 0, the last of 22 rows, and the one example laid over the maximum packages.
constexpr int kMaximumExample = 21;

}  // namespace

const std::vector<std::string>& ExampleItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> texts;
    // Copied in table order, so a position in this list can be handed straight to ApplyExample.
    for (const tExample& example : Examples()) texts.emplace_back(example.item);
    return texts;
  }();
  return items;
}

int ApplyExample(int item, TGeoDisplayOptionsRecord& o) {
  const auto& examples = Examples();
  // An item outside the table, such as -1, leaves the options untouched. Its answer 0 is the same
  // as that of an example without a definition, so the caller cannot tell the two apart.
  if (item < 0 || item >= static_cast<int>(examples.size())) return 0;
  const tExample& example = examples[static_cast<std::size_t>(item)];
  const char* package = item == kMaximumExample ? "Maximum" : "Minimum";
  ApplyValuePackage(package, o);
  ApplyPartsPackage(package, o);
  example.show(o);
  o.Highlight = HighlightText(example.highlight);
  return example.definition;
}

std::optional<int> ExampleHelpContext(int definition) {
  // Definition 0 has a topic of its own, while 20, the force-based jacking example, has none and
  // gives nullopt.
  static const std::map<int, int> contexts{{0, 2115},  {2, 6001},  {3, 6004},  {4, 6010},  {5, 6011},
                                           {6, 6031},  {7, 6030},  {8, 6002},  {9, 6032},  {10, 6020},
                                           {11, 6021}, {12, 6022}, {13, 6040}, {14, 6041}, {15, 6042},
                                           {16, 6043}, {17, 6044}, {18, 6050}, {19, 6014}};
  const auto found = contexts.find(definition);
  if (found == contexts.end()) return std::nullopt;
  return found->second;
}
