#pragma once

// The custom events by which screens and widgets learn of the application's lifecycle.

inline constexpr const char* kEventComeToBackground = "EVENT COME TO BACKGROUND MF";
inline constexpr const char* kEventComeToForeground = "EVENT COME TO FOREGROUND MF";
