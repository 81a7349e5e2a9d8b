#pragma once
// A stereo bus that notes are added to at any frame. A looping mix wraps whatever rings past its
// end round to its start, which is what makes the loop seamless: the last bar's tails sound
// under the first bar exactly as they would if the music went on.
#include <cstddef>
#include <span>
#include <vector>

namespace Quillory::ContentMedia {

class StereoMix {
public:
    StereoMix(std::size_t frames, bool looping);

    std::size_t FrameCount() const { return m_left.size(); }
    bool Looping() const { return m_looping; }

    // pan: -1 left .. 1 right, at equal power. A one-shot mix drops what falls past its end.
    void Add(std::ptrdiff_t startFrame, std::span<const float> mono, float gain, float pan);
    void AddMix(const StereoMix& other, float gain);

    std::span<float> Left() { return m_left; }
    std::span<float> Right() { return m_right; }
    std::span<const float> Left() const { return m_left; }
    std::span<const float> Right() const { return m_right; }

private:
    std::vector<float> m_left;
    std::vector<float> m_right;
    bool m_looping;
};

} // namespace Quillory::ContentMedia
