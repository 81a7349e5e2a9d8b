#pragma once
// The puzzle view as the game builds it, with its row of hint buttons, the coin store and the
// toast, on a 1080 × 1920 screen (canvas units are screen points), with the game's built assets
// and a fresh data folder. Sounds are written down instead of played. Levels are the shipped
// ones; a test that needs a particular layout makes its own.
//
// By default a player who has solved many levels (every button shown at its price, no
// tutorial); a test of the tutorial sets the count it needs before opening a level.
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/UISystem.h"
#include "Game/Board/GameplaceView.h"
#include "Game/Board/HintDotSpawner.h"
#include "Game/Coins/StoreView.h"
#include "Game/Puzzle/LevelAsset.h"
#include "Game/Shell/Toast.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HintTests {

using Halvane::Quillory::LetterComponent;
using Halvane::Quillory::LevelAsset;
using Halvane::Quillory::Vector2Int;

class HintTest : public ::testing::Test {
protected:
    // drawn: frames are drawn by the headless renderer (for tests that look at pixels).
    explicit HintTest(bool drawn = false);
    ~HintTest() override;

    // Level index of the first category in the translation, as shipped.
    static LevelAsset Shipped(int index, const std::string& translation = "en-kjv");
    // Hands the level to the view, opens it and waits until it takes touches.
    void Open(const LevelAsset& level);

    static void SetCoins(int coins);
    static int Coins();
    static void SetTotalSolved(int count);

    // A press and release on the button's face, as a finger does it.
    void Click(Halvane::Quillory::HintButtonBase* hint);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void DragWord(int index);

    Halvane::Quillory::GameplaceState& State() const;
    LetterComponent* Cell(Vector2Int p) const;
    Engine::Vector2 Centre(Vector2Int p) const;
    // The visible dots of the letter hint.
    std::vector<Halvane::Quillory::HintDotComponent*> Dots() const;
    std::string Quotation() const;
    // Whether the quotation shows word index marked by the letter hint in colour, or found in it.
    bool ShowsHinted(int index, Engine::Color colour) const;
    bool ShowsFound(int index, Engine::Color colour) const;
    std::string WordText(Engine::Color colour, const std::string& inner) const;
    // How far the ends of a line (its rectangle runs along it) lie from the centres of the first
    // and last letters of answer index, in screen points.
    float LineOffBy(const Engine::RectTransform& line, int answer) const;
    Engine::RectTransform& HintLine() const;
    Engine::RectTransform& FoundLine(int line) const;
    // The colour of the found line of word index (its find order in the found lines).
    Engine::Color FoundLineColour(int line) const;
    // The effects played since the last call, by name.
    std::vector<std::string> TakeSounds();

    void Frame(double seconds = 1 / 60.0) { runtime.Step(seconds); }
    void Run(double seconds, double frame = 0.05);

    ServiceTests::ServiceTestFolder folder;
    std::vector<std::string> played; // what the audio output was asked to play
    Engine::Runtime runtime;
    std::unique_ptr<Engine::HeadlessBackend> backend;
    Engine::UISystem ui;
    Engine::Object* canvas = nullptr;
    Halvane::Quillory::GameplaceView* view = nullptr;
    Halvane::Quillory::TutorialManager* tutorial = nullptr;
    Halvane::Quillory::LetterHintButton* letter = nullptr;
    Halvane::Quillory::WordHintButton* word = nullptr;
    Halvane::Quillory::WindHintButton* wind = nullptr;
    Halvane::Quillory::RotateHintButton* rotate = nullptr;
    Halvane::Quillory::Toast* toast = nullptr;
    Halvane::Quillory::StoreView* store = nullptr;
};

} // namespace HintTests
