#!/usr/bin/env python3
"""Packs the sources of each folder into unity batches whose files cannot clash.

A unity build compiles several .cpp files as one, so what one file declares for itself
is seen by the files after it. Two files clash there when one defines a name of its own
(in an unnamed namespace, `static`, a const variable, a type or an alias) that the other
also spells, or brings a name in with a `using` declaration that the other spells for
something else. This reads every .cpp below the source root with a light scan (comments
and literals removed, braces counted) and packs each folder's files greedily into
batches of files that cannot clash; files with different `using namespace` directives
never share a batch, and files with macros or conditional code of their own stay out of
every batch. Being conservative only costs batching: a pair the scan cannot tell apart
is kept apart.

Most clashes are two files each with a helper of the same name (a `Distance`, a layout
constant). A batch renames such a name for its file alone, with a macro around the
file's include (`#define Distance Distance_unity2`), when every spelling of it in that
file can only mean the file's own: no header the file reads declares the name at
namespace scope, nor as a class member where the file's member code spells it, and the
file never reaches it through a qualifier. The batch includes every header its files
include before the first file, so that the macros reach no header. Names are renamed
only in the program's own folders: test and benchmark macros make names and texts of
what they are given.

Test files can do better: a test file defines nothing another file uses, so each one
is compiled inside a namespace of its own, where its names cannot meet its neighbours'.
Such a batch first includes every header its files include (at file scope, where
headers belong; their guards make the files' own includes empty later), then each file
inside its namespace. A test file that must put something at file scope or in a named
namespace (a macro, a conditional include, a Qt meta-object, `main`, a named namespace,
an explicit specialisation, a friend test, an `extern` declaration) is left to the clash
rules above.

  unity_groups.py <source root> <batch size> <output .cmake file> [<test batch size>]

The test batch size (the batch size when not given) bounds the wrapped test batches:
they are larger, since each of them parses GoogleTest and Qt once for all its files.

Every batch is a source of its own, written beside the output and named from the source
root, so that it reads the same in every clone. The output sets ZARIRIZ_WRAPPED_<file
key> to the batch source that holds each batched file; cmake/ZarIrizToolchain.cmake
compiles the other files on their own.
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
ALIAS_TARGET = re.compile(r"^\s*using\s+([A-Za-z_]\w*)\s*=\s*(.*?)\s*$", re.S)
# A function defined with a qualified name: a member function, whose body can mean the
# class's members without a qualifier.
MEMBER_DEFINITION = re.compile(r"(?:(\w+)\s*(?:<[^<>]*>\s*)?::\s*~?\s*\w+\s*\(|\boperator\b)")
MOC_INCLUDE = re.compile(r'^\s*#\s*include\s*"moc_[^"]*\.cpp"', re.M)
USING_ENUM = re.compile(r"\busing\s+enum\b")
QUALIFIED = re.compile(r"(?:::|\.|->)\s*([A-Za-z_]\w*)")
# A file with macros or conditional code of its own is compiled on its own.
OWN_PREPROCESSING = r"^\s*#\s*(?:define|undef|if|ifdef|ifndef|elif|else|endif)\b"
PREPROCESSED = re.compile(OWN_PREPROCESSING, re.M)
ATTRIBUTES = re.compile(r"\[\[.*?\]\]", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def code_of(raw):
    """The code of a file without preprocessor lines, comments, literals and attributes."""
    code = "\n".join("" if line.lstrip().startswith("#") else line for line in raw.split("\n"))
    return ATTRIBUTES.sub(" ", LITERALS.sub(lambda m: '""' if m.group(0)[:1] in "\"R'" else " ", code))


class Spelling:
    """What some code spells: every identifier, those not reached through a qualifier, and
    those it declares at namespace scope and as class members (the ones other code could
    mean without a qualifier)."""

    def __init__(self):
        self.names, self.unqualified = set(), set()
        self.namespace_names, self.member_names = set(), set()
        self.scoped_enumerators = set()  # reached without a qualifier only after "using enum"
        self.using_enum = False
        self.classes = {}  # class name -> (its members' names, the names of its bases)

    def add(self, other):
        self.names |= other.names
        self.unqualified |= other.unqualified
        self.namespace_names |= other.namespace_names
        self.member_names |= other.member_names
        self.scoped_enumerators |= other.scoped_enumerators
        self.using_enum |= other.using_enum
        add_classes(self.classes, other.classes)


class Headers:
    """What each project header spells, with what the headers it includes spell."""

    def __init__(self, root):
        self.root = root
        self.cache = {}

    def spelled(self, including_folder, raw):
        spelling = Spelling()
        for name in INCLUDE.findall(raw):
            for path in (os.path.join(self.root, name), os.path.join(including_folder, name)):
                if os.path.isfile(path):
                    spelling.add(self.of(os.path.normpath(path)))
                    break
        return spelling

    def of(self, path):
        if path not in self.cache:
            self.cache[path] = Spelling()  # an include cycle ends here
            with open(path, encoding="utf-8", errors="replace") as f:
                raw = f.read()
            text = code_of(raw)
            spelling = self.spelled(os.path.dirname(path), raw)
            spelling.names |= set(IDENT.findall(text))
            spelling.unqualified |= set(UNQUALIFIED.findall(text))
            namespace_names, member_names, scoped_enumerators, classes = declared_names(text)
            spelling.namespace_names |= namespace_names
            spelling.member_names |= member_names
            add_classes(spelling.classes, classes)
            spelling.scoped_enumerators |= scoped_enumerators
            spelling.using_enum |= USING_ENUM.search(text) is not None
            self.cache[path] = spelling
        return self.cache[path]


ACCESS = re.compile(r"\b(?:public|protected|private|signals|slots|Q_SIGNALS|Q_SLOTS)\b\s*:(?!:)")


def declarators(statement):
    """The names a declaration statement declares: each top-level declarator's last name
    before its parameters, initialiser, array bound or bit width."""
    parts, depth, current = [], 0, ""
    for c in statement:
        if c in "(<[":
            depth += 1
        elif c in ")>]" and depth:
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(current)
            current = ""
            continue
        current += c
    parts.append(current)
    names = set()
    for part in parts:
        head = re.split(r"[(=\[{]|(?<!:):(?!:)", part, 1)[0]
        words = [w for w in IDENT.findall(head) if w not in KEYWORDS]
        if words:
            names.add(words[-1])
    return names


def add_classes(classes, more):
    for name, (members, bases) in more.items():
        mine = classes.setdefault(name, (set(), set()))
        mine[0].update(members)
        mine[1].update(bases)


BASE_KEYWORDS = {"public", "protected", "private", "virtual", "final"}


def class_head(statement):
    """The name of the class a statement opens the body of, and the names in its bases."""
    heads = list(TYPE_DEF.finditer(statement + "{"))
    if not heads:
        return None, set()
    head = heads[-1]
    bases = statement[head.end() - 1:] if statement[head.end() - 1:head.end()] == ":" else ""
    return head.group(1), set(IDENT.findall(bases)) - BASE_KEYWORDS


def declared_names(text):
    """The names code declares at namespace scope and as class members (functions,
    variables, types, aliases, enumerators): the ones code elsewhere can mean without a
    qualifier, anywhere or inside a class's members."""
    namespace_names, member_names, scoped_enumerators = set(), set(), set()
    classes = {}
    # Each open brace: "ns" (a namespace, an extern block), "class", "enum", "enum class", "other".
    stack = []
    class_stack = []  # the names of the classes whose bodies are open
    start = 0
    for m in TOKENS.finditer(text):
        statement = ACCESS.sub(" ", text[start:m.start()])
        start = m.end()
        token = m.group(0)
        in_scope = all(kind in ("ns", "class") for kind in stack)
        scope_names = member_names if "class" in stack else namespace_names
        if token == "}":
            kind = stack.pop() if stack else None
            if kind == "class":
                class_stack.pop()
            if kind in ("enum", "enum class"):
                enum_names = (scoped_enumerators if kind == "enum class" else
                              member_names if "class" in stack else namespace_names)
                for item in statement.split(","):
                    enumerator = IDENT.match(item.strip())
                    if enumerator:
                        enum_names.add(enumerator.group(0))
                        if kind == "enum" and class_stack:
                            classes[class_stack[-1]][0].add(enumerator.group(0))
            continue
        if stack and stack[-1] in ("enum", "enum class"):
            continue
        if in_scope:
            names = set()
            for rx in (TYPE_DEF, ALIAS, TYPEDEF):
                names |= {n.group(1) for n in rx.finditer(statement + ("{" if token == "{" else ""))}
            if not re.search(r"\bnamespace\b", statement):
                names |= declarators(statement)
            scope_names |= names
            if re.search(r"\bfriend\b", statement):
                namespace_names.update(names)  # a friend is a name of the enclosing namespace
            if class_stack:
                classes[class_stack[-1]][0].update(names)
        if token == "{":
            if not in_scope:
                stack.append("other")
            elif re.search(r"\benum\s+(?:class|struct)\b", statement):
                stack.append("enum class")
            elif re.search(r"\benum\b", statement):
                stack.append("enum")
            elif re.search(r"\bnamespace\b|\bextern\s*\"\"\s*$", statement):
                stack.append("ns")
            elif TYPE_DEF.search(statement + "{"):
                stack.append("class")
                name, bases = class_head(statement)
                # A nested class's code means its enclosing class's names as its bases'.
                add_classes(classes, {name: (set(), bases | set(class_stack[-1:]))})
                class_stack.append(name)
            else:
                stack.append("other")
    return namespace_names, member_names, scoped_enumerators, classes


