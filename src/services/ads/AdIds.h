#pragma once
#include <functional>
#include <optional>

#include "config/AdConfigs.h"

namespace pantrova {

// Where the providers find their ids. Ids and keys are settings supplied with the content
// ("Games/Configs/AdConfigs"), never written in code and never written to the log. Tests
// and tools may point a network elsewhere; an empty answer means the network has no ids
// and loads nothing.
struct AdIds {
    std::function<std::optional<AdsConfig>()> displayNet;
    // The mediation network's app key is the `appid` of this record.
    std::function<std::optional<AdsConfig>()> videoNet;

    std::optional<AdsConfig> DisplayNet() const;
    std::optional<AdsConfig> VideoNet() const;
    // Back to the content's record.
    void Reset();

    static AdIds& Get();
};

}  // namespace pantrova
