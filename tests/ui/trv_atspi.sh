#!/usr/bin/env bash
# The program read through the accessibility bus (AT-SPI) under a virtual display, as a screen
# reader reads it: the program is started in the given language with a project, its start
# window passed, and a reader run against it; every line of EXPECTED must be among the lines
# the reader prints, and the program must still run when the reader is done.
# usage: trv_atspi.sh TRV PROJECT WORKDIR LANGUAGE-ID EXPECTED READER [READER-ARGUMENTS...]
set -euo pipefail
trv=$1 beispiel=$2 work=$3 sprache=$4 erwartet=$5 leser=$6
shift 6
for tool in xvfb-run xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "missing $tool (see scripts/setup-debian.sh)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi (see scripts/setup-debian.sh)"; exit 1; }
rm -rf "$work"; mkdir -p "$work/programm"
cp "$beispiel" "$work/projekt.TRV"
# A program folder of its own: the settings file beside the program names the language, and
# the build's own settings stay as they are.
cp "$trv" "$work/programm/trv"
cp "$(dirname "$trv")"/trv.[a-z][a-z][a-z] "$work/programm/"
printf '[Anwenderdaten]\nIDSprache=%s\n' "$sprache" > "$work/programm/trv.INI"
export XDG_RUNTIME_DIR="$work/run"; mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONPATH="$(dirname "$leser")${PYTHONPATH:+:$PYTHONPATH}"
printf '%q ' "$@" > "$work/argumente"
cat > "$work/ablauf.sh" <<SCRIPT
set -eu
"$work/programm/trv" "$work/projekt.TRV" > "$work/trv.log" 2>&1 &
pid=\$!
# The first start on a fresh machine also starts the accessibility bus: allow for a loaded machine.
fenster=
for i in \$(seq 1 600); do
  kill -0 \$pid 2>/dev/null || { echo "trv ended before its start window appeared"; exit 1; }
  fenster=\$(xdotool search --onlyvisible --name "Varnel - TRV" 2>/dev/null | head -1 || true)
  [ -n "\$fenster" ] && break
  sleep 0.1
done
[ -n "\$fenster" ] || { echo "the start window did not appear within 60 s"; kill \$pid; exit 1; }
sleep 1
xdotool windowfocus --sync "\$fenster"
xdotool key Return
status=0
eval "timeout 90 /usr/bin/python3 '$leser' \$(cat '$work/argumente')" > "$work/gelesen.txt" || status=\$?
sleep 1
kill -0 \$pid 2>/dev/null || { echo "trv ended while it was read"; exit 1; }
kill \$pid
wait \$pid 2>/dev/null || true
exit \$status
SCRIPT
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/ablauf.sh" 2> "$work/fehler.log" \
  || { echo "reading through AT-SPI failed"; tail -n 20 "$work/gelesen.txt" "$work/fehler.log" "$work/trv.log"; exit 1; }
cat "$work/gelesen.txt"
fehlt=0
while IFS= read -r zeile; do
  [ -z "$zeile" ] && continue
  grep -qxF -- "$zeile" "$work/gelesen.txt" || { echo "not read: $zeile"; fehlt=1; }
done < "$erwartet"
[ $fehlt -eq 0 ] || exit 1
echo "ok: every expected line read through AT-SPI"