class Source:
    """What one .cpp declares for itself and every identifier it and its project headers spell."""

    def __init__(self, path, headers):
        with open(path, encoding="utf-8", errors="replace") as f:
            raw = f.read()
        self.preprocessed = PREPROCESSED.search(raw) is not None
        text = code_of(raw)
        self.headers = headers.spelled(os.path.dirname(path), raw)
        self.spelled = self.headers.names | set(IDENT.findall(text))
        self.unqualified = self.headers.unqualified | set(UNQUALIFIED.findall(text))
        self.local = set()
        self.usings = {}  # name -> what it names
        directives = set()
        # Each open brace: "ns" (a named namespace or extern block), "anon", "enum" (an
        # unscoped enumeration at namespace scope, whose enumerators are names of the
        # scope), "other".
        stack = []
        # For each open brace, the class whose code is inside it (a class body or a member
        # function's, where a member of that class or of its bases can be meant), "" for
        # a class the scan cannot name, None outside classes.
        in_member = [None]
        self.member_spelled = {}  # class -> the names its code here spells without a qualifier
        self.classes = {}  # class -> (members, bases), of the classes the file defines
        self.aliases = {}  # name -> the type it names, of each alias of the file's own
        start = 0
        enum_start = 0
        for m in TOKENS.finditer(text):
            statement = text[start:m.start()]
            start = m.end()
            at_namespace_scope = all(kind in ("ns", "anon") for kind in stack)
            token = m.group(0)
            owner = in_member[-1]
            if token == "{":
                name, bases = class_head(statement)
                definition = MEMBER_DEFINITION.search(statement) if at_namespace_scope else None
                if name:
                    owner = name
                    add_classes(self.classes, {name: (set(), bases)})
                elif definition:
                    owner = definition.group(1) or ""
            if owner is not None:
                self.member_spelled.setdefault(owner, set()).update(UNQUALIFIED.findall(statement))
            if token == "{":
                in_member.append(owner)
            elif token == "}" and len(in_member) > 1:
                in_member.pop()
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
                    alias = ALIAS_TARGET.match(statement)
                    if alias and token == ";":
                        self.aliases[alias.group(1)] = re.sub(r"\s+", "", alias.group(2))
            if token == "{":
                stack.append("other")
        self.directives = frozenset(directives)
        # A name of the file's own is the file's wherever the file spells it when no header
        # it reads declares that name at namespace scope, nor as a class member the file's
        # member code spells, and the file never reaches it through a qualifier: a macro can
        # rename it for the file alone.
        qualified = set(QUALIFIED.findall(text))
        relative = os.path.relpath(path, headers.root)
        if relative.split(os.sep)[0] in NOT_RENAMED_FOLDERS or NOT_RENAMED.search(text):
            self.renamable = set()
        else:
            namespace_names = self.headers.namespace_names
            if MOC_INCLUDE.search(raw):
                # The meta-object code the file includes spells its class's members.
                namespace_names = namespace_names | self.headers.member_names
            if self.headers.using_enum or USING_ENUM.search(text):
                namespace_names = namespace_names | self.headers.scoped_enumerators
            self.renamable = {name for name in self.local - namespace_names - qualified - set(self.usings)
                              if not self.member_may_mean(name)}
        self.renamed = set()
        self.spelled_as_written = self.spelled

    def member_may_mean(self, name):
        """Whether the file's code of some class spells the name where a member of that
        class or of one of its bases could be meant."""
        for owner, spelled in self.member_spelled.items():
            if name not in spelled:
                continue
            seen, todo = set(), [owner]
            while todo:
                cls = todo.pop()
                if cls in seen:
                    continue
                seen.add(cls)
                known = [c[cls] for c in (self.classes, self.headers.classes) if cls in c]
                if not known:
                    # Qt's classes name their members in lower camel case (our constants
                    # are kName); of another class the scan does not know (a namespace
                    # taken for one, too), any member a header declares may be meant.
                    qt_style = re.match(r"[a-z](?![A-Z])|[a-jl-z]", name) is not None
                    if qt_style or (not re.match(r"Q[A-Z]", cls) and name in self.headers.member_names):
                        return True
                    continue
                for members, bases in known:
                    if name in members:
                        return True
                    todo.extend(bases)
        return False

    def rename_own_names(self):
        """Takes the renamable names out of what the file declares and spells, as its batch
        renames them (headers spelling such a name in passing still count)."""
        self.renamed = self.renamable
        self.local -= self.renamed
        self.spelled = (self.spelled - self.renamed) | (self.headers.names & self.renamed)
        self.unqualified = (self.unqualified - self.renamed) | (self.headers.unqualified & self.renamed)

    def declared(self, statement, opens, internal):
        s = statement.strip()
        if not s:
            return
        types = {m.group(1) for m in TYPE_DEF.finditer(s + ("{" if opens else ""))}
        for rx in (ALIAS, TYPEDEF):
            types |= {m.group(1) for m in rx.finditer(s)}
        self.local |= types
        if types:
            return  # what follows a type's name are its bases, not names of the file's own
        head = re.split(r"[(=\[]", s, 1)[0]
        names = [w for w in IDENT.findall(head) if w not in KEYWORDS]
        if not names:
            return
        name = names[-1]
        # A macro call such as TEST(...) spells no type before its name; a function named
        # in capitals (V10) does.
        if len(names) == 1 and name.isupper() and len(name) > 1 and re.match(r"%s\s*\(" % name, s):
            return
        before_value = s.split("=", 1)[0]
        is_static = re.search(r"\bstatic\b", head) is not None
        is_const = re.search(r"\b(const|constexpr)\b", head) is not None and "(" not in before_value
        if internal or is_static or is_const:
            self.local |= declarators(s)  # each of "int a = 1, b = 2"

    def clashes(self, other):
        # Two files may each say that a name stands for the same type.
        same_aliases = {name for name, target in self.aliases.items() if other.aliases.get(name) == target}
        if (self.local & other.spelled | other.local & self.spelled) - same_aliases:
            return True
        for a, b in ((self, other), (other, self)):
            for name, target in a.usings.items():
                if b.usings.get(name) != target and (name in b.unqualified or name in b.local):
                    return True
        return False


