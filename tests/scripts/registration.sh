#!/bin/bash
# regsvr32 in a new prefix writes every class, the compatibility flags and the type library; regsvr32 /u removes them.
set -euo pipefail
source "$(dirname "$0")/../../scripts/environment.sh"

readonly LIBID='{6AE44FF1-ECCF-4A72-96CE-95BCD1EA2097}'
readonly CLASSES_KEY='HKEY_LOCAL_MACHINE\Software\Classes'
readonly FLAGS_KEY='HKEY_LOCAL_MACHINE\Software\Microsoft\Internet Explorer\ActiveX Compatibility'
# The one class that is not in the type library, and so gets no compatibility flag.
readonly UNFLAGGED=TavirelReportDeviceInfo
declare -rA CLASSES=(
    [RptPageRndrer]='{B193F844-DCE5-4FF1-A009-19A2F4311F36}'
    [RptPartsRndrer]='{F6979B5E-1F9F-4596-A8EE-D8351C9A0944}'
    [RptGroupTreeRndrer]='{5D07852C-CF43-4C51-9533-BA3C949DFB7A}'
    [DBLogonRndrer]='{F62D02B4-522C-43FF-82EA-384F3DC53A69}'
    [ParamFieldsRndrer]='{6B968BC2-2968-4EAE-ACCB-641A6E8650F3}'
    [ToolbarRndrer]='{7C43D173-9B18-4354-9E43-AC1459A6EF30}'
    [StyleSheetManager]='{D64D8467-F8FF-4316-8B8B-131D235AC120}'
    [RptSmartTagRndrer]='{1380A614-3D55-481D-A406-58233FF524B7}'
    [RptMobileRndrer]='{C7D59817-36BF-45F0-B31D-0D79B2517DCD}'
    [TavirelHTMLTextWriter]='{A4C0073B-F5CB-45BB-9054-FDE3607A3CF8}'
    [TVGridRndrer]='{DDA2EBC4-BD84-446B-84B2-662914B61F6D}'
    [MenuToolbarRndrer]='{678EC043-AFC1-4D6B-93B6-56EEB1695531}'
    [CreditsRndrer]='{4FFF48FC-F052-4B6D-880C-53702231D3DF}'
    [SimpleCHtmlDBLogonRndrer]='{8FDAC898-5F41-43FF-B882-7A61134A9514}'
    [SimpleCHtmlParamRndrer]='{0EA5ED3F-3587-44E3-9078-788254B59225}'
    [TavirelReportDeviceInfo]='{E39B03F4-F9B9-4975-8CEA-7BC14256456E}'
    [ExportDialogRndrer]='{6F7963F6-1C62-4F09-815F-52CA9F5B2CEF}'
    [PrintDialogRndrer]='{8AE133F4-89E8-4E78-AC96-B844E19E012A}'
    [ExportRecordDialogRndrer]='{C147D2CF-09F8-42A3-B53C-ECBD802436AC}'
    [OTVPageInfo]='{543ECC79-7209-4F45-B64E-11BBF4C1F734}'
    [RndrObjEventProps]='{CC9F2150-8B75-4678-9F2F-96D6626D2E7E}'
    [OTVFontColorManager]='{A9797704-7126-4D35-9353-FBA8D4EE4BDF}'
    [OTVAdornmentManager]='{6EC2B4D9-7601-4F2C-92CF-B1B28A1F9FFA}'
    [B4RndrObjTagEventProps]='{FF55EB61-6B3D-46E3-9180-8B62163C41D7}'
    [RndrDetailTagEventProps]='{C0DB6DD5-806E-415F-B75E-F5CE31EB9DB7}'
    [AfterRndrObjEventProps]='{11541848-3042-4121-9F51-61CA6B8990A5}'
    [RndrRptPartBmEventProps]='{69B87117-011E-4E8B-9EB5-FCF1F1CA2D7C}'
)

export WINEPREFIX=$FOLVANE_BUILD_DIR/registration/wine
work=${WINEPREFIX%/*}
dll=$(windows_path "$FOLVANE_BUILD_DIR/bin/folvane.dll")

# Prints the registry as sorted lines "key" and "key|name=value". Key names have no case, so they are lowered.
dump_registry() {
    wine reg export 'HKLM\Software' "$(windows_path "$work/export.reg")" /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r' |
        awk '/^\[/ { key = tolower(substr($0, 2, length($0) - 2)); print key } /^[@"]/ { print key "|" $0 }' | sort
}

# entry KEY [NAME=VALUE]
entry() {
    echo "${1,,}${2:+|$2}"
}

class_entries() {
    local word=$1 clsid=${CLASSES[$1]}
    local progid=TavirelReports13.$word.1 any_version=TavirelReports.$word help="$word Class 13.0"
    local key=$CLASSES_KEY\\CLSID\\$clsid
    entry "$CLASSES_KEY\\$progid" "@=\"$help\""
    entry "$CLASSES_KEY\\$progid\\CLSID" "@=\"$clsid\""
    entry "$CLASSES_KEY\\$any_version" "@=\"$help\""
    entry "$CLASSES_KEY\\$any_version\\CLSID" "@=\"$clsid\""
    entry "$CLASSES_KEY\\$any_version\\CurVer" "@=\"$progid\""
    entry "$key" "@=\"$help\""
    entry "$key\\ProgID" "@=\"$progid\""
    entry "$key\\VersionIndependentProgID" "@=\"$any_version\""
    entry "$key\\Programmable"
    entry "$key\\InprocServer32" "@=\"${dll//\\/\\\\}\""
    entry "$key\\InprocServer32" '"ThreadingModel"="Both"'
    entry "$key\\TypeLib" "@=\"$LIBID\""
    entry "$key\\Version" '@="13.0"'
    [[ $word == "$UNFLAGGED" ]] || entry "$FLAGS_KEY\\$clsid" '"Compatibility Flags"=dword:00000400'
}

expected_entries() {
    local word
    for word in "${!CLASSES[@]}"; do
        class_entries "$word"
    done
    # The version is written in hexadecimal.
    entry "$CLASSES_KEY\\TypeLib\\$LIBID\\d.0" '@="Tavirel Reports HTML Folvane 13.0"'
    entry "$CLASSES_KEY\\TypeLib\\$LIBID\\d.0\\0\\win64" "@=\"${dll//\\/\\\\}\""
}

# expect_none COMPLAINT LINES
expect_none() {
    [[ -z $2 ]] || fail "$1:"$'\n'"$2"
}

rm -rf "$work"
start_wine
trap 'stop_wine; rm -rf "$work"' EXIT
dump_registry >"$work/before"

wine regsvr32 /s "$dll" || fail "regsvr32 failed"
dump_registry >"$work/registered"
expect_none "not registered" "$(expected_entries | sort | comm -23 - "$work/registered")"
expect_none "flagged" "$(grep -F "$(entry "$FLAGS_KEY\\${CLASSES[$UNFLAGGED]}")" "$work/registered")"

wine regsvr32 /s /u "$dll" || fail "regsvr32 /u failed"
dump_registry >"$work/after"
identifiers=$(printf '%s\n' TavirelReports "$LIBID" "${CLASSES[@]}")
expect_none "left behind" "$(grep -iF "$identifiers" "$work/after")"
expect_none "removed, though not ours" "$(grep -vF '|' "$work/before" | comm -23 - "$work/after")"
