// The body of the computed-points report: which model part gives which numbered point,
// side by side, and the check listings of the points kept on the way.

#include <array>
#include <initializer_list>
#include <string>

#include "body/rigid_part.h"
#include "body/vehicle_assembly.h"
#include "geometry/geometry_record.h"
#include "suspension/computed_points_report.h"

namespace {

// Points of one side kept for the assembly's named points and the check listing; the
// left side's overwrite the right side's.
struct tKeptPoints {
  t3Dpoint A, B, C, D, E, F, S, T, H, K, N, Contact, U, I;
};

// A missing part reads as the origin, so the listings can ask for any part without testing it
// first. StorePart, by contrast, leaves a null part out altogether.
t3Dpoint PartPoint(const t3Dpart* part, int n) {
  t3Dpoint p{};
  if (part) part->GetPointLocation3(n, p);
  return p;
}

// The parts of one side and its names.
struct tSide {
  // Added to the right side's design numbers: contact point 13 becomes 113 on the left.
  int Twin;  // 0 right, 100 left
  const t3Dpart *Chassis, *Upright, *Upper, *Lower, *Rack, *Steer, *Rearaxle, *SolidUpright, *Spring, *Shock, *Poten,
      *Antiroll, *Pivot;
  t3Dpoint Contact;
  // Stored names are cut to eight characters, so these are kept within that length to stay
  // distinguishable.
  const char *ContactName, *ChassisName, *UprightName, *UpperName, *LowerName, *RackName, *SteerName, *AxleName,
      *SpringName, *ShockName, *PotenName, *AntirollName, *PivotName;
};

// The values are matched to tSide by position alone. Most are pointers of one type, so two
// exchanged parts would still compile and store their points under the wrong numbers; a new field
// must be added at the same place here and in LeftSide.
tSide RightSide(const tComputedPointsModel& m) {
  return {0,         m.ChassisR,  m.UprightR,  m.UpperR,   m.LowerR,   m.SteeringRackR, m.SteerR,
          m.RearaxleR, m.SolidUprightR, m.SpringR, m.ShockR, m.PotenR,  m.AntirollR,     m.PivotR,
          m.RightContact, "ContactP", "ChassisR", "UprightR", "UpperR", "LowerR", "SteRackR", "SteerR",
          "RearAxlR", "SpringR", "ShockR",   "PotenR",  "AntiRolR", "PivotR"};
}

tSide LeftSide(const tComputedPointsModel& m) {
  return {kLeftTwinOffset, m.ChassisL, m.UprightL, m.UpperL,  m.LowerL,   m.SteeringRackL, m.SteerL,
          m.RearaxleL,     m.SolidUprightL, m.SpringL, m.ShockL, m.PotenL, m.AntirollL,     m.PivotL,
          m.LeftContact,   "Contact",  "ChassisL", "UprightL", "UpperL", "LowerL", "SteRackL", "SteerL",
          "RearAxlL",      "SpringL",  "ShockL",   "PotenL",   "AntiRolL", "PivotL"};
}

// Runs the whole report over one set of kept points. The single stores come first and so decide
// most shared numbers; the part stores that follow mainly measure how far each part's own copy
// lies from them, except where they are forced. Point 3, for example, is set from the chassis'
// local point 1, and any unforced part point numbered 3 is then only compared with it.
class tStores {
public:
  tStores(TSuspensionGeometryRecord& g, const tComputedPointsModel& m) : g_(g), m_(m), report_(g) {}

  void Run() {
    report_.WriteHeader();
    Line("");
    Line("Misc. right side points:");
    SingleStores(RightSide(m_));
    Line("");
    Line("Misc. left side points:");
    SingleStores(LeftSide(m_));
    // Has to follow the left side's single stores: the named points are taken from the kept
    // letters, which hold the left side from here to the end of the run.
    GlobalPoints();
    Line("");
    Line("Right side points:");
    PartStores(RightSide(m_));
    Line("");
    Line("Left side points:");
    PartStores(LeftSide(m_));
    Line("");
    Line("Show Transformed Points:  Left Side");
    CheckLines();
    if (g_.RearAxle_Type) RearAxleLines();
    else DraglinkLines();
    Line("");
  }

private:
  void Line(const std::string& text) { g_.tListSolved.push_back(text); }
  void Store(int number, bool force, const std::string& name, const t3Dpoint& p) {
    report_.StoreCurrentPoint(number, force, name, p.X, p.Y, p.Z);
  }
  void StorePart(const t3Dpart* part, const std::string& name, bool force = false) {
    if (part) report_.StorePartPoints(*part, force, name);
  }

