#!/usr/bin/env bash
# Runs a command on an X server of its own with a window manager, as on a user's desktop:
# Xvfb on a display that is free when it starts, and openbox, which frames and places the
# windows. What only a window manager shows (frames, the places of windows) is tested here.
#   tests/desktop/under_window_manager.sh [--screen WIDTHxHEIGHT] <command> [arguments]
# The screen is 1600 by 1000 pixels unless --screen names another size.
set -euo pipefail
screen=1600x1000
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server writes the number of the display it found free once it listens.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "the X server did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# The window manager as installed, but that a window dragged against a screen's edge goes
# as far as the hand goes; whatever it writes stays in the temporary folder.
sed -e 's|<strength>[0-9]*</strength>|<strength>0</strength>|' \
    -e 's|<screen_edge_strength>[0-9]*</screen_edge_strength>|<screen_edge_strength>0</screen_edge_strength>|' \
    /etc/xdg/openbox/rc.xml >"$work/rc.xml"
XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable --config-file "$work/rc.xml" \
  >"$work/wm.log" 2>&1 &
wm=$!
# It manages the screen once it answers for its desktops.
for _ in $(seq 100); do
  xdotool get_num_desktops >/dev/null 2>&1 && break
  kill -0 "$wm" 2>/dev/null || { cat "$work/wm.log" >&2; exit 1; }
  sleep 0.05
done
xdotool get_num_desktops >/dev/null 2>&1 || { echo "the window manager did not start" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
