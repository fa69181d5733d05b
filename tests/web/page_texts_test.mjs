// The page's words made from po/, in node: a message of the page left untranslated fails, naming
// it, as the game's own tables do.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {mkdtemp, readFile, writeFile, copyFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {pageTexts} from '../../tools/page_texts.mjs';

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
