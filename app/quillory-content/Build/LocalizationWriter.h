#pragma once
// Writes the localisation files the engine reads: "Localization/Languages" lists the interface
// languages (code, native name) and "Localization/<code>" holds a language's string tables and
// its records: the "Translation" entries (translationCode, nativeName; the default first) and
// its "Alphabet" (mainAlphabet, secondAlphabet).
namespace Halvane::Quillory::Content {

struct ContentSources;
class AssetFolder;

class LocalizationWriter {
public:
    static void Write(const ContentSources& sources, const AssetFolder& assets);
};

} // namespace Halvane::Quillory::Content