  // Rack points are stored by force and would replace any number they share with the lower arm.
  // With a strut corner whose tie rod hangs on that arm, the rack is therefore left out.
  bool RackStored() const { return !(g_.MacPherson_Type && g_.Attach_Tierod == 3); }

  // A point of a part kept as a letter and, unless number is -1, stored under number + twin.
  struct tPick {
    t3Dpoint tKeptPoints::*Kept;
    int Local, Number;
  };
  // With twin 100, the pick {&K::D, 2, 4} reads the part's local point 2, keeps it as D and stores
  // it as 104. These stores are unforced, so a number that already has a point keeps it.
  void Pick(const t3Dpart* part, const char* name, int twin, std::initializer_list<tPick> picks) {
    for (const tPick& pick : picks) {
      kept_.*pick.Kept = PartPoint(part, pick.Local);
      if (pick.Number >= 0) Store(pick.Number + twin, false, name, kept_.*pick.Kept);
    }
  }

  // A spring worked through the crank from the lower arm hangs on the arm at U: the
  // chassis' copy of U stays where the design put it and is no place of the spring's.
  bool SpringHangsOnLowerArm() const { return g_.Want_Spring && g_.Attach_Spring == 5; }
  // Gives 27 on the right and 127 on the left, or -1 to skip nothing. Without the skip, the
  // chassis' unmoved copy would set the number or count as a discrepancy.
  int ChassisPointNotStored(const tSide& s) const { return SpringHangsOnLowerArm() ? 27 + s.Twin : -1; }

  void SingleStores(const tSide& s) {
    using K = tKeptPoints;
    const int t = s.Twin;
    // The contact point comes from the model, not from the upright or axle; their own contact
    // points are picked later with number -1 and serve only the check listing.
    Store(13 + t, false, s.ContactName, s.Contact);
    Pick(s.Chassis, s.ChassisName, t,
         {{&K::A, 0, 1},
          {&K::C, 1, 3},
          {&K::D, 2, 4},
          {&K::F, 3, 6},
          {&K::U, 6, SpringHangsOnLowerArm() ? -1 : 27},
          {&K::I, 7, -1}});
    if (SpringHangsOnLowerArm()) kept_.U = PartPoint(s.Lower, 3);
    // The tie rod's inner point comes from what it hangs on.
    if (g_.Attach_Tierod == 2) {
      Pick(s.Upper, s.UpperName, t, {{&K::T, 8, 9}});
    } else if (g_.Attach_Tierod == 3) {
      Pick(s.Lower, s.LowerName, t, {{&K::T, 9, 9}});
    } else {
      kept_.T = PartPoint(s.Rack, 0);
      // Forced, so the rack's place replaces any earlier point 9 or 109 and marks it as overruled.
      // A steered solid axle keeps T for the listings but stores nothing here.
      if (!g_.SolidAxle_Steer) Store(9 + t, true, s.RackName, kept_.T);
    }
    // The linkage belongs to the whole car and its numbers take no twin offset, so it is stored
    // once, in the right side's pass.
    if (t == 0 && g_.RearAxle_Type && g_.WattsPivot_Type) WattsStores();
    if (g_.RearAxle_Type) {
      // B and E are the same axle point here. Nothing is numbered at this stage: the axle's design
      // numbers are stored when PartStores walks the whole part.
      Pick(s.Rearaxle, s.AxleName, t, {{&K::B, 0, -1}, {&K::E, 0, -1}, {&K::S, 1, -1}, {&K::N, 2, -1},
                                       {&K::H, 3, -1}, {&K::K, 4, -1}, {&K::Contact, 10, -1}});
      return;
    }
    Pick(s.Upright, s.UprightName, t, {{&K::B, 0, 2}});
    if (g_.MacPherson_Type) {
      Store(7 + t, false, s.UprightName, PartPoint(s.Upright, 10));
      kept_.E = kept_.D;  // the strut's upper mount on the chassis
      // The solver holds only the strut's axis on the mount, so the upright's own point may lie
      // elsewhere along that axis. The mount is stored as 5 or 105 instead, and PartStores skips
      // the upright's copy so that this sliding is not reported as a disagreement.
      Store(5 + t, false, s.UprightName, kept_.E);
    } else {
      Pick(s.Upright, s.UprightName, t, {{&K::E, 2, 5}});
    }
    Pick(s.Upright, s.UprightName, t, {{&K::S, 4, 8}, {&K::N, 5, 12}, {&K::H, 6, 10}, {&K::K, 7, 11},
                                       {&K::Contact, 8, -1}});
  }

