// The page around funfair.js: checks WebGL2 and cross-origin isolation, downloads the
// wasm with a progress bar, passes the command line from the page address, and routes
// the app's log to the console (its "error: " lines as console errors).
//
// Page address options (all optional):
//   ?script=<input script>   lines as in `funfair --script` (newlines or ';' between)
//   &args=<more options>     e.g. "--seed 3 --seconds 20", "--dump-prefs" or
//                            '--scene "Dere Rezizidur"' (double quotes keep spaces)
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var statusLine = document.getElementById('status');

  function showMessage(text) {
    loading.hidden = true;
    var box = document.getElementById('message');
    box.textContent = text;
    box.hidden = false;
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    showMessage('Funfair needs WebGL 2, which this browser does not offer (or has turned off). ' +
                'Try a current Firefox, Chrome, Edge or Safari, with hardware acceleration on.');
    return;
  }
  if (!window.crossOriginIsolated) {
    showMessage('Funfair needs a cross-origin isolated page (shared memory for its worker threads). ' +
                'Serve it with scripts/web/serve.py, or with the headers ' +
                'Cross-Origin-Opener-Policy: same-origin and Cross-Origin-Embedder-Policy: require-corp.');
    return;
  }

  var params = new URLSearchParams(window.location.search);
  var args = ['--data-dir', '/data'];
  var script = params.get('script');
  if (script !== null) args.push('--script', '/page-script.txt');
  var extra = (params.get('args') || '').trim();
  if (extra) {
    args = args.concat(extra.match(/"[^"]*"|\S+/g).map(function (word) {
      return word.length > 1 && word[0] === '"' && word[word.length - 1] === '"' ? word.slice(1, -1) : word;
    }));
  }

  function logLine(text) {
    if (/^error: /.test(text)) console.error(text);
    else if (/^warning: /.test(text)) console.warn(text);
    else console.log(text);
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: logLine,
    printErr: logLine,
    preRun: [function () {
      if (script !== null) FS.writeFile('/page-script.txt', script.split(';').join('\n'));
    }],
    onRuntimeInitialized: function () { loading.hidden = true; canvas.focus(); },
    // Called by the app's main loop: its first frame is drawn; a run with a limit ended.
    onFirstFrame: function () { window.funfairFirstFrameMs = performance.now(); },
    onAppExit: function (code) {
      window.funfairExitCode = code;
      if (code !== 0 && window.funfairFirstFrameMs === undefined)
        showMessage('Funfair stopped before its first frame (exit code ' + code + '): the console says why.');
    },
  };
  window.addEventListener('pointerdown', function () { canvas.focus(); });

  function setProgress(done, total) {
    if (total > 0) progress.style.width = Math.min(100, 100 * done / total).toFixed(1) + '%';
    statusLine.textContent = 'Loading ' + (done / 1048576).toFixed(1) + ' MB' +
                             (total > 0 ? ' of ' + (total / 1048576).toFixed(1) + ' MB' : '');
  }

  // The wasm is most of the download: fetched here to show its progress.
  fetch('funfair.wasm').then(function (response) {
    if (!response.ok) throw new Error('funfair.wasm: HTTP ' + response.status);
    var total = Number(response.headers.get('Content-Length')) || 0;
    var reader = response.body.getReader();
    var chunks = [], done = 0;
    function pump() {
      return reader.read().then(function (step) {
        if (step.done) return;
        chunks.push(step.value);
        done += step.value.length;
        setProgress(done, total);
        return pump();
      });
    }
    return pump().then(function () {
      var bytes = new Uint8Array(done), at = 0;
      chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
      return bytes.buffer;
    });
  }).then(function (wasm) {
    Module.wasmBinary = wasm;
    statusLine.textContent = 'Starting';
    var tag = document.createElement('script');
    tag.src = 'funfair.js';
    document.body.appendChild(tag);
  }).catch(function (error) {
    showMessage('Funfair could not be loaded: ' + error.message);
    console.error('error: ' + error.message);
  });
})();
