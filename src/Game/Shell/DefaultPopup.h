#pragma once
// The shared popup: it pops open (0.8 s: the card grows and fades in, its content follows, and
// the close button appears last) and shrinks away (0.2 s). It takes touches from the middle of
// its opening until its closing starts. A closing callback stored with OpenWithClosingCallback
// runs once, at the end of the next close.
//
//   SettingsPopup::Instance()->OpenWithClosingCallback({}, [] { ... });
//
// Its parts come with it when it is added: root->AddComponent<SettingsPopup>(frame.parts, ...).
// Its animations belong to the popup, whoever opens or closes it. Escape presses its close
// button (IBackHandler).
#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UITweens.h"
#include "Game/Shell/PopupBase.h"

#include <utility>

namespace Halvane::Quillory {

template <class T> class DefaultPopup : public PopupBase<T> {
public:
    using Callback = typename PopupBase<T>::Callback;

    explicit DefaultPopup(const PopupParts& parts) : PopupBase<T>(parts) {}

    // From the start of Open until the start of Close.
    bool IsOpening() const { return m_isOpening; }

    void Open(Callback onAnimCompleted) override {
        Engine::OwnerScope owner(this->GetObject());
        m_isOpening = true;
        this->GetObject()->SetActive(true);
        this->GetObject()->SetAsLastSibling();
        this->SetInteractable(false);
        m_anim.Kill();
        const PopupParts& frame = this->Frame();
        auto& quitTrans = frame.quitBtnFade->Transform(); // scaled as it fades in
        m_anim = Engine::NewSequence();
        m_anim.Append(Engine::TweenAlpha(*frame.fadeComponent, 1, 0.5))
            .Join(Engine::TweenScale(*frame.panelTrans, 1, 0.5)
                      .From(0.6f)
                      .SetEase(Engine::Ease::OutBack))
            .Join(Engine::TweenAlpha(*frame.bodyFade, 1, 0.2).From(0).SetDelay(0.25))
            .AppendCallback([this, onAnimCompleted = std::move(onAnimCompleted)] {
                this->SetInteractable(true);
                if (onAnimCompleted)
                    onAnimCompleted();
            })
            .Append(Engine::TweenAlpha(*frame.quitBtnFade, 1, 0.3).From(0))
            .Join(Engine::TweenScale(quitTrans, 1, 0.3).From(0.5f));
    }

    void Close(Callback onAnimCompleted) override {
        Engine::OwnerScope owner(this->GetObject());
        m_isOpening = false;
        this->SetInteractable(false);
        m_anim.Kill();
        const PopupParts& frame = this->Frame();
        m_anim = Engine::NewSequence();
        m_anim.Append(Engine::TweenAlpha(*frame.fadeComponent, 0, 0.2))
            .Join(Engine::TweenScale(*frame.panelTrans, 0.8f, 0.2))
            .Join(Engine::TweenAlpha(*frame.bodyFade, 0, 0.1))
            .AppendCallback(
                [this, onAnimCompleted = std::move(onAnimCompleted)] { Closed(onAnimCompleted); });
    }

    // Stores onPopupClosed (replacing any stored one) for the next close, then opens.
    void OpenWithClosingCallback(Callback onAnimCompleted, Callback onPopupClosed) {
        m_onPopupClosed = std::move(onPopupClosed);
        Open(std::move(onAnimCompleted));
    }

    void QuitPopup() { Close({}); }

    // Open: presses the close button once it takes touches, as a finger would.
    bool GoBack() override {
        if (!this->IsActiveAndEnabled() || !m_isOpening)
            return false;
        if (this->Interactable() && this->Frame().quitButton)
            this->Frame().quitButton->OnSubmit();
        return true;
    }

protected:
    // The creation step; popups that override it call this first.
    void Awake() override {}
    // The start step binds the close button; popups that override it call this first.
    void Start() override {
        if (const auto& quit = this->Frame().quitButton)
            this->Listen(quit->Clicked, [this] { QuitPopup(); });
    }

private:
    void Closed(const Callback& onAnimCompleted) {
        if (onAnimCompleted)
            onAnimCompleted();
        // A callback that opened the popup again called the close off: the stored closing
        // callback stays for the next close and the popup stays shown.
        if (m_isOpening)
            return;
        if (auto onPopupClosed = std::exchange(m_onPopupClosed, {}))
            onPopupClosed();
        if (!m_isOpening)
            this->GetObject()->SetActive(false);
    }

    bool m_isOpening = false;
    Engine::SequenceRef m_anim;
    Callback m_onPopupClosed;
};

} // namespace Halvane::Quillory
