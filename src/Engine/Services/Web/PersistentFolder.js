// The browser's side of PersistentFolder.cpp; the folder is mounted by PersistentFolder.pre.js.
addToLibrary({
  quillory_persistent_sync__deps: ['$FS', '$IDBFS'],
  quillory_persistent_sync: () => {
    const state = Module.quilloryPersistence;
    if (!state || !state.kept) return;
    if (state.writing) {
      state.again = true;
      return;
    }
    state.writing = true;
    FS.syncfs(false, (error) => {
      state.writing = false;
      if (error) {
        state.kept = false;
        console.warn('The progress cannot be kept in this browser:', error);
        return;
      }
      if (state.again) {
        state.again = false;
        _quillory_persistent_sync();
      }
    });
  },
  quillory_persistent_kept: () => (Module.quilloryPersistence && Module.quilloryPersistence.kept ? 1 : 0),
});
