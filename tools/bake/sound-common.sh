# shellcheck shell=bash
# What bake-effect and bake-music share. Both are run as: PROGRAM SOURCE SOUNDFONT OUTPUT
set -euo pipefail -o noglob
# The build already bakes clips side by side; threads within sox would only burn time.
export LC_ALL=C OMP_NUM_THREADS=1

if (($# != 3)); then
    echo "usage: ${0##*/} SOURCE SOUNDFONT OUTPUT" >&2
    exit 2
fi
readonly source_file=$1 soundfont=$2 output=$3
readonly rate=44100
# Clips overlap in play, so each leaves the mixer some headroom.
readonly peak_ceiling=-4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Where in the source the baker is, for error messages.
place=$source_file

fail() {
    echo "$place: $*" >&2
    exit 1
}

# Fixed random numbers and no dither, so that a source always bakes to the same bytes.
sox() {
    command sox -R -D -V1 "$@" || fail "sox refused this"
}

# compile_score ABC MIDI: abc2midi carries on after a mistake such as a short bar; the bake must not.
compile_score() {
    local report
    report=$(abc2midi "$1" -o "$2" 2>&1) || fail "$report"
    ! grep -E '^(Error|Warning)' <<<"$report" >&2 || fail "the notes have mistakes"
}

# perform MIDI WAV [FLUIDSYNTH OPTION...]
perform() {
    fluidsynth -niq -r "$rate" -O float -T wav -F "$2" -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
        --chorus=0 "${@:3}" "$soundfont" "$1" </dev/null
}

# measure WAV STATISTIC [EFFECT...]: one figure of sox's stats, taken after the effects.
measure() {
    sox "$1" -n "${@:3}" stats 2>&1 | awk -v name="$2" 'index($0, name) == 1 { print $4 }'
}

# gain_to_reach TARGET LOUDNESS WAV: the gain in dB from LOUDNESS to TARGET, or less if the peak would pass the ceiling.
gain_to_reach() {
    awk -v target="$1" -v loudness="$2" -v peak="$(measure "$3" 'Pk lev dB')" -v ceiling="$peak_ceiling" \
        'BEGIN { wanted = target - loudness; room = ceiling - peak; print (wanted < room ? wanted : room) }'
}
