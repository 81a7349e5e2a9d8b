#pragma once
// The things a level picture can show because its verse speaks of them: a vocabulary of
// motifs, and the words of each language that call them up.
#include <span>
#include <string_view>
#include <vector>

namespace Quillory::ContentMedia {

enum class Motif {
    // where the scene is
    Sea,
    River,
    Mountains,
    Desert,
    // the sky
    Sun,
    Moon,
    Stars,
    Dawn,
    Clouds,
    Rain,
    Rainbow,
    Snow,
    // what is in it
    Sheep,
    Birds,
    Dove,
    Fish,
    Boat,
    Trees,
    Flowers,
    Vine,
    Wheat,
    Bread,
    Lamp,
    Door,
    Path,
    City,
};

// Every motif, in the order above.
std::span<const Motif> AllMotifs();

// A lower-case name, e.g. "sheep".
std::string_view MotifName(Motif motif);

struct VerseText {
    std::string_view language; // interface language code: "en", "es"
    std::string_view text;
};

// The motifs the words of a verse call up, most telling first: a motif that more of the texts
// name, and by a word for the thing itself rather than a symbol or an idea, comes first, then
// the one whose word comes earlier. Words are matched without regard to case or accents, in
// their plural forms too; a language without a word list finds nothing.
std::vector<Motif> MotifsOfVerse(std::span<const VerseText> texts);

} // namespace Quillory::ContentMedia
