/*
 * Builds the whole news list once, when the popup is created, from the articles that the news
 * manager holds at that moment. Each article is stacked from its bottom edge upwards: a dividing
 * line, the text, a picture if there is one, the title and the date. The finished articles are
 * stacked the same way into one tall node, which a scroll view shows above the CONTINUE button.
 */
#include "menus/home/NewsPopup.h"

#include "data/news/NewsManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/ScrollView.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "shop/summon/Gacha.h"

#include <cmath>

using namespace eng;

namespace {

constexpr Size kSize{280, 400};
constexpr float kListWidth = 260;
constexpr float kTextWidth = 250;
constexpr float kPictureWidth = 240;
constexpr float kBottomMargin = 10;
/// The room that an article has besides its text and its picture.
constexpr float kHeadingHeight = 55;
constexpr Color3 kDateColor{216, 203, 96};

// The y is the bottom edge of the label, which grows upwards from it. The label is returned so
// that callers can measure or colour it.
GameLabel* addParagraph(Node* article, const std::string& text, float size, float y)
{
    auto* label = wrappedLabel(text, size, kTextWidth, HAlign::Centre, FontType::Bold, true);
    return article->add(label, Anchor::BottomMiddle, {kListWidth / 2, y});
}

/// "12/24" for a text that begins "2026-12-24"; empty for one that is too short.
std::string monthAndDay(const std::string& date)
{
    // std::size counts the terminating null, so the least length is 11 - 1 = 10. Only the length
    // is checked, not the form; without that check, substr() could throw on a short text.
    return date.size() < std::size("YYYY-MM-DD") - 1 ? "" : date.substr(5, 2) + "/" + date.substr(8, 2);
}

} // namespace

NewsPopup* NewsPopup::create()
{
    return make<NewsPopup>();
}

bool NewsPopup::init()
{
    if (!Popup::init())
        return false;
    setContentSize(kSize);
    setupPopup();
    return true;
}

void NewsPopup::setupPopup()
{
    add(outlinedLabel(Util::LS("NEWS & EVENTS"), 16), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 10));
    // The view is 400 - 85 = 315 high and starts 35 below the top, which leaves 50 at the bottom
    // for the button.
    add(uix::ScrollView::createVertical({kListWidth, kSize.height - 85}, createArticleList()), Anchor::TopMiddle,
        at(0.5f, 1) - Vec2(0, 35));

    auto* next = textButton(ButtonType::Confirm, Util::LS("CONTINUE"));
    onTap(add(next, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 10)), [this] { close(); });
}

Node* NewsPopup::createArticleList()
{
    // The list grows upwards from its bottom, so the first article is added last.
    Node* list = Node::create();
    float height = 0;
    const std::vector<NewsItem> items = newsManager().getNewsItems();
    // Goes from the last article to the first, each placed on the height reached so far. This
    // relies on createArticle() having set the content size, as heightOf() reads it.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        height += heightOf(list->add(createArticle(*item), Anchor::BottomLeft, {0, height}));
    list->setContentSize({kListWidth, height});
    return list;
}

Node* NewsPopup::createArticle(const NewsItem& item)
{
    Node* article = Node::create();
    article->add(ColorLayer::create(Colors::White, {kPictureWidth, 1}), Anchor::BottomLeft, {10, 0});

    const float textHeight = heightOf(addParagraph(article, item.content, 12, kBottomMargin));
    // Here y is where the next part goes and height the article's total. A text 40 high gives y 50
    // and height 95; a picture 80 high raises them to 130 and 175. The title then stands at 130
    // and the date at 150.
    float y = kBottomMargin + textHeight;
    float height = std::floor(textHeight + kHeadingHeight);
    if (Sprite* picture = article->add(createPicture(item), Anchor::BottomMiddle, {kListWidth / 2, y})) {
        y += heightOf(picture);
        height += heightOf(picture);
    }

    addParagraph(article, item.title, 12, y)->setTextColor(Util::COLOR_LIGHT_BLUE);
    if (const std::string date = monthAndDay(item.postDate); !date.empty())
        addParagraph(article, "Update: " + date, 10, y + 20)->setTextColor(kDateColor);

    article->setContentSize({kListWidth, height});
    return article;
}

Sprite* NewsPopup::createPicture(const NewsItem& item)
{
    Sprite* picture = Sprite::createIfPresent(item.image);
    if (!picture)
        return nullptr;
    // Fits the width and keeps the proportions: a picture 480 wide is scaled by 0.5.
    picture->setScale(kPictureWidth / picture->getContentSize().width);

    // Only these two categories get a button. It sits on the picture, so an article without one
    // has no button either.
    if (item.category == "event_gacha")
        addLaunchButton(picture, [] { return Gacha::createScene(); });
    else if (item.category == "event_quest")
        addLaunchButton(picture, [] { return QuestUtil::getQuestMapScene(QuestMode::Solo, RoomType::Public); });
    return picture;
}

void NewsPopup::addLaunchButton(Node* picture, std::function<Scene*()> createScene)
{
    auto* launch = textButton(ButtonType::Special, Util::LS("LAUNCH"), {100, 0});
    // Takes a function, not a finished scene, so that the target screen is built only when the
    // button is tapped.
    onTap(picture->add(launch, Anchor::Middle, at(0.5f, 0.2f)), [this, createScene] {
        director().pushScene(createScene());
        close();
    });
}
