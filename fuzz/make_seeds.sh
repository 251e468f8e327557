#!/usr/bin/env bash
# Writes the seed corpus of every fuzz program: a few tiny, valid inputs each (and one picture
# whose header claims a huge size). Run again only to change the seeds; they are kept in git.
set -euo pipefail
corpus="$(cd "$(dirname "$0")" && pwd)/corpus"
for kind in sound_parameters typed_line key_list form_markup bmp_image picture reward_picture wav_file; do
  rm -rf "${corpus:?}/$kind"
  mkdir -p "$corpus/$kind"
done

# ---- text inputs
c="$corpus/sound_parameters"
printf '10\n30\n6\n6\n19\n5\n17\n16\n5\n5\n26\n124\n' >"$c/default.txt"
printf '5\r\n6\r\n7\r\n8\r\n9\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n' >"$c/crlf.txt"
printf '  -3\n+4\n7.9\n\t12\n5abc\n\n99999999999999999999\n-2147483648\n0\n1\n' >"$c/odd_lines.txt"

c="$corpus/typed_line"
printf '40' >"$c/number.txt"
printf '  -12\r+7\r' >"$c/two_lines.txt"
printf '123\b\b9' >"$c/backspace.txt"
printf '99999999999999999999\r\r- 5\rabc' >"$c/edge_lines.txt"
# Past the 255 characters a line keeps: only 12345 of the last digits are typed.
{ printf '0%.0s' $(seq 250); printf '12345678'; } >"$c/long_line.txt"

c="$corpus/key_list"
printf 'ZIFFLOR-MATHE-1-4 screen 1920x1080;,x=50%%,y=50%%,xs=1305,ys=915,bgcolor=e0e0e0' >"$c/window.txt"
printf 'x=10,y=180,xs=1280,ys=720,backgroundcolor=white' >"$c/area.txt"
printf 'ausgabegrafik1,load=champion/videob_3.bmp' >"$c/image.txt"
printf 'ffff00' >"$c/colour.txt"
printf ' Ausgabe , X = 12%% ,BGCOLOR= FFFFFF, load = Bilder/ein Bild.bmp ' >"$c/blanks.txt"

c="$corpus/form_markup"
printf '%s' ' Level: <updowncontrol=udStufe,min=1,max=12,start=1,xs=35> Stufe: <updowncontrol=udSchwierigkeit,min=1,max=3,start=1,xs=30> Anzahl Aufgaben: <updowncontrol=udAnzahlAufgaben,min=1,max= 24,start=12,xs=40>  <button=btEdit,Aufgabenauswahl?,xs=130>   <button=btStart,START,xs=70> <button=btEnde,ENDE,xs=70> <save=y1>   <button=btton,TON,xs=50>              <button=btparam,OPTIONEN,xs=90>' >"$c/control_bar.txt"
printf '\n\n\n <x=10><terminal=term,xs=927,lines=4,scrollback=1000,font=12x24><restore=y1>\n\n<x=950> Klasse:                 Note: ' >"$c/terminal.txt"
printf '<terminal=t2,xs=300,lines=2,font=Courier New,points=20,bold>' >"$c/system_font.txt"
printf '<x=10><button=b,B,xs=80><updowncontrol=u,min=1,max=3,start=2,xs=30>' >"$c/controls.txt"
printf '<terminal=t,lines=4,xs=90>' >"$c/small_terminal.txt"

# ---- pictures: a 2 × 2 picture of four colours in the common encodings
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 1x1 xc:'#ff0000' xc:'#00ff00' +append \( -size 1x1 xc:'#0000ff' xc:'#ffffff' +append \) -append \
  "$work/four.ppm"
m="convert $work/four.ppm -strip"
$m bmp3:"$work/four24.bmp"
$m -type palette bmp3:"$work/four8.bmp"
$m -type palette -compress RLE bmp3:"$work/four_rle.bmp"
$m bmp2:"$work/four_os2.bmp"
$m -define bmp:format=bmp4 -alpha on bmp:"$work/four32.bmp"
$m -type bilevel bmp3:"$work/two1.bmp"
$m png:"$work/four.png"
$m -alpha on -channel A -evaluate set 50% png32:"$work/four_alpha.png"
$m -quality 90 jpg:"$work/four.jpg"
$m -interlace plane jpg:"$work/four_progressive.jpg"

