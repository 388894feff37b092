/*
 * Adds a banner and an unlock button to the common quest list. The row count comes straight from
 * events_, so the list needs a reload whenever that vector changes. The overridden open and close
 * hooks are the ones in which the base locks scrolling and makes room for a cell.
 */
#pragma once

#include "quest/select/QuestListScene.h"

#include <vector>

class Button;

/// The special missions that are on now, under the banner of the first. Two kinds can be bought open for a while.
class QuestEventSelect : public QuestListScene {
public:
    static QuestEventSelect* create(QuestMode mode, RoomType roomType);
    static eng::Scene* createScene(QuestMode mode, RoomType roomType);
    bool init(QuestMode mode, RoomType roomType);

    void reloadList() override;
    void addScrollView(eng::Layer* content) override;
    void fadeInElements() override;
    void fadeOutElements() override;
    void fadePopElements() override;
    void fadeBackElements() override;

    void showUnlockMissionPopup();
    void unlockEvents(EventType type);

protected:
    int numberOfRows() override { return static_cast<int>(events_.size()); }
    eng::Node* cellForIndex(int index) override;
    float getPaddingBottom() override;
    void onCellOpened(int index) override;
    void onCellClosed(int index) override;
    // The base subtracts this in listHeight(), which also sets how tall an opened cell becomes.
    float bannerHeight() const override;

private:
    void addTitle();
    void addBanner();
    void addUnlockButton();
    void showUnlockButton(bool show);
    void slideBannerIn();
    void enableOtherCells(int index, bool enable);

    std::vector<QuestMapData> events_;
    eng::Ref<eng::Node> banner_;
    eng::Ref<Button> unlockButton_;
};
