#!/usr/bin/env python3
"""Finds lambdas that capture by value inside a co_await expression.

GCC 12 destroys the captures of a lambda made inside a co_await expression
twice. For a capture with a destructor (a Ref, a shared_ptr, a string) that
corrupts memory: a Ref's life token loses a count and is freed while still
watched. The safe form names the wait first:

    auto rolled = engine::WaitUntil([ball] { return !ball || ball->IsComplete(); });
    co_await rolled;

Usage: check_coroutine_waits.py [folder ...]   (default: the source tree)
Exits 1 and lists every place found, 0 when there is none.
"""

import os
import re
import sys

SOURCE_ENDINGS = (".cpp", ".h", ".hpp", ".cc")
SKIPPED_FOLDERS = {"build", ".git", "assets", "docs"}
# A capture list: '[' ... ']' followed by a parameter list, a body, 'mutable' or a return type.
CAPTURE_LIST = re.compile(r"\[([^\[\]]*)\]\s*(?=\(|\{|mutable\b|->)")


def strip_comments_and_strings(text):
    """Blanks comments and string or character literals, keeping line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        two = text[i : i + 2]
        if two == "//":
            end = text.find("\n", i)
            end = n if end < 0 else end
            i = end
        elif two == "/*":
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(c if c == "\n" else " " for c in text[i:end]))
            i = end
        elif text[i] in "\"'":
            quote = text[i]
            j = i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(quote + " " * max(0, min(j, n) - i - 1) + quote)
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def await_expressions(code):
    """Yields (offset, text) of each co_await expression, up to its ';' or its closing bracket."""
    for match in re.finditer(r"\bco_await\b", code):
        if re.search(r"\boperator\s*$", code[max(0, match.start() - 40) : match.start()]):
            continue  # the definition of an operator co_await is no await
        depth = 0
        i = match.end()
        while i < len(code):
            c = code[i]
            if c in "([{":
                depth += 1
            elif c in ")]}":
                depth -= 1
                if depth < 0:
                    break
            elif c == ";" and depth == 0:
                break
            i += 1
        yield match.start(), code[match.start() : i]


def by_value_captures(capture_list):
    names = []
    for item in capture_list.split(","):
        item = item.strip()
        if item and item != "this" and not item.startswith("&"):
            names.append(item)
    return names


def problems_in(text):
    """[(line, captures)] for one source text."""
    code = strip_comments_and_strings(text)
    found = []
    for offset, expression in await_expressions(code):
        captures = []
        for capture_list in CAPTURE_LIST.finditer(expression):
            captures += by_value_captures(capture_list.group(1))
        if captures:
            found.append((code.count("\n", 0, offset) + 1, captures))
    return found


def source_files(folders):
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS)
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.join(root, name)


def main(argv):
    tree = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    folders = argv[1:] or [tree]
    count = 0
    for path in source_files(folders):
        with open(path, encoding="utf-8", errors="replace") as source:
            for line, captures in problems_in(source.read()):
                count += 1
                print(
                    f"{os.path.relpath(path, tree)}:{line}: a lambda inside co_await captures "
                    f"{', '.join(captures)} by value; make the wait before the co_await"
                )
    if count:
        print(f"check_coroutine_waits: {count} unsafe co_await expression(s)")
        return 1
    print("check_coroutine_waits: no lambda captures by value inside a co_await expression")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
