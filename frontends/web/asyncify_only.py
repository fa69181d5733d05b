#!/usr/bin/env python3
"""The functions that can be on the stack when the game waits, for Asyncify's only-list.

Reads the text form (wasm-dis) of the program linked without Asyncify and writes a JSON list
of function names: those that reach the wait (the import jorkki_wait) through direct calls,
through the exception trampolines (invoke_*, whose first argument is the table index of the
function called), or through an indirect call of a type that some function reaching the wait
has, as long as that indirect call is the game's own. Everything else is left as it is, which
keeps the program small.

Usage: asyncify_only.py PROGRAM.wat OUTPUT.json
"""
import json
import re
import sys

WAIT = 'jorkki_wait'

func_header = re.compile(r'^ \(func \$(\S+)(.*)$')
import_line = re.compile(r'^ \(import "[^"]*" "[^"]*" \(func \$(\S+)')
call = re.compile(r'\(call \$(\S+)')
indirect = re.compile(r'\(call_indirect (?:\$\S+ )?\(type \$(\S+)\)')
const = re.compile(r'\(i32\.const (\d+)\)')
param = re.compile(r'\(param (?:\$\S+ )?([^)]*)\)')
result = re.compile(r'\(result ([^)]*)\)')


LETTERS = {'v': 'none', 'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}


def invoked_type(trampoline):
    """The type of the function an invoke_* trampoline calls: invoke_vii calls (i32 i32)."""
    letters = trampoline[len('invoke_'):]
    params = [LETTERS[c] for c in letters[1:]] or ['none']
    return '_'.join(params) + '_=>_' + LETTERS[letters[0]]


def signature(header):
    params = [t for group in param.findall(header) for t in group.split()]
    results = [t for group in result.findall(header) for t in group.split()]
    return '_'.join(params or ['none']) + '_=>_' + '_'.join(results or ['none'])


def calls_back(name):
    """Whether an indirect call in the function may lead to the wait: only the game's own code
    calls anything that waits through a pointer (a display, a runner, the page, a scene); the
    C and C++ libraries' callbacks (printf's, sorting's, std::function's here) never wait."""
    before_arguments = name.split('\\28', 1)[0]
    return ('jorkki::' in before_arguments or
            name.startswith(('\\28anonymous\\20namespace\\29::', 'main', '__main',
                             '__original_main', 'dynCall_')))


def main(wat_path, out_path):
    callees, invoked, indirect_types, types = {}, {}, {}, {}
    table = []
    current = None
    expect_invoke_target = None
    with open(wat_path, encoding='utf-8', errors='replace') as wat:
        for line in wat:
            if line.startswith(' (elem '):
                table = re.findall(r'\$(\S+)', line.split(')', 1)[1])
                continue
            header = func_header.match(line)
            if header:
                current = header.group(1)
                types[current] = signature(header.group(2))
                callees[current], invoked[current], indirect_types[current] = set(), set(), set()
                continue
            if current is None:
                continue
            if expect_invoke_target:
                # The function called is the trampoline's first argument: a table index, or
                # one computed at run time, which may be any function of its type.
                index = const.fullmatch(line.strip())
                if index:
                    invoked[current].add(int(index.group(1)))
                else:
                    indirect_types[current].add(invoked_type(expect_invoke_target))
                expect_invoke_target = None
            for name in call.findall(line):
                callees[current].add(name)
                if name.startswith('invoke_'):
                    expect_invoke_target = name
            for kind in indirect.findall(line):
                indirect_types[current].add(kind)

    # Table index N holds the N-th function of the element segment that starts at 1.
    def table_entry(index):
        return table[index - 1] if 0 < index <= len(table) else None

    table_types = {}
    for name in table:
        table_types.setdefault(types.get(name), set()).add(name)

    reaching = {WAIT}
    changed = True
    while changed:
        changed = False
        waiting_types = {types[name] for name in reaching if name in types and name in table}
        for name in callees:
            if name in reaching:
                continue
            if (callees[name] & reaching
                    or any(table_entry(i) in reaching for i in invoked[name])
                    or (calls_back(name) and indirect_types[name] & waiting_types)):
                reaching.add(name)
                changed = True
    reaching.discard(WAIT)
    # The list names functions as the compiler wrote them: the text form escapes characters
    # such as parentheses and blanks (\28, \20), which are put back.
    # A name the linker had to tell apart from another of the same spelling carries a number
    # (".1") that may be gone by the time Asyncify looks: the name without it, and whatever
    # follows, stands for both.
    patterns = sorted({
        re.sub(r'\.\d+$', '*', re.sub(r'\\([0-9a-fA-F]{2})', lambda m: chr(int(m.group(1), 16)), name))
        for name in reaching
    })
    # The exception trampolines call back into the program through these, made after the link.
    patterns.append('dynCall_*')
    with open(out_path, 'w', encoding='utf-8') as out:
        json.dump(patterns, out, indent=0)
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
