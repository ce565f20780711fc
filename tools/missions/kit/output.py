"""Writes generated documents under content/, each with a first comment line saying what it is
and which generator wrote it."""
import json
import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                        "content"))


def content_path(relative):
    return os.path.join(CONTENT, relative)


def write(relative, document, note, generator):
    path = content_path(relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + note + " Written by " + generator + ".\n")
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")
