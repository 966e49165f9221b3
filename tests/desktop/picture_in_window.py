#!/usr/bin/python3
"""Whether a saved .bmp is the picture a window shows: the window's shot
holds it whole, pixel for pixel, as wide as the window (the view spans the
frame) and as tall as the view, whose rows end where the window's bars begin:
the shot's rows just above and below it are not its own edge rows again.
   picture_in_window.py PICTURE.bmp WINDOW.ppm"""
import struct
import sys


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        sys.exit(f"{path} is no .bmp file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        sys.exit(f"{path}: {bits} bits, compression {compression}: not a true-colour picture")
    stride = (width * bits // 8 + 3) // 4 * 4
    rows = []
    for row in range(abs(height)):
        start = offset + row * stride
        line = data[start:start + width * bits // 8]
        pixels = bytes(b for i in range(0, len(line), bits // 8) for b in (line[i + 2], line[i + 1], line[i]))
        rows.append(pixels)
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def read_ppm(path):
    data = open(path, "rb").read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    position += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit(f"{path} is no 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, [data[position + y * width * 3:position + (y + 1) * width * 3] for y in range(height)]


width, height, picture = read_bmp(sys.argv[1])
shot_width, shot_height, shot = read_ppm(sys.argv[2])
if width < 100 or height < 100 or width > shot_width or height > shot_height:
    sys.exit(f"the picture is {width} × {height}, the window {shot_width} × {shot_height}")
# The picture's middle row, found in the shot, places it; then every row must agree.
middle = picture[height // 2]
for y in range(height // 2, shot_height - (height - height // 2) + 1):
    x = shot[y].find(middle)
    while x >= 0 and x % 3:
        x = shot[y].find(middle, x + 1)
    if x < 0:
        continue
    left, top = x // 3, y - height // 2
    if left + width > shot_width:
        continue
    if all(shot[top + row][x:x + width * 3] == picture[row] for row in range(height)):
        if width != shot_width:
            sys.exit(f"the {width} × {height} picture is narrower than the {shot_width} pixels of the window")
        above = shot[top - 1] if top > 0 else None
        below = shot[top + height] if top + height < shot_height else None
        if above == picture[0] or below == picture[-1]:
            sys.exit(f"the {width} × {height} picture at ({left}, {top}) is part of a taller view")
        print(f"the {width} × {height} picture is the window's at ({left}, {top}) of {shot_width} × {shot_height}")
        sys.exit(0)
sys.exit(f"the {width} × {height} picture is nowhere in the window's {shot_width} × {shot_height} shot")
