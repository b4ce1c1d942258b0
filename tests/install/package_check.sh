#!/bin/bash
# Builds both Debian packages from the build tree into a scratch folder and holds them to
# lintian: any error or warning fails. Usage: package_check.sh BUILD_DIR
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
}
debs=("$scratch"/*.deb)
[ "${#debs[@]}" = 2 ] || { echo "FAIL: expected two packages: ${debs[*]}" >&2; exit 1; }
lintian --fail-on error,warning "${debs[@]}" || { echo "FAIL: lintian" >&2; exit 1; }
# What each package needs at run time beyond the libraries it links.
dpkg-deb -f "$scratch"/velinor_*.deb Depends | grep -q 'qt6-translations-l10n' ||
    { echo "FAIL: velinor does not depend on Qt's translations" >&2; exit 1; }
dpkg-deb -f "$scratch"/velinor-tools_*.deb Depends | grep -q 'fonts-liberation' ||
    { echo "FAIL: velinor-tools does not depend on fonts-liberation" >&2; exit 1; }
