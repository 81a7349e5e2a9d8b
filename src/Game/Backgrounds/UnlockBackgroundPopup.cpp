#include "Game/Backgrounds/UnlockBackgroundPopup.h"

#include "Game/Backgrounds/BackgroundManager.h"
#include "Game/Coins/Wallet.h"
#include "Game/Common/GameConfig.h"
#include "Game/Shell/Toast.h"

namespace Halvane::Quillory {

void UnlockBackgroundPopup::Awake() {
    DefaultPopup::Awake();
    if (m_parts.okButton)
        Listen(m_parts.okButton->Clicked, [this] { UnlockBackground(); });
    // The price as it stands when the popup is made.
    if (m_parts.askText)
        m_parts.askText->SetVariable("amount", GameConfig::Current().CostUnlockBackground);
}

void UnlockBackgroundPopup::SetData(const Background& background) {
    m_background = background;
    if (m_parts.preview)
        m_parts.preview->SetSprite(background.Sprite());
}

void UnlockBackgroundPopup::UnlockBackground() {
    auto* manager = BackgroundManager::Instance();
    if (!m_background || (manager && manager->CurrentBackgroundId() == m_background->Id()))
        return;
    const auto own = [this](AppSaveData& app) { app.OwnedBackgroundIds.Add(m_background->Id()); };
    if (!Wallet::TrySpend(GameConfig::Current().CostUnlockBackground, own)) {
        Toast::Show(Toast::String_NotEnoughCoin(), 2.5f, true);
        if (m_parts.openCoinStore)
            m_parts.openCoinStore();
    } else if (manager) {
        // Paid for and owned, in one save, before it is shown: whatever happens while it is put
        // on screen, the player never has it selected without having paid, nor paid without
        // owning it.
        manager->SetBackground(*m_background, true);
    }
    QuitPopup();
}

} // namespace Halvane::Quillory
