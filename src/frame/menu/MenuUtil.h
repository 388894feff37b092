#pragma once

#include <string>

namespace eng {
class Node;
}

/// The red badges on tabs and buttons. A badge is anchored at its middle and grows sideways with its text.
class MenuUtil {
public:
    static eng::Node* createCalloutBadge(const std::string& text);
    static eng::Node* createCalloutBadge(int number);
};
