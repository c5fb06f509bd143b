/*
 * Starts the game against a UDP server on loopback and checks what the answered time brings: the
 * daily reward, the sale and the day kept in the save. For each start a second thread takes one
 * request and sends the prepared answer while the test thread runs the game; the request's bytes
 * are checked once both are done. The socket is bound in SetUp, so a request that arrives before
 * the thread is listening waits in the queue. The save carries over between starts, so the order
 * of the answers matters.
 */
#include <future>

#include <arpa/inet.h>
#include <sys/socket.h>

#include "foundation/GameFixture.h"
#include "foundation/time/TimeManager.h"
#include "platform/network/Network.h"
#include "platform/system/FileDescriptor.h"

namespace crumbtrail {
namespace {

using namespace std::chrono;

/// An answer whose transmit time is half a second after that time on a day of March 2027.
std::string AnswerAt(unsigned dayOfMonth, seconds timeOfDay) {
    // NTP counts seconds from the start of 1900. The values for 2027, about 4.01 billion, still
    // fit in 32 unsigned bits, which run out in 2036. Both words go out in network byte order.
    const auto time = sys_days(2027y / March / dayOfMonth) + timeOfDay - sys_days(1900y / January / 1);
    const std::uint32_t stamp[] = {htonl(time.count()), htonl(0x80000000)};
    // One header byte, 39 zeros and the 8-byte stamp make the 48 bytes of an NTP packet, with the
    // transmit time at offset 40. The header 0x1C means version 3, mode 4 (server); the request's
    // 0x1B is version 3, mode 3 (client).
    return '\x1C' + std::string(39, '\0') + std::string(reinterpret_cast<const char*>(stamp), sizeof stamp);
}

/// The game and a real UDP time server on loopback.
class HotTimeTest : public GameFixture {
protected:
    void SetUp() override {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(m_Socket.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        // No port was given to bind, so the system picked a free one; it is read back here for the
        // settings.
        ASSERT_EQ(getsockname(m_Socket.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
        // Without a limit the server thread would wait forever for a request that never comes.
        // After 30 s recvfrom returns -1, ServeOnce turns that into an empty string, and the
        // comparison fails.
        const timeval patience{.tv_sec = 30};
        setsockopt(m_Socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        m_Settings->timeServer = "127.0.0.1";
        m_Settings->timeServerPort = ntohs(address.sin_port);
        m_Devices.network = std::make_shared<SystemNetwork>();
    }

    /// Starts the game while the server gives that answer, or none.
    void StartWith(const std::optional<std::string>& answer) {
        // The launch policy matters: a deferred task would not run until get(), after the game had
        // already started without an answer. Capturing the answer by reference is sound because
        // get() waits for the thread.
        std::future<std::string> request = std::async(std::launch::async, [&] { return ServeOnce(answer); });
        m_Log.clear();
        StartGame();
        EXPECT_EQ(request.get(), '\x1B' + std::string(47, '\0'));
    }

    static bool IsSale() { return TimeManager::Instance()->supersaletimechk; }

private:
    std::string ServeOnce(const std::optional<std::string>& answer) const {
        std::string request(100, '\0');
        sockaddr client{};
        socklen_t size = sizeof client;
        const ssize_t count = recvfrom(m_Socket.Get(), request.data(), request.size(), 0, &client, &size);
        if (answer) sendto(m_Socket.Get(), answer->data(), answer->size(), 0, &client, size);
        return request.substr(0, std::max<ssize_t>(count, 0));
    }

    FileDescriptor m_Socket{socket(AF_INET, SOCK_DGRAM, 0)};
};

TEST_F(HotTimeTest, EachWindowRewardsOnceADayAndAlwaysBringsTheSale) {
    // The device is nine hours ahead, yet the last start logs 10:00:00 for an answer of 10 h: the
    // windows go by the server's time, unshifted.
    m_Clock->SetUtcOffset(9h);
    const struct {
        unsigned day;
        seconds time;
        bool reward, sale;
    } starts[] = {
        {5, 2h - 1s, false, false}, {5, 2h, true, true},        {5, 5h - 1s, false, true},
        {5, 5h, false, false},      {5, 13h - 1s, true, true},  {5, 13h, false, false},
        {5, 19h, true, true},       {5, 22h - 1s, false, true}, {6, 10h, true, true},
    };
    // A window includes its first second and excludes its last boundary: on day 5 the sale is on
    // at 2 h and off at 5 h. The second start in a window brings only the sale, while day 6 earns
    // a reward again.
    for (const auto& [day, time, reward, sale] : starts) {
        SCOPED_TRACE(fmt::format("day {}, second {}", day, time.count()));
        StartWith(AnswerAt(day, time));
        EXPECT_EQ(Game().dailyrewardchk, reward);
        EXPECT_EQ(IsSale(), sale);
    }
    EXPECT_EQ(LogCount("현재 시간 : 2027/03/06 10:00:00"), 1);
}

TEST_F(HotTimeTest, SilenceAndRubbishBringNoHotTimeAndKeepTheDay) {
    // A good answer first, so that there is a saved day to keep.
    StartWith(AnswerAt(5, 3h));
    // No answer, an empty one, text, a packet one byte short, and a full one with a zero transmit
    // time. The short packet is from day 6, so reading it anyway would show up as a changed day.
    const std::optional<std::string> answers[] = {std::nullopt, "", "rubbish", AnswerAt(6, 3h).substr(0, 47),
                                                  '\x1C' + std::string(47, '\0')};
    for (const std::optional<std::string>& answer : answers) {
        StartWith(answer);
        EXPECT_EQ(LogCount("인터넷이 안돼서 시간못가져옴"), 1);
        EXPECT_FALSE(Game().dailyrewardchk || IsSale());
        EXPECT_EQ(Data().HotTimeDay, 5);
    }
}

}  // namespace
}  // namespace crumbtrail
