# What the sound-server tests share: the silent sink's monitor recorded, and how much of it was
# heard. Source it; `recorder` holds the recording's process while it runs.
recorder=""

# record FILE … stop_recording: the sink's monitor as 16-bit mono at 22050 Hz.
record() {
  parec -d silent.monitor --raw --format=s16le --rate=22050 --channels=1 >"$1" &
  recorder=$!
  sleep 0.3
}
stop_recording() { kill "$recorder" 2>/dev/null || true; wait "$recorder" 2>/dev/null || true; recorder=""; }
# heard FILE: "VOICED SPAN": seconds of 20 ms pieces that are not silent, and from the first such
# piece to the last.
heard() {
  python3 - "$1" <<'PY'
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
piece = 441
loud = [i for i in range(0, len(samples), piece) if max(map(abs, samples[i:i + piece]), default=0) > 300]
span = (loud[-1] - loud[0] + piece) / 22050 if loud else 0
print(f"{len(loud) * piece / 22050:.2f} {span:.2f}")
PY
}
