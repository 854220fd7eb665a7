#pragma once

#include "framework/boxes/FeatureBox.h"

namespace Ostrel::Box {

// A full-screen overlay that swallows every touch while it is open.
class BlockBox : public Vantix::Features::FeatureBox<BlockBox> {};

}  // namespace Ostrel::Box
