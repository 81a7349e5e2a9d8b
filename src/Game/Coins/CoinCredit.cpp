#include "Game/Coins/CoinCredit.h"

#include "Game/Coins/CoinAnim.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void CoinCredit::Credit(std::int32_t coins, std::function<void()> afterShower) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.Coin += coins;
    SaveSystem::Save(app);
    EventDispatcher::PostEvent(EventID::OnCoinUpdated);
    auto* views = ViewManager::Instance();
    if (!views || !views->GetView<CoinAnim>()) {
        if (afterShower)
            afterShower();
        return;
    }
    views->OpenIndependently<CoinAnim>([afterShower = std::move(afterShower)]() mutable {
        if (auto* manager = ViewManager::Instance())
            manager->CloseIndependently<CoinAnim>(std::move(afterShower));
    });
}

} // namespace Halvane::Quillory
