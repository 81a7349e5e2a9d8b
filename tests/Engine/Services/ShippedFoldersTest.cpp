/*
 * Checks which assets, cloud storage and server folders ShippedFolders::Around derives from an
 * executable's path. Each case makes a few directories in a test folder, asks for the paths around
 * one executable and compares all three with the expected ones, everything relative to that case's
 * root.
 */
#include "Engine/Services/Desktop/ShippedFolders.h"

#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::ShippedFolders;

TEST(ShippedFoldersTest, FoundFromTheExecutablesPlace) {
    // An expected path need not exist: with the server installed alone only
    // usr/share/quillory-server is made, yet assets must still come out as usr/share/quillory.
    struct Case {
        const char* what;
        std::vector<const char*> folders; // made under a fresh root
        const char* executable;
        const char* assets;
        const char* cloudStorage;
        const char* serverFiles;
    };
    const Case cases[] = {
        {"installed",
         {"usr/share/quillory", "usr/games"},
         "usr/games/quillory",
         "usr/share/quillory",
         "usr/share/quillory-server/cloud-storage",
         "usr/share/quillory-server"},
        {"the server installed alone",
         {"usr/share/quillory-server", "usr/bin"},
         "usr/bin/quillory-server",
         "usr/share/quillory",
         "usr/share/quillory-server/cloud-storage",
         "usr/share/quillory-server"},
        {"a build's app folder",
         {"build/assets", "build/app/quillory"},
         "build/app/quillory/quillory",
         "build/assets",
         "build/cloud-storage",
         "build/assets"},
        {"a build's top folder",
         {"build/assets"},
         "build/tool",
         "build/assets",
         "build/cloud-storage",
         "build/assets"},
        {"the nearest wins",
         {"assets", "opt/share/quillory", "opt/bin"},
         "opt/bin/quillory",
         "opt/share/quillory",
         "opt/share/quillory-server/cloud-storage",
         "opt/share/quillory-server"},
    };
    for (const Case& c : cases) {
        // Built inside the loop so that directories of one case cannot decide the next, as a
        // leftover assets folder could.
        ServiceTests::ServiceTestFolder folder;
        const std::filesystem::path root = folder.Root() / "tree";
        for (const char* made : c.folders)
            std::filesystem::create_directories(root / made);
        // The executable file itself is never created, so the answer has to come from its path and
        // the directories around it.
        ShippedFolders found = ShippedFolders::Around(root / c.executable);
        EXPECT_EQ(found.assets, root / c.assets) << c.what;
        EXPECT_EQ(found.cloudStorage, root / c.cloudStorage) << c.what;
        EXPECT_EQ(found.serverFiles, root / c.serverFiles) << c.what;
    }
}

} // namespace
