#!/usr/bin/env python3
"""The menu entries speak every language the menus are given in: a key of a desktop entry
that is translated at all (Comment[fi]) is translated into each language that any of the
entries is translated into, so that a Swedish desktop never shows one entry's words in Swedish
and the next one's in English. Usage: menu_entries.py DOCS_DIR; prints each missing key."""
import glob
import os
import re
import sys

LOCALISED = re.compile(r'^(\w+)\[([\w@.]+)\]=')


def translations(path):
    """{key: set of languages it is translated into} for one entry."""
    found = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            match = LOCALISED.match(line)
            if match:
                found.setdefault(match.group(1), set()).add(match.group(2))
    return found


def main(docs):
    entries = {os.path.basename(p): translations(p) for p in sorted(glob.glob(os.path.join(docs, '*.desktop')))}
    languages = set().union(*(langs for keys in entries.values() for langs in keys.values()))
    missing = [f'{name}: {key}[{lang}]'
               for name, keys in entries.items()
               for key, langs in sorted(keys.items())
               for lang in sorted(languages - langs)]
    for line in missing:
        print('not translated:', line)
    return 1 if missing or not entries else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
