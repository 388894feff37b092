#pragma once

/// Fills the table of routes (frame/Routes.h) with the screens' own factory functions.
void wireRoutes();
