#pragma once

#include "framework/singletons/Singleton.h"
#include "template/records/config/LuckySpinConfig.h"
#include "template/records/config/ShopConfig.h"

// Loads the template shop's items and the lucky wheel's gifts once, at creation.
class ConfigMgr : public Singleton<ConfigMgr> {
public:
    ShopConfig shopConfig;
    LuckySpinConfig luckySpinConfig;

    void OnInit() override;
};
