/*
 * Keeps the stored key in step with the resume file, so that it names a stage only after a
 * successful write.
 */
#include "battle/model/SavedBattle.h"

#include "engine/core/KeyValueStore.h"

int SavedBattle::stageId()
{
    return eng::KeyValueStore::instance().getInt(kKey, NONE);
}

void SavedBattle::store(const QuestModel& model, int stageId)
{
    // The file is written first, and its result decides what the key says.
    eng::KeyValueStore::instance().setInt(kKey, QuestModel::save(model) ? stageId : NONE);
}

void SavedBattle::clear()
{
    eng::KeyValueStore::instance().setInt(kKey, NONE);
}

std::optional<QuestModel> SavedBattle::load(int stageId)
{
    QuestModel model = QuestModel::loadSaveFile();
    if (model.isPlayable() && model.battleData.stage.stageId == stageId)
        return model;
    clear();
    return std::nullopt;
}
