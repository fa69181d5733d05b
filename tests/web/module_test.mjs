// The compiled game (JORKKI_WEB_SITE's jorkki.js and jorkki.wasm) in node, with no browser, on
// the game's own clock: the page's timers and its clock are stood in for, so a wait that runs
// out does so at once, and the whole winning road plays in a moment. The road to its end, and
// its journal played back to the same picture; what the module refuses, with its reason; and
// its key table. (A program stopped short by a fault is the browser's test: its error goes on
// to the page's own handler, which node's test runner counts as the test's.) Skipped (77)
// where the site is not built.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {existsSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import vm from 'node:vm';
import {KEY_CASES} from './key_cases.mjs';
import {ANIMATION, winningRoad} from './winning_road.mjs';

const repository = fileURLToPath(new URL('../..', import.meta.url));
const site = process.env.JORKKI_WEB_SITE || join(repository, 'build-web', 'site');
if (!existsSync(join(site, 'jorkki.wasm'))) {
  console.log(`the web build's site is not built (${site}): the module's tests are skipped`);
  process.exit(77);
}

// The page's clock and timers, stood in for: time moves only when the test lets a timer run.
let now = 0;
const timers = [];
Object.defineProperty(globalThis, 'performance', {value: {now: () => now}, configurable: true});
globalThis.setTimeout = (run, ms = 0) => {
  const timer = {at: now + Math.max(0, ms), run};
  timers.push(timer);
  return timer;
};
globalThis.clearTimeout = (timer) => timers.includes(timer) && timers.splice(timers.indexOf(timer), 1);
/// Runs the earliest timer, the clock moved to its time; false when there is none.
function nextTimer() {
  if (timers.length === 0) return false;
  timers.sort((a, b) => a.at - b.at);
  const timer = timers.shift();
  now = Math.max(now, timer.at);
  timer.run();
  return true;
}

vm.runInThisContext(readFileSync(join(site, 'jorkki.js'), 'utf8'));
const wasm = new WebAssembly.Module(readFileSync(join(site, 'jorkki.wasm')));

/// An instance of the module with `options` and a host that records what it is told; resolves
/// to {game, log} once createJorkki has.
async function start(options = {}) {
  const log = {presents: 0, picture: null, journalRejected: [], languageRejected: [], ended: [], journal: [], text: [], tones: []};
  const host = {
    present(rgba) {
      ++log.presents;
      log.picture = Buffer.from(rgba);
    },
    tone: (frequency, ms) => log.tones.push([frequency, ms]),
    silence() {},
    text: (lines) => log.text.push(...lines),
    waiting() {},
    journal: (entry) => log.journal.push(entry),
    journalRejected: (reason) => log.journalRejected.push(reason),
    languageRejected: (reason) => log.languageRejected.push(reason),
    ended: (status) => log.ended.push(status),
  };
  const game = await createJorkki({
    jorkkiSeed: 1,
    jorkkiHost: host,
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
      return {};
    },
    ...options,
  });
  return {game, log};
}

/// Plays `steps` (winning_road.mjs's: "." Shift, "~" a timed wait run out, ANIMATION one played
/// to its end, else an answer and Enter), each once the game has taken the one before it: the
/// game's clock moves on only while the entries it is waiting for have not come.
function play({game, log}, steps) {
  let wanted = log.journal.length;
  for (const step of steps) {
    if (step === '.') game.jorkkiKey({key: 'Shift', shiftKey: true});
    else if (step !== '~' && step !== ANIMATION) {
      for (const key of [...step, 'Enter']) game.jorkkiKey({key});
    }
    wanted += step === '.' || step === '~' || step === ANIMATION ? 1 : [...step].length + 1;
    while (log.journal.length < wanted && log.ended.length === 0) {
      assert.ok(nextTimer(), `the game waits for a key at the step "${step}"`);
    }
  }
}

test('the winning road to its end, and its journal played back to the same picture', async () => {
  const live = await start();
  play(live, winningRoad.slice(0, -1));  // to the closing screen
  const closing = live.log.picture;
  assert.equal(live.log.ended.length, 0);
  assert.ok(live.log.text.some((line) => line.startsWith('PELI ON NYT PELATTU LÄPI!')), 'the closing screen');
  // The rocket's sweep sounds as it does on the PC: 100 to 150 Hz, 1.1 ticks each.
  const sweep = live.log.tones.filter(([frequency]) => frequency >= 100 && frequency <= 150);
  assert.deepEqual(sweep.map(([frequency]) => frequency), Array.from({length: 51}, (_, i) => 100 + i));
  assert.ok(sweep.every(([, ms]) => Math.abs(ms - 60.4) < 0.1), String(sweep[0]));
  const journal = live.log.journal.slice();

  const again = await start({jorkkiJournal: {version: live.game.jorkkiJournalVersion, entries: journal}});
  assert.deepEqual([again.log.journalRejected, again.log.ended], [[], []]);
  assert.ok(again.log.picture.equals(closing), 'played back to the closing screen');
  play(again, winningRoad.slice(-1));
  assert.deepEqual(again.log.ended, [0], 'the game ends with its last key');

  play(live, winningRoad.slice(-1));
  assert.deepEqual(live.log.ended, [0]);
});

