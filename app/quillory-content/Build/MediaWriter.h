#pragma once
// Puts the synthesised media into the assets folder: the sound effects as "Sounds/" + name
// (WAV) and the music loops in "Background Music" (Ogg Vorbis). Clips are made in parallel.
namespace Halvane::Quillory::Content {

class AssetFolder;

class MediaWriter {
public:
    static void WriteSoundsAndMusic(const AssetFolder& assets, unsigned jobs);
};

} // namespace Halvane::Quillory::Content
