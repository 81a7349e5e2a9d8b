/*
 * Passes both calls straight to the page's script, which does the storing and remembers whether it
 * worked.
 */
#include "Engine/Services/Web/PersistentFolder.h"

extern "C" {
// PersistentFolder.js
void quillory_persistent_sync();
int quillory_persistent_kept();
}

namespace Engine {

void PersistentFolder::Sync() {
    quillory_persistent_sync();
}

bool PersistentFolder::IsKept() {
    return quillory_persistent_kept() != 0;
}

} // namespace Engine
