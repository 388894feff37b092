// The solo battle that can be resumed after the game was closed: the resume file together with the stored key that
// says whether the file counts.
#pragma once

#include "battle/model/QuestModel.h"

#include <optional>

namespace SavedBattle {

inline constexpr const char* kKey = "mission_saved";
inline constexpr int NONE = -1;

/// The stage of the saved battle, or `NONE`.
int stageId();
/// Writes the file and sets the key; a failed write leaves no battle to resume.
void store(const QuestModel& model, int stageId);
void clear();
/// Nothing when the file is missing, damaged or of another stage; the key is then cleared.
std::optional<QuestModel> load(int stageId);

} // namespace SavedBattle
