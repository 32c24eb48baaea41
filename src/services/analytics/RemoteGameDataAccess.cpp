#include "services/analytics/RemoteGameDataAccess.h"

#include <exception>

#include "config/AdConfigs.h"

namespace pantrova {

// The remote record, until the save record's own definition takes its place.
struct RemoteGameData {
    int versions = 0;
    int countAds = 3;
    AdsId android;
    AdsId ios;

    template <class V>
    void Visit(V& v) {
        v("versions", versions);
        v("countAds", countAds);
        v("android", android);
        v("ios", ios);
    }
};

namespace remote_record {

std::shared_ptr<RemoteGameData> Read(const std::string& text, JsonErrors& errors) {
    try {
        Json j;
        if (!ParseJson(text, j, errors)) return nullptr;
        auto record = std::make_shared<RemoteGameData>();
        if (!FromJson(j, *record, errors)) return nullptr;
        return record;
    } catch (const std::exception& e) {
        // The reader checks types before converting; this only guards against the unforeseen.
        errors.Add("", std::string("unreadable: ") + e.what());
        return nullptr;
    }
}

int Versions(const RemoteGameData& data) {
    return data.versions;
}
int CountAds(const RemoteGameData& data) {
    return data.countAds;
}
const AdsId& Android(const RemoteGameData& data) {
    return data.android;
}

}  // namespace remote_record
}  // namespace pantrova
