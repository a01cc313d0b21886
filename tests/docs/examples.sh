#!/bin/bash
# The README shows its two examples as they stand in docs/examples, and the script renders its dialog. outside_tree.sh
# builds and runs the C++ examples.
set -euo pipefail
source "$(dirname "$0")/../../scripts/environment.sh"

readonly EXAMPLES=$FOLVANE_SOURCE_DIR/docs/examples

for file in "$EXAMPLES"/render_page.cpp "$EXAMPLES"/print_dialog.vbs; do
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

dialog=$(wine cscript //nologo "$(windows_path "$EXAMPLES/print_dialog.vbs")" | tr -d '\r')
expect print_dialog.vbs "$dialog" '<TITLE>Print Report</TITLE>' "src='dialog.js'" "TavirelEvent('viewer'"

echo "The README shows its examples, and the dialog rendered."
