#pragma once

#include "framework/pool/Pool.h"
