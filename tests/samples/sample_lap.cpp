// The demonstration road course: a main straight, eight named turns joined by straights,
// each turn a constant radius between two transitions whose curvature changes linearly.
// Two straights take the lengths that close the loop. A point-mass car with stated grip,
// power and brakes gives the speed along it; the lap is sampled every tenth of a second.

#include "tests/samples/sample_lap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formatting.h"

namespace {

using namespace demo_lap;

constexpr double kPi = std::numbers::pi;
constexpr double kDegrees = 180.0 / kPi;

// The car: cornering grip, power-limited acceleration that falls to nothing at top speed,
// braking.
constexpr double kLateralGrip = 1.4 * kGravity;
constexpr double kFullThrottle = 0.6 * kGravity;
constexpr double kTopSpeed = 150.0 * kFeetPerSecondPerMph;
constexpr double kBraking = 1.2 * kGravity;
constexpr double kTireSpinPerG = 0.08;  // driven wheels turn this much faster per g of drive

struct tTurn {
  const char* name;
  double angle;   // degrees, left positive
  double radius;  // ft
};

// Eight turns that bring the car round once, anticlockwise.
constexpr tTurn kCourse[kTurns] = {{"Turn1", 90, 150},   {"EssesA", -45, 300}, {"EssesB", 45, 300},
                                   {"Carousel", 90, 350}, {"Kink", -15, 1200},  {"Hairpin", 105, 60},
                                   {"Chicane", -30, 130}, {"Final", 120, 250}};
// The straight after each turn but the last; the back straight (after the carousel) and
// the one after the hairpin take the lengths that close the loop.
constexpr double kStraights[kTurns - 1] = {400, 150, 350, 0, 250, 0, 350};
constexpr int kClosingA = 3, kClosingB = 5;
constexpr double kHalfMainStraight = 700;  // the start line lies in the middle of the main straight
constexpr double kStep = 0.25;             // ft, the course's integration step

struct tSegment {
  double length = 0.0, k0 = 0.0, k1 = 0.0;  // curvature at the start and the end (1/ft)
  int turn = -1;                            // the turn it belongs to
};

// The turns' transitions: as long as 40 % of the turn, at most 120 ft.
double Transition(const tTurn& t) { return std::min(0.4 * t.radius * std::fabs(t.angle) / kDegrees, 120.0); }

std::vector<tSegment> Segments(const double (&straights)[kTurns - 1]) {
  std::vector<tSegment> segments{{kHalfMainStraight, 0, 0}};
  for (int i = 0; i < kTurns; ++i) {
    const tTurn& t = kCourse[i];
    const double k = std::copysign(1.0 / t.radius, t.angle), transition = Transition(t);
    segments.push_back({transition, 0, k, i});
    segments.push_back({t.radius * std::fabs(t.angle) / kDegrees - transition, k, k, i});
    segments.push_back({transition, k, 0, i});
    if (i < kTurns - 1) segments.push_back({straights[i], 0, 0});
  }
  segments.push_back({kHalfMainStraight, 0, 0});
  return segments;
}

// The course on a fine grid of distance: position, heading and curvature.
struct tCourse {
  std::vector<double> distance, x, y, heading, curvature;
  std::vector<int> turn;
  double length = 0.0;

