#!/usr/bin/env bash
# ./run.sh as a parent meets it, in a fresh copy of the tree (its tracked files, as a clone holds
# them) with the packages present: without a display it says so before building anything; it
# builds the game and its media with a line for each step and the build's percent, and no test,
# benchmark or fuzz program; a second start builds nothing again.
# run_script.sh SOURCE_FOLDER
set -euo pipefail
source_dir="$1"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

git -C "$source_dir" ls-files -z | tar -C "$source_dir" --null --ignore-failed-read -T - -cf - | tar -C "$copy" -xf -
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}"

# No display: the message, and nothing configured or built.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$copy/run.sh" >"$copy/no_display.out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "without a display run.sh ended with $status"
grep -q "no display found" "$copy/no_display.out" || fail "no word of the missing display: $(cat "$copy/no_display.out")"
[ ! -e "$copy/build" ] || fail "run.sh built before it found no display"

# The first start, stopped before the game would open.
"$copy/run.sh" --build-only >"$copy/first.out" 2>&1 || { cat "$copy/first.out"; fail "the first build failed"; }
for line in "\[1/4\] packages" "\[2/4\] configuring" "\[3/4\] building the game" "\[4/4\] media" \
            "^ +[0-9]+%  .*main\.cpp$" "^ +100%  " "ready"; do
  grep -Eq "$line" "$copy/first.out" || { cat "$copy/first.out"; fail "no line matching '$line'"; }
done
[ -x "$copy/build/zifflor" ] || fail "no game program"
[ -f "$copy/build/data/.zifflor-media-stamp" ] || fail "no default media"

# Every program the build made: the game, its window for parents (which `zifflor --eltern`
# starts) and the media tool alone.
programs=$(find "$copy/build" -path '*/CMakeFiles' -prune -o -type f -perm -u+x ! -name '*.so' -print |
           while read -r file; do [ "$(head -c 4 "$file")" = $'\x7fELF' ] && basename "$file"; done | sort | tr '\n' ' ')
[ "$programs" = "zifflor zifflor-eltern zifflor_media " ] || fail "run.sh built more than the game: $programs"

# The second start compiles nothing.
"$copy/run.sh" --build-only >"$copy/second.out" 2>&1 || { cat "$copy/second.out"; fail "the second build failed"; }
grep -q "configuring: done before" "$copy/second.out" || fail "the second start configured again"
if grep -Eq "\.cpp$" "$copy/second.out"; then cat "$copy/second.out"; fail "the second start compiled again"; fi
echo "run.sh: $(grep -Ec '%  ' "$copy/first.out") progress lines; programs built: $programs"
