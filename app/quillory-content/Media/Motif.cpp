/*
 * Turns verse text into picture motifs by looking its words up in word lists kept per language. A
 * text is folded to lower case without accents and split into runs of a to z, and each run is
 * looked up in a lexicon built from the lists on first use. A lexicon entry carries a motif and a
 * weight: one path sums the weights over several texts and sorts by them, the other keeps the
 * full-weight matches of a single text in reading order. Apart from that, two parallel tables
 * translate between motifs and names, which relies on both following the order of the enumeration.
 */
#include "Media/Motif.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Quillory::ContentMedia {

namespace {

// Must list the enumerators in their declared order: MotifNamed takes a position found in k_names
// and reads the motif at the same position here.
constexpr std::array k_motifs = {
    Motif::Sea,     Motif::River,  Motif::Water,   Motif::Mountains, Motif::Valley, Motif::Desert,
    Motif::Sun,     Motif::Moon,   Motif::Stars,   Motif::Dawn,      Motif::Clouds, Motif::Rain,
    Motif::Rainbow, Motif::Snow,   Motif::Sheep,   Motif::Birds,     Motif::Dove,   Motif::Fish,
    Motif::Boat,    Motif::Trees,  Motif::Flowers, Motif::Vine,      Motif::Wheat,  Motif::Bread,
    Motif::Lamp,    Motif::Door,   Motif::Path,    Motif::City,      Motif::Rock,   Motif::Orchard,
    Motif::House,   Motif::Tent,   Motif::Tower,   Motif::Crown,     Motif::Harp,   Motif::Cup,
    Motif::Jar,     Motif::Shield, Motif::Fire,    Motif::People,    Motif::Lion,   Motif::Eagle,
    Motif::Horse,   Motif::Cattle, Motif::Camel,   Motif::Deer,      Motif::Fox};

// Parallel to k_motifs, and indexed directly by the enumerator's value in MotifName. The size is
// tied to k_motifs, so a surplus name does not compile, but a forgotten one would leave an empty
// name at the end, and a swapped pair would go unnoticed.
constexpr std::array<std::string_view, k_motifs.size()> k_names = {
    "sea",   "river", "water",  "mountains", "valley",  "desert",  "sun",   "moon",
    "stars", "dawn",  "clouds", "rain",      "rainbow", "snow",    "sheep", "birds",
    "dove",  "fish",  "boat",   "trees",     "flowers", "vine",    "wheat", "bread",
    "lamp",  "door",  "path",   "city",      "rock",    "orchard", "house", "tent",
    "tower", "crown", "harp",   "cup",       "jar",     "shield",  "fire",  "people",
    "lion",  "eagle", "horse",  "cattle",    "camel",   "deer",    "fox"};

// The raw vocabulary of one motif in one language, which MakeLexicon flattens into lookup entries.
// The views point at string literals, so they stay valid for the whole run.
struct WordList {
    Motif motif;
    // Written without accents, lower case, in the singular; regular plurals match as well.
    // Words name the thing itself; symbols stand for it less literally ("peace" for the dove)
    // and give way to a word of another motif; ideas (love, hope, wisdom...) give a picture
    // something of its verse when the verse names no thing, and give way to everything else.
    std::vector<std::string_view> words;
    std::vector<std::string_view> symbols;
    // The default lets a list without ideas end after its symbols.
    std::vector<std::string_view> ideas = {};
};

// Words of the English translations, old and modern.
const std::vector<WordList>& English() {
    using enum Motif;
    // MakeLexicon adds nothing but "s" and "es", so other forms need their own entry: "leaves"
    // beside "leaf", "oxen" beside "ox", "loveth" beside "love". The order of the lists matters
    // too, because a form claimed by an earlier motif is not handed to a later one.
    static const std::vector<WordList> lists = {
        {Sea, {"sea", "ocean", "wave", "shore", "billow"}, {"deep", "deeps"}},
        {River, {"river", "stream", "brook", "fountain", "spring"}, {}},
        {Water, {"water", "lake", "pool"}, {}, {"rest", "quiet"}},
        {Mountains, {"mountain", "hill", "mount"}, {}, {"endurance", "patience", "steadfast"}},
        {Valley, {"valley", "vale"}, {}},
        {Desert, {"desert", "wilderness", "sand"}, {}},
        {Sun, {"sun", "sunrise", "noonday"}, {"light"}},
        {Moon, {"moon", "night"}, {"darkness"}},
        {Stars, {"star"}, {}},
        {Dawn, {"morning", "dawn", "evening", "sunset"}, {}},
        {Clouds, {"cloud", "sky", "skies", "wind"}, {"heaven", "firmament"}},
        {Rain, {"rain", "shower", "dew", "storm"}, {}},
        {Rainbow, {"rainbow"}, {}, {"hope", "hoped", "promise", "covenant", "faith", "believe"}},
        {Snow, {"snow", "wool", "frost", "hail", "ice"}, {"winter"}},
        {Sheep, {"sheep", "lamb", "flock", "shepherd", "pasture", "ewe", "fold"}, {}},
        {Birds,
         {"bird", "fowl", "sparrow", "wing", "raven", "swallow", "feather", "nest"},
         {},
         {"joy", "rejoice", "glad", "sing", "praise"}},
        {Dove, {"dove", "olive"}, {"peace"}, {"grace", "gracious", "mercy", "merciful"}},
        {Fish, {"fish", "fisher", "fishermen"}, {}},
        {Boat, {"boat", "ship", "net", "sail", "anchor"}, {}},
        {Trees,
         {"tree", "cedar", "forest", "palm", "oak", "branch", "wood", "leaf", "leaves"},
         {"root"}},
        {Orchard, {"fruit", "fig", "apple", "pomegranate"}, {}, {"season"}},
        {Flowers,
         {"flower", "lily", "lilies", "grass", "garden", "blossom", "rose", "bloom"},
         {},
         {"love", "loved", "loveth", "charity", "beloved", "heart", "kind"}},
        {Vine, {"vine", "vineyard", "grape", "wine", "cluster"}, {}},
        {Wheat,
         {"wheat", "grain", "corn", "harvest", "sow", "sower", "reap", "field", "sheaf", "sheaves",
          "seed", "seedtime", "furrow", "plough", "plow"},
         {},
         {"work", "labour", "labor", "toil"}},
        {Bread, {"bread", "loaf", "loaves", "manna", "table"}, {"feast"}},
        {Lamp,
         {"lamp", "candle", "candlestick", "lantern", "lampstand"},
         {"oil"},
         {"wisdom", "wise", "understanding", "knowledge", "word"}},
        {Door, {"door", "gate", "knock", "threshold"}, {}, {"pray", "prayer", "ask", "seek"}},
        {Path, {"path", "road", "highway", "journey"}, {"way", "walk", "step"}},
        {City, {"city", "cities", "jerusalem", "zion", "sion", "temple"}, {}},
        {Rock, {"rock", "stone"}, {}},
        {House, {"house", "home", "roof"}, {}},
        {Tent, {"tent", "tabernacle", "pavilion"}, {}},
        {Tower, {"tower", "fortress", "castle", "stronghold", "bulwark", "wall"}, {"refuge"}},
        {Crown,
         {"crown", "diadem"},
         {"king", "throne", "gold", "jewel", "pearl", "ruby", "rubies"}},
        {Harp, {"harp", "psaltery", "lyre"}, {"song", "music"}},
        {Cup, {"cup", "chalice", "goblet"}, {}},
        {Jar, {"honey", "honeycomb", "milk", "pitcher", "jar", "vessel", "cruse", "bottle"}, {}},
        {Shield, {"shield", "buckler"}, {}},
        {Fire, {"fire", "flame", "coal"}, {}},
        {People,
         {"father",    "mother", "child",   "children",  "daughter", "brother", "sister",
          "friend",    "wife",   "husband", "babe",      "infant",   "family",  "families",
          "household", "youth",  "maiden",  "neighbour", "neighbor", "parent"},
         {"son", "sons", "brethren", "man", "men", "people", "person", "woman", "women",
          "friendship"}},
        {Lion, {"lion", "lioness"}, {}},
        {Eagle, {"eagle"}, {}},
        {Horse, {"horse", "chariot"}, {}},
        {Cattle,
         {"ox", "oxen", "cattle", "calf", "calves", "bullock", "kine", "herd", "cow", "heifer"},
         {}},
        {Camel, {"camel"}, {}},
        {Deer, {"hart", "hind", "deer", "roe", "gazelle"}, {"animal", "creature", "beast"}},
        {Fox, {"fox", "foxes"}, {}},
    };
    return lists;
}

// Words of the Spanish translation.
const std::vector<WordList>& Spanish() {
    using enum Motif;
    // Entries are compared with folded text, so they must be spelled the way Folded leaves a word:
    // "arbol" for "árbol", "nino" for "niño". An entry with an accent would never match. Plurals
    // that change the stem are listed, such as "peces" for "pez" and "luces" for "luz".
    static const std::vector<WordList> lists = {
        {Sea, {"mar", "mares", "ola", "onda", "oceano", "orilla", "playa"}, {"abismo"}},
        {River, {"rio", "arroyo", "fuente", "manantial", "corriente"}, {}},
        {Water, {"agua", "lago", "estanque"}, {}, {"descanso", "reposo"}},
        {Mountains,
         {"monte", "montana", "collado", "cerro", "colina"},
         {},
         {"constancia", "paciencia"}},
        {Valley, {"valle"}, {}},
        {Desert, {"desierto", "soledad", "arena", "yermo"}, {}},
        {Sun, {"sol", "lumbrera"}, {"luz", "luces"}},
        {Moon, {"luna", "noche"}, {"tinieblas", "oscuridad"}},
        {Stars, {"estrella", "lucero"}, {}},
        {Dawn, {"alba", "aurora", "madrugada", "amanecer", "manana", "tarde"}, {}},
        {Clouds, {"nube", "viento"}, {"cielo", "cielos", "firmamento"}},
        {Rain, {"lluvia", "llover", "llovio", "rocio", "aguacero", "tempestad"}, {}},
        {Rainbow, {"arco"}, {}, {"esperanza", "esperad", "promesa", "pacto", "fe", "creer"}},
        {Snow, {"nieve", "lana", "escarcha", "granizo", "hielo"}, {"invierno"}},
        {Sheep,
         {"oveja", "cordero", "rebano", "manada", "pastor", "aprisco", "pasto", "majada"},
         {}},
        {Birds,
         {"ave", "pajaro", "pajarillo", "ala", "gorrion", "cuervo", "golondrina", "nido", "pluma"},
         {},
         {"gozo", "alegria", "alegrad", "cantad", "alabad", "regocijo"}},
        {Dove, {"paloma", "olivo"}, {"paz"}, {"gracia", "misericordia"}},
        {Fish, {"pez", "peces", "pescado", "pescador"}, {}},
        {Boat, {"barca", "barco", "nave", "navio", "red", "redes", "ancla"}, {}},
        {Trees,
         {"arbol", "cedro", "bosque", "palma", "encina", "rama", "ramo", "hoja"},
         {"raiz", "raices"}},
        {Orchard,
         {"fruto", "fruta", "higo", "higuera", "manzana", "manzano", "granada"},
         {},
         {"estacion", "estaciones"}},
        {Flowers,
         {"flor", "lirio", "hierba", "yerba", "heno", "huerto", "jardin", "rosa"},
         {},
         {"amor", "caridad", "amado", "amados", "corazon", "benigna"}},
        {Vine, {"vid", "vides", "vina", "vinedo", "uva", "pampano", "racimo"}, {}},
        {Wheat,
         {"trigo", "grano", "mies", "siega", "cosecha", "sembrar", "siembra", "campo", "gavilla",
          "semilla", "simiente", "sementera", "sembrador", "segar", "surco", "arado"},
         {},
         {"trabajo", "labor", "obra"}},
        {Bread, {"pan", "panes", "mana", "mesa"}, {"banquete"}},
        {Lamp,
         {"lampara", "candelero", "antorcha", "candela"},
         {"aceite"},
         {"sabiduria", "sabio", "inteligencia", "ciencia", "palabra"}},
        {Door,
         {"puerta", "portal", "llamad", "umbral"},
         {},
         {"orad", "oracion", "pedid", "buscad"}},
        {Path, {"senda", "sendero", "calzada"}, {"camino", "andar"}},
        {City, {"ciudad", "ciudades", "jerusalen", "sion", "templo"}, {}},
        {Rock, {"roca", "pena", "piedra", "penasco"}, {}},
        {House, {"casa", "hogar", "techo"}, {}},
        {Tent, {"tienda", "tabernaculo", "pabellon"}, {}},
        {Tower, {"torre", "fortaleza", "castillo", "baluarte", "muro"}, {"refugio"}},
        {Crown, {"corona", "diadema"}, {"rey", "trono", "oro", "perla", "joya"}},
        {Harp, {"arpa", "salterio", "lira"}, {"cancion", "cantico"}},
        {Cup, {"copa", "caliz"}, {}},
        {Jar, {"miel", "panal", "leche", "cantaro", "vasija", "tinaja", "redoma"}, {}},
        {Shield, {"escudo", "adarga", "paves"}, {}},
        {Fire, {"fuego", "llama", "brasa", "ascua"}, {}},
        {People,
         {"padre", "madre", "nino", "nina", "hija", "hermano", "hermana", "amigo", "amiga",
          "esposa", "marido", "infante", "familia", "familias", "parentela", "projimo", "doncella",
          "joven"},
         {"hijo", "hijos", "hombre", "hombres", "pueblo", "varon", "varones", "gente", "mujer",
          "mujeres", "amistad"}},
        {Lion, {"leon", "leona", "leones"}, {}},
        {Eagle, {"aguila"}, {}},
        {Horse, {"caballo", "carro"}, {}},
        {Cattle, {"buey", "bueyes", "vaca", "becerro", "novillo", "ganado", "vacada", "toro"}, {}},
        {Camel, {"camello"}, {}},
        {Deer, {"ciervo", "cierva", "corzo", "gacela", "venado"}, {"animal", "criatura", "bestia"}},
        {Fox, {"zorra", "zorro", "raposa"}, {}},
    };
    return lists;
}

// What a folded word form leads to. One form belongs to one motif, so a word cannot call up two.
struct Entry {
    Motif motif;
    double weight; // 1 for a word, less for a symbol
};

using Lexicon = std::unordered_map<std::string, Entry>;

// With two texts, a symbol in both adds up to 0.8 and still ranks below a word for the thing in
// just one of them, at 1.0.
constexpr double k_symbolWeight = 0.4;
// Low enough that an idea found in two texts, 0.3 in sum, stays below a single symbol at 0.4.
constexpr double k_ideaWeight = 0.15;

// Each word in its plain and regular plural forms ("s", "es"), the first list naming a form
// keeping it.
Lexicon MakeLexicon(const std::vector<WordList>& lists) {
    Lexicon lexicon;
    for (const WordList& list : lists) {
        // The heaviest group goes in first. As the first entry for a form is kept, a form repeated
        // within one motif's groups ends up with its highest weight.
        for (const auto& [words, weight] :
             {std::pair{&list.words, 1.0}, std::pair{&list.symbols, k_symbolWeight},
              std::pair{&list.ideas, k_ideaWeight}}) {
            for (std::string_view word : *words) {
                // Both endings are added to any word without checking that the result exists:
                // "lamp" gives "lamp", "lamps" and "lampes". Forms that no text uses merely take
                // up room.
                for (const char* ending : {"", "s", "es"}) {
                    // emplace leaves an existing key alone, which is what makes the first list
                    // win. Writing through operator[] would let the last one win instead. It also
                    // makes duplicates harmless: "mar" already yields "mares", so the listed
                    // "mares" changes nothing.
                    lexicon.emplace(std::string(word) + ending, Entry{list.motif, weight});
                }
            }
        }
    }
    return lexicon;
}

// The code must match exactly, so a regional form such as "en-US" gets no lexicon. The pointer
// refers to a static object and stays valid; callers must test it for null before use.
const Lexicon* LexiconOf(std::string_view language) {
    // Both lexicons are built on the first call, whichever language it asks for, and are only read
    // afterwards.
    static const Lexicon english = MakeLexicon(English());
    static const Lexicon spanish = MakeLexicon(Spanish());
    if (language == "en") {
        return &english;
    }
    if (language == "es") {
        return &spanish;
    }
    return nullptr;
}

// Lower case without accents, so "Jerusalén" and "JERUSALEN" both read "jerusalen".
std::string Folded(std::string_view text) {
    utf8proc_uint8_t* folded = nullptr;
    // Marks can be stripped only together with composing or decomposing, which is why
    // UTF8PROC_COMPOSE is among the options. No terminating null is requested, so the returned
    // length has to be used.
    const auto length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
        static_cast<utf8proc_ssize_t>(text.size()), &folded,
        static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK));
    // A negative length is an error code, for example for invalid UTF-8. The text then counts as
    // having no words and so calls up no motif.
    if (length < 0) {
        return {};
    }
    // The library allocates the result with malloc, so it must be released with free, also when
    // building the string throws.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
    return std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
}