  explicit tCourse(const std::vector<tSegment>& segments) {
    double px = 0, py = 0, th = 0;
    Add(px, py, th, 0.0, -1);
    for (const tSegment& s : segments) {
      if (s.length <= 0.0) continue;
      const int steps = std::max(1, static_cast<int>(std::lround(s.length / kStep)));
      const double h = s.length / steps;
      for (int j = 0; j < steps; ++j) {
        // The heading at the middle of the step moves the car; curvature is linear in a segment.
        const double middle = s.k0 + (s.k1 - s.k0) * (j + 0.5) / steps;
        const double k = s.k0 + (s.k1 - s.k0) * (j + 1.0) / steps;
        px += std::cos(th + middle * h / 2) * h;
        py += std::sin(th + middle * h / 2) * h;
        th += middle * h;
        length += h;
        Add(px, py, th, k, s.turn);
      }
    }
  }
  void Add(double px, double py, double th, double k, int t) {
    distance.push_back(length);
    x.push_back(px);
    y.push_back(py);
    heading.push_back(th);
    curvature.push_back(k);
    turn.push_back(t);
  }
  // The node at or before distance s along the lap (taken round the loop), and how far on
  // towards the next one.
  std::size_t Node(double& s, double& f) const {
    s = std::fmod(s, length);
    if (s < 0) s += length;
    const auto after = std::upper_bound(distance.begin(), distance.end(), s);
    const auto i = std::min(static_cast<std::size_t>(std::max(after - distance.begin() - 1, std::ptrdiff_t{0})),
                            distance.size() - 2);
    const double span = distance[i + 1] - distance[i];
    f = span > 0 ? (s - distance[i]) / span : 0.0;
    return i;
  }
  double At(const std::vector<double>& v, double s) const {
    double f = 0;
    const std::size_t i = Node(s, f);
    return v[i] + (v[i + 1] - v[i]) * f;
  }
  int TurnAt(double s) const {
    double f = 0;
    const std::size_t i = Node(s, f);
    return turn[f < 0.5 ? i : i + 1];
  }
};

// The loop closed: the closing straights take the lengths that bring the car back to the start.
tCourse ClosedCourse() {
  double straights[kTurns - 1];
  std::copy(std::begin(kStraights), std::end(kStraights), straights);
  const tCourse open(Segments(straights));
  // Each straight moves the end by its length along its heading; the closing two cancel the rest.
  const auto headingAfterTurn = [](int i) {
    double a = 0;
    for (int j = 0; j <= i; ++j) a += kCourse[j].angle;
    return a / kDegrees;
  };
  const double ax = std::cos(headingAfterTurn(kClosingA)), ay = std::sin(headingAfterTurn(kClosingA));
  const double bx = std::cos(headingAfterTurn(kClosingB)), by = std::sin(headingAfterTurn(kClosingB));
  const double ex = open.x.back(), ey = open.y.back(), det = ax * by - bx * ay;
  straights[kClosingA] = (-ex * by + ey * bx) / det;
  straights[kClosingB] = (-ax * ey + ay * ex) / det;
  return tCourse(Segments(straights));
}

double Accelerating(double v) { return kFullThrottle * (1.0 - (v / kTopSpeed) * (v / kTopSpeed)); }
double Drag(double v) { return kFullThrottle * (v / kTopSpeed) * (v / kTopSpeed); }

// The fastest speed at each grid node: within the grip in the turns, reached by full
// power and left by full braking; three laps in a row make the middle one a flying lap.
std::vector<double> SpeedProfile(const tCourse& course) {
  const std::size_t n = course.curvature.size() - 1, laps = 3;
  std::vector<double> v(n * laps + 1);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double k = std::fabs(course.curvature[i % n]);
    v[i] = k > 1e-9 ? std::min(kTopSpeed, std::sqrt(kLateralGrip / k)) : kTopSpeed;
  }
  // The step from node i to the next, round the loop.
  const auto ds = [&](std::size_t i) { return course.distance[i % n + 1] - course.distance[i % n]; };
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    v[i + 1] = std::min(v[i + 1], std::sqrt(v[i] * v[i] + 2 * Accelerating(v[i]) * ds(i)));
  for (std::size_t i = v.size() - 1; i > 0; --i)
    v[i - 1] = std::min(v[i - 1], std::sqrt(v[i] * v[i] + 2 * kBraking * ds(i - 1)));
  return std::vector<double>(v.begin() + static_cast<std::ptrdiff_t>(n), v.begin() + static_cast<std::ptrdiff_t>(2 * n + 1));
}

