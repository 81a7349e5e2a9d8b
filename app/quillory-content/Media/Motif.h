#pragma once
// The things a level picture can show because its verse speaks of them: a vocabulary of
// motifs, and the words of each language that call them up.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Quillory::ContentMedia {

enum class Motif {
    // where the scene is
    Sea,
    River,
    Water,
    Mountains,
    Valley,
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
    Rock,
    Orchard,
    House,
    Tent,
    Tower,
    Crown,
    Harp,
    Cup,
    Jar,
    Shield,
    Fire,
    People,
    // animals, drawn as silhouettes
    Lion,
    Eagle,
    Horse,
    Cattle,
    Camel,
    Deer,
    Fox,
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

// The motifs a text names by a word for the thing itself (sheep, lamp, river: not the light
// that stands for the sun, nor the love that calls up flowers), in the order they first stand.
std::vector<Motif> ThingsNamedIn(const VerseText& text);

// The motif of a name MotifName gives, or none.
std::optional<Motif> MotifNamed(std::string_view name);

} // namespace Quillory::ContentMedia
