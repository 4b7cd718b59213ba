#!/usr/bin/env bash
# Runs each test program of a build folder once as a whole with its tests in a random
# order, JOBS programs side by side (default: every core), the longest of the last run
# first. A failure prints the program's output, with the seed that reproduces the order
# (--gtest_random_seed=N).
#   tools/shuffled-tests.sh [build folder]      default: build
set -uo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
# Qt's runtime folder and the file dialogs' state stay in the build, as under CTest.
xdg="$(cd "$folder" && pwd)/test-output/xdg"
mkdir -p "$xdg/runtime" "$xdg/config" && chmod 700 "$xdg/runtime"
export XDG_RUNTIME_DIR="$xdg/runtime" XDG_CONFIG_HOME="$xdg/config"
logs=$(mktemp -d "$folder/shuffled-XXXXXX")
trap 'rm -rf "$logs"' EXIT
mapfile -t programs < <(find "$folder/tests" -mindepth 2 -maxdepth 3 -type f -name '*_tests' -perm -u+x | sort)
if ((${#programs[@]} == 0)); then
  echo "no test programs in $folder/tests" >&2
  exit 1
fi
# Each program's seconds in the last run: the longest start first, so that on few cores
# the run does not end waiting for one long program started last. A program not timed
# yet counts as the longest.
costs="$folder/test-output/shuffled-seconds.txt"
touch "$costs"
mapfile -t ordered < <(for program in "${programs[@]}"; do
  seconds=$(awk -v p="$program" '$2 == p {s = $1} END {print (s == "" ? 1e9 : s)}' "$costs")
  echo "$seconds $program"
done | sort -rn -k1,1 | cut -d' ' -f2-)

run_one() {  # program, logs folder: runs it in its own folder, as CTest does
  local program=$1 logs=$2 name start
  name=$(basename "$program")
  start=$SECONDS
  if (cd "$(dirname "$program")" && exec "./$name" --gtest_shuffle --gtest_brief=1) >"$logs/$name.log" 2>&1; then
    echo passed >"$logs/$name.status"
  else
    echo FAILED >"$logs/$name.status"
  fi
  echo "$((SECONDS - start)) $program" >"$logs/$name.seconds"
}
export -f run_one
printf '%s\0' "${ordered[@]}" | xargs -0 -P "$jobs" -I{} bash -c 'run_one "$1" "$2"' _ {} "$logs"

failed=0
for program in "${programs[@]}"; do
  name=$(basename "$program")
  if [ "$(cat "$logs/$name.status" 2>/dev/null)" = passed ]; then
    echo "shuffled: $name passed"
  else
    echo "shuffled: $name FAILED"
    cat "$logs/$name.log"
    failed=1
  fi
done
cat "$logs"/*.seconds >"$costs" 2>/dev/null || true
exit $failed
