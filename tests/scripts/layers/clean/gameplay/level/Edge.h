#pragma once

#include "framework/pool/Pool.h"
#include "services/ads/Ads.h"
