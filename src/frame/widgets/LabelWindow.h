// A framed window with a title tab on its top edge, anchored at its bottom left.
#pragma once

#include "engine/scene/NineSlice.h"

class LabelWindow : public eng::Node {
public:
    static LabelWindow* create(const std::string& title, eng::Size windowSize, eng::Size tabSize);
    virtual bool init(const std::string& title, eng::Size windowSize, eng::Size tabSize);

    eng::NineSlice* getFrame() const { return frame_; }

private:
    eng::Ref<eng::NineSlice> frame_;
};
