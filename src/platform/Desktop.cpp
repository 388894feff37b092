/*
 * Passes links and clipboard text on to SDL, which reports failure through its return value; that
 * is logged and the caller is not told.
 */
#include "platform/Desktop.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace platform {

void SystemDesktop::openUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        eng::log(std::string("Could not open a link: ") + SDL_GetError());
}

void SystemDesktop::setClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        eng::log(std::string("Could not copy to the clipboard: ") + SDL_GetError());
}

} // namespace platform
