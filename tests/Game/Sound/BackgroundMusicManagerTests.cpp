/*
 * Checks that the music list holds the .ogg files of its folder, named without folder or
 * extension, and is built once.
 */
#include "Game/ManagerTestFixture.h"

#include "Game/Sound/BackgroundMusicManager.h"

using Halvane::Quillory::BackgroundMusicManager;
using ManagerTests::ManagerTest;

using BackgroundMusicManagerTest = ManagerTest;

TEST_F(BackgroundMusicManagerTest, ListsTheFolderOnceInStoreOrder) {
    store.Put("Background Music/morning.ogg", "OggS");
    store.Put("Background Music/evening.ogg", "OggS");
    store.Put("Background Music/notes.txt", "not music");
    store.Put("Sounds/Hint.wav", "RIFF");

    const auto& clips = BackgroundMusicManager::GetClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->Name(), "evening");
    EXPECT_EQ(clips[1]->Name(), "morning");

    store.Put("Background Music/night.ogg", "OggS");
    // The same address and size show that the list is kept: a file added after the first call
    // doesn't appear.
    EXPECT_EQ(&BackgroundMusicManager::GetClips(), &clips);
    EXPECT_EQ(clips.size(), 2u);
}