# A BMP header that claims 100000 × 100000 pixels over the rows of a 2 × 2 one.
python3 - "$work/four24.bmp" "$work/huge.bmp" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
struct.pack_into('<ii', data, 18, 100000, 100000)
open(sys.argv[2], 'wb').write(data)
PY

# The same claim in a PNG (its header checksum made good again) and a JPEG.
python3 - "$work/four.png" "$work/four.jpg" "$work/huge.png" "$work/huge.jpg" <<'PY'
import struct, sys, zlib
png = bytearray(open(sys.argv[1], 'rb').read())
struct.pack_into('>II', png, 16, 100000, 100000)
struct.pack_into('>I', png, 29, zlib.crc32(png[12:29]))
open(sys.argv[3], 'wb').write(png)
jpg = bytearray(open(sys.argv[2], 'rb').read())
sof = next(i for i in range(len(jpg) - 1) if jpg[i] == 0xff and jpg[i + 1] in (0xc0, 0xc2))
struct.pack_into('>HH', jpg, sof + 5, 60000, 60000)
open(sys.argv[4], 'wb').write(jpg)
PY
# Real pictures wider or taller than the planes hold, small because they are plain.
convert -size 6100x2 xc:'#336699' -strip png:"$work/wide.png"
convert -size 8x4100 xc:'#996633' -strip -quality 50 jpg:"$work/tall.jpg"

cp "$work"/four24.bmp "$work"/four8.bmp "$work"/four_rle.bmp "$work"/four_os2.bmp "$work"/four32.bmp \
   "$work"/two1.bmp "$work"/huge.bmp "$corpus/bmp_image/"
cp "$work"/four24.bmp "$work"/four.png "$work"/four_alpha.png "$work"/four.jpg "$work"/four_progressive.jpg \
   "$work"/huge.bmp "$work"/huge.png "$work"/huge.jpg "$work"/wide.png "$work"/tall.jpg "$corpus/picture/"
cp "$work"/four8.bmp "$work"/four.png "$work"/four.jpg "$work"/huge.png "$work"/wide.png "$corpus/reward_picture/"

# ---- sounds: short WAV files in every layout the game plays, and two it refuses (384 kHz; a
# data chunk claiming more than the file holds)
python3 - "$corpus/wav_file" <<'PY'
import math, struct, sys
folder = sys.argv[1]
def wav(name, tag, channels, rate, bits, frames=40, subformat=None, valid=None, claimed=None):
    width = bits // 8
    data = bytearray()
    for i in range(frames):
        x = math.sin(i / 3)
        if tag == 3 or subformat == 3:
            sample = struct.pack('<f', x * 0.8)
        elif bits == 8:
            sample = bytes([int(128 + 100 * x)])
        else:
            sample = int(x * 0.8 * 2 ** (bits - 1)).to_bytes(width, 'little', signed=True)
        data += sample * channels
    fmt = struct.pack('<HHIIHH', tag, channels, rate, rate * channels * width, channels * width, bits)
    if tag == 0xfffe:
        fmt += struct.pack('<HHI', 22, valid or bits, 0) + struct.pack('<H', subformat) + \
               b'\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71'
    body = b'WAVEfmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + \
           struct.pack('<I', len(data) if claimed is None else claimed) + data
    open(f'{folder}/{name}.wav', 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)
wav('mono16_22k', 1, 1, 22050, 16)
wav('stereo8_8k', 1, 2, 8000, 8)
wav('stereo24_48k', 1, 2, 48000, 24)
wav('mono16_96k', 1, 1, 96000, 16)
wav('three32_44k', 1, 3, 44100, 32)
wav('float_192k', 3, 1, 192000, 32)
wav('extensible_float_8ch', 0xfffe, 8, 44100, 32, subformat=3)
wav('extensible_20_of_24', 0xfffe, 2, 32000, 24, subformat=1, valid=20)
wav('refused_384k', 1, 8, 384000, 32)
wav('refused_claim', 1, 1, 22050, 16, claimed=100000)
PY
