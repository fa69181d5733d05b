// The page's own words. Each is written here in Finnish and marked for the catalogue
// (po/jorkki.pot); the build makes page_texts.js from po/*.po, so each language there is one the
// page offers, in its own words, with no change here.
import {LANGUAGES, TRANSLATIONS} from './page_texts.js';

const N_ = (finnish) => finnish;

const WORDS = {
  title: N_('Jorkki Pölhölläinen: Aurinkorasvaretki'),
  // TRANSLATORS: the page's button for a new game once a game has ended.
  again: N_('Pelaa uudelleen'),
  // TRANSLATORS: told to a screen reader when the game has ended; names the page's button for a
  // new game by its label.
  ended: N_('Peli päättyi. Uusi peli alkaa painikkeesta "Pelaa uudelleen".'),
  // TRANSLATORS: the page's sound switch while the sound is on.
  soundOn: N_('Ääni päällä'),
  // TRANSLATORS: the page's sound switch while the sound is off.
  soundOff: N_('Ääni pois'),
  fullscreen: N_('Koko näyttö'),
  offer: N_('Edellinen peli jäi kesken.'),
  // TRANSLATORS: going on with the game left unfinished; also the button that ends a message
  // screen on a phone.
  resume: N_('Jatka'),
  // TRANSLATORS: the button that ends an animation on a phone, as a key does.
  skip: N_('Ohita'),
  restart: N_('Uusi peli'),
  setAside: N_('Tallennettua peliä ei voitu lukea: se jätettiin sivuun ja alkoi uusi peli.'),
  // TRANSLATORS: a game saved by an earlier version of the game, whose story has changed since.
  earlierStory: N_('Tallennettu peli on tarinan aiemmasta versiosta: se jätettiin sivuun ja alkoi uusi peli.'),
  failed: N_('Peli ei käynnistynyt.'),
  // TRANSLATORS: the page's button after a start that failed.
  retry: N_('Yritä uudelleen'),
  languageLater: N_('Kieli vaihtuu seuraavassa pelissä.'),
  // TRANSLATORS: a saved game's language could not be loaded; the page offers to try again, or
  // a new game in Finnish.
  noLanguage: N_('Pelin kieltä ei voitu ladata.'),
  finnishGame: N_('Uusi peli suomeksi'),
  // TRANSLATORS: what a screen reader calls the field the phone's keyboard types into.
  keyboard: N_('Näppäimistö'),
  // TRANSLATORS: what a screen reader calls the row of keys under the screen on a phone, and
  // its four arrow keys.
  keys: N_('Näppäimet'),
  left: N_('Vasemmalle'),
  up: N_('Ylös'),
  down: N_('Alas'),
  right: N_('Oikealle'),
  // TRANSLATORS: what a screen reader calls the line-by-line text of the screen.
  reading: N_('Ruudun teksti'),
  // TRANSLATORS: the page's switch that shows the screen's text in a readable font beside the
  // picture.
  readingSwitch: N_('Teksti'),
  // TRANSLATORS: shown under the screen on a computer and read by a screen reader: F6 is the
  // way from the game to the page's buttons and back, as the game keeps the Tab key.
  wayOut: N_('Sarkain kuuluu pelille: F6 vie sivun painikkeisiin ja takaisin peliin.'),
  // TRANSLATORS: the name of this language in itself, on the page's language switch (English,
  // Svenska).
  languageName: N_('Suomi'),
};

/// The languages the page offers, Finnish first, each as its code.
export const languages = LANGUAGES;

/// The page's word `name` in `language` (Finnish where the language has none).
export function textIn(language, name) {
  const finnish = WORDS[name];
  return TRANSLATIONS[language]?.[finnish] || finnish;
}
