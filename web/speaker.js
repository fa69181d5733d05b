// The speaker: a square wave through Web Audio. A page may make sound only after a key or a
// tap, so the audio starts with the first one; before that, and when muted, tones are left out.
// The game keeps its own time, so its timing is the same with sound or without.
export function createSpeaker(isMuted) {
  let audio = null;
  let volume = null;
  let queuedUntil = 0;
  const sounding = new Set();
  return {
    wake() {
      if (!audio) {
        const Audio = window.AudioContext || window.webkitAudioContext;
        if (!Audio) return;
        audio = new Audio();
        volume = audio.createGain();
        volume.gain.value = 0.08;
        volume.connect(audio.destination);
      }
      if (audio.state === 'suspended') audio.resume().catch(() => {});
    },
    tone(frequency, milliseconds) {
      if (!audio || isMuted() || audio.state !== 'running') return;
      const start = Math.max(audio.currentTime, queuedUntil);
      const end = start + milliseconds / 1000;
      queuedUntil = end;
      if (!(frequency >= 20 && frequency <= 20000)) return;  // a rest
      const wave = audio.createOscillator();
      wave.type = 'square';
      wave.frequency.value = frequency;
      wave.connect(volume);
      wave.onended = () => sounding.delete(wave);
      sounding.add(wave);
      wave.start(start);
      wave.stop(end);
    },
    silence() {
      for (const wave of sounding) {
        wave.onended = null;
        wave.stop();
      }
      sounding.clear();
      queuedUntil = 0;
    },
  };
}
