#pragma once

#include <string>
#include <string_view>

#include "platform/network/Network.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// The channel to the game's server. It enciphers a request, posts it, waits for the answer and hands that to
/// its subscribers before it returns. Its address, pass phrase and trusted certificates are settings.
class ZubOvrinRest : public Component {
public:
    /// Gets the caller's request number and the answer: its JSON, the empty text if it is not authentic, or
    /// an error text if it is empty.
    using AnswerEvent = Event<int, const std::string&>;
    using ZubOvrinRestDelegate = AnswerEvent::Handler;

    static constexpr std::size_t ivSize = 32;
    static constexpr std::string_view serviceName = "marovelle";

    /// The scene's channel, or else a new one that outlives the scene. Never null.
    static ZubOvrinRest* Instance();

    ~ZubOvrinRest() override;

    void post(int id, std::string_view funcName, std::string_view jsonStr) {
        HttpsPost(id, funcName, jsonStr);
    }

    /// The whole exchange. Any failure, also of a subscriber, ends it: the wait indicator is hidden, a line
    /// is logged and nothing more is delivered.
    void HttpsPost(int id, std::string_view funcName, std::string_view jsonStr);

    /// A form post to the server, as yet without a body.
    static HttpsRequest getRequest();

    AnswerEvent OnOvrinResponse;

private:
    void Exchange(int id, std::string_view funcName, std::string_view jsonStr);

    static inline ZubOvrinRest* _instance = nullptr;
};

}  // namespace crumbtrail
