#pragma once

#include "engine/ui/Label.h"

// A label whose text, when it is a localisation key ("Text_..."), is replaced by the key's text
// before its first frame.
class CustomText : public Engine::Label {
public:
    void Start() override;
    void UpdateLocalize();
};
