#!/usr/bin/env bash
# cmake --install puts the game, its tools, its assets and its desktop entry with its icon into a
# prefix; the installed game then runs headless from any folder, with no path into the source
# tree or the build folder.
set -euo pipefail
build=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cmake --install "$build" --prefix "$dir/prefix" >/dev/null
game=$dir/prefix/bin/huetubes
for tool in huetubes_arttool huetubes_contenttool; do test -x "$dir/prefix/bin/$tool"; done
test -s "$dir/prefix/share/huetubes/data/FileLevel.json"
entry=$dir/prefix/share/applications/huetubes.desktop
desktop-file-validate "$entry"
grep -qx 'Exec=huetubes' "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
test -s "$dir/prefix/share/icons/hicolor/256x256/apps/$icon.png"
# Moved after installing: the game finds its assets from where its executable is now.
mv "$dir/prefix" "$dir/moved"
game=$dir/moved/bin/huetubes
mkdir "$dir/elsewhere" && cd "$dir/elsewhere"
env -u HUETUBES_ASSETS "$game" --headless --frames 60 --level 5 --data-dir "$dir/data" 2>"$dir/log"
grep -q "assets: $dir/moved/share/huetubes (in the install prefix)" "$dir/log"
if grep -q "\[error\]" "$dir/log"; then grep "\[error\]" "$dir/log"; exit 1; fi
grep -q '"numCurrentLevel": 5' "$dir/data/savefile.json"
echo "the installed game ran from $dir/elsewhere"
