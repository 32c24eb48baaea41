#pragma once
#include <any>

#include "platform/Event.h"

namespace pantrova {

// An event whose listeners take one value of any type (wallet balances, profile changes,
// sound switches). Listeners read it with std::any_cast.
class CallbackEventObject : public Event<const std::any&> {};

}  // namespace pantrova
