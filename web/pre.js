// Part of funfair.js (emscripten's --pre-js): the data folder /data lives on the
// browser's storage (IndexedDB). It is read before main runs; after every write to
// the preference store the folder is written back, once per burst of writes, so a
// reload of the page keeps what the app had stored.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('funfair-data');
  FS.syncfs(true, function (error) {
    if (error) err('warning: the stored data could not be read (' + error + '); starting with defaults');
    removeRunDependency('funfair-data');
  });

  var syncing = false, dirty = false;
  function persist() {
    if (syncing) { dirty = true; return; }
    syncing = true;
    dirty = false;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) err('warning: the stored data could not be written (' + error + ')');
      if (dirty) persist();
    });
  }
  // True when every write so far has reached the browser's storage.
  Module['dataStored'] = function () { return !syncing && !dirty; };
  var write = FS.write;
  FS.write = function (stream) {
    var written = write.apply(FS, arguments);
    if (stream.path && stream.path.indexOf('/data/prefs.db') === 0 && !dirty) {
      dirty = true;
      setTimeout(persist, 0);  // after the store's write has completed
    }
    return written;
  };
});
