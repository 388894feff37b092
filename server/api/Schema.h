#pragma once

namespace server {

class Database;

/// Creates whichever tables are missing. Each area keeps its statements beside the code that uses them.
void createSchema(Database& db);

} // namespace server
