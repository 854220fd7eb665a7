#pragma once

#include "engine/base/Log.h"
#include "gameplay/level/Edge.h"
