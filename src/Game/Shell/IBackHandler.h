#pragma once
// What Escape (the keyboard's way back, BackOnEscape) asks of the screen on top: an open popup
// closes as its close button would; a view goes back.
namespace Halvane::Quillory {

class IBackHandler {
public:
    virtual ~IBackHandler() = default;
    // True when this screen took the request (also when it cannot act on it just now, as while
    // it animates); false when it is not shown, and the screen below is asked.
    virtual bool GoBack() = 0;
};

} // namespace Halvane::Quillory
