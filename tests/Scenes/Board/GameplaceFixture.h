#pragma once
// The puzzle view as the game builds it, on a headless 1080 × 1920 screen (canvas units are
// screen points), with its own preference store, a language with an alphabet and the praise
// words, sounds that are written down instead of played, and a small level of three words:
//
//   C A T . .      CAT across the top, DOG down the last column, SUN down the diagonal;
//   . . . . D      the dots are free cells the load fills with X, Y, Z, Q and K.
//   S . . . O
//   . U . . G
//   . . N . .
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/AudioDevice.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Game/Ads/GameplaceInterstitialAdPlacement.h"
#include "Game/Board/CorrectLineSpawner.h"
#include "Game/Board/DragLineComponent.h"
#include "Game/Board/QuestionPanelManager.h"
#include "Game/Board/RandomColorList.h"
#include "Game/Board/SelectedLetterLabel.h"
#include "Game/Puzzle/LevelAsset.h"
#include "Game/Sound/SoundManager.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameplaceTests {

using Halvane::Quillory::LetterComponent;
using Halvane::Quillory::LevelAsset;

// An audio output that writes down the effects it is asked to play.
class RecordingAudio : public Engine::AudioDevice {
public:
    explicit RecordingAudio(std::vector<std::string>& played) : m_played(played) {}
    void PlayOneShot(SourceId, std::shared_ptr<const Engine::AudioClip> clip, bool) override {
        m_played.push_back(clip->Name());
    }
    void PlayStream(SourceId, std::shared_ptr<const Engine::AudioClip>, bool, bool) override {}
    void Stop(SourceId) override {}
    void SetMuted(SourceId, bool) override {}
    bool IsPlaying(SourceId) const override { return false; }

private:
    std::vector<std::string>& m_played;
};

// The parts of the built view that the tests look at, found in its tree.
struct BoardParts {
    explicit BoardParts(Halvane::Quillory::GameplaceView* view);
    template <class T> T* Find() const {
        return view->GetObject()->GetComponentInChildren<T>(true);
    }
    Halvane::Quillory::GameplaceView* view;
    Halvane::Quillory::GameplaceController* controller;
    Halvane::Quillory::GameplaceEventsHandler* events;
    Halvane::Quillory::GameplaceInput* input;
    Halvane::Quillory::GameplaceInterstitialAdPlacement* adPlacement;
    Halvane::Quillory::QuestionPanelManager* questionPanel;
    Halvane::Quillory::FlexibleGridLayout* layout;
    Halvane::Quillory::CorrectLineSpawner* correctLines;
    Halvane::Quillory::DragLineComponent* dragLine;
    Halvane::Quillory::SelectedLetterLabel* selectedLetters;
    Halvane::Quillory::RandomColorList* colors;
    Engine::CanvasGroup* gameInteraction;
};

class GameplaceTest : public ::testing::Test {
protected:
    GameplaceTest();
    ~GameplaceTest() override;

    static LevelAsset SmallLevel();
    // Hands the level to the view, opens it and waits until it takes touches.
    void Open(const LevelAsset& level);

    LetterComponent* Cell(int x, int y) const;
    Engine::Vector2 Centre(int x, int y) const;
    // The distance between the centres of two neighbouring cells in a row.
    float Pitch() const;
    float CellWidth() const;

    // Each pointer event in a frame of its own, as a finger sends them.
    void Press(Engine::Vector2 p);
    void MoveTo(Engine::Vector2 p);
    void Release(Engine::Vector2 p);
    // Press at the first point, move through the others, release at the last.
    void Drag(const std::vector<Engine::Vector2>& path);
    void DragCells(int x0, int y0, int x1, int y1) { Drag({Centre(x0, y0), Centre(x1, y1)}); }
    // The grid positions of the current selection.
    std::vector<Halvane::Quillory::Vector2Int> Selection() const;

    void Frame(double seconds = 1 / 60.0) { runtime.Step(seconds); }
    void Run(double seconds, double frame = 0.05);

    ServiceTests::ServiceTestFolder folder;
    std::vector<std::string> played;
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};
    Engine::Object* canvas = nullptr;
    BoardParts parts;
};

} // namespace GameplaceTests
