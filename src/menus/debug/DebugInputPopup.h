// The debug menu's form: labelled number boxes and a GET button. It has no way out but its answer.
#pragma once

#include "frame/popups/Popup.h"

#include <functional>
#include <string>
#include <vector>

class DebugInputPopup : public Popup {
public:
    struct Field {
        std::string label;
        std::string placeholder;
    };
    /// Hears the texts as typed, in the fields' order.
    using Handler = std::function<void(const std::vector<std::string>& typed)>;

    static DebugInputPopup* create(const std::string& title, float height, const std::vector<Field>& fields,
                                   Handler onGet);
    bool init(const std::string& title, float height, const std::vector<Field>& fields, Handler onGet);
};
