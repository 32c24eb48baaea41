/*
 * Reads ad settings from JSON and checks their values. Read fills a fresh object and assigns it to
 * out only when each check passes, so a rejected document leaves the caller's settings as they
 * were.
 */
#include "platform/ads/LocalAdSettings.h"

namespace pantrova {

LocalAdOutcome LocalAdSettings::Outcome() const {
    if (outcome == "watched") return LocalAdOutcome::Watched;
    if (outcome == "closedEarly") return LocalAdOutcome::ClosedEarly;
    // Any other text counts as interactive, including values set in code that did not go through
    // Read.
    return LocalAdOutcome::Interactive;
}

bool LocalAdSettings::Read(const Json& j, LocalAdSettings& out, JsonErrors& errors,
                           const std::string& pointer) {
    LocalAdSettings read;
    if (!FromJson(j, read, errors, pointer)) return false;
    // The list may already hold errors from elsewhere, so only growth past this count means
    // failure. The checks do not stop at the first problem: fillRate 2 with videoSeconds -1 adds
    // two errors.
    size_t before = errors.List().size();
    if (read.fillRate < 0.f || read.fillRate > 1.f)
        errors.Add(pointer + "/fillRate", "must be between 0 and 1");
    if (read.outcome != "interactive" && read.outcome != "watched" && read.outcome != "closedEarly")
        errors.Add(pointer + "/outcome",
                   "must be \"interactive\", \"watched\" or \"closedEarly\", found \"" + read.outcome + "\"");
    const std::pair<const char*, float> durations[] = {{"loadSeconds", read.loadSeconds},
                                                       {"retrySeconds", read.retrySeconds},
                                                       {"videoSeconds", read.videoSeconds},
                                                       {"interstitialSeconds", read.interstitialSeconds},
                                                       {"skipAfterSeconds", read.skipAfterSeconds}};
    for (auto& [name, value] : durations)
        if (value < 0.f) errors.Add(pointer + "/" + name, "must not be negative");
    if (errors.List().size() != before) return false;
    out = read;
    return true;
}

}  // namespace pantrova
