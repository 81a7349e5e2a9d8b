#pragma once
// When a button companion reacts: as the finger goes down, or once the click completes.

namespace Halvane::Quillory {

enum class MethodCall { OnDown = 0, OnClick = 1 };

} // namespace Halvane::Quillory
