// The gifts that the server holds for the player: a list to read, claim and clear out.
#pragma once

#include "data/social/GiftItem.h"
#include "frame/menu/MenuListScene.h"
#include "net/ManagerRequest.h"

#include <string>
#include <vector>

namespace eng {
class Value;
}
class Button;

class GiftBox : public MenuListScene {
public:
    static eng::Scene* createScene();
    static GiftBox* create();
    bool init();

    /// Reports the new gifts that were opened as seen.
    void onExit() override;
    void reloadList() override;

    /// How long ago a server time was, in its largest unit; empty for a text that is no time.
    static std::string getLapseTimeStr(const std::string& created);

private:
    int numberOfRows() override { return static_cast<int>(gifts_.size()); }
    eng::Node* cellForIndex(int index) override;
    Button* getGiftboxItemPanel(const GiftItem& gift);

    bool isDeleteAllEnable() const;
    void showGiftPopup(const GiftItem& gift);
    void showDeleteAllPopup();
    /// Shows the loading screen, and gives the callback that takes it down and shows the request's outcome.
    ManagerRequest::DataCallback<eng::Value> awaitChange();

    std::vector<GiftItem> gifts_;
    std::vector<int> seenIds_;
    eng::Ref<Button> deleteAllButton_;
};
