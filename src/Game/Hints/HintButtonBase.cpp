#include "Game/Hints/HintButtonBase.h"

#include "Game/Coins/StoreView.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"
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
    Keep(
        EventDispatcher::Subscribe(EventID::OnCoinUpdated, {this, &HintButtonBase::OnCoinUpdated}));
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
    const int coins = SaveSystem::LoadApp().Coin;
    SetShown(_costLabel, m_interactable && m_cost != 0);
    SetShown(_freeLabel, m_interactable && m_cost == 0);
    SetShown(_normalIcon, m_interactable && (coins >= m_cost || m_cost == 0));
    SetShown(_grayIcon, !m_interactable || coins < m_cost);
}

void HintButtonBase::TryUseHint() {
    if (m_cost != 0) {
        AppSaveData& app = SaveSystem::LoadApp();
        if (app.Coin < m_cost) {
            Toast::Show(Toast::String_NotEnoughCoin(), 2.5f, true);
            if (ViewManager* views = ViewManager::Instance())
                views->OpenIndependently<StoreView>();
            PlaySound(SoundId::ButtonClick);
        } else if (UseHint()) {
            app.Coin -= m_cost;
            SaveSystem::Save(app);
            EventDispatcher::PostEvent(EventID::OnCoinUpdated);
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
