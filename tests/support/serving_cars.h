#pragma once
// The cars the installed dialogs serve, for walks that open every dialog on a car of its
// kind: the test cars and samples, then the options no sample sets, each made on the
// sample nearest it. A walk tries them in turn until one shows the dialog. A few
// dialogs open on any car but read what only a car of theirs holds (a solid rear axle, a
// position off the design height, a ride sweep run before): they have cars of their own.

#include <functional>
#include <string>
#include <vector>

#include "tests/support/installed_dialogs.h"

struct TSuspensionGeometryRecord;

namespace installed_dialogs {

using tCarEdit = std::function<void(TSuspensionGeometryRecord&)>;

// Options no sample sets.
void HalfShafts(TSuspensionGeometryRecord& g);
void DriveShaft(TSuspensionGeometryRecord& g);
void BendingBar(TSuspensionGeometryRecord& g);
void SpringOnLowerLink(TSuspensionGeometryRecord& g);
void SteeringAxle(TSuspensionGeometryRecord& g);
void AxleBar(TSuspensionGeometryRecord& g);
// Chassis tubes aligned to the A-arms: the two placed tubes run on past the arms' pivots,
// the other two are left at zero.
void ChassisTubesAtTheArms(TSuspensionGeometryRecord& g);
// A file opened with solid models drawn wants its solid model.
void SolidModels();

std::string TestCarPath(const std::string& name);
std::string SamplePath(const std::string& name);

// Where a walk's cars are opened from: the edited ones from the walk's folder and the others
// where they are, or every one from the walk's folder, so that what shows a car's path
// shows the walk's own folder whatever the checkout's.
enum class tCarFiles { EditedInTheFolder, AllInTheFolder };

// The file at `path` with `edit` made to it, saved under its own name in `folder`; without
// an edit the path itself, or with AllInTheFolder a copy of the file there; empty when the
// file cannot be read or the copy saved.
std::string EditedCopy(const std::string& path, const tCarEdit& edit, const std::string& folder,
                       tCarFiles files = tCarFiles::EditedInTheFolder);

// A car of a kind: its file, an edit made before it opens, a rear file opened beside it,
// display options set before it opens, the position it is solved at and the sweep run on
// it then (a Compute menu item, its limits taken as the file gives them).
struct tServingCar {
  std::string File;
  tCarEdit Edit{};
  std::string Rear{};
  std::function<void()> Options{};
  tPosition At{};
  std::string Sweep{};
};

// Every kind, most general first.
const std::vector<tServingCar>& ServingCars();
// The cars to try for the dialog of that class: its own, or every kind.
const std::vector<tServingCar>& CarsServing(const std::string& dialogClass);

// Opens the car in the window, solved at its position and swept (edited copies under
// `folder`); false when a file was refused or the sweep stored nothing.
bool OpenServingCar(TMainForm& window, const tServingCar& car, const std::string& folder,
                    tCarFiles files = tCarFiles::EditedInTheFolder);

// Tries the cars that serve the dialog in turn, each opened in a main window of its own
// started with its settings in `folder`, until `open` says it showed the dialog in it; the
// display options a car set are given back after it. False when no car served.
bool OnAServingCar(const std::string& dialogClass, const std::string& folder,
                   const std::function<bool(TMainForm& window, const tServingCar& car)>& open,
                   tCarFiles files = tCarFiles::EditedInTheFolder);

// How the window of a car ends once a walk is done with it: dropped, or closed as the user
// closes the program, its settings written on the way, so that the window of the next car
// starts as a new run of the program does.
enum class tCarWindowEnd { Dropped, ClosedAsTheUserCloses };

// The same for many dialogs at the cost of a few cars: each car that serves any of them is
// opened once, and every dialog no car before it served is tried on it in turn, in the
// one window, until `open` says it showed that dialog. The classes no car served.
std::vector<std::string> OnTheirServingCars(
    const std::vector<std::string>& dialogClasses, const std::string& folder,
    const std::function<bool(TMainForm& window, const tServingCar& car, const std::string& dialogClass)>& open,
    tCarWindowEnd end = tCarWindowEnd::Dropped, tCarFiles files = tCarFiles::EditedInTheFolder);

}  // namespace installed_dialogs
