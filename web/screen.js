// The picture on the canvas. Only the areas the game says changed are copied and put: a blink
// of the cursor is one cell.
export function createScreen(canvas) {
  const context = canvas.getContext('2d', {alpha: false});
  let image = null;
  let shownOnce = false;

  // Sharp pixels where the screen is at least as large as its picture, smoothed where smaller.
  const smoothWhenSmall = () => {
    const shownWidth = canvas.getBoundingClientRect().width * (window.devicePixelRatio || 1);
    canvas.classList.toggle('smooth', shownWidth + 0.5 < canvas.width);
  };
  new ResizeObserver(smoothWhenSmall).observe(canvas);
  window.addEventListener('resize', smoothWhenSmall);

  return {
    present(rgba, width, height, changed) {
      if (!shownOnce) {
        shownOnce = true;
        performance.mark('jorkki-first-frame');  // what the start-up is measured to
      }
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        image = null;
        smoothWhenSmall();
      }
      let areas = changed;
      if (!image || !areas) {
        image = image || context.createImageData(width, height);
        areas = [{x: 0, y: 0, width, height}];
      }
      for (const {x, y, width: w, height: h} of areas) {
        const rows = rgba.subarray(y * width * 4, (y + h) * width * 4);
        image.data.set(rows, y * width * 4);
        context.putImageData(image, 0, 0, x, y, w, h);
      }
    },
  };
}
