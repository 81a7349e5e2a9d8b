/*
 * Runs a hint button from click to payment. Awake ties it to clicks, the wallet and the board's
 * events; a level load stores the state, readies the subclass and only then enables the button. A
 * change of price, balance or enabled state ends in ShowLook, which redraws both chips and both
 * icons from m_cost, m_interactable and the balance.
 */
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
    if (Engine::Button* button = m_parts.button.Get())
        Listen(button->Clicked, [this] { TryUseHint(); });
    Listen(Wallet::Changed, [this](int balance) { ShowLook(balance); });
    SetInteractable(m_interactable);
    if (GameplaceEventsHandler* events = m_parts.eventsHandler.Get()) {
        events->ListenGameLoaded(*this, [this](const std::shared_ptr<GameplaceState>& state) {
            m_currentState = state;
            OnLevelLoaded(*state);
            // Comes after OnLevelLoaded, so it overrules a subclass that turned the button off
            // there.
            SetInteractable(true);
        });
        Listen(events->OnAnswerCorrect, [this](int index) { OnWordFound(index); });
    }
}

void HintButtonBase::SetCost(int cost) {
    m_cost = cost;
    if (m_parts.costText)
        m_parts.costText->SetText(std::to_string(cost));
    UpdateUI();
}

void HintButtonBase::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (m_parts.button)
        m_parts.button->SetInteractable(interactable);
    UpdateUI();
}

void HintButtonBase::UpdateUI() {
    ShowLook(Wallet::Balance());
}

void HintButtonBase::ShowLook(int balance) {
    SetShown(m_parts.costLabel, m_interactable && m_cost != 0);
    SetShown(m_parts.freeLabel, m_interactable && m_cost == 0);
    // Too few coins only grey the icon: at price 50 and balance 40 the button still takes clicks,
    // which is how the player reaches the store.
    SetShown(m_parts.normalIcon, m_interactable && (balance >= m_cost || m_cost == 0));
    SetShown(m_parts.grayIcon, !m_interactable || balance < m_cost);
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
