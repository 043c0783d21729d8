// Part of juce_graphics.cpp in the cross build: see DebianPackages.cmake.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_THREAD_LOCALS
#include "stb_image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

namespace juce
{

using StbBuffer = std::unique_ptr<uint8[], decltype (&std::free)>;
// Bytes per pixel in the buffers exchanged with stb, in both directions and whatever the image's
// own format.
constexpr int rgbaSize = 4;

PNGImageFormat::PNGImageFormat() = default;
PNGImageFormat::~PNGImageFormat() = default;

String PNGImageFormat::getFormatName()
{
    return "PNG";
}

bool PNGImageFormat::usesFileExtension (const File& file)
{
    return file.hasFileExtension ("png");
}

bool PNGImageFormat::canUnderstand (InputStream& input)
{
    // Compares the first four bytes of the PNG signature, read in little-endian order on both
    // sides. They are consumed, so the stream must be rewound before decodeImage, which reads from
    // the current position.
    return input.readInt() == static_cast<int> (ByteOrder::littleEndianInt ("\x89PNG"));
}

Image PNGImageFormat::decodeImage (InputStream& input)
{
    MemoryBlock file;
    input.readIntoMemoryBlock (file);

    int width = 0, height = 0, numChannels = 0;
    // The last argument makes stb expand every file to four channels, while numChannels still
    // reports what the file itself holds. The buffer comes from malloc, hence the deleter.
    const StbBuffer rgba (stbi_load_from_memory (static_cast<const uint8*> (file.getData()),
                                                 static_cast<int> (file.getSize()), &width, &height, &numChannels,
                                                 rgbaSize),
                          std::free);

    if (rgba == nullptr)
        return {};

    const auto hasAlpha = numChannels % 2 == 0; // Grey or RGB, plus one
    // The pixels start uncleared, because the loop below writes every one of them.
    Image image (hasAlpha ? Image::ARGB : Image::RGB, width, height, false);
    const Image::BitmapData pixels (image, Image::BitmapData::writeOnly);
    const auto* source = rgba.get();

    // The source is tightly packed, so one pointer walks through all rows. Colour holds straight
    // alpha, as PNG does, and setPixelColour converts it to the premultiplied form of an ARGB
    // image.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, source += rgbaSize)
            pixels.setPixelColour (x, y, Colour (source[0], source[1], source[2], source[3]));

    return image;
}

bool PNGImageFormat::writeImageToStream (const Image& image, OutputStream& output)
{
    const Image::BitmapData pixels (image, Image::BitmapData::readOnly);
    std::vector<uint8> rgba;

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            // Undoes the premultiplication, since PNG stores straight alpha. An image without
            // alpha yields 255.
            const auto colour = pixels.getPixelColour (x, y);
            rgba.insert (rgba.end(), { colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha() });
        }
    }

    int size = 0;
    // A stride of 0 lets stb assume rows of width * 4 bytes, which matches the unpadded vector.
    const StbBuffer file (stbi_write_png_to_mem (rgba.data(), 0, pixels.width, pixels.height, rgbaSize, &size),
                          std::free);

    // A failed encoding returns null, and then nothing is written and the result is false.
    return file != nullptr && output.write (file.get(), static_cast<size_t> (size));
}

// The plug-in has no JPEG images, but JUCE's list of formats needs the class.
// clang-format off
JPEGImageFormat::JPEGImageFormat() : quality (-1.0f)                   {}
JPEGImageFormat::~JPEGImageFormat() = default;
String JPEGImageFormat::getFormatName()                                { return "JPEG"; }
bool JPEGImageFormat::usesFileExtension (const File&)                  { return false; }
// Declining every stream makes a search through the formats pass this one by.
bool JPEGImageFormat::canUnderstand (InputStream&)                     { return false; }
Image JPEGImageFormat::decodeImage (InputStream&)                      { return {}; }
bool JPEGImageFormat::writeImageToStream (const Image&, OutputStream&) { return false; }
// clang-format on

} // namespace juce
