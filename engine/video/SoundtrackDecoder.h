#pragma once

#include "engine/audio/SampledSound.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

// Decodes the whole sound stream of a video file with FFmpeg into 16-bit samples, at most two
// channels, at the stream's own rate.
class SoundtrackDecoder {
public:
    // Nothing when the file has no sound stream, it does not decode, or `stopped` answers true (asked
    // between packets, so a player that goes away is not kept waiting).
    static std::optional<SampledSound> decode(const std::filesystem::path& file,
                                              const std::function<bool()>& stopped);
};

} // namespace engine
