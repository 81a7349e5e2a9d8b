/*
 * Builds the victory screen: a top bar with the home button, the postcard with the picture, a save
 * pill and the Next button. The postcard, the picture inside it, the save options and Next have
 * separate canvas groups, so the view can bring them in one after another. The picture starts
 * without a texture over a spinner, and both are handed to the view. The view component is added
 * last, with all of these as its parts.
 */
#include "Scenes/Rewards/VictoryTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RawImage.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/TopBar.h"
#include "Tessivar/ImageRequester/ImageGarbageCollector.h"

namespace Halvane::Quillory {

namespace {

using Engine::LocalizedString;
using Engine::Object;
namespace Palette = Style::Palette;

// The postcard is a square of this side, so with the border on both sides the picture measures 880
// - 64 = 816.
constexpr float k_card = 880;
constexpr float k_frame = 32; // the postcard's white border

} // namespace

VictoryView* VictoryTemplate::Create(Object* parent) {
    Kit::ViewFrame view(parent, "VictoryView");
    Object* root = view.Root();

    Kit::TopBar topBar(root, Style::TopBar::TallHeight);
    Engine::Button* home = topBar.StartButton("Home", Icons::Home);
    topBar.Title("Title", LocalizedString("Rewards", "victoryTitle"),
                 Engine::HorizontalAlignment::Center);

    // Centred, so that the postcard grows from its middle.
    Object* hold = Kit::Node(root, "Postcard", Place::Middle(0, -278, k_card, k_card));
    // This group fades the whole postcard, while the one on the picture fades only the picture and
    // leaves the card and spinner visible.
    auto* holdFade = hold->AddComponent<Engine::CanvasGroup>();
    Object* card = Kit::Card(hold, "Card", Place::Fill());
    // The spinner is made before the picture and so lies under it, in the middle of the card.
    Object* loading = Kit::Spinner(card, Place::Middle(0, 0, 140, 140));
    Object* pictureObject = Kit::Node(card, "Picture", Place::Fill(k_frame));
    auto* imageFade = pictureObject->AddComponent<Engine::CanvasGroup>();
    auto* picture = pictureObject->AddComponent<Engine::RawImage>();
    picture->raycastTarget = false;
    pictureObject->AddComponent<Tessivar::ImageRequester::ImageGarbageCollector>();

    // Offsets count down from the screen's middle. The postcard ends at -278 + 440 = 162 and this
    // block starts at 280 - 70 = 210, which leaves 48 between them.
    Object* options = Kit::Node(root, "Options", Place::Middle(0, 280, 420, 140));
    auto* optionsFade = options->AddComponent<Engine::CanvasGroup>();
    Engine::Button* save =
        Kit::PillButton(options, "Save", Place::Middle(0, 0, 420, 140),
                        LocalizedString("Rewards", "savePicture"), Kit::Tone::Secondary);
    Kit::PillIcon(save, Icons::Download);
    // The download component sits on the save button's own object, and the view gets this
    // component instead of the button.
    auto* download = save->GetObject()->AddComponent<DownloadImageButton>();

    Engine::Button* next =
        Kit::PillButton(root, "Next", Place::Middle(0, 600, 620, Style::PillHeight::Lead),
                        LocalizedString("Rewards", "next"));
    auto* nextFade = next->GetObject()->AddComponent<Engine::CanvasGroup>();

    return view.Add<VictoryView>(VictoryView::Parts{.frame = view.parts,
                                                    .imageHoldFade = holdFade,
                                                    .optionsFade = optionsFade,
                                                    .nextVerseFade = nextFade,
                                                    .quitButton = home,
                                                    .verseImg = picture,
                                                    .loading = loading,
                                                    .imageFade = imageFade,
                                                    .downloadImageButton = download,
                                                    .nextVerseButton = next});
}

} // namespace Halvane::Quillory
