// The co-op lobby: the player hosts a mission or joins one, in public or by passcode.
#pragma once

#include "data/coop/RoomData.h"
#include "frame/menu/MenuScene.h"
#include "net/ManagerRequest.h"

class Button;
class InventoryMaxPopup;
class PasscodePopup;

class QuestMultiplayer : public MenuScene {
public:
    static QuestMultiplayer* create(RoomType type);
    static eng::Scene* createScene(RoomType type);
    virtual bool init(RoomType type);

    void onEnter() override;

private:
    using RoomAnswer = ManagerRequest::Data<RoomData>;

    bool isPublic() const { return type_ == RoomType::Public; }
    void setupScene();
    void addButtons(eng::Node* panel);
    static Button* createHostAnimationButton();
    static Button* createJoinAnimationButton();
    void setupInventoryMaxPopup();

    /// Tells the player when the squad in use is not full.
    bool checkSquad();
    void host();
    void join();
    void switchMode();
    void onPublicAnswer(const RoomAnswer& answer);
    void showPasswordPopup();
    void openPasswordPopup();
    void onPrivateAnswer(const RoomAnswer& answer);

    RoomType type_ = RoomType::Public;
    eng::Ref<PasscodePopup> passcodePopup_;
    eng::Ref<InventoryMaxPopup> inventoryMaxPopup_;
};
