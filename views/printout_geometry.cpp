/*
 * Lays out a whole printout as an ordered series of headings, value lines and flushes, where a
 * section function chooses line codes and the form line of each. Control runs from FancyPrint or
 * FancyParts through Header and the section functions to a tPrintoutWriter, which hands the codes
 * to PrepareVariable to be turned into text. Spacing and the kingpin lines depend on state kept
 * outside the writer, so the order of the calls is part of the layout. Left-side sections depend
 * on Want_Asymmetric and mostly use point codes 100 above the right ones.
 */
#include "views/printout_geometry.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "core/date_time_value.h"
#include "geometry/arm_design.h"
#include "geometry/compare_geometry.h"
#include "geometry/design_kingpin.h"
#include "geometry/geometry_record.h"

namespace {

// Writes the value lines of one printout, numbering them for the unknown-code message.
class tPrintoutWriter {
public:
  // The writer keeps references to its three arguments and must not outlive them; FancyPrint and
  // FancyParts create it as a local for one run.
  tPrintoutWriter(const TSuspensionGeometryRecord& record, tTextLines& lines, const tPrintoutOptions& options)
      : record_(record), lines_(lines), options_(options) {}

  const TSuspensionGeometryRecord& Record() const { return record_; }
  tTextLines& Lines() { return lines_; }

