#include "BibleLibrary.h"

#include <regex>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

namespace Halvane::Quillory::Content {
namespace {

struct VerseReference {
    std::string book;
    int chapter = 0;
    int verse = 0;
};

VerseReference ParseReference(const std::string& reference) {
    static const std::regex pattern(R"(^(.*[A-Za-z]) ([0-9]{1,3}):([0-9]{1,3})$)");
    std::smatch match;
    if (!std::regex_match(reference, match, pattern))
        throw std::invalid_argument("\"" + reference +
                                    "\" is not a verse reference like \"John 3:16\"");
    return {match[1], std::stoi(match[2]), std::stoi(match[3])};
}

// Book names as people write them: libsword's English names use Roman numerals ("I John")
// and a long name for the last book.
std::string CommonBookName(std::string name) {
    for (const auto& [roman, arabic] : {std::pair{"III ", "3 "}, {"II ", "2 "}, {"I ", "1 "}}) {
        if (name.starts_with(roman))
            return arabic + name.substr(std::string_view(roman).size());
    }
    return name == "Revelation of John" ? "Revelation" : name;
}

std::string ToSwordReference(const VerseReference& reference) {
    std::string book = reference.book;
    for (const auto& [arabic, roman] : {std::pair{"1 ", "I "}, {"2 ", "II "}, {"3 ", "III "}}) {
        if (book.starts_with(arabic))
            book = roman + book.substr(2);
    }
    if (book == "Revelation")
        book = "Revelation of John";
    return book + " " + std::to_string(reference.chapter) + ":" + std::to_string(reference.verse);
}

// A key of the module's versification that names exactly the verse written in the reference;
// libsword would otherwise guess at misspelt books and roll over verse numbers.
std::unique_ptr<sword::VerseKey> ExactKey(sword::SWModule& module, const std::string& reference) {
    const VerseReference parsed = ParseReference(reference);
    std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey*>(module.createKey()));
    key->setIntros(false);
    key->setAutoNormalize(false);
    key->setText(ToSwordReference(parsed).c_str());
    if (key->popError() || parsed.book != CommonBookName(key->getBookName()) ||
        parsed.chapter != key->getChapter() || parsed.verse != key->getVerse() ||
        parsed.verse > key->getVerseMax())
        throw std::invalid_argument("\"" + reference + "\" names no verse of " + module.getName());
    return key;
}

} // namespace

BibleLibrary::BibleLibrary() : m_manager(std::make_unique<sword::SWMgr>()) {}

BibleLibrary::~BibleLibrary() = default;

void BibleLibrary::Require(const std::string& module, const std::string& package) const {
    if (!m_manager->getModule(module.c_str()))
        throw std::runtime_error("the SWORD module " + module +
                                 " is not installed: install the Debian package " + package +
                                 " (scripts/install-deps)");
}

std::string BibleLibrary::RawVerse(const std::string& module, const std::string& reference) const {
    sword::SWModule* text = m_manager->getModule(module.c_str());
    if (!text)
        throw std::runtime_error("the SWORD module " + module + " is not installed");
    const auto key = ExactKey(*text, reference);
    text->setKey(*key);
    std::string raw = text->getRawEntry();
    if (raw.find_first_not_of(" \t\r\n") == std::string::npos)
        throw std::runtime_error(module + " has no text for " + reference);
    return raw;
}

std::string BibleLibrary::LocalizedReference(const std::string& reference,
                                             const std::string& languageCode) const {
    const VerseReference parsed = ParseReference(reference);
    sword::VerseKey key;
    key.setText(ToSwordReference(parsed).c_str());
    key.setLocale(languageCode.c_str());
    return CommonBookName(key.getBookName()) + " " + std::to_string(parsed.chapter) + ":" +
           std::to_string(parsed.verse);
}

} // namespace Halvane::Quillory::Content
