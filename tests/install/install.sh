#!/usr/bin/env bash
# An install of the built tree into a temporary folder: the program, its media, the desktop entries
# (the game's and the parents' and teachers') and the icons are where a desktop looks for them;
# the installed program, started from another folder by a player who may not write the installed
# files, finds its media, and a picture in the player's own folder wins over the installed one.
# Usage: install.sh BUILD_FOLDER ARTEFACT_FOLDER
set -euo pipefail
build="$1"
artefacts="$2"
mkdir -p "$artefacts"
work="$(mktemp -d)"
# Write permission back first: a failed run leaves the installed media read-only.
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix="$work/prefix"

fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/zifflor" ] || fail "no program in bin/"
[ -x "$prefix/bin/zifflor-eltern" ] || fail "no window for parents and teachers in bin/"
[ -f "$prefix/lib/zifflor/libzifflor_sound.so" ] || fail "no sound output module in lib/zifflor/"
for file in sound/soundparameter.txt sound/RIGHT/right-0.wav Bilder/videob_1.bmp avatar/logo_14.bmp \
            champion/videob_0.bmp; do
  [ -s "$prefix/share/zifflor/$file" ] || fail "no $file in share/zifflor/"
done
[ -z "$(find "$prefix/share/zifflor" -name '.zifflor-*')" ] || fail "the build's bookkeeping was installed"

entry="$prefix/share/applications/zifflor.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Categories=Education;Math;Game;KidsGame;' "$entry" || fail "the entry is not in Education, Math, Game, KidsGame"
grep -qx 'Exec=zifflor' "$entry" || fail "the entry does not start zifflor"
grep -qx 'Actions=vorlesen;' "$entry" && grep -qx 'Name=Zifflor Mathe (mit Vorlesen)' "$entry" &&
  grep -qx 'Exec=zifflor --vorlesen' "$entry" || fail "the entry has no action that starts with Vorlesen"
# The second entry: the window for parents and teachers, with the same icon, in Education.
parents_entry="$prefix/share/applications/zifflor-eltern.desktop"
[ -f "$parents_entry" ] || fail "no desktop entry for parents and teachers"
desktop-file-validate "$parents_entry" || fail "the parents' desktop entry is not valid"
grep -qx 'Name=Zifflor für Eltern und Lehrkräfte' "$parents_entry" || fail "the parents' entry is not named 'Zifflor für Eltern und Lehrkräfte'"
grep -qx 'Exec=zifflor --eltern' "$parents_entry" || fail "the parents' entry does not start zifflor --eltern"
[ "$(grep -x 'Icon=.*' "$parents_entry")" = "$(grep -x 'Icon=.*' "$entry")" ] || fail "the parents' entry has another icon"
grep -qx 'Categories=Education;' "$parents_entry" || fail "the parents' entry is not in Education"
for size in 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zifflor.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] || fail "the ${size}px icon is $(identify -format '%m %wx%h' "$icon")"
done

# SQLite is opened only when a journal is read: the installed program finds it. That a damaged
# journal is named as such takes SQLite to find out.
journal_home="$work/journal_home"
mkdir -p "$journal_home/zifflor"
{ printf 'SQLite format 3\0'; head -c 5000 /dev/zero | tr '\0' x; } >"$journal_home/zifflor/journal.sqlite"
said=$(XDG_DATA_HOME="$journal_home" "$prefix/bin/zifflor" --bericht --spieler Anna --csv "$work/anna.csv" 2>&1 || true)
case "$said" in
  *"beschädigt"*) ;;
  *) fail "the installed program did not read its journal through SQLite: $said" ;;
esac

# The player: someone who may not write the installed files, with a home folder of their own.
home="$work/home"
mkdir -p "$home" "$work/elsewhere"
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$home"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod -R a-w "$prefix/share/zifflor"
  as_player=()
fi
export prefix home work
export as_player_words="${as_player[*]}"
xvfb-run -a -s "-screen 0 1920x1080x24" bash "$(dirname "$0")/install_session.sh" "$artefacts"
echo "install: files, both desktop entries and icons in place; the installed program found its media and the player's own logo"
