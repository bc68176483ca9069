#!/usr/bin/env bash
# Brings translations/velmora_*.ts up to date with the texts of the sources (Qt's
# lupdate): new texts come in unfinished, for a translator to fill in.
# Usage: update-translations.sh [LUPDATE] [TS_FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
ts=${2:-$root/translations/velmora_it.ts}
cd "$root"
# The core marks its texts with VELMORA_TEXT(context, text), read as QT_TRANSLATE_NOOP.
"$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=VELMORA_TEXT \
  -extensions cpp,h app core engine rules scoring screens platform storage -ts "$ts"
