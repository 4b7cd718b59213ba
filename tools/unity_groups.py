#!/usr/bin/env python3
"""Packs the sources of each folder into unity batches whose files cannot clash.

A unity build compiles several .cpp files as one, so what one file declares for itself
is seen by the files after it. Two files clash there when one defines a name of its own
(in an unnamed namespace, `static`, a const variable, a type or an alias) that the other
also spells, or brings a name in with a `using` declaration that the other spells for
something else. This reads every .cpp below the source root with a light scan (comments
and literals removed, braces counted) and packs each folder's files greedily into
batches of files that cannot clash; files with different `using namespace` directives
never share a batch, and files with a `#define` stay out of every batch. Being
conservative only costs batching: a pair the scan cannot tell apart is kept apart.

Test files can do better: a test file defines nothing another file uses, so each one
is compiled inside a namespace of its own, where its names cannot meet its neighbours'.
Such a batch is a source of its own, written beside the output: it first includes every
header its files include (at file scope, where headers belong; their guards make the
files' own includes empty later), then each file inside its namespace. A test file that
must put something at file scope or in a named namespace (a macro, a conditional
include, a Qt meta-object, `main`, a named namespace, an explicit specialisation, a
friend test, an `extern` declaration) is left to the clash rules above.

  unity_groups.py <source root> <batch size> <output .cmake file> [<test batch size>]

The test batch size (the batch size when not given) bounds the wrapped test batches:
they are larger, since each of them parses GoogleTest and Qt once for all its files.

The output sets ZARIRIZ_UNITY_<file key> to a batch number for each batched file and
ZARIRIZ_WRAPPED_<file key> to the batch source that holds a wrapped test file;
cmake/ZarIriz.cmake compiles the other files on their own.
"""
import os
import re
import sys

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# Identifiers not reached through "::", "." or "->": the ones a using declaration can change.
UNQUALIFIED = re.compile(r"(?<![\w:.>])([A-Za-z_]\w*)")
LITERALS = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<![\w])\'(?:\\.|[^\'\\\n])*\'',
                      re.S)
TYPE_DEF = re.compile(r"\b(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+([A-Za-z_]\w*)\s*(?:final\s*)?[:{]")
ALIAS = re.compile(r"\busing\s+([A-Za-z_]\w*)\s*=")
TYPEDEF = re.compile(r"\btypedef\b[^;]*?\b([A-Za-z_]\w*)\s*$")
USING_DIRECTIVE = re.compile(r"^\s*using\s+namespace\s+([\w:]+)\s*$")
USING_DECLARATION = re.compile(r"^\s*using\s+((?:::)?[\w:]*::(\w+))\s*$")
KEYWORDS = {"operator", "const", "constexpr", "static", "inline", "auto", "void", "int", "double", "bool", "char",
            "return", "template", "typename", "if", "for", "while", "switch", "sizeof", "decltype", "noexcept",
            "override", "final", "explicit", "extern", "struct", "class", "enum", "namespace", "using", "unsigned",
            "long", "short", "float", "signed", "volatile", "mutable", "thread_local", "friend", "virtual"}
