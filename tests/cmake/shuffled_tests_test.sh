#!/usr/bin/env bash
# A shuffled run names, with each failing program, the seed that gives its order again and,
# for a shard, which shard it was: a folder of three stand-in test programs (one that
# fails, one that passes, and one long enough for two shards whose second fails), each
# saying the arguments and shard it was given.
#   tests/cmake/shuffled_tests_test.sh <source root> <work folder>
set -uo pipefail
root=$1 work=$2
rm -rf "$work"
mkdir -p "$work/tests/stand-ins" "$work/test-output"
program() {  # name, what it exits with
  printf '#!/bin/sh\necho "given: $* shard ${GTEST_SHARD_INDEX} of ${GTEST_TOTAL_SHARDS}"\n%s\n' "$2" \
    >"$work/tests/stand-ins/$1"
  chmod +x "$work/tests/stand-ins/$1"
}
program failing_tests 'exit 1'
program passing_tests 'exit 0'
program long_tests '[ "$GTEST_SHARD_INDEX" = 1 ] && exit 1; exit 0'
# The last run's seconds: on two cores the long program takes two shares of the run.
printf '100 long_tests\n1 failing_tests\n1 passing_tests\n' >"$work/test-output/shuffled-seconds.txt"

if output=$(JOBS=2 "$root/tools/shuffled-tests.sh" "$work" 2>&1); then
  echo "$output"
  echo "the run passed with failing programs"
  exit 1
fi
echo "$output"
failed=0
expect() {  # a line the output must hold (an extended regular expression)
  if ! grep -qE "$1" <<<"$output"; then
    echo "missing: $1"
    failed=1
  fi
}
expect '^shuffled: passing_tests passed$'
expect '^shuffled: failing_tests FAILED \(seed [0-9]+: --gtest_random_seed=[0-9]+\)$'
expect '^shuffled: long_tests FAILED \(seed [0-9]+: --gtest_random_seed=[0-9]+; shard 1 of 2: GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1\)$'
# The seed named is the one the program was given.
for name in failing_tests long_tests; do
  named=$(grep -oE "^shuffled: $name FAILED \(seed [0-9]+" <<<"$output" | grep -oE '[0-9]+$')
  given=$(grep -A1 -E "^shuffled: $name FAILED" <<<"$output" | tail -1 | grep -oE 'random_seed=[0-9]+' | grep -oE '[0-9]+$')
  if [ -z "$named" ] || [ "$named" != "$given" ]; then
    echo "$name: the seed named ($named) is not the seed given ($given)"
    failed=1
  fi
done
rm -rf "$work"
exit $failed
