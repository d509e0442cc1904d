# Sourced by every script: stops at the first error and works from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix osslsigncode openssl fp-utils)
wine_packages=(wine wine64 fonts-wine)
display_packages=(xvfb xauth)

die() {
    echo "$*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
require_packages() {
    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build_preset <preset> [<target>...]
build_preset() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

list_sources() {
    find src companions tests bench -name '*.cpp' -o -name '*.h' 2>/dev/null || true
}
