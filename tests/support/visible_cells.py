#!/usr/bin/env python3
"""A tmux pane as captured with its colours (capture-pane -p -e), cell by cell as it looks: each
cell's character and background, and the foreground and attributes of the cells that show
any. A blank's foreground cannot be seen, and a renderer that writes only what changed leaves
it as it was, so two panes that look the same print the same here; so do the blanks at a row's
end, which tmux keeps apart from the cells written (a row cleared in a colour has none)."""
import re
import sys

SGR = re.compile(r'\x1b\[([0-9;:]*)m')


def parse(params, state):
    codes = [int(p) if p else 0 for p in re.split('[;:]', params)] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.update(fg='default', bg='default', attrs=frozenset())
        elif c in (38, 48) and i + 1 < len(codes):
            if codes[i + 1] == 2 and i + 4 < len(codes):
                colour = 'rgb(%d,%d,%d)' % tuple(codes[i + 2:i + 5])
                i += 4
            elif codes[i + 1] == 5 and i + 2 < len(codes):
                colour = 'index(%d)' % codes[i + 2]
                i += 2
            else:
                colour = 'default'
            state['fg' if c == 38 else 'bg'] = colour
            i += 1
        elif c == 39:
            state['fg'] = 'default'
        elif c == 49:
            state['bg'] = 'default'
        elif 30 <= c <= 37 or 90 <= c <= 97:
            state['fg'] = 'index(%d)' % c
        elif 40 <= c <= 47 or 100 <= c <= 107:
            state['bg'] = 'index(%d)' % c
        elif 20 <= c <= 29:
            state['attrs'] = frozenset(a for a in state['attrs'] if a != c - 20 and
                                       not (c == 22 and a == 2))
        else:
            state['attrs'] = state['attrs'] | {c}
        i += 1


def main():
    state = dict(fg='default', bg='default', attrs=frozenset())
    for row, line in enumerate(sys.stdin.read().split('\n')):
        cells = []
        pos = 0
        for match in SGR.finditer(line):
            cells += [(ch, dict(state)) for ch in line[pos:match.start()]]
            parse(match.group(1), state)
            pos = match.end()
        cells += [(ch, dict(state)) for ch in line[pos:]]
        out = []
        for ch, s in cells:
            fg, bg = s['fg'], s['bg']
            if 7 in s['attrs']:
                fg, bg = bg, fg
            shown = ch if ch != ' ' else ''
            out.append(ch + '/' + bg + (('/' + fg + '/' + ','.join(map(str, sorted(s['attrs']))))
                                        if shown else ''))
        # Blanks at a row's end are left off: capture-pane leaves off those a clear made, whatever
        # their background, and prints those written one by one.
        while out and out[-1].startswith(' /') and out[-1].count('/') == 1:
            out.pop()
        print(row, ' '.join(out))


main()
