// Drives the engine with no display and in virtual time: frames are stepped as fast as they compute, and drawn only
// for a screenshot. Input goes through the engine's own path, by screen position. One Stage to a process.
//
// Whatever cannot be found or does not happen in time throws, with the screen's nodes in the message. A Stage fails
// its test on any asset that was asked for and is missing.
#pragma once

#include "engine/host/View.h"
#include "engine/scene/Node.h"
#include "tests/support/TempDir.h"

#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <vector>

class Stage {
public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr float kPatience = 30;
    /// Wednesday 2025-01-15, noon UTC.
    static constexpr std::time_t kStartTime = 1736942400;

    /// `frame` is in pixels. The writable folder is a temporary one, unless one has been set.
    explicit Stage(eng::Size frame = {640, 1136});
    virtual ~Stage();

    /// Runs a scene, or a new scene that holds the node.
    template <class T>
    T* show(T* node)
    {
        showNode(node);
        return node;
    }

    // Time. It stands still while a request or a worker is under way.

    void step(int frames = 1);
    void wait(float seconds);
    void waitUntil(const std::string& what, const std::function<bool()>& condition, float limit = kPatience);

    // Finding. A query is a node's name, a label's text (case matters; "*" at either end matches more) or a picture's
    // file name. Only what a player could see counts: shown, not transparent, not scaled to 0, and on the screen.

    /// Back to front.
    std::vector<eng::Node*> findAll(const std::string& query) const;
    /// The frontmost match, or null.
    eng::Node* find(const std::string& query) const;
    bool sees(const std::string& query) const { return find(query) != nullptr; }
    eng::Node* waitFor(const std::string& query, float limit = kPatience);
    void waitUntilGone(const std::string& query, float limit = kPatience);

    /// Every node of a type in the running scene, seen or not, back to front.
    template <class T>
    std::vector<T*> all() const
    {
        std::vector<T*> matches;
        for (eng::Node* node : nodes())
            if (auto* match = dynamic_cast<T*>(node))
                matches.push_back(match);
        return matches;
    }
    template <class T>
    T* first() const
    {
        const auto matches = all<T>();
        return matches.empty() ? nullptr : matches.front();
    }
    template <class T>
    T* waitFor(float limit = kPatience)
    {
        waitUntil(
            typeName(typeid(T)), [this] { return first<T>() != nullptr; }, limit);
        return first<T>();
    }

    // Input

    void press(eng::Vec2 point);
    void moveTo(eng::Vec2 point, float seconds = 0.2f);
    void release();
    /// Taps, and lets the 0.35 s pass in which the game would refuse the next tap.
    void tap(eng::Vec2 point);
    /// Waits for the node to come to rest, then taps its middle.
    void tap(eng::Node* node);
    void tap(const std::string& query) { tap(waitFor(query)); }
    /// Taps whenever the query is seen, until the condition holds: for screens that ignore touches for a while.
    void tapUntil(const std::string& query, const std::function<bool()>& condition, float limit = kPatience);
    void hold(eng::Node* node, float seconds = 1);
    void drag(eng::Vec2 from, eng::Vec2 to, float seconds = 0.3f);
    void type(const std::string& text);
    void pressReturn();
    void pressBack();

    // Looking

    eng::Screenshot capture();
    eng::Color3 pixelAt(eng::Vec2 point);
    /// Saves "<name>.png" in the folder that the variable TOLVANE_SHOTS names; without it, does nothing.
    void screenshot(const std::string& name);
    /// The running scene's tree, one node a line.
    virtual std::string describe() const;
    /// The effect files played so far, in order.
    std::vector<std::string>& soundsPlayed() { return sounds_; }
    /// Names an asset that this test means to be missing.
    void expectMissing(const std::string& name) { expectedMissing_.insert(name); }
    void checkAssets() const;

    [[noreturn]] void fail(const std::string& why);

protected:
    /// Returns once nothing outside the main thread is under way.
    virtual void settle();
    /// Called as virtual time moves on by a frame.
    virtual void frameStepped() {}
    /// The game's own work in a frame.
    virtual void turnFrame();

private:
    static std::string typeName(const std::type_info& type);
    std::vector<eng::Node*> nodes() const;
    void showNode(eng::Node* node);
    eng::Vec2 restingCentre(eng::Node* node);

    TempDir folder_;
    eng::Vec2 finger_;
    std::vector<std::string> sounds_;
    std::set<std::string> expectedMissing_;
};
