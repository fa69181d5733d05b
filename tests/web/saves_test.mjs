// The saved games, in node: what a stored journal must hold to be offered, which one is offered
// when several are kept, and that a game taken over or set aside is never lost.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {safeStorage} from '../../web/storage.js';
import {createSaves, parseJournal, JOURNAL_PREFIX, SET_ASIDE_PREFIX} from '../../web/saves.js';

class MemoryStorage {
  constructor(items = {}) {
    Object.assign(this, items);
  }
  getItem(key) {
    return Object.hasOwn(this, key) ? this[key] : null;
  }
  setItem(key, value) {
    this[key] = String(value);
  }
  removeItem(key) {
    delete this[key];
  }
}

/// Web Locks as one browser has them: a lock asked for ifAvailable is null while held.
function memoryLocks(heldElsewhere = []) {
  const held = new Set(heldElsewhere);
  return {
    held,
    async request(name, options, callback) {
      if (held.has(name)) return callback(null);
      held.add(name);
      try {
        return await callback({name});
      } finally {
        held.delete(name);
      }
    },
  };
}

function savesOver(items, {heldElsewhere = [], locks = memoryLocks(heldElsewhere)} = {}) {
  const backing = new MemoryStorage(items);
  let clock = 1000;
  let word = 0;
  const saves = createSaves({storage: safeStorage(backing), locks, randomWord: () => ++word, now: () => ++clock});
  return {saves, backing, locks};
}

const stored = (journal) => JSON.stringify(journal);
const game = (fields) => ({version: 'v1', seed: 7, entries: ['a'], ...fields});

test('a journal is read only when every field is of its kind', () => {
  const cases = [
    ['{"version":"v1","seed":7,"entries":["a"]}', true],
    ['{"version":"v1","seed":7,"entries":[],"language":"en"}', true],
    ['{"version":"v0","seed":7,"entries":[]}', true],  // another build's: the game says so
    ['{"version":"v1","seed":7,"entries":["a"]', false],  // cut short
    ['null', false],
    ['[]', false],
    ['{"version":1,"seed":7,"entries":[]}', false],
    ['{"version":"v1","seed":"7","entries":[]}', false],
    ['{"version":"v1","seed":1.5,"entries":[]}', false],
    ['{"version":"v1","seed":9007199254740993,"entries":[]}', false],
    ['{"version":"v1","seed":7,"entries":[1]}', false],
    ['{"version":"v1","seed":7,"entries":"a"}', false],
    ['{"version":"v1","seed":7,"entries":[],"language":1}', false],
  ];
  for (const [raw, fine] of cases) assert.equal(parseJournal(raw) !== null, fine, raw);
  assert.equal(parseJournal('{"version":"v1","seed":7,"entries":[]}').language, 'fi', 'a journal names no language: Finnish');
});

test('the newest game no other tab holds is offered; the unreadable are set aside, the empty removed', async () => {
  const {saves, backing} = savesOver({
    [JOURNAL_PREFIX + 'old']: stored(game({updated: 1, entries: ['old']})),
    [JOURNAL_PREFIX + 'held']: stored(game({updated: 9, entries: ['held']})),
    [JOURNAL_PREFIX + 'newer']: stored(game({updated: 5, entries: ['newer']})),
    [JOURNAL_PREFIX + 'empty']: stored(game({updated: 8, entries: []})),
    [JOURNAL_PREFIX + 'broken']: '{"version":"v1","seed":"7","entries":[],"updated":7}',
    'jorkki.settings': '{}',
  }, {heldElsewhere: [JOURNAL_PREFIX + 'held']});
  let notes = 0;
  const found = await saves.findUnfinished(() => ++notes);
  assert.deepEqual([found.key, found.journal.entries], [JOURNAL_PREFIX + 'newer', ['newer']]);
  assert.equal(notes, 1);
  const aside = Object.keys(backing).filter((k) => k.startsWith(SET_ASIDE_PREFIX));
  assert.deepEqual(aside.map((k) => JSON.parse(backing.getItem(k)).seed), ['7']);
  assert.equal(backing.getItem(JOURNAL_PREFIX + 'broken'), null);
  assert.equal(backing.getItem(JOURNAL_PREFIX + 'empty'), null);
  assert.notEqual(backing.getItem(JOURNAL_PREFIX + 'held'), null, 'another tab\'s game is left alone');
  assert.notEqual(backing.getItem(JOURNAL_PREFIX + 'old'), null);
});

