#pragma once

#include <BinaryData.h>

/** The files that are compiled into the module: each one's bytes as `name`, and their number as `nameSize`. */
namespace trevantix::resources
{

using namespace BinaryData;

/** As the generated function of this name, which crashes on a null name. */
inline const char* getNamedResourceOriginalFilename (const char* name)
{
    return name != nullptr ? BinaryData::getNamedResourceOriginalFilename (name) : nullptr;
}

} // namespace trevantix::resources
