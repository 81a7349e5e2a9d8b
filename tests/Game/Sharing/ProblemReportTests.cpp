// The problem report's e-mail: its fixed lines, with and without a level on the board, and a
// link that carries any text to the mail program unchanged.
#include "Game/Sharing/ProblemReport.h"

#include "Engine/Services/DeviceInfo.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace Halvane::Quillory;

namespace {

// What a mail program reads back from an escaped part of the link.
std::string Unescape(const std::string& escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i)
        if (escaped[i] == '%' && i + 2 < escaped.size()) {
            text += char(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += escaped[i];
        }
    return text;
}

struct ProblemReportTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    ProblemReportTest() {
        SaveSystem::UnloadApp();
        SaveSystem::LoadApp().TranslationCode = "es-rv1909";
    }
    ~ProblemReportTest() override { SaveSystem::UnloadApp(); }
    static std::string Fixed() {
        const Engine::DeviceInfo& d = Engine::DeviceInfo::Instance();
        return "--------\nGame: " + d.ProductName() + "\nVersion: " + d.Version() +
               "\nOS: " + d.OperatingSystem() + "\nModel: " + d.DeviceModel() +
               "\nLanguageCode: es-rv1909\n";
    }
};

} // namespace

TEST_F(ProblemReportTest, TheBodyCarriesTheMessageThenTheGameDeviceAndLevel) {
    // From the main menu: no level lines; an empty message still leaves its empty line.
    EXPECT_EQ(ProblemReport::Body("", nullptr), "\n\n" + Fixed() + "--------\n\n");
    LevelInfo level;
    level.CategoryId = "love";
    level.FormattedQuestion = "Love is {0} and is {1}";
    level.Author = "1 Corinthians 13:4";
    EXPECT_EQ(ProblemReport::Body("A word is wrong", &level),
              "A word is wrong\n\n" + Fixed() +
                  "CategoryID: love\nQuestion: Love is {0} and is {1}\nAuthor: 1 Corinthians "
                  "13:4\n--------\n\n");
    EXPECT_EQ(ProblemReport::Subject(), Engine::DeviceInfo::Instance().ProductName() +
                                            " - Android - Support (v" +
                                            Engine::DeviceInfo::Instance().Version() + ")");
}

TEST_F(ProblemReportTest, TheLinkCarriesAwkwardTextsIntact) {
    const std::string subject = "Quillory - Android - Support (v1.0.0)";
    const std::string body = "Tom & Jerry? #1 \"hi\" 100% +1\nJosé: «¿Por qué?» ñ 🙏\r\n";
    const std::string link = ProblemReport::MailtoLink("help@quillory.example", subject, body);
    const std::string start = "mailto:help@quillory.example?subject=";
    ASSERT_EQ(link.rfind(start, 0), 0u);
    const std::size_t bodyAt = link.find("&body=");
    ASSERT_NE(bodyAt, std::string::npos);
    const std::string escapedSubject = link.substr(start.size(), bodyAt - start.size());
    const std::string escapedBody = link.substr(bodyAt + 6);
    // Nothing in the escaped parts could end or split them, or be read as anything else.
    for (const std::string& part : {escapedSubject, escapedBody})
        for (char c : part)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '%' || c == '-' ||
                        c == '.' || c == '_' || c == '~')
                << c;
    EXPECT_EQ(Unescape(escapedSubject), subject);
    EXPECT_EQ(Unescape(escapedBody), body);
    EXPECT_EQ(ProblemReport::EscapeDataString("a b&c?d#e\nf+g/h=é~"),
              "a%20b%26c%3Fd%23e%0Af%2Bg%2Fh%3D%C3%A9~");
}
