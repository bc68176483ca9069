#!/usr/bin/env bash
# Lists every text of the sources that the Italian catalogue leaves untranslated,
# as lupdate finds them (on a copy of the catalogue), and fails when there is one.
# Usage: untranslated_test.sh LUPDATE
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/translations/velmora_it.ts" "$work/velmora_it.ts"
bash "$root/scripts/update-translations.sh" "$1" "$work/velmora_it.ts"
/usr/bin/python3 - "$work/velmora_it.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
missing = [(ctx.findtext("name"), m.findtext("source"))
           for ctx in ET.parse(sys.argv[1]).iter("context") for m in ctx.iter("message")
           if m.find("translation").get("type") == "unfinished" or not (m.findtext("translation") or "")]
for context, source in missing:
    print("untranslated [%s]: %r" % (context, source))
print("%d untranslated" % len(missing))
sys.exit(1 if missing else 0)
PY
