#!/usr/bin/env bash
# The program's build (tools/run.sh) and the test command's first build (tools/test.sh)
# share the compiler cache: each command's own line that builds into build/, run for one
# library into a folder of its own with a cache of this test's own, and the second
# folder's compilation is all cache hits. Exits 77 (skipped) without ccache, or when the
# work folder is outside the source tree (a build folder there names its sources by
# paths of its own, which no second folder shares). A cache switched off for the run
# around it (CCACHE_DISABLE) is switched on again here: this test's cache is its own.
#   tests/cmake/compiler_cache_test.sh <source root> <work folder>
set -euo pipefail
root=$1 work=$2
command -v ccache >/dev/null || { echo "ccache is not installed"; exit 77; }
case "$work/" in "$root"/*) ;; *) echo "$work is outside the source tree"; exit 77 ;; esac
rm -rf "$work"
mkdir -p "$work/cache"

statistic() {  # the sum of ccache's counters of these names
  CCACHE_DIR=$work/cache ccache --print-stats |
    awk -F'\t' -v names=" $* " 'index(names, " " $1 " ") {n += $2} END {print n + 0}'
}

for command in run.sh test.sh; do
  line=$(grep -E '^(CXX=[^ ]+ )?tools/build\.sh build ' "$root/tools/$command" | head -1 || true)
  if [ -z "$line" ]; then
    echo "tools/$command has no line that builds into build/"
    exit 1
  fi
  folder=$work/${command%.sh}
  # The line as the command runs it, into its own folder and for the platform library only.
  if ! (cd "$root" && env -u CXX -u CCACHE_DISABLE ZARIRIZ_CCACHE="$work/cache" JOBS=2 TARGETS=platform \
        bash -c "${line/ tools\/build.sh build / tools/build.sh $folder }") >"$folder.log" 2>&1; then
    cat "$folder.log"
    exit 1
  fi
  hits=$(statistic direct_cache_hit preprocessed_cache_hit)
  misses=$(statistic cache_miss)
  echo "after tools/$command ($line): $hits hits, $misses misses"
  if [ "$command" = run.sh ]; then
    first_misses=$misses
  elif [ "$hits" -lt 1 ] || [ "$misses" -ne "$first_misses" ]; then
    echo "the test command's build compiled again what the program's build had compiled"
    exit 1
  fi
done
rm -rf "$work"
