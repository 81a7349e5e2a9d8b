// The desktop's share: the text on the clipboard, the picture in the share folder of the data
// folder, and that folder shown by the system's opener.
#include "Engine/Services/Desktop/DesktopShareSheet.h"

#include "Engine/Services/Clipboard.h"
#include "Engine/Services/DeviceInfo.h"
#include "Support/SystemOpenerStandIn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Keeps the text in memory, so the test can read back what was shared without touching the
// desktop's clipboard.
class MemoryClipboard : public Engine::Clipboard {
public:
    bool SetText(std::string_view text) override {
        m_text = text;
        return true;
    }
    std::string Text() const override { return m_text; }

private:
    std::string m_text;
};

// Opened as binary so that the bytes compare exactly. A missing file gives an empty vector, which
// differs from the picture.
std::vector<std::uint8_t> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DesktopShareSheetTest, CopiesTheTextWritesThePictureAndShowsItsFolder) {
    ServiceTests::ServiceTestFolder folder;
    ServiceTests::SystemOpenerStandIn opener(folder);
    Engine::Clipboard::Install(std::make_unique<MemoryClipboard>());
    Engine::DesktopShareSheet sheet;
    // Only the beginning of a PNG signature and a few more bytes: the sheet is expected to write
    // what it is given unchanged.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 1, 2, 3};
    std::vector<Engine::ShareSheet::Result> results;

    // Only a plain name inside the share folder, whatever the caller passes.
    sheet.Share("A verse\nIOS: x", png, "../Image.png",
                [&](const Engine::ShareSheet::Result& r) { results.push_back(r); });

    const auto expectedFolder = Engine::DeviceInfo::Instance().PersistentDataPath() / "share";
    EXPECT_EQ(sheet.Folder(), expectedFolder);
    EXPECT_EQ(Read(expectedFolder / "Image.png"), png);
    // Where the name would have led had its leading "../" been followed.
    EXPECT_FALSE(std::filesystem::exists(expectedFolder.parent_path() / "Image.png"));
    EXPECT_EQ(Engine::Clipboard::Instance().Text(), "A verse\nIOS: x");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].name, "Completed");
    EXPECT_EQ(opener.Opened(), Engine::DesktopShareSheet::FolderUrl(expectedFolder));

    // Nothing usable as a file name is left of "..", so the call throws.
    EXPECT_THROW(sheet.Share("x", png, "..", {}), std::runtime_error);
}

TEST(DesktopShareSheetTest, TheFolderLinkEscapesWhatAFileLinkCannotHold) {
    // Slashes stay as they are. The í is two bytes in UTF-8 and becomes %C3%AD, and a bare # would
    // start a fragment and cut the path short.
    EXPECT_EQ(Engine::DesktopShareSheet::FolderUrl("/home/ana maría/.local/share#1"),
              "file:///home/ana%20mar%C3%ADa/.local/share%231");
}

} // namespace
