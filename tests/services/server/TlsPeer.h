#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchFolder.h"

namespace httplib {
class SSLServer;
}

namespace crumbtrail {

/// An HTTPS server on loopback, with a certificate of its own for 127.0.0.1. It records what is posted to it
/// and gives the answers that were queued, in order.
class TlsPeer {
public:
    enum class Manner { Whole, CutOff, Silent };

    struct Answer {
        std::string body;
        int status = 200;
        Manner manner = Manner::Whole;
    };

    struct Post {
        std::string contentType;
        std::string contentLength;
        std::string body;
    };

    TlsPeer();
    ~TlsPeer();

    std::string Url(const std::string& host = "127.0.0.1") const;
    std::string CertificateFile() const { return m_Folder.Path() / "certificate.pem"; }

    void Queue(Answer answer);
    /// The posts since the last call.
    std::vector<Post> TakePosts();

private:
    Answer Serve(Post post);

    ScratchFolder m_Folder;
    std::unique_ptr<httplib::SSLServer> m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::deque<Answer> m_Answers;
    std::vector<Post> m_Posts;
};

}  // namespace crumbtrail
