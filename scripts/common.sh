# Sourced by the other scripts: strict mode, one locale, the repository as the working folder, and the Debian packages.
set -euo pipefail
export LC_ALL=C.UTF-8

caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

declare -A packages=(
    [build]="g++ cmake ninja-build ccache pkg-config juce-modules-source libgtest-dev libgmock-dev
             libbenchmark-dev libxcomposite-dev libxcursor-dev libxrender-dev"
    [display]="xvfb xauth fontconfig fonts-dejavu-core"
    [ardour]="ardour"
    [windows]="g++-mingw-w64-x86-64-posix libz-mingw-w64-dev libstb-dev googletest wine wine64"
    [format]="git clang-format"
    [artwork]="g++ cmake ninja-build pkg-config libcairo2-dev fonts-inter"
)

fail() {
    echo "$*" >&2
    exit 1
}

is_debian_12() {
    grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release
}

# Installs what is missing of the named groups. On anything but Debian 12 it only says what they hold.
install_packages() {
    local group package wanted=() missing=() as_root=()

    for group; do wanted+=(${packages[$group]}); done

    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed. You need your system's equivalents of: ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done

    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}"
    quietly "${as_root[@]}" apt-get update
    with_progress "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# Runs a command and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || fail "$output"
}

# Runs a slow command: in full view on a terminal, quietly in a log.
with_progress() {
    if [[ -t 1 ]]; then "$@"; else quietly "$@"; fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift

    echo "Building the $preset preset"
    quietly cmake --preset "$preset"
    with_progress cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Gives the rest of the script an empty HOME, so that the plug-in keeps out of the real Documents folder.
use_scratch_home() {
    local authority=${XAUTHORITY:-$HOME/.Xauthority}

    scratch_home=$(mktemp -d)
    trap 'rm -rf "$scratch_home"' EXIT

    unset XDG_{CACHE,CONFIG,DATA}_HOME
    export HOME=$scratch_home XAUTHORITY=$scratch_home/.Xauthority
    [[ ! -r $authority ]] || cp "$authority" "$XAUTHORITY"
}
