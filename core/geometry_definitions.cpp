/*
 * Fills a caller's list of text lines with the help text for one numbered suspension term. A
 * switch on the number picks the text, and a small builder that holds a reference to the list
 * appends to it piece by piece. Each builder call returns the builder, so a text is one chained
 * statement from its title to its closing pointers. The list is emptied first, and a number
 * without a text yields a message in its place, so the caller gets at least one line whatever the
 * number.
 */
#include "core/geometry_definitions.h"

namespace {

// Builds a definition: headings and paragraphs are followed by an empty line; other
// lines (closing pointers, tables, examples) stand as they are.
class Definition {
public:
  // Nothing is cleared or copied here: the builder appends to whatever the vector already holds,
  // and the vector must outlive it.
  explicit Definition(std::vector<std::string>& lines) : lines_(lines) {}
  // The blanks roughly centre the title in a fixed-pitch font, so a longer title takes fewer:
  // CAMBER, 6 characters after 30 blanks, and VIRTUAL SWING AXLE or INSTANT CENTER, 36 characters
  // after 15, both have their middle at column 33. The count must not be negative, since the cast
  // would turn it into an enormous length.
  Definition& Heading(int blanks, const std::string& text) {
    return Paragraph(std::string(static_cast<std::size_t>(blanks), ' ') + text);
  }
  // Adds two entries to the list, the text and an empty string. The text stays one entry however
  // long it is; nothing here breaks it to a width.
  Definition& Paragraph(const std::string& text) {
    lines_.push_back(text);
    lines_.emplace_back();
    return *this;
  }
  // Adds exactly one entry, so consecutive calls stand directly under each other. A gap after such
  // lines has to be asked for with an empty text, as the spring and swaybar texts do.
  Definition& Line(const std::string& text) {
    lines_.push_back(text);
    return *this;
  }

private:
  // The caller's own vector, not a copy: every append shows there at once.
  std::vector<std::string>& lines_;
};

// Shared by the outboard and inboard texts (11 and 12), so it must stay true of both: it leaves
// open where the line through the Instant Center starts and from where the height of the Center of
// Gravity is measured. Each text adds those two points itself.
const char* const kAntiFactor =
    "The Anti Factor compares the slope of the line through the side-view Instant Center with the slope of the "
    "line to the height of the Center of Gravity over the axle. An Anti Factor of 100 percent means that the whole "
    "load transfer of braking or acceleration is carried by the links, so that the suspension neither compresses "
    "nor extends; 0 percent means that the springs carry all of it.";

// Also shared by 11 and 12, which append a sentence in the same paragraph. It ends without a
// space, so the appended text has to begin with one. The callers wrap it in a std::string because
// two character pointers can not be joined with a plus sign.
const char* const kAntiKinds =
    "Anti-Dive applies to the front suspension under braking, Anti-Lift to the rear suspension under braking and "
    "Anti-Squat to the rear suspension under acceleration.";

}  // namespace

