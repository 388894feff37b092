#pragma once

// On/off choices that are kept in the user properties. A switch is on until the player turns it off.

#include "frame/NativeBridge.h"

#include <string>

inline bool isSwitchOn(const std::string& property)
{
    const std::string stored = NativeBridge::getNativeUserProperty(property);
    return stored.empty() || stored == "true";
}

inline void storeSwitch(const std::string& property, bool on)
{
    NativeBridge::setNativeUserProperty(property, on ? "true" : "false");
}
