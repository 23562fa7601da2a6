#!/usr/bin/env bash
# halvard-cli generate: a batch with its roster and forms, a stop on Ctrl+C, and each bad input
# refused with one line and status 2 before anything is written.
#   GenerateCheck.sh HALVARD_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A batch: the files, a roster row for each, a PDF page for each.
"$cli" generate --count 12 --seed 5 --out "$work/squad" --roster "$work/squad.csv" \
  --forms "$work/squad.pdf" --survivors --jobs 2 >"$work/out" || fail "the batch failed"
grep -q '^made 12 of 12 characters' "$work/out" || fail "no summary: $(cat "$work/out")"
[ "$(find "$work/squad" -type f -name '*.vch1' | wc -l)" -eq 12 ] || fail "not 12 files"
[ "$(find "$work/squad" -mindepth 1 | wc -l)" -eq 12 ] || fail "something else left in the folder"
[ "$(tail -n +2 "$work/squad.csv" | wc -l)" -eq 12 ] || fail "not 12 roster rows"
pages=$(pdfinfo "$work/squad.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" -eq 12 ] || fail "$pages pages in the forms"
tail -n +2 "$work/squad.csv" | cut -d, -f1 | tr -d '"' | sort >"$work/rostered"
(cd "$work/squad" && ls) | sort >"$work/files"
diff "$work/rostered" "$work/files" >/dev/null || fail "the roster does not name the files"

# Without names, the default names of the Save command.
"$cli" generate --count 3 --seed 5 --out "$work/plain" --no-names --quiet || fail "--no-names failed"
for file in "$work"/plain/*; do
  [[ $(basename "$file") =~ ^(Army|Marines|Halvard)\ Character\ [0-9A-F]{6}(\ \([0-9]+\))?\.vch1$ ]] ||
    fail "$(basename "$file") is not a default name"
done

# Ctrl+C: whole files, no temporary file, the roster of what was made, status 130.
"$cli" generate --count 10000 --seed 6 --out "$work/big" --roster "$work/big.md" --quiet &
pid=$!
for _ in $(seq 50); do
  [ "$(find "$work/big" -name '*.vch1' 2>/dev/null | wc -l)" -ge 3 ] && break
  sleep 0.1
done
kill -INT "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 130 ] || fail "a stop ended with status $status"
made=$(find "$work/big" -type f -name '*.vch1' | wc -l)
[ "$made" -ge 3 ] || fail "only $made files before the stop"
[ "$(find "$work/big" -mindepth 1 | wc -l)" -eq "$made" ] || fail "a temporary file was left"
[ "$(tail -n +3 "$work/big.md" | wc -l)" -eq "$made" ] || fail "the roster is not of the $made made"
find "$work" -name '*.part' | grep -q . && fail "a .part file was left"

# Bad input: one line on standard error, status 2, nothing written.
touch "$work/a-file"
bad() {
  local what=$1
  shift
  local status=0
  "$cli" generate "$@" >"$work/bad.out" 2>"$work/bad.err" || status=$?
  [ "$status" -eq 2 ] || fail "$what: status $status"
  [ "$(wc -l <"$work/bad.err")" -eq 1 ] || fail "$what: not one line: $(cat "$work/bad.err")"
  [ ! -e "$work/none" ] || fail "$what: something was written"
}
bad "a count of 0" --count 0 --seed 1 --out "$work/none"
bad "a count too big" --count 10001 --seed 1 --out "$work/none"
bad "an unknown service" --count 1 --seed 1 --out "$work/none" --service navy
bad "a seed not a number" --count 1 --seed twelve --out "$work/none"
bad "a folder that cannot be made" --count 1 --seed 1 --out "$work/a-file/none"
bad "a roster of another kind" --count 1 --seed 1 --out "$work/none" --roster "$work/r.txt"
echo "batches, stops and bad input as expected"
