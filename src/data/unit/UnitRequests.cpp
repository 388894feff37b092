/*
 * Sends the unit and squad requests and stores what the answers bring. Most methods pair a tag
 * with an apply function that updates the manager, and wrap both together with the caller's
 * callback through answerWithStatus or answerWithValue. The first kind reports a status, the
 * second also hands over the answer. The apply functions hold this, so the manager has to exist
 * until the answer has arrived.
 */
#include "data/unit/UnitManager.h"

#include "data/Answers.h"
#include "data/user/UserManager.h"
#include "net/NetworkRequest.h"

using namespace eng;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace {

// The user record is an optional part of an answer. When it is absent, the stored user data stays
// as it is.
void applyUserMember(const Value& answer)
{
    if (answer.has("user"))
        userManager().setUserData(answer["user"]);
}

} // namespace

// For answers that are the unit list itself. An empty one is dropped and the units already held
// remain.
void UnitManager::applyUnitList(const Value& answer)
{
    // A player always owns a unit, so an empty list cannot be the truth.
    if (!answer.asList().empty())
        setUserUnits(answer);
}

// For answers that carry the list under "units". Here the presence of the key decides, so an
// answer about something else does not touch the units.
void UnitManager::applyUnitsMember(const Value& answer)
{
    if (answer.has("units"))
        setUserUnits(answer["units"]);
}

// Returns the status instead of taking a callback: statusOfImmediate supplies the onDone that the
// other overload gets from its caller. The true passed to getUserUnit is the only difference in
// the request itself.
Status UnitManager::syncUserUnit()
{
    return statusOfImmediate([this](StatusCallback onDone) {
        const auto tag = "ManagerRequest::Status UnitManager::syncUserUnit()";
        const auto apply = [this](const Value& answer) { applyUnitList(answer); };
        NetworkRequest::getUserUnit(answerWithStatus(tag, apply, std::move(onDone)), true);
    });
}

// Shares applyUnitList with the overload above, so both treat an empty list alike.
void UnitManager::syncUserUnit(StatusCallback onDone)
{
    const auto tag = "void UnitManager::syncUserUnit(std::function<void(ManagerRequest::Status)>)";
    const auto apply = [this](const Value& answer) { applyUnitList(answer); };
    NetworkRequest::getUserUnit(answerWithStatus(tag, apply, std::move(onDone)));
}

void UnitManager::syncUserUnitCollection(StatusCallback onDone)
{
    const auto tag = "void UnitManager::syncUserUnitCollection(std::function<void(ManagerRequest::Status)>)";
    // The whole answer is the collection, so it is passed on without looking for a key.
    const auto apply = [this](const Value& answer) { setUserUnitCollections(answer); };
    NetworkRequest::getUserUnitCollection(answerWithStatus(tag, apply, std::move(onDone)));
}

void UnitManager::syncSquad(StatusCallback onDone)
{
    const auto tag = "void UnitManager::syncSquad(std::function<void(ManagerRequest::Status)>)";
    // The answer is the squads themselves here and in deleteSquad, while postSquadUnit finds them
    // under "deck".
    const auto apply = [this](const Value& answer) { replaceSquads(answer); };
    NetworkRequest::getSquad(answerWithStatus(tag, apply, std::move(onDone)));
}

void UnitManager::postSquadUnit(int deckId, int deckOrder, int userUnitId, int userUnitOrder, StatusCallback onDone)
{
    const auto tag = "void UnitManager::postSquadUnit(int, int, int, int, std::function<void(ManagerRequest::Status)>)";
    // The two parts are independent: the answer may bring new squads, a new user record, both or
    // neither, and what is absent keeps its old value.
    const auto apply = [this](const Value& answer) {
        if (answer.has("deck"))
            replaceSquads(answer["deck"]);
        applyUserMember(answer);
    };
    NetworkRequest::postSquadUnit(deckId, deckOrder, userUnitId, userUnitOrder,
                                  answerWithStatus(tag, apply, std::move(onDone)));
}

void UnitManager::deleteSquad(int deckId, StatusCallback onDone)
{
    const auto tag = "void UnitManager::deleteSquad(int, std::function<void(ManagerRequest::Status)>)";
    // The answer holds the squads to keep from now on, so the deleted one is not removed by hand.
    const auto apply = [this](const Value& answer) { replaceSquads(answer); };
    NetworkRequest::deleteSquad(deckId, answerWithStatus(tag, apply, std::move(onDone)));
}

void UnitManager::postUnitUpdateLockStatus(int userUnitId, bool locked, StatusCallback onDone)
{
    const auto tag =
        "void UnitManager::postUnitUpdateLockStatus(int, bool, std::function<void(ManagerRequest::Status)>)";
    // The lock is not changed locally; it shows up once the answer's units are stored.
    const auto apply = [this](const Value& answer) { applyUnitsMember(answer); };
    NetworkRequest::postUnitUpdateLockStatus(userUnitId, locked, answerWithStatus(tag, apply, std::move(onDone)));
}

void UnitManager::postUnitResetNew(const std::vector<int>& userUnitIds, StatusCallback onDone)
{
    const auto tag =
        "void UnitManager::postUnitResetNew(std::vector<int>, std::function<void(ManagerRequest::Status)>)";
    // As with the lock, the new flags change only through the units in the answer.
    const auto apply = [this](const Value& answer) { applyUnitsMember(answer); };
    NetworkRequest::postUnitResetNew(userUnitIds, answerWithStatus(tag, apply, std::move(onDone)));
}

void UnitManager::postUnitDisposal(const std::vector<int>& userUnitIds, AnswerCallback onDone)
{
    const auto tag =
        "void UnitManager::postUnitDisposal(std::vector<int>, std::function<void(ManagerRequest::Data<Value>)>)";
    // A disposal can change the user record as well as the units, so both are taken from the
    // answer. The caller also receives the answer.
    const auto apply = [this](const Value& answer) {
        applyUnitsMember(answer);
        applyUserMember(answer);
    };
    NetworkRequest::postUnitDisposal(userUnitIds, answerWithValue(tag, apply, std::move(onDone)));
}

// No apply function is given, so nothing is stored here. The caller gets the answer and has to
// bring the units and the user data up to date from it.
void UnitManager::postUnitEnhancement(int targetUserUnitId, const std::vector<int>& materialUserUnitIds, bool tutorial,
                                      AnswerCallback onDone)
{
    const auto tag = "void UnitManager::postUnitEnhancement(int, std::vector<int>, bool, "
                     "std::function<void(ManagerRequest::Data<Value>)>)";
    NetworkRequest::postUnitEnhancement(targetUserUnitId, materialUserUnitIds, tutorial,
                                        answerWithValue(tag, {}, std::move(onDone)));
}

void UnitManager::postUnitMorph(int userUnitId, bool inSquad, AnswerCallback onDone)
{
    const auto tag = "void UnitManager::postUnitMorph(int, bool, std::function<void(ManagerRequest::Data<Value>)>)";
    // As with enhancement, the empty apply leaves storing the result to the caller.
    NetworkRequest::postUnitMorph(userUnitId, inSquad, answerWithValue(tag, {}, std::move(onDone)));
}
