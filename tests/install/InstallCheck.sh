#!/usr/bin/env bash
# Checks an installed Halvard from outside, as a user meets it.
#   InstallCheck.sh prefix  BUILD CHARACTER   installs the build into a fresh prefix whose path
#                                             holds a space
#   InstallCheck.sh package BUILD CHARACTER   builds the Debian package and unpacks it
# Then: the programs and the resources folder lie where the programs look for them; the scenario
# driver plays a roll on the installed resources and opens a character file. With the desktop program: its desktop entry
# passes desktop-file-validate and names the installed program; its AppStream metainfo passes
# appstreamcli validate; the icons are PNGs of their
# sizes; the MIME and desktop databases made from the installed files give "*.vch1" the type
# "Vorlan Character" with the program as its default; and the program, started on a character
# file the way a file manager's double-click starts it, reads that file into its store, which it
# keeps in the user's data folder because the installed resources folder is read-only to users.
set -euo pipefail
mode=$1 build=$2 character=$3

work=$(mktemp -d)
chmod 755 "$work"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case $mode in
  prefix)
    prefix="$work/install prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    final=$prefix
    share=$prefix/share
    ;;
  package)
    cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >/dev/null
    debs=("$work"/cpack/halvard_*.deb)
    [ -f "${debs[0]}" ] || fail "no package in $work/cpack"
    dpkg-deb -x "${debs[0]}" "$work/root"
    prefix=$work/root/opt/halvard
    final=/opt/halvard
    share=$work/root/usr/share
    depends=$(dpkg-deb -f "${debs[0]}" Depends)
    for needed in fonts-urw-base35 libsqlite3-0; do
      [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
    done
    for program in "$prefix"/bin/*; do
      link=$work/root/usr/bin/$(basename "$program")
      [ "$(readlink "$link")" = "$final/bin/$(basename "$program")" ] ||
        fail "/usr/bin/$(basename "$program") does not lead to the program"
    done
    [ -z "$(ls "$prefix/share" 2>/dev/null)" ] || fail "desktop files left under $final/share"
    ;;
  *) fail "unknown mode $mode" ;;
esac

# The layout a program in bin/ expects; the store is made at the first start, not installed.
for program in halvard-scenario halvard-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program missing"
done
for file in staticdata.rsd "Imperial Sunburst_shadow_64.jpg" names.txt; do
  [ -f "$prefix/Resources/$file" ] || fail "Resources/$file missing"
done
[ ! -e "$prefix/Resources/chardata.rsd" ] || fail "the store is installed"

# Programs run as a user who cannot write the installed files: as root, the user nobody;
# otherwise the current user, with the resources folder made read-only.
home=$work/home
mkdir -p "$home/data" "$home/runtime"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
else
  chmod -R a-w "$prefix/Resources"
fi
run() {
  env HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    XDG_DATA_DIRS="$share" QT_QPA_PLATFORM=offscreen "${as_user[@]}" "$@"
}

# A character file given to the program, in a folder the user can read.
mkdir -p "$work/documents"
document="$work/documents/Installed Check.vch1"
cp "$character" "$document"
chmod -R a+rX "$work/documents"

dump=$(printf 'seed 11\nclick UPPButton\ndump\n' | run "$prefix/bin/halvard-scenario" -) ||
  fail "the installed halvard-scenario failed"
grep -qx "store Characteristics.Age=18" <<<"$dump" || fail "the installed roll shows no age 18"
dump=$(printf 'open "%s"\ndump\n' "$document" | run "$prefix/bin/halvard-scenario" -) ||
  fail "the installed halvard-scenario failed to open a character"
! grep -q "^message|" <<<"$dump" || fail "opening the character shows a message: $(grep '^message' <<<"$dump")"
grep -qx "store Characteristics.Dexterity=10" <<<"$dump" || fail "the opened character is not shown"

# The command line program exports the installed character; its manual page and the schema of
# its JSON lie where man and readers find them.
json=$(run "$prefix/bin/halvard-cli" export "$document" --format json) ||
  fail "the installed halvard-cli failed to export the character"
grep -q '"dex": 10,' <<<"$json" || fail "the exported character is not the file's"
[ -f "$share/man/man1/halvard-cli.1" ] || fail "share/man/man1/halvard-cli.1 missing"
[ -f "$share/halvard/halvard-character.schema.json" ] || fail "the JSON Schema is not installed"

# The batch command finds its name lists in the installed resources.
mkdir -p "$home/batch"
[ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$home/batch"
run "$prefix/bin/halvard-cli" generate --count 2 --seed 3 --out "$home/batch" --quiet ||
  fail "the installed halvard-cli generate failed"
[ "$(find "$home/batch" -name '*.vch1' ! -name '* Character *' | wc -l)" -eq 2 ] || fail "no named characters made"

if [ ! -x "$prefix/bin/halvard" ]; then
  echo "install.$mode: the scenario driver, the resources and a character opened (no desktop program in this build)"
  exit 0
fi

# Desktop entry, icons, file type.
entry=$share/applications/halvard.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
grep -qxF "Exec=\"$final/bin/halvard\" %F" "$entry" || fail "Exec does not name $final/bin/halvard"
grep -qx "MimeType=application/x-vorlan-character;" "$entry" || fail "no MimeType in the entry"
# The software center's entry: valid (without fetching its screenshots), for this desktop entry,
# its pictures those kept with the packaging.
metainfo=$share/metainfo/org.example.halvard.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli refuses $metainfo: $(cat "$work/appstream.log")"
grep -qF '<launchable type="desktop-id">halvard.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch halvard.desktop"
screenshots=$(dirname "$0")/../../packaging/screenshots
for picture in $(sed -n 's#.*<image[^>]*>.*/\([^/<]*\)</image>.*#\1#p' "$metainfo"); do
  [[ $(file "$screenshots/$picture") == *"PNG image data"* ]] || fail "no screenshot $picture"
done
[ -n "$(sed -n 's#.*<image[^>]*>\(.*\)</image>.*#\1#p' "$metainfo")" ] || fail "no screenshots"
for size in 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/halvard.png
  [[ $(file "$icon") == *"PNG image data, $size x $size"* ]] || fail "$icon is not a $size pixel PNG"
done
update-mime-database "$share/mime"
grep -qx "50:application/x-vorlan-character:\*.vch1" "$share/mime/globs2" ||
  fail "the MIME database has no *.vch1"
grep -q "<comment>Vorlan Character</comment>" "$share/mime/application/x-vorlan-character.xml" ||
  fail "the file type is not named Vorlan Character"
update-desktop-database "$share/applications"
grep -qx "application/x-vorlan-character=halvard.desktop;" "$share/applications/mimeinfo.cache" ||
  fail "the desktop database does not open character files with Halvard"

if [ "$mode" = prefix ]; then
  # As a double-click does: the desktop finds the type and its default application and starts
  # the entry's command on the file.
  default=$(run gio mime application/x-vorlan-character)
  [[ ${default%%$'\n'*} == *"Default application"*"halvard.desktop"* ]] ||
    fail "halvard.desktop is not the default application of character files: $default"
  type=$(run gio info -a standard::content-type "$document" | sed -n 's/.*content-type: //p')
  [ "$type" = application/x-vorlan-character ] || fail "$document has the type '$type'"
  run gio open "$document" || fail "gio open failed"
else
  # The unpacked package lies away from /opt: start its program directly.
  run "$prefix/bin/halvard" "$document" >"$work/halvard.log" 2>&1 &
fi

# Wait until the store shows the file's character, then end the program.
store=$home/data/Halvard/chardata.rsd
seen=""
for _ in $(seq 1 300); do
  mapfile -t pids < <(pgrep -f -- "$prefix/bin/halvard " || true)
  started=("${pids[@]}")
  if [ -f "$store" ]; then
    seen=$(sqlite3 "$store" "SELECT Value FROM Characteristics WHERE Attribute = 'Dexterity';
                             SELECT group_concat(Skill || '-' || Level, ';') FROM Skills;" \
      2>/dev/null | tr '\n' ' ' || true)
    [ "$seen" = "10 Rifle-2;Tactics-1 " ] && break
  fi
  sleep 0.2
done
[ ${#started[@]} -gt 0 ] || fail "the installed program is not running"
[ ! -e "$prefix/Resources/chardata.rsd" ] || fail "the store was written into the installed folder"
[ "$seen" = "10 Rifle-2;Tactics-1 " ] ||
  fail "the store does not hold the opened character (saw '$seen'); $(cat "$work/halvard.log" 2>/dev/null)"
echo "install.$mode: the installed program opened $(basename "$document") (store: $store)"
