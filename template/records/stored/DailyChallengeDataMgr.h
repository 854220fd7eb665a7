#pragma once

#include <optional>
#include <string>

#include "framework/singletons/Singleton.h"
#include "template/records/stored/DailyChallengeData.h"

namespace Pindle {

// Each manager loads its record at creation (a new one, unsaved until its first change, when
// nothing readable is stored) and stores it as JSON text under PrefKey after every change.
class DailyChallengeDataMgr : public Singleton<DailyChallengeDataMgr> {
public:
    std::optional<DailyChallengeData> dailyChallengeData;
    std::string PrefKey = "DAILY_CHALLENGE_DATA";

    void OnInit() override;
    DailyChallengeData& GetDailyChallengeData();
    void LoadDailyChallengeData();
    void SaveDailyChallengeData();
    void Parse(const std::string& data);

    int GetCount();
    void FinishChallenge();
    void ResetChallenge(const std::string& month);
    // An index without a gift flag is logged and changes nothing.
    void OpenGift(int id);
};

}  // namespace Pindle
