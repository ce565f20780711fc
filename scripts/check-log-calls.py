#!/usr/bin/env python3
"""Fails when game or app code calls the developer log (Dbg, DebugOutput) directly instead of
through its macros (DBG_LOG, DBG_LOG_BLANK, DBG_LOG_WARNING, DBG_LOG_ERROR, DBG_DRAW_LINE,
DBG_DRAW_RAY, DEBUG_OUTPUT in game/foundation/Dbg.h). A direct call stays in a build made
without ENABLE_LOG, arguments and all, where the developer log is meant to be gone.

The log's own files may name it; tests call it directly on purpose.
Run from anywhere: scripts/check-log-calls.py
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AREAS = ("game/", "app/", "sdk/")
OWN = {"game/foundation/Dbg.h", "game/foundation/Dbg.cpp"}
DIRECT = re.compile(r"\b(?:GameFoundation::)?(?:Dbg|DebugOutput)::(?!ConditionString\b)\w+\s*\(")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def problems(path, text):
    found = []
    for number, line in enumerate(strip_comments(text).split("\n"), 1):
        # Text inside string literals is not a call.
        code = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
        if DIRECT.search(code):
            found.append("%s:%d: a direct developer-log call; use the macros of "
                         "game/foundation/Dbg.h: %s" % (path, number, line.strip()))
    return found


def main():
    files = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=ROOT, check=True,
                           capture_output=True, text=True).stdout.split()
    found = []
    for path in files:
        if not path.startswith(AREAS) or path in OWN:
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            found += problems(path, f.read())
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        cases = [("  GameFoundation::Dbg::LogWarningBlank(\"x\");", 1),
                 ("  DebugOutput::AddMessage(m);", 1),
                 ("  DBG_LOG_WARNING(\"Dbg::Log(\");", 0),
                 ("  // Dbg::Log(m) is gone without ENABLE_LOG", 0),
                 ("  auto s = GameFoundation::Dbg::ConditionString;", 0),
                 ("  x = Dbg::ColorTag(c);", 1)]
        bad = [(text, want) for text, want in cases if len(problems("x.cpp", text)) != want]
        for text, want in bad:
            print("self-test: %r should give %d problem(s)" % (text, want))
        sys.exit(1 if bad else 0)
    sys.exit(main())
