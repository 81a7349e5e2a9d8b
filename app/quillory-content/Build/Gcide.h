#pragma once
// The Collaborative International Dictionary of English (GCIDE, the 1913 Webster and its
// additions) as Debian's dict-gcide installs it for dictd: an index of headwords and the
// entries, compressed with dictzip. Each entry is read into its part of speech, its numbered
// senses as plain text, what it says of an old form ("imp. & p. p. of Help") and the forms it
// lists for a verb ("imp. Spoke; p. p. Spoken").
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvane::Quillory::Content {

struct GcideSense {
    std::string text;      // plain: no markup, citations or examples
    bool obsolete = false; // marked [Obs.], [Archaic] or [R.]
};

struct GcideEntry {
    std::string headword;     // as the entry writes it: "Holpen"
    std::string partOfSpeech; // as abbreviated: "n.", "v. t.", "a.", "imp. & p. p."
    std::vector<GcideSense> senses;
    // For an entry of a form: "help" and "imp. & p. p." from "imp. & p. p. of {Help}".
    std::string formOf;
    std::string formKind;
    bool archaicForm = false; // the form is marked [Obs.] or archaic
    // A verb's forms as the entry lists them: "imp." → "spoke", "p. p." → "spoken".
    std::map<std::string, std::string> verbForms;
    std::string verbFormsText; // the whole list in lower case, old forms included: "(lien, obs.)"
};

class Gcide {
public:
    static constexpr const char* k_defaultIndex = "/usr/share/dictd/gcide.index";
    static constexpr const char* k_defaultData = "/usr/share/dictd/gcide.dict.dz";
    static constexpr const char* k_package = "dict-gcide";

    // Throws std::runtime_error naming the Debian package when the files are missing.
    Gcide(const std::filesystem::path& index = k_defaultIndex,
          const std::filesystem::path& data = k_defaultData);

    // Every entry under the headword, compared without case.
    std::vector<GcideEntry> Entries(std::string_view word) const;

    // The word's lemma and the spelling of today that GCIDE sends it to, where the two differ
    // in one letter ("Intreat: See Entreat." for intreated: intreat, entreat); none for a
    // kindred word ("Sycamine: See Sycamore.").
    std::optional<std::pair<std::string, std::string>> SpellingOf(std::string_view word) const;

    // One entry's text as plain text: "[e^]" → "e", "{Help}" → "Help", pronunciations dropped.
    static GcideEntry Parse(std::string_view entryText);

private:
    std::unordered_map<std::string, std::vector<std::pair<size_t, size_t>>> m_index;
    std::string m_data;
};

} // namespace Halvane::Quillory::Content