void ShowGeometryDefinition(std::int32_t number, std::vector<std::string>& memoLines) {
  // The builder only appends, so without this a second call on the same vector would leave the
  // earlier definition standing above the new one.
  memoLines.clear();
  Definition d(memoLines);
  // The numbers are the caller's way of naming a text, so renumbering a case changes what existing
  // callers show. Each case needs its break, or the next definition would be appended below its
  // own.
  switch (number) {
    // The usual pattern: a title, paragraphs, then pointers to the tutorial and the help values.
    // This one makes ten entries: two for the title, two for each of the three paragraphs and one
    // for each of the two pointers.
    case 2:
      d.Heading(30, "CAMBER")
          .Paragraph("Camber is the inclination of the tires from vertical, as viewed from the front of the tire.")
          .Paragraph("Negative camber means the top of the tire leans in toward the center of the vehicle; positive "
                     "camber means it leans out, away from the vehicle.")
          .Paragraph("Camber change is the change of camber as the suspension moves in ride and roll. The camber of "
                     "the outside (loaded) tire in a turn decides how well its contact patch meets the road.")
          .Line("use Tutorial: Camber for a visual display of Camber.")
          .Line("See Help: Values: Camber.");
      break;
    case 3:
      d.Heading(30, "SCRUB")
          .Paragraph("SCRUB refers to the horizontal movement of the tire contact patch.")
          .Paragraph("As the suspension moves up and down, the contact patch moves in and out relative to the "
                     "chassis. This sideways movement, measured from the contact patch at the design position, is "
                     "Scrub.")
          .Paragraph("Net Scrub is the change in track width of the axle: the Scrub of the Loaded and of the Unloaded "
                     "tire together.")
          .Line("use Tutorial: Scrub for a visual display of Scrub and Net Scrub.")
          .Line("See Help: Values: Scrub and Net Scrub.");
      break;
    // Introduces the Instant Center in the front view. The Roll Center text (5) builds on this
    // point, while 10 to 12 use its side-view counterpart, so the wording of these texts has to
    // stay in step.
    case 4:
      d.Heading(15, "VIRTUAL SWING AXLE or INSTANT CENTER")
          .Paragraph("The Instant Center is a conceptual point used for analysis of the movement of suspension.")
          .Paragraph("In the front view, the lines through the upper and lower control arms meet at the Instant "
                     "Center. At that instant the wheel moves as if it were fixed to a single swing arm pivoting about "
                     "this point; the length of that virtual swing arm is the distance from the Instant Center to the "
                     "contact patch.")
          .Paragraph("(See Analysis: Fundamental Analysis of Virtual Swing Arm Length).")
          .Line("use Tutorial: Instant Center for a visual display of Instant Center.")
          .Line("See Help: Values: Instant Center.");
      break;
    case 5:
      d.Heading(30, "ROLL CENTER")
          .Paragraph("If each suspension rotates about the Instant Center, then the entire chassis rotates about the "
                     "Roll Center.")
          .Paragraph("In the front view, the line from each tire contact patch through the Instant Center of its side "
                     "crosses the line of the other side at the Roll Center.")
          .Paragraph("The height of the Roll Center decides how much of the lateral load transfer passes through the "
                     "suspension links rather than through the springs. A high Roll Center gives less body roll but "
                     "more jacking; a low one gives more roll.")
          .Paragraph("The Roll Center moves as the vehicle rides and rolls; how far it moves, sideways and up or "
                     "down, is a measure of the stability of the suspension.")
          .Line("use Tutorial: Roll Center for a visual display of Roll Center.")
          .Line("See Help: Values: Roll Center");
      break;
    // Two terms in one definition. The second title needs no extra gap, because the paragraph
    // before it already ends with an empty entry; after a Line it would stand directly below.
    case 6:
      d.Heading(30, "KINGPIN AXIS")
          .Paragraph("The Kingpin Axis is a line drawn through the Upper and Lower ball joints, as viewed from the "
                     "front.")
          .Paragraph("Kingpin Inclination is the angle of the Kingpin Axis from vertical in the front view. The wheel "
                     "steers about this axis.")
          .Paragraph("Kingpin Inclination lifts the front of the vehicle as the wheels are steered, which helps the "
                     "steering return to center.")
          .Heading(30, "KINGPIN OFFSET")
          .Paragraph("Kingpin offset is the distance from the kingpin axis projected to ground level and the contact "
                     "patch of the tire. A large offset makes the steering heavier and passes more of the braking and "
                     "bump forces to the steering wheel.")
          .Line("use Tutorial: Kingpin for a visual display of Instant Center.")
          .Line("See Help: Values: Kingpin.");
      break;
    // Caster Trail uses the same ground projection of the kingpin axis as Kingpin Offset in 6, but
    // seen from the side instead of the front.
    case 7:
      d.Heading(30, "CASTER")
          .Paragraph("Caster is the side view of the Kingpin Axis. Positive caster tilts the top of the axis toward "
                     "the rear; it centers the steering and gives the outside wheel negative camber when steered.")
          .Heading(30, "CASTER TRAIL")
          .Paragraph("Caster Trail is the distance from the kingpin axis projected to ground level to the contact "
                     "patch. The side force of the tire acts this far behind the steering axis, which gives the "
                     "driver the feel of the steering.")
          .Line("use Tutorial: Caster for a visual display of Caster and Caster Trail.")
          .Line("See Help: Values: Caster and Caster Trail.");
      break;
    case 8:
      d.Heading(30, "STEER")
          .Paragraph("STEER refers to the steering movement of the wheels caused by the movement of the suspension, "
                     "with the steering wheel held still.")
          .Paragraph("Toe Steer (Bump Steer) is the change of the toe angle of a wheel as the suspension moves in "
                     "ride and roll. It comes from a tie rod that does not follow the arcs of the suspension links.")
          .Paragraph("Net Steer is the sum of Loaded and Unloaded Steer. It is the steering of the whole axle caused "
                     "by roll.")
          .Line("use Tutorial: Toe Steer for a visual display of Instant Center.")
          .Line("See Help: Values: Toe Steer and Net steer.");
      break;
    case 9:
      d.Heading(30, "ACKERMAN")
          .Line("use Tutorial: Ackerman for a graphical display of Ackerman.")
          .Line("See Help: Values: Ackerman.");
      break;
    case 10:
      d.Heading(26, "SIDE VIEW SWING ARM")
          .Paragraph("The Side View Swing Arm is used to understand the vertical motion of the vehicle in reaction to "
                     "braking and acceleration.")
          .Paragraph("In the side view, the lines through the upper and lower links meet at the side-view Instant "
                     "Center; its distance from the contact patch is the length of the Side View Swing Arm.")
          .Paragraph("The height and length of the Side View Swing Arm decide the anti-dive, anti-lift and "
                     "anti-squat of the suspension and how the caster changes with ride.")
          .Line("use Tutorial: SVSA for a graphical display of Side View Ssing Arm.")
          .Line("See Help: Values: SVSA.");
      break;
    // Differs from 12 in two points that belong together: the line starts at the contact patch,
    // and the height of the Center of Gravity counts from the ground. With that center 20 inches
    // up and the wheel center at 12, the height here is 20, while in 12 it is 8.
    case 11:
      d.Heading(16, "OUTBOARD ANTI-DIVE, ANTI-LIFT and ANTI-SQUAT")
          .Paragraph("Outboard Anti analysis applies to situations where the braking or acceleration force is applied "
                     "at the contact patch, i.e. outboard brakes front or rear or acceleration with a solid rear "
                     "axle.")
          .Paragraph(kAntiFactor)
          .Paragraph("For Outboard Anti the line is drawn from the contact patch through the side-view Instant "
                     "Center.")
          .Paragraph(std::string(kAntiKinds) + " The height of the Center of Gravity is taken ABOVE the ground.")
          .Line("See Help: Values: Outboard Anti.");
      break;
    // The counterpart of 11 with both references moved up to the wheel center; changing only one
    // of them would compare slopes taken from different points.
    case 12:
      d.Heading(16, "INBOARD ANTI-DIVE, ANTI-LIFT and ANTI-SQUAT")
          .Paragraph("Inboard Anti analysis applies to situations where the braking or acceleration force is applied "
                     "at the wheel center, i.e. inboard brakes front or rear or acceleration with an independent "
                     "suspension.")
          .Paragraph(kAntiFactor)
          .Paragraph("For Inboard Anti the line is drawn from the wheel center through the side-view Instant "
                     "Center.")
          .Paragraph(std::string(kAntiKinds) + " The height of the Center of Gravity is taken ABOVE the wheel "
                                               "center.")
          .Line("See Help: Values: Inboard Anti.");
      break;
    // The figures of the example depend on each other, so a change to one means working out the
    // rest again: 0.89234 - 0.88642 = 0.00592, divided by the ride step of 1.01 - 1.00 = 0.01
    // gives 0.592, and 100 * 0.592 * 0.592 = 35.0464. The rows are single lines padded with blanks
    // so that they stay together as a table.
    case 13:
      d.Heading(26, "SPRING TRAVEL")
          .Paragraph("Spring Travel is the distance the spring expands or compresses in reaction to suspension "
                     "movement.")
          .Paragraph("Compression of the spring counts as positive travel, extension as negative.")
          .Heading(26, "MOTION RATIO")
          .Paragraph("Motion Ratio is the change in Spring Travel divided by the change in Ride height.")
          .Paragraph("The Wheel Rate, the rate of the spring as felt at the wheel, is the spring rate times the square "
                     "of the Motion Ratio.")
          .Paragraph("See the following Graphic for an example of the Motion Ratio computation.")
          .Line("                   Spring Travel at Ride=1.01 is 0.89234")
          .Line("                   Spring Travel at Ride=1.00 is 0.88642")
          .Line("                   The difference is             0.00592")
          .Line("                   The Motion Ratio is 0.00592/0.01 = 0.592")
          .Line("")
          .Line("     A 100 lb/inch spring would have a Wheel Rate of 100 * 0.592 * 0.592")
          .Line("                                                       = 35.0464 lb/inch.")
          .Line("")
          .Line("See Help: Values: Spring and Motion Ratio.");
      break;
    // Refers to the Spring text instead of repeating it, as 15 does, so what 13 says about sign
    // and Motion Ratio has to hold for the shock and the data pot too. The reader does not see 13
    // alongside, since each call replaces the list.
    case 14:
      d.Heading(26, "SHOCK TRAVEL")
          .Paragraph("Same as Spring travel except for the Shock.")
          .Line("See Help: Values: Shock and Motion Ratio.");
      break;
    case 15:
      d.Heading(22, "DATA POT TRAVEL")
          .Paragraph("Same as Spring travel except for the Data Pot.")
          .Line("See Help: Values: Data Pot and Motion Ratio.");
      break;
    // The formulas are single lines, with empty ones set by hand to part the solid bar, the tube
    // and the note on units. As an example of the tube rule, d = 1.0 with a thickness of 0.125
    // gives i = 0.75 and 1 - 0.3164 = 0.6836, about 68 percent of the stiffness of a solid bar of
    // that diameter.
    case 16:
      d.Heading(26, "SWAYBAR TWIST")
          .Paragraph("Swaybar Twist is the angle of twist in the swaybar, from the different movement of its two arms "
                     "as the vehicle rolls.")
          .Paragraph("The torque in the bar is the Swaybar Twist times the Torsional Stiffness of the bar:")
          .Line("     Torsional Stiffness = (Pi/32) * G * d**4 / length")
          .Line("     where G = Torsional Modulus, or 11.5 x 10**6 lb/in**2 for steel")
          .Line("")
          .Line("     For a Tube the Torsional Stiffness is proportional to (d**4 - i**4)")
          .Line("     where d is the outer diameter and i the inner diameter, or i = d - 2.0 * thickness of the tube.")
          .Line("")
          .Paragraph("Please note that the Torsional Stiffness is expressed in radians and Swaybar Twist is in "
                     "Degrees.  The conversion factor is Pi/180 or 57.3.")
          .Line("See Help: Values: Swaybar.");
      break;
    // Only a title and a pointer, three entries in all, the middle one being the empty entry that
    // the title brings; 19 has the same form.
    case 17:
      d.Heading(26, "THIRD SPRING").Line("See Help: Values: 3rd Spring.");
      break;
    case 18:
      d.Heading(26, "HALFSHAFT PLUNGE")
          .Paragraph("Halfshaft plunge measures the movement of CV Joints necessary to bridge the distance between "
                     "rear end and hub.")
          .Paragraph("As the suspension moves, the distance between the inner and outer joints changes; the joints "
                     "must slide by at least this much.")
          .Line("See Help: Values: Halfshaft.");
      break;
    case 19:
      d.Heading(26, "JACKING FORCE").Line("See Help: Values: Jacking Incline and Jacking CG.");
      break;
    case 20:
      d.Heading(26, "FAP and JACKING CG")
          .Line("See Help: Values: Jacking Incline and Jacking CG.")
          .Line("and Help: Force-Based Roll Centers");
      break;
    // This paragraph is broken by hand into four entries. The first three are plain lines so that
    // no gap opens inside it, and the last goes through Paragraph to get the empty entry that sets
    // off the pointers.
    case 21:
      d.Heading(29, "Drive Angle")
          .Line("Drive Angle is the angle between the SVSA (Side-View Swing-Arm) point")
          .Line("and the center of the axle. It relates to the Anti-Squat percentage")
          .Line("but in degrees rather than percentage. This value is independent of")
          .Paragraph("the Center of Gravity height.")
          .Line("See Help: Values: Drive Angle.")
          .Line("and Help: Values: Anti-Inboard");
      break;
    // The sign matters: 9 is Ackerman, and this separate text is reached only with minus nine. It
    // has no pointers, so its last entry is an empty one.
    case -9:
      d.Heading(30, "NET STEER")
          .Paragraph("Net Steer is the difference between Loaded and Unloaded Steer. It shows how the axle as a whole "
                     "steers as the vehicle rolls.");
      break;
    // Takes every number without a case, such as 0, 1 or 22. The number is put into the message,
    // so a wrong call can be recognised on screen: 22 gives "Geometry Definition( 22 ) is
    // undefined" and an empty entry.
    default:
      d.Paragraph("Geometry Definition( " + std::to_string(number) + " ) is undefined");
      break;
  }
}
