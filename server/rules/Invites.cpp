#include "server/rules/Invites.h"

#include "server/rules/Gifts.h"
#include "server/rules/Residents.h"
#include "server/world/World.h"

#include <Poco/String.h>

#include <algorithm>

namespace server {

const char* const kInviteSchema = R"(
CREATE TABLE IF NOT EXISTS redeemed_invites (
    invitee_uid INTEGER NOT NULL REFERENCES players (uid),
    campaign_id INTEGER NOT NULL,
    inviter_uid INTEGER NOT NULL REFERENCES players (uid),
    PRIMARY KEY (invitee_uid, campaign_id)
);
CREATE INDEX IF NOT EXISTS redeemed_invites_by_inviter ON redeemed_invites (inviter_uid);
)";

namespace {

constexpr const char* kUnknownCode = "That invite code is not valid.";

void thankInviter(const Context& inviter, const InviteCampaign& campaign)
{
    const Json invited = inviter.db.value(
        "SELECT count(*) FROM redeemed_invites WHERE inviter_uid = ? AND campaign_id = ?", {inviter.uid, campaign.id});
    if (invited.asInt() <= campaign.maxRewardedInvites && !isResident(inviter, inviter.uid))
        sendGift(inviter, campaign.inviterGift);
}

} // namespace

int uidOfInviteId(const Context& ctx, const std::string& inviteId)
{
    return ctx.db.value("SELECT uid FROM players WHERE invite_id = upper(trim(?))", {inviteId}).asInt();
}

Json redeemInviteCode(const Context& ctx, const std::string& code)
{
    const std::size_t dash = code.find('-');
    require(dash != std::string::npos, kUnknownCode);
    const std::string prefix = Poco::toUpper(Poco::trim(code.substr(0, dash)));
    const auto campaign = std::ranges::find(ctx.world.campaigns, prefix, &InviteCampaign::codePrefix);
    const int inviterUid = uidOfInviteId(ctx, code.substr(dash + 1));
    require(campaign != ctx.world.campaigns.end() && inviterUid != 0, kUnknownCode);
    require(inviterUid != ctx.uid, "You cannot redeem your own invite code.");

    const int added =
        ctx.db.run("INSERT OR IGNORE INTO redeemed_invites (invitee_uid, campaign_id, inviter_uid) VALUES (?, ?, ?)",
                   {ctx.uid, campaign->id, inviterUid});
    require(added != 0, "You have already redeemed an invite code.");
    sendGift(ctx, campaign->inviteeGift);
    thankInviter(ctx.as(inviterUid), *campaign);
    return Json::object({{"uid", inviterUid}, {"invitee_uid", ctx.uid}, {"invite_id", campaign->id}});
}

Json inviteHistoryTable(const Context& ctx)
{
    return ctx.db.rows("SELECT inviter_uid AS uid, invitee_uid, campaign_id AS invite_id FROM redeemed_invites "
                       "WHERE invitee_uid = ? ORDER BY campaign_id",
                       {ctx.uid});
}

} // namespace server
