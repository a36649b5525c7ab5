#!/usr/bin/env python3
"""Runs each compile command of a compile_commands.json with -fsyntax-only, in parallel.

Prints the diagnostics of every file that fails and exits non-zero when any does.
Usage: syntax-check.py COMPILE_COMMANDS JOBS [SKIP_REGEX]
"""
import concurrent.futures
import json
import re
import shlex
import subprocess
import sys


def syntax_only(command):
    args = shlex.split(command)
    kept = []
    skip = 0
    for arg in args:
        if skip:
            skip -= 1
            continue
        if arg == "-o":
            skip = 1
            continue
        if arg in ("-c", "-g"):
            continue
        kept.append(arg)
    return kept + ["-fsyntax-only"]


def check(entry):
    done = subprocess.run(syntax_only(entry["command"]), cwd=entry["directory"],
                          capture_output=True)
    return entry["file"], done.returncode, done.stderr.decode("utf-8", "replace")


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        entries = json.load(f)
    if len(sys.argv) > 3:
        skip = re.compile(sys.argv[3])
        entries = [e for e in entries if not skip.search(e["file"])]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(int(sys.argv[2])) as pool:
        for name, code, errors in pool.map(check, entries):
            if code != 0:
                failed += 1
                print(errors, end="")
                print(f"clang-check: {name} does not compile", file=sys.stderr)
    print(f"clang-check: {len(entries) - failed} of {len(entries)} files compile with clang")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
