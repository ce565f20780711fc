#!/usr/bin/env python3
"""Fails when a C++ file includes a project header its area may not use, forward-declares a
type defined in such a header, or when game files include each other in a circle (a file pair
counts as one; inside one mini-game family its components may know each other).

Every target sees the repository root, so the compiler alone would let the engine include the
game, or core include an area built on it. The table below is the layering: an area may include
its own headers and those of the areas listed for it; anything not listed is refused.
Run from anywhere: scripts/check-includes.py [CHECKOUT]
"""
import os
import re
import subprocess
import sys

ENGINE_BELOW = {
    "engine/core": [],
    "engine/platform": ["engine/core"],
    "engine/anim": ["engine/core"],
    "engine/audio": ["engine/core"],
    "engine/render": ["engine/core"],
    "engine/physics": ["engine/core", "engine/render"],
    "engine/ui": ["engine/core", "engine/render"],
    "engine/skeleton": ["engine/core", "engine/render"],
    "engine/input": ["engine/core", "engine/render", "engine/physics", "engine/ui"],
}
ENGINE = list(ENGINE_BELOW)

# The game's subsystems call each other through the bus and the single instances; foundation
# sits below all of them and knows only the engine. A mini-game family reaches the rest of the
# game only through the mission controller, the audio controller, localization and the bus.
GAME_SUBSYSTEMS = ["game/audio", "game/characters", "game/configs", "game/core",
                   "game/localization", "game/mission", "game/services", "game/ui"]
MINIGAME_REACH = ENGINE + ["game/foundation", "game/mission", "game/characters", "game/audio",
                           "game/localization", "game/core/EventManager.h",
                           "game/core/EventSubscriptions.h",
                           # The snowman family's yard keeps its records in the configuration.
                           "game/configs/RootConfig.h", "game/configs/SnowmansData.h"]

RULES = dict((area, below) for area, below in ENGINE_BELOW.items())
# The reflection core sits below the object model: values, records and enumerations only.
REFLECTION_CORE = ["engine/core/Json.h", "engine/core/LoadContext.h", "engine/core/Math.h",
                   "engine/core/FieldCodec.h", "engine/core/Reflected.h", "engine/core/Value.h",
                   "engine/core/Handle.h", "engine/core/Log.h"]
for core_file in ["engine/core/FieldCodec", "engine/core/LoadContext", "engine/core/Reflection"]:
    RULES[core_file] = REFLECTION_CORE
RULES["game/foundation"] = ENGINE
# The service adapters stand on the engine's values and files only.
RULES["sdk"] = ["engine/core", "engine/platform", "sdk"]
for subsystem in GAME_SUBSYSTEMS:
    RULES[subsystem] = ENGINE + ["game/foundation"] + GAME_SUBSYSTEMS
RULES["game/services"] = RULES["game/services"] + ["sdk"]
# The registration lists see every component they register.
RULES["game/GameTypes"] = ENGINE + ["game"]
RULES["game/minigames/MiniGameTypes"] = ENGINE + ["game/minigames"]
RULES["app"] = ENGINE + ["sdk", "game", "app"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# A class or struct defined (a body follows) or only declared (`class Camera;`).
DEFINITION = re.compile(r'^\s*(?:template\s*<[^;{]*>\s*)?(?:class|struct)\s+(\w+)\s*(?:final\s*)?'
                        r'(?::(?!:)[^;{()]*)?\{', re.MULTILINE)
DECLARATION = re.compile(r'^\s*(?:template\s*<[^;{]*>\s*)?(?:class|struct)\s+(\w+)\s*;',
                         re.MULTILINE)

# Forward declarations the check lets pass, and why: the reflection core names the object model
# only through pointers and references it passes on. A deferred reference's setter receives the
# resolved GameObject, a load context carries the AssetStore it reads from, and
# TypeInfo::CallOnObject takes the GameObject whose component it calls. Taking them out means
# type-erasing interfaces every codec and loader uses, a change of its own.
DECLARATION_EXCEPTIONS = {
    ("engine/core/LoadContext.h", "GameObject"),
    ("engine/core/LoadContext.h", "AssetStore"),
    ("engine/core/Reflection.h", "GameObject"),
}


def area_of(path):
    """The most specific rule that names the file."""
    best = None
    for area in RULES:
        if path == area or path.startswith(area + "/") or path.startswith(area + "."):
            if best is None or len(area) > len(best):
                best = area
    return best


def family_of(path):
    parts = path.split("/")
    if len(parts) > 3 and parts[0] == "game" and parts[1] == "minigames":
        return "game/minigames/" + parts[2]
    return None


def allowed(path, header):
    family = family_of(path)
    if family:
        return header.startswith(family + "/") or any(
            header == r or header.startswith(r + "/") for r in MINIGAME_REACH)
    area = area_of(path)
    if area is None:
        return True  # tests, tools and benchmarks may use anything
    if header.startswith(area + "/") or header.startswith(area + "."):
        return True
    return any(header == r or header.startswith(r + "/") or header.startswith(r + ".")
               for r in RULES[area])


def module(path):
    return re.sub(r"\.(h|cpp)$", "", path)


def circles(graph):
    """Strongly connected groups of more than one module (Tarjan)."""
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main():
    # A checkout to look at may be named (an older tree, to compare); this one by default.
    root = (os.path.abspath(sys.argv[1]) if len(sys.argv) > 1
            else os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    files = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others",
                            "--exclude-standard", "*.h", "*.cpp"],
                           check=True, capture_output=True, text=True).stdout.split()
    problems = []
    graph = {}
    texts = {}
    for path in files:
        full = os.path.join(root, path)
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                texts[path] = f.read()
    # Which project headers define each class name.
    defined_in = {}
    for path, text in texts.items():
        if path.endswith(".h") and path.startswith(("engine/", "game/", "app/")):
            for match in DEFINITION.finditer(text):
                defined_in.setdefault(match.group(1), set()).add(path)
    for path, text in texts.items():
        for match in DECLARATION.finditer(text):
            name = match.group(1)
            headers = defined_in.get(name, set()) - {path}
            if not headers or (path, name) in DECLARATION_EXCEPTIONS:
                continue  # a type from outside the project, or one let pass above
            if not any(allowed(path, header) for header in headers):
                line = text.count("\n", 0, match.start(1)) + 1
                problems.append(f"{path}:{line}: may not forward-declare {name} "
                                f"(from {', '.join(sorted(headers))})")
        for match in INCLUDE.finditer(text):
            header = match.group(1)
            if not header.startswith(("engine/", "game/", "app/")):
                continue
            line = text.count("\n", 0, match.start()) + 1
            if not allowed(path, header):
                problems.append(f"{path}:{line}: may not include {header}")
            # A family's own components may know each other (a path and its points); across
            # families the table above already refuses any include.
            if (path.startswith("game/") and header.startswith("game/")
                    and not (family_of(path) and family_of(path) == family_of(header))):
                a, b = module(path), module(header)
                if a != b:
                    graph.setdefault(a, set()).add(b)
    for group in circles(graph):
        problems.append("game files include each other in a circle: " + " -> ".join(group))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include problem(s); the layering is in scripts/check-includes.py")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
