#!/bin/bash
# The README shows each example as it stands in docs/examples, and each one renders its page.
set -euo pipefail
source "$(dirname "$0")/../../scripts/environment.sh"

readonly EXAMPLES=$FOLVANE_SOURCE_DIR/docs/examples

for file in "$EXAMPLES"/*; do
    python3 -c 'import sys; sys.exit(open(sys.argv[2]).read() not in open(sys.argv[1]).read())' \
        "$FOLVANE_SOURCE_DIR/README.md" "$file" || fail "README.md does not show $(basename "$file") as it is"
done

expect() {
    local what=$1 output=$2
    shift 2
    for part in "$@"; do
        grep -qF -- "$part" <<<"$output" || fail "$what printed no \"$part\": $output"
    done
}

page=$(cd "$FOLVANE_BUILD_DIR/bin" && wine render_page.exe | tr -d '\r')
expect render_page.cpp "$page" '>Quarterly&nbsp;sales<' '>$352,845.00<' 'font-weight:bold'

dialog=$(wine cscript //nologo "$(windows_path "$EXAMPLES/print_dialog.vbs")" | tr -d '\r')
expect print_dialog.vbs "$dialog" '<TITLE>Print Report</TITLE>' "src='dialog.js'" "TavirelEvent('viewer'"

echo "The examples ran."
