#pragma once
// What the facade is given by the application that owns the engine
// services: the texture catalogue that texture handles come from, and the
// base directory that file names are completed with.

#include <string>
#include <string_view>

namespace VoZerada {
class ZuTextureCatalogue;
} // namespace VoZerada

namespace WindowsLayer {

/// Makes `catalogue` (not owned; null to detach) the one that
/// CreateTextureFromFile looks names up in. The application sets it once it
/// has built its catalogue. Handles keep the catalogue they were created
/// from, so every handle must be released, and the catalogue detached,
/// before the catalogue is destroyed.
void SetTextureCatalogue(VoZerada::ZuTextureCatalogue* catalogue);
[[nodiscard]] VoZerada::ZuTextureCatalogue* GetTextureCatalogue();

/// Sets the path prefix that MakeFullPath puts before file names and that
/// CreateTextureFromFile strips from them: the save folder, ending in '/'.
/// Any length is accepted.
void SetBaseDirectory(std::string path);
[[nodiscard]] const std::string& GetBaseDirectory();

/// The base directory followed by `fileName`, whatever their lengths.
[[nodiscard]] std::string MakeFullPath(std::string_view fileName);

} // namespace WindowsLayer
