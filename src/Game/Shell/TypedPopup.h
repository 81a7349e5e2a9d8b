#pragma once
// A popup that shows data of one type T, handed to it as it opens: it never opens with what an
// earlier opening left. Opening it without data, or with data of another type (even one that
// would convert), does not compile:
//
//   class UnlockBackgroundPopup : public TypedPopup<UnlockBackgroundPopup, Background> {
//       void SetData(const Background& background) override { ... }
//   };
//   UnlockBackgroundPopup::Instance()->Open(background, {});
#include "Game/Shell/DefaultPopup.h"

#include <utility>

namespace Halvane::Quillory {

template <class P, class T> class TypedPopup : public DefaultPopup<P> {
public:
    using Callback = typename DefaultPopup<P>::Callback;
    using DefaultPopup<P>::DefaultPopup;

    // Shows data, then opens; onAnimCompleted runs once the popup takes touches.
    void Open(const T& data, Callback onAnimCompleted) {
        SetData(data);
        this->Open(std::move(onAnimCompleted));
    }
    template <class D> void Open(const D& data, Callback onAnimCompleted) = delete;

protected:
    virtual void SetData(const T& data) = 0;

private:
    // Opened only with its data.
    using DefaultPopup<P>::Open;
    using DefaultPopup<P>::OpenWithClosingCallback;
};

} // namespace Halvane::Quillory
