// Runs before the game's main: the save folder is IndexedDB's (IDBFS), read in before the
// game starts, and written back when the game asks (Module.candlesPersist). Under node the
// folder is not mounted: the same build plays headless there on the memory file system.
// Under node the .wasm is read from beside this file: this emscripten would fetch() it as
// a URL, which node's fetch refuses for a path.
if (typeof process == 'object' && typeof window != 'object' && !Module['wasmBinary']) {
  Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'candles.wasm'));
}
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  if (typeof window != 'object' || typeof indexedDB == 'undefined') return;
  var folder = '/saves';  // PageSaves::kFolder
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('saves');
  FS.syncfs(true, function(error) {
    if (error) console.warn('saves: IndexedDB could not be read; progress starts fresh: ' + error);
    removeRunDependency('saves');
  });
  // One write at a time; a write asked for while one runs follows it.
  var writing = false, again = false;
  Module['candlesSaving'] = function() { return writing || again; };
  Module['candlesPersist'] = function() {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function(error) {
      writing = false;
      if (error) console.warn('saves: IndexedDB could not be written: ' + error);
      if (again) { again = false; Module['candlesPersist'](); }
    });
  };
});
