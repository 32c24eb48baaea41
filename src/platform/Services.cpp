/*
 * Holds the one shared set of service pointers, null until installed.
 */
#include "platform/Services.h"

namespace pantrova {
Services& Services::Get() {
    static Services services;
    return services;
}
}  // namespace pantrova
