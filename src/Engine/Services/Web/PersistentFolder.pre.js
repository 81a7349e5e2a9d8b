// Before the game starts: the persistent data folder mounted on IndexedDB and read back from it
// (PersistentFolder.h). Without IndexedDB the game starts all the same, with the folder in memory.
Module.preRun = [].concat(Module.preRun || [], () => {
  const folder = '/data';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  Module.quilloryPersistence = { kept: true, writing: false, again: false };
  addRunDependency('quillory-persistent-folder');
  try {
    FS.syncfs(true, (error) => {
      if (error) Module.quilloryPersistence.kept = false;
      removeRunDependency('quillory-persistent-folder');
    });
  } catch (error) {
    Module.quilloryPersistence.kept = false;
    removeRunDependency('quillory-persistent-folder');
  }
  // A hidden page may be closed without another word: what it shows is written out first.
  const writeOut = () => Module._quillory_persistent_sync && _quillory_persistent_sync();
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState == 'hidden') writeOut();
  });
  window.addEventListener('pagehide', writeOut);
});
