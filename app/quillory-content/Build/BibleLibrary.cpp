/*
 * Looks up verses and book names through libsword. References carry book names in the common form
 * ("1 John"), which is turned into libsword's form before parsing and back again for comparison or
 * display. Validate and RawVerse both go through ChapterKey, which rejects an unknown book or
 * chapter, and then check the verse number against that chapter's last verse.
 */
#include "BibleLibrary.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

namespace Halvane::Quillory::Content {
namespace {

// Book names as people write them: libsword's English names use Roman numerals ("I John")
// and a long name for the last book.
std::string CommonBookName(std::string name) {
    // The space in each prefix keeps "I " from matching "II Kings" or "Isaiah", so the order of
    // the pairs does not matter.
    for (const auto& [roman, arabic] : {std::pair{"III ", "3 "}, {"II ", "2 "}, {"I ", "1 "}}) {
        if (name.starts_with(roman))
            return arabic + name.substr(std::string_view(roman).size());
    }
    return name == "Revelation of John" ? "Revelation" : name;
}

// The inverse of CommonBookName: "3 John" becomes "III John". Each Arabic prefix is two characters
// long, hence substr(2).
std::string SwordBookName(std::string book) {
    for (const auto& [arabic, roman] : {std::pair{"1 ", "I "}, {"2 ", "II "}, {"3 ", "III "}}) {
        if (book.starts_with(arabic))
            return roman + book.substr(2);
    }
    return book == "Revelation" ? "Revelation of John" : book;
}

// The manager keeps ownership of the module, so the reference must not outlive it.
sword::SWModule& Module(sword::SWMgr& manager, const std::string& name) {
    sword::SWModule* module = manager.getModule(name.c_str());
    if (!module)
        throw std::runtime_error("the SWORD module " + name + " is not installed");
    return *module;
}

// A key of the module's versification on the reference's first verse, checked to name exactly
// the book and chapter written there: libsword would otherwise guess at misspelt books and roll
// over numbers.
std::unique_ptr<sword::VerseKey> ChapterKey(sword::SWModule& module,
                                            const VerseReference& reference) {
    // createKey hands over a new key that the caller owns. The cast is unchecked and needs a
    // module keyed by verse.
    std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey*>(module.createKey()));
    key->setIntros(false);
    // Set before the text is parsed, so that a number out of range is not carried over into
    // another chapter or book.
    key->setAutoNormalize(false);
    key->setText(
        (SwordBookName(reference.book) + " " + std::to_string(reference.chapter) + ":1").c_str());
    // The parsed name is turned back and compared with the written one, so a guess at another book
    // fails here. A reference written "I John" fails too, because the key's name comes back as "1
    // John".
    if (key->popError() || reference.book != CommonBookName(key->getBookName()) ||
        reference.chapter != key->getChapter() || reference.chapter > key->getChapterMax())
        throw std::invalid_argument("\"" + reference.Text() + "\" names no verse of " +
                                    module.getName());
    return key;
}

} // namespace

BibleLibrary::BibleLibrary() : m_manager(std::make_unique<sword::SWMgr>()) {}

// Defined here, where SWMgr is a complete type; the header only declares it, and unique_ptr could
// not delete it there.
BibleLibrary::~BibleLibrary() = default;

void BibleLibrary::Require(const std::string& module, const std::string& package) const {
    if (!m_manager->getModule(module.c_str()))
        throw std::runtime_error("the SWORD module " + module +
                                 " is not installed: install the Debian package " + package +
                                 " (scripts/install-deps)");
}

void BibleLibrary::Validate(const std::string& module, const VerseReference& reference) const {
    sword::SWModule& text = Module(*m_manager, module);
    const auto key = ChapterKey(text, reference);
    // The key stands in the reference's chapter, so getVerseMax gives the last verse of that
    // chapter.
    if (reference.firstVerse < 1 || reference.lastVerse > key->getVerseMax())
        throw std::invalid_argument("\"" + reference.Text() + "\" names no verse of " +
                                    text.getName());
}

std::optional<std::string> BibleLibrary::RawVerse(const std::string& module,
                                                  const VerseReference& chapter, int verse) const {
    sword::SWModule& text = Module(*m_manager, module);
    const auto key = ChapterKey(text, chapter);
    if (verse < 1 || verse > key->getVerseMax())
        return std::nullopt;
    key->setVerse(verse);
    // This moves the module's own position, although the method is const, so calls on one module
    // share state. The entry is copied into a string at once.
    text.setKey(*key);
    std::string raw = text.getRawEntry();
    // An entry of nothing but white space counts as left out, so callers need only test for an
    // empty string.
    if (raw.find_first_not_of(" \t\r\n") == std::string::npos)
        raw.clear();
    return raw;
}

std::string BibleLibrary::LocalizedReference(const VerseReference& reference,
                                             const std::string& languageCode) const {
    sword::VerseKey key;
    // The text is parsed before the locale is set, because SwordBookName gives the English name;
    // afterwards getBookName answers in the new locale.
    key.setText((SwordBookName(reference.book) + " " + std::to_string(reference.chapter) + ":" +
                 std::to_string(reference.firstVerse))
                    .c_str());
    key.setLocale(languageCode.c_str());
    // Roman numerals at the start of a translated name become Arabic ones as well.
    return reference.Text(CommonBookName(key.getBookName()));
}

} // namespace Halvane::Quillory::Content