// The words of a text, folded.
std::vector<std::string> FoldedWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word; without it, a text that stops on a letter would lose
    // that word.
    for (char c : Folded(text) + " ") {
        // Everything outside a to z separates words, including digits, punctuation and the bytes
        // of letters that folding does not bring down to ASCII. "Shepherd's" becomes "shepherd"
        // and "s", so the possessive still finds its motif.
        if (c >= 'a' && c <= 'z') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is collected.
            word.clear();
        }
    }
    return words;
}

} // namespace

std::span<const Motif> AllMotifs() {
    // The span views a constant with static lifetime, so callers may keep it.
    return k_motifs;
}

std::string_view MotifName(Motif motif) {
    // The value is used as an index without a check, so it must be one of the enumerators.
    return k_names[static_cast<std::size_t>(motif)];
}

// The comparison is exact: "sheep" is found, while "Sheep" and an empty name give no motif.
std::optional<Motif> MotifNamed(std::string_view name) {
    const auto found = std::find(k_names.begin(), k_names.end(), name);
    if (found == k_names.end()) {
        return std::nullopt;
    }
    return k_motifs[static_cast<std::size_t>(found - k_names.begin())];
}

// Works in two stages: the best match per motif within a text, then the sum over the texts. If an
// English text has "sheep" and "light" and a Spanish one "oveja" and "luz", Sheep gets 1.0 + 1.0 =
// 2.0 and Sun 0.4 + 0.4 = 0.8, so Sheep comes first.
std::vector<Motif> MotifsOfVerse(std::span<const VerseText> texts) {
    struct Score {
        double weight = 0.0;     // summed over the texts, each counting its best word once
        double firstShare = 1.0; // where its first word stands, as a share of the text
    };
    std::map<Motif, Score> scores;
    for (const VerseText& verse : texts) {
        const Lexicon* lexicon = LexiconOf(verse.language);
        // A text in an unknown language is passed over and the others still count.
        if (lexicon == nullptr) {
            continue;
        }
        const std::vector<std::string> words = FoldedWords(verse.text);
        std::map<Motif, Score> found;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto match = lexicon->find(words[i]);
            if (match == lexicon->end()) {
                continue;
            }
            // Creates the score on the first match with weight 0 and share 1. Both give way to any
            // real match, since weights are above 0 and shares below 1.
            Score& score = found[match->second.motif];
            // The maximum, not a sum, so a text that repeats "sheep" five times counts no more
            // than one that says it once.
            score.weight = std::max(score.weight, match->second.weight);
            // A share makes texts of different length comparable: index 2 of 10 words and index 4
            // of 20 both give 0.2. A weaker match counts here as well: in "the light of the sun",
            // Sun has the weight of "sun" but the position of "light".
            score.firstShare = std::min(score.firstShare,
                                        static_cast<double>(i) / static_cast<double>(words.size()));
        }
        for (const auto& [motif, score] : found) {
            Score& total = scores[motif];
            total.weight += score.weight;
            total.firstShare = std::min(total.firstShare, score.firstShare);
        }
    }
    std::vector<Motif> motifs;
    // The map yields motifs in the order of the enumeration, and the stable sort below keeps that
    // order for complete ties, so the result is the same on each run.
    for (const auto& [motif, score] : scores) {
        motifs.push_back(motif);
    }
    std::stable_sort(motifs.begin(), motifs.end(), [&](Motif a, Motif b) {
        const Score& x = scores.at(a);
        const Score& y = scores.at(b);
        // Position decides only between equal weights. In "the river and the sheep" both motifs
        // weigh 1.0, and River at 1/5 goes before Sheep at 4/5.
        return x.weight != y.weight ? x.weight > y.weight : x.firstShare < y.firstShare;
    });
    return motifs;
}

// Unlike MotifsOfVerse this does no ranking: walking the words in order and adding a motif at its
// first match gives the reading order directly.
std::vector<Motif> ThingsNamedIn(const VerseText& text) {
    std::vector<Motif> things;
    const Lexicon* lexicon = LexiconOf(text.language);
    if (lexicon == nullptr) {
        return things;
    }
    for (const std::string& word : FoldedWords(text.text)) {
        const auto match = lexicon->find(word);
        // Comparing with 1.0 exactly is sound because the weight is stored as that literal and
        // never computed. Changing the weight of plain words in MakeLexicon would mean changing it
        // here too.
        if (match != lexicon->end() && match->second.weight == 1.0 &&
            std::find(things.begin(), things.end(), match->second.motif) == things.end()) {
            things.push_back(match->second.motif);
        }
    }
    return things;
}

} // namespace Quillory::ContentMedia
