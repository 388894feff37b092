// The news articles in a scrolling list. An article about a summon or a quest event has a button that leads there.
#pragma once

#include "frame/popups/Popup.h"

namespace eng {
class Scene;
class Sprite;
} // namespace eng
struct NewsItem;

class NewsPopup : public Popup {
public:
    static NewsPopup* create();
    bool init();

private:
    void setupPopup();
    eng::Node* createArticleList();
    eng::Node* createArticle(const NewsItem& item);
    /// Null when the article has none, or its file is missing.
    eng::Sprite* createPicture(const NewsItem& item);
    void addLaunchButton(eng::Node* picture, std::function<eng::Scene*()> createScene);
};
