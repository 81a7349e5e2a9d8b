#include "Game/Backgrounds/UnlockBackgroundPopup.h"

#include "Game/Backgrounds/BackgroundManager.h"
#include "Game/Common/GameConfig.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"
#include "Game/Shell/Toast.h"

namespace Halvane::Quillory {

void UnlockBackgroundPopup::Awake() {
    DefaultPopup::Awake();
    if (okButton)
        Listen(okButton->Clicked, [this] { UnlockBackground(); });
    // The price as it stands when the popup is made.
    if (askText)
        askText->SetVariable("amount", GameConfig::Current().CostUnlockBackground);
}

void UnlockBackgroundPopup::SetBackground(const Background& background) {
    m_background = background;
    if (preview)
        preview->SetSprite(background.Sprite());
}

void UnlockBackgroundPopup::UnlockBackground() {
    auto* manager = BackgroundManager::Instance();
    if (!m_background || (manager && manager->CurrentBackgroudId() == m_background->Id()))
        return;
    AppSaveData& app = SaveSystem::LoadApp();
    const int cost = GameConfig::Current().CostUnlockBackground;
    if (app.Coin < cost) {
        Toast::Show(Toast::String_NotEnoughCoin(), 2.5f, true);
        if (openCoinStore)
            openCoinStore();
    } else {
        // Paid for and owned before it is shown: whatever happens while it is put on screen,
        // the player never has it selected without having paid, nor paid without owning it.
        app.Coin -= cost;
        app.OwnedBackgroundIds.Add(m_background->Id());
        SaveSystem::Save(app);
        EventDispatcher::PostEvent(EventID::OnCoinUpdated);
        if (manager)
            manager->SetBackground(*m_background, true);
    }
    QuitPopup();
}

} // namespace Halvane::Quillory
