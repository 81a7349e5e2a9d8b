/*
 * Gives each test a newly installed store and cleared readers, and clears both again afterwards,
 * so that neither files nor cached results pass from one test to the next.
 */
#include "ManagerTestFixture.h"

#include "Game/Gameplace/GameConfig.h"
#include "Game/Managers/BackgroundMusicManager.h"
#include "Game/Managers/CategoryManager.h"
#include "Game/Managers/QuestionManager.h"

namespace ManagerTests {
namespace {

void ClearReaders() {
    using namespace Halvane::Quillory;
    CategoryManager::Clear();
    QuestionManager::Clear();
    BackgroundMusicManager::Clear();
    GameConfig::Clear();
}

} // namespace

ManagerTest::ManagerTest() : store(MemoryResourceStore::Install()) {
    ClearReaders();
}

ManagerTest::~ManagerTest() {
    ClearReaders();
    MemoryResourceStore::ResetStore();
}

} // namespace ManagerTests
