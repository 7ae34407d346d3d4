#!/usr/bin/env bash
# The manual of a further language: a PDF that poppler reads, titled in that language, whose
# contents list every chapter of the language's help with a page number, in its words, made up
# as handbuch_aufbau.py checks.
# usage: handbuch_sprache_pruefen.sh MANUAL.pdf HELP.qhp TITLE
set -euo pipefail
pdf=$1 qhp=$2 titel=$3
for tool in pdfinfo pdftotext pdftohtml pdfimages pdffonts python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (poppler-utils, python3)"; exit 1; }
done
info=$(pdfinfo "$pdf")
seiten=$(echo "$info" | awk '/^Pages:/ {print $2}')
[ "$seiten" -ge 20 ] || { echo "only $seiten pages"; exit 1; }
[ "$(sed -n "s/^Title: *//p" <<< "$info")" = "$titel" ] || { echo "title: $(grep '^Title' <<< "$info")"; exit 1; }
ohne_ligaturen() { sed 's/\xef\xac\x81/fi/g; s/\xef\xac\x82/fl/g'; }
inhalt=$(pdftotext -f 2 -l 2 -layout "$pdf" - | ohne_ligaturen)
fehlt=0
# The chapters: the top-level sections of the help's contents, as the help names them.
while IFS= read -r kapitel; do
  kapitel=$(sed "s/&amp;/\&/g; s/&quot;/\"/g; s/&apos;/'/g" <<< "$kapitel")
  grep -qF "$kapitel" <<< "$inhalt" || { echo "contents lack: $kapitel"; fehlt=1; }
done < <(sed -n 's/^            <section title="\([^"]*\)".*/\1/p' "$qhp")
python3 "$(dirname "$0")/handbuch_aufbau.py" "$pdf" "$qhp" || fehlt=1
[ $fehlt -eq 0 ] || exit 1
echo "ok: $seiten pages"
