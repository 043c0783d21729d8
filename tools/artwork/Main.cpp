/*
 * Writes a PNG sheet for each sprite and then the guide into the folder named on the command line;
 * a standard exception ends the run with a message and a failing exit code.
 */
#include "Guide.h"
#include "Sprites.h"

#include <cstdlib>
#include <iostream>

int main (int argc, char* argv[])
{
    using namespace trevantix::artwork;

    if (argc != 2)
    {
        std::cerr << "Usage: trevantix-artwork <output folder>\n";
        return EXIT_FAILURE;
    }

    try
    {
        const std::filesystem::path folder (argv[1]);
        // Creates missing parents too and accepts a folder that already exists.
        std::filesystem::create_directories (folder);

        for (const auto& sprite : sprites())
            writePng (renderSheet (sprite), folder / sprite.fileName);

        writeGuide (folder / "script manual video.pdf");
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "trevantix-artwork: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
