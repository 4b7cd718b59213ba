// The unit codes: every dimension and unit with its name and its size in the dimension's
// reference unit (millimetres, square and cubic millimetres, mm/s, grams, g mm², mm/s²,
// pascals, newtons, joules, N/mm, kg/mm, N mm/rad, watts, N m, N s/mm, millihertz,
// revolutions per second, seconds, degrees, kg/m³). The inch-pound sizes all derive from
// the inch of 25.4000508 mm (the reciprocal of 0.03937) and the constants below.

#include <numbers>

#include "dataanalysis/unit_conversion.h"

namespace {

// The feet, yards and the areas, volumes and spring rates built on them follow this value, so a
// change here moves them together. It is slightly above 25.4: 10 inches convert to 254.000508 mm.
constexpr double kInch = 25.4000508;  // mm
// Built by multiplication, 304.8006096 and 914.4018288 mm, so that 3 feet make one yard.
constexpr double kFoot = 12 * kInch, kYard = 36 * kInch;
// Set on its own and not as 63360 inches, which would be about 0.019 mm more. The league row does
// use 63360 * kInch, so 3 of 114 and 1 of 124 differ in the far decimals. One MPH is kMile / 3600
// = 447.0409 mm/s.
constexpr double kMile = 1.6093472e6;  // mm
// Divided by 3600 this gives the knot, 514.444 mm/s. Row 215 does not use it: its size comes from
// the yard.
constexpr double kNauticalMile = 1.852e6;
// An ounce is 453.592 / 16 = 28.3495 g. Densities and spring rates by gravity are held in
// kilograms, so their rows need the factor 1e-3 as well.
constexpr double kPound = 453.592;    // g
// Rows 721 and 505 multiply it by 1e3 to reach mm/s² and grams, 9806.65 in both. Row 1273 inverts
// it: one N/mm is 1 / 9.80665 = 0.10197 kg/mm.
constexpr double kGravity = 9.80665;  // m/s², N per kilopond, kg per hyl
// For rows whose reference unit contains the metre, such as pascals, joules and kg/m³, where kFoot
// would be off by powers of 1000. Row 811 becomes 0.453592 / 0.3048006³ = 16.018 kg/m³.
constexpr double kFootInMetres = kFoot * 0.001;
constexpr double kGravityInFeet = kGravity / kFootInMetres;  // ft/s²
// kPoundForce is derived from this value, so altering it shifts the pound-force rows of force,
// spring rate and damper along with the poundal rows, and their ratio stays the same.
constexpr double kPoundal = 0.138254954376;                  // N
// The pound-force of the force, spring-rate and damper dimensions, and of the others.
constexpr double kPoundForce = kPoundal * kGravityInFeet;
// Serves pressure, energy, torsion spring rate and torque. It is about 0.000009 N above
// kPoundForce, which works out at 4.448213 N. The two do not meet in one conversion, because no
// dimension uses both; mixing them within one would spoil ratios such as 12 pound-inches to the
// pound-foot.
constexpr double kPoundForceOther = 4.4482216;
// One atmosphere is about 101325.3 Pa, so 10 bar, or 1e6 Pa, convert to 9.8692 atmospheres.
constexpr double kAtmosphere = 1e6 / 9.8692;                   // Pa
// A cubic yard holds 201.975 of these, which makes one about 3785416 mm³ or 3.7854 litres. The
// pint and quart rows divide it by 8 and 4; the fluid ounce row has its own figure and does not
// follow a change here.
constexpr double kUsGallon = kYard * kYard * kYard / 201.975;  // mm³
// About 4546024 mm³. One UK gallon is 201.975 / 168.182 = 1.2009 US gallons, whatever the size of
// the yard.
constexpr double kUkGallon = kYard * kYard * kYard / 168.182;
// 10 horsepower in kilowatts are 10 * 745.7 / 1000 = 7.457.
constexpr double kHorsepower = 745.7;  // W
// Relates radians to revolutions in rows 1703 and 1804, so 1 revolution per second is 6.2832 of
// 1804. The radian rows use it too, but the Angle rule converts by its own formula and does not
// read their size.
constexpr double kPi = std::numbers::pi;

// An area needs the square of the length's size: a square foot is 304.8006096² = 92903.41 mm², or
// 144 square inches. It must stay constexpr, as the table is a compile-time constant.
constexpr double Sq(double x) { return x * x; }
// Also the divisor of the densities, so row 812 is 1728 times row 811, as a cubic foot holds 1728
// cubic inches.
constexpr double Cube(double x) { return x * x * x; }

using enum tUnitRule;

// Codes in order; Shown false marks the codes only a listing's master can have.
// clang-format off
constexpr tUnitRow kUnits[] = {
    {0, "dimensionless", true, Dimension, 0},
    {1, "Ratio", true, Linear, 1},
    {2, "Percent", true, Linear, 0.01},
    {100, "Length", true, Dimension, 0},
    {101, "Millimeters", true, Linear, 1},
    {102, "Meters", true, Linear, 1e3},
    {103, "Kilometers", true, Linear, 1e6},
    {111, "Inches", true, Linear, kInch},
    {112, "Feet", true, Linear, kFoot},
    {113, "Yards", true, Linear, kYard},
    {114, "Miles", true, Linear, kMile},
    {115, "Nautical", true, Linear, kNauticalMile},
    {121, "Fathom", false, Linear, 72 * kInch},
    {122, "Rod", false, Linear, 198 * kInch},
    {123, "Furlong", false, Linear, 7920 * kInch},
    {124, "League", false, Linear, 3 * 63360 * kInch},
    {200, "Area", true, Dimension, 0},
    {201, "Sq Millimeters", true, Linear, 1},
    {202, "Sq Meters", true, Linear, 1e6},
    {203, "Sq Kilometers", true, Linear, 1e12},
    {211, "Sq Inches", true, Linear, Sq(kInch)},
    {212, "Sq Feet", true, Linear, Sq(kFoot)},
    {213, "Sq Yards", true, Linear, Sq(kYard)},
    {214, "Sq Miles", true, Linear, Sq(kMile)},
    {215, "Sq Nautical", true, Linear, 4840 * Sq(kYard)},  // an acre, as the name has always meant here
    {300, "Volume", true, Dimension, 0},
    {301, "Cu Millimeters", true, Linear, 1},
    {302, "Cu Meters", true, Linear, 1e9},
    {303, "Cu Kilometers", true, Linear, 1e18},
    {305, "Liter", false, Linear, 1e6},
    {311, "Cu Inches", true, Linear, Cube(kInch)},
    {312, "Cu Feet", true, Linear, Cube(kFoot)},
    {313, "Cu Yards", true, Linear, Cube(kYard)},
    {314, "Cu Miles", true, Linear, Cube(kMile)},
    {315, "US Gallon", true, Linear, kUsGallon},
    {316, "UK Gallon", false, Linear, kUkGallon},
    {321, "Fluid ounce", false, Linear, 29574},
    {322, "Fl Pint", false, Linear, kUsGallon / 8},
    {323, "Fl Quart", false, Linear, kUsGallon / 4},
    {400, "Speed", true, Dimension, 0},
    {401, "MM/Sec", true, Linear, 1},
    {402, "Meters/Second", true, Linear, 1e3},
    {403, "Km/Hr", true, Linear, 1e6 / 3600},
    {411, "Inches/Sec", true, Linear, kInch},
    {412, "Feet/Sec", true, Linear, kFoot},
    {413, "Yards/Sec", true, Linear, kYard},
    {414, "MPH", true, Linear, kMile / 3600},
    {415, "Knots", true, Linear, kNauticalMile / 3600},
    {500, "Mass", true, Dimension, 0},
    {501, "Grams", true, Linear, 1},
    {502, "Kilograms", true, Linear, 1e3},
    {503, "M Tone", true, Linear, 1e6},
    {505, "Hyl", true, Linear, kGravity * 1e3},
    {511, "Ounces", true, Linear, kPound / 16},
    {512, "Pounds", true, Linear, kPound},
    {514, "Tons", true, Linear, 2000 * kPound},
    {515, "Slugs", true, Linear, kPound * kGravityInFeet},
    {550, "Inertia", true, Dimension, 0},
    {551, "Gram-Millimeters2", true, Linear, 1},
    {552, "Kilograms-mm2", true, Linear, 1e3},
    {553, "Kg-meters2", true, Linear, 1e9},
    {561, "Ounce-Inches2", true, Linear, kPound / 16 * Sq(kInch)},
    {562, "Pounds-Inch2", true, Linear, kPound * Sq(kInch)},
    {563, "Pounds-Foot2", true, Linear, kPound * Sq(kFoot)},
    {601, "Celsius", false, Temperature, 0},
    {602, "Kelvin", false, Temperature, 0},
    {611, "Fahrenheit", false, Temperature, 0},
    {612, "Rankine", false, Temperature, 0},
    {700, "Acceleration", true, Dimension, 0},
    {701, "MM/Sec2", true, Linear, 1},
    {702, "Meters/Sec2", true, Linear, 1e3},
    {703, "Km/Hour2", true, Linear, 1e6 / 3600},  // km/h per second
    {704, "KmPH/Second", false, NoValue, 0},
    {711, "Inches/Sec2", true, Linear, kInch},
    {712, "Feet/Sec2", true, Linear, kFoot},
    {713, "Yards/Sec2", true, Linear, kYard},
    {714, "Miles/Hour2", true, Linear, kMile / 3600},  // mile/h per second
    {715, "MPH/Second", false, NoValue, 0},
    {721, "G_force", true, Linear, kGravity * 1e3},
    {801, "Kg/m3", false, Linear, 1},
    {811, "Lb/foot3", false, Linear, kPound * 1e-3 / Cube(kFootInMetres)},
    {812, "Lb/inch3", false, Linear, kPound * 1e-3 / Cube(kInch * 1e-3)},
    {900, "Pressure", true, Dimension, 0},
    {901, "Milli-Bar", true, Linear, 100},
    {902, "Pascal", true, Linear, 1},
    {903, "Bar", true, Linear, 1e5},
    {904, "Newton per mm2", true, Linear, 1e6},
    {911, "Pound-force per sq foot", true, Linear, kPoundForceOther / Sq(kFootInMetres)},
    {912, "Pound-force per sq inch", true, Linear, kPoundForceOther / Sq(kInch * 1e-3)},
    {913, "Atmosphere", true, Linear, kAtmosphere},
    {1000, "Force", true, Dimension, 0},
    {1001, "Newtons", true, Linear, 1},
    {1002, "Kiloponds", true, Linear, kGravity},
    {1011, "Poundal", true, Linear, kPoundal},
    {1012, "Poundsf-force", true, Linear, kPoundForce},
    {1013, "Pounds-gravity", false, NoValue, 0},
    {1100, "Energy", true, Dimension, 0},
    {1101, "Joules", true, Linear, 1},
    {1102, "Kilojoules", true, Linear, 1e3},
    {1111, "Pound-Foot", true, Linear, kPoundForceOther * kFootInMetres},
    {1112, "Pound-Inch", true, Linear, kPoundForceOther * kInch * 1e-3},
    {1200, "Spring-rate", true, Dimension, 0},
    {1201, "Newtons-per-mm", true, Linear, 1},
    {1202, "Newtons-per-meter", true, Linear, 1e-3},
    {1206, "Kilopond-per-mm", true, Linear, kGravity},
    {1207, "Kilopond-per-meter", true, Linear, kGravity * 1e-3},
    {1211, "Poundals-per-Inch", true, Linear, kPoundal / kInch},
    {1212, "Poundals-per-Foot", true, Linear, kPoundal / kFoot},
    {1216, "Poundsf-per-Inch", true, Linear, kPoundForce / kInch},
    {1217, "Poundsf-per-Foot", true, Linear, kPoundForce / kFoot},
    {1250, "Spring-rate-by-Gravity", true, Dimension, 0},
    {1251, "Kilograms-per-mm", true, Linear, 1},
    {1252, "Kilograms-per-meter", true, Linear, 1e-3},
    {1261, "Pounds-per-Inch", true, Linear, kPound * 1e-3 / kInch},
    {1262, "Pounds-per-foot", true, Linear, kPound * 1e-3 / kFoot},
    {1271, "Kilograms-per-inch", false, Linear, 1 / kInch},
    {1272, "Pounds-per-mm", false, Linear, kPound * 1e-3},
    {1273, "Newton-per-MM", true, Linear, 1 / kGravity},
    {1300, "Torsion spring rate", true, Dimension, 0},
    {1301, "Newtons-mm/rad", true, Linear, 1},
    {1311, "Pound-inch/rad", true, Linear, kPoundForceOther * kInch},
    {1400, "Power", true, Dimension, 0},
    {1401, "Watt", true, Linear, 1},
    {1402, "Kilowatt", true, Linear, 1e3},
    {1411, "Horsepower", true, Linear, kHorsepower},
    {1500, "Torque", true, Dimension, 0},
    {1501, "Newton-Meter", true, Linear, 1},
    {1511, "Pounds-Inch", true, Linear, kPoundForceOther * kInch * 1e-3},
    {1512, "Pounds-Foot", true, Linear, kPoundForceOther * kFootInMetres},
    {1600, "Damper forces", true, Dimension, 0},
    {1601, "Newton-sec-per-mm", true, Linear, 1},
    {1602, "Newton-sec-per-meter", true, Linear, 1e-3},
    {1606, "Kilopond-sec-per-mm", true, Linear, kGravity},
    {1607, "Kilopond-sec-per-meter", true, Linear, kGravity * 1e-3},
    {1611, "Poundals-sec-per-inch", true, Linear, kPoundal / kInch},
    {1612, "Poundals-sec-per-foot", true, Linear, kPoundal / kFoot},
    {1616, "Poundsf-sec-per-inch", true, Linear, kPoundForce / kInch},
    {1617, "Poundsf-sec-per-foot", true, Linear, kPoundForce / kFoot},
    {1700, "Frequency", true, Dimension, 0},
    {1701, "MilliHertz", true, Linear, 1},
    {1702, "Hertz", true, Linear, 1e3},
    {1703, "Radians per second", true, Linear, 1e3 / (2 * kPi)},
    {1800, "RPM", true, Dimension, 0},
    {1801, "Revo per second", true, Linear, 1},
    {1802, "RPM", true, Linear, 1.0 / 60},
    {1803, "Revo per hour", true, Linear, 1.0 / 3600},
    {1804, "Omega", true, Linear, 1 / (2 * kPi)},
    {3000, "Numeric systems", true, Dimension, 0},
    {3001, "Decimal", true, Numeric, 0},
    {3002, "Binary", true, Numeric, 0},
    {3003, "Octal", true, Numeric, 0},
    {3004, "Hexadecimal", true, Numeric, 0},
    {3100, "Time", true, Dimension, 0},
    {3101, "Seconds", true, Linear, 1},
    {3102, "Minutes", true, Linear, 60},
    {3103, "Hours", true, Linear, 3600},
    {3104, "Days", true, Linear, 86400},
    {3105, "HH:MM:SS", false, Linear, 1},
    {5001, "Square", false, Square, 0},
    {5002, "Square Root", false, Square, 0},
    {5100, "Angle", true, Dimension, 0},
    {5101, "Degrees", true, Angle, 1},
    {5102, "Radians", true, Angle, 180 / kPi},
    {5150, "Angle", true, Dimension, 0},
    {5151, "Degrees", true, Angle, 1},
    {5152, "Radians", true, Angle, 180 / kPi},
    {5200, "Log-Exp", true, Dimension, 0},
    {5201, "Log-Value", true, LogExp, 0},
    {5202, "Log-Natural", true, LogExp, 0},
    {5203, "Log-base 10", true, LogExp, 0},
    {5204, "Exponential", true, LogExp, 0},
};
// clang-format on

}  // namespace

// Rows must stay in ascending code order without duplicates, because FindRow searches by halving
// and could miss a row that is out of place. The span takes its length from the array, so a new
// row needs no count changed, and pointers to rows stay valid for the whole run.
std::span<const tUnitRow> UnitTable() { return kUnits; }
