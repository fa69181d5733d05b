// The live region a screen reader hears the game through: each announcement (what the game
// tells at one wait: a screen, or what a screen gained) one element, its lines joined by line
// breaks, so that a reader speaks it as one utterance with its lines in their order (with an
// element a line they came out in any order, each spoken as it arrived).
//
// A reader takes in what a live region gets only once it has found the region, after the page
// has loaded: what the game tells before then would be lost (the intro's name, now and then).
// It is kept, and told as it came once the page has loaded and a moment has passed.
const HEARD_AFTER_MS = 500;
const MOST_ANNOUNCEMENTS = 200;  // only the latest are kept

/// `region`: the element with role=log. It is marked data-heard once what it gets is heard.
export function createLiveRegion(region) {
  let held = [];  // what was told before the region could be heard
  let gathering = null;  // the announcement being gathered: {lines, lang}
  const put = ({lines, lang}) => {
    const said = document.createElement('div');
    said.textContent = lines.join('\n');
    if (lang) said.lang = lang;
    region.append(said);
    while (region.childElementCount > MOST_ANNOUNCEMENTS) region.firstElementChild.remove();
  };
  const finish = () => {
    if (!gathering) return;
    if (held) held.push(gathering);
    else put(gathering);
    gathering = null;
  };
  const heard = () => {
    finish();
    region.dataset.heard = '';
    held.forEach(put);
    held = null;
  };
  const afterLoad = () => setTimeout(heard, HEARD_AFTER_MS);
  if (document.readyState === 'complete') afterLoad();
  else window.addEventListener('load', afterLoad, {once: true});

  return {
    /// Lines the game told, and how they stand to the screen ('screen' begins one, 'more' goes
    /// on with it, 'aside' is on none): all it tells at one wait (the game runs from one wait
    /// to the next without a break) make one announcement, a new screen always a new one.
    /// `lang` marks an announcement of the page's own, in its language.
    tell(lines, part, lang = null) {
      if (lines.length === 0) return;
      if (gathering && (part === 'screen' || gathering.lang !== lang)) finish();
      if (!gathering) {
        const mine = (gathering = {lines: [], lang});
        queueMicrotask(() => gathering === mine && finish());
      }
      gathering.lines.push(...lines);
    },
    /// A new game: nothing told yet.
    clear() {
      gathering = null;
      region.replaceChildren();
      if (held) held = [];
    },
  };
}
