#pragma once
#include <memory>
#include <string>

#include "platform/Json.h"

namespace pantrova {

struct RemoteGameData;
struct AdsId;

// What the remote services need of the remote record, kept apart from the record itself.
namespace remote_record {
// Parses the text of "configs" strictly; null with the errors filled when it is not valid.
std::shared_ptr<RemoteGameData> Read(const std::string& text, JsonErrors& errors);
int Versions(const RemoteGameData& data);
int CountAds(const RemoteGameData& data);
const AdsId& Android(const RemoteGameData& data);
}  // namespace remote_record

}  // namespace pantrova
