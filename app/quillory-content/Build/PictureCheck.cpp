/*
 * Gathers figures on level pictures and reports where they break the limits. Level decodes one
 * picture, hashes it, reads the scene from its comment and adds to the counts of the current
 * category. FinishCategory judges those counts, adds them to the totals and clears them, so it
 * must follow the last Level call of each category. Finish reads only the totals and therefore
 * comes after the last FinishCategory. Without m_shareRules the figures are still reported, but
 * the shares and the variety cannot fail.
 */
#include "PictureCheck.h"

#include "Percent.h"

#include "Media/BinaryFile.h"
#include "Media/ImageCodec.h"
#include "Media/Motif.h"
#include "Media/PictureMeasures.h"
#include "Media/Scenery.h"

#include <algorithm>
#include <stdexcept>

namespace Halvane::Quillory::Content {

namespace Media = ::Quillory::ContentMedia;

void PictureCheck::Level(const std::filesystem::path& picture, const std::string& quotation,
                         const std::string& where, const Report& fail) {
    Media::JpegPreview preview;
    try {
        preview = Media::DecodeJpegPreview(Media::ReadBinaryFile(picture));
    } catch (const std::runtime_error& error) {
        // An unreadable picture is reported and left out of every count, so it does not lower the
        // shares as well.
        fail(where + "picture " + picture.string() + ": " + error.what());
        return;
    }
    const Media::SceneDescription scene = Media::ReadDescription(preview.comment);
    if (scene.layout.empty())
        fail(where + "picture " + picture.string() + " does not describe its scene");
    m_hashes.push_back(Media::AverageHash(preview.picture));
    m_layouts.insert(scene.layout);
    m_times.insert(scene.time);
    m_seasons.insert(scene.season);
    ++m_levels;
    const std::vector<Media::Motif> named = Media::ThingsNamedIn({m_language, quotation});
    // One thing in common is enough: a verse that names a sheep and a river is satisfied by a
    // picture of either.
    const bool showing = std::any_of(named.begin(), named.end(), [&](Media::Motif motif) {
        return std::find(scene.shows.begin(), scene.shows.end(), motif) != scene.shows.end();
    });
    m_naming += named.empty() ? 0 : 1;
    m_showingNamed += showing ? 1 : 0;
}

void PictureCheck::FinishCategory(const std::string& name, const Report& figure,
                                  const Report& fail) {
    size_t pairs = 0, alike = 0;
    for (size_t a = 0; a < m_hashes.size(); ++a) {
        // Starting at a + 1 takes each pair once and never compares a picture with itself: 20
        // pictures make 190 pairs.
        for (size_t b = a + 1; b < m_hashes.size(); ++b) {
            ++pairs;
            alike += Media::HashDistance(m_hashes[a], m_hashes[b]) < Media::k_nearIdenticalBits;
        }
    }
    figure(name + " pictures: " + std::to_string(alike) + " of " + std::to_string(pairs) +
           " pairs near-identical (" + Percent(alike, pairs) + "), " +
           std::to_string(m_showingNamed) + " of " + std::to_string(m_levels) +
           " show a thing the verse names (" + Percent(m_showingNamed, m_levels) + "; " +
           std::to_string(m_naming) + " name one), " + std::to_string(m_layouts.size()) +
           " layouts, " + std::to_string(m_times.size()) + " times of day, " +
           std::to_string(m_seasons.size()) + " seasons");
    // Comparing products avoids dividing by zero pairs when the category has fewer than two
    // pictures. With 190 pairs the limit is 9.5, so 9 alike pass and 10 fail.
    if (m_shareRules &&
        static_cast<double>(alike) > k_mostNearIdentical * static_cast<double>(pairs))
        fail(name + ": " + Percent(alike, pairs) + " of the pairs of pictures look alike");
    if (m_shareRules && (m_layouts.size() < k_fewestLayouts || m_times.size() < k_fewestTimes ||
                         m_seasons.size() < k_fewestSeasons))
        fail(name + ": its pictures vary too little (" + std::to_string(m_layouts.size()) +
             " layouts, " + std::to_string(m_times.size()) + " times of day, " +
             std::to_string(m_seasons.size()) + " seasons)");
    // The totals must take the counts before the lines below reset them for the next category.
    m_allShowingNamed += m_showingNamed;
    m_allLevels += m_levels;
    m_hashes.clear();
    m_layouts.clear();
    m_times.clear();
    m_seasons.clear();
    m_naming = 0;
    m_showingNamed = 0;
    m_levels = 0;
}

void PictureCheck::Finish(const std::string& name, const Report& figure, const Report& fail) const {
    figure(name + " pictures: " + std::to_string(m_allShowingNamed) + " of " +
           std::to_string(m_allLevels) + " levels show a thing their verse names (" +
           Percent(m_allShowingNamed, m_allLevels) + ", at least " + Percent(k_fewestShowingNamed) +
           ")");
    // The share is of all levels counted, including those whose verse names nothing. Exactly half
    // passes, and so does a run with no levels.
    if (m_shareRules && static_cast<double>(m_allShowingNamed) <
                            k_fewestShowingNamed * static_cast<double>(m_allLevels))
        fail(name + ": only " + Percent(m_allShowingNamed, m_allLevels) +
             " of the levels show a thing their verse names");
}

} // namespace Halvane::Quillory::Content
