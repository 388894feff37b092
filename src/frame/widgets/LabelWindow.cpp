/*
 * Builds a framed window with a title tab across its top edge, and fails if either picture is
 * missing.
 */
#include "frame/widgets/LabelWindow.h"

#include "frame/widgets/GameLabel.h"

using namespace eng;

LabelWindow* LabelWindow::create(const std::string& title, Size windowSize, Size tabSize)
{
    return make<LabelWindow>(title, windowSize, tabSize);
}

bool LabelWindow::init(const std::string& title, Size windowSize, Size tabSize)
{
    setContentSize(windowSize);
    frame_ = add(NineSlice::create("window_frame.png", windowSize), Anchor::Middle, centred);
    auto* tab = NineSlice::create("label_backing.png", tabSize);
    if (!frame_ || !tab)
        return false;
    // The tab's middle lies 5 below the frame's top, so a taller tab than 10 sticks out above it.
    frame_->add(tab, Anchor::Middle, at(0.5f, 1) - Vec2(0, 5));
    // Anchoring below its middle lifts the title slightly above the tab's centre.
    tab->add(GameLabel::create(title, 12), {0.5f, 0.35f}, centred);
    return true;
}
