#include "tests/support/ScratchUser.h"

#include <cstdlib>
#include <stdexcept>

#ifndef _WIN32
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace trevantix::test
{

ScratchUser::ScratchUser()
{
#ifdef _WIN32
    if (std::getenv ("TREVANTIX_DISPOSABLE_PROFILE") == nullptr)
        throw std::runtime_error ("These tests delete presets and settings. Run them in a disposable Windows profile, "
                                  "with TREVANTIX_DISPOSABLE_PROFILE set.");
#else
    constexpr auto nobody = 65534;

    if (geteuid() == 0 && (setgroups (0, nullptr) != 0 || setgid (nobody) != 0 || setuid (nobody) != 0))
        throw std::runtime_error ("Cannot give up root's rights");

    // A change of user clears this flag, and the leak sanitizer needs it.
    prctl (PR_SET_DUMPABLE, 1);

    char folder[] = "/tmp/trevantix-XXXXXX";

    if (mkdtemp (folder) == nullptr)
        throw std::runtime_error ("Cannot create a scratch home folder");

    home = folder;
    setenv ("HOME", folder, 1);
#endif
}

ScratchUser::~ScratchUser()
{
    std::error_code ignored;
    std::filesystem::remove_all (home, ignored);
}

} // namespace trevantix::test
