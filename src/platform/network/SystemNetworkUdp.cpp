/*
 * Exchanges one datagram for another within a time limit. `Resolve` finds the address, a connected
 * socket sends the request, and `poll` waits for the answer. `Require` reports `errno`, so it must
 * directly follow the system call it checks.
 */
#include <cerrno>
#include <cstring>
#include <memory>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "platform/network/Network.h"
#include "platform/system/FileDescriptor.h"

namespace crumbtrail {
namespace {

// `recv` cuts off whatever exceeds this.
constexpr std::size_t kLargestDatagram = 2048;

using Addresses = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

Addresses Resolve(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        // `getaddrinfo` returns codes of its own, which `strerror` would misread.
        throw NetworkError(gai_strerror(error));
    }
    return {found, freeaddrinfo};
}

void Require(bool succeeded) {
    if (!succeeded) throw NetworkError(std::strerror(errno));
}

}  // namespace

std::string SystemNetwork::ExchangeUdp(const std::string& host, int port, std::string_view request,
                                       std::chrono::milliseconds timeout) {
    const Addresses address = Resolve(host, port);
    const FileDescriptor peer(socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    Require(peer.IsOpen());
    // Connecting a UDP socket sends nothing; it fixes the peer, so that datagrams from other
    // addresses are not delivered.
    Require(connect(peer.Get(), address->ai_addr, address->ai_addrlen) == 0);
    Require(send(peer.Get(), request.data(), request.size(), 0) >= 0);

    // A signal ends the wait too, so that a game which is told to quit does so at once.
    pollfd wait{.fd = peer.Get(), .events = POLLIN};
    const int ready = poll(&wait, 1, static_cast<int>(timeout.count()));
    Require(ready >= 0);
    if (ready == 0) throw NetworkError("no answer in time");

    std::string answer(kLargestDatagram, '\0');
    const ssize_t size = recv(peer.Get(), answer.data(), answer.size(), 0);
    // A size of 0 is an empty datagram, returned as an empty string.
    Require(size >= 0);
    answer.resize(size);
    return answer;
}

}  // namespace crumbtrail
