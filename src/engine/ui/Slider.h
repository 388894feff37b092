// A horizontal slider from 0 to 1, as large as its track and anchored at its middle.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Sprite;

class Slider : public Node {
public:
    /// Null when a picture is missing.
    static Slider* create(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile);
    bool init(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile);

    float getValue() const { return value_; }
    /// Also fires `onValueChanged`.
    void setValue(float value);

    std::function<void(float)> onValueChanged;

private:
    void followTouches();

    float value_ = 0;
    Ref<Sprite> progress_;
    Ref<Sprite> thumb_;
};

} // namespace eng
