#pragma once
// The Bible texts installed as SWORD modules (Debian's sword-text-* packages), read through
// libsword. Only the main thread uses it: libsword is not safe across threads.
#include "VerseReference.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace sword {
class SWMgr;
}

namespace Halvane::Quillory::Content {

class BibleLibrary {
public:
    BibleLibrary();
    ~BibleLibrary();
    BibleLibrary(const BibleLibrary&) = delete;
    BibleLibrary& operator=(const BibleLibrary&) = delete;

    // Throws std::runtime_error naming the Debian package when the module is not installed.
    void Require(const std::string& module, const std::string& package) const;

    // Throws std::invalid_argument unless every verse of the reference is in the module's
    // versification (a misspelt book, a chapter or verse beyond its end).
    void Validate(const std::string& module, const VerseReference& reference) const;

    // The entry of verse number `verse` of the reference's chapter as stored (OSIS markup; empty
    // when the module leaves the verse out), or none when the chapter has no such verse.
    std::optional<std::string> RawVerse(const std::string& module, const VerseReference& chapter,
                                        int verse) const;

    // The reference with the book named in the language: "Juan 3:16" for "John 3:16" in "es".
    std::string LocalizedReference(const VerseReference& reference,
                                   const std::string& languageCode) const;

private:
    std::unique_ptr<sword::SWMgr> m_manager;
};

} // namespace Halvane::Quillory::Content
