#!/usr/bin/env bash
# Characters in batches: halvard-scenario --autopilot N --seed S --save-dir DIR.
#   BatchCheck.sh SCENARIO
# A batch of 100 saves 100 files, one line each, under names of the default rule made unique;
# the same seed gives the same files but for their dates; a second batch into the same folder
# adds files and changes none; and every file opens again without a message and saves back the
# same character.
set -euo pipefail
scenario=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# A file without its two dates.
undated() { sed -E 's/ (creation|modification)_date="[^"]*"//g' "$1"; }

"$scenario" --autopilot 100 --seed 20 --save-dir "$work/first" >"$work/first.out" ||
  fail "the batch failed: $(cat "$work/first.out")"
mapfile -t saved < <(grep -v '^careers=' "$work/first.out")
[ ${#saved[@]} -eq 100 ] || fail "${#saved[@]} lines for 100 careers"
[[ $(tail -n 1 "$work/first.out") =~ ^careers=100\ .*\ failures=0$ ]] || fail "no summary line"
for path in "${saved[@]}"; do
  [ -f "$path" ] || fail "the line '$path' names no file"
  [ "$(dirname "$path")" = "$work/first" ] || fail "$path is not in the batch folder"
  [[ $(basename "$path") =~ ^(Army|Marines)\ Character\ [0-9A-F]{6}(\ \([0-9]+\))?\.vch1$ ]] ||
    fail "$(basename "$path") does not follow the default name rule"
done
[ "$(find "$work/first" -type f | wc -l)" -eq 100 ] || fail "the folder does not hold 100 files"

# The same seed again, into another folder: the same names, the same files but for the dates.
"$scenario" --autopilot 100 --seed 20 --save-dir "$work/again" >/dev/null
diff <(ls "$work/first") <(ls "$work/again") >/dev/null || fail "the same seed gave other names"
for path in "${saved[@]}"; do
  name=$(basename "$path")
  diff <(undated "$path") <(undated "$work/again/$name") >/dev/null ||
    fail "the same seed gave another $name"
done

# Into the same folder: a hundred more files, the first hundred untouched.
(cd "$work/first" && md5sum -- *) >"$work/sums"
"$scenario" --autopilot 100 --seed 20 --save-dir "$work/first" >"$work/second.out"
(cd "$work/first" && md5sum --quiet -c "$work/sums") || fail "the second batch changed a file"
[ "$(find "$work/first" -type f | wc -l)" -eq 200 ] || fail "the second batch did not add 100"
grep -q ' (2)\.vch1$' "$work/second.out" || fail "no name was made unique"

# Every file of the first batch opens again without a message and saves back the same character.
mkdir "$work/resaved"
for path in "${saved[@]}"; do
  printf 'open "%s"\nmenu FileSaveMenuItem "%s"\n' "$path" "$work/resaved/$(basename "$path")"
done >"$work/reopen.txt"
"$scenario" "$work/reopen.txt" >"$work/reopen.out" || fail "reopening failed"
[ ! -s "$work/reopen.out" ] || fail "reopening showed: $(head -5 "$work/reopen.out")"
for path in "${saved[@]}"; do
  name=$(basename "$path")
  diff <(undated "$path") <(undated "$work/resaved/$name") >/dev/null ||
    fail "$name did not save back the same after opening"
done
echo "100 characters saved, reproduced, kept apart and opened again"
