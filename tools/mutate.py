#!/usr/bin/env python3
"""Mutation testing of this tree's C++ sources.

Each mutant changes one token of one source file as it is at the committed
HEAD. The mutants run in scratch clones of HEAD (one per worker, configured
and built once), never in the work tree: apply, incremental build, ctest,
revert. A mutant is killed when a test fails or the run passes its time
limit, survives when the tests pass, and is left out of both when it does
not build. Survivors are a report: the exit status is 0 whenever the run
itself worked.

  tools/mutate.py --files wordsift/arith.cpp --lines 143-160
  tools/mutate.py --files ptrdrill/PointersLibsDates.cpp --without-proofs
  tools/mutate.py --files wordsift/arith.cpp --list
"""

import argparse
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

# ---------------------------------------------------------------- tokens

PUNCTUATORS = sorted("""
    <<= >>= <=> ->* ... :: -> ++ -- << >> <= >= == != && || += -= *= /= %=
    &= |= ^= .* < > + - * / % & | ^ ! ~ = ? : ; , . ( ) [ ] { }
    """.split(), key=len, reverse=True)
TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  | (?P<num>\.?\d(?:[eEpP][+-]|[\w'.])*)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<op>""" + "|".join(re.escape(p) for p in PUNCTUATORS) + r""")
  | (?P<other>.)
""", re.S | re.X)
# A preprocessor line, with its continuations.
DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
INTEGER = re.compile(r"(0[xX][\da-fA-F']+|0[bB][01']+|\d[\d']*)([uUlLzZ]*)$")

TYPE_WORDS = set("""void bool char char8_t char16_t char32_t wchar_t short int
    long signed unsigned float double auto const volatile constexpr""".split())
# Words after which a token starts an operand: a `-` or `*` there is unary.
NOT_OPERAND = TYPE_WORDS | set("""return case throw else do co_return co_yield
    sizeof alignof new delete operator typename template using""".split())
# What a template's argument list may hold here; anything else ends the look.
TEMPLATE_INSIDE = {"::", ",", "*", "&", "(", ")", "<", ">", ">>", "..."}
STATEMENT_WORDS = {"return", "case", "throw", "else", "do", "if", "while",
                   "for", "switch", "new", "delete"}


class Tok:
    def __init__(self, kind, text, pos):
        self.kind, self.text, self.pos = kind, text, pos
        self.template = False  # an angle bracket of a template
        self.declarator = False  # a * or & written as in `std::FILE* f`


def tokenize(text):
    """The tokens of a C++ source, without comments and directives."""
    blanked = DIRECTIVE.sub(lambda m: re.sub(r"[^\n]", " ", m.group()), text)
    tokens = []
    for m in TOKEN.finditer(blanked):
        kind = m.lastgroup if m.lastgroup != "delim" else "raw"
        if kind not in ("space", "comment"):
            tokens.append(Tok(kind, m.group(), m.start()))
            # This tree's format spaces a binary * or & on both sides and
            # writes a declarator's against the type.
            end = m.end()
            tokens[-1].declarator = (
                m.group() in ("*", "&", "&&") and not text[m.start() - 1]
                .isspace() and end < len(text) and text[end].isspace())
    mark_template_brackets(tokens)
    return tokens


def mark_template_brackets(tokens):
    """Marks the `<` and `>` of `name<...>` as brackets, not comparisons."""
    for i, tok in enumerate(tokens):
        if tok.text != "<" or tok.template or i == 0:
            continue
        prev = tokens[i - 1]
        if prev.kind != "id" or prev.text in NOT_OPERAND - {"template"}:
            continue
        depth, parens, closers = 1, 0, []
        for j in range(i + 1, min(len(tokens), i + 64)):
            t = tokens[j]
            if t.kind not in ("id", "num") and t.text not in TEMPLATE_INSIDE:
                break
            if t.text in STATEMENT_WORDS:
                break
            parens += {"(": 1, ")": -1}.get(t.text, 0)
            if parens < 0:
                break
            if t.text == "<":
                depth += 1
                closers.append(t)
            elif t.text in (">", ">>"):
                closers.append(t)
                depth -= len(t.text)
                if depth <= 0:
                    tok.template = True
                    for c in closers:
                        c.template = True
                    break


def is_operand_end(tok):
    if tok.kind in ("num", "str", "raw", "chr"):
        return True
    if tok.kind == "id":
        return tok.text not in NOT_OPERAND and not tok.text.endswith("_t")
    return tok.text in (")", "]")


def int_value(text):
    m = INTEGER.match(text)
    if not m:
        return None
    digits, suffix = m.group(1).replace("'", ""), m.group(2)
    if digits[:2] in ("0x", "0X"):
        return int(digits, 16), suffix, "x"
    if digits[:2] in ("0b", "0B"):
        return int(digits, 2), suffix, "b"
    if len(digits) > 1 and digits[0] == "0":
        return int(digits, 8), suffix, "o"
    return int(digits), suffix, "d"


def spell(value, suffix, base):
    """value in the base of the literal it replaces, with that suffix."""
    if value == 0:
        body = "0"
    elif base == "x":
        body = "0x%X" % value
    elif base == "b":
        body = "0b" + format(value, "b")
    elif base == "o":
        body = "0%o" % value
    else:
        body = "%d" % value
    return body + suffix


SWAPS = {
    "<": ["<=", ">="], "<=": ["<", ">"], ">": [">=", "<="], ">=": [">", "<"],
    "==": ["!="], "!=": ["=="],
    "+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"], "%": ["/"],
    "&&": ["||"], "||": ["&&"], "&": ["|"], "|": ["&"], "^": ["|"],
    "<<": [">>"], ">>": ["<<"],
    "+=": ["-="], "-=": ["+="], "*=": ["/="], "/=": ["*="], "%=": ["/="],
    "&=": ["|="], "|=": ["&="], "^=": ["|="], "<<=": [">>="], ">>=": ["<<="],
    "++": ["--"], "--": ["++"],
    "true": ["false"], "false": ["true"],
}
NEEDS_BINARY = {"<", ">", "+", "-", "*", "/", "%", "&", "|", "^", "&&", "<<",
                ">>"}
REMOVABLE = {"!", "~"}  # unary operators whose removal is a mutant


def token_mutants(tokens, i):
    """The (original, replacement) pairs for tokens[i]."""
    tok = tokens[i]
    prev = tokens[i - 1] if i > 0 else None
    after = tokens[i + 1] if i + 1 < len(tokens) else None
    beyond = tokens[i + 2] if i + 2 < len(tokens) else None
    binary = prev is not None and is_operand_end(prev)
    if tok.template or tok.declarator or (
            prev is not None and prev.text == "operator"):
        return []
    if tok.kind == "num":
        parsed = int_value(tok.text)
        if parsed is None:
            return []
        value, suffix, base = parsed
        out = []
        for v in (value + 1, value - 1, 0, 1):
            if v >= 0 and v != value and spell(v, suffix, base) not in out:
                out.append(spell(v, suffix, base))
        return [(tok.text, v) for v in out]
    if tok.text in REMOVABLE and not binary:
        return [(tok.text, "")]
    if tok.text == "-" and not binary and after is not None and (
            after.kind in ("id", "num") or after.text == "("):
        return [("-", "")]
    if tok.text in NEEDS_BINARY and not binary:
        return []  # unary, a declarator (char* p, T&& r) or a template's <
    # x + 0, x - 0, x * 1 and x / 1 are the same value either way.
    if after is not None and after.kind == "num" and (
            beyond is None or beyond.text not in ("*", "/", "%", "(", "[")):
        v = int_value(after.text)
        if v and ((tok.text in ("+", "-") and v[0] == 0)
                  or (tok.text in ("*", "/") and v[0] == 1)):
            return []
    return [(tok.text, r) for r in SWAPS.get(tok.text, [])]


class Mutant:
    def __init__(self, ident, path, line, col, pos, original, replacement,
                 text):
        self.id, self.file, self.line, self.col = ident, path, line, col
        self.pos, self.original, self.replacement = pos, original, replacement
        self.text, self.status, self.seconds = text, "not run", 0.0

    def where(self):
        shown = self.replacement if self.replacement else "(removed)"
        return "%s:%d:%d: %s -> %s" % (self.file, self.line, self.col,
                                       self.original, shown)

    def apply(self, source):
        end = self.pos + len(self.original)
        return source[:self.pos] + self.replacement + source[end:]

    def as_json(self):
        return {k: getattr(self, k) for k in (
            "id", "file", "line", "col", "original", "replacement", "text",
            "status", "seconds")}


def mutants_of(path, source, first_line=1, last_line=None, start_id=0):
    lines = source.split("\n")
    line_starts = [0]
    for line in lines:
        line_starts.append(line_starts[-1] + len(line) + 1)
    tokens = tokenize(source)
    out, line = [], 0
    for i, tok in enumerate(tokens):
        while line_starts[line + 1] <= tok.pos:
            line += 1
        if line + 1 < first_line or (last_line and line + 1 > last_line):
            continue
        for original, replacement in token_mutants(tokens, i):
            out.append(Mutant(start_id + len(out), path, line + 1,
                              tok.pos - line_starts[line] + 1, tok.pos,
                              original, replacement, lines[line].strip()))
    return out


def self_test():
    source = "\n".join([
        '#include <vector>',
        '#define LIMIT (1 < 2)',
        '// a < b',
        '/* x + y */ int f(int a, const char* s, std::FILE* out) {',
        '  const char* t = "a<b"; char c = \'+\';',
        '  std::array<int, 2> v{};',
        '  if (!a && a <= 0x10) return -a * 1;',
        '  return static_cast<int>(a % 3) + true;',
        '  auto r = R"(a < b)"; std::vector<std::pair<int, int>> w;',
        '  bool operator<(int); g(&a, a & 4, a - 0, a == b);',
        '}'])
    got = [(m.line, m.original, m.replacement)
           for m in mutants_of("t.cpp", source)]
    want = [(6, "2", "3"), (6, "2", "1"), (6, "2", "0"),
            (7, "!", ""), (7, "&&", "||"), (7, "<=", "<"), (7, "<=", ">"),
            (7, "0x10", "0x11"), (7, "0x10", "0xF"), (7, "0x10", "0"),
            (7, "0x10", "0x1"), (7, "-", ""), (7, "1", "2"), (7, "1", "0"),
            (8, "%", "/"), (8, "3", "4"), (8, "3", "2"), (8, "3", "0"),
            (8, "3", "1"), (8, "+", "-"), (8, "true", "false"),
            (10, "&", "|"), (10, "4", "5"), (10, "4", "3"), (10, "4", "0"),
            (10, "4", "1"), (10, "0", "1"), (10, "==", "!=")]
    if got != want:
        print("self-test failed:\n got  %s\n want %s" % (got, want))
        return 1
    m = mutants_of("t.cpp", source)[3]
    if m.apply(source).split("\n")[6] != "  if (a && a <= 0x10) return -a * 1;":
        print("self-test failed: applying %s" % m.where())
        return 1
    print("self-test passed: %d mutants as expected" % len(got))
    return 0


# ---------------------------------------------------------------- running

class Failure(Exception):
    pass


RUNNING = set()  # the commands running now, stopped all at once on Ctrl-C
STOP = threading.Event()


def run(cmd, cwd=None, timeout=None):
    """Runs cmd in its own process group; returns (status, output), status
    None after a timeout (the whole group is killed then)."""
    if STOP.is_set():
        raise Failure("stopped")
    proc = subprocess.Popen(cmd, cwd=cwd, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True,
                            start_new_session=True)
    RUNNING.add(proc)
    try:
        out, _ = proc.communicate(timeout=timeout)
        return proc.returncode, out
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        out, _ = proc.communicate()
        return None, out
    finally:
        RUNNING.discard(proc)


def git(project, *args):
    status, out = run(["git", "-C", str(project)] + list(args))
    if status != 0:
        raise Failure("git %s: %s" % (" ".join(args), out.strip()))
    return out


class Clone:
    def __init__(self, opts, index):
        self.opts = opts
        self.dir = opts.workdir / ("clone%d" % index)
        self.build = self.dir / "build" / "mutate"

    def prepare(self, commit):
        if self.dir.exists():
            if not (self.dir / ".mutate-clone").exists():
                raise Failure("%s exists and is not a scratch clone" % self.dir)
            shutil.rmtree(self.dir)
        self.dir.parent.mkdir(parents=True, exist_ok=True)
        git(self.opts.project, "clone", "--quiet", "--shared", "--no-checkout",
            str(self.opts.project), str(self.dir))
        (self.dir / ".mutate-clone").touch()
        git(self.dir, "checkout", "--quiet", "--detach", commit)
        self.step(["cmake", "--preset", self.opts.preset, "-B", str(self.build),
                   "-DWARNINGS_AS_ERRORS=OFF"] + self.opts.cmake_args,
                  "configuring")
        self.step(self.build_command(), "building", self.opts.build_timeout)
        started = time.monotonic()
        status, out = self.test(None)
        if status != 0:
            raise Failure("the tests fail on HEAD in %s:\n%s"
                          % (self.dir, out[-3000:]))
        return time.monotonic() - started

    def step(self, cmd, what, timeout=None):
        status, out = run(cmd, cwd=self.dir, timeout=timeout)
        if status != 0:
            raise Failure("%s %s failed:\n%s" % (what, self.dir, out[-3000:]))

    def build_command(self):
        return ["cmake", "--build", str(self.build), "-j",
                str(self.opts.build_jobs)]

    def test(self, timeout):
        cmd = ["ctest", "--test-dir", str(self.build), "--no-tests=error",
               "-j", str(self.opts.ctest_jobs)]
        if self.opts.stop_on_failure:
            cmd.append("--stop-on-failure")
        if self.opts.exclude_labels:
            cmd += ["-LE", "^(%s)$" % "|".join(map(re.escape,
                                                  self.opts.exclude_labels))]
        if self.opts.labels:
            cmd += ["-L", "^(%s)$" % "|".join(map(re.escape, self.opts.labels))]
        return run(cmd + self.opts.ctest_args, cwd=self.dir, timeout=timeout)

    def try_mutant(self, mutant, source):
        path = self.dir / mutant.file
        started = time.monotonic()
        path.write_text(mutant.apply(source))
        try:
            status, _ = run(self.build_command(), cwd=self.dir,
                            timeout=self.opts.build_timeout)
            if status != 0:
                mutant.status = "no-compile"
            else:
                status, _ = self.test(self.opts.timeout)
                mutant.status = ("timeout" if status is None
                                 else "survived" if status == 0 else "killed")
        finally:
            path.write_text(source)  # the next build compiles it again
        mutant.seconds = round(time.monotonic() - started, 1)


def parse_lines(text):
    m = re.fullmatch(r"(\d+)(?:-(\d+))?", text)
    if not m:
        raise argparse.ArgumentTypeError("expected A-B or A, got %r" % text)
    return int(m.group(1)), int(m.group(2) or m.group(1))


def options(argv):
    cores = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
    p = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="Tests: every ctest test of the build but those with a label\n"
        "of --exclude-labels. The proofs (label 'proof') are built and run\n"
        "unless the build is configured with -DBUILD_PROOFS=OFF, as\n"
        "--without-proofs does (it leaves their label out too);\n"
        "--with-proofs configures them in.")
    p.add_argument("project", nargs="?", type=Path,
                   default=Path(__file__).resolve().parent.parent,
                   help="the tree (default: the one holding this script)")
    p.add_argument("--files", nargs="+", metavar="FILE",
                   help="source files to mutate, as paths in the tree")
    p.add_argument("--lines", type=parse_lines, metavar="A-B",
                   help="only the mutants on lines A to B of each file")
    p.add_argument("--list", action="store_true",
                   help="print the mutants with their ids and stop")
    p.add_argument("--ids", nargs="+", type=int, metavar="ID",
                   help="run only these mutants (ids as --list prints them)")
    p.add_argument("--jobs", type=int, default=3,
                   help="workers, each with its own clone (default 3)")
    p.add_argument("--build-jobs", type=int, default=0, help="build jobs a "
                   "worker (default: %d cores / --jobs)" % cores)
    p.add_argument("--ctest-jobs", type=int, default=1,
                   help="tests a worker runs at once (default 1)")
    p.add_argument("--timeout", type=float, default=0, metavar="SECONDS",
                   help="time limit of a mutant's test run; past it the "
                   "mutant is killed by timeout (default: 3 times the "
                   "slowest run on HEAD, at least 60)")
    p.add_argument("--build-timeout", type=float, default=1800,
                   metavar="SECONDS", help="time limit of a build (1800); a "
                   "mutant past it counts as not compiling")
    p.add_argument("--preset", default="default",
                   help="configure preset (default 'default')")
    p.add_argument("--cmake-arg", action="append", default=[],
                   dest="cmake_args", metavar="ARG",
                   help="configure argument, repeatable; "
                   "-DWARNINGS_AS_ERRORS=OFF is always given")
    proofs = p.add_mutually_exclusive_group()
    proofs.add_argument("--with-proofs", action="store_true",
                        help="build the proofs and run those not excluded")
    proofs.add_argument("--without-proofs", action="store_true",
                        help="configure with -DBUILD_PROOFS=OFF and leave "
                        "out the label 'proof'")
    p.add_argument("--exclude-labels", default="proof-long,exhaustive",
                   metavar="L,...", help="ctest labels left out (default "
                   "'proof-long,exhaustive'; '' leaves none out)")
    p.add_argument("--labels", default="", metavar="L,...",
                   help="run only the tests with one of these labels")
    p.add_argument("--ctest-args", action="append", default=[],
                   metavar="'ARGS'", help="more ctest arguments, split as "
                   "a shell does, e.g. --ctest-args '-R arith'")
    p.add_argument("--all-tests", dest="stop_on_failure", action="store_false",
                   help="run all the tests of a mutant, not up to the first "
                   "failure")
    p.add_argument("--workdir", type=Path, help="folder of the scratch "
                   "clones (default: PROJECT/build/mutate)")
    p.add_argument("--keep", action="store_true",
                   help="keep the clones after the run")
    p.add_argument("--json", type=Path, metavar="FILE",
                   help="write the summary and every mutant as JSON")
    p.add_argument("--self-test", action="store_true",
                   help="check the mutant generator and stop")
    opts = p.parse_args(argv)
    if not opts.self_test and not opts.files:
        p.error("--files is required")
    opts.project = opts.project.resolve()
    opts.workdir = (opts.workdir or opts.project / "build" / "mutate").resolve()
    opts.jobs = max(1, opts.jobs)
    opts.build_jobs = opts.build_jobs or max(1, cores // opts.jobs)
    opts.ctest_args = [a for s in opts.ctest_args for a in shlex.split(s)]
    opts.exclude_labels = [x for x in opts.exclude_labels.split(",") if x]
    opts.labels = [x for x in opts.labels.split(",") if x]
    if opts.with_proofs:
        opts.cmake_args.append("-DBUILD_PROOFS=ON")
    if opts.without_proofs:
        opts.cmake_args.append("-DBUILD_PROOFS=OFF")
        opts.exclude_labels.append("proof")
    return opts


def tree_path(opts, name):
    """name as a path in the tree: relative to the tree, else to here."""
    full = Path(name)
    if not full.is_absolute():
        in_tree = opts.project / full
        full = in_tree if in_tree.exists() else Path.cwd() / full
    rel = Path(os.path.relpath(full.resolve(), opts.project)).as_posix()
    if rel.startswith("../"):
        raise Failure("%s is not in %s" % (name, opts.project))
    return rel


def generate(opts, commit):
    mutants, sources = [], {}
    first, last = opts.lines or (1, None)
    for name in opts.files:
        rel = tree_path(opts, name)
        sources[rel] = git(opts.project, "show", "%s:%s" % (commit, rel))
        here = opts.project / rel
        if not here.exists() or here.read_text() != sources[rel]:
            print("note: %s differs from HEAD; HEAD is mutated" % rel,
                  file=sys.stderr)
        mutants += mutants_of(rel, sources[rel], first, last, len(mutants))
    if opts.ids:
        mutants = [m for m in mutants if m.id in set(opts.ids)]
    return mutants, sources


def summary(mutants):
    count = {s: sum(m.status == s for m in mutants)
             for s in ("killed", "timeout", "survived", "no-compile")}
    return {"mutants": len(mutants),
            "killed": count["killed"] + count["timeout"],
            "killed_by_timeout": count["timeout"],
            "survived": count["survived"], "no_compile": count["no-compile"]}


def run_all(opts, commit, mutants, sources):
    """Runs the mutants in parallel clones; raises Failure on an error."""
    clones = [Clone(opts, i) for i in range(min(opts.jobs, len(mutants)))]
    queue = list(reversed(mutants))  # popped in file and line order
    lock, ready, errors, baseline = threading.Lock(), threading.Event(), [], []
    done = []

    def work(clone):
        try:
            seconds = clone.prepare(commit)
            with lock:
                baseline.append(seconds)
            ready.wait()
            while not errors:
                with lock:
                    if not queue:
                        return
                    mutant = queue.pop()
                clone.try_mutant(mutant, sources[mutant.file])
                with lock:
                    done.append(mutant)
                    print("[%d/%d] %-10s %s (%.0f s)" % (
                        len(done), len(mutants), mutant.status,
                        mutant.where(), mutant.seconds), file=sys.stderr)
        except Exception as e:  # reported by the main thread
            errors.append(e)
            ready.set()

    print("%d mutants; %d clones of %s in %s" % (
        len(mutants), len(clones), commit[:12], opts.workdir), file=sys.stderr)
    threads = [threading.Thread(target=work, args=(c,), daemon=True)
               for c in clones]
    try:
        for t in threads:
            t.start()
        while len(baseline) < len(clones) and not errors:
            time.sleep(0.2)
        if not errors:
            opts.timeout = opts.timeout or max(60.0, 3 * max(baseline))
            print("tests on HEAD: %.0f s; a mutant's limit: %.0f s" % (
                max(baseline), opts.timeout), file=sys.stderr)
        ready.set()
        for t in threads:
            while t.is_alive():
                t.join(0.5)
    except KeyboardInterrupt:
        STOP.set()
        errors.append(Failure("interrupted"))
        for proc in list(RUNNING):
            os.killpg(proc.pid, signal.SIGKILL)
        for t in threads:
            t.join()
    finally:
        if not opts.keep:
            for c in clones:
                if (c.dir / ".mutate-clone").exists():
                    shutil.rmtree(c.dir, ignore_errors=True)
            try:
                opts.workdir.rmdir()  # when no other clone is left there
            except OSError:
                pass
    if errors:
        raise errors[0] if isinstance(errors[0], Failure) else Failure(
            repr(errors[0]))


def interrupt(signum, frame):
    raise KeyboardInterrupt


def main(argv):
    signal.signal(signal.SIGTERM, interrupt)  # stops the builds and tests too
    opts = options(argv)
    if opts.self_test:
        return self_test()
    started = time.monotonic()
    commit = git(opts.project, "rev-parse", "HEAD").strip()
    mutants, sources = generate(opts, commit)
    if opts.list:
        for m in mutants:
            print("%4d %s    %s" % (m.id, m.where(), m.text))
        return 0
    if mutants:
        run_all(opts, commit, mutants, sources)
    s = summary(mutants)
    print("%d mutants: %d killed (%d by timeout), %d survived, %d didn't "
          "compile; %.0f s" % (s["mutants"], s["killed"],
                               s["killed_by_timeout"], s["survived"],
                               s["no_compile"], time.monotonic() - started))
    survivors = [m for m in mutants if m.status == "survived"]
    for m in survivors:
        print("%s\n    %s" % (m.where(), m.text))
    if opts.json:
        opts.json.write_text(json.dumps({
            "commit": commit, "files": list(sources), "lines": opts.lines,
            "cmake_args": opts.cmake_args,
            "exclude_labels": opts.exclude_labels, "labels": opts.labels,
            "ctest_args": opts.ctest_args, "timeout": opts.timeout,
            "summary": s, "survivors": [m.as_json() for m in survivors],
            "mutants": [m.as_json() for m in mutants]}, indent=1) + "\n")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Failure as e:
        print("mutate.py: %s" % e, file=sys.stderr)
        sys.exit(2)
