#pragma once

#include <filesystem>

namespace trevantix::artwork
{

/** The one-page quick guide, as a PDF. */
void writeGuide (const std::filesystem::path& file);

} // namespace trevantix::artwork
