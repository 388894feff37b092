#pragma once

// A co-op message as it travels in a broadcast: its archive, compressed, in base64, then "$" and the archive's length.

#include <memory>
#include <string>
#include <string_view>

struct NetworkMessage;

std::string frameMessage(const std::shared_ptr<NetworkMessage>& message);

/// Null unless the text is a whole, sound message. The text comes from another player, and may be anything.
std::shared_ptr<NetworkMessage> unframeMessage(std::string_view text);
