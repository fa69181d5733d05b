// The page's own words, in each language it offers.
const TEXTS = {
  fi: {
    title: 'Jorkki Pölhölläinen: Aurinkorasvaretki',
    again: 'Pelaa uudelleen',
    soundOn: 'Ääni päällä',
    soundOff: 'Ääni pois',
    fullscreen: 'Koko näyttö',
    offer: 'Edellinen peli jäi kesken.',
    resume: 'Jatka',
    restart: 'Uusi peli',
    setAside: 'Tallennettua peliä ei voitu lukea: se jätettiin sivuun ja alkoi uusi peli.',
    failed: 'Peli ei käynnistynyt.',
    languageLater: 'Kieli vaihtuu seuraavassa pelissä.',
    noLanguage: 'Pelin kieltä ei voitu ladata: peli on suomeksi.',
    keyboard: 'Näppäimistö',
    keys: 'Näppäimet',
    arrows: 'Vasemmalle Ylös Alas Oikealle',
  },
  en: {
    title: 'Jorkki Pölhölläinen: Sunscreen Odyssey',
    again: 'Play again',
    soundOn: 'Sound on',
    soundOff: 'Sound off',
    fullscreen: 'Full screen',
    offer: 'Your last game was left unfinished.',
    resume: 'Continue',
    restart: 'New game',
    setAside: 'The saved game could not be read: it was set aside and a new game began.',
    failed: 'The game did not start.',
    languageLater: 'The language changes in the next game.',
    noLanguage: "The game's language could not be loaded: it is played in Finnish.",
    keyboard: 'Keyboard',
    keys: 'Keys',
    arrows: 'Left Up Down Right',
  },
};

export const textIn = (language, name) => TEXTS[language][name];
