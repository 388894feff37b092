// A list screen whose rows are wide buttons, each with a label and an action.
#pragma once

#include "frame/menu/MenuListScene.h"

#include <string>
#include <vector>

class ButtonListScene : public MenuListScene {
public:
    bool init(const std::string& title, bool withBackButton);

    void fadeOutElements() override;

protected:
    void addRow(std::string label, Callback action);
    int numberOfRows() override { return static_cast<int>(entries_.size()); }
    eng::Node* cellForIndex(int index) override;

private:
    struct Entry {
        std::string label;
        Callback action;
    };

    std::vector<Entry> entries_;
};
