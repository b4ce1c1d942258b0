#!/usr/bin/env bash
# make_packages.sh BUILD: lays out the Windows programs from BUILD (velinor.exe and the
# teacher's velinor-tool.exe, the shipped question files, licence and icon beside them) and makes from it, in
# BUILD/packages, the setup program and the portable zip. Whatever the components below
# install is in both: the setup installs and removes the stage's files one by one.
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
license=$(sed -n 's/^VELINOR_LICENSE:STRING=//p' "$build/CMakeCache.txt")
stage=$build/stage/Velinor
packages=$build/packages
# The install components the Windows packages carry: the drill, the teacher's tools.
components=(drill tools)

rm -rf "$build/stage" && mkdir -p "$stage" "$packages"
for component in "${components[@]}"; do
  cmake --install "$build" --prefix "$stage" --component "$component" --strip >/dev/null
done
[ -f "$stage/licence.txt" ] || { echo "no licence.txt in the stage" >&2; exit 1; }

zip_file=$packages/velinor-$version-windows-portable.zip
rm -f "$zip_file"
(cd "$build/stage" && zip -q -r -X "$zip_file" Velinor)

# What the setup installs (INSTALL_FILES defined) or removes, in NSIS, folders last.
files=$build/stage/files.nsh
{
  echo '!ifdef INSTALL_FILES'
  (cd "$stage" && find . -mindepth 1 -type d | sort | sed 's|^\./||') | while read -r dir; do
    echo "  CreateDirectory \"\$INSTDIR\\${dir//\//\\}\""
  done
  (cd "$stage" && find . -type f | sort | sed 's|^\./||') | while read -r file; do
    dir=$(dirname "$file")
    if [ "$dir" = . ]; then echo '  SetOutPath "$INSTDIR"'; else echo "  SetOutPath \"\$INSTDIR\\${dir//\//\\}\""; fi
    echo "  File \"$stage/$file\""
  done
  echo '  SetOutPath "$INSTDIR"'
  echo '!else'
  (cd "$stage" && find . -type f | sort | sed 's|^\./||') | while read -r file; do
    echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||') | while read -r dir; do
    echo "  RMDir \"\$INSTDIR\\${dir//\//\\}\""
  done
  echo '!endif'
} >"$files"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
  -DLICENSE="$license" -DOUTFILE="$packages/velinor-$version-setup.exe" "$here/velinor.nsi"
ls -l "$packages"
