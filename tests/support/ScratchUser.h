#pragma once

#include <filesystem>
#include <string>

namespace trevantix::test
{

/** Keeps a test process away from the real Documents folder and the machine's settings file.

    On Linux the process gets a fresh home folder, which goes when this object does, and root becomes "nobody", so that
    file permissions count. Windows cannot redirect those folders for one process: there the constructor throws unless
    TREVANTIX_DISPOSABLE_PROFILE is set, as scripts/with-wine does for its own Wine prefix.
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

/** A file or folder of the build that tests open. The build may lie where only root can go, so a ScratchUser takes a
    copy along when it gives up root's rights. Define these at namespace scope, so that they exist by then.
*/
class BuildProduct
{
public:
    explicit BuildProduct (const std::filesystem::path& builtPath);

    BuildProduct (const BuildProduct&) = delete;
    BuildProduct& operator= (const BuildProduct&) = delete;

    std::string path() const { return location.string(); }

private:
    friend class ScratchUser;
    mutable std::filesystem::path location;
};

} // namespace trevantix::test
