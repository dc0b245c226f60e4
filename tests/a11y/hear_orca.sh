#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a driver against the real program with the real Orca screen reader listening, and
# keeps every word Orca speaks: a virtual X display with a window manager (without one no
# window can be given the focus), a private D-Bus session bus with the accessibility bus
# started on it, Qt's AT-SPI bridge on, and speech-dispatcher with a private configuration
# whose only output module writes each utterance as a line of a file instead of sounding it.
# A missing tool or package fails the test; scripts/install-deps installs them.
# Usage: hear_orca.sh PROGRAM DRIVER
# HEAR_KEEP, if set, names a folder that keeps the utterances and Orca's log after the run.
# The driver runs as DRIVER PROGRAM with HEAR_SPEECH (the file of utterances) and
# HEAR_ORCA_LOG (Orca's debug log) set.
set -u

for tool in Xvfb dbus-run-session dbus-send xdotool unshare metacity orca speech-dispatcher \
    /usr/lib/speech-dispatcher-modules/sd_generic /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "hear_orca: $tool is not installed (scripts/install-deps installs it)"
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import speechd, pyatspi' 2>/dev/null; then
    echo "hear_orca: Python's speechd or pyatspi is missing (scripts/install-deps installs them)"
    exit 1
fi

. "$(dirname "$0")/private_display.sh"

stage=${HEAR_STAGE:-}
if [ -z "$stage" ]; then
    # Orca will not start while another Orca of the same user runs anywhere on the machine,
    # so the session gets a process namespace of its own; when it ends, all it started ends.
    HEAR_STAGE=display exec unshare --pid --fork --mount-proc --kill-child "$0" "$@"
fi

if [ "$stage" = display ]; then
    # In /tmp whatever TMPDIR is: a socket's path must fit in 108 bytes.
    work=$(mktemp -d -p /tmp)
    trap 'rm -rf "$work"' EXIT
    private_display_start hear_orca "$work" || exit 1
    HEAR_STAGE=session HEAR_WORK=$work dbus-run-session -- "$0" "$@"
    exit $?
fi

program=$1
driver=$2
work=$HEAR_WORK
# Nothing of the user's own settings is read or written.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" \
    "$work/speech/modules" "$work/orca"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY NO_AT_BRIDGE SPEECHD_ADDRESS

accessibility_bus_start hear_orca || exit 1
metacity --sm-disable 2>"$work/metacity.log" &

HEAR_SPEECH="$work/speech.txt"
HEAR_ORCA_LOG="$work/orca.log"
export HEAR_SPEECH HEAR_ORCA_LOG
: >"$HEAR_SPEECH"
# sd_generic runs GenericExecuteSynth for each utterance with $DATA quoted for the shell.
cat >"$work/speech/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/speech"
DefaultModule capture
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
CONF
cat >"$work/speech/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$HEAR_SPEECH'"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speech" &
for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; then
    echo "hear_orca: speech-dispatcher did not start"
    cat "$work/speech/speech-dispatcher.log" 2>/dev/null
    exit 1
fi

orca --user-prefs "$work/orca" --debug-file="$HEAR_ORCA_LOG" >"$work/orca.out" 2>&1 &
orca_pid=$!
for _ in $(seq 1 300); do
    grep -q . "$HEAR_SPEECH" && break
    sleep 0.1
done
if ! grep -q . "$HEAR_SPEECH"; then
    echo "hear_orca: Orca said nothing within 30 s of starting"
    cat "$work/orca.out"
    exit 1
fi
/usr/bin/python3 "$driver" "$program"
status=$?
kill "$orca_pid" 2>/dev/null
# HEAR_KEEP names a folder that keeps the speech and Orca's log, to look at after the run.
if [ -n "${HEAR_KEEP:-}" ]; then
    mkdir -p "$HEAR_KEEP" && cp "$HEAR_SPEECH" "$HEAR_ORCA_LOG" "$HEAR_KEEP/"
fi
exit "$status"
