// Keeps a co-op battle the same on every client: the owner of the active unit computes each turn start and shot and
// sends the resulting state, and the others adopt it. It also tracks who is still in the mission and who hosts it.
#pragma once

#include "data/battle/QuestState.h"
#include "data/unit/UserUnit.h"
#include "net/coop/SocketObserver.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

class Quest;
struct ArrowMessage;
struct ContinueMessage;
struct QuestStateMessage;
struct TurnStartMessage;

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

    static constexpr int kHostMarker = 4;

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
    /// Gives the host every unit whose owner has left.
    void passDroppedUnitsToHost(QuestState& state) const;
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

private:
    using Message = std::shared_ptr<NetworkMessage>;
    /// When the battle can take a held message.
    enum class Timing { Now, Later, Never };

    // QuestSocketManager.cpp
    bool isPlayer(int uid) const;
    int activeOwner() const;
    bool isAiming() const;
    bool isWaitingForTurnStart() const;
    void stopListening();
    void terminate();
    void confirm(int uid);
    /// The players whose confirmation of the shot is still to come.
    std::vector<int> unconfirmedPlayers() const;
    void endWaitIfConfirmed();
    void kickAFK();

    // QuestSocketManagerReceiving.cpp
    void hold(const Message& message);
    void applyHeldMessages();
    Timing timingOf(const Message& message) const;
    void apply(const Message& message);
    void applyAiming(const Message& message);
    void receivedArrow(const ArrowMessage& message);
    void receivedShot(const QuestStateMessage& message);
    void receivedTurnStart(const TurnStartMessage& message);
    void receivedContinue(const ContinueMessage& message);
    void receivedPoke(int uid);
    void adoptAsNext(const QuestState& state);

    // QuestSocketManagerDepartures.cpp
    void removePlayer(int uid);
    void applyDeparture(int uid);
    int chooseNewHost() const;
    void passUnits(int leaver, int marker);
    std::string nameOf(int uid) const;

    /// Those still in the mission, in the order of their first units.
    std::vector<int> playerUIDs;
    std::vector<int> receivedUIDs;
    std::vector<int> droppedUIDs;
    std::map<int, int> skipCounts;
    std::map<int, int> fixedPlayerSlots;
    std::vector<int> storedLeaves;
    /// Wall-clock nanoseconds.
    std::int64_t lastArrowTime = 0;

    /// Messages that came before the battle was ready for them, oldest first.
    std::deque<Message> held_;
    /// Own turn starts whose echo has yet to come back.
    int turnStartsUnderWay_ = 0;
};
