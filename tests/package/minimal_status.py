#!/usr/bin/env python3
"""Writes a dpkg status file of a minimal Debian system: the Essential and Priority: required
packages of the given package lists, with what they depend on, marked as installed.

Reads the concatenated Packages indices on stdin. apt-get with -o Dir::State::status=FILE then
shows what a package would pull onto such a system, without touching the machine's own."""
import re
import sys

# Fields of an index that a status file does not carry.
INDEX_ONLY = {"Filename", "Size", "MD5sum", "SHA256", "Description-md5", "Tag", "Task"}


def stanzas(text):
    for block in re.split(r"\n\s*\n", text):
        if not block.strip():
            continue
        fields, lines = {}, []
        for line in block.splitlines():
            if not line.startswith((" ", "\t")):
                name, _, value = line.partition(":")
                fields[name] = value.strip()
            lines.append(line)
        yield fields, lines


def alternative_groups(fields):
    for name in ("Pre-Depends", "Depends"):
        for group in filter(None, (g.strip() for g in fields.get(name, "").split(","))):
            yield [re.split(r"[\s(:]", alternative.strip())[0] for alternative in group.split("|")]


def main():
    packages, providers = {}, {}
    for fields, lines in stanzas(sys.stdin.read()):
        name = fields.get("Package")
        if not name or name in packages:
            continue
        packages[name] = (fields, lines)
        for provided in filter(None, fields.get("Provides", "").split(",")):
            providers.setdefault(re.split(r"[\s(]", provided.strip())[0], []).append(name)

    chosen = {
        name
        for name, (fields, _) in packages.items()
        if fields.get("Essential") == "yes" or fields.get("Priority") == "required"
    }

    def satisfied(alternative):
        return alternative in chosen or any(p in chosen for p in providers.get(alternative, []))

    pending = list(chosen)
    while pending:
        for group in alternative_groups(packages[pending.pop()][0]):
            if any(satisfied(alternative) for alternative in group):
                continue
            for alternative in group:
                candidates = [alternative] if alternative in packages else providers.get(alternative, [])
                if candidates:
                    chosen.add(candidates[0])
                    pending.append(candidates[0])
                    break

    for name in sorted(chosen):
        _, lines = packages[name]
        out, skipping = [], False
        for line in lines:
            if not line.startswith((" ", "\t")):
                field = line.partition(":")[0]
                skipping = field in INDEX_ONLY
            if skipping:
                continue
            out.append(line)
            if field == "Package":
                out.append("Status: install ok installed")
        print("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
