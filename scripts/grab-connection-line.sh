#!/bin/sh
# Pictures of the main window while the connection panel's line names each
# failure of the link (command port refused, data port refused, parameter
# dump cut short) in Chinese, Portuguese and German, under openbox on a
# 1920x1080 and on a 1366x768 screen. The road test starts openbox itself
# and fails where the line cannot be read whole; the pictures are for a
# person to look at.
#   scripts/grab-connection-line.sh [build dir] [picture dir]
set -eu
build=${1:-build}
out=${2:-$build/Testing/screenshots/connection-line}
mkdir -p "$out"
out=$(cd "$out" && pwd)
status=0
for screen in 1920x1080 1366x768; do
  home=$(mktemp -d)
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LOGGING_RULES='qt.qpa.*=false' \
    VELTRANE_TEST_CLASS=TestLinkFaults VELTRANE_GRAB_DIR="$out" \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$build/bin/tst_app_road" failureLineReadsWhole || status=1
  rm -rf "$home"
done
echo "pictures in $out"
exit $status
