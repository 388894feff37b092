#pragma once

/// The user property that holds the id by which support can find the account again.
inline constexpr const char* kRestoreIdProperty = "restoreId";
