#pragma once
#include "platform/engine/Component.h"

// The controller of one level, added to each pack level's root object with injection.
class _Level : public platform::Component {};
