/*
 * Sends one HTTPS POST with a libcurl easy handle and blocks until it ends. `Receive` gathers the
 * body up to the limit, and `Check` turns libcurl's codes into `NetworkError`. The handle and the
 * header list are owned by smart pointers, which free them when a check throws.
 */
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/network/Network.h"

namespace crumbtrail {
namespace {

struct Answer {
    std::size_t limit = 0;
    std::string body;
};

/// Taking fewer bytes than were offered makes libcurl give up with CURLE_WRITE_ERROR.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    Answer& answer = *static_cast<Answer*>(target);
    // The body never outgrows the limit, so the subtraction cannot wrap.
    if (count > answer.limit - answer.body.size()) return 0;
    answer.body.append(bytes, count);
    return count;
}

void Check(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) throw NetworkError("the answer is too large");
    if (code != CURLE_OK) throw NetworkError(curl_easy_strerror(code));
}

}  // namespace

std::string SystemNetwork::Post(const HttpsRequest& request) {
    const std::string contentType = "Content-Type: " + request.contentType;
    // libcurl does not copy the list. Declared before `transfer`, it is freed after it.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, contentType.c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!headers || !transfer) throw NetworkError("libcurl cannot start");

    Answer answer{.limit = request.largestAnswer};
    // `curl_easy_setopt` is variadic, so each value must already have the exact type its option
    // expects; hence the casts below.
    const auto set = [&](CURLoption option, auto value) {
        Check(curl_easy_setopt(transfer.get(), option, value));
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_POSTFIELDS, request.body.data());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, &answer);
    // Clearing the directory as well keeps the system's certificates from being trusted beside the
    // given file.
    if (!request.trustedCertificates.empty()) {
        set(CURLOPT_CAINFO, request.trustedCertificates.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    Check(curl_easy_perform(transfer.get()));

    long status = 0;
    Check(curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status));
    // Redirects are not followed by default, so a 301 ends here too.
    if (status / 100 != 2) throw NetworkError(fmt::format("the server answered with status {}", status));
    return std::move(answer.body);
}

}  // namespace crumbtrail
