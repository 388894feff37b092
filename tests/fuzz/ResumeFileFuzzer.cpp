// The resume file, through to playing on from it.
#include "engine/core/Files.h"
#include "tests/fuzz/Harness.h"
#include "tests/fuzz/SampleBattle.h"

#include <fstream>

namespace {

std::string savePath()
{
    return eng::Files::writablePath() + "quest.sav";
}

} // namespace

std::vector<std::string> seeds()
{
    // Going through the real save routine gives the fuzzer a seed in the current format.
    QuestModel::save(sampleBattle());
    return {eng::Files::read(savePath()).value()};
}

void fuzz(std::string_view bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // they are loaded.
    std::ofstream(savePath(), std::ios::binary) << bytes;
    QuestModel model = QuestModel::loadSaveFile();
    if (!model.isPlayable())
        return;
    model.roundStart(true);
    model.turnStart();
    playOn(model);
}
