#pragma once

// The binary form of co-op messages: a polymorphic pointer in a portable binary archive.

#include <memory>
#include <string>
#include <string_view>

struct NetworkMessage;

std::string archiveMessage(const std::shared_ptr<NetworkMessage>& message);

/// Null when the bytes are damaged or name a class that does not travel.
std::shared_ptr<NetworkMessage> readMessage(std::string_view bytes);
