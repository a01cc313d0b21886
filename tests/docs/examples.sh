#!/bin/bash
# The README shows its two examples as they stand in docs/examples, and they run: the script as the README says, and
# the C++ examples, with a host and a sink of its own, in a folder outside the tree, built with the commands of
# README.md and docs/hosting.md as they stand there.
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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[[ $work/ != "$FOLVANE_SOURCE_DIR"/* ]] || fail "the folder $work is inside the tree"
export FOLVANE=$FOLVANE_SOURCE_DIR

# commands FILE WORD: the document's indented command blocks that hold WORD, each ended by a NUL.
commands() {
    python3 - "$FOLVANE_SOURCE_DIR/$1" "$2" <<'END'
import re, sys
text = re.sub(r"^```.*?^```", "", open(sys.argv[1], encoding="utf-8").read(), flags=re.M | re.S)
for block in re.findall(r"(?<=\n\n)(?:    .*\n)+", text):
    if sys.argv[2] in block:
        print(re.sub(r"^    ", "", block, flags=re.M), end="\0")
END
}

# run FILE WORD: runs each such block in the folder, and prints what it printed.
run() {
    local block count=0
    while IFS= read -r -d '' block; do
        echo "Running a command of $1 in $work" >&2
        (cd "$work" && bash -euo pipefail -c "$block") | tr -d '\r'
        count=$((count + 1))
    done < <(commands "$@")
    ((count)) || fail "$1 has no command with $2"
}

readonly PAGE=('>Quarterly&nbsp;sales<' '>$352,845.00<' 'font-weight:bold')
for document in README.md docs/hosting.md; do
    expect "render_page.cpp, as $document builds it" "$(run "$document" render_page.cpp)" "${PAGE[@]}"
done

# docs/hosting.md: event_sink.cpp "builds and runs the same way, with event_sink in place of render_page".
page=$(commands docs/hosting.md render_page.cpp | head -z -n 1 | tr -d '\0')
sunk=$(cd "$work" && bash -euo pipefail -c "${page//render_page/event_sink}" | tr -d '\r')
expect event_sink.cpp "$sunk" "${PAGE[@]}" '<div class="host-page">' '<!-- 4 elements -->'
[[ $sunk == '<div class="host-page">'* ]] || fail "event_sink.cpp printed something before the sink's text: $sunk"

# A host of its own: event_sink.h and folvane.h, and no other part of the tree.
cp "$EXAMPLES/event_sink.h" "$work"
cat >"$work/host.cpp" <<'END'
#include "event_sink.h"

#include <cstdio>

class Opening : public EventSink {
    void OnEvent(DISPID event, DISPPARAMS& arguments) override
    {
        if (event == 101) // BeforeRender: writer, [out] NeedRenderHTMLTag, [out] AddAtBeginning
            SetText(Argument(arguments, 2), L"<p>opened by the host</p>");
    }
};

int wmain()
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IReportPageRenderer* renderer = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ReportPageRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IReportPageRenderer,
                                      reinterpret_cast<void**>(&renderer));
    if (SUCCEEDED(result)) {
        Opening* sink = new Opening;
        BSTR markup = nullptr;
        result = sink->Connect(renderer);
        // Without an engine, any object without a page stands in for one: it renders as an empty page.
        if (SUCCEEDED(result))
            result = renderer->Render(renderer, &markup);
        if (SUCCEEDED(result))
            std::printf("%ls\n", markup);
        sink->Disconnect(renderer);
        sink->Release();
        SysFreeString(markup);
        renderer->Release();
    }
    CoUninitialize();
    std::printf("0x%08lX\n", static_cast<unsigned long>(result));
    return FAILED(result);
}
END
run docs/hosting.md host.cpp >/dev/null
hosted=$(cd "$work" && "$FOLVANE_SOURCE_DIR/scripts/with-wine" wine host.exe | tr -d '\r')
[[ $hosted == '<p>opened by the host</p>'* && $hosted == *$'\n0x00000000' ]] ||
    fail "the host with a sink from event_sink.h printed: $hosted"

echo "The examples ran, the C++ ones and a host of its own from outside the tree."
