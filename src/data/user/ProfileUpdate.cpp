/*
 * Passes the answer's user record to the user manager, or, when it is missing or empty, fills in
 * the failure and leaves the stored data alone.
 */
#include "data/user/ProfileUpdate.h"

#include "data/user/UserManager.h"
#include "frame/Util.h"

bool applyPaidProfile(const eng::Value& answer, ManagerRequest::Status& status)
{
    if (answer["user"].asMap().empty()) {
        status.code = ManagerRequest::Status::Failed;
        status.message = Util::LS("There was a problem syncing user data. Please exit the game and relaunch.");
        return false;
    }
    userManager().setUserData(answer["user"]);
    return true;
}