  // Each pair is (line code, form line).
  void Values(std::initializer_list<std::pair<int, int>> items, int side = 1) {
    // The count is raised before use, so the first value is item 1, and it runs on through all
    // sections. PrepareVariable uses the side for special lines alone, because a point code
    // already tells its side.
    for (const auto& [code, formLine] : items) {
      PrepareVariable(record_, lines_, options_, {.Code = code, .FormLine = formLine, .Side = side, .Item = ++item_});
    }
  }
  void Heading(const std::string& text) { AddHeading(lines_, text); }
  void Line(const std::string& text) { lines_.push_back(text); }
  void Flush() { AddPendingLines(lines_); }
  // This fills the pending lines without touching lines_. The list is handed over in Flush, so a
  // Kingpin call is followed by a Flush before the next heading.
  void Kingpin(int side) { PrepareKingpinLines(record_, side); }
  void Notes() {
    Heading("Notes");
    for (const std::string& note : record_.Data_Description) Line(note);
  }

private:
  const TSuspensionGeometryRecord& record_;
  tTextLines& lines_;
  const tPrintoutOptions& options_;
  int item_ = 0;
};

void Header(tPrintoutWriter& w, const std::string& routine) {
  // PrintoutState is shared by all printouts and holds the form line that PrepareVariable compares
  // with, so it is started before the first value line is asked for.
  PrintoutState.Start();
  const TSuspensionGeometryRecord& r = w.Record();
  w.Line("O_GEOMTY  " + routine + "  " + r.Suspension_File_Name);
  w.Line("          OriginalFN  " + r.Original_File_Name);
  w.Line("          Description " + r.Description);
  w.Line("          Date & Time " + DateTimeText(DateTimeNow()));
}

void RearAxleSection(tPrintoutWriter& w) {
  const TSuspensionGeometryRecord& r = w.Record();
  w.Heading("Rearaxle Suspension");
  w.Values({{1, 1}, {5, 1}});
  if (!r.Truckarm_Type) w.Values({{9, 10}, {8, 1}});
  w.Flush();
  w.Values({{300, 26}, {301, 28}, {12, 1}, {13, 1}});
  w.Flush();
  if (r.WattsPivot_Type) {
    w.Line(r.WattsOnAxle_Type ? "Watts Link located on Axle" : "Watts Link located on Chassis");
    w.Values({{29, 1}, {30, 1}, {31, 1}, {32, 1}, {75, 1}, {76, 1}});
  }
  if (r.Want_Asymmetric) {
    w.Heading("Rearaxle Suspension Left side");
    w.Values({{101, 1}, {105, 1}});
    if (!r.Truckarm_Type) w.Values({{109, 10}, {108, 1}});
    w.Flush();
    // Codes 300 and 301 have no left twins, so side 2 selects their left values. Points 112 and
    // 113 carry their side in the code and go out in a call without it.
    w.Values({{300, 26}, {301, 28}}, 2);
    w.Values({{112, 1}, {113, 1}});
    w.Flush();
  }
  // A Watts link has already printed its own points above, so 72 and 71 are left out for it as
  // well as for an axle without lateral location.
  if (!r.NoLateral_Type && !r.WattsPivot_Type) w.Values({{72, 1}, {71, 1}});
}

void FiveLinkSection(tPrintoutWriter& w) {
  const TSuspensionGeometryRecord& r = w.Record();
  w.Heading(r.TrailingArm_Type ? "Trailing-Arm" : "Five-Link Independent");
  w.Values({{1, 1}, {2, 3}, {3, 6}, {73, 8}, {4, 11}, {5, 13}, {6, 16}, {74, 18}, {8, 21}, {9, 23}, {300, 26},
            {301, 28}});
  // PrepareKingpinLines returns at once for FiveLink_Type, so this call sets lines for a
  // trailing-arm record that is not also marked as five-link.
  w.Kingpin(1);
  w.Flush();
}

// The A-arm lines of one side up to the hub and contact lines; `twin` is 0 for the
// right points and 100 for the left twins.
void AarmLines(tPrintoutWriter& w, int side, int twin) {
  const TSuspensionGeometryRecord& r = w.Record();
  w.Values({{1 + twin, 1}, {2 + twin, 3}, {3 + twin, 5}});
  if (r.MultiLinkStrut_Type) {
    w.Values({{73 + twin, 7}});
    w.Heading("Multi-Link MacPherson Strut");
  }
  w.Values({{4 + twin, 8}, {5 + twin, 10}, {6 + twin, 12}});
  if (r.MacPherson_Type) {
    w.Values({{7 + twin, 14}});
    w.Heading("MacPherson Strut");
  }
  // The twin offset has no effect on special lines, so side must name the same side as twin: 1
  // with 0, 2 with 100.
  w.Values({{300, 15}, {301, 17}}, side);
  w.Values({{10 + twin, 12}, {12 + twin, 10}});
}

void AarmSection(tPrintoutWriter& w) {
  const TSuspensionGeometryRecord& r = w.Record();
  w.Heading("A-arm Suspension");
  AarmLines(w, 1, 0);
  w.Kingpin(1);
  w.Flush();
  if (r.Want_Asymmetric) {
    w.Heading("A-arm Suspension Left side");
    // The left lines are listed here and do not come from AarmLines, so a change made there does
    // not reach this section.
    w.Values({{101, 1}, {102, 3}, {103, 5}, {104, 8}, {105, 10}, {106, 12}});
    w.Values({{300, 15}, {301, 17}}, 2);
    w.Values({{110, 12}, {112, 10}});
    w.Kingpin(2);
    w.Flush();
  }
  w.Heading("Steering");
  w.Values({{8, 1}, {9, 3}});
  if (r.DragLink_Type) w.Values({{51, 6}, {52, 8}, {53, 10}, {54, 12}, {55, 14}});
  w.Values({{302, 18}});
  w.Flush();
  if (r.Want_Asymmetric) {
    w.Heading("Steering Left side");
    w.Values({{108, 1}, {109, 3}, {151, 6}, {152, 8}, {153, 10}, {154, 12}, {155, 14}});
    w.Flush();
  }
}

void AuxiliarySection(tPrintoutWriter& w) {
  const TSuspensionGeometryRecord& r = w.Record();
  if (!r.Want_Spring && !r.Want_Shock && !r.Want_Data_Pot) return;
  // Prints the wanted parts of one side, adding twin to the right codes, and flushes once at the
  // end. The record holds one attachment per part, not one per side, so the attachment lines go
  // with the right points and are not repeated for the left.
  const auto points = [&](int twin, bool attached) {
    if (r.Want_Spring) {
      w.Values({{27 + twin, 1}, {28 + twin, 3}});
      if (attached) AttachedToLine(r.Attach_Spring, "Spring", w.Lines());
    }
    if (r.Want_Shock) {
      w.Values({{61 + twin, 8}, {62 + twin, 10}});
      if (attached) AttachedToLine(r.Attach_Shock, "Shock", w.Lines());
    }
    if (r.Want_Data_Pot) {
      w.Values({{63 + twin, 15}, {64 + twin, 17}});
      if (attached) AttachedToLine(r.Attach_Poten, "Data Poten", w.Lines());
    }
    w.Flush();
  };
  w.Heading("Auxiliary");
  points(0, true);
  if (r.Want_Asymmetric) {
    w.Heading("Auxiliary Left side");
    points(kLeftTwinOffset, false);
  }
}

void SwaybarSection(tPrintoutWriter& w) {
  const TSuspensionGeometryRecord& r = w.Record();
  // The third spring is printed inside this section, so a file without a swaybar shows no third
  // spring either, whatever Want_Third_Spring says.
  if (!r.Want_Swaybar) return;
  w.Heading("Swaybar");
  w.Values({{33, 1}, {34, 3}, {35, 5}, {36, 7}});
  AttachedToLine(r.Attach_Swaybar, "Swaybar", w.Lines());
  if (r.Want_Third_Spring) {
    w.Heading("ThirdSpring");
    w.Values({{39, 9}, {40, 11}});
  }
  w.Flush();
  if (r.Want_Asymmetric) {
    w.Heading("Swaybar Left side");
    w.Values({{133, 1}, {134, 3}, {135, 5}, {136, 7}});
    if (r.Want_Third_Spring) {
      w.Heading("ThirdSpring left side");
      w.Values({{139, 9}, {140, 11}});
    }
    w.Flush();
  }
}

// A section of the right points and, for an asymmetric file, the same of their left twins.
void PairedSection(tPrintoutWriter& w, bool wanted, const std::string& heading,
                   std::initializer_list<std::pair<int, int>> items) {
  if (!wanted) return;
  w.Heading(heading);
  w.Values(items);
  w.Flush();
  if (!w.Record().Want_Asymmetric) return;
  w.Heading(heading + " Left side");
  // An initializer list cannot be filled at run time, so each left line goes out in a Values call
  // of its own: {29, 1} becomes {129, 1}. Spacing still works across these calls, because the last
  // form line is kept in PrintoutState.
  for (const auto& [code, formLine] : items) w.Values({{code + kLeftTwinOffset, formLine}});
  w.Flush();
}

void JigSection(tPrintoutWriter& w, int side, const std::string& sideText) {
  w.Heading("Jig Upright");
  // Jig codes are the same for both sides, so side alone decides which jig is read. An absent jig
  // still gets its lines, with blank fields.
  w.Values({{461, 1}, {462, 3}, {463, 5}}, side);
  w.Heading("Lower A-arm" + sideText);
  w.Values({{521, 1}, {522, 1}, {523, 1}}, side);
  w.Heading("Upper A-arm" + sideText);
  w.Values({{621, 1}, {622, 1}, {623, 1}}, side);
  w.Kingpin(side);
  w.Flush();
}

// True when FancyParts has no parts for the suspension and wrote its one line instead.
bool NoPartsLine(tPrintoutWriter& w) {
  const TSuspensionGeometryRecord& r = w.Record();
  if (r.RearAxle_Type) {
    w.Line("        Solid Rear-axle PARTS not yet available if O_Fancy");
    return true;
  }
  if (r.FiveLink_Type || r.TrailingArm_Type) {
    w.Line("        Five-Link and TrailArm PARTS not yet available in O_Fancy");
    return true;
  }
  return false;
}

}  // namespace

