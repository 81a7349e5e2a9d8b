// Before the game starts: the persistent data folder mounted on IndexedDB and read back from it
// (PersistentFolder.h). Without IndexedDB, or when it does not answer within a few seconds, the game
// starts all the same with the folder in memory, and then never writes it out: a later write would
// replace the progress kept there with the empty folder.
Module.preRun = [].concat(Module.preRun || [], () => {
  const folder = '/data';
  const state = (Module.quilloryPersistence = { kept: false, writing: false, again: false });
  FS.mkdir(folder);
  addRunDependency('quillory-persistent-folder');
  let waiting = true;
  const start = (kept, why) => {
    if (!waiting) return;
    waiting = false;
    state.kept = kept;
    if (!kept) console.warn(`The progress cannot be kept in this browser (${why}): the game plays in memory.`);
    removeRunDependency('quillory-persistent-folder');
  };
  const timer = setTimeout(() => start(false, 'IndexedDB did not answer'), 10000);
  try {
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, (error) => {
      clearTimeout(timer);
      start(!error, String(error));
    });
  } catch (error) {
    clearTimeout(timer);
    start(false, String(error));
  }
  // A hidden page may be closed without another word: what it shows is written out first.
  const writeOut = () => Module._quillory_persistent_sync && _quillory_persistent_sync();
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState == 'hidden') writeOut();
  });
  window.addEventListener('pagehide', writeOut);
});
