#!/usr/bin/env bash
# Installs what is missing, builds the type users run (with the compiler and options of the
# test command's first build, so that the two share the compiler cache) and starts zaririz on
# the files named after it: a relative name is the caller's, taken from the folder where the
# command was typed.
set -euo pipefail
caller=$PWD
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tools/install-dependencies.sh
# The program and what it finds beside it (its samples and templates, its help topics); the
# test programs and benchmarks are the test command's to build.
export TARGETS="zaririz samples help_file"
CXX=g++ tools/build.sh build -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
cd "$caller"
exec "$root/build/app/zaririz" "$@"
