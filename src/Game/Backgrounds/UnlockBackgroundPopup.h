#pragma once
// Offers a locked background for coins. With enough coins it is paid for, owned and put on
// screen; with too few the not-enough-coins toast shows and the coin store opens.
#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/UI/Image.h"
#include "Game/Backgrounds/Background.h"
#include "Game/Shell/TypedPopup.h"

#include <functional>
#include <optional>

namespace Halvane::Quillory {

// Its data: the background it offers.
class UnlockBackgroundPopup : public TypedPopup<UnlockBackgroundPopup, Background> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::LocalizedText> askText; // with the variable "amount"
        Engine::Ref<Engine::Button> okButton;
        Engine::Ref<Engine::Image> preview;  // shows the offered background
        std::function<void()> openCoinStore; // what the game has of a coin store
    };
    explicit UnlockBackgroundPopup(Parts parts)
        : TypedPopup(parts.frame), m_parts(std::move(parts)) {}

    const std::optional<Background>& Offered() const { return m_background; }
    // The OK button.
    void UnlockBackground();

protected:
    void Awake() override;
    void SetData(const Background& background) override;

private:
    const Parts m_parts;
    std::optional<Background> m_background;
};

} // namespace Halvane::Quillory
