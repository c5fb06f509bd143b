# What the scripts that run the real program share. They work in a scratch folder; the program is $1.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The graphics driver does not free everything at exit.
export ASAN_OPTIONS=detect_leaks=0
echo '{"timeServer": "127.0.0.1"}' >settings.json

fail() {
    echo "FAILED: $*" >&2
    cat ./*.log >&2
    exit 1
}

# [patience=SECONDS] eventually WHAT COMMAND...
eventually() {
    local what=$1 deadline=$((SECONDS + ${patience:-60}))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting until $what"
        sleep 0.1
    done
}

quits_on() {
    kill "-$1" "$game"
    wait "$game" || fail "SIG$1 gave status $?"
}

# Xvfb keeps its screen in the file Xvfb_screen0.
start_display() {
    Xvfb -displayfd 3 -screen 0 600x800x24 -fbdir . -nolisten tcp -noreset 3>display 2>xvfb.log &
    eventually "Xvfb is up" test -s display
    export DISPLAY=:$(<display)
}

has_opened() { grep -qs "popup_index:*$1\$" game.log; }

find_window() { eval "$(xdotool search --name '^Crumbtrail$' getwindowgeometry --shell)"; }

# pixel X Y: where a point of the interface lies on the display, after find_window.
pixel() { echo $((X + ($1 + 360) * WIDTH / 720)) $((Y + (640 - $2) * HEIGHT / 1280)); }
