/*
 * Loads the task table and serves tasks by difficulty or by id. LoadConfig fills the flat list
 * first because ConvertData copies from it into the groups; lookups find nothing before that.
 */
#include "template/records/config/DailyChallengeConfig.h"

#include "engine/base/Log.h"
#include "template/records/config/GameConst.h"

void DailyChallengeConfig::LoadConfig() {
    Engine::Debug::Log("TaskChallengeConfig LoadConfig");
    datas = ReadConfigTable<TaskConfigData>(GameConst::GameConfig::TASK_CHALLENGE);
    ConvertData();
}

void DailyChallengeConfig::ConvertData() {
    for (const TaskConfigData& task : datas) difficultTasks[task.Difficult].push_back(task);
}

std::vector<TaskConfigData> DailyChallengeConfig::GetTaskByDifficult(TaskDifficult difficult) const {
    auto it = difficultTasks.find(difficult);
    return it == difficultTasks.end() ? std::vector<TaskConfigData>{} : it->second;
}

// The pointer refers to an element of datas, so it must not be kept across a LoadConfig, which
// replaces that list.
const TaskConfigData* DailyChallengeConfig::GetTaskConfig(int id) const {
    for (const TaskConfigData& task : datas)
        if (task.Id == id) return &task;
    Engine::Debug::LogError("GetTask NOTFOUND " + std::to_string(id));
    return datas.empty() ? nullptr : &datas.front();
}
