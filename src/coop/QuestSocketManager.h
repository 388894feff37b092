// Keeps a co-op battle the same on every client: the owner of the active unit computes each turn start and shot and
// sends the resulting state, and the others adopt it. It also tracks who is still in the mission and who hosts it.
#pragma once

#include "data/battle/QuestState.h"
#include "data/unit/UserUnit.h"
#include "net/coop/SocketObserver.h"

#include <vector>

class Quest;

class QuestSocketManager : public SocketObserver {
public:
    /// Registers with the co-op connection.
    QuestSocketManager();
    QuestSocketManager(const QuestSocketManager&) = delete;
    QuestSocketManager& operator=(const QuestSocketManager&) = delete;
    ~QuestSocketManager() override;

    int myUID = 0;
    int hostUID = 0;
    /// The battle that owns this synchroniser.
    Quest* quest = nullptr;

    // The players

    /// Learns the players from the owners of the party's units.
    void loadIDs(const std::vector<UserUnit>& units);
    /// The marker of the player's units: 4 for the host, else the player's place among those still in the mission.
    int getIndexForUID(int uid) const;
    /// The slot that the player has had from the start; -1 for a stranger.
    int getFixedPlayerIndexForUID(int uid) const;
    bool isDroppedPlayer(int uid) const;
    /// The turns until one of this player's units is active.
    int getNextUp() const;
    /// Applies the departures that came at a moment when they could not be.
    void checkStoredLeaves();
    /// Counts an idle turn against the active unit's owner. False from the third on.
    bool skip();
    /// Holds the battle until every player has shown the whole shot.
    void waitForOthers();

    // Sending

    void sendShowArrow(bool show);
    void sendArrowMessage(eng::Vec2 delta, int angle);
    void sendShowSuperPower();
    void sendQuestState(const QuestState& state);
    void sendTurnStart(const QuestState& state);
    void sendContinue(const QuestState& state);
    void sendReceivedMessage();
    void sendPoke();
    void sendLeave();

    void onNotify(std::shared_ptr<NetworkMessage> message) override;
    void onClose() override;
    void onConnect() override;
    void onError() override;
};