std::string Fixed(double value, int width, int decimals) { return FixedPointText(value, width, decimals); }
std::string Field(double value, int decimals) { return " " + Fixed(value, 9, decimals); }
std::string Whole(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
}

struct tSample {
  double s, v;  // ft, ft/s
};

// What the logger writes of one sample.
struct tChannels {
  double x, y, angle, lf, rf, distance;
  double latG, longG, mph, rpm, steer, throttle, lr, rr, rpmCalc, gear;
  double sumLong, nSteer, tireSpin, brakes, vertG, banking;
};

int GearFor(double wheelRpm) {
  for (int g = 0; g < 6; ++g)
    if (wheelRpm * kGearRatios[g] * kFinalDrive <= kShiftRPM) return g + 1;
  return 6;
}

}  // namespace

tDemoLap DemoRoadCourseLap() {
  const tCourse course = ClosedCourse();
  const std::vector<double> profile = SpeedProfile(course);
  const auto speedAt = [&](double s) { return course.At(profile, s); };

  // Samples -1 to n + 1: the distance grows by each sample's speed x the interval.
  // The lap ends at the last sample before the line; the one after it gives its long G.
  std::vector<tSample> samples{{-speedAt(0) * kTimeInterval, 0}, {0.0, speedAt(0.0)}};
  samples[0].v = speedAt(samples[0].s);
  while (samples.back().s <= course.length) {
    const tSample last = samples.back();
    const double v = speedAt(last.s + last.v * kTimeInterval);
    samples.push_back({last.s + v * kTimeInterval, v});
  }
  const std::size_t first = 1, last = samples.size() - 2;

  std::vector<tChannels> lap;
  double sumLong = 0.0;
  const double wheelCircumference = kPi * kTireDiameter / 12.0;
  for (std::size_t p = first; p <= last; ++p) {
    const double s = samples[p].s, v = samples[p].v, k = course.At(course.curvature, s);
    tChannels c{};
    c.x = course.At(course.x, s);
    c.y = course.At(course.y, s);
    c.angle = course.At(course.heading, s) * kDegrees;
    c.distance = s;
    c.mph = v / kFeetPerSecondPerMph;
    c.latG = v * v * k / kGravity;
    c.longG = (samples[p + 1].v - samples[p - 1].v) / (2 * kTimeInterval) / kGravity;
    const double pedal = (c.longG * kGravity + Drag(v)) / kFullThrottle;
    c.throttle = std::clamp(pedal, 0.0, 1.0);
    c.brakes = std::clamp(-(c.longG * kGravity + Drag(v)) / kBraking, 0.0, 1.0);
    c.nSteer = kSteeringRatio * kWheelbase * k * kDegrees;
    c.steer = c.nSteer + kSteeringRatio * kUndersteer * c.latG;
    const double braking = -c.longG;
    c.lf = kFrontPitch * braking - kFrontRoll * c.latG;
    c.rf = kFrontPitch * braking + kFrontRoll * c.latG;
    c.lr = -kRearPitch * braking - kRearRoll * c.latG;
    c.rr = -kRearPitch * braking + kRearRoll * c.latG;
    const double wheelRpm = v / wheelCircumference * 60.0;
    const int gear = GearFor(wheelRpm);
    c.gear = gear;
    c.rpmCalc = wheelRpm * kGearRatios[gear - 1] * kFinalDrive;
    c.tireSpin = 1.0 + kTireSpinPerG * std::max(c.longG, 0.0);
    c.rpm = c.rpmCalc * c.tireSpin;
    sumLong += c.longG * kTimeInterval;
    c.sumLong = sumLong;
    c.vertG = 1.0;
    c.banking = 0.0;
    lap.push_back(c);
  }

  const auto [xMin, xMax] = std::minmax_element(course.x.begin(), course.x.end());
  const auto [yMin, yMax] = std::minmax_element(course.y.begin(), course.y.end());
  const std::string end = "\r\n";
  std::string text = "VEMO_MAP_FILE_07 Demonstration road course: eight turns, one flying lap at 10 samples a second" + end;
  text += Whole(static_cast<int>(lap.size()) - 1, 10) + Field(0, 1) + Field(0, 1) + Field(0, 1) + Field(0, 1) +
          Field(*xMin, 1) + Field(*xMax, 1) + Field(*yMin, 1) + Field(*yMax, 1);
  for (int i = 0; i < 6; ++i) text += Field(0, 3);
  text += end + Fixed(kTimeInterval, 10, 3) + Field(0, 3) + "     0.000     0.000     0.000" +
          "     0.000     0.000     0.000" + end;
  for (const char* line : {"Setup_Description Demonstration set-up", "Car_Name Demonstration road car",
                           "Track_Name Demonstration road course", "Outing 1", "Driver Demonstration driver",
                           "Date_and_Time", "Short_Comment One flying lap", "Long_Comment1 Feet, miles per hour and inches of travel",
                           "Long_Comment2 Travel positive in bump", "Long_Comment3 Steering positive to the left",
                           "Long_Comment4", "Long_Comment5", "END"})
    text += std::string(line) + end;
  for (std::size_t i = 0; i < lap.size(); ++i) {
    const tChannels& c = lap[i];
    text += Fixed(static_cast<double>(i) * kTimeInterval, 10, 3) + Field(c.x, 1) + Field(c.y, 1) +
            Field(c.angle, 1) + Field(c.lf, 3) + Field(c.rf, 3) + Field(c.distance, 1) + end;
    text += Fixed(c.latG, 10, 3) + Field(c.longG, 3) + Field(c.mph, 3) + Field(c.rpm, 3) + Field(c.steer, 3) +
            Field(c.throttle, 3) + Field(c.lr, 3) + Field(c.rr, 3) + Field(c.rpmCalc, 3) + Field(c.gear, 3) + end;
    text += Fixed(c.sumLong, 10, 3) + Field(c.nSteer, 3) + Field(c.tireSpin, 3) + Field(c.brakes, 3) +
            Field(c.vertG, 3) + Field(c.banking, 3) + end;
  }

  // The turns: where each begins and ends, its peak lateral G, lowest speed, hardest
  // braking and lowest gear, and a marker at its apex.
  text += Whole(kTurns, 5) + Whole(0, 5) + "         0         0         0" + end;
  for (int t = 0; t < kTurns; ++t) {
    double from = -1, to = -1, peakG = 0, slowest = 1e9, braking = 0, gear = 6, apexS = 0;
    for (std::size_t i = 0; i < lap.size(); ++i) {
      if (course.TurnAt(lap[i].distance) != t) continue;
      if (from < 0) from = lap[i].distance;
      to = lap[i].distance;
      peakG = std::max(peakG, std::fabs(lap[i].latG));
      if (lap[i].mph < slowest) {
        slowest = lap[i].mph;
        apexS = lap[i].distance;
      }
      braking = std::max(braking, -lap[i].longG);
      gear = std::min(gear, lap[i].gear);
    }
    const double heading = course.At(course.heading, apexS), side = kCourse[t].angle > 0 ? -1.0 : 1.0;
    text += Fixed(from, 10, 1) + Field(to, 1) + Field(peakG, 3) + Field(slowest, 1) + Field(braking, 3) +
            Field(gear, 1) + Whole(t + 1, 5) + Whole(kCourse[t].angle > 0 ? 1 : -1, 5) + " " + kCourse[t].name + end;
    // The label stands 80 ft outside the turn.
    text += Fixed(course.At(course.x, apexS), 10, 1) + Field(course.At(course.y, apexS), 1) +
            Field(-80.0 * side * std::sin(heading), 1) + Field(80.0 * side * std::cos(heading), 1) + Whole(0, 10) +
            Whole(2, 10) + "       0.0       0.0" + end;
  }
  return {text, course.length, static_cast<int>(lap.size())};
}
