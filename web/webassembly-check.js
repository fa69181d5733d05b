// Kept apart from page.js, which a browser without WebAssembly may be too old even to read.
if (typeof WebAssembly !== 'object') document.getElementById('unsupported').hidden = false;
