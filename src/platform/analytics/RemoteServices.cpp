/*
 * Holds the process-wide slot through which the analytics and remote-configuration pointers are
 * shared, and turns a dependency status into its name as text.
 */
#include "platform/analytics/RemoteServices.h"

#include "platform/analytics/AnalyticsService.h"

namespace pantrova {

RemoteServices& RemoteServices::Get() {
    static RemoteServices services;
    return services;
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached by a value that matches no case above, so the result is never null.
    return "Unknown";
}

}  // namespace pantrova
