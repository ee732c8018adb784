#!/usr/bin/env python3
"""Checks that the register in docs/design.md and the code name the same ids.

The register is the table of every place where the code departs from the
loop that defines a routine, or from what the programs are said to do. Each
row's first cell is its id, a letter and a number (S1, D4, ...), and each
place in the code carries a one-line comment with the form `Register <ID>`
(for instance `// Register S7: the search windows`). This check fails when

  - a `Register <ID>` in the code names no row of the register;
  - a row's id appears in no `Register <ID>` of the code, unless the row
    says `(no code site)` (a departure that lives in the build or the docs
    only);
  - two rows share an id, or the register has no row at all;
  - `Register` stands in the code before something that is not an id (a
    mistyped comment would otherwise count for nothing).

The code is every file under wordsift/, ptrdrill/ and tests/proofs/.

Usage: tools/check_register.py [--root DIR]   (DIR: the source tree; by
default the one this script lives in). Exit status 0 when both sides agree,
1 with one line per problem otherwise.
"""
import argparse
import pathlib
import re
import sys

CODE_DIRS = ("wordsift", "ptrdrill", "tests/proofs")
DESIGN = "docs/design.md"
REGISTER_HEADING = re.compile(r"^##\s+The register\b")
NEXT_HEADING = re.compile(r"^##\s")
ROW = re.compile(r"^\|\s*([A-Z]\d+)\s*\|")
NO_CODE_SITE = "(no code site)"
# `Register` as a word, then what follows it on the line.
MENTION = re.compile(r"\bRegister\b(.*)")
ID_AFTER = re.compile(r"^ ([A-Z]\d+)\b")


def register_rows(design: pathlib.Path):
    """The rows of the register: id -> (line number, whether it has a code site)."""
    rows = {}
    problems = []
    inside = False
    for number, line in enumerate(design.read_text(encoding="utf-8").splitlines(), 1):
        if REGISTER_HEADING.match(line):
            inside = True
            continue
        if inside and NEXT_HEADING.match(line):
            break
        if not inside:
            continue
        match = ROW.match(line)
        if not match:
            continue
        row_id = match.group(1)
        if row_id in rows:
            problems.append(f"{design}:{number}: {row_id} is the id of two rows "
                            f"(the first at line {rows[row_id][0]})")
            continue
        rows[row_id] = (number, NO_CODE_SITE not in line)
    if not rows:
        problems.append(f"{design}: no register found (a '## The register' section "
                        "with rows whose first cell is an id)")
    return rows, problems


def code_mentions(root: pathlib.Path):
    """Every `Register <ID>` in the code: id -> [place], and malformed ones."""
    mentions = {}
    problems = []
    for directory in CODE_DIRS:
        for path in sorted((root / directory).rglob("*")):
            if not path.is_file():
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except UnicodeDecodeError:
                continue
            for number, line in enumerate(text.splitlines(), 1):
                for match in MENTION.finditer(line):
                    place = f"{path.relative_to(root)}:{number}"
                    found = ID_AFTER.match(match.group(1))
                    if not found:
                        problems.append(f"{place}: 'Register' is not followed by an id "
                                        "(the form is 'Register S7: ...')")
                        continue
                    mentions.setdefault(found.group(1), []).append(place)
    return mentions, problems


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent,
                        help="the source tree (default: the one holding this script)")
    args = parser.parse_args()
    root = args.root.resolve()

    rows, problems = register_rows(root / DESIGN)
    mentions, more = code_mentions(root)
    problems += more
    for row_id in sorted(set(mentions) - set(rows)):
        for place in mentions[row_id]:
            problems.append(f"{place}: Register {row_id} names no row of the register "
                            f"in {DESIGN}")
    for row_id, (number, has_site) in rows.items():
        if has_site and row_id not in mentions:
            problems.append(f"{DESIGN}:{number}: row {row_id} has no 'Register {row_id}' "
                            f"comment under {', '.join(CODE_DIRS)} (or mark it "
                            f"'{NO_CODE_SITE}')")

    for problem in problems:
        print(problem)
    sites = sum(len(places) for places in mentions.values())
    print(f"{len(rows)} rows in the register, {sites} 'Register' comments in the code: "
          + ("they agree" if not problems else f"{len(problems)} problem(s)"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
