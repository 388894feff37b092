// The dialogs that end a co-op room. The room may lie under the squad picker or a unit's detail, so they appear on
// whichever screen is showing, and their button closes every screen down to and including the room.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Timer.h"

#include <optional>
#include <string>

class BaseScene;
class Dialog;
class QuestMultiRoom;

class RoomEndings {
public:
    /// Least grave first: an ending replaces a less grave one, and no other.
    enum class Kind { LobbyClosed, HostLeft, Disconnected, ConnectionError };

    explicit RoomEndings(QuestMultiRoom& room) : room_(room) {}
    ~RoomEndings();

    /// Blocks the screen now and opens the dialog a moment later.
    void announce(Kind kind, const std::string& title, const std::string& message, const std::string& buttonText);
    /// The same without the pause.
    void show(Kind kind, const std::string& title, const std::string& message, const std::string& buttonText);
    bool hasBegun() const { return kind_.has_value(); }

private:
    bool begin(Kind kind);
    void unblock();
    void open(const std::string& title, const std::string& message, const std::string& buttonText);
    void moveToRunningScreen();
    void closeRoom();
    void popRoom() const;

    QuestMultiRoom& room_;
    std::optional<Kind> kind_;
    bool closing_ = false;
    eng::Weak<BaseScene> blockedScreen_;
    eng::Ref<Dialog> dialog_;
    /// Runs the pause, then keeps the dialog on the running screen, then delays the pop.
    eng::Timer timer_;
};
