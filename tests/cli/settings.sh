#!/usr/bin/env bash
# trv-cli reads the user's settings but never writes them, whatever the subcommand: closing a
# project used to write the load factors of every position back into the settings file, and a
# run from a writable program folder created one there.
set -euo pipefail
cli=$1
scratch=$2
examples=$(cd "$(dirname "$0")/../../examples" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch/prog"
source "$(dirname "$0")/../tools/cli_helfer.sh"

# A writable program folder of its own: the settings file lives beside the executable.
cp "$cli" "$scratch/prog/trv-cli"
cli="$scratch/prog/trv-cli"
ini="$scratch/prog/trv.INI"
project="$examples/several-positions-with-schedule.TRV"

# Every subcommand that opens a project: none may leave a settings file behind.
every_command() {
  run 0 report "$project"
  run 0 report --json "$project"
  run 0 calc "$project" -o "$scratch/out.TRV"
  run 0 sheet "$scratch/out.TRV" -o "$scratch/sheet.pdf"
  run 0 dxf "$scratch/out.TRV" -o "$scratch/out.dxf"
  run 0 sketch "$scratch/out.TRV" --view plan -o "$scratch/plan.png"
  run 0 schedule "$project" -o "$scratch/schedule.txt"
}

every_command
[ ! -e "$ini" ] || fail "a settings file was created: $(cat "$ini")"

# Factors that differ from every position's, so a write would change the file.
printf '[Anwenderdaten]\r\nPunktlast_Tgg=1.9\r\nLinienlastLinks_Tgq=1.1\r\nGammaMs=1.2\r\n' >"$ini"
cp "$ini" "$scratch/vorher.INI"
every_command
cmp "$scratch/vorher.INI" "$ini" || fail "the settings file changed: $(cat "$ini")"
echo "ok"
