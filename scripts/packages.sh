# The Debian 12 packages that the project needs.

BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev libz-mingw-w64-dev googletest
    dpkg-dev)
RUN_PACKAGES=(wine wine64 fonts-liberation)
TEST_PACKAGES=(chromium chromium-driver python3-selenium pngcheck libxml2-utils fonts-wqy-microhei)
FORMAT_PACKAGES=(clang-format)

install_missing() {
    command -v apt-get >/dev/null || fail "apt-get was not found; Folvane is built on Debian 12"

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo was not found; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One unreachable source fails the update, yet the others may well have all we need.
    "${as_root[@]}" apt-get -qq update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq -o DPkg::Lock::Timeout=300 install --no-install-recommends "${missing[@]}" >/dev/null ||
        fail "could not install ${missing[*]}"
}
