#!/usr/bin/env bash
# Fails when the committed translation sources (resources/app/translations)
# are behind the tree: a text added to or removed from the sources without
# "cmake --build build --target update_translations" having been run.
#
# LUPDATE names the lupdate program (default: Qt 6's in /usr/lib/qt6/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
committed=resources/app/translations

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$committed"/*.ts "$work"/
cmake -DSOURCE_DIR="$PWD" -DTS_DIR="$work" -DLUPDATE="$LUPDATE" \
      -P cmake/UpdateTranslations.cmake >/dev/null

status=0
for fresh in "$work"/*.ts; do
  name=$(basename "$fresh")
  if ! cmp -s "$committed/$name" "$fresh"; then
    status=1
    echo "$name is not current:"
    # "+": a text the refresh adds (new), "-": one it drops (vanished).
    diff -u "$committed/$name" "$fresh" | grep -E '^[+-][[:space:]]*<(source|name)>' \
      | sed -E -e 's/^([+-])[[:space:]]*/  \1 /' || true
  fi
done
if [ "$status" -ne 0 ]; then
  echo "Run: cmake --build build --target update_translations, translate, commit."
fi
exit "$status"
