#pragma once

#include "data/coop/RoomData.h"
#include "data/quest/QuestMapData.h"
#include "frame/menu/MenuListScene.h"

#include <functional>
#include <map>

class InventoryMaxPopup;
class QuestExpandMenu;

/// The base of the lists that stages are chosen from. It has the popups of the stage checks, and makes room in the list
/// for a map cell that unfolds.
class QuestListScene : public MenuListScene {
public:
    bool init(QuestMode mode, RoomType roomType);
    void onEnter() override;
    void fadeBackElements() override;
    void reloadList() override;

protected:
    /// The room between two rows' widgets, besides the list's own.
    static constexpr float kRowMargin = 15;
    static constexpr float kEventRowMargin = 8;

    void selectStage(const QuestStageData& stage, bool isEvent);
    /// The cell of a row; it opens to fill the list.
    QuestExpandMenu* createMapCell(int index, const QuestMapData& map, std::function<void(QuestStageData)> onStageTap);
    /// A row that holds the widget in its middle.
    static eng::Node* createRow(eng::Node* widget, float margin);
    virtual void onCellOpened(int index);
    virtual void onCellClosed(int index);
    /// The room between the sub-header and the list.
    virtual float bannerHeight() const { return 0; }
    /// The height of the window that the list shows in.
    float listHeight() const;

    QuestMode mode_ = QuestMode::Solo;
    RoomType roomType_ = RoomType::Public;
    /// By row.
    std::map<int, eng::Ref<QuestExpandMenu>> cells_;

private:
    void setupInventoryMaxPopup();

    eng::Ref<Popup> energyPopup_;
    eng::Ref<InventoryMaxPopup> inventoryPopup_;
    bool cellOpen_ = false;
};
