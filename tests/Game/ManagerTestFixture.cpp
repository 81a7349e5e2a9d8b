/*
 * Empties the caches of four readers around a test: after the memory store goes in and before it
 * comes out, so nothing read in one test reaches the next.
 */
#include "ManagerTestFixture.h"

#include "Game/Common/GameConfig.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Sound/BackgroundMusicManager.h"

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
