"""The table of docs/hosting.md, "Properties of the renderers", names each renderer's properties as the type library
describes them, with the ones that can only be read or only be set marked so."""

import os
import pathlib
import re
import subprocess
import sys

SOURCE = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(os.environ["FOLVANE_BUILD_DIR"])
ACCESS = {None: "get put", "read": "get", "set": "put"}


def from_type_library():
    """{renderer: {property: "get", "put" or "get put"}}, from the type library that the build made."""
    library = "Z:" + str(BUILD / "idl" / "folvane.tlb").replace("/", "\\")
    run = subprocess.run(["wine", "renderer_properties.exe", library], cwd=BUILD / "bin", capture_output=True,
                         check=True, text=True)
    found = {}
    for line in run.stdout.splitlines():
        renderer, name, access = line.strip().split(" ", 2)
        found.setdefault(renderer, {})[name] = access
    return found


def from_document():
    """The same, from the rows of the table: a renderer has the properties of every row that names it."""
    text = (SOURCE / "docs" / "hosting.md").read_text(encoding="utf-8")
    section = text.partition("\n## Properties of the renderers\n")[2].split("\n## ", 1)[0]
    rows = [line for line in section.splitlines() if line.startswith("| ") and "`" in line]
    if not rows:
        sys.exit("docs/hosting.md has no table of the renderers' properties")
    found = {}
    for row in rows:
        renderers, properties = row.strip("| ").split(" | ")
        for renderer in re.findall(r"`(\w+)`", renderers):
            for name, only in re.findall(r"`(\w+)`(?: \((read|set) only\))?", properties):
                found.setdefault(renderer, {})[name] = ACCESS[only or None]
    return found


def differences(library, document):
    for renderer in sorted(library.keys() | document.keys()):
        described, written = library.get(renderer, {}), document.get(renderer, {})
        for name in sorted(described.keys() | written.keys()):
            if described.get(name) != written.get(name):
                yield (f"{renderer} {name}: the type library has {described.get(name, 'no such property')}, "
                       f"docs/hosting.md {written.get(name, 'none')}")


library = from_type_library()
found = list(differences(library, from_document()))
if found:
    sys.exit("\n".join(found))
print(f"The table names the {sum(map(len, library.values()))} properties of the {len(library)} renderers.")
