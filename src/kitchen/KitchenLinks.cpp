/*
 * Hands out the installed roles by reference. Where a role is null, callers share one object of
 * its base class, whose default answers stand in, so the kitchen needs no null checks.
 */
#include "kitchen/KitchenLinks.h"

namespace pantrova {
namespace {
KitchenLinks gInstalled;

template <class Role>
Role& OrUnwired(Role* installed) {
    static Role unwired;
    return installed ? *installed : unwired;
}
}  // namespace

KitchenLevelEntry& KitchenLinks::Entry() {
    return OrUnwired(gInstalled.entry);
}
KitchenWallet& KitchenLinks::Wallet() {
    return OrUnwired(gInstalled.wallet);
}
KitchenPresentation& KitchenLinks::Presentation() {
    return OrUnwired(gInstalled.presentation);
}
KitchenTelemetry& KitchenLinks::Telemetry() {
    return OrUnwired(gInstalled.telemetry);
}

void KitchenLinks::Install(const KitchenLinks& links) {
    gInstalled = links;
}

}  // namespace pantrova
