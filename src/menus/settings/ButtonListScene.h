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
    struct Entry {
        std::string label;
        Callback action;
    };

    void addRow(std::string label, Callback action);
    virtual eng::Size rowSize() const { return {270, 48}; }
    int numberOfRows() override { return static_cast<int>(entries_.size()); }
    eng::Node* cellForIndex(int index) override;

    /// A row's action that opens another screen over this one.
    void goTo(SceneFactory createScene);

    std::vector<Entry> entries_;
};
