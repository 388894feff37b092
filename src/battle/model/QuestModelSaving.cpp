/*
 * Stores the battle as a single archive and restores it whole or not at all: a load that fails at
 * any step gives a default model, so callers test `isPlayable()`, as `SavedBattle::load` does.
 */
#include "battle/model/QuestModel.h"
#include "battle/model/StateChecks.h"
#include "data/archive/QuestStateLayout.h"
#include "data/archive/UserUnitLayout.h"
#include "engine/core/Files.h"

#include <cmath>
#include <string>

namespace {

std::string saveFilePath()
{
    return eng::Files::writablePath() + "quest.sav";
}

/// The next state is not checked: it is computed anew before anything reads it.
bool canResume(const QuestModel& model)
{
    return model.isPlayable() && fitsBattle(model.state, model.battleData) && std::isfinite(model.size.width) &&
           std::isfinite(model.size.height);
}

} // namespace

bool QuestModel::save(const QuestModel& model)
{
    return eng::writeFileAtomically(saveFilePath(), writeArchive(model.battleData, model.units, model.size, model.maxHp,
                                                                 model.state, model.nextState));
}

QuestModel QuestModel::loadSaveFile()
{
    QuestModel model;
    const auto bytes = eng::Files::read(saveFilePath());
    // The arguments must keep the order used in `save`. Without a file nothing is parsed.
    const bool read = bytes && readArchive(*bytes, model.battleData, model.units, model.size, model.maxHp, model.state,
                                           model.nextState);
    // A failed read may have filled part of the model, so that model is dropped and a fresh one
    // returned.
    if (!read || !canResume(model))
        return {};
    return model;
}
