#!/usr/bin/env bash
# Starts the game in a window under Xvfb and reports what a player's machine pays for it: time
# from launch to the mapped window and to its first frame, idle CPU on the classic screen, and
# peak resident memory.
#   bench/window.sh [path/to/ostrel] [idle seconds]
# SDL_RENDER_DRIVER defaults to software (the renderer of a machine without a GPU); set it to
# compare another. Needs Xvfb and xdotool (apt-get install -y xvfb xdotool).
set -euo pipefail
game=${1:-build/release/app/ostrel}
idle=${2:-10}
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "window.sh: $tool is not installed" >&2; exit 2; }
done
[ -x "$game" ] || { echo "window.sh: no game at $game (build the release preset)" >&2; exit 2; }

data=$(mktemp -d)
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# One level played headless first: the window then opens past the tutorial, on the classic
# screen, as a returning player sees it.
"$game" --headless --autoplay 1 --data-dir "$data" >/dev/null 2>&1

# The window's first frame is the log line it writes once it has presented one.
log="$data/window.log"
start=$(date +%s%N)
"$game" --window 540x960 --data-dir "$data" >"$log" 2>&1 &
pid=$!
mapped=
first=
for _ in $(seq 2000); do
    [ -z "$mapped" ] && xdotool search --onlyvisible --name Ostrel >/dev/null 2>&1 && mapped=$(date +%s%N)
    [ -z "$first" ] && grep -q "first frame shown" "$log" && first=$(date +%s%N)
    [ -n "$mapped" ] && [ -n "$first" ] && break
    sleep 0.005
done
[ -n "$first" ] || { echo "window.sh: the window showed no frame in 10 s" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
# Idle means the classic screen up and still: the start-up opens it about three seconds in, and
# the ad stand-ins make their first loads just after.
for _ in $(seq 2000); do grep -q "Loading scene .* done" "$log" && break; sleep 0.005; done
grep -q "Loading scene .* done" "$log" || { echo "window.sh: the classic screen did not load" >&2; exit 1; }
sleep 3  # let the screen settle
t0=$(ticks)
w0=$(date +%s%N)
sleep "$idle"
t1=$(ticks)
w1=$(date +%s%N)
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")

awk -v s="$start" -v m="$mapped" -v f="$first" -v t0="$t0" -v t1="$t1" -v w0="$w0" -v w1="$w1" -v hz="$hz" \
    -v hwm="$hwm" -v rss="$rss" -v drv="$SDL_RENDER_DRIVER" -v idle="$idle" 'BEGIN {
    printf "renderer                  %s\n", drv
    printf "launch to mapped window   %.0f ms\n", (m - s) / 1e6
    printf "launch to first frame     %.0f ms\n", (f - s) / 1e6
    printf "idle CPU over %ss         %.1f %% of a core\n", idle, 100 * (t1 - t0) / hz / ((w1 - w0) / 1e9)
    printf "peak resident memory      %.1f MB (now %.1f MB)\n", hwm / 1024, rss / 1024
}'
