// The live region a screen reader hears the game through: each announcement one element, its
// lines joined by line breaks, so that a reader speaks it as one utterance with its lines in
// their order (an element a line came out in any order, each spoken as it arrived).
//
// A reader takes in what a live region gets only once it has found the region, after the page
// has loaded: what the game tells before then would be lost (the intro's name, now and then).
// It is kept, and told as it came once the page has loaded and a moment has passed.
const HEARD_AFTER_MS = 500;
const MOST_ANNOUNCEMENTS = 200;  // only the latest are kept

/// `region`: the element with role=log. It is marked data-heard once what it gets is heard.
export function createLiveRegion(region) {
  let waiting = [];  // what was told before the region could be heard
  const put = ({lines, lang}) => {
    const said = document.createElement('div');
    said.textContent = lines.join('\n');
    if (lang) said.lang = lang;
    region.append(said);
    while (region.childElementCount > MOST_ANNOUNCEMENTS) region.firstElementChild.remove();
  };
  const heard = () => {
    region.dataset.heard = '';
    waiting.forEach(put);
    waiting = null;
  };
  const afterLoad = () => setTimeout(heard, HEARD_AFTER_MS);
  if (document.readyState === 'complete') afterLoad();
  else window.addEventListener('load', afterLoad, {once: true});

  return {
    /// One announcement: `lines` in the region's language, or in `lang`.
    tell(lines, lang = null) {
      if (lines.length === 0) return;
      if (waiting) waiting.push({lines, lang});
      else put({lines, lang});
    },
    /// A new game: nothing told yet.
    clear() {
      region.replaceChildren();
      if (waiting) waiting = [];
    },
  };
}
