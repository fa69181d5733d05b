// What the reading panel makes of the screen's text (the line-by-line text a screen reader gets):
// its lines, the numbered choices to tap, and whether the game waits for a key or asks for a
// word.

// "1 = UIMAAN": a number, " = " and its label, up to the end of the line or to the next choice
// standing beside it; "(4 = RANNALLE)" in brackets, too.
const CHOICE = /(?:^|\s)(\(?)(\d{1,2}) = (\S(?:.*?\S)?)(?=\s{2,}\d{1,2} = |\s*$)/g;

/// The numbered choices of `lines`, each {answer, label}, in the order of their numbers. Where
/// the numbers leave gaps below the highest (the hotel's doors: only "4 = RANNALLE" is written,
/// doors 1 to 3 are in the picture), the missing numbers are choices too, by their number alone.
export function choicesIn(lines) {
  const found = new Map();
  for (const line of lines) {
    for (const [, bracket, answer, written] of line.matchAll(CHOICE)) {
      const label = bracket && written.endsWith(')') ? written.slice(0, -1) : written;
      if (!found.has(answer)) found.set(answer, `${answer} = ${label}`);
    }
  }
  if (found.size === 0) return [];
  const highest = Math.max(...[...found.keys()].map(Number));
  if (highest > 20) return [...found].map(([answer, label]) => ({answer, label}));
  const choices = [];
  for (let n = 1; n <= highest; ++n) choices.push({answer: String(n), label: found.get(String(n)) ?? String(n)});
  return choices;
}

/// A line that holds nothing but choices: the panel shows those once, as its buttons.
function onlyChoices(line) {
  const rest = line.replace(CHOICE, '');
  return rest !== line && rest.trim() === '';
}

// A line of a frame ("* SÄHKÖPOSTIA:   *", its first and last marks the same) or of columns
// (words kept apart by blanks): it keeps its columns only in letters of one width.
const FRAME = /^\s*([*|#+║│═─])(?:.*\1)?\s*$/;
const COLUMNS = /\S {2,}\S/;

/// Whether the line draws a frame or columns.
export const drawsColumns = (line) => FRAME.test(line) || COLUMNS.test(line);

/// The screen as the panel shows it: {lines, spare, prompt, choices, waitsForKey, asksWord},
/// from the lines told since the screen started; `spare` leaves out the lines that hold only
/// choices, for a panel whose buttons show them. `awaiting` is what the game said it waits for
/// ('key', 'line', 'time'; null before it said): only a question offers choices or the
/// keyboard, and a timed pause asks nothing.
export function readScreen(lines, awaiting) {
  const waitsForKey = awaiting === 'key';
  const asking = awaiting === 'line' && lines.length > 0;
  const choices = asking ? choicesIn(lines) : [];
  const prompt = asking ? lines[lines.length - 1] : null;
  return {
    lines,
    spare: choices.length ? lines.filter((line) => line === prompt || !onlyChoices(line)) : lines,
    prompt,
    choices,
    waitsForKey,
    asksWord: asking && choices.length === 0,
  };
}
