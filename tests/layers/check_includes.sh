#!/usr/bin/env bash
# Holds the source tree to its layers: includes run downwards only (app -> tools -> game ->
# platform); inside the game no layer includes startup/, the composition root; only the engine
# layer includes SDL2, OpenSSL or Box2D; JSON libraries stay out of headers outside it.
# Prints each include that runs the other way and fails if there is one.
set -uo pipefail
src=${1:?usage: check_includes.sh SOURCE_ROOT}/src
game="startup|data|presentation|board|popups|services"
failed=0

# refuse DIR PATTERN WHAT [FILE_GLOB]: every include in DIR matching PATTERN is a fault.
refuse() {
  local dir=$1 pattern=$2 what=$3 glob=${4:-*}
  local hits
  hits=$(grep -rnE --include="$glob" "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" "$src/$dir" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "$what:"
    echo "$hits" | sed "s|^$src/|  src/|"
    failed=1
  fi
}

refuse platform "\"($game|tools|app)/" "the engine layer includes the game or above"
for layer in data presentation board popups services; do
  refuse "$layer" "\"(startup|tools|app)/" "$layer/ includes the composition root or above"
done
refuse startup "\"(tools|app)/" "startup/ includes the tools or above"
refuse tools "\"app/" "the tools include an executable's main"
for dir in startup data presentation board popups services tools; do
  refuse "$dir" "<(SDL|SDL2/|openssl/|box2d/)" "$dir/ includes a library only the engine layer may use"
  refuse "$dir" "<(nlohmann/|simdjson)" "$dir/ has a JSON library in a header" "*.h"
done
[ $failed -eq 0 ] && echo "every include runs down the layers"
exit $failed