def batches(files, size, headers):
    """The batches of files that cannot clash once their own names are renamed, and each
    file's renames there: a name another file of the batch spells (or a header of it)."""
    sources = {f: Source(f, headers) for f in files}
    for s in sources.values():
        s.rename_own_names()
    groups = []  # lists of files, each list one batch
    for f in sorted(files):
        s = sources[f]
        if s.preprocessed:
            continue
        for g in groups:
            if (len(g) < size and sources[g[0]].directives == s.directives and
                    not any(s.clashes(sources[member]) for member in g)):
                g.append(f)
                break
        else:
            groups.append([f])
    result = []
    for g in groups:
        if len(g) > 1:
            renames = {}
            for f in g:
                others = set().union(*(sources[o].spelled_as_written for o in g if o != f))
                renames[f] = sorted(sources[f].renamed & others)
            result.append((g, renames))
    return result


def key(root, path):
    return re.sub(r"[^A-Za-z0-9_]", "_", os.path.relpath(path, root))


# Test and benchmark macros make names of what they are given (a test's suite name, a
# benchmark's), so names are renamed only in the program's own folders; and not in files
# that hand names to Qt as text.
NOT_RENAMED_FOLDERS = ("tests", "bench", "fuzz")
NOT_RENAMED = re.compile(r"\b(?:Q_DECLARE_METATYPE|Q_ENUM|Q_FLAG|SIGNAL|SLOT|qRegisterMetaType)\b")


