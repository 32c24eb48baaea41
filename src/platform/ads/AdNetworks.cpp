/*
 * Holds the one shared pair of network pointers, null until installed.
 */
#include "platform/ads/AdNetworks.h"

namespace pantrova {

AdNetworks& AdNetworks::Get() {
    static AdNetworks networks;
    return networks;
}

}  // namespace pantrova
