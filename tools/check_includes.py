#!/usr/bin/env python3
"""Checks that sources and headers include what they use.

Each file checked is compiled on its own, syntax only, without the
precompiled headers and outside the unity batches, in a tree configured for
that (build-check/ by default: TESSELLON_PRECOMPILED_HEADERS and
TESSELLON_UNITY_BUILD off, TESSELLON_HEADER_CHECK on, which gives every
header a source of its own). The main build cannot see a missing include:
a source's batch neighbours and the precompiled headers bring it.

Compiling every one of the some 1100 sources and headers costs about as
much again as the main build, so by default only the files a change can
have broken are checked: those that differ from the base revision
(committed or not, new files included), and every file that includes,
directly or not, a changed header that dropped one of its own includes. The base is
the merge base with main; on main itself, the first parent of the newest
merge on its first-parent line (so a run after a merge checks everything
that merge and the commits after it brought). --all checks every file;
files named on the command line are checked alone.

Exits with 1 when a file does not compile on its own.
"""

import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
CHECKED = (".cpp", ".h")


def git(*args):
    return subprocess.run(["git", "-C", ROOT, *args], check=True, capture_output=True, text=True).stdout


def configure(tree):
    if os.path.exists(os.path.join(tree, "build.ninja")):
        # Configured: ninja runs CMake again when a list or a folder changed.
        subprocess.run(["ninja", "-C", tree, "build.ninja"], check=True, stdout=subprocess.DEVNULL)
        return
    subprocess.run(
        ["cmake", "-S", ROOT, "-B", tree, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_CXX_FLAGS_DEBUG=",
         "-DCMAKE_C_FLAGS_DEBUG=", "-DTESSELLON_PRECOMPILED_HEADERS=OFF", "-DTESSELLON_UNITY_BUILD=OFF",
         "-DTESSELLON_HEADER_CHECK=ON"],
        check=True, stdout=subprocess.DEVNULL)


def syntax_commands(tree):
    """Each checkable file (relative to the top) with its compile command
    turned into a syntax-only one, and the folder to run it in."""
    with open(os.path.join(tree, "compile_commands.json")) as f:
        entries = json.load(f)
    header_check = os.path.join(tree, "header_check") + os.sep
    launcher = [shutil.which("ccache")] if shutil.which("ccache") else []
    commands = {}
    for entry in entries:
        source = entry["file"]
        if source.startswith(header_check):
            relative = source[len(header_check):-len(".cpp")]
        else:
            relative = os.path.relpath(source, ROOT)
        args = shlex.split(entry["command"])
        command = []
        skip = False
        for arg in args:
            if skip:
                skip = False
            elif arg == "-o":
                skip = True
            elif arg != "-c":
                command.append(arg)
        commands[relative] = (launcher + command[:1] + ["-fsyntax-only"] + command[1:], entry["directory"])
    return commands


def includes_of(text):
    return set(INCLUDE.findall(text))


def project_files():
    return [f for f in git("ls-files", "--cached", "--others", "--exclude-standard").split("\n") if f.endswith(CHECKED)]


def default_base():
    """The base revision; None where there is none to compare with (not a
    git checkout, or a history without merges): every file is checked."""
    try:
        head = git("rev-parse", "HEAD").strip()
    except (OSError, subprocess.CalledProcessError):
        return None
    try:
        base = git("merge-base", "HEAD", "main").strip()
    except subprocess.CalledProcessError:
        base = head
    if base != head:
        return base
    merges = git("log", "--first-parent", "--merges", "--format=%H", "-1").strip()
    return merges + "^1" if merges else None


def changed_files(base):
    """The checkable files that differ from base, and the changed headers
    that dropped an include (an added one cannot break an includer)."""
    files = set(git("diff", "--name-only", base, "--").split())
    files |= set(git("ls-files", "--others", "--exclude-standard").split())
    files = {f for f in files if f.endswith(CHECKED) and os.path.exists(os.path.join(ROOT, f))}
    dropped_includes = set()
    for header in (f for f in files if f.endswith(".h")):
        try:
            before = includes_of(git("show", f"{base}:{header}"))
        except subprocess.CalledProcessError:
            continue
        with open(os.path.join(ROOT, header), errors="replace") as f:
            if before - includes_of(f.read()):
                dropped_includes.add(header)
    return files, dropped_includes


def with_includers(files, headers):
    """files, and every project file that includes one of the headers,
    directly or through other headers."""
    includers = {}
    for name in project_files():
        with open(os.path.join(ROOT, name), errors="replace") as f:
            for included in includes_of(f.read()):
                includers.setdefault(included, set()).add(name)
    result = set(files)
    pending = list(headers)
    seen = set(headers)
    while pending:
        header = pending.pop()
        for name in includers.get(header, ()):
            result.add(name)
            if name.endswith(".h") and name not in seen:
                seen.add(name)
                pending.append(name)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="*", help="files to check (relative to the top), in place of the changed ones")
    parser.add_argument("--all", action="store_true", help="check every source and header")
    parser.add_argument("--base", help="the revision to compare with (default: see above)")
    parser.add_argument("--tree", default=os.path.join(ROOT, "build-check"), help="the check's build tree")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="compilers run at once")
    args = parser.parse_args()

    configure(args.tree)
    commands = syntax_commands(args.tree)
    if args.all:
        wanted = set(commands)
    elif args.files:
        wanted = {os.path.relpath(os.path.abspath(f), ROOT) for f in args.files}
    else:
        base = args.base or default_base()
        if base is None:
            wanted = set(commands)
        else:
            files, dropped = changed_files(base)
            wanted = with_includers(files, dropped)
    unknown = sorted(f for f in wanted if f not in commands)
    checked = sorted(f for f in wanted if f in commands)
    if args.files and unknown:
        print("No compile command for: " + ", ".join(unknown), file=sys.stderr)
        return 1

    def check(name):
        command, folder = commands[name]
        return name, subprocess.run(command, cwd=folder, capture_output=True, text=True)

    failed = []
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for name, result in pool.map(check, checked):
            if result.returncode != 0:
                failed.append(name)
                print(f"{name} does not compile on its own:\n{result.stderr}", file=sys.stderr)
    print(f"Include check: {len(checked)} files compiled on their own, {len(failed)} failed.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
