#!/usr/bin/env bash
# Runs each test program of a build folder once as a whole with its tests in a random
# order, the programs side by side. A failure prints the program's output, with the
# seed that reproduces the order (--gtest_random_seed=N).
#   tools/shuffled-tests.sh [build folder]      default: build
set -uo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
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
pids=()
for program in "${programs[@]}"; do
  name=$(basename "$program")
  # Each runs in its own folder, as CTest runs it.
  (cd "$(dirname "$program")" && exec "./$name" --gtest_shuffle --gtest_brief=1) >"$logs/$name.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!programs[@]}"; do
  name=$(basename "${programs[$i]}")
  if wait "${pids[$i]}"; then
    echo "shuffled: $name passed"
  else
    echo "shuffled: $name FAILED"
    cat "$logs/$name.log"
    failed=1
  fi
done
exit $failed