test('the module refuses what it cannot play with a reason, and a new game starts', async () => {
  const version = createJorkki.jorkkiJournalVersion;
  const many = (count, entry) => ['p41425', ...Array(count).fill(entry)];
  const pack = readFileSync(join(site, 'lang-en.bin'));
  /// lang-en.bin with {code} or {version} changed, its hash made right again.
  const changedPack = ({code, version: other}) => {
    const bytes = Buffer.from(pack);
    const versionLength = bytes.readUInt32LE(12);
    if (other) bytes[16 + versionLength - 1] ^= 1;
    if (code) bytes.write(code, 16 + versionLength + 4, 'latin1');
    let hash = 0x811c9dc5;
    for (let i = 12; i < bytes.length; ++i) hash = Math.imul(hash ^ bytes[i], 0x01000193) >>> 0;
    bytes.writeUInt32LE(hash, 8);
    return bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length);
  };
  const cases = [
    ['a saved game too large', {jorkkiJournal: {version, entries: many(300000, 'w62614:Mod')}},
      {journal: 'the saved game is larger than 1048576 bytes'}],
    ['many short entries', {jorkkiJournal: {version, entries: many(700000, 'w5')}},
      {journal: 'the saved game is larger than 1048576 bytes'}],
    ['a time near the largest number', {jorkkiJournal: {version, entries: ['p9223372036854775000', 'w9223372036854775100:49']}},
      {journal: 'entry 1 cannot be read'}],
    ['a NUL in an entry', {jorkkiJournal: {version, entries: ['p41425', 'w62614:49\0', 'w68517:Enter']}},
      {journal: 'entry 2 holds a NUL'}],
    ['an empty entry', {jorkkiJournal: {version, entries: ['p41425', '', 'w68517:Enter']}},
      {journal: 'entry 2 is empty'}],
    ['an entry that is not text', {jorkkiJournal: {version, entries: ['p41425', 7]}},
      {journal: 'entry 2 is not text'}],
    ['entries past the end of the game',
      {jorkkiJournal: {version, entries: ['p41425', 'w62614:51', 'w68517:Enter', ...Array(40).fill('w999999999')]}},
      {journal: /^the game ended with \d+ of its 43 entries not played back$/}],
    ['another version', {jorkkiJournal: {version: `${version}-older`, entries: ['p41425']}},
      {journal: 'the saved game is of another version of the game'}],
    ['no journal at all', {jorkkiJournal: ['p41425']}, {journal: 'the saved game is not a journal'}],
    ['a language the build lacks', {jorkkiLanguage: 'xx'},
      {language: 'no language pack was given for the language asked for'}],
    ['the pack of another language', {jorkkiLanguage: 'sv', jorkkiLanguagePack: changedPack({})},
      {language: 'the language pack is of another language than the one asked for'}],
    ['a pack whose code was changed', {jorkkiLanguage: 'en', jorkkiLanguagePack: changedPack({code: 'sv'})},
      {language: 'the language pack is of another language than the one asked for'}],
    ['a pack of another build', {jorkkiLanguage: 'en', jorkkiLanguagePack: changedPack({version: true})},
      {language: 'the language pack was made for another version of the game'}],
    ['arguments, which the program does not take', {arguments: ['--bogus', '--help', '--plain']}, {}],
  ];
  for (const [what, options, refused] of cases) {
    const {log} = await start(options);
    const journal = refused.journal ? [refused.journal] : [];
    assert.equal(log.journalRejected.length, journal.length, `${what}: ${log.journalRejected}`);
    if (refused.journal instanceof RegExp) assert.match(log.journalRejected[0], refused.journal, what);
    else assert.deepEqual(log.journalRejected, journal, what);
    assert.deepEqual(log.languageRejected, refused.language ? [refused.language] : [], what);
    assert.deepEqual([log.ended, log.presents > 0], [[], true], `${what}: a new game is shown`);
    assert.equal(log.text[0], 'Animaatio: alku.', `${what}: in Finnish, from its intro`);
  }
});

test("the module's key table: what the page keeps from the browser, shares with it or leaves", async () => {
  const {game} = await start();
  for (const [key, modifiers, use] of KEY_CASES) {
    assert.equal(game.jorkkiKeyPolicy({key, ...modifiers}), use, `${JSON.stringify(modifiers)} ${key}`);
  }
});
