#!/usr/bin/env python3
"""Every relative link and picture of the project's Markdown documents leads somewhere: to a
file that exists and, where the link names a heading (#anchor), to a heading of that name, as
GitHub makes anchors of headings. Usage: links.py TOP_DIR; prints each broken link. TOP_DIR is
the source tree, or an installed tree of documents (share/doc/jorkki)."""
import os
import re
import sys

LINK = re.compile(r'!?\[[^\]]*\]\(([^)\s]+)\)|<img [^>]*src="([^"]+)"')
FENCE = re.compile(r'^(```|~~~)')


def anchors(path):
    """The anchors of a document's headings (outside code blocks)."""
    seen, names, fenced = {}, set(), False
    with open(path, encoding='utf-8') as f:
        for line in f:
            if FENCE.match(line):
                fenced = not fenced
            if fenced or not line.startswith('#'):
                continue
            name = line.lstrip('#').strip().lower()
            name = re.sub(r'[^\w\- ]', '', name).replace(' ', '-')
            count = seen.get(name, 0)
            seen[name] = count + 1
            names.add(name if count == 0 else f'{name}-{count}')
    return names


def links(path):
    fenced = False
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if FENCE.match(line):
                fenced = not fenced
            if fenced:
                continue
            for match in LINK.finditer(re.sub(r'`[^`]*`', '', line)):
                yield number, match.group(1) or match.group(2)


def main(top):
    documents = []
    for folder, dirs, files in os.walk(top):
        # Build trees (debhelper's obj-ARCH among them) and the package's staging trees in
        # debian/ hold copies, not the project's documents.
        dirs[:] = [d for d in dirs if not d.startswith(('.', 'build', 'obj-')) and d not in
                   ('node_modules', 'dist', 'rel', 'deb') and
                   not (folder == top and d == 'debian')]
        documents += [os.path.join(folder, f) for f in files if f.endswith('.md')]
    broken = 0
    for document in sorted(documents):
        for number, target in links(document):
            if re.match(r'[a-z][a-z0-9+.-]*:', target):
                continue  # another site's page, or mail
            path, _, anchor = target.partition('#')
            resolved = os.path.normpath(os.path.join(os.path.dirname(document), path)) if path else document
            where = f'{os.path.relpath(document, top)}:{number}: {target}'
            if not os.path.exists(resolved):
                print(f'{where}: no such file')
                broken += 1
            elif anchor and resolved.endswith('.md') and anchor not in anchors(resolved):
                print(f'{where}: no heading of that name')
                broken += 1
    return 1 if broken else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
