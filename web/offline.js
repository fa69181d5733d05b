// The site kept for play without a network (service-worker.js): the worker is registered once
// the page has loaded, and a newer release it has kept since is taken before a game starts.
const workers = globalThis.isSecureContext ? navigator.serviceWorker : undefined;
if (workers) {
  window.addEventListener('load', () => {
    workers.register('service-worker.js').catch((error) => console.warn('jorkki: the site is not kept offline:', error));
  });
}

const within = (milliseconds, promise, otherwise) =>
  Promise.race([promise, new Promise((resolve) => setTimeout(() => resolve(otherwise), milliseconds))]);

// A release that says yes but never takes over would reload the page again and again: the
// start just after it said yes goes on with the release it has.
const TRIED_KEY = 'jorkki.update-tried';
const session = (use) => {
  try {
    return use();
  } catch {
    return false;  // no session storage: the page still updates, it only cannot tell a retry
  }
};

/// Resolves to true when the page is being reloaded into a newer release, which the worker has
/// kept whole; to false when the page goes on with its own.
export async function takeUpdate() {
  if (!workers || !workers.controller) return false;
  const triedJustBefore = session(() => {
    const tried = sessionStorage.getItem(TRIED_KEY) !== null;
    sessionStorage.removeItem(TRIED_KEY);
    return tried;
  });
  const registration = await workers.getRegistration().catch(() => null);
  const waiting = registration && registration.waiting;
  if (!waiting || triedJustBefore) return false;
  const channel = new MessageChannel();
  const answer = new Promise((resolve) => {
    channel.port1.onmessage = (event) => resolve(event.data === true);
  });
  const taken = new Promise((resolve) => workers.addEventListener('controllerchange', resolve, {once: true}));
  waiting.postMessage('take-over', [channel.port2]);
  if (!(await within(5000, answer, false))) return false;  // another of the site's pages is open
  session(() => sessionStorage.setItem(TRIED_KEY, '1'));
  await within(5000, taken);
  location.reload();
  return true;
}
