/*
 * Makes an edit box with the game's bold font, looked up by using the font type as an index; the
 * result is null if the box cannot be made.
 */
#include "frame/widgets/TextField.h"

#include "engine/scene/NineSlice.h"
#include "engine/ui/EditBox.h"
#include "frame/widgets/GameLabel.h"

using namespace eng;

EditBox* whiteTextField(Size size, const std::string& placeholder)
{
    auto* box = EditBox::create(size, NineSlice::create("white.png"),
                                GameLabel::fonts[static_cast<std::size_t>(FontType::Bold)]);
    if (box) {
        box->setTextColor(Colors::Black);
        box->setPlaceholder(placeholder);
    }
    return box;
}
