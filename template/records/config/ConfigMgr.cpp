/*
 * Gives both configs a fresh object before loading, so no earlier rows remain.
 */
#include "template/records/config/ConfigMgr.h"

void ConfigMgr::OnInit() {
    shopConfig = ShopConfig();
    shopConfig.LoadConfig();
    luckySpinConfig = LuckySpinConfig();
    luckySpinConfig.LoadConfig();
}
