// Pictures kept as files, for runs that make the same pictures again and
// again (the game's every start, a test suite's hundreds of worlds): the
// first run that draws a picture writes it, later runs read it back instead
// of drawing it, and a picture put to sleep lets its pixels go without
// packing them, since the file holds them.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Image.h"

namespace engine {

// Where the picture of a sprite path, drawn at `detail` pixels per nominal
// pixel, is kept in `folder`.
std::filesystem::path PictureFile(const std::filesystem::path& folder, std::string_view spritePath,
                                  float detail = 1.0f);
// The picture in `file`; false when there is none or it is not whole (cut
// short or damaged).
bool ReadPicture(const std::filesystem::path& file, Image& out);
// Writes the picture whole or not at all (a run reading it meanwhile sees
// the old file or none); false when it could not be written.
bool WritePicture(const std::filesystem::path& file, const Image& picture);

}  // namespace engine
