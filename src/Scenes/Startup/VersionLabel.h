#pragma once
// The app's version in small text at the bottom of the screen.
namespace Engine {
class Object;
}

namespace Halvane::Quillory::VersionLabel {

void Create(Engine::Object* parent);

} // namespace Halvane::Quillory::VersionLabel
