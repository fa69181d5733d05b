// The speaker: a square wave through Web Audio. One oscillator sounds all the game's tones: each
// tone sets its frequency at the exact time on the audio clock where the one before it ends, and
// a gate opens and closes it, so that tones follow each other without a gap however late the
// browser's timers hand them over (up to the lead a run of tones starts with).
//
// A page may make sound only after a gesture (a key, a tap), so the audio starts with the first
// one that the browser counts as such (Shift alone, or the start of a touch, is not): before
// that, and when muted, tones are left out. The game keeps its own time, so its timing is the
// same with sound or without.
const VOLUME = 0.08;
const LEAD_SECONDS = 0.05;  // how late a tone may be handed over and still follow the one before

export function createSpeaker(isMuted) {
  let audio = null;
  let wave = null;
  let gate = null;
  let queuedUntil = 0;

  function open() {
    const Audio = window.AudioContext || window.webkitAudioContext;
    if (!Audio) return false;
    audio = new Audio();
    const volume = audio.createGain();
    volume.gain.value = VOLUME;
    volume.connect(audio.destination);
    gate = audio.createGain();
    gate.gain.value = 0;
    gate.connect(volume);
    wave = audio.createOscillator();
    wave.type = 'square';
    wave.connect(gate);
    wave.start();
    return true;
  }

  return {
    /// Called at each of the page's input events: the first that is a gesture starts the audio.
    wake() {
      if (!audio) {
        if (navigator.userActivation && !navigator.userActivation.isActive) return;
        if (!open()) return;
      }
      if (audio.state === 'suspended') audio.resume().catch(() => {});
    },
    tone(frequency, milliseconds) {
      if (!audio || isMuted() || audio.state !== 'running') return;
      const now = audio.currentTime;
      const start = queuedUntil > now ? queuedUntil : now + LEAD_SECONDS;
      const end = start + milliseconds / 1000;
      queuedUntil = end;
      if (frequency >= 20 && frequency <= 20000) {
        wave.frequency.setValueAtTime(frequency, start);
        gate.gain.setValueAtTime(1, start);
      } else {
        gate.gain.setValueAtTime(0, start);  // a rest
      }
      gate.gain.setValueAtTime(0, end);  // unless the next tone, set at the same time after it, goes on
    },
    silence() {
      if (!audio) return;
      gate.gain.cancelScheduledValues(0);
      gate.gain.setValueAtTime(0, audio.currentTime);
      wave.frequency.cancelScheduledValues(0);
      queuedUntil = 0;
    },
  };
}
