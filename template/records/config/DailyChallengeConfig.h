#pragma once

#include <map>
#include <vector>

#include "template/records/config/ConfigRecords.h"

// The daily challenge's tasks, by list and by difficulty.
class DailyChallengeConfig {
public:
    std::vector<TaskConfigData> datas;
    std::map<TaskDifficult, std::vector<TaskConfigData>> difficultTasks;

    void LoadConfig();
    void ConvertData();
    // Empty for a difficulty without tasks.
    std::vector<TaskConfigData> GetTaskByDifficult(TaskDifficult difficult) const;
    // The first task with the id; else an error line and the first task (null for an empty table).
    const TaskConfigData* GetTaskConfig(int id) const;
};
