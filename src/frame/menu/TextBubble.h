// A speech bubble with a hint for new players. Its tail points down.
#pragma once

#include "engine/scene/Node.h"

class TextBubble : public eng::Node {
public:
    static constexpr int kNoLevelLimit = -1;

    /// It fades in, stays for `displayTime` and removes itself; with a time of 0 it just stays. For a player at or
    /// above the level limit it is an empty node.
    static TextBubble* create(const std::string& text, float displayTime, int levelLimit = kNoLevelLimit);
    virtual bool init(const std::string& text, float displayTime, int levelLimit);

private:
    void showBriefly(eng::Node* part, float displayTime);
};
