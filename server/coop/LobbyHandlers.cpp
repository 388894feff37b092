/*
 * Passes lobby requests on to the shared Rooms and answers each with the same description of the
 * room concerned. The handlers keep no state of their own.
 */
#include "server/coop/LobbyHandlers.h"

#include "server/api/Services.h"
#include "server/coop/Rooms.h"
#include "server/rules/StageProgress.h"

namespace server::lobby {
namespace {

Json describe(const Room& room)
{
    return Json::object({{"stage_id", room.stageId},
                         {"room", room.id},
                         {"room_type", room.kind},
                         {"password", room.passcode},
                         {"host_id", room.hostUid}});
}

} // namespace

Json find(const Context& context)
{
    // Passes no uid, unlike the two joins, so looking a room up reserves no seat for the caller.
    return describe(context.services.rooms.find(context.params.text("password"), context.now));
}

Json open(const Context& context)
{
    // The co-op map offers the solo stages too.
    const Stage& stage = requestedStage(context);
    // Comes before the room is opened, so a refused stage leaves no room behind.
    requireStageOpen(context, stage, PlayMode::Coop);
    // A cast to an enum checks nothing, so the limits are given where the number is read.
    const auto kind = static_cast<RoomKind>(
        context.params.integer("game_type", static_cast<int>(RoomKind::Private), static_cast<int>(RoomKind::Public)));
    return describe(context.services.rooms.open(context.uid, stage.id, kind, context.now));
}

Json joinPrivate(const Context& context)
{
    return describe(context.services.rooms.reservePrivate(context.uid, context.params.text("password"), context.now));
}

Json joinPublic(const Context& context)
{
    return describe(context.services.rooms.reservePublic(context.uid, context.now));
}

Json close(const Context& context)
{
    return describe(context.services.rooms.close(context.uid, context.params.text("room")));
}

} // namespace server::lobby
