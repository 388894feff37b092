// Listeners that remember what a co-op socket told them.
#pragma once

#include "data/coop/NetworkMessage.h"
#include "net/coop/SocketManager.h"
#include "net/socket/SIOClient.h"

#include <functional>
#include <string>
#include <vector>

/// Listens to the game's own connection.
struct RecordingObserver : SocketObserver {
    RecordingObserver() { SocketManager::getInstance()->addObserver(this); }
    ~RecordingObserver() override { SocketManager::getInstance()->removeObserver(this); }

    void onNotify(std::shared_ptr<NetworkMessage> message) override
    {
        messages.push_back(std::move(message));
        if (onMessage)
            onMessage();
    }
    void onClose() override { news.push_back("close"); }
    void onConnect() override { news.push_back("connect"); }
    void onError() override { news.push_back("error"); }

    /// Null when the latest message is of another class.
    template <class Message>
    std::shared_ptr<Message> latest() const
    {
        return messages.empty() ? nullptr : std::dynamic_pointer_cast<Message>(messages.back());
    }

    std::vector<std::shared_ptr<NetworkMessage>> messages;
    std::vector<std::string> news;
    std::function<void()> onMessage;
};

/// A socket.io client beside the game's own.
struct RecordingClient : networkex::SocketIO::SIODelegate {
    explicit RecordingClient(const std::string& uri) : client(networkex::SocketIO::connect(uri, *this)) {}
    ~RecordingClient() override { client->disconnect(); }

    void onConnect(networkex::SIOClient*) override { news.push_back("connect"); }
    void onMessage(networkex::SIOClient*, const std::string& data) override { news.push_back(data); }
    void onClose(networkex::SIOClient*) override { news.push_back("close"); }
    void onError(networkex::SIOClient*, const std::string&) override { news.push_back("error"); }
    void fireEventToScript(networkex::SIOClient*, const std::string&, const std::string& data) override
    {
        news.push_back(data);
    }

    std::vector<std::string> news;
    std::shared_ptr<networkex::SIOClient> client;
};

/// A message that stays well over 100 KB when it is compressed.
std::shared_ptr<struct SyncRoomMessage> bulkyMessage();
