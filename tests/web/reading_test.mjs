// The reading panel's reading of the screen's text, in node: the choices to tap, the screens
// that wait for a key, the questions that take a word.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {choicesIn, readScreen, drawsColumns} from '../../web/reading.js';

test('each numbered choice is one to tap, the gaps in the numbers too', () => {
  // [lines, the choices' answers and labels]
  const cases = [
    [['OLET UIMARANNALLA.', '1 = UIMAAN', '2 = HOTELLIIN', 'MIKÄ ON VALINTASI? '],
      [['1', '1 = UIMAAN'], ['2', '2 = HOTELLIIN']]],
    [['HOTELLIIN ON KOLME OVEA.', 'MIKÄ OVI? (4 = RANNALLE)'],
      [['1', '1'], ['2', '2'], ['3', '3'], ['4', '4 = RANNALLE']]],
    [['1 = JOO    2 = EN'], [['1', '1 = JOO'], ['2', '2 = EN']]],  // side by side
    [['  3 = ---------∩∩ ∩∩-------------, JA MENETKIN USA:AN'],
      [['1', '1'], ['2', '2'], ['3', '3 = ---------∩∩ ∩∩-------------, JA MENETKIN USA:AN']]],
    [['1 = A', '1 = B'], [['1', '1 = A']]],  // the first of one number
    [['Money!Money!Money!', '1', '2', '3'], []],  // numbers in a picture are no choices
    [['HINTA 5=5'], []],
  ];
  for (const [lines, choices] of cases) {
    assert.deepEqual(choicesIn(lines).map((c) => [c.answer, c.label]), choices, lines.join(' / '));
  }
});

test('a screen waits for a key, offers choices, or asks for a word, as the game says it waits', () => {
  // A message's button follows the wait, whatever its last line says.
  const message = readScreen(['ISTUSKELET', '1 = JUU'], 'key');
  assert.deepEqual([message.waitsForKey, message.asksWord, message.lines, message.choices], [true, false, ['ISTUSKELET', '1 = JUU'], []]);
  const menu = readScreen(['1 = JUU', '2 = EI', '?'], 'line');
  assert.deepEqual([menu.waitsForKey, menu.asksWord, menu.prompt, menu.choices.length], [false, false, '?', 2]);
  const word = readScreen(['äijä -SPRECHEN SIE DEUTCH?  (JA/NEIN)', 'sinä -'], 'line');
  assert.deepEqual([word.waitsForKey, word.asksWord, word.prompt], [false, true, 'sinä -']);
  assert.equal(readScreen([], 'line').asksWord, false);
  // A timed pause (the hotel's one-second "KIITOS.") asks nothing: no keyboard comes up.
  const pause = readScreen(['KIITOS.'], 'time');
  assert.deepEqual([pause.waitsForKey, pause.asksWord, pause.prompt, pause.choices], [false, false, null, []]);
  const pausedMenu = readScreen(['1 = JUU', '2 = EI'], 'time');
  assert.deepEqual(pausedMenu.choices, [], 'its choices are for the question after it');
  assert.deepEqual(readScreen(['1 = JUU'], null).choices, [], 'nothing is offered before the game says what it waits for');
});

test('the lines that hold only choices are spared where the buttons show them', () => {
  const menu = readScreen(['OLET UIMARANNALLA.', '1 = UIMAAN', '1 = JOO    2 = EI', 'MIKÄ OVI? (4 = RANNALLE)'], 'line');
  assert.deepEqual(menu.spare, ['OLET UIMARANNALLA.', 'MIKÄ OVI? (4 = RANNALLE)'], 'the prompt stays, with its choice');
  assert.equal(menu.lines.length, 4, 'all of them where the buttons are numbers alone');
  const word = readScreen(['KIRJOITA', 'sinä -'], 'line');
  assert.deepEqual(word.spare, word.lines);
});

test('a frame or columns are told apart from running text', () => {
  // [line, draws columns]
  const cases = [
    ['*************************', true],
    ['* SÄHKÖPOSTIA:          *', true],
    ['| A | B |', true],
    ['NIMI      PISTEET', true],
    ['PAJUPILLIKUJA 7 B', false],
    ['*HUOM* tämä on tekstiä', false],
  ];
  for (const [line, columns] of cases) assert.equal(drawsColumns(line), columns, line);
});