void PrepareKingpinLines(const TSuspensionGeometryRecord& record, int side) {
  // Returning here leaves the pending lines as they were; nothing is cleared.
  if (record.FiveLink_Type) return;
  const tDesignKingpin kingpin = ComputeKingpinValues(record, side);
  SetPendingLine(1, "Kingpin axis " + PrintoutValue(kingpin.KingpinAngle) + " degrees");
  SetPendingValue(2, "Scrub radius ", kingpin.ScrubRadius);
  SetPendingLine(3, "Caster       " + PrintoutValue(kingpin.Caster) + " degrees");
  SetPendingValue(4, "Caster trail ", kingpin.CasterTrail);
  if (!record.MacPherson_Type) SetPendingValue(5, "Upper A-Arm  ", GetUpperArmDesignLength(record, side));
  SetPendingValue(6, "Lower A-Arm  ", GetLowerArmDesignLength(record, side));
}

void FancyPrint(const TSuspensionGeometryRecord& record, tTextLines& lines, const tPrintoutOptions& options) {
  tPrintoutWriter w(record, lines, options);
  Header(w, "FancyPrint");
  // The first matching type wins: a record marked both as rear axle and as five-link is printed as
  // a rear axle, and one with none of these flags as an A-arm suspension. NoPartsLine tests in the
  // same order.
  if (record.RearAxle_Type) RearAxleSection(w);
  else if (record.FiveLink_Type || record.TrailingArm_Type) FiveLinkSection(w);
  else AarmSection(w);
  AuxiliarySection(w);
  SwaybarSection(w);
  PairedSection(w, record.Want_Shock_Pivot, "Pivot for Bell Crank", {{29, 1}, {30, 3}, {31, 6}, {32, 8}});
  PairedSection(w, record.Want_Halfshaft, "Halfshaft", {{37, 1}, {38, 3}});
  w.Heading("Sketch");
  w.Values({{310, 1}, {311, 3}});
  w.Flush();
  PairedSection(w, record.Want_Clearance, "Chassis Clearance", {{41, 1}, {42, 3}, {43, 5}, {44, 7}});
  w.Heading("Origin");
  w.Values({{0, 1}});
  w.Heading("Center of Gravity");
  w.Values({{199, 1}});
  w.Flush();
  w.Heading("Fixture");
  w.Values({{411, 1}, {412, 3}, {413, 5}, {414, 7}, {401, 11}, {402, 15}, {403, 17}});
  w.Flush();
  w.Notes();
}