  void WattsStores() {
    // Both cases fill the same six numbers. With the pivot on the axle, 29 and 30 come from the
    // axle and 32 and 76 from the chassis; otherwise 29 and 30 come from the Watts part and 32 and
    // 76 from the axle.
    if (g_.WattsOnAxle_Type) {
      Store(29, false, "RearAxlR", PartPoint(m_.RearaxleR, 14));
      Store(30, false, "RearAxlR", PartPoint(m_.RearaxleR, 15));
      Store(32, false, "ChassisR", PartPoint(m_.ChassisR, 17));
      Store(76, false, "ChassisR", PartPoint(m_.ChassisR, 18));
      Store(31, false, "Watts", PartPoint(m_.Watts, 2));
      Store(75, false, "Watts", PartPoint(m_.Watts, 3));
    } else {
      Store(32, false, "RearaxlR", PartPoint(m_.RearaxleR, 14));
      Store(76, false, "RearaxlR", PartPoint(m_.RearaxleR, 15));
      Store(29, false, "Watts", PartPoint(m_.Watts, 0));
      Store(30, false, "Watts", PartPoint(m_.Watts, 1));
      Store(31, false, "Watts", PartPoint(m_.Watts, 2));
      Store(75, false, "Watts", PartPoint(m_.Watts, 3));
    }
  }

  void GlobalPoints() {
    t3Dbody* vehicle = m_.Vehicle;
    if (!vehicle) return;
    const tKeptPoints& k = kept_;
    const bool axle = g_.RearAxle_Type;
    const auto define = [vehicle](int n, const char* name, const t3Dpoint& p) {
      vehicle->DefinePoint(n, name, p.X, p.Y, p.Z);
    };
    define(0, "Point A", k.A);
    // The assembly's slots are filled for an axle too: C, D and F repeat A, and B repeats E, so no
    // slot is left with another layout's point.
    define(1, "Point C", axle ? k.A : k.C);
    define(2, "Point D", axle ? k.A : k.D);
    define(3, "Point F", axle ? k.A : k.F);
    if (axle || !(g_.MacPherson_Type && g_.Attach_Tierod == 3)) define(4, "Point T", k.T);
    define(5, "Point B", axle ? k.E : k.B);
    define(6, "Point B*", axle ? k.E : k.B);
    define(7, "Point E", k.E);
    define(8, "Point E*", k.E);
    define(9, "Point S", k.S);
    define(10, "Point N", k.N);
    vehicle->CheckGlobal(axle ? "O_RivUze  StoreComputedPoints: Rearaxle_Type"
                              : "O_RivUze  StoreComputedPoints: not Rearaxle_Type");
  }

  void Swaybar(const tSide& s) {
    // The filter must be switched off again before returning, or every later part would contribute
    // nothing but its blade points. Since it is off elsewhere, part stores take 35 and 135 from
    // the bars alone.
    report_.SetBarFilter(true);
    if (g_.Want_Ubar) StorePart(s.Antiroll, s.AntirollName);
    if (s.Twin == 0 && g_.Want_Tbar) StorePart(m_.Tbar, "Tbar");
    report_.SetBarFilter(false);
  }

