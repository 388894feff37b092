#pragma once

#include "data/quest/QuestEventData.h"
#include "data/quest/QuestMapData.h"
#include "frame/widgets/ExpandMenu.h"

#include <functional>
#include <vector>

/// A list cell that shows a map, or a special mission with the time that it has left, and unfolds into its stages.
class QuestExpandMenu : public ExpandMenu {
public:
    using StageHandler = std::function<void(QuestStageData)>;

    /// `mode` is the screen's: a co-op map does not open in solo play.
    static QuestExpandMenu* create(const QuestMapData& map, QuestMode mode, StageHandler onStageTap);
    bool init(const QuestMapData& map, QuestMode mode, StageHandler onStageTap);

    void toggleSubPanelTouchEnabled(bool enable);

protected:
    eng::Node* createInfoPanel() override;
    eng::Node* createSubPanel() override;
    float getSubContainerTopMargin() const override;
    void setupButton() override;

private:
    bool isEvent() const { return event_.eventId > 0; }
    eng::Node* createCallout() const;

    QuestMapData map_;
    QuestEventData event_;
    QuestMode mode_ = QuestMode::Solo;
    StageHandler onStageTap_;
    std::vector<eng::Ref<eng::Node>> stagePanels_;
};
