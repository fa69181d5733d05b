// The phone keyboard's words turned into the game's keys, in node.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {keysBetween, written, KEEP} from '../../web/keys.js';

test('what the phone keyboard changed is given as Backspace and characters', () => {
  // [before, now, keys]
  const cases = [
    ['', 'ab', ['a', 'b']],
    ['e', 'ef', ['f']],
    ['ef', 'eg', ['Backspace', 'g']],
    ['abc', '', ['Backspace', 'Backspace', 'Backspace']],
    ['ää', 'äö', ['Backspace', 'ö']],
    ['', 'a\nb', ['a', 'Enter', 'b']],
    ['same', 'same', []],
  ];
  for (const [before, now, keys] of cases) assert.deepEqual(keysBetween([...before], [...now]), keys, `${before} -> ${now}`);
});

test('the blank kept in the field is not written', () => {
  assert.deepEqual(written(KEEP + 'ab'), ['a', 'b']);
  assert.deepEqual(written(KEEP), []);
  assert.deepEqual(written(''), []);
  assert.deepEqual(written('x'), ['x']);
});
