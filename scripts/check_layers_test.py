#!/usr/bin/env python3
"""Proves that scripts/check_layers.py catches what it is there to catch: on a copy of the
source tree it must pass as it is, and fail once an upward include, a cycle among window
folders, a window including the hub, or a folder of no layer is planted."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CHECK = os.path.join(HERE, "check_layers.py")


def run(root):
    result = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
    return result.returncode, result.stderr


def plant(root, path, line):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "a", encoding="utf-8") as f:
        f.write("\n" + line + "\n")


def main():
    failures = []
    cases = [
        ("codec includes a window", [("src/sysex/packing.cpp", '#include "mainwin/main_window.h"')],
         "includes upward into windows (mainwin)"),
        ("state includes the transport", [("src/core/global_state.cpp", '#include "midi/midi_send.h"')],
         "includes upward into core (midi)"),
        ("the transport includes a back end", [("src/midi/midi_link.cpp", '#include "midi/backends/midi_osx_backend.h"')],
         "includes upward into core (midi/backends)"),
        ("format includes a control", [("src/files/text_lines.cpp", '#include "controls/listbox.h"')],
         "includes upward into controls and skin (controls)"),
        ("core suite includes a window", [("tests/sysex/packing_test.cpp", '#include "waves/wave_window.h"')],
         "includes upward into windows (waves)"),
        ("two window folders include each other",
         [("src/waves/wave_window.cpp", '#include "sequencer/sequencer_window.h"'),
          ("src/sequencer/sequencer_window.cpp", '#include "waves/wave_window.h"')], "folder include cycle"),
        ("a window includes the hub", [("src/waves/wave_window.cpp", '#include "mainwin/main_window.h"')],
         "includes the hub mainwin"),
        ("a folder of no layer", [("src/newthing/thing.cpp", '#include "core/bytes.h"')],
         "belongs to no layer"),
    ]
    with tempfile.TemporaryDirectory() as tmp:
        clean = os.path.join(tmp, "clean")
        for top in ("src", "tests"):
            shutil.copytree(os.path.join(ROOT, top), os.path.join(clean, top),
                            ignore=shutil.ignore_patterns("*.png", "*.o"))
        code, err = run(clean)
        if code != 0:
            failures.append("the tree as it is fails the check:\n" + err)
        for i, (what, plants, expected) in enumerate(cases):
            root = os.path.join(tmp, "case%d" % i)
            shutil.copytree(clean, root)
            for path, line in plants:
                plant(root, path, line)
            code, err = run(root)
            if code != 1 or expected not in err:
                failures.append("%s: exit %d, expected a report containing %r, got:\n%s" % (what, code, expected, err))
    for f in failures:
        print("FAIL " + f, file=sys.stderr)
    if not failures:
        print("layer check: every planted violation was caught")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
