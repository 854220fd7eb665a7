/*
 * Builds player records: the constructor stamps the time and default country, and CreateUserData
 * adds starting gold.
 */
#include "template/records/stored/UserData.h"

#include "engine/time/Clock.h"
#include "template/records/config/GameConst.h"

UserData::UserData() : CreatedDate(Engine::Clock::Now().Ticks()), Country(GameConst::DEFAULT_COUNTRY) {}

UserData UserData::CreateUserData() {
    UserData data;
    data.Gold = 100;
    return data;
}
