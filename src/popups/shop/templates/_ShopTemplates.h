#pragma once
#include "platform/engine/Resources.h"
#include "popups/shop/_TypeTabButtonShop.h"

// The theme shop's templates under their resource paths: a cell and a page list of each kind,
// and the shop popup under the registry's path for its kind.
// Their designer data is read when they are registered; templates already registered are
// kept, so a second scene in the same process does not register them again.
class _ShopTemplates {
public:
    static const char* PathItem(_TypeTabButtonShop kind);
    static const char* PathContent(_TypeTabButtonShop kind);

    static void Register(platform::Resources& resources);
};
