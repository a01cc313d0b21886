#!/bin/bash
# Scripts that run Wine in one prefix at once share its server: one that leaves stops nothing under another that still
# runs a program. A test program that ends before its closing line fails, and says how it ended.
set -euo pipefail
source "$(dirname "$0")/../../scripts/environment.sh"

readonly CLOSING='[==========] '

# expect_run STATUS TEXT COMMAND...: with-wine --closing runs COMMAND, ends with STATUS and says TEXT.
expect_run() {
    local expected=$1 text=$2 output status=0
    shift 2
    output=$("$FOLVANE_SOURCE_DIR/scripts/with-wine" --closing "$CLOSING" "$@" 2>&1) || status=$?
    ((status == expected)) || fail "with-wine $* ended with $status, not $expected: $output"
    grep -qF -- "$text" <<<"$output" || fail "with-wine $* did not say \"$text\": $output"
}
expect_run 0 "$CLOSING" echo "$CLOSING"
expect_run 1 "$CLOSING" bash -c 'echo "$0"; exit 1' "$CLOSING"
expect_run 3 'with status 3 and printed nothing: it ended before its first line' bash -c 'exit 3'
expect_run 1 'with status 0 and printed nothing, so it did not run to its end' true
# A Windows program that ends itself, with status 0, before it writes.
expect_run 1 'it ended itself before its first line (as a call of exit or ExitProcess does), or Wine' wine cmd /c exit 0
expect_run 1 'with status 0 before it printed its closing line' echo a first line

export WINEPREFIX=$FOLVANE_BUILD_DIR/shared_wine/wine
work=${WINEPREFIX%/*}
rm -rf "$work"
mkdir -p "$work"
trap 'stop_wine; rm -rf "$work"' EXIT

# One script starts Wine, and leaves once a program of the second has started; that program goes on for a second.
script() {
    bash -c 'source "$0"; export WINEPREFIX=$1; start_wine; shift; "$@"' \
        "$FOLVANE_SOURCE_DIR/scripts/environment.sh" "$WINEPREFIX" "$@"
}
script bash -c 'touch "$0"; while [[ ! -e $1 ]]; do sleep 0.05; done' "$work/up" "$work/started" &
first=$!
while [[ ! -e $work/up ]]; do
    kill -0 "$first" 2>/dev/null || fail "the first script could not start Wine"
    sleep 0.05
done
status=0
output=$(script wine cmd /c "echo started>$(windows_path "$work/started") & ping -n 2 127.0.0.1 >nul & echo went on" |
    tr -d '\r') || status=$?
wait "$first" || fail "the first script failed"
[[ $status == 0 && $output == "went on" ]] ||
    fail "a program ended with status $status when another script left Wine, and printed: $output"
