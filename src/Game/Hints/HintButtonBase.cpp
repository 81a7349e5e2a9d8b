#include "Game/Hints/HintButtonBase.h"

#include "Game/Coins/StoreView.h"
#include "Game/Coins/Wallet.h"
#include "Game/Shell/Toast.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Sound/SoundManager.h"

#include <string>

namespace Halvane::Quillory {

namespace {
void SetShown(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
} // namespace

void HintButtonBase::Awake() {
    if (Engine::Button* button = _button.Get())
        Listen(button->Clicked, [this] { TryUseHint(); });
    Listen(Wallet::Changed, [this](int balance) { ShowLook(balance); });
    SetInteractable(m_interactable);
}

void HintButtonBase::SetCost(int cost) {
    m_cost = cost;
    if (_costText)
        _costText->SetText(std::to_string(cost));
    UpdateUI();
}

void HintButtonBase::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (_button)
        _button->SetInteractable(interactable);
    UpdateUI();
}

void HintButtonBase::UpdateUI() {
    ShowLook(Wallet::Balance());
}

void HintButtonBase::ShowLook(int coins) {
    SetShown(_costLabel, m_interactable && m_cost != 0);
    SetShown(_freeLabel, m_interactable && m_cost == 0);
    SetShown(_normalIcon, m_interactable && (coins >= m_cost || m_cost == 0));
    SetShown(_grayIcon, !m_interactable || coins < m_cost);
}

void HintButtonBase::TryUseHint() {
    if (m_cost != 0) {
        if (Wallet::Balance() < m_cost) {
            Toast::Show(Toast::String_NotEnoughCoin(), 2.5f, true);
            if (ViewManager* views = ViewManager::Instance())
                views->OpenIndependently<StoreView>();
            PlaySound(SoundId::ButtonClick);
        } else if (UseHint()) {
            Wallet::TrySpend(m_cost);
            Used.Raise();
        }
    } else if (UseHint()) {
        Used.Raise();
    }
    UpdateUI();
}

void HintButtonBase::PlaySound(SoundId sound) const {
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(sound, this);
}

} // namespace Halvane::Quillory
