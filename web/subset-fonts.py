#!/usr/bin/env python3
"""Cuts the Noto faces the text stack names down to the characters of the game's own texts (every
string in its sources, their capitals, and printable ASCII for typed names), with hb-subset; the
CJK faces keep only the CJK characters.
Usage: subset-fonts.py OUT_DIR FULL_DIR SOURCE_FILE... ; the faces land in OUT_DIR/files under
their own file names, so the font library finds them as it finds the full ones, and the complete
faces are copied to FULL_DIR for the page to fetch when a typed name needs them."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

NOTO = ["/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"]
FACES = [f"NotoSans-{s}.ttf" for s in ("Regular", "Bold", "Italic", "BoldItalic")] + [
    f"NotoSans{script}-{s}.ttf" for script in ("Arabic", "Hebrew", "Thai", "Devanagari") for s in ("Regular", "Bold")]
CJK = ["NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"]
# The regional faces the library picks by language: JP, KR, SC, TC.
CJK_FACES = [0, 1, 2, 3]
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def game_text(sources):
    text = set(chr(c) for c in range(0x20, 0x7F))
    for path in sources:
        with open(path, encoding="utf-8") as f:
            for literal in LITERAL.findall(f.read()):
                # Characters written as escapes ("\u00d7") count as the characters they stand for.
                literal = ESCAPE.sub(lambda m: chr(int(m.group(1) or m.group(2), 16)), literal)
                text.update(literal)
                text.update(literal.upper())
    return "".join(sorted(text))


def find(name):
    for folder in NOTO:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return path
    sys.exit(f"subset-fonts: {name} is not installed (fonts-noto-core, fonts-noto-cjk)")


def is_cjk(c):
    code = ord(c)
    return 0x1100 <= code <= 0x11FF or 0x2E80 <= code <= 0x9FFF or 0xAC00 <= code <= 0xD7AF or 0xF900 <= code <= 0xFAFF \
        or 0xFF00 <= code <= 0xFFEF


def subset(font, text_file, out, face_index=0):
    # The text stack renders without hinting, so the hinting programs are dead weight.
    subprocess.run(["hb-subset", f"--font-file={font}", f"--face-index={face_index}", f"--text-file={text_file}",
                    "--no-hinting", f"--output-file={out}"], check=True)


def collection(fonts, out):
    """Joins single-face OpenType files into one collection (TTC 1.0), so the library's
    pick-by-family-name works on the subset as on the full file."""
    blobs = [open(f, "rb").read() for f in fonts]
    header_size = 12 + 4 * len(blobs)
    directories = []
    for blob in blobs:
        count = struct.unpack(">H", blob[4:6])[0]
        directories.append((blob[:12], [struct.unpack(">4sIII", blob[12 + 16 * i:28 + 16 * i]) for i in range(count)]))
    offset = header_size + sum(12 + 16 * len(tables) for _, tables in directories)
    parts, dirs = [], []
    for blob, (head, tables) in zip(blobs, directories):
        entries = b""
        for tag, checksum, start, length in tables:
            entries += struct.pack(">4sIII", tag, checksum, offset, length)
            data = blob[start:start + length]
            data += b"\0" * (-len(data) % 4)
            parts.append(data)
            offset += len(data)
        dirs.append(head + entries)
    starts, at = [], header_size
    for d in dirs:
        starts.append(at)
        at += len(d)
    with open(out, "wb") as f:
        f.write(b"ttcf" + struct.pack(">HHI", 1, 0, len(blobs)) + b"".join(struct.pack(">I", s) for s in starts))
        f.write(b"".join(dirs) + b"".join(parts))


def main():
    out_dir = os.path.join(sys.argv[1], "files")
    full_dir = sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(full_dir, exist_ok=True)
    for name in FACES + CJK:
        shutil.copyfile(find(name), os.path.join(full_dir, name))
    with tempfile.TemporaryDirectory() as work:
        text = game_text(sys.argv[3:])
        text_file = os.path.join(work, "text.txt")
        with open(text_file, "w", encoding="utf-8") as f:
            f.write(text)
        # Other characters in CJK text are drawn by the faces before it in the chain.
        cjk_file = os.path.join(work, "cjk.txt")
        with open(cjk_file, "w", encoding="utf-8") as f:
            f.write("".join(c for c in text if is_cjk(c)))
        for name in FACES:
            subset(find(name), text_file, os.path.join(out_dir, name))
        for name in CJK:
            faces = []
            for index in CJK_FACES:
                faces.append(os.path.join(work, f"{index}-{name}.otf"))
                subset(find(name), cjk_file, faces[-1], index)
            collection(faces, os.path.join(out_dir, name))
    total = sum(os.path.getsize(os.path.join(out_dir, n)) for n in os.listdir(out_dir))
    print(f"subset-fonts: {len(os.listdir(out_dir))} faces, {total // 1024} KB")


if __name__ == "__main__":
    main()
