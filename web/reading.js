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
/// from the lines told since the player's last key; `spare` leaves out the lines that hold only
/// choices, for a panel whose buttons show them. `pressEnter` is what the game tells at a screen that waits for a key ("[Paina
/// Enteriä]" in the game's language); `awaiting` what the game said it waits for ('key', 'line', 'time'; absent from a game that does not say): a timed
/// pause asks nothing, so it offers no buttons and no keyboard.
export function readScreen(lines, pressEnter, awaiting = null) {
  const waitsForKey = lines.length > 0 && lines[lines.length - 1] === pressEnter;
  const shown = waitsForKey ? lines.slice(0, -1) : lines;
  const asking = !waitsForKey && shown.length > 0 && awaiting !== 'time';
  const choices = asking ? choicesIn(shown) : [];
  const prompt = asking ? shown[shown.length - 1] : null;
  return {
    lines: shown,
    spare: choices.length ? shown.filter((line) => line === prompt || !onlyChoices(line)) : shown,
    prompt,
    choices,
    waitsForKey,
    asksWord: asking && choices.length === 0,
  };
}
