#pragma once
// The Bible texts installed as SWORD modules (Debian's sword-text-* packages), read through
// libsword. Only the main thread uses it: libsword is not safe across threads.
#include <memory>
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

    // The verse entry as stored (OSIS markup). Throws std::invalid_argument when the reference
    // is not one verse written with the English book name ("Psalms 23:1"), and
    // std::runtime_error when the module has no text for it.
    std::string RawVerse(const std::string& module, const std::string& reference) const;

    // The reference with the book named in the language: "Juan 3:16" for "John 3:16" in "es".
    std::string LocalizedReference(const std::string& reference,
                                   const std::string& languageCode) const;

private:
    std::unique_ptr<sword::SWMgr> m_manager;
};

} // namespace Halvane::Quillory::Content
