#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace crumbtrail {

/// An exchange brought no usable answer. The message says why and holds nothing that was sent.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpsRequest {
    std::string url;
    std::string contentType;
    std::string body;
    std::string trustedCertificates;  ///< A PEM file to trust in place of the system's; may be empty.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);  ///< For the whole exchange.
    std::size_t largestAnswer = std::size_t{8} << 20;
};

/// The game's two ways onto the network. Both block until they are done and throw `NetworkError`.
/// The plain class is a machine that is offline.
class Network {
public:
    virtual ~Network() = default;

    /// Sends one datagram to the host's first address and returns the first one that comes back.
    virtual std::string ExchangeUdp(const std::string& /*host*/, int /*port*/, std::string_view /*request*/,
                                    std::chrono::milliseconds /*timeout*/) {
        throw NetworkError("offline");
    }

    /// Posts to a server whose certificate and name check out, and returns the body of a 2xx answer.
    virtual std::string Post(const HttpsRequest& /*request*/) { throw NetworkError("offline"); }
};

/// The real network, through sockets and libcurl.
class SystemNetwork final : public Network {
public:
    std::string ExchangeUdp(const std::string& host, int port, std::string_view request,
                            std::chrono::milliseconds timeout) override;
    std::string Post(const HttpsRequest& request) override;
};

}  // namespace crumbtrail
