#include "Engine/Services/Desktop/SdlLinkOpener.h"

#include "Engine/Core/Log.h"
#include "Support/SystemOpenerStandIn.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkOpenerTest, OnlyAbsoluteLinksCount) {
    struct Case {
        const char* url;
        bool absolute;
    };
    // A scheme begins with a letter and may contain a plus sign, so git+ssh passes and 1http does
    // not. A raw space or line break spoils the link, while the escapes %20 and %0A are fine.
    const Case cases[] = {
        {"https://example.org/a?b=c", true},
        {"mailto:help@example.org?subject=Hi%20there&body=a%0Ab", true},
        {"market://details?id=org.example", true},
        {"git+ssh://host/x", true},
        {"", false},
        {"--help", false},
        {"/etc/passwd", false},
        {"relative/page.html", false},
        {"1http://x", false},
        {"ht tp://x", false},
        {"https://example.org/\nrm", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::LinkOpener::IsAbsoluteUrl(c.url), c.absolute) << c.url;
}

TEST(LinkOpenerTest, OnlyTheSchemesTheGameUsesAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared whole and without regard to case: HTTP passes, httpx does not. The
    // market link is absolute, yet still refused here.
    const Case cases[] = {
        {"https://example.org/a?b=c", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"smb://server/share", false},
        {"market://details?id=org.example", false},
        {"javascript:alert(1)", false},
        {"httpx://example.org", false},
        {"/etc/passwd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::LinkOpener::IsAllowedUrl(c.url), c.allowed) << c.url;
}

TEST(LinkOpenerTest, HandsTheLinkToTheSystemOpener) {
    ServiceTests::ServiceTestFolder folder;
    // Declared after the folder it uses, so it is gone before the folder is.
    ServiceTests::SystemOpenerStandIn opener(folder);

    Engine::SdlLinkOpener links;
    const std::string mail = "mailto:help@example.org?subject=Quillory%20-%20Android&body=Hi%0A";
    EXPECT_TRUE(links.OpenUrl(mail));
    Engine::LogCapture log;
    EXPECT_FALSE(links.OpenUrl("--version"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Not a link"), 1);
    // Refused before the system's opener sees it: the record below holds the mail link only.
    EXPECT_FALSE(links.OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "only http, https and mailto"), 1);
    // The link must arrive unchanged, with its escapes and the ampersand intact.
    EXPECT_EQ(opener.Opened(), mail);
}

} // namespace