void FancyParts(const TSuspensionGeometryRecord& record, tTextLines& lines, const tPrintoutOptions& options) {
  tPrintoutWriter w(record, lines, options);
  Header(w, "FancyParts");
  if (!NoPartsLine(w)) {
    w.Heading("A-arm Suspension");
    AarmLines(w, 1, 0);
  }
  // The jig lines do not depend on the suspension type, so they also follow the line that says
  // there are no parts.
  JigSection(w, 1, "");
  // Want_Asymmetric has to be tested first, because NoPartsLine writes its line as well as
  // answering. In the other order a symmetric file would get that line twice.
  if (record.Want_Asymmetric && !NoPartsLine(w)) {
    w.Heading("A-arm Suspension: Left side");
    AarmLines(w, 2, kLeftTwinOffset);
  }
  if (record.Want_Asymmetric) JigSection(w, 2, ": Left side");
  w.Notes();
}

void InstallPrintoutHooks() {
  // The lambda captures nothing and works on the arguments of each call. A kind other than Parts
  // gets the full printout.
  InstallPrintoutHook([](tPrintoutKind kind, const TSuspensionGeometryRecord& record, tListingLines& lines,
                         const tPrintoutOptions& options) {
    if (kind == tPrintoutKind::Parts) FancyParts(record, lines, options);
    else FancyPrint(record, lines, options);
  });
}
