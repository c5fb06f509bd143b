/*
 * Sends one 48-byte request, zero but for its first byte, and reads the transmit time out of the
 * answer. A network failure and an unusable answer both end as an empty result, so a caller has
 * one case to handle.
 */
#include "foundation/time/NetworkTime.h"

#include "platform/network/Network.h"
#include "platform/runtime/Devices.h"
#include "platform/system/Settings.h"

namespace crumbtrail {
namespace {

constexpr std::size_t kPacketSize = 48;
constexpr char kVersion3Client = 0x1B;
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;
constexpr int kEpochYear = 1900;
constexpr std::chrono::milliseconds kTimeout{3000};
constexpr std::int64_t kMillisecondsPerSecond = 1000;

std::int64_t BigEndian32(std::string_view packet, std::size_t offset) {
    std::int64_t number = 0;
    // The bytes are taken as unsigned, since a negative one would spoil the bits above it. 00 00
    // 01 02 gives 258.
    for (const unsigned char byte : packet.substr(offset, 4)) number = number << 8 | byte;
    return number;
}

std::optional<DateTime> TransmitTime(std::string_view answer) {
    if (answer.size() < kPacketSize) return std::nullopt;
    const std::int64_t seconds = BigEndian32(answer, kTransmitSeconds);
    const std::int64_t fraction = BigEndian32(answer, kTransmitFraction);
    if (seconds == 0 && fraction == 0) return std::nullopt;

    // The fraction counts 1/2^32 of a second: 0x80000000 times 1000, shifted by 32, is 500 ms. The
    // product stays below 2^42, so it cannot overflow.
    const std::int64_t milliseconds =
        seconds * kMillisecondsPerSecond + (fraction * kMillisecondsPerSecond >> 32);
    return DateTime(DateTime::StartOfYear(kEpochYear).Ticks() +
                    milliseconds * (DateTime::kTicksPerSecond / kMillisecondsPerSecond));
}

}  // namespace

std::optional<DateTime> AskTimeServer() {
    const Devices& devices = CurrentDevices();
    std::string request(kPacketSize, '\0');
    request[0] = kVersion3Client;
    try {
        return TransmitTime(devices.network->ExchangeUdp(
            devices.settings->timeServer, devices.settings->timeServerPort, request, kTimeout));
    } catch (const NetworkError&) {
        return std::nullopt;
    }
}

}  // namespace crumbtrail
