// The page around the game: the canvas that shows its 640 x 480 picture,
// scaled to the window by whole steps with square pixels, full screen, the
// sound output (started on the first click or key, as browsers require) and
// the view shown once the game has ended.
"use strict";

var Module = (function () {
  const stage = document.getElementById("stage");
  const canvas = document.getElementById("canvas");
  const context = canvas.getContext("2d", { alpha: false });
  let picture = null;

  // The largest scale that shows the whole picture: whole device pixels per
  // picture pixel when there is room for one, so every pixel stays sharp.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(stage.clientWidth / canvas.width, stage.clientHeight / canvas.height);
    const whole = Math.floor(room * ratio);
    const scale = whole >= 1 ? whole / ratio : room;
    canvas.style.width = canvas.width * scale + "px";
    canvas.style.height = canvas.height * scale + "px";
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  const kelvaroCanvas = {
    setSize(width, height) {
      canvas.width = width;
      canvas.height = height;
      picture = context.createImageData(width, height);
      fit();
    },
    show(rgba, width, height) {
      if (!picture || picture.width !== width || picture.height !== height) this.setSize(width, height);
      picture.data.set(rgba);
      context.putImageData(picture, 0, 0);
      if (window.kelvaroFirstFrame === undefined) window.kelvaroFirstFrame = performance.now();
      window.kelvaroFrames = (window.kelvaroFrames || 0) + 1;
    },
    showCursor(visible) {
      canvas.style.cursor = visible ? "default" : "none";
    },
    isFullscreen() {
      return document.fullscreenElement != null;
    },
    setFullscreen(on) {
      const change = on ? stage.requestFullscreen() : document.exitFullscreen();
      if (change) change.catch(() => {});
      return true;
    },
  };

  // Web Audio pulls blocks of mixed samples from the game's sound device.
  const Frames = 1024;
  const kelvaroAudio = {
    rate: 0,
    channels: 0,
    context: null,
    open(rate, channels) {
      this.rate = rate;
      this.channels = channels;
    },
    start() {
      if (this.context || !this.rate || !window.AudioContext) return;
      const audio = new AudioContext({ sampleRate: this.rate });
      const node = audio.createScriptProcessor(Frames, 0, this.channels);
      node.onaudioprocess = (event) => this.fill(event.outputBuffer);
      node.connect(audio.destination);
      this.context = audio;
    },
    fill(output) {
      const at = Module._kelvaro_audio_render(output.length);
      for (let c = 0; c < output.numberOfChannels; ++c) {
        const samples = output.getChannelData(c);
        if (!at) {
          samples.fill(0);
          continue;
        }
        const heap = Module.HEAP16;
        for (let i = 0, from = (at >> 1) + c; i < samples.length; ++i, from += this.channels) {
          samples[i] = heap[from] / 32768;
        }
      }
    },
  };
  const startAudio = () => kelvaroAudio.start();
  window.addEventListener("pointerdown", startAudio, { capture: true });
  window.addEventListener("keydown", startAudio, { capture: true });

  document.getElementById("fullscreen").addEventListener("click", () => {
    kelvaroCanvas.setFullscreen(!kelvaroCanvas.isFullscreen());
    canvas.focus();
  });
  document.getElementById("again").addEventListener("click", () => location.reload());

  return {
    canvas,
    kelvaroCanvas,
    kelvaroAudio,
    kelvaroEnded() {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      if (kelvaroAudio.context) kelvaroAudio.context.close();
      document.body.classList.add("ended");
      window.kelvaroEndedAt = performance.now();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
})();