const keptAside = (backing) =>
  Object.keys(backing).filter((k) => k.startsWith(SET_ASIDE_PREFIX)).map((k) => backing.getItem(k)).sort();

test('what is set aside is never written over, nor lost where storage is full', () => {
  const {saves, backing} = savesOver({[JOURNAL_PREFIX + 'a']: 'first', [JOURNAL_PREFIX + 'b']: 'second'});
  assert.equal(saves.setAside(JOURNAL_PREFIX + 'a', 'first'), true);
  assert.equal(saves.setAside(JOURNAL_PREFIX + 'b', 'second'), true);
  assert.deepEqual(keptAside(backing), ['first', 'second']);
  assert.equal(backing.getItem(JOURNAL_PREFIX + 'a'), null);

  // Room for one copy only: the copy goes where the game was.
  const big = 'x'.repeat(60);
  const full = new MemoryStorage({[JOURNAL_PREFIX + 'big']: big});
  full.setItem = function (key, value) {
    const used = Object.values(this).reduce((n, v) => n + v.length, 0);
    if (used + String(value).length > 100) throw new Error('QuotaExceededError');
    this[key] = String(value);
  };
  const cramped = createSaves({storage: safeStorage(full), locks: undefined, randomWord: () => 1});
  assert.equal(cramped.setAside(JOURNAL_PREFIX + 'big', big), true);
  assert.deepEqual([keptAside(full), full.getItem(JOURNAL_PREFIX + 'big')], [[big], null]);

  // A copy refused even so (its longer name is over the quota): the game stays where it was.
  const refusing = new MemoryStorage({[JOURNAL_PREFIX + 'c']: 'game'});
  refusing.setItem = function (key, value) {
    if (key.startsWith(SET_ASIDE_PREFIX)) throw new Error('QuotaExceededError');
    this[key] = String(value);
  };
  const stuck = createSaves({storage: safeStorage(refusing), locks: undefined, randomWord: () => 1});
  assert.equal(stuck.setAside(JOURNAL_PREFIX + 'c', 'game'), false);
  assert.equal(refusing.getItem(JOURNAL_PREFIX + 'c'), 'game');
});

test('a game taken over moves to a key of this tab, and its lock goes with it', async () => {
  const {saves, backing, locks} = savesOver({[JOURNAL_PREFIX + 'left']: stored(game({updated: 3}))});
  const found = await saves.findUnfinished(() => assert.fail('nothing to set aside'));
  assert.ok(locks.held.has(JOURNAL_PREFIX + 'left'));
  const {key} = await saves.takeOver(found);
  await new Promise((resolve) => setImmediate(resolve));
  assert.notEqual(key, JOURNAL_PREFIX + 'left');
  assert.deepEqual(JSON.parse(backing.getItem(key)).entries, ['a']);
  assert.equal(backing.getItem(JOURNAL_PREFIX + 'left'), null);
  assert.deepEqual([...locks.held], [key]);
  assert.equal(await saves.findUnfinished(), null, 'not offered to a second tab');
});

test('without Web Locks or without storage the page still plays', async () => {
  const {saves} = savesOver({[JOURNAL_PREFIX + 'a']: stored(game({}))}, {locks: undefined});
  assert.notEqual(await saves.findUnfinished(), null);
  const refusing = new Proxy({}, {get: () => () => {
    throw new Error('denied');
  }, ownKeys: () => {
    throw new Error('denied');
  }});
  const none = createSaves({storage: safeStorage(refusing), locks: undefined, randomWord: () => 1});
  assert.equal(await none.findUnfinished(), null);
  const {key} = await none.fresh();
  none.save(key, game({}));  // kept nowhere, and no error
});
