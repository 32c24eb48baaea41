// Runs before the game's main in the page. The content and the bundle are preloaded at
// /content and /data; the save folder /save lives on the browser's persistent store
// (IndexedDB) and is read back before the game opens its save.
Module.pantrovaSaves = { readable: false, running: false, again: false, done: 0 };
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.PANTROVA_CONTENT_DIR = '/content';
  ENV.PANTROVA_STREAMING_DIR = '/data';
  ENV.PANTROVA_DATA_DIR = '/save';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('pantrova-save');
  FS.syncfs(true, function (err) {
    // A store that could not be read is never written in this visit: what it holds may be
    // the player's progress, and the game would overwrite it with a new player's.
    if (err) console.error('pantrova: the browser store could not be read, so this visit keeps no progress: ' + err);
    else Module.pantrovaSaves.readable = true;
    removeRunDependency('pantrova-save');
  });
});

// After each durable commit of the save: hands the save folder to the browser's store. A
// request made while one runs is carried out after it, so the last commit always lands.
Module.pantrovaPersist = function () {
  var saves = Module.pantrovaSaves;
  if (!saves.readable) return;
  if (saves.running) {
    saves.again = true;
    return;
  }
  saves.running = true;
  FS.syncfs(false, function (err) {
    saves.running = false;
    if (err) console.error('pantrova: the save could not be written to the browser store: ' + err);
    else saves.done++;
    if (saves.again) {
      saves.again = false;
      Module.pantrovaPersist();
    }
  });
};
