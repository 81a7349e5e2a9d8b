#pragma once
// The objects that outlive the loading scene and serve the whole run: the sound manager with its
// two sources, the task executor and the ads manager with its units. Each
// moves to the persistent root itself; a second copy destroys itself.
namespace Halvane::Quillory::PersistentObjects {

void Create();

} // namespace Halvane::Quillory::PersistentObjects
