/*
 * Outside Windows, moves a test process to a throwaway home folder. Build products put themselves
 * on a shared list as they are constructed; the ScratchUser constructor then makes the folder,
 * points HOME at it and, when run as root, copies the listed products there before it gives up
 * root's rights. The destructor deletes the folder with all that the tests left in it.
 */
#include "tests/support/ScratchUser.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#ifndef _WIN32
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace trevantix::test
{
namespace
{

std::vector<const BuildProduct*>& buildProducts()
{
    // Created on first use, so products in other source files can register whatever the order of
    // their constructors.
    static std::vector<const BuildProduct*> products;
    return products;
}

#ifndef _WIN32
void becomeNobody (const std::filesystem::path& home)
{
    constexpr auto nobody = 65534;
    auto ownsHome = true;

    for (const auto& entry : std::filesystem::recursive_directory_iterator (home))
        ownsHome &= lchown (entry.path().c_str(), nobody, nobody) == 0;

    ownsHome &= lchown (home.c_str(), nobody, nobody) == 0;

    // The user must change last: after setuid the process may no longer change its groups.
    if (! ownsHome || setgroups (0, nullptr) != 0 || setgid (nobody) != 0 || setuid (nobody) != 0)
        throw std::runtime_error ("Cannot give up root's rights");

    // A change of user clears this flag, and the leak sanitizer needs it.
    prctl (PR_SET_DUMPABLE, 1);
}
#endif

} // namespace

BuildProduct::BuildProduct (const std::filesystem::path& builtPath)
    : location (std::filesystem::absolute (builtPath).lexically_normal())
{
    buildProducts().push_back (this);
}

ScratchUser::ScratchUser()
{
#ifdef _WIN32
    if (std::getenv ("TREVANTIX_DISPOSABLE_PROFILE") == nullptr)
        throw std::runtime_error ("These tests delete presets and settings. Run them in a disposable Windows profile, "
                                  "with TREVANTIX_DISPOSABLE_PROFILE set.");
#else
    char folder[] = "/tmp/trevantix-XXXXXX";

    if (mkdtemp (folder) == nullptr)
        throw std::runtime_error ("Cannot create a scratch home folder");

    home = folder;
    setenv ("HOME", folder, 1);

    if (geteuid() != 0)
        return;

    for (const auto* product : buildProducts())
    {
        // Only the last part of the path is kept, so two products must not share a file name.
        const auto copy = home / product->location.filename();
        std::filesystem::copy (product->location, copy, std::filesystem::copy_options::recursive);
        product->location = copy;
    }

    becomeNobody (home);
#endif
}

ScratchUser::~ScratchUser()
{
    // With an error code, a failed deletion does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all (home, ignored);
}

} // namespace trevantix::test
