// A small yellow callout with a title, a clock and the time that an event has left.
#pragma once

#include "engine/scene/Node.h"

class EventCallout : public eng::Node {
public:
    /// Seconds below 0 stand for an event without an end.
    static EventCallout* create(const std::string& title, int secondsLeft);
    virtual bool init(const std::string& title, int secondsLeft);

private:
    bool setupCallout();
    eng::Node* createTime() const;

    std::string title_;
    int secondsLeft_ = -1;
};