# What a wrapped test file may not hold: each needs file scope or a namespace of its own name.
UNWRAPPABLE = re.compile(OWN_PREPROCESSING + r"|Q_OBJECT|Q_GADGET|"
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


def batch_includes(root, members):
    """Every header the files include, named as every target finds it, first ones first."""
    includes = []
    for member in members:
        with open(member, encoding="utf-8", errors="replace") as f:
            for header in ANY_INCLUDE.findall(f.read()):
                if header.endswith('.cpp"'):
                    continue  # a file's own moc output: no header, it stays where the file has it
                beside = os.path.join(os.path.dirname(os.path.abspath(member)), header[1:-1])
                if header[0] == '"' and os.path.isfile(beside):
                    # Found beside the file, as the file finds it; named from the source root, which
                    # every target searches, so that the batch reads the same in every clone.
                    header = '"%s"' % os.path.relpath(beside, root)
                if header not in includes:
                    includes.append(header)
    return ["#include %s" % header for header in includes]


def wrapped_batch_text(root, members):
    lines = ["// Made by tools/unity_groups.py: test files, each in a namespace of its own."]
    lines += batch_includes(root, members)
    for member in members:
        lines += ["namespace unity_%s {" % re.sub(r"\W", "_", os.path.basename(member)),
                  "#include \"%s\"" % os.path.relpath(member, root), "}  // namespace"]
    return "\n".join(lines) + "\n"


def renamed_batch_text(root, members, renames):
    # The headers come first, so that a file's renames reach only its own code; their
    # guards make the files' own includes empty.
    lines = ["// Made by tools/unity_groups.py: sources compiled as one, each with its own names",
             "// that another of them spells renamed for it alone."]
    lines += batch_includes(root, members)
    for number, member in enumerate(members):
        lines += ["#define %s %s_unity%d" % (name, name, number) for name in renames[member]]
        lines.append("#include \"%s\"" % os.path.relpath(member, root))
        lines += ["#undef %s" % name for name in renames[member]]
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
        for number, (members, renames) in enumerate(batches(others, size, headers)):
            batch = os.path.join(wrapped_folder, "%s_own_%d.cpp" % (key(root, top), number))
            write_if_changed(batch, renamed_batch_text(root, members, renames))
            lines += ["set(ZARIRIZ_WRAPPED_%s %s)" % (key(root, member), batch) for member in members]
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
