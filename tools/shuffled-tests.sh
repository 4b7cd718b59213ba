#!/usr/bin/env bash
# Runs each test program of a build folder once with its tests in a random order, JOBS
# processes side by side (default: every core), the longest of the last run first. A
# program that alone would take longer than a core's share of the whole run is split
# into shards (GoogleTest's GTEST_TOTAL_SHARDS), each one process with its own random
# order, so that the run does not end waiting for it. A failure prints the program's
# output after a line naming the seed that reproduces the order (--gtest_random_seed=N)
# and, for a shard, the shard.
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
# Each program's seconds in the last run of this folder, else as the tools last measured
# them in a sanitized build, the slowest kind: the longest start first, so that the run
# does not end waiting for one long program started last. A program longer than a core's
# share of the whole runs in as many shards as it has shares (at most one a core); one not
# timed yet counts as the longest and runs whole.
costs="$folder/test-output/shuffled-seconds.txt"
[ -s "$costs" ] || costs="tools/shuffled-seconds.txt"
mapfile -t units < <(for program in "${programs[@]}"; do
  awk -v p="$(basename "$program")" '$2 == p {s = $1} END {print (s == "" ? -1 : s), p}' "$costs"
done | awk -v jobs="$jobs" '
  { seconds[NR] = $1; name[NR] = $2; if ($1 > 0) total += $1 }
  END {
    share = total / jobs; if (share < 20) share = 20
    for (i = 1; i <= NR; i++) {
      shards = seconds[i] < 0 ? 1 : int((seconds[i] + share - 1) / share)
      if (shards > jobs) shards = jobs
      if (shards < 1) shards = 1
      for (k = 0; k < shards; k++)
        printf "%s %s %d %d\n", (seconds[i] < 0 ? 1e9 : seconds[i] / shards), name[i], k, shards
    }
  }' | sort -rn -k1,1 | cut -d' ' -f2-)
declare -A where
for program in "${programs[@]}"; do where[$(basename "$program")]=$program; done

run_one() {  # program, shard, shards, logs folder: runs it in its own folder, as CTest does
  local program=$1 shard=$2 shards=$3 logs=$4 name start seed how
  name=$(basename "$program").$shard
  start=$SECONDS
  # The order's seed is chosen here and named with a failure: the brief output that keeps
  # the log short does not print it.
  seed=$((RANDOM % 99999 + 1))
  how="seed $seed: --gtest_random_seed=$seed"
  if ((shards > 1)); then how="$how; shard $shard of $shards: GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard"; fi
  echo "$how" >"$logs/$name.how"
  : >"$logs/$name.log"
  if (cd "$(dirname "$program")" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
      exec "./$(basename "$program")" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1) \
      >>"$logs/$name.log" 2>&1; then
    echo passed >"$logs/$name.status"
  else
    echo FAILED >"$logs/$name.status"
  fi
  echo "$((SECONDS - start)) $(basename "$program")" >"$logs/$name.seconds"
}
export -f run_one
for unit in "${units[@]}"; do
  read -r name shard shards <<<"$unit"
  printf '%s\0%s\0%s\0' "${where[$name]}" "$shard" "$shards"
done | xargs -0 -n 3 -P "$jobs" bash -c 'run_one "$2" "$3" "$4" "$1"' _ "$logs"

failed=0
for program in "${programs[@]}"; do
  name=$(basename "$program")
  result=passed
  for status in "$logs/$name".*.status; do
    [ "$(cat "$status" 2>/dev/null)" = passed ] && continue
    result=FAILED
    echo "shuffled: $name FAILED ($(cat "${status%.status}.how" 2>/dev/null))"
    cat "${status%.status}.log" 2>/dev/null
  done
  if [ $result = passed ]; then echo "shuffled: $name passed"; else failed=1; fi
done
# A program's seconds are those of its shards together.
cat "$logs"/*.seconds 2>/dev/null | awk '{s[$2] += $1} END {for (p in s) print s[p], p}' | sort -k2 \
  >"$folder/test-output/shuffled-seconds.txt" || true
exit $failed
