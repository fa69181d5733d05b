// The page's words made from po/, in node: a message of the page left untranslated fails, naming
// it, as the game's own tables do; the languages come in po/LINGUAS's order, then by code.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {mkdtemp, readFile, writeFile, copyFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {pageTexts, translationCodes} from '../../tools/page_texts.mjs';

const repository = fileURLToPath(new URL('../..', import.meta.url));

test('a message of the page left untranslated fails the build, naming it', async () => {
  const po = await mkdtemp(join(tmpdir(), 'jorkki-po-'));
  try {
    await copyFile(join(repository, 'po', 'jorkki.pot'), join(po, 'jorkki.pot'));
    const english = await readFile(join(repository, 'po', 'en.po'), 'utf8');
    await writeFile(join(po, 'en.po'), english.replace('msgstr "Play again"', 'msgstr ""'));
    assert.throws(() => pageTexts(po), /po\/en\.po: "Pelaa uudelleen" has no translation/);
  } finally {
    await rm(po, {recursive: true, force: true});
  }
});

test('the languages come in the order LINGUAS names them, the rest after them by code', async () => {
  const cases = [
    {files: ['jorkki.pot', 'en.po', 'sv.po'], linguas: null, codes: ['en', 'sv']},
    {files: ['en.po', 'sv.po', 'de.po'], linguas: '# a comment\nsv en\n', codes: ['sv', 'en', 'de']},
    {files: ['en.po'], linguas: 'sv\n en  en\n', codes: ['en']},  // no sv.po: not offered
  ];
  for (const {files, linguas, codes} of cases) {
    const po = await mkdtemp(join(tmpdir(), 'jorkki-po-'));
    try {
      for (const file of files) await writeFile(join(po, file), '');
      if (linguas !== null) await writeFile(join(po, 'LINGUAS'), linguas);
      assert.deepEqual(translationCodes(po), codes, linguas ?? 'no LINGUAS');
    } finally {
      await rm(po, {recursive: true, force: true});
    }
  }
});
