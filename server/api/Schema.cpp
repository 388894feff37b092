/*
 * Runs the table statements of each listed area against the database, as the first step of the
 * transaction with which Api starts.
 */
#include "server/api/Schema.h"

#include "server/handlers/QuestHandlers.h"
#include "server/rules/Accounts.h"
#include "server/rules/Allies.h"
#include "server/rules/Friends.h"
#include "server/rules/Gifts.h"
#include "server/rules/Goals.h"
#include "server/rules/Invites.h"
#include "server/rules/Items.h"
#include "server/rules/Missions.h"
#include "server/rules/Offers.h"
#include "server/rules/Profile.h"
#include "server/rules/Purchases.h"
#include "server/rules/Residents.h"
#include "server/rules/Squads.h"
#include "server/rules/StageProgress.h"
#include "server/rules/Tutorial.h"
#include "server/rules/Units.h"

namespace server {

void createSchema(Database& db)
{
    // An area that is missing from this list gets no tables. The scripts run at every start, also
    // on a database that already has its tables, so their statements have to put up with that.
    for (const char* statements :
         {kProfileSchema, kAccountSchema, kTutorialSchema, kUnitSchema, kSquadSchema, kItemSchema, kGoalSchema,
          kStageProgressSchema, kMissionSchema, kAllySchema, handlers::kTrackingSchema, kOfferSchema, kPurchaseSchema,
          kFriendSchema, kGiftSchema, kInviteSchema, kResidentSchema})
        db.runScript(statements);
}

} // namespace server
