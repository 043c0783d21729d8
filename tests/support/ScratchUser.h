#pragma once

#include <filesystem>

namespace trevantix::test
{

/** Keeps a test process away from the real Documents folder and the machine's settings file.

    On Linux the process gets a fresh home folder, which goes when this object does, and root becomes "nobody", so that
    file permissions count. Windows cannot redirect those folders for one process: there the constructor throws unless
    TREVANTIX_DISPOSABLE_PROFILE is set, as scripts/test does for its own Wine prefix.
*/
class ScratchUser
{
public:
    ScratchUser();
    ~ScratchUser();

    ScratchUser (const ScratchUser&) = delete;
    ScratchUser& operator= (const ScratchUser&) = delete;

private:
    std::filesystem::path home;
};

} // namespace trevantix::test
