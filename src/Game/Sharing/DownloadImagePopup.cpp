/*
 * Sells the saving of one picture, for a rewarded ad or for coins. Both offers check for a picture
 * and a free popup, lock the buttons with SetBusy, then share SaveImage, which shows the overlay,
 * waits, saves and closes the popup before it reports the result. The ad or the charge comes only
 * after that report, so m_isBusy can outlast the popup's closing.
 */
#include "Game/Sharing/DownloadImagePopup.h"

#include "Engine/Tasks/Task.h"
#include "Game/Coins/StoreView.h"
#include "Game/Coins/Wallet.h"
#include "Game/Common/GameConfig.h"
#include "Game/Sharing/SaveTextureOnDevice.h"
#include "Game/Shell/LoadingAnim.h"
#include "Game/Shell/Toast.h"
#include "Game/Shell/ViewManager.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

namespace Halvane::Quillory {

namespace {

constexpr float k_toastSeconds = 2.5f;

void ShowToast(const std::string& message) {
    Toast::Show(message, k_toastSeconds, true);
}

// Waits in real time, then saves; the wait is the popup's, so a closed scene drops it.
Engine::Task SaveAfterDelay(std::shared_ptr<Engine::Texture> texture, std::string imageName,
                            std::function<void(bool)> onSaved) {
    Engine::WaitCondition delay =
        Engine::WaitSecondsRealtime(DownloadImagePopup::k_saveDelaySeconds);
    co_await delay;
    // The texture and name are by-value parameters, so the coroutine keeps its own copies through
    // the wait, even if SetData replaces the popup's picture.
    SaveTextureOnDevice::SaveTexture(texture, imageName, std::move(onSaved));
}

} // namespace

int DownloadImagePopup::Price() {
    return GameConfig::Current().CostDownloadImage;
}

void DownloadImagePopup::Start() {
    DefaultPopup::Start();
    Listen(m_parts.downloadButton->Clicked, [this] { WatchAdToDownload(); });
    Listen(m_parts.useCoinButton->Clicked, [this] { UseCoinToDownload(); });
    Listen(m_parts.storeButton->Clicked, [this] { OpenStore(); });
}

void DownloadImagePopup::SetData(const GalleryPicture& picture) {
    m_texture = picture.texture;
    m_imageName = picture.fileName;
    m_parts.image->SetTexture(m_texture);
    m_parts.costText->SetText(std::to_string(Price()));
    // Not simply true: the popup may be opened again while the video of an earlier save is still
    // running, and the offers must stay locked until then.
    SetButtonsInteractable(!m_isBusy);
}

void DownloadImagePopup::SetButtonsInteractable(bool interactable) {
    m_parts.downloadButton->SetInteractable(interactable);
    m_parts.useCoinButton->SetInteractable(interactable);
}

void DownloadImagePopup::OpenStore() {
    Close({});
    LeftForStore().Raise();
    if (auto* manager = ViewManager::Instance())
        manager->OpenIndependently<StoreView>();
}

Engine::Event<>& DownloadImagePopup::LeftForStore() {
    // One event shared by all callers, created on the first call, so listeners can subscribe
    // before any popup exists.
    static Engine::Event<> s_leftForStore;
    return s_leftForStore;
}

void DownloadImagePopup::SetBusy(bool busy) {
    m_isBusy = busy;
    SetButtonsInteractable(!busy);
}

void DownloadImagePopup::SaveImage(std::function<void(bool success)> onCompleted) {
    if (auto* loading = LoadingAnim::Instance())
        loading->Show();
    // Holds a Ref, tested before use, because the popup may be gone when the gallery answers. The
    // overlay is hidden and onCompleted called either way.
    auto onSaved = [self = Engine::Ref<DownloadImagePopup>(this),
                    onCompleted = std::move(onCompleted)](bool success) {
        if (auto* loading = LoadingAnim::Instance())
            loading->Hide();
        if (self)
            self->Close({});
        onCompleted(success);
    };
    Engine::StartTask(this, SaveAfterDelay(m_texture, m_imageName, std::move(onSaved)));
}

void DownloadImagePopup::WatchAdToDownload() {
    if (!m_texture || m_isBusy)
        return;
    auto* rewarded = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    // Availability is checked before locking and saving, so a missing ad costs the player nothing
    // but a toast.
    if (!rewarded || !rewarded->IsAdAvailable()) {
        ShowToast(Toast::String_RewardAdLoading());
        return;
    }
    // Locked from the press until the video is over.
    SetBusy(true);
    SaveImage([self = Engine::Ref<DownloadImagePopup>(this)](bool success) {
        auto unlock = [self] {
            if (self)
                self->SetBusy(false);
        };
        // Fetched again instead of captured, since the save has taken time and the earlier pointer
        // may no longer hold.
        auto* unit = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
        if (!success || !unit) {
            if (!success)
                ShowToast(Toast::String_ErrorWhenSavingImageToDevice());
            // No video will run on this path, so the lock must be released here; otherwise both
            // offers would stay disabled.
            unlock();
            return;
        }
        // The picture stays saved whether or not the video is watched to its end.
        unit->ShowAd([] { ShowToast(Toast::String_ImageSavedToDevice()); }, unlock);
    });
}

void DownloadImagePopup::UseCoinToDownload() {
    if (!m_texture || m_isBusy)
        return;
    // A balance equal to the price is enough: at a price of 50, 50 coins go on to the save, while
    // 49 lead to the store.
    if (Wallet::Balance() < Price()) {
        ShowToast(Toast::String_NotEnoughCoin());
        OpenStore();
        return;
    }
    SetBusy(true);
    SaveImage([self = Engine::Ref<DownloadImagePopup>(this)](bool success) {
        if (self)
            self->SetBusy(false);
        if (!success) {
            ShowToast(Toast::String_ErrorWhenSavingImageToDevice());
            return;
        }
        // Charged only here, after the failure branch has returned, so a failed save leaves the
        // balance untouched.
        Wallet::TrySpend(Price());
        ShowToast(Toast::String_ImageSavedToDevice());
    });
}

} // namespace Halvane::Quillory
