#!/usr/bin/env python3
"""Checks the include graph of the source folders against the layers of the editor.

Each folder under src/ (a ui/ subfolder, midi/jack and midi/backends count as folders of their own)
belongs to one layer:

  core     core, params, midi/jack, midi, midi/backends, sysex, files
           (in that order: each may include only those before it)
  look     skin, then controls
  windows  every window folder; they may include one another as long as no cycle forms, and
           only the shell includes the hub window folder mainwin
  shell    app

A folder may include its own layer (windows and shell only) or any layer below. The folder
graph of src/ and tests/ must have no cycle. A core test suite (tests/core, params, midi, sysex,
files and the plain tests/support) may include core folders only; the window suites run the
whole editor. Exit status 1 on any violation.

  check_layers.py [--root DIR] [--graph]
"""
import argparse
import os
import re
import sys

# Layer rank of each folder; within the core every folder is its own step.
CORE = ["core", "params", "midi/jack", "midi", "midi/backends", "sysex", "files"]
LOOK = ["skin", "controls"]
WINDOWS = ["midi/ui", "files/ui", "flowpanel", "progedit", "transfer", "bankmgr", "phantom", "combos",
           "sequencer", "waves", "genetics", "ccmap", "keyboard", "mainwin"]
SHELL = ["app", "app/editions"]
HUB = "mainwin"

RANK = {}
for i, name in enumerate(CORE + LOOK):
    RANK[name] = i
WINDOW_RANK = len(CORE) + len(LOOK)
for name in WINDOWS:
    RANK[name] = WINDOW_RANK
for name in SHELL:
    RANK[name] = WINDOW_RANK + 1

# Test support folders: the plain one serves the core suites, support/ui the window suites. The
# integration suite and the command checker run the whole editor.
TEST_RANK = {"tests/support": RANK["files"], "tests/support/ui": RANK["app"],
             "tests/integration": RANK["app"], "tests/commands": RANK["app"]}
SHELL_RANK = WINDOW_RANK + 1


def coarse(rank):
    """Tests are held to the four layers only: a core suite may use any core folder."""
    if rank < len(CORE):
        return 0
    return rank - len(CORE) + 1 if rank < WINDOW_RANK else rank

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_name(folder):
    if folder in TEST_RANK:
        return "tests (" + folder + ")"
    name = folder[len("tests/"):] if folder.startswith("tests/") else folder
    if folder.startswith("tests/"):
        return layer_name(name).replace("(", "(tests/", 1)
    if name in CORE:
        return "core (" + name + ")"
    if name in LOOK:
        return "controls and skin (" + name + ")"
    if name in WINDOWS:
        return "windows (" + name + ")"
    return "shell (" + name + ")"


def rank_of(folder):
    if folder in TEST_RANK:
        return TEST_RANK[folder]
    name = folder[len("tests/"):] if folder.startswith("tests/") else folder
    return RANK.get(name)


def source_files(root, top):
    base = os.path.join(root, top)
    for d, _, files in os.walk(base):
        for f in sorted(files):
            if f.endswith((".h", ".cpp")):
                yield os.path.join(d, f)


def folder_of(root, path):
    rel = os.path.relpath(os.path.dirname(path), root).replace(os.sep, "/")
    return rel[len("src/"):] if rel.startswith("src/") else rel


def resolve(root, including, name):
    """The file an include names: beside the including file, then under src/, then under tests/."""
    for base in (os.path.dirname(including), os.path.join(root, "src"), os.path.join(root, "tests")):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def collect(root):
    """Folder edges {(from, to): [example lines]} and the folders seen."""
    edges, folders = {}, set()
    for top in ("src", "tests"):
        for path in source_files(root, top):
            src = folder_of(root, path)
            folders.add(src)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = resolve(root, path, m.group(1))
                    if not target:
                        continue
                    dst = folder_of(root, target)
                    if dst == src:
                        continue
                    where = "%s:%d: #include \"%s\"" % (os.path.relpath(path, root), number, m.group(1))
                    edges.setdefault((src, dst), []).append(where)
    return edges, folders


def find_cycle(edges):
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
    state, stack = {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if not state.get(nxt):
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if not state.get(node):
            found = visit(node)
            if found:
                return found
    return None


def check(root):
    edges, folders = collect(root)
    problems = []
    for folder in sorted(folders):
        if folder.startswith("tests/") and folder not in TEST_RANK and rank_of(folder) is None:
            problems.append("tests folder %s mirrors no source folder of a known layer" % folder)
        elif not folder.startswith("tests/") and folder not in RANK:
            problems.append("folder src/%s belongs to no layer: add it to scripts/check_layers.py" % folder)
    for (src, dst), where in sorted(edges.items()):
        rs, rd = rank_of(src), rank_of(dst)
        if rs is None or rd is None:
            continue
        dst_name = dst[len("tests/"):] if dst.startswith("tests/") else dst
        src_name = src[len("tests/"):] if src.startswith("tests/") else src
        if src.startswith("tests"):
            # Only the core suites are held to a layer: the window suites run the whole editor.
            upward = coarse(rs) == 0 and coarse(rd) > 0
        else:
            upward = rd > rs or (rd == rs and rs < WINDOW_RANK and src_name != dst_name)
        if upward:
            problems.append("%s includes upward into %s\n    %s" % (layer_name(src), layer_name(dst), where[0]))
        elif dst_name == HUB and src_name != HUB and rs == WINDOW_RANK and not src.startswith("tests"):
            problems.append("window folder %s includes the hub %s (reach it through a display or hook)\n    %s"
                            % (src, HUB, where[0]))
    cycle = find_cycle(edges)
    if cycle:
        problems.append("folder include cycle: " + " -> ".join(cycle))
    return edges, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--graph", action="store_true", help="print the folder edges of src/")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    edges, problems = check(root)
    if args.graph:
        graph = {}
        for src, dst in edges:
            if not src.startswith("tests") and not dst.startswith("tests"):
                graph.setdefault(src, set()).add(dst)
        for src in sorted(graph, key=lambda f: (rank_of(f), f)):
            print("%-10s -> %s" % (src, " ".join(sorted(graph[src], key=lambda f: (rank_of(f), f)))))
    for p in problems:
        print("layer check: " + p, file=sys.stderr)
    if problems:
        print("layer check: %d problem(s)" % len(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
