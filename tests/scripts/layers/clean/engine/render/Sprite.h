#pragma once

#include "engine/base/Log.h"
