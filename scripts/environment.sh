# Sourced by every script: where things are, and how Wine is run.

FOLVANE_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
export FOLVANE_SOURCE_DIR
export FOLVANE_BUILD_DIR=$FOLVANE_SOURCE_DIR/build

export WINEPREFIX=$FOLVANE_BUILD_DIR/wine
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No downloads of Mono and Gecko, no entries in the user's menus, and no debugger: once that attaches, a crashed
# program exits with 0.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
# Wine takes its locale and its screen from these; results must not depend on the user's.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "error: $*" >&2
    exit 1
}

# Every prefix maps the root folder to drive Z.
windows_path() {
    echo "Z:${1//\//\\}"
}

stop_wine() {
    wineserver --kill || true
    wineserver --wait
}

# Keeps Wine running in $WINEPREFIX until the calling script ends, and creates the prefix if need be. Wine's background
# processes hold on to the output of whoever starts them, so this must not be left to a test.
start_wine() {
    local log=$WINEPREFIX.log ready=$WINEPREFIX/.ready
    mkdir -p "$WINEPREFIX"
    # This fails when the prefix has a server already, which is then not ours to stop.
    if wineserver --persistent </dev/null &>"$log"; then
        trap stop_wine EXIT
    fi
    [[ -f $ready ]] || echo "Creating a Wine prefix in $WINEPREFIX"
    wine cmd /c exit </dev/null &>>"$log" || fail "Wine does not start; see $log"
    touch "$ready"
}
