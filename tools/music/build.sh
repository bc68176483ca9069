#!/bin/sh
# Converts every arrangement in tools/music/*.abc into assets/music/<Title>.mid,
# the title being the tune's first T: line (the game shows it in its Music menu).
# Fails on any abc2midi warning: those are wrong bar lengths or unsynchronised
# voices, which would be heard as mistakes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/assets/music"
command -v abc2midi >/dev/null || { echo "abc2midi is needed (Debian package abcmidi)" >&2; exit 1; }
mkdir -p "$out"
rm -f "$out"/*.mid
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
for abc in "$here"/*.abc; do
  title=$(sed -n 's/^T: *//p' "$abc" | head -n 1 | sed 's/ *$//')
  if [ -z "$title" ]; then
    echo "$abc: no T: title" >&2
    status=1
    continue
  fi
  if ! abc2midi "$abc" -o "$out/$title.mid" >"$log" 2>&1 || grep -qiE 'warning|error' "$log"; then
    echo "$(basename "$abc"):" >&2
    grep -iE 'warning|error' "$log" >&2 || cat "$log" >&2
    status=1
  else
    echo "wrote assets/music/$title.mid"
  fi
done
exit $status
