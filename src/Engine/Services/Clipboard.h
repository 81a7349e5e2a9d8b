#pragma once
// The system's clipboard for text. Tests install their own to read what was copied.
#include "Engine/Services/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Clipboard : public Service<Clipboard> {
public:
    virtual ~Clipboard() = default;
    static std::unique_ptr<Clipboard> CreateDefault();

    // True when the text is on the clipboard.
    virtual bool SetText(std::string_view text) = 0;
    // What the clipboard holds as text; empty when it holds none.
    virtual std::string Text() const = 0;
};

} // namespace Engine