  void PartStores(const tSide& s) {
    const bool right = s.Twin == 0;
    if (s.Chassis) report_.StorePartPointsExcept(*s.Chassis, ChassisPointNotStored(s), false, s.ChassisName);
    if (RackStored()) StorePart(s.Rack, s.RackName, true);
    if (g_.RearAxle_Type) {
      // Parts attached this way go before the axle: a number they share with it, if not set
      // earlier, takes its point from them, and the axle's copy is only measured.
      if (g_.Want_Spring && g_.Attach_Spring == 7) StorePart(s.Spring, s.SpringName);
      if (g_.Want_Shock && g_.Attach_Shock == 7) StorePart(s.Shock, s.ShockName);
      if (g_.Want_Data_Pot && g_.Attach_Poten == 7) StorePart(s.Poten, s.PotenName);
      StorePart(s.Rearaxle, s.AxleName);
      if (right && g_.TwistAxle_Type && !g_.NoLateral_Type) {
        StorePart(m_.Panhard, "Panhard");
        if (g_.BendAxle_Type) StorePart(m_.PanBend, "PanBend");
      }
      if (g_.SolidAxle_Steer) StorePart(s.SolidUpright, "SteerUpr");
      if (g_.Want_Spring) StorePart(s.Spring, s.SpringName);
      if (g_.Want_Swaybar) Swaybar(s);
      return;
    }
    if (s.Upright) {
      if (g_.MacPherson_Type) report_.StorePartPointsExcept(*s.Upright, 5 + s.Twin, false, s.UprightName);
      else report_.StorePartPoints(*s.Upright, false, s.UprightName);
    }
    // Forced and placed between the two steering arms: it replaces numbers the right arm stored in
    // the earlier pass, while the left arm, stored next, is compared with it.
    if (!right && g_.DragLink_Type) StorePart(m_.Draglink, "DragLink", true);
    StorePart(s.Steer, s.SteerName);
    if (!g_.FiveLink_Type || g_.FiveLinkLower_Type) StorePart(s.Lower, s.LowerName);
    if (!g_.MacPherson_Type && (!g_.FiveLink_Type || g_.FiveLinkUpper_Type)) StorePart(s.Upper, s.UpperName);
    if (g_.Want_Spring) StorePart(s.Spring, s.SpringName);
    if (g_.Want_Swaybar) {
      Swaybar(s);
      if (right && g_.Want_Third_Spring) {
        if (g_.Want_Ubar) StorePart(m_.ThirdR, "ThirdR");
        if (g_.Want_Tbar) StorePart(m_.ThirdT, "ThirdT");
      }
    }
    if (right && g_.Want_Monoshock) StorePart(m_.Monoshock, "MonoShok", true);
    if (g_.Want_Shock_Pivot) StorePart(s.Pivot, s.PivotName);
  }

  void Check(const char* label, const t3Dpoint& p, bool bigZ = false) { Line(CheckPointLine(label, p.X, p.Y, p.Z, bigZ)); }

  void CheckLines() {
    const tKeptPoints& k = kept_;
    // These are the points as kept from the parts, not the record's current points, so a line can
    // differ from a number that was set by another part. For a strut corner the E line repeats D.
    const std::array<std::pair<const char*, t3Dpoint>, 12> points{{{"Point A ", k.A}, {"Point B ", k.B},
                                                                   {"Point C ", k.C}, {"Point D ", k.D},
                                                                   {"Point E ", k.E}, {"Point F ", k.F},
                                                                   {"Point S ", k.S}, {"Point T ", k.T},
                                                                   {"Point H ", k.H}, {"Point K ", k.K},
                                                                   {"Point N ", k.N}, {"Contact ", k.Contact}}};
    for (const auto& [label, p] : points) Check(label, p);
    Line("");
    Check("Point U ", k.U);
    Check("Point I ", k.I);
    Line("");
  }

  void RearAxleLines() {
    // The right axle part supplies both hubs: local point 3 is the right one and 11 the left.
    const t3Dpart* axle = m_.RearaxleR;
    Line("Rear-axle points:");
    Check("E right ", PartPoint(axle, 0));
    Check("S right ", PartPoint(axle, 1));
    Line("");
    Check("V right ", PartPoint(axle, 7));
    Check("H right ", PartPoint(axle, 3));
    Check("K right ", PartPoint(axle, 4));
    Check("Central ", PartPoint(axle, 9));
    Check("H left  ", PartPoint(axle, 11));
  }

  void DraglinkLines() {
    // Listed for every car without a rear axle; absent steering arms show as zeros. Only the drag
    // link's own lines depend on its type.
    Line("Draglink steering points:");
    Check("P right ", PartPoint(m_.SteerR, 0));
    Check("Q right ", PartPoint(m_.SteerR, 1));
    Check("P left  ", PartPoint(m_.SteerL, 0));
    Check("Q left  ", PartPoint(m_.SteerL, 1));
    Check("T left  ", PartPoint(m_.SteeringRackL, 0));
    if (!g_.DragLink_Type) return;
    Check("X right ", PartPoint(m_.Draglink, 0), true);
    Check("Z right ", PartPoint(m_.Draglink, 4));
    Check("X left  ", PartPoint(m_.Draglink, 1));
    Check("Y left  ", PartPoint(m_.Draglink, 2));
    Check("Z left  ", PartPoint(m_.Draglink, 3));
  }

  TSuspensionGeometryRecord& g_;
  // Held by reference, so the model must outlive this object; StoreComputedPoints creates and runs
  // it within one statement.
  const tComputedPointsModel& m_;
  tComputedPointsReport report_;
  tKeptPoints kept_;
};

}  // namespace

void StoreComputedPoints(TSuspensionGeometryRecord& record, const tComputedPointsModel& model) {
  tStores(record, model).Run();
}
