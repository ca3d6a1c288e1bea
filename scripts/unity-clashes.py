#!/usr/bin/env python3
# Lists the sources that must compile outside the batches of RZ_UNITY: a file-scope name (a
# file-local helper, constant or type) written in more than one source of the same library, or a
# file-local type named like a namespace-scope type of a header (a type nested in a class is out
# of reach of a using-directive, so it never meets one). Namespace contents are not indented in
# this code base, so a declaration at column 0 is at file scope. Usage: scripts/unity-clashes.py . ;
# the first column is the list RZ_UNITY_APART of cmake/Rz.cmake (a test's clash is renamed instead).
import os, re, sys, collections
root = sys.argv[1]
libs = collections.defaultdict(list)
headers = []
tops = ["platform", "shell", "common", "members", "treasury", "commercial", "tools", "tests/support"]
# Each tests folder is one batch too (its programs are one executable); a clash there is renamed.
tops += [os.path.join("tests", d) for d in sorted(os.listdir(os.path.join(root, "tests")))
         if d != "support" and os.path.isdir(os.path.join(root, "tests", d))]
for top in tops:
    for dp, dn, fn in os.walk(os.path.join(root, top)):
        for f in fn:
            rel = os.path.relpath(os.path.join(dp, f), root)
            if f.endswith(".h"):
                headers.append(rel)
            # A tests folder's fixture headers meet every source of the folder's batch.
            fixture = f.endswith(".h") and rel.startswith("tests/") and not rel.startswith("tests/support/")
            if not (f.endswith(".cpp") or fixture) or f == "main.cpp":
                continue
            parts = rel.split("/")
            if parts[0] in ("platform",): key = "/".join(parts[:2])
            elif parts[0] == "shell": key = "shell/" + parts[1]
            elif parts[0] == "tests": key = "/".join(parts[:2])
            else: key = "/".join(parts[:3])
            if rel.endswith("rules/schema_tables.cpp"): key = "shell/rules"
            libs[key].append(rel)
skipstart = ("}", "#", "namespace", "//", "/*", "*", "using ", "template", "extern", "Q_", "public", "private", "protected")
out = collections.defaultdict(set)
for key, files in libs.items():
    names = collections.defaultdict(set)
    # Names a source defines only as functions of its namespace (outside `namespace {`, not static):
    # linked under one name with every other source already, so a batch adds nothing they could meet
    # (the same function twice fails to link; overloads are declared in headers anyway).
    outer = collections.defaultdict(set)
    for rel in files:
        lines = open(os.path.join(root, rel), errors="replace").read().split("\n")
        opened = [l for l in lines if re.match(r"^namespace[^;]*\{\s*$", l)]
        closed = [l for l in lines if re.match(r"^\}\s*//\s*namespace", l)]
        nesting = [] if len(opened) == len(closed) else None   # None: unsure, every name is file-local
        local_names, outer_names = set(), set()
        for line in lines:
            if nesting is not None and re.match(r"^namespace[^;]*\{\s*$", line):
                nesting.append(re.match(r"^namespace\s*\{", line) is not None)
            elif nesting and re.match(r"^\}\s*//\s*namespace", line):
                nesting.pop()
            if not line or line[0] in " \t\n" or line.startswith(skipstart):
                continue
            s = line.split("//")[0].strip()
            m = re.match(r"^(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?:\{|:(?!:)|$|final)", s)
            if m:
                names[m.group(1)].add(rel); local_names.add(m.group(1)); continue
            head = re.split(r"[=({;\[]", s, 1)[0].strip()
            if "::" in head.split()[-1] if head.split() else True:
                continue
            if s.startswith("return") or len(head.split()) < 2:
                continue
            n = re.sub(r"[*&]", "", head.split()[-1])
            if re.match(r"^\w+$", n) and n not in ("const", "override"):
                names[n].add(rel)
                rest = s[len(head):].lstrip()
                function_body = rest.startswith("(") and not s.endswith(";")
                in_anonymous = nesting is None or any(nesting)
                if function_body and not in_anonymous and not s.startswith(("static ", "inline ")):
                    outer_names.add(n)
                else:
                    local_names.add(n)
        for n in outer_names - local_names:
            outer[n].add(rel)
    for n, fs in names.items():
        if len(fs) > 1 and outer[n] != fs:
            for f in sorted(fs)[1:]:
                out[f].add(n)
# Types a header declares at namespace scope, met by a file-local type of the same name in a source.
htypes = set()
for h in headers:
    for line in open(os.path.join(root, h), errors="replace"):
        m = re.match(r"^(?:struct|class|enum(?:\s+class)?)\s+(\w+)\s*(?:\{|:(?!:)|$|final)", line.rstrip())
        if m: htypes.add(m.group(1))
for key, files in libs.items():
    for rel in (f for f in files if f.endswith(".cpp")):
        for line in open(os.path.join(root, rel), errors="replace"):
            if line[:1] in " \t":
                continue
            m = re.match(r"^(?:struct|class|enum(?:\s+class)?)\s+(\w+)\s*(?:\{|:(?!:)|$|final)", line.strip())
            if m and m.group(1) in htypes:
                out[rel].add(m.group(1))
for f in sorted(out):
    print(f, " ".join(sorted(out[f])))