TOKENS = re.compile(r"[{};]")
ATTRIBUTES = re.compile(r"\[\[.*?\]\]", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def code_of(raw):
    """The code of a file without preprocessor lines, comments, literals and attributes."""
    code = "\n".join("" if line.lstrip().startswith("#") else line for line in raw.split("\n"))
    return ATTRIBUTES.sub(" ", LITERALS.sub(lambda m: '""' if m.group(0)[:1] in "\"R'" else " ", code))


class Headers:
    """The identifiers each project header spells, with those of the headers it includes."""

    def __init__(self, root):
        self.root = root
        self.cache = {}

    def spelled(self, including_folder, raw):
        names, unqualified = set(), set()
        for name in INCLUDE.findall(raw):
            for path in (os.path.join(self.root, name), os.path.join(including_folder, name)):
                if os.path.isfile(path):
                    n, u = self.of(os.path.normpath(path))
                    names |= n
                    unqualified |= u
                    break
        return names, unqualified

    def of(self, path):
        if path not in self.cache:
            self.cache[path] = (set(), set())  # an include cycle ends here
            with open(path, encoding="utf-8", errors="replace") as f:
                raw = f.read()
            text = code_of(raw)
            names, unqualified = self.spelled(os.path.dirname(path), raw)
            self.cache[path] = (names | set(IDENT.findall(text)), unqualified | set(UNQUALIFIED.findall(text)))
        return self.cache[path]


class Source:
    """What one .cpp declares for itself and every identifier it and its project headers spell."""

    def __init__(self, path, headers):
        with open(path, encoding="utf-8", errors="replace") as f:
            raw = f.read()
        self.defines = re.search(r"^\s*#\s*define\b", raw, re.M) is not None
        text = code_of(raw)
        spelled, unqualified = headers.spelled(os.path.dirname(path), raw)
        self.spelled = spelled | set(IDENT.findall(text))
        self.unqualified = unqualified | set(UNQUALIFIED.findall(text))
        self.local = set()
        self.usings = {}  # name -> what it names
        directives = set()
        # Each open brace: "ns" (a named namespace or extern block), "anon", "enum" (an
        # unscoped enumeration at namespace scope, whose enumerators are names of the
        # scope), "other".
        stack = []
        start = 0
        enum_start = 0
        for m in TOKENS.finditer(text):
            statement = text[start:m.start()]
            start = m.end()
            at_namespace_scope = all(kind in ("ns", "anon") for kind in stack)
            token = m.group(0)
            if token == "}":
                if stack and stack.pop() == "enum":
                    for item in text[enum_start:m.start()].split(","):
                        enumerator = IDENT.match(item.strip())
                        if enumerator:
                            self.local.add(enumerator.group(0))
                continue
            if token == ";" and stack and stack[-1] == "enum":
                continue
            if at_namespace_scope:
                if token == "{":
                    ns = re.search(r"\bnamespace\s*([\w:]*)\s*$", statement)
                    if ns:
                        stack.append("ns" if ns.group(1) else "anon")
                        continue
                    if re.search(r'\bextern\s*""\s*$', statement):
                        stack.append("ns")
                        continue
                    if re.search(r"\benum\b(?!\s+(?:class|struct)\b)", statement):
                        self.declared(statement, True, "anon" in stack)
                        stack.append("enum")
                        enum_start = m.end()
                        continue
                directive = USING_DIRECTIVE.match(statement)
                declaration = USING_DECLARATION.match(statement)
                if directive:
                    directives.add(directive.group(1).lstrip(":"))
                elif declaration:
                    self.usings[declaration.group(2)] = declaration.group(1).lstrip(":")
                else:
                    self.declared(statement, token == "{", "anon" in stack)
            if token == "{":
                stack.append("other")
        self.directives = frozenset(directives)

    def declared(self, statement, opens, internal):
        s = statement.strip()
        if not s:
            return
        for m in TYPE_DEF.finditer(s + ("{" if opens else "")):
            self.local.add(m.group(1))
        for rx in (ALIAS, TYPEDEF):
            for m in rx.finditer(s):
                self.local.add(m.group(1))
        head = re.split(r"[(=\[]", s, 1)[0]
        names = [w for w in IDENT.findall(head) if w not in KEYWORDS]
        if not names:
            return
        name = names[-1]
        # A macro call such as TEST(...) spells no type before its name; a function named
        # in capitals (V10) does.
        if len(names) == 1 and name.isupper() and len(name) > 1:
            return
        before_value = s.split("=", 1)[0]
        is_static = re.search(r"\bstatic\b", head) is not None
        is_const = re.search(r"\b(const|constexpr)\b", head) is not None and "(" not in before_value
        if internal or is_static or is_const:
            self.local.add(name)

    def clashes(self, other):
        if self.local & other.spelled or other.local & self.spelled:
            return True
        for a, b in ((self, other), (other, self)):
            for name, target in a.usings.items():
                if b.usings.get(name) != target and (name in b.unqualified or name in b.local):
                    return True
        return False


def batches(files, size, headers):
    sources = {f: Source(f, headers) for f in files}
    groups = []  # lists of files, each list one batch
    for f in sorted(files):
        s = sources[f]
        if s.defines:
            continue
        for g in groups:
            if (len(g) < size and sources[g[0]].directives == s.directives and
                    not any(s.clashes(sources[member]) for member in g)):
                g.append(f)
                break
        else:
            groups.append([f])
    return [g for g in groups if len(g) > 1]


def key(root, path):
    return re.sub(r"[^A-Za-z0-9_]", "_", os.path.relpath(path, root))


# What a wrapped test file may not hold: each needs file scope or a namespace of its own name.
UNWRAPPABLE = re.compile(r"^\s*#\s*(?:define|if|ifdef|ifndef|elif|else|endif|undef)\b|Q_OBJECT|Q_GADGET|"
                         r"Q_DECLARE_METATYPE|\.moc\"|\bmain\s*\(|\bnamespace\s+[A-Za-z_][\w:]*\s*\{|"
                         r"\btemplate\s*<\s*>|FRIEND_TEST|\bextern\b", re.M)
ANY_INCLUDE = re.compile(r"^\s*#\s*include\s*([<\"][^>\"]+[>\"])", re.M)


def wrappable(root, path):
    relative = os.path.relpath(path, root)
    if not relative.startswith("tests" + os.sep) or not relative.endswith("_test.cpp"):
        return False
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    return UNWRAPPABLE.search(code_of_keeping_directives(raw)) is None


def code_of_keeping_directives(raw):
    """The file without comments and literals, its preprocessor lines kept."""
    return ATTRIBUTES.sub(" ", LITERALS.sub(lambda m: '""' if m.group(0)[:1] in "\"R'" else " ", raw))


def wrapped_batch_text(root, members):
    includes = []
    for member in members:
        with open(member, encoding="utf-8", errors="replace") as f:
            for header in ANY_INCLUDE.findall(f.read()):
                beside = os.path.join(os.path.dirname(os.path.abspath(member)), header[1:-1])
                if header[0] == '"' and os.path.isfile(beside):
                    # Found beside the file, as the file finds it; named from the source root, which
                    # every target searches, so that the batch reads the same in every clone.
                    header = '"%s"' % os.path.relpath(beside, root)
                if header not in includes:
                    includes.append(header)
    lines = ["// Made by tools/unity_groups.py: test files, each in a namespace of its own."]
    lines += ["#include %s" % header for header in includes]
    for member in members:
        lines += ["namespace unity_%s {" % re.sub(r"\W", "_", os.path.basename(member)),
                  "#include \"%s\"" % os.path.relpath(member, root), "}  // namespace"]
    return "\n".join(lines) + "\n"


def write_if_changed(path, text):
    if not os.path.exists(path) or open(path).read() != text:
        with open(path, "w") as f:
            f.write(text)


def main():
    root, size, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    test_size = int(sys.argv[4]) if len(sys.argv) > 4 else size
    lines = []
    headers = Headers(root)
    folders = []
    wrapped_folder = os.path.join(os.path.dirname(os.path.abspath(output)), "unity_wrapped")
    os.makedirs(wrapped_folder, exist_ok=True)
    for top, dirs, names in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        folders.append((top, sorted(os.path.join(top, name) for name in names if name.endswith(".cpp"))))
    for top, sources in sorted(folders):
        wrapped = [s for s in sources if wrappable(root, s)]
        others = [s for s in sources if s not in wrapped]
        for number, members in enumerate(batches(others, size, headers)):
            lines += ["set(ZARIRIZ_UNITY_%s %d)" % (key(root, member), number) for member in members]
        for start in range(0, len(wrapped) if len(wrapped) > 1 else 0, test_size):
            members = wrapped[start:start + test_size]
            if len(members) < 2:
                continue
            batch = os.path.join(wrapped_folder, "%s_%d.cpp" % (key(root, top), start // test_size))
            write_if_changed(batch, wrapped_batch_text(root, members))
            lines += ["set(ZARIRIZ_WRAPPED_%s %s)" % (key(root, member), batch) for member in members]
    write_if_changed(output, "# Made by tools/unity_groups.py at configure time.\n" + "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
