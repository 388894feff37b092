// A developer's list of short cuts, which change the account on the server or reset what the device has stored. The
// menu offers it when the game is started with --debug.
#pragma once

#include "menus/settings/ButtonListScene.h"
#include "net/ApiTypes.h"

#include <functional>
#include <string>

class DebugInputPopup;

class Debug : public ButtonListScene {
public:
    static eng::Scene* createScene();
    static Debug* create();
    bool init();

    void fadeOutElements() override;
    /// Cancels any tap in progress, so that a drag never runs a row.
    void scrollViewDidScroll(uix::ScrollView* view) override;

private:
    /// Takes an answer into the managers. False when that failed, and success must not be reported.
    using Apply = std::function<bool(const eng::Value& answer)>;

    /// What a row posts, and what it says afterwards.
    struct Request {
        std::string path;
        RequestParams params{};
        Apply apply;
        std::string title;
        std::string message;
        /// "%s" stands for the error's message.
        std::string failureLog{};
        bool showsLoading = false;
    };

    /// The same for a request that changes one number of the user record, after which it is named.
    struct Balance {
        std::string name;
        std::string title;
        std::string message;
        std::string failureLog;
    };

    // Debug.cpp
    void addEnvInfo();
    eng::Node* cellForIndex(int index) override;
    /// The answer is applied even when the screen has gone; the callbacks are then dropped.
    void post(const std::string& path, const RequestParams& params, Apply apply, Callback onApplied,
              ErrorCallback onError);
    void post(const Request& request);
    void setupPostUnitPopup();
    void setupPostLevelPopup();
    void openInput(DebugInputPopup* popup);
    void closeInput(const std::string& title, const std::string& message);

    // DebugRows.cpp
    static bool loadUnits(const eng::Value& answer);
    void addRequestRow(const std::string& label, const Request& request);
    void postBalance(const Balance& balance, int amount);
    void addBalanceRows();
    void addQuestRows();
    void addAccountRows();
    void addUnitRows();
    void addGoalRows();
    void deleteStoredAssets();
    void resetUnitFilters();

    eng::Ref<Popup> inputPopup_;
};
