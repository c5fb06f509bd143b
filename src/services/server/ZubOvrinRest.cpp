#include "services/server/ZubOvrinRest.h"

#include "foundation/cipher/ZubCrypt.h"
#include "platform/runtime/Devices.h"
#include "platform/scene/Scene.h"
#include "platform/system/FatalError.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"
#include "services/server/ServerScreens.h"

namespace crumbtrail {
namespace {

using ZubUtil::ZubCrypt;

/// The server counts in UTF-16 units: one for each character, two for one that takes four bytes in UTF-8.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const unsigned char byte : utf8) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

void ReportFailure() {
    ServerScreens::Current().SetShow(false, LoadingType::Circle);
    LogError("서버나 인터넷에 문제가 있습니다.");
}

}  // namespace

ZubOvrinRest* ZubOvrinRest::Instance() {
    if (!_instance) _instance = Scene::Current().Find<ZubOvrinRest>();
    if (!_instance) {
        SceneObject& container = Scene::Current().Root().AddChild("ZubOvrinRest");
        container.KeepAcrossScenes();
        _instance = &container.Add<ZubOvrinRest>();
    }
    return _instance;
}

ZubOvrinRest::~ZubOvrinRest() {
    if (_instance == this) _instance = nullptr;
}

HttpsRequest ZubOvrinRest::getRequest() {
    const Settings& settings = *CurrentDevices().settings;
    return {.url = settings.serverUrl,
            .contentType = "application/x-www-form-urlencoded",
            .trustedCertificates = settings.trustedCertificates};
}

void ZubOvrinRest::HttpsPost(int id, std::string_view funcName, std::string_view jsonStr) {
    try {
        Exchange(id, funcName, jsonStr);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception&) {
        // Every failure is told the same way. The message stays out of the log, since it may quote the
        // answer.
        ReportFailure();
    }
}

void ZubOvrinRest::Exchange(int id, std::string_view funcName, std::string_view jsonStr) {
    const std::string& ovrinKey = CurrentDevices().settings->serverPassPhrase;
    HttpsRequest request = getRequest();
    // Nothing is escaped: the server reads the payload's '+', '/' and '=' as they stand.
    request.body = fmt::format("serviceName={}&function={}&data={}&length={}", serviceName, funcName,
                               ZubCrypt::AESEncrypt256(jsonStr, ovrinKey, ivSize), Utf16Length(jsonStr));

    const std::string answer = CurrentDevices().network->Post(request);
    if (!OnOvrinResponse.HasHandlers()) return;
    OnOvrinResponse.Raise(id, answer.empty() ? "request error : response length <= 0"
                                             : ZubCrypt::AESDecrypt256(answer, ovrinKey, ivSize));
}

}  // namespace crumbtrail
