# What the scripts that drive the real program under Xvfb share: starting it, finding its
# window, reading the screen and waiting for what it shows. Source it; set `artefacts` first.

# A real window on the X server, whatever platform the calling shell may have chosen.
unset QT_QPA_PLATFORM

pid=""
window=""
left=0
top=0

# data_args PROGRAM: args=(--data FOLDER) where the build made its media beside the program, else
# no arguments.
data_args() {
  args=()
  [ -d "$(dirname "$1")/data" ] && args=(--data "$(dirname "$1")/data")
  return 0
}

fail() { echo "real window: $*" >&2; shot failure.png; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }
shot() { import -window root "$artefacts/$1" 2>/dev/null || true; }
keep() { shot "$1"; [ -s "$artefacts/$1" ] || fail "no picture $1 was kept"; }

# launch TITLE_PATTERN COMMAND [ARGS…]: starts it and waits for its window (Qt makes a few
# helper windows with the same title; the game's is the visible one); sets pid, window, left,
# top, WIDTH and HEIGHT.
launch() {
  local pattern="$1"
  shift
  "$@" &
  pid=$!
  await_window "$pattern"
}

# await_window TITLE_PATTERN: waits for the running program (pid) to show a window with that
# title, such as the game's after a window before it; sets window, left, top, WIDTH and HEIGHT.
await_window() {
  local pattern="$1"
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled '$pattern' within 30 seconds"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X
  top=$Y
}

# start_game PROGRAM [ARGS…]: the game in a window of its own size.
start_game() {
  "$@" &
  pid=$!
  await_game
}

# await_game: the running program's game window, in its own size.
await_game() {
  await_window "^ZIFFLOR-MATHE-1-4 screen "
  [ "$WIDTH" -eq 1305 ] && [ "$HEIGHT" -eq 915 ] || fail "window is ${WIDTH}x${HEIGHT}, not 1305x915"
}

# The colour (#RRGGBB) of the screen at window point x, y.
pixel() {
  import -window root -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# wait_for X Y COLOUR SECONDS WHAT: until window point x, y shows the colour.
wait_for() {
  local x="$1" y="$2" colour="$3" seconds="$4" what="$5"
  for _ in $(seq 1 $((seconds * 5))); do
    [ "$(pixel "$x" "$y")" = "$colour" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.2
  done
  fail "no $what within $seconds seconds (pixel $x,$y is $(pixel "$x" "$y"), not $colour)"
}

# answer_until ACTION X Y COLOUR WHAT: gives the answer (first_box, escape) until pixel (X, Y)
# shows it was taken. The progress bar moves a moment before the next task's panel is shown, and
# a pick takes only input made once its panel is on screen, so an answer given in that moment is
# dropped, as the game means it to be; the player then answers again. Eight seconds outlast a
# wrong answer's solution wait, so an answer that was taken is not given twice.
answer_until() {
  local action="$1" x="$2" y="$3" colour="$4" what="$5"
  for _ in 1 2 3 4; do
    "$action"
    for _ in $(seq 1 40); do
      [ "$(pixel "$x" "$y")" = "$colour" ] && return 0
      kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
      sleep 0.2
    done
  done
  fail "no $what after four answers (pixel $x,$y is $(pixel "$x" "$y"), not $colour)"
}

# wait_for_other X Y COLOUR SECONDS WHAT: until window point x, y shows another colour.
wait_for_other() {
  local x="$1" y="$2" colour="$3" seconds="$4" what="$5"
  for _ in $(seq 1 $((seconds * 5))); do
    [ "$(pixel "$x" "$y")" != "$colour" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.2
  done
  fail "no $what within $seconds seconds (pixel $x,$y is still $colour)"
}

# wait_for_end SECONDS WHAT: the program ends within that long with exit code 0.
wait_for_end() {
  local seconds="$1" what="$2"
  for _ in $(seq 1 $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "still running $seconds seconds after $what"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "exit code $status after $what"
}

# scale_to_shown: from here on the helpers take window points (the game's coordinates) through
# the scale the screen shows the window at, WIDTH × HEIGHT as launch found it; for a window
# scaled down to fit a small screen. sx and sy turn window points into points of the shown window.
scale_to_shown() {
  width=$WIDTH
  height=$HEIGHT
  sx() { echo $(($1 * width / 1305)); }
  sy() { echo $(($1 * height / 915)); }
  pixel() {
    import -window root -crop "1x1+$((left + $(sx "$1")))+$((top + $(sy "$2")))" -depth 8 txt:- 2>/dev/null |
      grep -o '#[0-9A-F]\{6\}' | head -n 1
  }
  click() { xdotool mousemove --window "$window" "$(sx "$1")" "$(sy "$2")" click 1; }
}

# Places in window coordinates, as the control bar and the answer panel lay them out.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
ton() { click 645 16; }          # TON: 620..670 × 4..28
start() { click 495 16; }        # START: 460..530 × 4..28
ende() { click 569 16; }         # ENDE: 534..604 × 4..28
first_box() { click 70 205; }    # box 1 of the panel: main area (10, 180) + (10..110, 5..45)
escape() { xdotool key --window "$window" Escape; }
task_selection() { click 385 16; }   # "Aufgabenauswahl?": 130 wide, left of START
options() { click 770 16; }          # OPTIONEN: 90 wide, right of the sound indicator
terminal() { click 400 100; }        # the terminal: (10, 55), 927 × 103
yellow="#FFFF00"
blue="#0000FF"
sound_on_green="#64FF64"
sound_off_red="#FF6464"
silenced_grey="#C8C8C8"           # the Vorlesen switch while TON is off (read_aloud_silenced_grey)

# The terminal (10, 55), 927 wide: its text starts inside the frame and the margin at (13, 58),
# one line every 24 pixels. A line holds text when the middle of its row (where every letter and
# digit has ink) shows a dark pixel. Both take window points through sx and sy (scale_to_shown).
terminal_line_top() { echo $((58 + 24 * ($1 - 1))); }
dark_in() {      # PICTURE X Y W H: some pixel of that window rectangle is dark
  local x0 y0 w h darkest
  x0=$(sx "$2"); y0=$(sy "$3")
  w=$(($(sx $(($2 + $4))) - x0)); h=$(($(sy $(($3 + $5))) - y0))
  [ "$w" -ge 1 ] || w=1          # a size of 0 would crop the whole picture
  [ "$h" -ge 1 ] || h=1
  darkest=$(convert "$artefacts/$1" -crop "${w}x${h}+$((left + x0))+$((top + y0))" \
    -colorspace Gray -format "%[fx:minima]" info:)
  awk -v d="$darkest" 'BEGIN { exit !(d < 0.5) }'
}
text_lines() {   # PICTURE: the terminal's lines that hold text, as "1 2 3 4"
  local lines="" k
  for k in 1 2 3 4; do
    dark_in "$1" 14 $(($(terminal_line_top "$k") + 8)) 880 10 && lines="$lines $k"
  done
  echo "${lines# }"
}

# own_home: a home folder of the session's own (no journal, so no child waits to be chosen, and
# no settings), removed when the session ends; its path in $home.
own_home() {
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  export HOME="$home" XDG_DATA_HOME="$home/.local/share"
}
