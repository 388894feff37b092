// What the friend search and the redeeming of an invite share: a panel under the sub-header on which a code is typed
// and sent, by a button or the Return key.
#pragma once

#include "frame/menu/MenuScene.h"

#include <string>

namespace eng {
class EditBox;
}
class Button;

class CodeEntryScene : public MenuScene {
public:
    bool init(const std::string& title);
    void onEnter() override;

protected:
    static constexpr eng::Size kPanelSize{280, 150};
    static constexpr eng::Size kBoxSize{230, 30};
    static constexpr eng::Size kButtonSize{100, 30};

    virtual Popup* createInputPopup() = 0;
    /// The screen stays busy until it is entered again or `setBusy(false)` is called.
    virtual void submit(const std::string& code) = 0;

    /// The screen's one box and its button, for the subclass to place.
    eng::EditBox* createCodeBox(const std::string& placeholder, std::size_t maxLength);
    Button* createSubmitButton(const std::string& text);
    /// A busy screen sends no code and ignores the back key.
    void setBusy(bool busy);

private:
    void editBoxEditingDidBegin();
    void editBoxReturn();
    void startSearch();

    eng::Ref<eng::EditBox> box_;
    bool busy_ = false;
};
