#pragma once
// The level record lives with the player data; the kitchen reads it from there.
#include "data/LevelCurrentData.h"
