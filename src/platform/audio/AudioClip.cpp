/*
 * Finds a sound file by name and works out its length from a few bytes instead of decoding it.
 * Find looks in its cache first; then ReadClip tries the wave file and after it the ogg file.
 * Duration divides two numbers from the file into seconds. A mark that isn't found gives 0, which
 * Duration turns into no length, so such a file is treated like a missing one.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "platform/system/MissingAssets.h"
#include "platform/system/Resources.h"

namespace crumbtrail {
namespace {

constexpr std::size_t kHeadSize = 512;
constexpr std::size_t kLargestOggPage = 65536;

/// The first or the last `count` bytes of a file, or all of a shorter one.
std::string ReadEnd(const std::string& path, std::ios::seekdir end, std::size_t count) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg give the size; after a failed open it gives -1, which is
    // clamped to an empty result.
    const auto size = std::clamp<std::streamoff>(file.tellg(), 0, static_cast<std::streamoff>(count));
    std::string bytes(size, '\0');
    file.seekg(end == std::ios::beg ? 0 : -size, end).read(bytes.data(), size);
    return bytes;
}

/// The little-endian 32-bit number `offset` bytes after a mark that was found at `mark`; else 0.
std::uint32_t NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset) {
    if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    // Goes from the highest byte down: 44 AC 00 00 in hex becomes 0xAC44, or 44100. The cast keeps
    // a byte above 127 from being sign-extended.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes[mark + offset + i]);
    return number;
}

std::optional<float> Duration(std::uint32_t amount, std::uint32_t perSecond) {
    if (amount == 0 || perSecond == 0) return std::nullopt;
    return static_cast<float>(amount) / static_cast<float>(perSecond);
}

std::optional<float> WaveLength(const std::string& file) {
    constexpr std::size_t kDataSize = 4;
    constexpr std::size_t kBytesPerSecond = 16;
    const std::string head = ReadEnd(file, std::ios::beg, kHeadSize);
    // For example, 88200 bytes of data at 176400 bytes a second last 0.5 seconds. Both marks must
    // lie within the first 512 bytes.
    return Duration(NumberAfter(head, head.find("data"), kDataSize),
                    NumberAfter(head, head.find("fmt "), kBytesPerSecond));
}

std::optional<float> VorbisLength(const std::string& file) {
    constexpr std::size_t kSamplesSoFar = 6;
    constexpr std::size_t kSampleRate = 11;
    const std::string head = ReadEnd(file, std::ios::beg, kHeadSize);
    const std::string tail = ReadEnd(file, std::ios::end, kLargestOggPage);
    // The last page holds the total of samples, hence rfind. The low 32 bits are read, enough for
    // about 27 hours at 44100 a second.
    return Duration(NumberAfter(tail, tail.rfind("OggS"), kSamplesSoFar),
                    NumberAfter(head, head.find("vorbis"), kSampleRate));
}

std::optional<AudioClip> ReadClip(std::string_view name) {
    for (const bool isMusic : {false, true}) {
        const auto file = Resources::Find(fmt::format("sound/{}.{}", name, isMusic ? "ogg" : "wav"));
        if (!file) continue;
        if (const std::optional<float> length = isMusic ? VorbisLength(*file) : WaveLength(*file)) {
            return AudioClip{std::string(name), *file, *length, isMusic};
        }
    }
    return std::nullopt;
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    // Map entries stay in place as the map grows, so pointers handed out remain valid. Missing
    // names are not kept and are searched for again.
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto known = clips.find(name); known != clips.end()) return &known->second;
    if (std::optional<AudioClip> clip = ReadClip(name)) {
        return &clips.emplace(name, std::move(*clip)).first->second;
    }
    ReportMissingAsset("clip", name);
    return nullptr;
}

}  // namespace crumbtrail
