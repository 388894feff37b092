#pragma once

#include "frame/popups/Popup.h"
#include "units/list/UnitFilter.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class Sprite;
}
class Button;

/// The sort and element options of a unit list. Each screen's choice is kept in a file of its own.
class UnitFilterPopup : public Popup {
public:
    static UnitFilterPopup* create(int screenId);
    static UnitFilterPopup* create(const std::string& key);
    /// The elements can be chosen only when the first sort key is `ELEMENT`.
    static UnitFilterPopup* create(const std::string& key, const std::vector<UnitSortKey>& keys);
    bool init(const std::string& key, const std::vector<UnitSortKey>& keys);

    /// Where the choice of a key is kept; a screen's key is its id in decimal.
    static std::string pathFor(const std::string& key);

    void setCerealKey(const std::string& key) { fileKey_ = key; }
    void setSortKeys(const std::vector<UnitSortKey>& keys) { sortKeys_ = keys; }
    std::string getSavedFilePath() const { return pathFor(fileKey_); }

    const UnitFilter& getFilter() const { return filter_; }
    UnitSortKey getCurrentSortKey() const { return filter_.sortKey; }
    std::map<Element, bool> getCurrentElementStatusMap() const { return filter_.elementStatus; }
    bool checkAllElementsSelected() const { return filter_.showsAllElements(); }
    bool checkNoElementsSelected() const { return filter_.showsNoElement(); }

    /// These also dim and undim the screen. Closing saves the choice.
    void open() override;
    void close() override;

private:
    /// What marks a sort key as the current one.
    struct KeyMarks {
        eng::Ref<eng::Node> overlay;
        eng::Ref<eng::Node> frame;
    };

    /// Each section is laid out downwards from `top`; the first two give their bottom edge.
    float setupElementFilter(float top);
    float setupPropertyFilter(float top);
    void setupSortButton(float top);
    float addHeading(const std::string& key, float top);
    Button* addKeyButton(UnitSortKey key, int index, float top);

    void refreshElementStatus(Element element) { filter_.toggle(element); }
    void refreshElementSprite();
    void refreshPropertyButton();
    void dimScreen(bool dim);

    void saveSetting();
    void loadSavedSetting();

    std::string fileKey_;
    std::vector<UnitSortKey> sortKeys_;
    UnitFilter filter_;
    std::map<Element, eng::Ref<eng::Sprite>> elementIcons_;
    std::map<UnitSortKey, KeyMarks> keyMarks_;
    eng::Ref<Button> sortButton_;
};
