// The last step of making an account: asks for a name, shows the chosen leader, and registers both.
#pragma once

#include "data/unit/Element.h"
#include "frame/menu/MenuScene.h"
#include "net/ManagerRequest.h"

namespace eng {
class EditBox;
class Sprite;
class Value;
} // namespace eng

class Enroll : public MenuScene {
public:
    static eng::Scene* createScene(int leaderUnitId, Element leaderElement);
    static Enroll* create(int leaderUnitId, Element leaderElement);
    // Runs the base class's init itself and fails if that does. The element must be one that has a
    // starter.
    bool init(int leaderUnitId, Element leaderElement);

    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }

private:
    void setupScene();
    static eng::EditBox* createNameBox();
    eng::Node* createButtons();
    static eng::Node* createLeaderLabel(Element element);
    static eng::Sprite* getLeaderIcon(Element element);
    static std::string getLeaderName(Element element);
    void listenToBackKeyInTutorial();
    // Shared by the BACK button and the hardware key.
    void goBack();
    void createAccount();
    // Reads the answer's contents only when the status is good.
    void onAccountAnswer(const eng::Value& answer, const ManagerRequest::Status& status);
    void goToStartScene();

    // Sent to the server with the name, whereas the element below only decides what is shown. The
    // caller must pass a matching pair.
    int leaderUnitId_ = 0;
    Element leaderElement_ = Element::Fire;
    // Set by setupScene; the delayed focus and createAccount both rely on it.
    eng::Ref<eng::EditBox> nameBox_;
};
