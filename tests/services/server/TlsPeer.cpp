/*
 * Plays an HTTPS server inside the test's own process. The constructor makes a key and certificate
 * with the openssl command, binds a port and leaves the listening to a thread. Each post goes
 * through Serve, which records it and takes the next queued answer, and then Respond, which sends
 * that answer whole or breaks it on purpose. The test and the server's threads share the queue and
 * the records, so m_Mutex guards both.
 */
#include "services/server/TlsPeer.h"

#include <csignal>
#include <utility>

#include <fmt/core.h>
#include <httplib.h>

namespace crumbtrail {
namespace {

// The content provider runs after this function has returned, so it holds its own copy of the
// answer.
void Respond(const TlsPeer::Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    if (answer.manner == TlsPeer::Manner::Whole) return response.set_content(answer.body, "text/plain");
    // Both promise more than they send. The one then hangs up; the other waits for the client to.
    response.set_content_provider(answer.body.size() + 1, "text/plain",
                                  [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      if (answer.manner == TlsPeer::Manner::CutOff)
                                          sink.write(answer.body.data(), answer.body.size());
                                      // httplib calls the provider again after true and abandons
                                      // the response after false. A body of 5 bytes is announced
                                      // as 6, so neither manner completes it; the pause keeps the
                                      // silent one from spinning.
                                      std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                      return answer.manner == TlsPeer::Manner::Silent;
                                  });
}

}  // namespace

TlsPeer::TlsPeer() {
    // Without this, writing to a connection that the client has closed would end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "*", 1);

    const std::string key = m_Folder.Path() / "key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=peer "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
        key, CertificateFile());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");

    m_Server = std::make_unique<httplib::SSLServer>(CertificateFile().c_str(), key.c_str());
    m_Server->Post("/", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read) {
        Post post{request.get_header_value("Content-Type"), request.get_header_value("Content-Length")};
        read([&post](const char* bytes, std::size_t count) {
            post.body.append(bytes, count);
            return true;
        });
        Respond(Serve(std::move(post)), response);
    });
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) throw std::runtime_error("cannot listen on loopback");
    // Started after the last throw, since a constructor that throws runs no destructor to join the
    // thread.
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();
}

TlsPeer::~TlsPeer() {
    m_Server->stop();
    m_Thread.join();
}

std::string TlsPeer::Url(const std::string& host) const {
    return fmt::format("https://{}:{}/", host, m_Port);
}

void TlsPeer::Queue(Answer answer) {
    const std::lock_guard lock(m_Mutex);
    m_Answers.push_back(std::move(answer));
}

std::vector<TlsPeer::Post> TlsPeer::TakePosts() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Posts, {});
}

TlsPeer::Answer TlsPeer::Serve(Post post) {
    const std::lock_guard lock(m_Mutex);
    // Recorded before the queue is looked at, so a post without a queued answer gets 404 and still
    // shows up in TakePosts.
    m_Posts.push_back(std::move(post));
    if (m_Answers.empty()) return {.status = 404};
    Answer answer = std::move(m_Answers.front());
    m_Answers.pop_front();
    return answer;
}

}  // namespace crumbtrail
