/*
 * Keeps the invite campaigns from the master data and the player's redeemed invites from the user
 * data, both in maps keyed by campaign id. Callers pick the running campaign, then build the code
 * and the message to share from its prefix and text. Redeeming a code adds one history entry and
 * refreshes the gift box from the same answer.
 */
#include "data/social/InviteManager.h"

#include "data/Answers.h"
#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/social/GiftboxManager.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

using namespace eng;

namespace {

InviteData readInvite(const Value& row)
{
    return {.id = row["id"].asInt(),
            .name = row["name"].asString(),
            .codePrefix = row["code_prefix"].asString(),
            .message = row["message"].asString(),
            .bannerUrl = row["banner_url"].asString(),
            .startDate = row["start_date"].asString(),
            .endDate = row["end_date"].asString()};
}

} // namespace

InviteManager& inviteManager()
{
    return *dataManager().getInviteManager();
}

void InviteManager::loadMaster(const Value& master)
{
    loadInvites(master["invite"]);
}

void InviteManager::loadInvites(const Value& rows)
{
    invites_ = indexBy(readRows(rows, readInvite), &InviteData::id, Keep::Last);
}

void InviteManager::loadUserMasterData(const Value& data)
{
    loadInvitedHistories(data["invited_histories"]);
}

void InviteManager::loadInvitedHistories(const Value& rows)
{
    // A full load starts afresh, so entries that the new data lacks disappear. redeemInvite adds
    // its single row without clearing.
    historyByInviteId_.clear();
    for (const Value& row : rows.asList())
        loadInvitedHistory(row);
}

void InviteManager::loadInvitedHistory(const Value& row)
{
    appendInvitedHistory(row["uid"].asInt(), row["invitee_uid"].asInt(), row["invite_id"].asInt());
}

void InviteManager::appendInvitedHistory(int uid, int inviteeUid, int inviteId)
{
    // There is one entry per campaign: a second one with the same `inviteId` overwrites the first.
    historyByInviteId_[inviteId] = {uid, inviteeUid, inviteId};
}

InviteData InviteManager::getActiveInvite() const
{
    const std::string now = Util::getCurrentTime();
    for (const auto& [id, invite] : invites_) {
        // Compares text, which matches time order only while all three strings share one
        // zero-padded format with the largest unit first: "09" sorts before "10", but "9" after
        // it. Both ends are exclusive. The map runs in id order, so the first hit has the lowest
        // id.
        if (invite.startDate < now && now < invite.endDate)
            return invite;
    }
    return {};
}

InvitedHistoryData InviteManager::getInvitedHistoryByInviteId(int inviteId) const
{
    return findOrEmpty(historyByInviteId_, inviteId);
}

std::string InviteManager::generateInviteCode(const std::string& prefix, const std::string& inviteId)
{
    // The prefix "AB" and the id "123" give "AB-123".
    return prefix + "-" + inviteId;
}

std::string InviteManager::generateInviteMessage(std::string message, const std::string& code)
{
    // `message` is the method's own copy, so the campaign's template keeps its placeholder for the
    // next use.
    Util::strReplace(message, "%INVITE_CODE%", code);
    return message;
}

void InviteManager::redeemInvite(const std::string& code, ManagerRequest::StatusCallback onDone)
{
    const auto apply = [this](const Value& answer) {
        loadInvitedHistory(answer["invited_history"]);
        giftboxManager().setGiftbox(answer["delivery"]);
    };
    NetworkRequest::postRedeemInvite(code, answerWithStatus("post_redeem_invite", apply, std::move(onDone)));
}
