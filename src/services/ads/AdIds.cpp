/*
 * Answers id requests from the function set for that network, or from AdConfigs when none is set.
 * A set function's empty answer is final: AdConfigs is not tried after it.
 */
#include "services/ads/AdIds.h"

namespace pantrova {

std::optional<AdsConfig> AdIds::DisplayNet() const {
    if (displayNet) return displayNet();
    auto configs = AdConfigs::Instance();
    if (!configs) return std::nullopt;
    return configs->GetDisplayNetId();
}

std::optional<AdsConfig> AdIds::VideoNet() const {
    if (videoNet) return videoNet();
    auto configs = AdConfigs::Instance();
    if (!configs) return std::nullopt;
    return configs->GetVideoNetId();
}

void AdIds::Reset() {
    displayNet = nullptr;
    videoNet = nullptr;
}

AdIds& AdIds::Get() {
    static AdIds ids;
    return ids;
}

}  // namespace pantrova
