// A scroll screen whose rows the subclass makes on demand. They are built anew every time the screen is entered.
#pragma once

#include "frame/menu/MenuScrollScene.h"

#include <map>
#include <utility>
#include <vector>

class MenuListScene : public MenuScrollScene {
public:
    static MenuListScene* create();
    static eng::Scene* createScene();
    bool init();

    void onEnter() override;

    /// Builds the rows, 4 points apart. With none there is no scroll view.
    virtual void reloadList();
    const std::vector<eng::Ref<eng::Node>>& getRows() const { return rows; }

    /// Makes room below a row: it and the rows above it move by `up`, those below it by `down` (usually negative).
    void expand(int index, float up, float down, float duration);
    /// Undoes `expand`, by its shifts cut to whole numbers.
    void contract(int index, float duration);

    void fadeInElements() override;
    void fadeBackElements() override;

protected:
    virtual int numberOfRows() { return 0; }
    virtual eng::Node* cellForIndex(int /*index*/) { return nullptr; }
    /// Whether row 0 is at the bottom.
    virtual bool reverseDisplayOrder() { return false; }
    /// Extra height of the content.
    virtual float getPaddingBottom() { return 0; }

    /// In index order.
    std::vector<eng::Ref<eng::Node>> rows;
    /// The upward and downward shifts of each expanded row.
    std::map<int, std::pair<int, int>> expansions;
    bool listEntered = false;

private:
    void shiftRows(int index, float up, float down, float duration);
    void slideInTwice(float subHeaderFromX, float listFromX);
};
