#!/usr/bin/env python3
"""Chooses the web page's content: every file of the built content folder except the emoji
set, of which only the pictures some content file names are taken (the set has thousands).
Usage: web-content.py BUILT_CONTENT OUT_DIR STAMP. The stamp changes only when the chosen
files do, so the page is linked again only then."""
import hashlib
import os
import re
import sys

EMOJI = os.path.join("Art", "Emoji")
NAMED = re.compile(rb"Emoji/([0-9a-f]+(?:-[0-9a-f]+)*)")


def main(src, out, stamp):
    chosen = {}
    named = set()
    for folder, dirs, files in os.walk(src):
        rel = os.path.relpath(folder, src)
        if rel == EMOJI or rel.startswith(EMOJI + os.sep):
            dirs[:] = []
            continue
        for name in files:
            path = os.path.join(folder, name)
            chosen[os.path.normpath(os.path.join(rel, name))] = path
            if name.endswith(".json"):
                with open(path, "rb") as f:
                    named.update(m.decode() for m in NAMED.findall(f.read()))
    missing = []
    for code in sorted(named):
        rel = os.path.join(EMOJI, code + ".svg")
        path = os.path.join(src, rel)
        if os.path.isfile(path):
            chosen[rel] = path
        else:
            missing.append(code)
    if missing:
        print("web-content: no emoji picture for " + ", ".join(missing), file=sys.stderr)

    digest = hashlib.sha256()
    for rel in sorted(chosen):
        target = os.path.join(out, rel)
        with open(chosen[rel], "rb") as f:
            data = f.read()
        digest.update(rel.encode() + b"\0" + hashlib.sha256(data).digest())
        try:
            with open(target, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(data)
    for folder, _, files in os.walk(out, topdown=False):
        for name in files:
            rel = os.path.normpath(os.path.relpath(os.path.join(folder, name), out))
            if rel not in chosen:
                os.remove(os.path.join(folder, name))
        if folder != out and not os.listdir(folder):
            os.rmdir(folder)

    text = digest.hexdigest() + "\n"
    try:
        with open(stamp) as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    with open(stamp, "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
