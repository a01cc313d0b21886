# Sourced by every script: where things are, and how Wine is run.

FOLVANE_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
export FOLVANE_SOURCE_DIR
export FOLVANE_BUILD_DIR=$FOLVANE_SOURCE_DIR/build

# FOLVANE_WINE_PREFIX names another prefix, for tests that change what every program of a prefix reads.
export WINEPREFIX=${FOLVANE_WINE_PREFIX:-$FOLVANE_BUILD_DIR/wine}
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

# Every script that runs Wine here at the same time shares the one server of $WINEPREFIX: `./run` in two terminals, the
# tests' entries, a host program run by hand. Stopping that server ends every program in the prefix at once, with
# status 1 and not a word, so it is stopped only by the last script to leave. Each script claims Wine with a file named
# by its process in $WINEPREFIX.users; claims, the server's start and its stop are made under the lock $WINEPREFIX.lock,
# so a script that arrives while the server stops waits until it is gone, and then starts its own. Nothing that Wine
# starts may inherit the lock: its server and background processes would hold it for as long as they live.

# wine_locked COMMAND [ARG...]: runs a command with the lock taken on the file descriptor $wine_lock.
wine_locked() {
    local wine_lock status=0
    exec {wine_lock}>>"$WINEPREFIX.lock"
    flock "$wine_lock"
    "$@" || status=$?
    exec {wine_lock}>&-
    return "$status"
}

claim_wine() {
    local log=$WINEPREFIX.log ready=$WINEPREFIX/.ready
    : >"$WINEPREFIX.users/$BASHPID"
    # This fails when the prefix has a server already.
    wineserver --persistent </dev/null &>"$log.starting" {wine_lock}>&- || {
        rm -f "$log.starting"
        return 0
    }
    mv -f "$log.starting" "$log"
    [[ -f $ready ]] || echo "Creating a Wine prefix in $WINEPREFIX"
    # Wine's background processes hold on to the output of whoever starts them, so this must not be left to a test.
    wine cmd /c exit </dev/null &>>"$log" {wine_lock}>&- || return 1
    touch "$ready"
}

release_wine() {
    local claim
    rm -f "$WINEPREFIX.users/$BASHPID"
    for claim in "$WINEPREFIX.users"/*; do
        [[ -e $claim ]] || continue
        # A claim outlives a script that was killed; it counts while its process lives.
        if kill -0 "${claim##*/}" 2>/dev/null; then
            return 0
        fi
        rm -f "$claim"
    done
    wineserver --kill {wine_lock}>&- || true
    wineserver --wait {wine_lock}>&-
}

stop_wine() {
    wine_locked release_wine
}

# Keeps Wine running in $WINEPREFIX until the calling script ends, and creates the prefix if need be.
start_wine() {
    mkdir -p "$WINEPREFIX" "$WINEPREFIX.users"
    trap stop_wine EXIT
    wine_locked claim_wine || fail "Wine does not start; see $WINEPREFIX.log"
}
