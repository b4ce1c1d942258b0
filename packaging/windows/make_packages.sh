#!/usr/bin/env bash
# make_packages.sh BUILD: lays out the Windows program from BUILD (velinor.exe with its
# shipped question files and icon beside it) and makes from it, in BUILD/packages, the
# setup program and the portable zip.
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$build/stage/Velinor
packages=$build/packages

rm -rf "$build/stage" && mkdir -p "$stage" "$packages"
cmake --install "$build" --prefix "$stage" --component drill --strip >/dev/null

zip_file=$packages/velinor-$version-windows-portable.zip
rm -f "$zip_file"
(cd "$build/stage" && zip -q -r -X "$zip_file" Velinor)

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
  -DOUTFILE="$packages/velinor-$version-setup.exe" "$here/velinor.nsi"
ls -l "$packages"
