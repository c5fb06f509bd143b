/*
 * Collects the names of missing assets, each logged once until the list is taken.
 */
#include "platform/system/MissingAssets.h"

#include <algorithm>
#include <utility>

#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

std::vector<std::string> g_Missing;

}  // namespace

void ReportMissingAsset(std::string_view kind, std::string_view name) {
    std::string asset = fmt::format("{} \"{}\"", kind, name);
    // The kind is part of the comparison, so a sprite and a clip of one name are both reported.
    if (std::ranges::find(g_Missing, asset) != g_Missing.end()) return;
    LogError("missing {}", asset);
    g_Missing.push_back(std::move(asset));
}

std::vector<std::string> TakeMissingAssets() {
    return std::exchange(g_Missing, {});
}

}  // namespace crumbtrail
