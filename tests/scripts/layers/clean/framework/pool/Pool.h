#pragma once

#include "engine/render/Sprite.h"
