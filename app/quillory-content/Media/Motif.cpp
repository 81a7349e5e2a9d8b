/*
 * Finds motifs in verses by looking up single words in a table for each language. The hand-written
 * lists are expanded once into hash maps from word form to motif and weight. Each verse is folded
 * to plain lower-case letters, cut into words and looked up; its best match per motif is then
 * added to totals across all the texts, and the totals decide the order. The list words and the
 * folded text must share the same a to z spelling, or they can never meet.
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

// Must stay in the order of the enum: callers receive this array as that order, and its size fixes
// the length of the name table in MotifName.
constexpr std::array k_motifs = {
    Motif::Sea,     Motif::River, Motif::Mountains, Motif::Desert, Motif::Sun,     Motif::Moon,
    Motif::Stars,   Motif::Dawn,  Motif::Clouds,    Motif::Rain,   Motif::Rainbow, Motif::Snow,
    Motif::Sheep,   Motif::Birds, Motif::Dove,      Motif::Fish,   Motif::Boat,    Motif::Trees,
    Motif::Flowers, Motif::Vine,  Motif::Wheat,     Motif::Bread,  Motif::Lamp,    Motif::Door,
    Motif::Path,    Motif::City};

struct WordList {
    Motif motif;
    // Written without accents, lower case, in the singular; regular plurals match as well.
    // Words name the thing itself; symbols stand for it less literally ("peace" for the dove)
    // and give way to a word of another motif; ideas (love, hope, wisdom...) give a picture
    // something of its verse when the verse names no thing, and give way to everything else.
    std::vector<std::string_view> words;
    std::vector<std::string_view> symbols;
    std::vector<std::string_view> ideas = {};
};

// Words of the English translations, old and modern.
const std::vector<WordList>& English() {
    using enum Motif;
    // Entries must be single words of plain a to z, since the verse is cut at every other
    // character. Irregular plurals need their own entry: "sky" expands to "skys" and "skyes", so
    // "skies" is listed too.
    static const std::vector<WordList> lists = {
        {Sea, {"sea", "ocean", "wave", "shore", "billow"}, {"deep", "deeps"}},
        {River, {"river", "stream", "brook", "fountain", "spring"}, {"water"}},
        {Mountains, {"mountain", "hill", "mount"}, {"rock", "fortress"}},
        {Desert, {"desert", "wilderness", "sand"}, {}},
        {Sun, {"sun", "sunrise", "noonday"}, {"light"}},
        {Moon, {"moon", "night"}, {"darkness"}},
        {Stars, {"star"}, {}},
        {Dawn, {"morning", "dawn", "evening"}, {}},
        {Clouds, {"cloud", "sky", "skies", "wind"}, {"heaven", "firmament"}},
        {Rain, {"rain", "shower", "dew"}, {}},
        {Rainbow, {"rainbow"}, {}, {"hope", "hoped", "promise", "covenant", "faith", "believe"}},
        {Snow, {"snow", "wool"}, {}},
        {Sheep, {"sheep", "lamb", "flock", "shepherd", "pasture", "ewe"}, {}},
        {Birds,
         {"bird", "fowl", "sparrow", "eagle", "wing", "raven"},
         {},
         {"joy", "rejoice", "glad", "sing", "praise"}},
        {Dove, {"dove", "olive"}, {"peace"}, {"grace", "gracious", "mercy", "merciful"}},
        {Fish, {"fish", "fisher", "fishermen"}, {}},
        {Boat, {"boat", "ship", "net", "sail"}, {}},
        {Trees, {"tree", "cedar", "forest", "palm", "oak"}, {"root", "wood"}},
        {Flowers,
         {"flower", "lily", "lilies", "grass", "garden", "blossom", "rose"},
         {},
         {"love", "loved", "loveth", "charity", "beloved", "heart", "kind"}},
        {Vine, {"vine", "vineyard", "grape", "branch", "wine"}, {"fruit"}},
        {Wheat, {"wheat", "grain", "corn", "harvest", "sow", "reap", "field", "sheaf"}, {"seed"}},
        {Bread, {"bread", "loaf", "loaves", "manna"}, {"table", "feast"}},
        {Lamp,
         {"lamp", "candle", "candlestick", "lantern", "lampstand"},
         {},
         {"wisdom", "wise", "understanding", "knowledge", "word"}},
        {Door, {"door", "gate", "knock", "threshold"}, {}, {"pray", "prayer", "ask", "seek"}},
        {Path, {"path", "road", "journey"}, {"way", "walk", "step"}},
        {City, {"city", "cities", "jerusalem", "zion", "sion", "temple", "tower"}, {"house"}},
    };
    return lists;
}

// Words of the Spanish translation.
const std::vector<WordList>& Spanish() {
    using enum Motif;
    // Spelled as the folding leaves them, with ñ reduced to n: "montaña" is found as "montana" and
    // "mañana" as "manana". Plurals that change a letter, such as "peces" and "luces", are listed
    // on their own.
    static const std::vector<WordList> lists = {
        {Sea, {"mar", "mares", "ola", "onda", "oceano", "orilla"}, {"abismo"}},
        {River, {"rio", "arroyo", "fuente", "manantial", "corriente"}, {"agua"}},
        {Mountains, {"monte", "montana", "collado", "cerro"}, {"roca", "fortaleza"}},
        {Desert, {"desierto", "soledad", "arena", "yermo"}, {}},
        {Sun, {"sol", "lumbrera"}, {"luz", "luces"}},
        {Moon, {"luna", "noche"}, {"tinieblas", "oscuridad"}},
        {Stars, {"estrella", "lucero"}, {}},
        {Dawn, {"alba", "aurora", "madrugada", "amanecer", "manana", "tarde"}, {}},
        {Clouds, {"nube", "viento"}, {"cielo", "cielos", "firmamento"}},
        {Rain, {"lluvia", "llover", "llovio", "rocio", "aguacero"}, {}},
        {Rainbow, {"arco"}, {}, {"esperanza", "esperad", "promesa", "pacto", "fe", "creer"}},
        {Snow, {"nieve", "lana"}, {}},
        {Sheep, {"oveja", "cordero", "rebano", "manada", "pastor", "aprisco", "pasto"}, {}},
        {Birds,
         {"ave", "pajaro", "pajarillo", "aguila", "ala", "gorrion", "cuervo"},
         {},
         {"gozo", "alegria", "alegrad", "cantad", "alabad", "regocijo"}},
        {Dove, {"paloma", "olivo"}, {"paz"}, {"gracia", "misericordia"}},
        {Fish, {"pez", "peces", "pescado", "pescador"}, {}},
        {Boat, {"barca", "barco", "nave", "navio", "red", "redes"}, {}},
        {Trees, {"arbol", "cedro", "bosque", "palma", "encina"}, {"raiz", "raices"}},
        {Flowers,
         {"flor", "lirio", "hierba", "yerba", "heno", "huerto", "jardin", "rosa"},
         {},
         {"amor", "caridad", "amado", "amados", "corazon", "benigna"}},
        {Vine, {"vid", "vides", "vina", "vinedo", "uva", "pampano", "racimo"}, {"fruto"}},
        {Wheat,
         {"trigo", "grano", "mies", "siega", "cosecha", "sembrar", "siembra", "campo", "gavilla"},
         {"semilla", "simiente"}},
        {Bread, {"pan", "panes", "mana"}, {"mesa", "banquete"}},
        {Lamp,
         {"lampara", "candelero", "antorcha", "candela"},
         {},
         {"sabiduria", "sabio", "inteligencia", "ciencia", "palabra"}},
        {Door,
         {"puerta", "portal", "llamad", "umbral"},
         {},
         {"orad", "oracion", "pedid", "buscad"}},
        {Path, {"senda", "sendero", "calzada"}, {"camino", "andar"}},
        {City, {"ciudad", "ciudades", "jerusalen", "sion", "templo", "torre"}, {"casa"}},
    };
    return lists;
}

struct Entry {
    Motif motif;
    double weight; // 1 for a word, less for a symbol
};

using Lexicon = std::unordered_map<std::string, Entry>;

// The gaps keep the ranks apart for up to two texts: an idea in both scores 0.3, still under one
// symbol at 0.4, and a symbol in both scores 0.8, still under one word at 1. With three texts,
// three symbols would reach 1.2 and pass a single word, so adding a language means looking at
// these again.
constexpr double k_symbolWeight = 0.4;
constexpr double k_ideaWeight = 0.15;

// Each word in its plain and regular plural forms ("s", "es"), the first list naming a form
// keeping it.
Lexicon MakeLexicon(const std::vector<WordList>& lists) {
    Lexicon lexicon;
    for (const WordList& list : lists) {
        // Pairs hold pointers so the lists are not copied. Words go in before symbols and symbols
        // before ideas, so within one motif a repeated form keeps its strongest weight.
        for (const auto& [words, weight] :
             {std::pair{&list.words, 1.0}, std::pair{&list.symbols, k_symbolWeight},
              std::pair{&list.ideas, k_ideaWeight}}) {
            for (std::string_view word : *words) {
                for (const char* ending : {"", "s", "es"}) {
                    // emplace does nothing when the key exists, so the order of the lists settles
                    // a form claimed by two motifs. Assigning with [] instead would let the last
                    // one win.
                    lexicon.emplace(std::string(word) + ending, Entry{list.motif, weight});
                }
            }
        }
    }
    return lexicon;
}

// Both maps are built on the first call, whichever language is asked for, and live until the
// program ends, so the returned pointer stays valid. The code must match exactly; null tells the
// caller to skip the text.
const Lexicon* LexiconOf(std::string_view language) {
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
    // The length is passed explicitly because a string_view need not end in a null byte. Stripping
    // marks works only together with composing or decomposing, so UTF8PROC_COMPOSE has to stay.
    const auto length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
        static_cast<utf8proc_ssize_t>(text.size()), &folded,
        static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK));
    // A negative length is an error code, for example for invalid UTF-8. The empty result makes
    // that verse contribute no words rather than stopping the whole search.
    if (length < 0) {
        return {};
    }
    // utf8proc_map allocates the buffer with malloc, so it must go back through free. Taking
    // ownership before the string is built also frees it if that construction throws.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
    return std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
}

} // namespace

std::span<const Motif> AllMotifs() {
    return k_motifs;
}

std::string_view MotifName(Motif motif) {
    // Indexed by the enum's value, so a new motif needs its name at the same position here as in
    // the enum and in k_motifs.
    static constexpr std::array<std::string_view, k_motifs.size()> names = {
        "sea",     "river",   "mountains", "desert", "sun",   "moon", "stars", "dawn", "clouds",
        "rain",    "rainbow", "snow",      "sheep",  "birds", "dove", "fish",  "boat", "trees",
        "flowers", "vine",    "wheat",     "bread",  "lamp",  "door", "path",  "city"};
    return names[static_cast<std::size_t>(motif)];
}

std::vector<Motif> MotifsOfVerse(std::span<const VerseText> texts) {
    struct Score {
        double weight = 0.0;     // summed over the texts, each counting its best word once
        double firstShare = 1.0; // where its first word stands, as a share of the text
    };
    // Ordered by enum value, which makes the order of full ties predictable after the stable sort
    // below.
    std::map<Motif, Score> scores;
    for (const VerseText& verse : texts) {
        const Lexicon* lexicon = LexiconOf(verse.language);
        if (lexicon == nullptr) {
            continue;
        }
        std::vector<std::string> words;
        std::string word;
        // The added space ends the last word, which would otherwise be dropped when the text stops
        // on a letter. Digits, punctuation and the bytes of non-Latin letters end a word as well,
        // so "shepherd's" gives "shepherd" and "s".
        for (char c : Folded(verse.text) + " ") {
            if (c >= 'a' && c <= 'z') {
                word += c;
            } else if (!word.empty()) {
                words.push_back(std::move(word));
                // A moved-from string has no guaranteed content, so it is cleared before the next
                // word is gathered.
                word.clear();
            }
        }
        // Kept per text so that repetition does not add up: a verse saying "sheep" three times
        // still gives that motif 1, not 3.
        std::map<Motif, Score> found;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto match = lexicon->find(words[i]);
            if (match == lexicon->end()) {
                continue;
            }
            Score& score = found[match->second.motif];
            score.weight = std::max(score.weight, match->second.weight);
            // A share of the text rather than a word index, so that a long and a short translation
            // compare fairly. It is taken from the earliest match of any weight, which may be a
            // symbol even when a later plain word set the weight.
            score.firstShare = std::min(score.firstShare,
                                        static_cast<double>(i) / static_cast<double>(words.size()));
        }
        // "The Lord is my shepherd" gives Sheep weight 1 at 4/5 = 0.8, and "Jehová es mi pastor"
        // gives it 1 at 3/4 = 0.75. Together they total weight 2 at 0.75.
        for (const auto& [motif, score] : found) {
            Score& total = scores[motif];
            total.weight += score.weight;
            total.firstShare = std::min(total.firstShare, score.firstShare);
        }
    }
    std::vector<Motif> motifs;
    for (const auto& [motif, score] : scores) {
        motifs.push_back(motif);
    }
    // Heavier totals come first, and the position counts only between equal weights. Motifs equal
    // in both keep the enum order they were copied in.
    std::stable_sort(motifs.begin(), motifs.end(), [&](Motif a, Motif b) {
        const Score& x = scores.at(a);
        const Score& y = scores.at(b);
        return x.weight != y.weight ? x.weight > y.weight : x.firstShare < y.firstShare;
    });
    return motifs;
}

} // namespace Quillory::ContentMedia
