#pragma once
// The clipboard of the desktop session, through SDL (it needs SDL's video subsystem, which the
// game window starts).
#include "Engine/Services/Clipboard.h"

namespace Engine {

class SdlClipboard : public Clipboard {
public:
    bool SetText(std::string_view text) override;
    std::string Text() const override;
};

} // namespace Engine
