#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  # The compiler cache, the fast linker and the unity batches (python3) the builds use.
  ccache mold python3
  qt6-base-dev libgl-dev
  libjpeg62-turbo-dev
  # The linear algebra of the least-squares fits (headers only).
  libeigen3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xauth
  # An X server and a window manager of the tests' own, and a hand that moves windows there:
  # what only a window manager shows (frames, places) is tested under them.
  xvfb openbox xdotool
  # A monospaced font, so that listings line up in columns on a minimal machine.
  fonts-dejavu-core
  # The tests' second font set, the URW faces a fresh desktop draws "Arial" in, and the
  # math and dingbat faces that the fixed-pitch choice must pass over (fonts-lyx).
  fonts-urw-base35 fonts-lyx
  # The print walk reads its PDF pages back as a reader of the paper: words with their
  # boxes (pdftotext) and pictures of the pages (pdftoppm).
  poppler-utils
  # The print system's client library, through which a print reaches its queue and hears its
  # answer; and for the tests a scheduler of their own with a queue that keeps PDF pages.
  libcups2-dev cups
  # A desktop style with taller boxes than the designs give (Adwaita), under which the
  # layout walk judges the forms' fitting again.
  adwaita-qt6
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
