#pragma once

// Designer start-up constants of the player-data store.
struct _DataInitGame {};
