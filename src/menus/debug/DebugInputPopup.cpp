/*
 * Lays out a title, one line per field and a GET button, then hands the typed texts to the caller.
 * It neither checks the texts nor closes itself: the handler's owner does that.
 */
#include "menus/debug/DebugInputPopup.h"

#include "engine/ui/EditBox.h"
#include "frame/widgets/TextField.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr float kSpacing = 30;

} // namespace

DebugInputPopup* DebugInputPopup::create(const std::string& title, float height, const std::vector<Field>& fields,
                                         Handler onGet)
{
    return make<DebugInputPopup>(title, height, fields, std::move(onGet));
}

bool DebugInputPopup::init(const std::string& title, float height, const std::vector<Field>& fields, Handler onGet)
{
    if (!Popup::init())
        return false;
    setContentSize({0.8f * visibleSize().width, height});

    const Node* above = add(plainLabel(title, 14), Anchor::Middle, at(0.5f, 1) - Vec2(0, kSpacing));
    std::vector<EditBox*> boxes;
    for (const Field& field : fields) {
        // Each line hangs 30 below the bottom of the box before it, or of the title. At a height
        // of 200 the title's centre is at 170; if it is 16 high, the first line lies at 162 - 30 =
        // 132.
        const Vec2 line{0, bottomOf(above) - kSpacing};
        add(plainLabel(field.label, 12), Anchor::Middle, at(0.3f, 0) + line);
        EditBox* box = add(whiteTextField({80, 20}, field.placeholder), Anchor::Middle, at(0.7f, 0) + line);
        box->setMode(EditBox::Mode::Numeric);
        above = boxes.emplace_back(box);
    }

    auto* get = add(textButton(ButtonType::Normal, "GET"), Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, kSpacing));
    onTap(get, [boxes, onGet = std::move(onGet)] {
        std::vector<std::string> typed;
        for (const EditBox* box : boxes)
            typed.push_back(box->getText());
        onGet(typed);
    });
    return true;
}
