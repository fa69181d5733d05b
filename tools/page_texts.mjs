#!/usr/bin/env node
// Makes the page's tables (page_texts.js) from the catalogue: the page's messages are those the
// template (po/jorkki.pot) takes from web/, and each po/<code>.po is a language the page offers,
// with their translations, in the order po/LINGUAS gives. Usage: page_texts.mjs PO_FOLDER OUTPUT_FILE. A message of the page
// missing, empty or fuzzy in a language fails, naming it, as the game's own tables do.
import {existsSync, readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

const unquote = (line) => JSON.parse(line);  // the escapes a catalogue has (\" \\ \n \t) are JSON's too

/// The entries of a .po or .pot file: {references, flags, context, id, translation}; obsolete
/// entries (#~) are left out.
export function readPo(text) {
  const entries = [];
  for (const block of text.split(/\n\s*\n/)) {
    const entry = {references: [], flags: [], context: null, id: null, translation: null};
    let field = null;
    for (const line of block.split('\n')) {
      if (line.startsWith('#:')) entry.references.push(...line.slice(2).trim().split(/\s+/));
      else if (line.startsWith('#,')) entry.flags.push(...line.slice(2).split(',').map((f) => f.trim()));
      else if (line.startsWith('#')) continue;
      else if (/^(msgctxt|msgid|msgstr) /.test(line)) {
        const [keyword] = line.split(' ', 1);
        field = {msgctxt: 'context', msgid: 'id', msgstr: 'translation'}[keyword];
        entry[field] = unquote(line.slice(keyword.length + 1));
      } else if (line.startsWith('"') && field) entry[field] += unquote(line);
    }
    if (entry.id !== null) entries.push(entry);
  }
  return entries;
}

/// The codes of the translations in `folder`: those its LINGUAS names (gettext's list of a
/// package's languages), in that order, then any other .po there by its code.
export function translationCodes(folder) {
  const found = readdirSync(folder).filter((f) => /^[a-z]{2,3}\.po$/.test(f)).map((f) => f.slice(0, -3)).sort();
  const linguas = existsSync(join(folder, 'LINGUAS')) ? readFileSync(join(folder, 'LINGUAS'), 'utf8') : '';
  const listed = linguas.split('\n').filter((line) => !line.startsWith('#')).flatMap((line) => line.split(/\s+/));
  const ordered = [...new Set(listed.filter((code) => found.includes(code)))];
  return [...ordered, ...found.filter((code) => !ordered.includes(code))];
}

/// The source of page_texts.js for the catalogue in `folder`.
export function pageTexts(folder) {
  const template = readPo(readFileSync(join(folder, 'jorkki.pot'), 'utf8'));
  const wanted = template
    .filter((e) => e.context === null && e.id !== '' && e.references.some((r) => r.startsWith('web/')))
    .map((e) => e.id);
  const codes = translationCodes(folder);
  const translations = {};
  const missing = [];
  for (const code of codes) {
    const found = new Map(readPo(readFileSync(join(folder, `${code}.po`), 'utf8'))
      .filter((e) => e.context === null && e.translation && !e.flags.includes('fuzzy'))
      .map((e) => [e.id, e.translation]));
    translations[code] = Object.fromEntries(wanted.map((id) => [id, found.get(id)]));
    missing.push(...wanted.filter((id) => !found.has(id)).map((id) => `po/${code}.po: "${id}" has no translation`));
  }
  if (missing.length) throw new Error(missing.join('\n'));
  return [
    '// Made by tools/page_texts.mjs from po/: the languages the page offers and its words in each.',
    `export const LANGUAGES = ${JSON.stringify(['fi', ...codes.filter((c) => c !== 'fi')])};`,
    `export const TRANSLATIONS = ${JSON.stringify(translations, null, 1)};`,
    '',
  ].join('\n');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, output] = process.argv.slice(2);
  if (!folder || !output) {
    console.error('usage: page_texts.mjs PO_FOLDER OUTPUT_FILE');
    process.exit(2);
  }
  try {
    writeFileSync(output, pageTexts(folder));
  } catch (error) {
    console.error(error.message);
    process.exit(1);
  }
}
