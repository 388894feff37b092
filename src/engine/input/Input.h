// Where the player's input enters the scene graph: from the window, or from a test. One finger at a time.
#pragma once

#include "engine/input/Listener.h"

#include <string>

namespace eng {

/// What has the keyboard's text: an edit box.
class TextSink {
public:
    virtual void insertText(const std::string& text) = 0;
    virtual void editKey(Key key) = 0;
    virtual void focusLost() = 0;

protected:
    ~TextSink() = default;
};

namespace Input {

void touchBegan(Vec2 location);
void touchMoved(Vec2 location);
void touchEnded(Vec2 location);
void touchCancelled();

/// `Key::Back` goes to the key listeners, the others to the text focus.
void key(Key key);
void text(const std::string& typed);

TextSink* textFocus();
void setTextFocus(TextSink* sink);

} // namespace Input

} // namespace eng
